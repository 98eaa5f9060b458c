// Transforming point arrays in place, and the 4x4 product and inverse, next to plain loops of
// the same arithmetic and to Eigen.
#include "ZRAngle.h"
#include "ZRMPolyline.h"
#include "ZRMatrix4D.h"
#include "ZRModmat.h"
#include "ZRPoint3D.h"
#include "ZRPolygon.h"

#include <Eigen/Dense>
#include <benchmark/benchmark.h>

#include <vector>

namespace
{
constexpr unsigned short PolygonPoints = 50'000;
constexpr int PolygonCount = 2; // 100,000 points in all
constexpr int MatrixCount = 1024;

// A rigid placement: points transformed again and again stay finite.
ZRModmat RigidPlacement()
{
    ZRModmat m;
    m.Rotate(ZRAngle(0.3), ZRAngle(0.2), ZRAngle(0.1), false);
    m.Translate(1e-3, -2e-3, 3e-3, true);
    return m;
}

ZRPoint3D PointAt(size_t i)
{
    return ZRPoint3D(double(i % 1000), double(i % 777) * 0.5, double(i % 13) - 6.0);
}

void SetPointsPerIteration(benchmark::State& state, size_t n)
{
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(n));
}

// The reference of the in-place transforms: 9 multiplies and 9 adds per point on raw doubles.
void BM_PlainInPlaceTransform(benchmark::State& state)
{
    const ZRModmat m = RigidPlacement();
    double a[16];
    m.Doubles(a);
    const size_t n = size_t(PolygonPoints) * PolygonCount;
    std::vector<double> xyz(n * 3);
    for (size_t i = 0; i < n; ++i)
    {
        const ZRPoint3D p = PointAt(i);
        xyz[3 * i] = p.x;
        xyz[3 * i + 1] = p.y;
        xyz[3 * i + 2] = p.z;
    }
    for (auto _ : state)
    {
        double* p = xyz.data();
        for (size_t i = 0; i < n; ++i, p += 3)
        {
            const double x = p[0], y = p[1], z = p[2];
            p[0] = x * a[0] + y * a[4] + z * a[8] + a[12];
            p[1] = x * a[1] + y * a[5] + z * a[9] + a[13];
            p[2] = x * a[2] + y * a[6] + z * a[10] + a[14];
        }
        benchmark::DoNotOptimize(xyz.data());
    }
    SetPointsPerIteration(state, n);
}

void BM_Point3DXFormInPlace(benchmark::State& state)
{
    const ZRModmat m = RigidPlacement();
    const size_t n = size_t(PolygonPoints) * PolygonCount;
    std::vector<ZRPoint3D> pts(n);
    for (size_t i = 0; i < n; ++i)
        pts[i] = PointAt(i);
    for (auto _ : state)
    {
        for (ZRPoint3D& p : pts)
            p.XForm(m);
        benchmark::DoNotOptimize(pts.data());
    }
    SetPointsPerIteration(state, n);
}

void BM_PolygonXForm(benchmark::State& state)
{
    const ZRModmat m = RigidPlacement();
    std::vector<ZRPolygon> polygons;
    for (int k = 0; k < PolygonCount; ++k)
    {
        polygons.emplace_back(PolygonPoints);
        polygons.back().SetNoPnts(PolygonPoints);
        for (unsigned short i = 0; i < PolygonPoints; ++i)
            polygons.back()[i] = PointAt(size_t(k) * PolygonPoints + i);
    }
    for (auto _ : state)
    {
        for (ZRPolygon& p : polygons)
            p.XForm(m);
        benchmark::DoNotOptimize(polygons.data());
    }
    SetPointsPerIteration(state, size_t(PolygonPoints) * PolygonCount);
}

void BM_MPolylineXForm(benchmark::State& state)
{
    const ZRModmat m = RigidPlacement();
    const int n = PolygonPoints * PolygonCount;
    ZRMPolyline polyline;
    for (int i = 0; i < n; ++i)
        polyline.AddKnot(PointAt(size_t(i)), POLYLINE_ELEMENTTYPE_LINE, -1, nullptr);
    for (auto _ : state)
    {
        polyline.XForm(m);
        benchmark::DoNotOptimize(&polyline);
    }
    SetPointsPerIteration(state, size_t(n));
}

// Matrices near the placements of a scene: rotations, scales and shifts.
std::vector<ZRModmat> Placements()
{
    std::vector<ZRModmat> all(MatrixCount);
    for (int i = 0; i < MatrixCount; ++i)
    {
        all[size_t(i)].Rotate(ZRAngle(0.01 * i), ZRAngle(0.02 * i), ZRAngle(0.03 * i), false);
        all[size_t(i)].Scale(1.0 + 0.001 * i, 2.0, 0.5, true);
        all[size_t(i)].Translate(i, -i, 2.0 * i, true);
    }
    return all;
}

std::vector<Eigen::Matrix<double, 4, 4, Eigen::RowMajor>> EigenPlacements()
{
    std::vector<Eigen::Matrix<double, 4, 4, Eigen::RowMajor>> all;
    for (const ZRModmat& m : Placements())
    {
        double a[16];
        m.Doubles(a);
        all.emplace_back(Eigen::Map<Eigen::Matrix<double, 4, 4, Eigen::RowMajor>>(a));
    }
    return all;
}

void SetMatricesPerIteration(benchmark::State& state)
{
    state.SetItemsProcessed(int64_t(state.iterations()) * MatrixCount);
}

void BM_PlainProduct4x4(benchmark::State& state)
{
    std::vector<double> a(size_t(MatrixCount) * 16);
    const std::vector<ZRModmat> all = Placements();
    for (int i = 0; i < MatrixCount; ++i)
        all[size_t(i)].Doubles(&a[size_t(i) * 16]);
    std::vector<double> out(a.size());
    double b[16];
    all[7].Doubles(b);
    for (auto _ : state)
    {
        for (int m = 0; m < MatrixCount; ++m)
        {
            const double* x = &a[size_t(m) * 16];
            double* r = &out[size_t(m) * 16];
            for (int i = 0; i < 4; ++i)
                for (int k = 0; k < 4; ++k)
                    r[i * 4 + k] = x[i * 4] * b[k] + x[i * 4 + 1] * b[4 + k] +
                                   x[i * 4 + 2] * b[8 + k] + x[i * 4 + 3] * b[12 + k];
        }
        benchmark::DoNotOptimize(out.data());
    }
    SetMatricesPerIteration(state);
}

void BM_Matrix4DProduct(benchmark::State& state)
{
    const std::vector<ZRModmat> all = Placements();
    std::vector<ZRMatrix4D> out(all.size());
    const ZRMatrix4D b = all[7];
    for (auto _ : state)
    {
        for (size_t m = 0; m < all.size(); ++m)
            out[m] = all[m] * b;
        benchmark::DoNotOptimize(out.data());
    }
    SetMatricesPerIteration(state);
}

void BM_ModmatXFormMultiply(benchmark::State& state)
{
    const std::vector<ZRModmat> all = Placements();
    std::vector<ZRModmat> out(all.size());
    const ZRModmat b = all[7];
    for (auto _ : state)
    {
        for (size_t m = 0; m < all.size(); ++m)
        {
            out[m] = all[m];
            out[m].XForm(b, true);
        }
        benchmark::DoNotOptimize(out.data());
    }
    SetMatricesPerIteration(state);
}

void BM_EigenProduct(benchmark::State& state)
{
    const auto all = EigenPlacements();
    std::vector<Eigen::Matrix<double, 4, 4, Eigen::RowMajor>> out(all.size());
    const Eigen::Matrix<double, 4, 4, Eigen::RowMajor> b = all[7];
    for (auto _ : state)
    {
        for (size_t m = 0; m < all.size(); ++m)
            out[m].noalias() = all[m] * b;
        benchmark::DoNotOptimize(out.data());
    }
    SetMatricesPerIteration(state);
}

void BM_Matrix4DInverse(benchmark::State& state)
{
    const std::vector<ZRModmat> all = Placements();
    std::vector<ZRMatrix4D> out(all.size());
    for (auto _ : state)
    {
        for (size_t m = 0; m < all.size(); ++m)
            out[m] = !all[m];
        benchmark::DoNotOptimize(out.data());
    }
    SetMatricesPerIteration(state);
}

void BM_EigenInverse(benchmark::State& state)
{
    const auto all = EigenPlacements();
    std::vector<Eigen::Matrix<double, 4, 4, Eigen::RowMajor>> out(all.size());
    for (auto _ : state)
    {
        for (size_t m = 0; m < all.size(); ++m)
            out[m] = all[m].inverse();
        benchmark::DoNotOptimize(out.data());
    }
    SetMatricesPerIteration(state);
}
} // namespace

BENCHMARK(BM_PlainInPlaceTransform)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Point3DXFormInPlace)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PolygonXForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MPolylineXForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainProduct4x4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Matrix4DProduct)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ModmatXFormMultiply)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EigenProduct)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Matrix4DInverse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EigenInverse)->Unit(benchmark::kMicrosecond);
