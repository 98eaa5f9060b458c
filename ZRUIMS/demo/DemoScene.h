// The demonstration scene of the user-interface demo: a floor slab, three walls and a round
// column, built as solid bodies that generate their own solid nodes, placed in the display's
// default layer.
#pragma once

#include "ZRCube.h"

#include <memory>
#include <vector>

class ZRDisplayInterface;
class ZRGeoBody;
class ZRTransformNode;

namespace zrdemo
{
// Builds the solids and files their placements in the display's default layer; the display
// must be initialised (the faces are tessellated while the nodes are built). The scene takes
// its placements out of the layer again when it goes.
class DemoScene
{
public:
    explicit DemoScene(ZRDisplayInterface& display);
    ~DemoScene();
    DemoScene(const DemoScene&) = delete;
    DemoScene& operator=(const DemoScene&) = delete;

    // The box around every solid, in world coordinates (centimetres).
    const ZRCube& Extents() const { return m_extents; }
    size_t SolidCount() const { return m_nodes.size(); }

private:
    void Add(ZRGeoBody& body, float r, float g, float b);

    ZRDisplayInterface& m_display;
    std::vector<std::unique_ptr<ZRTransformNode>> m_nodes;
    ZRCube m_extents;
    bool m_empty = true;
};
} // namespace zrdemo
