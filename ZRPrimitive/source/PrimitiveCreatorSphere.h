// The creators of the sphere (type 10) and the ellipsoid (type 11).
#pragma once

#include "PrimitiveCreatorSweep.h"
#include "PrimitiveParameterSweep.h"

// A sphere of Radius standing on the ground, its Segments - 1 rings of Segments points closed
// with a pole at the top and the bottom. Five handles: the bottom pole, then the four bottom
// corners of the body's box. The orientation plays no part.
class ZRPRIMITIVE_API ZRPrimitiveCreatorSphere : public ZRPrimitiveCreatorSweep
{
public:
    static constexpr unsigned TypenameResource = 12822;

    ZRPrimitiveCreatorSphere();

    // Radius; box (2r, 2r, 2r); bottom and top (2r, 2r) with radius r; inner r / 2.
    void GetTransferElementRadius(double& radius) const override;
    void GetTransferElementSegments(int& segments) const override;
    void GetTransferElementExtents(double& width, double& height, double& depth) const override;
    void GetTransferElementRadiusTop(double& radius) const override;
    void GetTransferElementRadiusBottom(double& radius) const override;
    void GetTransferElementRadiusInner(double& radius) const override;
    void GetTransferElementExtentsTop(double& width, double& depth) const override;
    void GetTransferElementExtentsBottom(double& width, double& depth) const override;

    ZRGeoEntity* CreatePrimitive(ZRModel* model) override;
    void LocalSave(ZRPropertyColl& coll) const override;
    void LocalRead(const ZRPropertyColl& coll, int version) override;
    // Radius the source's radius (the sphere round its box) and Segments the source's; the
    // orientation is not taken.
    void CopyValues(ZRPrimitiveCreatorBase* source) override;
    // Radius half the largest size of the box.
    void InitByExtents(const ZRExtent3D& box, bool keep) override;

    ZRPrimitiveParameterSphere m_cParameter;
    ZRPoint3D m_cTopPole;
    ZRPoint3D m_cBottomPole;
};

// An ellipsoid Width × Depth × Height standing on the ground, built as the sphere. Five
// handles as the sphere's. The orientation plays no part.
class ZRPRIMITIVE_API ZRPrimitiveCreatorEllipsoid : public ZRPrimitiveCreatorSweep
{
public:
    static constexpr unsigned TypenameResource = 12898;

    ZRPrimitiveCreatorEllipsoid();

    // Segments; box (Width, Height, Depth); bottom and top (Width, Depth) with half their
    // diagonal as radius; inner half of that.
    void GetTransferElementSegments(int& segments) const override;
    void GetTransferElementExtents(double& width, double& height, double& depth) const override;
    void GetTransferElementRadiusTop(double& radius) const override;
    void GetTransferElementRadiusBottom(double& radius) const override;
    void GetTransferElementRadiusInner(double& radius) const override;
    void GetTransferElementExtentsTop(double& width, double& depth) const override;
    void GetTransferElementExtentsBottom(double& width, double& depth) const override;

    ZRGeoEntity* CreatePrimitive(ZRModel* model) override;
    void LocalSave(ZRPropertyColl& coll) const override;
    void LocalRead(const ZRPropertyColl& coll, int version) override;
    // Orientation, Segments and the box from the source.
    void CopyValues(ZRPrimitiveCreatorBase* source) override;
    // Width the x size, Depth the y size, Height the z size.
    void InitByExtents(const ZRExtent3D& box, bool keep) override;

    ZRPrimitiveParameterEllipsoid m_cParameter;
    ZRPoint3D m_cTopPole;
    ZRPoint3D m_cBottomPole;
};
