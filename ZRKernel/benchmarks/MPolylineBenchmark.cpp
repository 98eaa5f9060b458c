// Building, offsetting and cleaning multi-element polylines of 100 to 1,000,000 elements, next
// to Clipper's mitred offset of the same outlines.
#include "ZRMPolyline.h"

#include <benchmark/benchmark.h>
#include <clipper.hpp>

#include <cmath>
#include <map>
#include <random>

namespace
{
constexpr double Distance = 0.05;

// A closed counter-clockwise wavy ring of n elements around the origin: radius
// 100 (1 + 0.1 sin(7 a)) with a little noise along the radius. With arcs, every second
// element is a shallow arc.
const ZRMPolyline& Ring(int n, bool arcs)
{
    static std::map<std::pair<int, bool>, ZRMPolyline> cache;
    auto found = cache.find({n, arcs});
    if (found != cache.end())
        return found->second;
    std::mt19937 rng(12345);
    const double spacing = 2.0 * M_PI * 100.0 / n;
    std::uniform_real_distribution<double> noise(-0.1, 0.1);
    auto at = [&](int i)
    {
        const double a = 2.0 * M_PI * (i % n) / n;
        const double r = 100.0 * (1.0 + 0.1 * std::sin(7.0 * a)) + noise(rng) * spacing;
        return ZRPoint3D(r * std::cos(a), r * std::sin(a), 0.0);
    };
    ZRMPolyline p;
    const ZRPoint3D start = at(0);
    p.SetStartPoint(start);
    for (int i = 1; i <= n; ++i)
    {
        const bool arc = arcs && i % 2 == 0;
        const int k =
            p.AddKnot(i == n ? start : at(i),
                      arc ? POLYLINE_ELEMENTTYPE_ARC : POLYLINE_ELEMENTTYPE_LINE, -1, nullptr);
        if (arc)
        {
            p.SetBulge(k, 0.05);
            p.SetNSeg(k, 4);
        }
    }
    p.SetClosed(true);
    return cache.emplace(std::make_pair(n, arcs), p).first->second;
}

void Offset(benchmark::State& state, bool arcs)
{
    const int n = int(state.range(0));
    const ZRMPolyline& ring = Ring(n, arcs);
    for (auto _ : state)
    {
        ZRMPolyline source(ring);
        ZRMPolyline result;
        const bool ok = source.Offset(Distance, result, false, nullptr);
        benchmark::DoNotOptimize(ok);
        if (!ok)
            state.SkipWithError("offset failed");
    }
    state.SetComplexityN(n);
}

void BM_OffsetLines(benchmark::State& state)
{
    Offset(state, false);
}

void BM_OffsetLinesAndArcs(benchmark::State& state)
{
    Offset(state, true);
}

void BM_RemoveSelfIntersections(benchmark::State& state)
{
    const int n = int(state.range(0));
    const ZRMPolyline& ring = Ring(n, true);
    for (auto _ : state)
    {
        ZRMPolyline p(ring);
        benchmark::DoNotOptimize(p.RemoveSelfIntersections(1e-6));
    }
    state.SetComplexityN(n);
}

void BM_ClipperOffset(benchmark::State& state)
{
    const int n = int(state.range(0));
    const ZRMPolyline& ring = Ring(n, false);
    const double scale = 1e6;
    ClipperLib::Path path;
    for (int i = 0; i < ring.GetNumKnots(); ++i)
        path.emplace_back(ClipperLib::cInt(std::llround(ring.GetKnot(i).x * scale)),
                          ClipperLib::cInt(std::llround(ring.GetKnot(i).y * scale)));
    for (auto _ : state)
    {
        ClipperLib::ClipperOffset co(1000.0);
        co.AddPath(path, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
        ClipperLib::Paths out;
        co.Execute(out, -Distance * scale);
        benchmark::DoNotOptimize(out.size());
    }
    state.SetComplexityN(n);
}
// A polyline built knot by knot, as the importers do; the time should grow linearly.
void BM_AddKnot(benchmark::State& state)
{
    const int n = int(state.range(0));
    for (auto _ : state)
    {
        ZRMPolyline p;
        for (int i = 0; i < n; ++i)
            p.AddKnot(ZRPoint3D(double(i), double(i % 7), 0.0), POLYLINE_ELEMENTTYPE_LINE, -1,
                      nullptr);
        benchmark::DoNotOptimize(p.GetNumKnots());
    }
    state.SetComplexityN(n);
}
} // namespace

BENCHMARK(BM_AddKnot)
    ->RangeMultiplier(10)
    ->Range(10'000, 1'000'000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OffsetLines)
    ->RangeMultiplier(10)
    ->Range(100, 100'000)
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OffsetLinesAndArcs)
    ->RangeMultiplier(10)
    ->Range(100, 100'000)
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClipperOffset)
    ->RangeMultiplier(10)
    ->Range(100, 100'000)
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RemoveSelfIntersections)
    ->RangeMultiplier(10)
    ->Range(100, 100'000)
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);
