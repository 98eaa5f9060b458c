// The demonstration scene: solid bodies from the geometry library's builders, each generating
// its solid node through the display interface.
#include "DemoScene.h"

#include "GMath.h"
#include "Solid/ZREdge.h"
#include "Solid/ZRGeoBody.h"
#include "ZRAngle.h"
#include "ZRBaseReferencedNode.h"
#include "ZRColor.h"
#include "ZRDisplayInterface.h"
#include "ZRModmat.h"
#include "ZRNodeList.h"
#include "ZRTransformNode.h"

#include <cmath>

namespace zrdemo
{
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
    // The facets of the mantle meet at less than 30 degrees: smooth edges, drawn only where
    // they are silhouettes.
    column.Update();
    column.SetEdgeFlag(ZRAngle().SetDeg(30.0, false), ZREdgeProfile);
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
    // The body builds its node through the display; the placement takes a reference of its
    // own and keeps the node when the body goes.
    body.Generate(m_display, nullptr, ZRModmat(), 0.0, nullptr, false);
    ZRBaseReferencedNode* shape = body.GetDisplayNode();
    if (shape == nullptr)
        return;
    m_nodes.push_back(std::make_unique<ZRTransformNode>(static_cast<unsigned>(m_nodes.size() + 1),
                                                        ZRModmat(), 0.0, shape, nullptr,
                                                        ZRColor(r, g, b, 0.0f)));
    if (ZRNodeList* layer = m_display.GetLayer(nullptr))
        layer->Append(m_nodes.back().get());
    const ZRCube& box = body.Extents();
    if (m_empty)
        m_extents = box;
    else
        m_extents.Update(box);
    m_empty = false;
}
} // namespace zrdemo
