// The creator of the prism over a triangle given by its sides (type 15).
#pragma once

#include "PrimitiveCreatorExtrusion.h"
#include "PrimitiveParameterExtrusion.h"

// A prism over the triangle of the sides A, B, C: C runs along x from (-C, 0) to the origin,
// A from there to the apex and B back to the origin. Four handles: the origin, the apex,
// (-C, 0, 0) and the centroid.
class ZRPRIMITIVE_API ZRPrimitiveCreatorTriangleGeneral : public ZRPrimitiveCreatorExtrusion
{
public:
    static constexpr unsigned TypenameResource = 12828;

    ZRPrimitiveCreatorTriangleGeneral();

    // 3 segments; box (C, Height, A sin γ) with γ the angle between A and C; bottom (C, A sin γ)
    // with half its diagonal.
    void GetTransferElementSegments(int& segments) const override;
    void GetTransferElementExtents(double& width, double& height, double& depth) const override;
    void GetTransferElementRadiusBottom(double& radius) const override;
    void GetTransferElementExtentsBottom(double& width, double& depth) const override;
    // The three corners in the standing frame: the origin, the apex and (-C, 0, 0).
    void GetTriangleVertices(ZRPoint3D& p1, ZRPoint3D& p2, ZRPoint3D& p3) const;

    ZRGeoEntity* CreatePrimitive(ZRModel* model) override;
    void LocalSave(ZRPropertyColl& coll) const override;
    void LocalRead(const ZRPropertyColl& coll, int version) override;
    // Orientation; the four values of a general triangle, else the isosceles triangle over the
    // source's width with its depth as apex height, and its height.
    void CopyValues(ZRPrimitiveCreatorBase* source) override;
    // The isosceles triangle over the box's x size with the y size as apex height (z lying);
    // Height from z (y lying).
    void InitByExtents(const ZRExtent3D& box, bool keep) override;
    bool AreAllEdgesVisible() const override;

    ZRPrimitiveParameterTriangleGeneral m_cParameter;
};
