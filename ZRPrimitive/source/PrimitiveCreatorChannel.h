// The creators of the ring (hollow cylinder, type 14) and the elliptic ring (type 17).
#pragma once

#include "PrimitiveCreatorStacked.h"
#include "PrimitiveParameterRing.h"

// A tube round the Z axis (Y lying): the prism of Segments sides on the circle of RadiusOuter
// with the prism on the circle shrunk by Strength cut out, the first corner at 45° for 4 sides
// and on +y otherwise. Six handles: the centres of the bottom and the top, then the four bottom
// corners of the body's box. A wall not thinner than the radius is refused.
class ZRPRIMITIVE_API ZRPrimitiveCreatorChannel : public ZRPrimitiveCreatorStacked
{
public:
    static constexpr unsigned TypenameResource = 12840;

    ZRPrimitiveCreatorChannel();

    // Segments; box (2R, Height, 2R); bottom and top (2R, 2R) with R; inner R - Strength;
    // no offset.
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
    // Orientation, RadiusOuter (the source's bottom radius), Segments, Height; the wall from
    // the source's inner radius.
    void CopyValues(ZRPrimitiveCreatorBase* source) override;
    // Height the z size (y lying), RadiusOuter the larger of half the x size and half the
    // remaining size; unless keep, Strength half the radius.
    void InitByExtents(const ZRExtent3D& box, bool keep) override;

    ZRPrimitiveParameterChannel m_cParameter;
};

// An elliptic tube: the Width × Depth ellipse of Segments corners (the first on +x) with the
// ellipse shrunk by Strength on both axes cut out, Height high. Six handles as the ring's. A
// wall not thinner than half the smaller axis is refused.
class ZRPRIMITIVE_API ZRPrimitiveCreatorEllipticRing : public ZRPrimitiveCreatorStacked
{
public:
    static constexpr unsigned TypenameResource = 13316;

    ZRPrimitiveCreatorEllipticRing();

    // Segments; box (Width, Height, Depth); bottom and top (Width, Depth) with half their
    // diagonal as radius; inner half of that; no offset.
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
    // Orientation, Segments and the box from the source; Strength a quarter of the smaller of
    // Width and Depth.
    void CopyValues(ZRPrimitiveCreatorBase* source) override;
    // Width the x size, Depth the y size, Height the z size (Depth z, Height y lying); unless
    // keep, Strength a quarter of the smaller of Width and Depth.
    void InitByExtents(const ZRExtent3D& box, bool keep) override;

    ZRPrimitiveParameterEllipticRing m_cParameter;
};
