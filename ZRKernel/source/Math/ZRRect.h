// The axis-parallel plan rectangle (plan, screen and zoom rectangles).
#pragma once

#include "GMath.h"
#include "ZRKernelExport.h"
#include "ZRPoint2D.h"

class CRect;
class ZRCube;
class ZRLine2D;
class ZRModmat;

// Minimum corner (x0, y0) and maximum corner (x1, y1); y grows upwards. The empty rectangle
// has min at +DBL_MAX and max at -DBL_MAX.
class ZRKERNEL_API ZRRect
{
public:
    ZRPoint2D min;
    ZRPoint2D max;

    // The empty rectangle.
    constexpr ZRRect()
        : min(1.7976931348623157e308, 1.7976931348623157e308),
          max(-1.7976931348623157e308, -1.7976931348623157e308)
    {
    }
    constexpr ZRRect(double x0, double y0, double x1, double y1) : min(x0, y0), max(x1, y1) {}
    // Corners stored as given, not sorted.
    constexpr ZRRect(const ZRPoint2D& a, const ZRPoint2D& b) : min(a), max(b) {}
    // The rectangle around the x and y of b's eight corners transformed by m, ordered.
    ZRRect(const ZRCube& b, const ZRModmat& m);

    ZRRect& Set();
    ZRRect& Set(const ZRPoint2D& a, const ZRPoint2D& b);
    // From a window rectangle: minimum (left, bottom), maximum (right, top); with the
    // window's downward y, min.y >= max.y until Order is called.
    ZRRect& Set(const CRect& r);
    ZRRect& Set(const ZRCube& b, const ZRModmat& m);
    // All four values 0.
    ZRRect& Reset();

    // False only when all four coordinates are within 1e-11 of the empty values.
    bool IsSet() const;
    ZRRect& Order();
    double Width() const;
    double Height() const;
    double DiagonalLength() const;
    void QueryCenter(ZRPoint2D& c) const;

    void Update(const ZRPoint2D& p);
    void Update(const ZRLine2D& l);
    // Only an ordered r is taken.
    void Update(const ZRRect& r);
    // Only a box ordered on all three axes is taken.
    void Update(const ZRCube& c, const ZRModmat& m);

    // (x0, y0), (x1, y0), (x1, y1), (x0, y1).
    void Points(ZRPoint2D* out) const;
    // The four edges between those corners.
    void Lines(ZRLine2D* out) const;
    ZRPoint2D Center() const;
    ZRPoint2D TopLeft() const;
    ZRPoint2D TopCenter() const;
    ZRPoint2D TopRight() const;
    ZRPoint2D LeftCenter() const;
    ZRPoint2D RightCenter() const;
    ZRPoint2D BottomLeft() const;
    ZRPoint2D BottomCenter() const;
    ZRPoint2D BottomRight() const;

    // Scaled by f about the centre.
    ZRRect& ScaleRect(double f);
    ZRRect& Offset(const ZRPoint2D& v);
    // Moved so that min = p, size kept.
    ZRRect& SetLocation(const ZRPoint2D& p);
    ZRRect& Inflate(double d);
    ZRRect& Inflate(double dx, double dy);
    // All four values within tol.
    bool IsEqual(const ZRRect& r, double tol) const;

    // -1 outside by more than tol, 1 farther than tol inside, 0 near an edge; accepts
    // swapped corners.
    CONTAINMENT Contain(const ZRPoint2D& p, double tol) const;
    // -2 beyond a low side, -1 beyond a high side, 1 inside, 0 otherwise.
    CONTAINMENT Qcontain(const ZRPoint2D& p, double tol) const;
    CONTAINMENT Contain(const ZRRect& r, bool inclusive, double tol) const;
    CONTAINMENT Qcontain(const ZRRect& r, bool inclusive, double tol) const;
    // Both corners of r strictly inside.
    bool Contain(const ZRRect& r, double tol) const;
    // All four corners of r beyond the same side.
    bool Exclude(const ZRRect& r, double tol) const;
    CONTAINMENT Contain(const ZRLine2D& l, bool inclusive, double tol) const;
    CONTAINMENT Qcontain(const ZRLine2D& l, bool inclusive, double tol) const;
    bool TrivialInclude(const ZRLine2D& l, bool inclusive, double tol) const;
    // inclusive: no end coordinate within tol of an edge; otherwise all end coordinates
    // outside.
    bool TrivialExclude(const ZRLine2D& l, bool inclusive, double tol) const;
};
