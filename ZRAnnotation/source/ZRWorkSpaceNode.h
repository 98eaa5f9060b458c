// ZRWorkSpaceNode, the display node that draws a work space's box while the work-space tool
// shows it.
#pragma once

#include "ZRAnnotationExport.h"
#include "ZRBaseNode.h"
#include "ZRColor.h"
#include "ZRCube.h"

class ZRWorkSpaceObject;

// Kept out of the distance queries (flag value 8); its key names the work space in the
// display's handle table, so picking finds the work space under the cursor.
class ZRANNOTATION_API ZRWorkSpaceNode : public ZRBaseNode
{
public:
    explicit ZRWorkSpaceNode(ZRWorkSpaceObject* workSpace);
    ZRWorkSpaceNode(const ZRWorkSpaceNode& other) = default;
    ZRWorkSpaceNode& operator=(const ZRWorkSpaceNode& other) = default;
    ~ZRWorkSpaceNode() override;

    ZRWorkSpaceObject* WorkSpace() const { return m_pWorkSpace; }

    void FadeInAutoHideWalls(ZRViewInfo*, double) override {}
    void FadeOutAutoHideWalls(ZRViewInfo*, double) override {}
    void FadeInHideUnhide(ZRViewInfo*, double) override {}
    void FadeOutHideUnhide(ZRViewInfo*, double) override {}
    unsigned Key() const override;
    // Changes nothing.
    unsigned SetKey(unsigned key) override;
    ZRCube Extents() const override { return m_cExtents; }
    void DrawFace(unsigned, ZRViewInfo*, ZRTransformNode*, ZREnumerator*) override {}
    // The box's edges in black under the work space's transform; nothing in a perspective
    // view (window code).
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
    ZRWorkSpaceObject* m_pWorkSpace;
};
