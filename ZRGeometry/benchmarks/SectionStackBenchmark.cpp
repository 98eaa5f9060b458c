// Section stacks of growing size: building, tiling and volumes, reported per vertex.
#include "Solid/ZRGeoBody.h"
#include "Solid/ZRShel.h"

#include "GMath.h"
#include "ZRPolygon.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
// A wavy closed section of n points at height z, star-shaped so that every ear is valid.
ZRPolygon Section(int n, double z)
{
    ZRPolygon p;
    for (int i = 0; i < n; ++i)
    {
        const double a = 2 * GMath::Pi * i / n;
        const double r = 10 + 0.5 * std::sin(7 * a);
        p.Add(ZRPoint3D(r * std::cos(a), r * std::sin(a), z));
    }
    return p;
}

void Stack(benchmark::State& state, bool tile)
{
    const int n = static_cast<int>(state.range(0));
    const ZRPolygon s0 = Section(n, 0), s1 = Section(n, 0), s2 = Section(n, 0);
    double heights[3] = {0, 1, 2};
    double volume = 0;
    long vertices = 0;
    for (auto _ : state)
    {
        double r1 = 0, r2 = 0;
        ZRGeoBody b(nullptr, {&s0, &s1, &s2}, heights, ZRPoint3D(), r1, r2, ZRPoint3D(0, 0, 1),
                    false, static_cast<ZREdgeFlags>(-1), 0, 0, 0, 0, !tile);
        volume = b.Volume();
        vertices = b.shels.first->verts.count;
        benchmark::DoNotOptimize(volume);
    }
    state.counters["vertices"] = static_cast<double>(vertices);
    state.counters["volume"] = volume;
    state.counters["per_vertex"] = benchmark::Counter(
        static_cast<double>(vertices),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_StackBuild(benchmark::State& state)
{
    Stack(state, false);
}
void BM_StackBuildAndTile(benchmark::State& state)
{
    Stack(state, true);
}
} // namespace

BENCHMARK(BM_StackBuild)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StackBuildAndTile)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
