// The creator of the cylinder (type 2).
#pragma once

#include "PrimitiveCreatorExtrusion.h"
#include "PrimitiveParameterExtrusion.h"

// A prism of Segments sides round the Z axis (Y when lying) with its corners on the circle of
// Radius, the first at 45° for 4 sides and on +y otherwise. Six handles: the centres of the
// bottom and the top, then the four bottom corners of the body's box.
class ZRPRIMITIVE_API ZRPrimitiveCreatorCylinder : public ZRPrimitiveCreatorExtrusion
{
public:
    static constexpr unsigned TypenameResource = 12809;

    ZRPrimitiveCreatorCylinder();

    // Segments; box (2 Radius, Height, 2 Radius); bottom (2 Radius, 2 Radius) with Radius.
    void GetTransferElementSegments(int& segments) const override;
    void GetTransferElementExtents(double& width, double& height, double& depth) const override;
    void GetTransferElementRadiusBottom(double& radius) const override;
    void GetTransferElementExtentsBottom(double& width, double& depth) const override;

    ZRGeoEntity* CreatePrimitive(ZRModel* model) override;
    void LocalSave(ZRPropertyColl& coll) const override;
    void LocalRead(const ZRPropertyColl& coll, int version) override;
    // Orientation, Radius (the source's bottom radius), Segments and Height from the source;
    // Diameter follows the radius.
    void CopyValues(ZRPrimitiveCreatorBase* source) override;
    // Height from the box's z size (y lying); Radius the larger of half the x size and half
    // the remaining size.
    void InitByExtents(const ZRExtent3D& box, bool keep) override;

    ZRPrimitiveParameterCylinder m_cParameter;
};
