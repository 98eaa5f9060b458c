// Test doubles of the geometry tests: a geometry kind whose answers a test sets, and a scene
// link that records what geometry asks of objects and the display.
#pragma once

#include "GeoSceneLink.h"
#include "ZRGeoBase.h"
#include "ZRColor.h"
#include "ZRModmat.h"
#include "ZRPlane.h"

#include <vector>

namespace zr::test
{

// A leaf geometry with a box of its own. Split hands out a deep copy on the configured side
// (+1 first, -1 second, 0 both); Boolean reports the configured code; calls are recorded.
class FakeGeo : public ZRGeoBase
{
public:
    explicit FakeGeo(ZREntity* parent = nullptr) : ZRGeoBase(parent) {}
    FakeGeo(ZREntity* parent, const FakeGeo* other) : ZRGeoBase(parent, other)
    {
        box = other->box;
        m_cExtents = other->m_cExtents;
    }

    ZRGeoBase* Duplicate(ZREntity* parent, bool deep) const override
    {
        if (!parent)
            parent = m_pParent;
        return deep ? new FakeGeo(parent, this) : new FakeGeo(parent);
    }
    const ZRCube& CalcExtents() override
    {
        m_cExtents = box;
        return m_cExtents;
    }
    bool XForm(const ZRModmat& m, bool flag) override
    {
        xformFlags.push_back(flag);
        if (box.IsSet())
            box.XForm(m);
        Update();
        return true;
    }
    bool Split(const ZRPlane&, ZRGeoBase*& first, ZRGeoBase*& second, int, const ZRModmat&) override
    {
        if (!splitAnswer)
            return false;
        if (splitSide >= 0)
            first = Duplicate(nullptr, true);
        if (splitSide <= 0)
            second = Duplicate(nullptr, true);
        return true;
    }
    bool Boolean(ZRGeoBase*, BOOLEANOP, int& result, const ZRModmat&, const ZRModmat&) override
    {
        result = booleanCode;
        return true;
    }
    void Generate(ZRDisplayInterface&, const char*, const ZRModmat&, double, ZRObject*,
                  bool) override
    {
        ++generated;
    }
    void ShareDisplayNode(ZRBaseReferencedNode* node) { SetDisplayNode(node); }
    void SetBox(const ZRCube& b)
    {
        box = b;
        Update();
    }

    ZRCube box;
    int splitSide = 1;
    bool splitAnswer = true;
    int booleanCode = 0;
    int generated = 0;
    std::vector<bool> xformFlags;
};

// Records the display and object calls of geometry and answers with fixed values.
class RecordingLink : public GeoSceneLink
{
public:
    RecordingLink() { m_previous = GeoSceneLink::Install(this); }
    ~RecordingLink() override { GeoSceneLink::Install(m_previous); }

    ZRBaseNode* CreateTransform(ZRDisplayInterface&, ZRObject*, const ZRModmat&, double,
                                ZRBaseReferencedNode*, ZRMaterial*, const ZRColor&,
                                const char*) override
    {
        ++transforms;
        return nullptr;
    }
    void AddToLayer(ZRDisplayInterface&, ZRBaseNode* node, const char* layer) override
    {
        layered.push_back({node, layer});
    }
    // Objects here are stand-in addresses: nothing of them is read.
    ZRColor ObjectColor(ZRObject*) override { return ZRColor(); }
    ZRMaterial* ObjectMaterial(ZRObject*) override { return nullptr; }
    void SetObjectHandleNode(ZRObject*, ZRHandleNode* node) override
    {
        handleNodes.push_back(node);
    }
    void DrawHandleSquares(ZRViewInfo*, const ZRPoint2D*, unsigned count, const ZRColor&) override
    {
        squares += count;
    }
    void DrawHandleBox(ZRViewInfo*, const ZRPoint3D&, double, const ZRColor&) override { ++boxes; }

    struct Layered
    {
        ZRBaseNode* node;
        const char* layer;
    };
    int transforms = 0;
    std::vector<Layered> layered;
    std::vector<ZRHandleNode*> handleNodes;
    unsigned squares = 0;
    int boxes = 0;

private:
    GeoSceneLink* m_previous = nullptr;
};

inline ZRCube Box(double x0, double y0, double z0, double x1, double y1, double z1)
{
    return ZRCube(ZRPoint3D(x0, y0, z0), ZRPoint3D(x1, y1, z1));
}

} // namespace zr::test
