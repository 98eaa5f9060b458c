// The creators of the truncated cone (type 4) and the truncated pyramid (type 7).
#pragma once

#include "PrimitiveCreatorStacked.h"
#include "PrimitiveParameterRing.h"

// The frustum between the n-gon on the circle of RadiusBottom on the ground and the n-gon on
// the circle of RadiusTop at Height, the top moved by Offset along x; the first corner at 45°
// for 4 sides and on +y otherwise. Six handles: the bottom centre, the top centre, then the
// four bottom corners of the body's box.
class ZRPRIMITIVE_API ZRPrimitiveCreatorTruncatedCone : public ZRPrimitiveCreatorStacked
{
public:
    static constexpr unsigned TypenameResource = 12832;

    ZRPrimitiveCreatorTruncatedCone();

    // Segments; box (2m, Height, 2m) with m the larger radius; bottom (2R, 2R) with R, top
    // (2r, 2r) with r; inner half the smaller radius; offset (Offset, 0).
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
    // Orientation, both radii, Offset (the x of the source's top offset), Segments and Height.
    void CopyValues(ZRPrimitiveCreatorBase* source) override;
    // Height the z size (y lying), RadiusBottom the larger of half the x size and half the
    // remaining size, RadiusTop half of it; the offset stays.
    void InitByExtents(const ZRExtent3D& box, bool keep) override;

    ZRPrimitiveParameterTruncatedCone m_cParameter;
};

// The frustum between the BottomWidth × BottomDepth rectangle with a corner at the origin and
// the TopWidth × TopDepth rectangle at Height whose centre lies (OffsetX, OffsetY) from the
// bottom's. Six handles: the four bottom corners, the bottom's centre and the top's centre.
// All its edges show.
class ZRPRIMITIVE_API ZRPrimitiveCreatorTruncatedPyramid : public ZRPrimitiveCreatorStacked
{
public:
    static constexpr unsigned TypenameResource = 12834;

    ZRPrimitiveCreatorTruncatedPyramid();

    // 4 segments; box (the larger widths, Height, the larger depths); bottom and top their
    // rectangles with their full diagonals as radii; inner half the smaller diagonal; offset
    // (OffsetX, OffsetY).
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
    // Orientation, offsets, Height, top and bottom rectangles from the source.
    void CopyValues(ZRPrimitiveCreatorBase* source) override;
    // Bottom from the x and y sizes (x and z lying), Height the z size (y lying), the top half
    // the bottom; the offsets stay.
    void InitByExtents(const ZRExtent3D& box, bool keep) override;
    bool AreAllEdgesVisible() const override;

    ZRPrimitiveParameterTruncatedPyramid m_cParameter;
};
