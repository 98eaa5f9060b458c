// Scope: the view's point maps between world and screen over 10 million points, against a
// bare 4x4 transform with the two affine maps written out by hand, in the same run.
#include "ZRViewInfo.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{

constexpr int kPoints = 10'000'000;

struct ViewInfoBenchView : ZRViewInfo
{
    ViewInfoBenchView()
    {
        m_eViewType = VIEW_AXONO;
        m_cScreenArea = ZRRect(0, 0, 1920, 1080);
        SetView(ZRPoint3D(500, -400, 300), ZRPoint3D(0, 0, 0), ZRPoint3D(0, 0, 1), -5000, 5000);
        SetViewArea(ZRRect(-960, -540, 960, 540), false);
        GetMatView2World();
    }
};

const std::vector<ZRPoint3D>& ViewInfoBenchPoints()
{
    static const std::vector<ZRPoint3D> points = []
    {
        std::vector<ZRPoint3D> p(kPoints);
        for (int i = 0; i < kPoints; ++i)
            p[i] = ZRPoint3D((i % 1000) * 0.7 - 350, (i / 1000 % 1000) * 0.3 - 150, i % 97);
        return p;
    }();
    return points;
}

void BM_ViewWorld2Screen(benchmark::State& state)
{
    ViewInfoBenchView view;
    const auto& points = ViewInfoBenchPoints();
    for (auto _ : state)
    {
        const double result = [&]
        {
            double sum = 0;
            for (const ZRPoint3D& p : points)
            {
                const ZRPoint2D s = view.XFormPointWorld2Screen(p);
                sum += s.x + s.y;
            }
            return sum;
        }();
        benchmark::DoNotOptimize(result);
    }
}

void BM_BareWorld2Screen(benchmark::State& state)
{
    ViewInfoBenchView view;
    const double* m = view.GetGLViewMatrix();
    const ZRRect va = view.GetViewArea(), sa = view.GetScreenArea();
    const double kx = sa.Width() / va.Width(), ky = sa.Height() / va.Height();
    const auto& points = ViewInfoBenchPoints();
    for (auto _ : state)
    {
        const double result = [&]
        {
            double sum = 0;
            for (const ZRPoint3D& p : points)
            {
                const double x = p.x * m[0] + p.y * m[4] + p.z * m[8] + m[12];
                const double y = p.x * m[1] + p.y * m[5] + p.z * m[9] + m[13];
                const double w = p.x * m[3] + p.y * m[7] + p.z * m[11] + m[15];
                const double sx = (x / w - va.min.x) * kx + sa.min.x;
                const double sy = sa.max.y - (y / w - va.min.y) * ky;
                sum += sx + sy;
            }
            return sum;
        }();
        benchmark::DoNotOptimize(result);
    }
}

void BM_ViewScreen2World(benchmark::State& state)
{
    ViewInfoBenchView view;
    const auto& points = ViewInfoBenchPoints();
    for (auto _ : state)
    {
        const double result = [&]
        {
            double sum = 0;
            for (const ZRPoint3D& p : points)
            {
                const ZRPoint3D w = view.XFormPointScreen2World(ZRPoint2D(p.x, p.y),
                                                                ZRViewInfo::PROJECT_VIEW_PLANE);
                sum += w.x + w.y + w.z;
            }
            return sum;
        }();
        benchmark::DoNotOptimize(result);
    }
}

void BM_BareScreen2World(benchmark::State& state)
{
    ViewInfoBenchView view;
    const ZRModmat inv = view.GetMatView2World();
    double m[16];
    inv.Doubles(m);
    const ZRRect va = view.GetViewArea(), sa = view.GetScreenArea();
    const double kx = va.Width() / sa.Width(), ky = va.Height() / sa.Height();
    const auto& points = ViewInfoBenchPoints();
    for (auto _ : state)
    {
        const double result = [&]
        {
            double sum = 0;
            for (const ZRPoint3D& p : points)
            {
                const double vx = (p.x - sa.min.x) * kx + va.min.x;
                const double vy = va.max.y - (p.y - sa.min.y) * ky;
                const double x = vx * m[0] + vy * m[4] + m[12];
                const double y = vx * m[1] + vy * m[5] + m[13];
                const double z = vx * m[2] + vy * m[6] + m[14];
                const double w = vx * m[3] + vy * m[7] + m[15];
                sum += x / w + y / w + z / w;
            }
            return sum;
        }();
        benchmark::DoNotOptimize(result);
    }
}

} // namespace

BENCHMARK(BM_ViewWorld2Screen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareWorld2Screen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewScreen2World)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareScreen2World)->Unit(benchmark::kMillisecond);
