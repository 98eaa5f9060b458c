// The creator of the circle segment (type 9).
#pragma once

#include "PrimitiveCreatorExtrusion.h"
#include "PrimitiveParameterExtrusion.h"

// A slice of a disc of Radius, opening EndAngle degrees symmetrically about +x, extruded by
// Height along Z (Y when lying). The arc has Segments steps; below a half turn and above it
// the slice has its apex at the origin, at exactly a half turn the chord runs through the
// origin, and a full turn is a whole disc. Four handles: the arc's end and start, its middle
// and the origin.
class ZRPRIMITIVE_API ZRPrimitiveCreatorCircleSegment : public ZRPrimitiveCreatorExtrusion
{
public:
    static constexpr unsigned TypenameResource = 12812;

    ZRPrimitiveCreatorCircleSegment();

    // Segments; box (2 Radius, Height, 2 Radius); bottom (2 Radius, 2 Radius) with Radius; the
    // opening in radians.
    void GetTransferElementSegments(int& segments) const override;
    void GetTransferElementExtents(double& width, double& height, double& depth) const override;
    void GetTransferElementRadiusBottom(double& radius) const override;
    void GetTransferElementExtentsBottom(double& width, double& depth) const override;
    void GetTransferElementEndAngle(double& angle) const override;

    ZRGeoEntity* CreatePrimitive(ZRModel* model) override;
    void LocalSave(ZRPropertyColl& coll) const override;
    void LocalRead(const ZRPropertyColl& coll, int version) override;
    // Orientation, Radius (the source's bottom radius), the opening (radians across the
    // transfer, degrees here), Segments and Height from the source.
    void CopyValues(ZRPrimitiveCreatorBase* source) override;
    // Height from the box's z size (y lying); Radius reaches the corners of the box's base.
    void InitByExtents(const ZRExtent3D& box, bool keep) override;

    ZRPrimitiveParameterCircleSegment m_cParameter;
};
