// The homogeneous line segment.
#pragma once

#include "ZRKernelExport.h"
#include "ZRPoint4D.h"

class ZRLine2D;
class ZRLine3D;
class ZRModmat;

class ZRKERNEL_API ZRLine4D
{
public:
    ZRPoint4D start;
    ZRPoint4D end;

    // Both ends (0, 0, 0, 1).
    constexpr ZRLine4D() = default;
    constexpr ZRLine4D(const ZRPoint4D& s, const ZRPoint4D& e) : start(s), end(e) {}
    // (x, y, 0, 1) ends.
    explicit ZRLine4D(const ZRLine2D& l);
    // (x, y, z, 1) ends.
    explicit ZRLine4D(const ZRLine3D& l);

    ZRLine4D& Set();
    ZRLine4D& Set(const ZRPoint4D& s, const ZRPoint4D& e);
    ZRLine4D& Set(const ZRLine2D& l);
    ZRLine4D& Set(const ZRLine3D& l);

    // Over all four differences.
    double LengthSqr() const;
    double Length() const;
    // Unit direction of four components; (0, 0, 0, 1) when not longer than 1e-11.
    ZRPoint4D UnitVec() const;
    ZRPoint4D Mean() const;
    // As ZRLine3D::Contain with four-component dot products.
    short Contain(const ZRPoint4D& p, double tol) const;
    // Both ends as full row vectors (x, y, z, w) x M.
    ZRLine4D& XForm(const ZRModmat& m);
};
