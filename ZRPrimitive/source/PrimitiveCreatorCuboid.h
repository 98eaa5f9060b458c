// The creator of the cuboid (type 1).
#pragma once

#include "PrimitiveCreatorExtrusion.h"
#include "PrimitiveParameterExtrusion.h"

// A box from x 0 to Width, y -Depth to 0 and z 0 to Height, always standing: its page offers
// no orientation and it takes none from other types, so a stored "Orientation" of 1 changes
// nothing of the body. Eight handles: the bottom corners (0, 0), (0, -D), (W, -D), (W, 0),
// then the same at the top.
class ZRPRIMITIVE_API ZRPrimitiveCreatorCuboid : public ZRPrimitiveCreatorExtrusion
{
public:
    static constexpr unsigned TypenameResource = 12806;

    ZRPrimitiveCreatorCuboid();

    // 4 segments; box (Width, Height, Depth); bottom (Width, Depth) with half its diagonal as
    // radius.
    void GetTransferElementSegments(int& segments) const override;
    void GetTransferElementExtents(double& width, double& height, double& depth) const override;
    void GetTransferElementRadiusBottom(double& radius) const override;
    void GetTransferElementExtentsBottom(double& width, double& depth) const override;

    ZRGeoEntity* CreatePrimitive(ZRModel* model) override;
    void LocalSave(ZRPropertyColl& coll) const override;
    void LocalRead(const ZRPropertyColl& coll, int version) override;
    // Width, Height and Depth from the source's box; the orientation is not taken.
    void CopyValues(ZRPrimitiveCreatorBase* source) override;
    // Width, Depth and Height from the box's x, y and z sizes.
    void InitByExtents(const ZRExtent3D& box, bool keep) override;
    bool AreAllEdgesVisible() const override;

    ZRPrimitiveParameterCuboid m_cParameter;
};
