// Triangulating regions with holes and combining contours by Booleans, at 100 to 100,000
// points, next to CGAL's constrained Delaunay triangulation and Clipper's Booleans on the same
// inputs.
#include "Triangulate.h"
#include "ZRContour2D.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <benchmark/benchmark.h>
#include <clipper.hpp>

#include <list>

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
    const int grid = points >= 100000 ? 25 : points >= 10000 ? 10 : points >= 1000 ? 5 : 2;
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

// The reference: CGAL's constrained Delaunay triangulation of the same rings, with the faces
// inside the region (odd nesting) marked by a flood fill over the constraints, as the
// triangulation's own example does; the triangles inside are counted.
struct CgalFaceInfo
{
    int nesting = -1;
    bool Inside() const { return nesting % 2 == 1; }
};
using CgalKernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using CgalVb = CGAL::Triangulation_vertex_base_2<CgalKernel>;
using CgalFbInfo = CGAL::Triangulation_face_base_with_info_2<CgalFaceInfo, CgalKernel>;
using CgalFb = CGAL::Constrained_triangulation_face_base_2<CgalKernel, CgalFbInfo>;
using CgalTds = CGAL::Triangulation_data_structure_2<CgalVb, CgalFb>;
using CgalCdt =
    CGAL::Constrained_Delaunay_triangulation_2<CgalKernel, CgalTds, CGAL::Exact_predicates_tag>;

void CgalMarkDomains(CgalCdt& cdt, CgalCdt::Face_handle start, int index,
                     std::list<CgalCdt::Edge>& border)
{
    if (start->info().nesting != -1)
        return;
    std::list<CgalCdt::Face_handle> queue{start};
    while (!queue.empty())
    {
        CgalCdt::Face_handle f = queue.front();
        queue.pop_front();
        if (f->info().nesting != -1)
            continue;
        f->info().nesting = index;
        for (int i = 0; i < 3; ++i)
        {
            CgalCdt::Edge e(f, i);
            CgalCdt::Face_handle n = f->neighbor(i);
            if (n->info().nesting == -1)
            {
                if (cdt.is_constrained(e))
                    border.push_back(e);
                else
                    queue.push_back(n);
            }
        }
    }
}

size_t CgalTriangulate(const std::vector<std::vector<CgalKernel::Point_2>>& rings)
{
    CgalCdt cdt;
    for (const auto& ring : rings)
        cdt.insert_constraint(ring.begin(), ring.end(), true);
    std::list<CgalCdt::Edge> border;
    CgalMarkDomains(cdt, cdt.infinite_face(), 0, border);
    while (!border.empty())
    {
        CgalCdt::Edge e = border.front();
        border.pop_front();
        CgalCdt::Face_handle n = e.first->neighbor(e.second);
        if (n->info().nesting == -1)
            CgalMarkDomains(cdt, n, e.first->info().nesting + 1, border);
    }
    size_t inside = 0;
    for (auto f = cdt.finite_faces_begin(); f != cdt.finite_faces_end(); ++f)
        if (f->info().Inside())
            ++inside;
    return inside;
}

void BM_CgalTriangulate(benchmark::State& state)
{
    std::vector<std::vector<CgalKernel::Point_2>> rings;
    for (const ZRPolygon2D& p : Region(static_cast<int>(state.range(0))))
    {
        std::vector<CgalKernel::Point_2> ring;
        for (unsigned short i = 0; i < p.QueryNoPnts(); ++i)
            ring.emplace_back(p[i].x, p[i].y);
        rings.push_back(std::move(ring));
    }
    size_t triangles = 0;
    for (auto _ : state)
        triangles = CgalTriangulate(rings);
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

// The same with the contours built inside the timing, as Clipper's AddPath is.
void BM_BooleanWithBuild(benchmark::State& state)
{
    const auto [a, b] = Operands(static_cast<int>(state.range(0)));
    const auto op = static_cast<BOOLEANOP>(state.range(1));
    double area = 0.0;
    for (auto _ : state)
    {
        ZRContour2D ca = ToContour(a), cb = ToContour(b), out;
        std::vector<std::unique_ptr<ZRContour2D>> more;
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
    for (int n : {100, 1000, 10000, 100000})
        b->Arg(n);
}

void SizesAndOps(benchmark::internal::Benchmark* b)
{
    for (int op : {0, 1, 2})
        for (int n : {100, 1000, 10000, 100000})
            b->Args({n, op});
}

BENCHMARK(BM_TriangulateLoad)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_Triangulate)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_CgalTriangulate)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_Boolean)->Apply(SizesAndOps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BooleanWithBuild)->Apply(SizesAndOps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClipperBoolean)->Apply(SizesAndOps)->Unit(benchmark::kMillisecond);
} // namespace PolygonBenchmarkScope
