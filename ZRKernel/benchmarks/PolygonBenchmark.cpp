// Triangulating regions with holes and combining contours by Booleans, at 1,000 to 100,000
// points, next to Clipper's Booleans on the same inputs.
#include "Triangulate.h"
#include "ZRContour2D.h"

#include <benchmark/benchmark.h>
#include <clipper.hpp>

#include <cmath>
#include <random>
#include <vector>

namespace PolygonBenchmarkScope
{
using Ring = std::vector<ZRPoint2D>;

// A wavy ring of n points around centre: radius r (1 + 0.1 sin(7 a)) with a little noise along
// the radius; counter-clockwise, or clockwise when cw.
Ring Wavy(std::mt19937& rng, const ZRPoint2D& centre, int n, double r, bool cw)
{
    std::uniform_real_distribution<double> noise(-0.3, 0.3);
    const double spacing = 2.0 * M_PI * r / n;
    Ring ring(n);
    for (int i = 0; i < n; ++i)
    {
        const double a = 2.0 * M_PI * i / n;
        const double rr = r * (1.0 + 0.1 * std::sin(7.0 * a)) + noise(rng) * spacing;
        ring[cw ? n - 1 - i : i].Set(centre.x + rr * std::cos(a), centre.y + rr * std::sin(a));
    }
    return ring;
}

ZRPolygon2D ToPolygon(const Ring& r)
{
    return ZRPolygon2D(static_cast<unsigned short>(r.size()), r.data());
}

// Half of the points on the outer ring, half on a square grid of holes.
std::vector<ZRPolygon2D> Region(int points)
{
    std::mt19937 rng(42);
    const int outer = points / 2;
    const int grid = points >= 100000 ? 25 : points >= 10000 ? 10 : 5;
    const int perHole = (points - outer) / (grid * grid);
    std::vector<ZRPolygon2D> polys{ToPolygon(Wavy(rng, ZRPoint2D(0, 0), outer, 1000.0, false))};
    const double cell = 1000.0 / grid;
    for (int i = 0; i < grid; ++i)
        for (int j = 0; j < grid; ++j)
        {
            const ZRPoint2D c(-500.0 + (i + 0.5) * cell, -500.0 + (j + 0.5) * cell);
            polys.push_back(ToPolygon(Wavy(rng, c, perHole, 0.3 * cell, true)));
        }
    return polys;
}

void BM_TriangulateLoad(benchmark::State& state)
{
    const auto polys = Region(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        ZRTriangulate2D t;
        t.LoadPolygon(polys);
        benchmark::DoNotOptimize(t.points().data());
    }
    state.SetComplexityN(state.range(0));
}

void BM_Triangulate(benchmark::State& state)
{
    const auto polys = Region(static_cast<int>(state.range(0)));
    ZRTriangulate2D loaded;
    loaded.LoadPolygon(polys);
    size_t triangles = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        ZRTriangulate2D t(loaded);
        state.ResumeTiming();
        if (!t.Triangulate())
            state.SkipWithError("triangulation failed");
        std::vector<ZRPolygon2D> out;
        t.Triangles2ZRPolygon2D(out);
        triangles = out.size();
    }
    state.counters["triangles"] = static_cast<double>(triangles);
    state.SetComplexityN(state.range(0));
}

// Two overlapping wavy rings of n points each.
std::pair<Ring, Ring> Operands(int n)
{
    std::mt19937 rng(7);
    return {Wavy(rng, ZRPoint2D(0, 0), n, 1000.0, false),
            Wavy(rng, ZRPoint2D(400, 250), n, 900.0, false)};
}

ZRContour2D ToContour(const Ring& r)
{
    ZRContour2D c;
    for (const auto& p : r)
        c.CreateKnot2Lin(p, nullptr);
    return c;
}

void BM_Boolean(benchmark::State& state)
{
    const auto [a, b] = Operands(static_cast<int>(state.range(0)));
    const auto op = static_cast<BOOLEANOP>(state.range(1));
    double area = 0.0;
    for (auto _ : state)
    {
        state.PauseTiming();
        ZRContour2D ca = ToContour(a), cb = ToContour(b), out;
        std::vector<std::unique_ptr<ZRContour2D>> more;
        state.ResumeTiming();
        if (!ca.Clip(&cb, &out, op, nullptr, &more))
            state.SkipWithError("Boolean failed");
        area = out.Area();
        for (const auto& m : more)
            area += m->Area();
    }
    state.counters["area"] = area;
    state.SetComplexityN(state.range(0));
}

ClipperLib::Path ToPath(const Ring& r)
{
    ClipperLib::Path p;
    p.reserve(r.size());
    for (const auto& pt : r)
        p.emplace_back(static_cast<ClipperLib::cInt>(std::llround(pt.x * 1e6)),
                       static_cast<ClipperLib::cInt>(std::llround(pt.y * 1e6)));
    return p;
}

void BM_ClipperBoolean(benchmark::State& state)
{
    const auto [a, b] = Operands(static_cast<int>(state.range(0)));
    const ClipperLib::Path pa = ToPath(a), pb = ToPath(b);
    const ClipperLib::ClipType types[] = {ClipperLib::ctUnion, ClipperLib::ctIntersection,
                                          ClipperLib::ctDifference};
    const auto type = types[state.range(1)];
    double area = 0.0;
    for (auto _ : state)
    {
        ClipperLib::Clipper c;
        c.AddPath(pa, ClipperLib::ptSubject, true);
        c.AddPath(pb, ClipperLib::ptClip, true);
        ClipperLib::Paths out;
        c.Execute(type, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
        area = 0.0;
        for (const auto& p : out)
            area += ClipperLib::Area(p);
    }
    state.counters["area"] = area / 1e12;
    state.SetComplexityN(state.range(0));
}

void Sizes(benchmark::internal::Benchmark* b)
{
    for (int n : {1000, 10000, 100000})
        b->Arg(n);
}

void SizesAndOps(benchmark::internal::Benchmark* b)
{
    for (int op : {0, 1, 2})
        for (int n : {1000, 10000, 100000})
            b->Args({n, op});
}

BENCHMARK(BM_TriangulateLoad)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_Triangulate)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_Boolean)->Apply(SizesAndOps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClipperBoolean)->Apply(SizesAndOps)->Unit(benchmark::kMillisecond);
} // namespace PolygonBenchmarkScope
