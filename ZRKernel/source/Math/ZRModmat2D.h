// The plan placement: a 3x3 matrix with its builders and plan point transforms.
#pragma once

#include "ZRKernelExport.h"
#include "ZRMatrix3D.h"

class ZRAngle;
class ZRModmat;
class ZRPoint2D;

// A plan point maps as (x, y, 1) x M: x' = x m00 + y m10 + m20, y' = x m01 + y m11 + m21.
// Builders with multiply true append their transform (M = M x B); false replaces M by it.
class ZRKERNEL_API ZRModmat2D : public ZRMatrix3D
{
public:
    constexpr ZRModmat2D() = default;
    ZRModmat2D(const ZRMatrix3D& m) : ZRMatrix3D(m) {}
    // Translation.
    ZRModmat2D(double tx, double ty);
    explicit ZRModmat2D(const ZRPoint2D& t);
    // Counter-clockwise rotation.
    explicit ZRModmat2D(const ZRAngle& a);
    // Rows and columns 0, 1 and 3 of the 3D placement.
    explicit ZRModmat2D(const ZRModmat& m);

    ZRModmat2D& Translate(double tx, double ty, bool multiply);
    ZRModmat2D& Translate(const ZRPoint2D& t, bool multiply);
    ZRModmat2D& Scale(double sx, double sy, bool multiply);
    ZRModmat2D& Scale(const ZRPoint2D& s, bool multiply);
    ZRModmat2D& Scale(const ZRPoint2D& centre, double sx, double sy, bool multiply);
    ZRModmat2D& Scale(const ZRPoint2D& centre, const ZRPoint2D& s, bool multiply);
    ZRModmat2D& Rotate(const ZRAngle& a, bool multiply);
    ZRModmat2D& Rotate(const ZRPoint2D& centre, const ZRAngle& a, bool multiply);
    ZRModmat2D& XForm(const ZRModmat2D& b, bool multiply);

    void XFormPnt(const ZRPoint2D& p, ZRPoint2D& out) const;
    // z ignored.
    void XFormPnt(const ZRPoint3D& p, ZRPoint2D& out) const;
    // z = 0.
    void XFormPnt(const ZRPoint2D& p, ZRPoint3D& out) const;
    // z copied unchanged.
    void XFormPnt(const ZRPoint3D& p, ZRPoint3D& out) const;

    // Becomes B x !A x s x A x !B with A and B the plan parts of a and b.
    ZRModmat2D& Stretch2D(const ZRModmat2D& s, const ZRModmat& a, const ZRModmat& b);

private:
    // Writes only the four rotation elements.
    void BuildRotate(const ZRAngle& a);
};
