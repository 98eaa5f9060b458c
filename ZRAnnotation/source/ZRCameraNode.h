// ZRCameraNode, the display node that shows a camera as a wire pyramid.
#pragma once

#include "ZRAnnotationExport.h"
#include "ZRBaseNode.h"
#include "ZRColor.h"
#include "ZRCube.h"

class ZRCameraObject;

// Kept out of the distance queries (flag value 8); its key names the camera in the display's
// handle table.
class ZRANNOTATION_API ZRCameraNode : public ZRBaseNode
{
public:
    explicit ZRCameraNode(ZRCameraObject* camera);
    ZRCameraNode(const ZRCameraNode& other) = default;
    ZRCameraNode& operator=(const ZRCameraNode& other) = default;
    ~ZRCameraNode() override;

    ZRCameraObject* Camera() const { return m_pCamera; }

    unsigned Key() const override;
    // Changes nothing.
    unsigned SetKey(unsigned key) override;
    ZRCube Extents() const override { return m_cExtents; }
    void DrawFace(unsigned, ZRViewInfo*, ZRTransformNode*, ZREnumerator*) override {}
    // The pyramid from the eye to a rectangle 50 in front of it; nothing in a perspective view
    // (window code).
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
    ZRCameraObject* m_pCamera;
};
