// A geometry node that shows one point of the scene (a point entity).
#pragma once

#include "ZRBaseGeoNode.h"

class ZRModmat;

class ZRDISPLAY_API ZRPointNode : public ZRBaseGeoNode
{
public:
    ZRPointNode() = default;
    // The key and the point placed by matrix; own colour default.
    ZRPointNode(unsigned key, const ZRModmat& matrix, const ZRPoint3D& point);
    // Key all ones and the point at the origin: the record is not read.
    explicit ZRPointNode(const ZRNodeInfo* info);
    ZRPointNode(const ZRPointNode& other);
    ZRPointNode& operator=(const ZRPointNode& other);

    // Nothing: a point has no faces and its point is drawn by DrawEdge.
    void DrawFace(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                  ZREnumerator* renderer) override;
    // Draw kinds 0 and 1: the point (size 2) in the current colour. Otherwise in the
    // highlight colour, black in render mode 4, the own colour (own colours on) or the
    // foreground.
    void DrawEdge(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                  ZREnumerator* renderer) override;
    void DrawPoint(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                   ZREnumerator* renderer) override;
    void SetMaterial(ZRMaterial*) override {}
    void SetColor(const ZRColor& color) override { m_cColor = color; }
    // 0: a point is not classified against planes.
    int Contain(const ZRPlane& plane) const override;
    double GetMaxDist(const ZRPlane& plane, ZRPoint3D& point, bool absolute) const override;
    double GetMinDist(const ZRPlane& plane, ZRPoint3D& point, bool absolute) const override;
    void BeginNode() override {}
    void EndNode() override {}
    void BeginVertList() override {}
    void EndVertList() override {}
    void BeginEdgeList() override {}
    void EndEdgeList() override {}
    void BeginFaceList() override {}
    void EndFaceList() override {}
    void Update(const ZRModmat*) override {}
    bool GetFaceNormal(unsigned face, ZRPoint3D& normal) const override;
    bool GetFaceOrigin(unsigned face, ZRPoint3D& origin) const override;

    // Stored as given: no matrix is applied.
    void SetPoint(const ZRPoint3D& point) { m_cPoint = point; }
    const ZRPoint3D& GetPoint() const { return m_cPoint; }
    const ZRColor& GetColor() const { return m_cColor; }

private:
    ZRPoint3D m_cPoint;
    ZRColor m_cColor;
};
