// The creators of the paraboloid (type 12) and the hyperboloid (type 13), the sweep types that
// may lie.
#pragma once

#include "PrimitiveCreatorSweep.h"
#include "PrimitiveParameterSweep.h"

// A paraboloid of revolution stretched to Width × Depth at its base and Height at its apex:
// Segments rings, ring i at z = H (1 - (i/n)²) with the semi-axes i/n of the base's, the top
// ring closed with a pole at the apex, the base flat. Six handles: the base centre, the apex,
// then the four bottom corners of the body's box. Lying it rises along +Y.
class ZRPRIMITIVE_API ZRPrimitiveCreatorParaboloid : public ZRPrimitiveCreatorSweep
{
public:
    static constexpr unsigned TypenameResource = 12902;

    ZRPrimitiveCreatorParaboloid();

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
    // Width the x size, Depth the y size, Height the z size (Depth z and Height y lying).
    void InitByExtents(const ZRExtent3D& box, bool keep) override;

    ZRPrimitiveParameterParaboloid m_cParameter;
    ZRPoint3D m_cApexPoint;
};

// A hyperboloid of one sheet from the circle of RadiusBottom on the ground to the narrower
// circle of RadiusTop at Height, its profile a hyperbolic cosine: Segments + 1 rings of
// Segments points, both ends flat. Six handles as the paraboloid's. Lying it rises along +Y.
// A top radius above the bottom radius is refused.
class ZRPRIMITIVE_API ZRPrimitiveCreatorHyperboloid : public ZRPrimitiveCreatorSweep
{
public:
    static constexpr unsigned TypenameResource = 12838;

    ZRPrimitiveCreatorHyperboloid();

    // Segments; box (2 RadiusBottom, Height, 2 RadiusBottom); bottom (2R, 2R) with R, top
    // (2r, 2r) with r; inner r / 2.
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
    // Orientation, both radii, Height (the source's box height) and Segments from the source.
    void CopyValues(ZRPrimitiveCreatorBase* source) override;
    // Height the z size (y lying); RadiusBottom the larger of half the x size and half the
    // remaining size, RadiusTop half of it.
    void InitByExtents(const ZRExtent3D& box, bool keep) override;

    ZRPrimitiveParameterHyperboloid m_cParameter;

protected:
    // The inverse hyperbolic cosine of b / a, ln(√((b/a)² - 1) + b/a).
    static double CalculateInclination(double a, double b);
};
