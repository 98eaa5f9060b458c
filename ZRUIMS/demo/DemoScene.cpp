// The demonstration scene: solid bodies from the geometry library's builders, turned into the
// display's solid nodes.
#include "DemoScene.h"

#include "GMath.h"
#include "Solid/ZREdge.h"
#include "Solid/ZRFace.h"
#include "Solid/ZRGeoBody.h"
#include "Solid/ZRHalf.h"
#include "Solid/ZRLoop.h"
#include "Solid/ZRShel.h"
#include "Solid/ZRVert.h"
#include "ZRBaseEdge.h"
#include "ZRBaseFace.h"
#include "ZRColor.h"
#include "ZRDisplayInterface.h"
#include "ZRModmat.h"
#include "ZRNodeInfo.h"
#include "ZRNodeList.h"
#include "ZRSolidNode.h"
#include "ZRTransformNode.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace zrdemo
{
namespace
{
// Edges whose faces meet flatter than this (cosine of 30 degrees) are profile edges.
constexpr double kSmoothCosine = 0.866;

// The ends of an edge: the vertices of its half-edges, a missing second one replaced by the
// first one's predecessor and a missing first one by the second one's successor.
const ZRVert* DemoEdgeStart(const ZREdge& e)
{
    return e.half1 != nullptr ? e.half1->vert : e.half2->next->vert;
}

const ZRVert* DemoEdgeEnd(const ZREdge& e)
{
    return e.half2 != nullptr ? e.half2->vert : e.half1->prev->vert;
}

bool DemoIsSmoothEdge(const ZREdge& e)
{
    if (e.half1 == nullptr || e.half2 == nullptr)
        return false;
    const ZRFace* a = e.half1->loop->face;
    const ZRFace* b = e.half2->loop->face;
    return a != b && a->plane.Normal() * b->plane.Normal() > kSmoothCosine;
}
} // namespace

ZRSolidNode* MakeSolidNode(const ZRGeoBody& body)
{
    auto* node = new ZRSolidNode;
    node->BeginNode();
    std::map<const ZRVert*, unsigned> index;
    for (const ZRShel* s = body.shels.first; s != nullptr; s = s->next)
        for (const ZRVert* v = s->verts.first; v != nullptr; v = v->next)
            index[v] = node->AddVert(v->point) - 1; // AddVert answers the new count
    node->EndVertList();

    node->BeginFaceList();
    unsigned key = 1;
    for (const ZRShel* s = body.shels.first; s != nullptr; s = s->next)
    {
        for (const ZRFace* f = s->faces.first; f != nullptr; f = f->next)
        {
            const ZRPoint3D normal = f->plane.Normal();
            ZRFaceInfo info(key++, 0xFFFFFFFFu, &normal);
            auto* face = new ZRBaseFace(node, &info);
            node->AddFace(face);
            face->BeginFace();
            for (const ZRLoop* l = f->loops.first; l != nullptr; l = l->next)
            {
                face->BeginLoop();
                for (const ZRHalf* h : l->Halves())
                    face->AddVert(index[h->vert], nullptr);
                face->EndLoop();
            }
            face->EndFace();
        }
    }
    node->EndFaceList();

    node->BeginEdgeList();
    for (const ZRShel* s = body.shels.first; s != nullptr; s = s->next)
    {
        for (const ZREdge* e = s->edges.first; e != nullptr; e = e->next)
        {
            if (!e->IsValid())
                continue;
            ZREdgeInfo info(key++, index[DemoEdgeStart(*e)], index[DemoEdgeEnd(*e)],
                            ZRBaseEdge::NoFace, ZRBaseEdge::NoFace, DemoIsSmoothEdge(*e) ? 2 : 0);
            node->AddEdge(new ZRBaseEdge(node, &info));
        }
    }
    node->EndEdgeList();
    node->EndNode();
    return node;
}

DemoScene::DemoScene(ZRDisplayInterface& display) : m_display(display)
{
    // A room of 6 m by 4 m: the floor slab, the walls along its back and its two sides, and a
    // column in front of the back wall.
    const auto box = [this](double x0, double y0, double z0, double x1, double y1, double z1,
                            float r, float g, float b)
    {
        ZRGeoBody body;
        body.BuildSolid(ZRCube(ZRPoint3D(x0, y0, z0), ZRPoint3D(x1, y1, z1)));
        Add(body, r, g, b);
    };
    box(0, 0, -20, 600, 400, 0, 0.62f, 0.58f, 0.52f);
    box(0, 380, 0, 600, 400, 250, 0.90f, 0.88f, 0.80f);
    box(0, 0, 0, 20, 380, 250, 0.86f, 0.84f, 0.76f);
    box(580, 0, 0, 600, 380, 250, 0.86f, 0.84f, 0.76f);

    std::vector<ZRPoint3D> circle;
    const int segments = 32;
    for (int i = 0; i < segments; ++i)
    {
        const double a = 2.0 * GMath::Pi * i / segments;
        circle.emplace_back(400.0 + 30.0 * std::cos(a), 250.0 + 30.0 * std::sin(a), 0.0);
    }
    ZRGeoBody column;
    column.BuildSolid(circle.data(), segments, 250.0, ZRPoint3D(0, 0, 0), ZRPoint3D(0, 0, 1));
    Add(column, 0.70f, 0.45f, 0.30f);
}

DemoScene::~DemoScene()
{
    ZRNodeList* layer = m_display.GetLayer(nullptr);
    for (const auto& node : m_nodes)
        if (layer != nullptr)
            layer->Remove(node.get());
}

void DemoScene::Add(ZRGeoBody& body, float r, float g, float b)
{
    body.Update();
    ZRSolidNode* shape = MakeSolidNode(body);
    m_nodes.push_back(std::make_unique<ZRTransformNode>(static_cast<unsigned>(m_nodes.size() + 1),
                                                        ZRModmat(), 0.0, shape, nullptr,
                                                        ZRColor(r, g, b, 0.0f)));
    if (ZRNodeList* layer = m_display.GetLayer(nullptr))
        layer->Append(m_nodes.back().get());
    for (const ZRShel* s = body.shels.first; s != nullptr; s = s->next)
    {
        for (const ZRVert* v = s->verts.first; v != nullptr; v = v->next)
        {
            if (m_empty)
                m_extents = ZRCube(v->point, v->point);
            m_empty = false;
            m_extents.min = ZRPoint3D(std::min(m_extents.min.x, v->point.x),
                                      std::min(m_extents.min.y, v->point.y),
                                      std::min(m_extents.min.z, v->point.z));
            m_extents.max = ZRPoint3D(std::max(m_extents.max.x, v->point.x),
                                      std::max(m_extents.max.y, v->point.y),
                                      std::max(m_extents.max.z, v->point.z));
        }
    }
}
} // namespace zrdemo
