// ZRHandleNode, the display node that shows an object's handles: squares on screen, and a
// small box for a lone handle.
#pragma once

#include "ZRBaseGeoNode.h"
#include "ZRColor.h"
#include "ZRGeometryExport.h"

#include <vector>

class ZRViewInfo;

// The handle points, already in model coordinates, are the node's vertex list. Drawing goes
// through the scene link's handle drawing, so this node holds no GL code.
class ZRGEOMETRY_API ZRHandleNode : public ZRBaseGeoNode
{
public:
    // Every constructor orders the extents box (an empty box becomes the box of everything,
    // so handles are never culled).
    ZRHandleNode();
    explicit ZRHandleNode(ZRNodeInfo* info);
    // A node that holds these points.
    explicit ZRHandleNode(const std::vector<ZRPoint3D>& points);
    ZRHandleNode(const ZRHandleNode& other);
    ZRHandleNode& operator=(const ZRHandleNode& other);
    ~ZRHandleNode() override;

    // Replaces the vertex list by copies of the points.
    void SetPoints(const std::vector<ZRPoint3D>& points);
    // The colour of the lone handle's box (ZRColorValues::m_HandleObject until set); the box
    // is drawn opaque whatever its alpha.
    void SetColor(const ZRColor& color) override { m_cColor = color; }
    const ZRColor& GetColor() const { return m_cColor; }

    // A lone handle as a box of 1.5 handle sizes around it; other counts draw nothing.
    void DrawFace(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                  ZREnumerator* renderer) override;
    void DrawEdge(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                  ZREnumerator* renderer) override;
    void BeginEdgeList() override {}
    void EndEdgeList() override {}
    void BeginFaceList() override {}
    void EndFaceList() override {}
    void Update(const ZRModmat*) override {}
    bool GetFaceNormal(unsigned, ZRPoint3D&) const override { return false; }
    bool GetFaceOrigin(unsigned, ZRPoint3D&) const override { return false; }
    // Node flag 0.
    void SetHidden(bool hidden) { SetFlag(0, hidden); }
    // Node flag 5.
    void SetNoClip(bool noClip) { SetFlag(5, noClip); }

    // One square of the handle size around each point's view position.
    void DrawHandle(ZRViewInfo* view);

private:
    void DrawBox(ZRViewInfo* view);

    ZRColor m_cColor = ZRColorValues::m_HandleObject;
};
