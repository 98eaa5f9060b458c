// The creator of the prism over a right-angled triangle (type 8).
#pragma once

#include "PrimitiveCreatorExtrusion.h"
#include "PrimitiveParameterExtrusion.h"

// A prism over the right-angled triangle with the right angle at the origin, the leg Opposite
// along +y and the leg Adjacent along -x; "Hypothenuse" is kept but plays no part in the
// body. Four handles: the three corners and the centroid.
class ZRPRIMITIVE_API ZRPrimitiveCreatorTriangleRightangled : public ZRPrimitiveCreatorExtrusion
{
public:
    static constexpr unsigned TypenameResource = 12831;

    ZRPrimitiveCreatorTriangleRightangled();

    // 3 segments; box (Adjacent, Height, Opposite); bottom (Adjacent, Opposite) with the
    // radius √(Height² + (Adjacent / 2)²).
    void GetTransferElementSegments(int& segments) const override;
    void GetTransferElementExtents(double& width, double& height, double& depth) const override;
    void GetTransferElementRadiusBottom(double& radius) const override;
    void GetTransferElementExtentsBottom(double& width, double& depth) const override;
    // The three corners in the standing frame: the origin, (0, Opposite, 0), (-Adjacent, 0, 0).
    void GetTriangleVertices(ZRPoint3D& p1, ZRPoint3D& p2, ZRPoint3D& p3) const;

    ZRGeoEntity* CreatePrimitive(ZRModel* model) override;
    void LocalSave(ZRPropertyColl& coll) const override;
    void LocalRead(const ZRPropertyColl& coll, int version) override;
    // Orientation; the four values of a right-angled triangle, else the legs from the source's
    // width and depth and its height.
    void CopyValues(ZRPrimitiveCreatorBase* source) override;
    // Adjacent, Opposite and Height from the box's x, y and z (Opposite from z and Height from
    // y when lying); the hypotenuse follows.
    void InitByExtents(const ZRExtent3D& box, bool keep) override;
    bool AreAllEdgesVisible() const override;

    ZRPrimitiveParameterTriangleRightangled m_cParameter;
};
