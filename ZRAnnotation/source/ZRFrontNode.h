// ZRFrontNode, the display node that shows a front as a wire box with its direction symbol.
#pragma once

#include "ZRAnnotationExport.h"
#include "ZRBaseNode.h"
#include "ZRColor.h"
#include "ZRCube.h"

class ZRFrontObject;

// Kept out of the distance queries (flag value 8); its key names the front in the display's
// handle table.
class ZRANNOTATION_API ZRFrontNode : public ZRBaseNode
{
public:
    explicit ZRFrontNode(ZRFrontObject* front);
    ZRFrontNode(const ZRFrontNode& other) = default;
    ZRFrontNode& operator=(const ZRFrontNode& other) = default;
    ~ZRFrontNode() override;

    ZRFrontObject* Front() const { return m_pFront; }

    unsigned Key() const override;
    // Changes nothing.
    unsigned SetKey(unsigned key) override;
    ZRCube Extents() const override { return m_cExtents; }
    void DrawFace(unsigned, ZRViewInfo*, ZRTransformNode*, ZREnumerator*) override {}
    // The box and the elevation triangle or the section line in the front's frame; nothing in
    // axonometric and perspective views (window code).
    void DrawEdge(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                  ZREnumerator* renderer) override;
    void DrawPoint(unsigned, ZRViewInfo*, ZRTransformNode*, ZREnumerator*) override {}
    void SetMaterial(ZRMaterial*) override {}
    void SetColor(const ZRColor&) override {}
    int Contain(const ZRPlane&) const override { return 0; }
    double GetMaxDist(const ZRPlane&, ZRPoint3D&, bool) const override { return 0.0; }
    double GetMinDist(const ZRPlane&, ZRPoint3D&, bool) const override { return 0.0; }

private:
    ZRCube m_cExtents;
    ZRColor m_cColor{0.0f, 0.0f, 1.0f, 0.0f};
    ZRFrontObject* m_pFront;
};
