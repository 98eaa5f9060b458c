// The creator of the cone (type 3).
#pragma once

#include "PrimitiveCreatorSingleTip.h"
#include "PrimitiveParameterSingleTip.h"

// A base of Segments corners on the circle of Radius round the Z axis (Y when lying), the first
// at 45° for 4 corners and on +y otherwise, joined to the apex at (Offset, 0, Height). Six
// handles: the base's centre, the apex, then the four bottom corners of the body's box.
class ZRPRIMITIVE_API ZRPrimitiveCreatorCone : public ZRPrimitiveCreatorSingleTip
{
public:
    static constexpr unsigned TypenameResource = 12815;

    ZRPrimitiveCreatorCone();

    // Segments; box (2 Radius, Height, 2 Radius); bottom (2 Radius, 2 Radius) with Radius; the
    // apex as a top of 0.02 × 0.02 with half the radius; (Offset, 0) as top offset; half the
    // radius as inner radius.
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
    // The handle index, orientation, Radius (the source's bottom radius), Offset (the x of the
    // source's top offset), Segments and Height; Diameter follows the radius.
    void CopyValues(ZRPrimitiveCreatorBase* source) override;
    // Height from the box's z size (y lying); Radius the larger of half the x size and half
    // the remaining size; the offset stays.
    void InitByExtents(const ZRExtent3D& box, bool keep) override;

    ZRPrimitiveParameterCone m_cParameter;
};
