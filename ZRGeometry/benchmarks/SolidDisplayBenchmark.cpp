// Display generation of a section stack of 100,000 side faces with smooth shading, against
// building the same node through the display interface from flat arrays prepared beforehand.
#include "Solid/ZRGeoBody.h"
#include "Solid/ZRHalf.h"
#include "Solid/ZRLoop.h"
#include "Solid/ZRShel.h"

#include "GMath.h"
#include "ZRBaseGeoNode.h"
#include "ZRDisplayInterface.h"
#include "ZRModmat.h"
#include "ZRNodeInfo.h"
#include "ZRPoint2D.h"
#include "ZRPolygon.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
constexpr int kCorners = 1000;
constexpr int kSections = 101; // 100 rings of 1000 side faces

// Ring k of the stack; the radius swells from ring to ring so that no side faces of two rings
// lie in one plane (the optimisation would merge them).
ZRPolygon Ring(int k)
{
    ZRPolygon p;
    const double swell = 2 * std::sin(0.05 * k);
    for (int i = 0; i < kCorners; ++i)
    {
        const double a = 2 * GMath::Pi * i / kCorners;
        const double r = 10 + swell + 0.5 * std::sin(7 * a);
        p.Add(ZRPoint3D(r * std::cos(a), r * std::sin(a), 0.0));
    }
    return p;
}

std::unique_ptr<ZRGeoBody> Stack()
{
    std::vector<ZRPolygon> rings;
    std::vector<const ZRPolygon*> sections;
    std::vector<double> heights;
    rings.reserve(kSections);
    for (int i = 0; i < kSections; ++i)
    {
        rings.push_back(Ring(i));
        heights.push_back(static_cast<double>(i));
    }
    for (const ZRPolygon& r : rings)
        sections.push_back(&r);
    double r1 = 0, r2 = 0;
    auto body = std::make_unique<ZRGeoBody>(nullptr, sections, heights.data(), ZRPoint3D(), r1, r2,
                                            ZRPoint3D(0, 0, 1), false, static_cast<ZREdgeFlags>(-1),
                                            0, 0, 0, 0, true);
    body->SetEdgeFlag(ZRAngle().SetDeg(30, false), ZREdgeProfile);
    body->Index();
    return body;
}

// What the node is built from when it is not generated from the topology.
struct FlatSolid
{
    std::vector<ZRPoint3D> points;
    struct Face
    {
        unsigned key;
        ZRPoint3D normal;
        std::vector<std::vector<unsigned>> loops; // vertex indices
        std::vector<std::vector<ZRPoint3D>> normals;
    };
    std::vector<Face> faces;
    std::vector<ZREdgeInfo> edges;
};

FlatSolid Flatten(const ZRGeoBody& body)
{
    FlatSolid flat;
    for (ZRShel* s = body.shels.first; s; s = s->next)
    {
        for (ZRVert* v = s->verts.first; v; v = v->next)
            flat.points.push_back(v->point);
        for (ZRFace* f = s->faces.first; f; f = f->next)
        {
            FlatSolid::Face face{f->id, f->plane.Normal(), {}, {}};
            for (ZRLoop* l = f->loops.first; l; l = l->next)
            {
                face.loops.emplace_back();
                face.normals.emplace_back();
                for (ZRHalf* h : l->Halves())
                {
                    face.loops.back().push_back(h->vert->id);
                    face.normals.back().push_back(h->VertNormal());
                }
            }
            flat.faces.push_back(std::move(face));
        }
        for (ZREdge* e = s->edges.first; e; e = e->next)
            flat.edges.emplace_back(e->id, e->half1->vert->id, e->half2->vert->id,
                                    e->half1->loop->face->id, e->half2->loop->face->id,
                                    static_cast<int>(e->attribs.to_ulong()));
    }
    return flat;
}

ZRBaseGeoNode* BuildFlat(ZRDisplayInterface& display, FlatSolid& flat)
{
    ZRBaseGeoNode* node = display.GLBeginSolid(0, nullptr, false);
    display.GLBeginVertList();
    for (unsigned i = 0; i < flat.points.size(); ++i)
        display.GLAddVertex(flat.points[i], i, nullptr);
    display.GLEndVertList();
    display.GLBeginFaceList();
    const ZRPoint2D uv(0, 0);
    for (FlatSolid::Face& f : flat.faces)
    {
        ZRFaceInfo info(f.key, 0xFFFFFFFFu, &f.normal);
        display.GLBeginFace(&info);
        for (size_t l = 0; l < f.loops.size(); ++l)
        {
            display.GLBeginLoop();
            for (size_t k = 0; k < f.loops[l].size(); ++k)
            {
                ZRFacetVertInfo corner(&uv, &f.normals[l][k]);
                display.GLAddVertex(f.loops[l][k], &corner);
            }
            display.GLEndLoop();
        }
        display.GLEndFace();
    }
    display.GLEndFaceList();
    display.GLBeginEdgeList();
    for (ZREdgeInfo& e : flat.edges)
        display.GLAddEdge(&e);
    display.GLEndEdgeList();
    display.GLEndSolid();
    return node;
}

void BM_GenerateSmooth(benchmark::State& state)
{
    ZRDisplayInterface display;
    display.GLInitialize();
    const bool smooth = ZRDisplayInterface::m_bSmoothShading;
    ZRDisplayInterface::m_bSmoothShading = true;
    auto body = Stack();
    for (auto _ : state)
    {
        body->SetGenerated(false);
        body->Generate(display, nullptr, ZRModmat(), 0.0, nullptr, false);
        benchmark::DoNotOptimize(body->GetDisplayNode());
    }
    int faces = 0;
    for (ZRShel* s = body->shels.first; s; s = s->next)
        faces += s->faces.count;
    state.counters["faces"] = faces;
    ZRDisplayInterface::m_bSmoothShading = smooth;
}

void BM_FlatArrays(benchmark::State& state)
{
    ZRDisplayInterface display;
    display.GLInitialize();
    auto body = Stack();
    FlatSolid flat = Flatten(*body);
    body.reset();
    for (auto _ : state)
    {
        ZRBaseGeoNode* node = BuildFlat(display, flat);
        benchmark::DoNotOptimize(node);
        delete node;
    }
    state.counters["faces"] = static_cast<double>(flat.faces.size());
}
} // namespace

BENCHMARK(BM_GenerateSmooth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlatArrays)->Unit(benchmark::kMillisecond);
