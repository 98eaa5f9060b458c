// The creator of the elliptic cylinder (type 16).
#pragma once

#include "PrimitiveCreatorExtrusion.h"
#include "PrimitiveParameterExtrusion.h"

// A prism of Segments sides round the Z axis (Y when lying) with its corners on the ellipse of
// Width along x and Depth along y, the first on +x. Six handles: the centres of the bottom and
// the top, then the four bottom corners of the body's box.
class ZRPRIMITIVE_API ZRPrimitiveCreatorEllipse : public ZRPrimitiveCreatorExtrusion
{
public:
    static constexpr unsigned TypenameResource = 12856;

    ZRPrimitiveCreatorEllipse();

    // Segments; box (Width, Height, Depth); bottom (Width, Depth) with half its diagonal.
    void GetTransferElementSegments(int& segments) const override;
    void GetTransferElementExtents(double& width, double& height, double& depth) const override;
    void GetTransferElementRadiusBottom(double& radius) const override;
    void GetTransferElementExtentsBottom(double& width, double& depth) const override;

    ZRGeoEntity* CreatePrimitive(ZRModel* model) override;
    void LocalSave(ZRPropertyColl& coll) const override;
    void LocalRead(const ZRPropertyColl& coll, int version) override;
    // Orientation, Segments and the box from the source.
    void CopyValues(ZRPrimitiveCreatorBase* source) override;
    // Width, Depth and Height from the box (Depth from z and Height from y when lying).
    void InitByExtents(const ZRExtent3D& box, bool keep) override;

    ZRPrimitiveParameterEllipse m_cParameter;
};
