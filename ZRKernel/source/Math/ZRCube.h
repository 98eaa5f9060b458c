// The axis-aligned bounding box.
#pragma once

#include "GMath.h"
#include "ZRKernelExport.h"
#include "ZRPoint3D.h"

class ZRRect;
class ZRLine3D;
class ZRModmat;

// Minimum then maximum corner. The empty box has every minimum at +DBL_MAX and every maximum
// at -DBL_MAX, so the first Update makes it exactly the point or box added. Corners run
// 0 (x0, y0, z0), 1 (x1, y0, z0), 2 (x1, y1, z0), 3 (x0, y1, z0), then 4 to 7 the same at z1.
class ZRKERNEL_API ZRCube
{
public:
    ZRPoint3D min;
    ZRPoint3D max;

    // The empty box.
    constexpr ZRCube()
        : min(1.7976931348623157e308, 1.7976931348623157e308, 1.7976931348623157e308),
          max(-1.7976931348623157e308, -1.7976931348623157e308, -1.7976931348623157e308)
    {
    }
    // Corners stored as given, not sorted.
    constexpr ZRCube(const ZRPoint3D& a, const ZRPoint3D& b) : min(a), max(b) {}
    ZRCube(const ZRRect& r, double z0, double z1);

    ZRCube& Set();
    ZRCube& Set(const ZRPoint3D& a, const ZRPoint3D& b);
    ZRCube& Set(const ZRRect& r, double z0, double z1);
    // All six coordinates 0: a set box of size zero at the origin.
    ZRCube& Reset();

    // False only when all six coordinates are within 1e-11 of the empty values.
    bool IsSet() const;
    double SizeX() const { return max.x - min.x; }
    double SizeY() const { return max.y - min.y; }
    double SizeZ() const { return max.z - min.z; }
    // Swaps minimum and maximum on every axis where the maximum is smaller.
    ZRCube& Order();

    void Update(const ZRPoint3D& p)
    {
        // Written as selections so the compiler can use branch-free minimum and maximum.
        min.x = p.x < min.x ? p.x : min.x;
        max.x = p.x > max.x ? p.x : max.x;
        min.y = p.y < min.y ? p.y : min.y;
        max.y = p.y > max.y ? p.y : max.y;
        min.z = p.z < min.z ? p.z : min.z;
        max.z = p.z > max.z ? p.z : max.z;
    }
    void Update(const ZRLine3D& l);
    // Ignores b when its minimum exceeds its maximum on any axis (an empty b changes nothing).
    void Update(const ZRCube& b);
    void Inflate(double d);
    void Inflate(double dx, double dy, double dz);

    ZRPoint3D Center() const;
    ZRPoint3D Diagonal() const;
    double DiagonalLength() const;
    // The eight corners in corner order.
    void Points(ZRPoint3D* out) const;
    // Edges 0-1, 1-2, 2-3, 3-0, 4-5, 5-6, 6-7, 7-4, then 0-4, 1-5, 2-6, 3-7.
    void Lines(ZRLine3D* out) const;
    // Space diagonals 0-6, 1-7, 2-4, 3-5.
    void Diagonals(ZRLine3D* out) const;
    // The axis-aligned box around the eight transformed corners (a set box is expected).
    ZRCube& XForm(const ZRModmat& m);

    // Boxes in either order per axis: -1 outside, 1 strictly inside, 0 within tol of a face.
    CONTAINMENT Contain(const ZRPoint3D& p, double tol) const;
    // Ordered boxes: -2 below a minimum, -1 above a maximum, 1 inside, 0 otherwise.
    CONTAINMENT Qcontain(const ZRPoint3D& p, double tol) const;
    CONTAINMENT Qcontain(const ZRLine3D& l, double tol) const;
    CONTAINMENT Contain(const ZRCube& b, bool touching, double tol) const;
    CONTAINMENT Qcontain(const ZRCube& b, bool touching, double tol) const;
    bool Includes(const ZRLine3D& l, bool touching, double tol) const;
    // True when both ends lie beyond the same side on some axis.
    bool Excludes(const ZRLine3D& l, double tol) const;
};
