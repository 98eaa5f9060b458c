// Transforming many points by a placement and growing their bounding box, next to a plain
// loop of the same arithmetic on raw doubles.
#include "ZRAngle.h"
#include "ZRCube.h"
#include "ZRModmat.h"
#include "ZRPoint3D.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
constexpr size_t PointCount = 10'000'000;

ZRModmat Placement()
{
    ZRModmat m;
    m.Rotate(ZRAngle(0.3), ZRAngle(0.2), ZRAngle(0.1), false).Scale(1.5, 2, 0.5, true);
    m.Translate(10, -20, 30, true);
    return m;
}

std::vector<ZRPoint3D> Points()
{
    std::vector<ZRPoint3D> pts(PointCount);
    for (size_t i = 0; i < PointCount; ++i)
        pts[i].Set(static_cast<double>(i % 1000), static_cast<double>(i % 777) * 0.5,
                   static_cast<double>(i % 13) - 6.0);
    return pts;
}

void SetPerPoint(benchmark::State& state)
{
    // Seconds per point, printed with an SI prefix ("4.4n" is 4.4 ns).
    state.counters["per_point"] = benchmark::Counter(static_cast<double>(PointCount),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

void BM_PlainMultiplyAdd(benchmark::State& state)
{
    const ZRModmat m = Placement();
    double a[16];
    m.Doubles(a);
    const std::vector<ZRPoint3D> in = Points();
    std::vector<double> out(PointCount * 3);
    for (auto _ : state)
    {
        double wsum = 0.0;
        const double* src = &in[0].x;
        double* dst = out.data();
        for (size_t i = 0; i < PointCount; ++i, src += 3, dst += 3)
        {
            // The full homogeneous product: 16 multiply-adds.
            const double x = src[0], y = src[1], z = src[2];
            dst[0] = x * a[0] + y * a[4] + z * a[8] + a[12];
            dst[1] = x * a[1] + y * a[5] + z * a[9] + a[13];
            dst[2] = x * a[2] + y * a[6] + z * a[10] + a[14];
            wsum += x * a[3] + y * a[7] + z * a[11] + a[15];
        }
        benchmark::DoNotOptimize(wsum);
        benchmark::DoNotOptimize(out.data());
    }
    SetPerPoint(state);
}

void BM_ModmatXFormPnt(benchmark::State& state)
{
    const ZRModmat m = Placement();
    const std::vector<ZRPoint3D> in = Points();
    std::vector<ZRPoint3D> out(PointCount);
    for (auto _ : state)
    {
        for (size_t i = 0; i < PointCount; ++i)
            m.XFormPnt(in[i], out[i]);
        benchmark::DoNotOptimize(out.data());
    }
    SetPerPoint(state);
}

void BM_ModmatXFormPntAndBoxGrowth(benchmark::State& state)
{
    const ZRModmat m = Placement();
    const std::vector<ZRPoint3D> in = Points();
    std::vector<ZRPoint3D> out(PointCount);
    for (auto _ : state)
    {
        ZRCube box;
        for (size_t i = 0; i < PointCount; ++i)
        {
            m.XFormPnt(in[i], out[i]);
            box.Update(out[i]);
        }
        benchmark::DoNotOptimize(box);
        benchmark::DoNotOptimize(out.data());
    }
    SetPerPoint(state);
}

void BM_CubeXFormOfPointsInPlace(benchmark::State& state)
{
    const ZRModmat m = Placement();
    std::vector<ZRPoint3D> pts = Points();
    for (auto _ : state)
    {
        ZRCube box;
        for (auto& p : pts)
            box.Update(p.XForm(m));
        benchmark::DoNotOptimize(box);
    }
    SetPerPoint(state);
}
} // namespace

BENCHMARK(BM_PlainMultiplyAdd)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModmatXFormPnt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModmatXFormPntAndBoxGrowth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CubeXFormOfPointsInPlace)->Unit(benchmark::kMillisecond);
