// The homogeneous line segment.
#include "ZRLine4D.h"

#include "GMath.h"
#include "ZRLine2D.h"
#include "ZRLine3D.h"
#include "ZRModmat.h"

#include <cmath>

ZRLine4D::ZRLine4D(const ZRLine2D& l)
{
    Set(l);
}

ZRLine4D::ZRLine4D(const ZRLine3D& l)
{
    Set(l);
}

ZRLine4D& ZRLine4D::Set()
{
    start.Set();
    end.Set();
    return *this;
}

ZRLine4D& ZRLine4D::Set(const ZRPoint4D& s, const ZRPoint4D& e)
{
    start = s;
    end = e;
    return *this;
}

ZRLine4D& ZRLine4D::Set(const ZRLine2D& l)
{
    start.Set(l.start);
    end.Set(l.end);
    return *this;
}

ZRLine4D& ZRLine4D::Set(const ZRLine3D& l)
{
    start.Set(l.start);
    end.Set(l.end);
    return *this;
}

double ZRLine4D::LengthSqr() const
{
    const ZRPoint4D d = end - start;
    return d * d;
}

double ZRLine4D::Length() const
{
    return std::sqrt(LengthSqr());
}

ZRPoint4D ZRLine4D::UnitVec() const
{
    const double len = Length();
    if (len <= GMath::Tight)
        return ZRPoint4D();
    return (end - start) / len;
}

ZRPoint4D ZRLine4D::Mean() const
{
    return (start + end) * 0.5;
}

short ZRLine4D::Contain(const ZRPoint4D& p, double tol) const
{
    const ZRPoint4D d = end - start;
    const double f = (p - start) * d;
    const double g = (p - end) * d;
    if (std::fabs(f) < tol)
        return 1;
    if (std::fabs(g) < tol)
        return 2;
    if (f * g < 0.0)
        return 0;
    return f < 0.0 ? -1 : -2;
}

ZRLine4D& ZRLine4D::XForm(const ZRModmat& m)
{
    m.XFormPnt(start, start);
    m.XFormPnt(end, end);
    return *this;
}
