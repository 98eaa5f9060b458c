// Union and subtraction of two offset cylinders of n sides, by the body's Boolean and, on the
// same tiled meshes, by CGAL's corefinement (inexact-constructions kernel) for comparison.
#include "Solid/ZRGeoBody.h"
#include "Solid/ZRHalf.h"
#include "Solid/ZRLoop.h"
#include "Solid/ZRShel.h"

#include "GMath.h"
#include "ZRContour2D.h"
#include "ZRModmat.h"

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_mesh_processing/corefinement.h>
#include <CGAL/Surface_mesh.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <unordered_map>
#include <vector>

namespace
{
using BenchKernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using BenchMesh = CGAL::Surface_mesh<BenchKernel::Point_3>;

std::unique_ptr<ZRGeoBody> Cylinder(int n, double dx)
{
    std::vector<ZRPoint3D> pts;
    for (int i = 0; i < n; ++i)
    {
        const double a = 2 * GMath::Pi * i / n;
        pts.emplace_back(dx + 10 * std::cos(a), 10 * std::sin(a), 0);
    }
    auto b = std::make_unique<ZRGeoBody>();
    b->BuildSolid(pts.data(), n, 20, ZRPoint3D(), ZRPoint3D(0, 0, 1));
    b->Update();
    return b;
}

BenchMesh ToMesh(const ZRGeoBody& body)
{
    BenchMesh mesh;
    ZRGeoBody copy(nullptr, &body);
    copy.Tile(true);
    std::unordered_map<const ZRVert*, BenchMesh::Vertex_index> index;
    for (ZRShel* s = copy.shels.first; s; s = s->next)
        for (ZRVert* v = s->verts.first; v; v = v->next)
            index[v] = mesh.add_vertex(BenchKernel::Point_3(v->point.x, v->point.y, v->point.z));
    for (ZRShel* s = copy.shels.first; s; s = s->next)
        for (ZRFace* f = s->faces.first; f; f = f->next)
        {
            std::vector<BenchMesh::Vertex_index> ring;
            for (ZRHalf* h : f->loops.first->Halves())
                ring.push_back(index.at(h->vert));
            mesh.add_face(ring);
        }
    return mesh;
}

void OursBoolean(benchmark::State& state, BOOLEANOP op)
{
    const int n = static_cast<int>(state.range(0));
    auto a = Cylinder(n, 0), b = Cylinder(n, 7);
    const ZRModmat id;
    for (auto _ : state)
    {
        ZRGeoBody r(nullptr, a.get());
        int code = 0;
        benchmark::DoNotOptimize(r.Boolean(b.get(), op, code, id, id));
    }
    state.SetComplexityN(n);
}

void CgalBoolean(benchmark::State& state, BOOLEANOP op)
{
    const int n = static_cast<int>(state.range(0));
    auto a = Cylinder(n, 0), b = Cylinder(n, 7);
    const BenchMesh ma = ToMesh(*a), mb = ToMesh(*b);
    for (auto _ : state)
    {
        BenchMesh x = ma, y = mb, out;
        if (op == BOOLEANOP_UNION)
            benchmark::DoNotOptimize(CGAL::Polygon_mesh_processing::corefine_and_compute_union(
                x, y, out));
        else
            benchmark::DoNotOptimize(
                CGAL::Polygon_mesh_processing::corefine_and_compute_difference(x, y, out));
    }
    state.SetComplexityN(n);
}
} // namespace

BENCHMARK_CAPTURE(OursBoolean, Union, BOOLEANOP_UNION)
    ->RangeMultiplier(2)->Range(64, 1024)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK_CAPTURE(CgalBoolean, Union, BOOLEANOP_UNION)
    ->RangeMultiplier(2)->Range(64, 1024)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK_CAPTURE(OursBoolean, Subtraction, BOOLEANOP_SUBTRACTION)
    ->RangeMultiplier(2)->Range(64, 1024)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK_CAPTURE(CgalBoolean, Subtraction, BOOLEANOP_SUBTRACTION)
    ->RangeMultiplier(2)->Range(64, 1024)->Unit(benchmark::kMillisecond)->Complexity();
