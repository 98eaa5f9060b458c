// ZRSector, the planar wedge between two arms at an apex, and its direction classification.
#pragma once

#include "ZRAngle.h"
#include "ZRGeometryExport.h"
#include "ZRPoint3D.h"

class ZRPlane;

// The part of the plane through the three points between the ray from the apex through the
// first arm's end and the ray through the second arm's end; normal (first - apex) x
// (second - apex), made unit.
class ZRGEOMETRY_API ZRSector
{
public:
    ZRSector() = default;
    ZRSector(const ZRPoint3D& apex, const ZRPoint3D& first, const ZRPoint3D& second)
        : apex(apex), first(first), second(second)
    {
    }
    void Set(const ZRPoint3D& a, const ZRPoint3D& f, const ZRPoint3D& s)
    {
        apex = a;
        first = f;
        second = s;
    }

    ZRPoint3D Normal() const;
    // 1 towards the normal's side, -1 the other side, 0 within tol or degenerate.
    short Classify(const ZRPoint3D& direction, double tol) const;
    short Classify(const ZRPlane& p, double tol) const;
    short Classify(double tol) const;
    ZRPoint3D Bisect(bool opposite) const;
    ZRPoint3D Bisect(const ZRPoint3D& reference, double tol) const;
    // 0 inside, -1 outside, 1 on the first arm, 2 on the second, -2 at the apex or degenerate;
    // the reference direction tells the convex from the reflex sector.
    short Contain(const ZRPoint3D& reference, const ZRPoint3D& point) const;
    short Contain(const ZRPoint3D& point) const;
    short Contain(const ZRPlane& p, const ZRPoint3D& point) const;
    // 1 when the direction lies on an arm's ray or strictly inside the convex angle.
    short VectContain(const ZRPoint3D& direction) const;
    // Both normals' cross direction tested as a point against both sectors; nothing calls it.
    bool Intersect(const ZRSector& other) const;
    // Whether two sectors with a common apex, in planes of the given normals, overlap.
    static bool Intersect(const ZRSector& s1, const ZRPoint3D& normal1, const ZRSector& s2,
                          const ZRPoint3D& normal2);
    ZRAngle Angle(const ZRPoint3D& reference) const;

    ZRPoint3D apex;
    ZRPoint3D first;
    ZRPoint3D second;
};
