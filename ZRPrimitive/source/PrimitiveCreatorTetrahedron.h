// The creator of the tetrahedron (type 5).
#pragma once

#include "PrimitiveCreatorSingleTip.h"
#include "PrimitiveParameterSingleTip.h"

// The isosceles triangle (0, 0), (Width, 0), (Width / 2, Depth) joined to the apex at Height
// above its centroid (Width / 2, Depth / 3). Five handles: the three base corners, the
// centroid and the apex.
class ZRPRIMITIVE_API ZRPrimitiveCreatorTetrahedron : public ZRPrimitiveCreatorSingleTip
{
public:
    static constexpr unsigned TypenameResource = 12824;

    ZRPrimitiveCreatorTetrahedron();

    // 4 segments; box (Width, Height, Depth); bottom (Width, Depth) with half its diagonal as
    // radius, also answered for the top; the apex as a top of 0.02 × 0.02.
    void GetTransferElementSegments(int& segments) const override;
    void GetTransferElementExtents(double& width, double& height, double& depth) const override;
    void GetTransferElementRadiusTop(double& radius) const override;
    void GetTransferElementRadiusBottom(double& radius) const override;
    void GetTransferElementRadiusInner(double& radius) const override;
    void GetTransferElementOffsetTop(double& x, double& y) const override;
    void GetTransferElementExtentsTop(double& width, double& depth) const override;
    void GetTransferElementExtentsBottom(double& width, double& depth) const override;

    ZRGeoEntity* CreatePrimitive(ZRModel* model) override;
    void LocalSave(ZRPropertyColl& coll) const override;
    void LocalRead(const ZRPropertyColl& coll, int version) override;
    // The handle index, orientation and the box.
    void CopyValues(ZRPrimitiveCreatorBase* source) override;
    // Width, Depth and Height from the box (Depth from z and Height from y when lying).
    void InitByExtents(const ZRExtent3D& box, bool keep) override;
    bool AreAllEdgesVisible() const override;

    ZRPrimitiveParameterTetrahedron m_cParameter;
};
