// The creator of the pyramid (type 6).
#pragma once

#include "PrimitiveCreatorSingleTip.h"
#include "PrimitiveParameterSingleTip.h"

// The rectangle from (0, 0) to (Width, Depth) joined to the apex at Height above the
// rectangle's centre moved by (OffsetX, OffsetY). Six handles: the four base corners from the
// origin counter-clockwise, the base's centre and the apex.
class ZRPRIMITIVE_API ZRPrimitiveCreatorPyramid : public ZRPrimitiveCreatorSingleTip
{
public:
    static constexpr unsigned TypenameResource = 12818;

    ZRPrimitiveCreatorPyramid();

    // 4 segments; box (Width, Height, Depth); bottom (Width, Depth) and top (Width / 2,
    // Depth / 2), both with half the bottom's diagonal as radius; (OffsetX, OffsetY) as top
    // offset.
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
    // The handle index, orientation, the offsets from the source's top offset and the box.
    void CopyValues(ZRPrimitiveCreatorBase* source) override;
    // Width, Depth and Height from the box (Depth from z and Height from y when lying); the
    // offsets stay.
    void InitByExtents(const ZRExtent3D& box, bool keep) override;
    bool AreAllEdgesVisible() const override;

    ZRPrimitiveParameterPyramid m_cParameter;
};
