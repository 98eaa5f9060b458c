// The axis-aligned bounding box.
#include "ZRCube.h"

#include "MathInternal.h"
#include "ZRLine3D.h"
#include "ZRModmat.h"
#include "ZRRect.h"

#include <cmath>

using zr::Big;
using zr::NearValue;

ZRCube::ZRCube(const ZRRect& r, double z0, double z1)
    : min(r.min.x, r.min.y, z0), max(r.max.x, r.max.y, z1)
{
}

ZRCube& ZRCube::Set()
{
    *this = ZRCube();
    return *this;
}

ZRCube& ZRCube::Set(const ZRPoint3D& a, const ZRPoint3D& b)
{
    min = a;
    max = b;
    return *this;
}

ZRCube& ZRCube::Set(const ZRRect& r, double z0, double z1)
{
    min.Set(r.min.x, r.min.y, z0);
    max.Set(r.max.x, r.max.y, z1);
    return *this;
}

ZRCube& ZRCube::Reset()
{
    min.Set();
    max.Set();
    return *this;
}

bool ZRCube::IsSet() const
{
    for (short i = 0; i < 3; ++i)
        if (!NearValue(min[i], Big) || !NearValue(max[i], -Big))
            return true;
    return false;
}

ZRCube& ZRCube::Order()
{
    for (short i = 0; i < 3; ++i)
        if (max[i] < min[i])
            GMath::Swap(min[i], max[i]);
    return *this;
}

void ZRCube::Update(const ZRLine3D& l)
{
    Update(l.start);
    Update(l.end);
}

void ZRCube::Update(const ZRCube& b)
{
    for (short i = 0; i < 3; ++i)
        if (b.min[i] > b.max[i])
            return;
    for (short i = 0; i < 3; ++i)
    {
        if (b.min[i] < min[i])
            min[i] = b.min[i];
        if (b.max[i] > max[i])
            max[i] = b.max[i];
    }
}

void ZRCube::Inflate(double d)
{
    Inflate(d, d, d);
}

void ZRCube::Inflate(double dx, double dy, double dz)
{
    const ZRPoint3D d(dx, dy, dz);
    min -= d;
    max += d;
}

ZRPoint3D ZRCube::Center() const
{
    return (min + max) * 0.5;
}

ZRPoint3D ZRCube::Diagonal() const
{
    return max - min;
}

double ZRCube::DiagonalLength() const
{
    return Diagonal().Length();
}

void ZRCube::Points(ZRPoint3D* out) const
{
    out[0].Set(min.x, min.y, min.z);
    out[1].Set(max.x, min.y, min.z);
    out[2].Set(max.x, max.y, min.z);
    out[3].Set(min.x, max.y, min.z);
    out[4].Set(min.x, min.y, max.z);
    out[5].Set(max.x, min.y, max.z);
    out[6].Set(max.x, max.y, max.z);
    out[7].Set(min.x, max.y, max.z);
}

void ZRCube::Lines(ZRLine3D* out) const
{
    ZRPoint3D p[8];
    Points(p);
    for (int i = 0; i < 4; ++i)
    {
        out[i].Set(p[i], p[(i + 1) % 4]);
        out[4 + i].Set(p[4 + i], p[4 + (i + 1) % 4]);
        out[8 + i].Set(p[i], p[4 + i]);
    }
}

void ZRCube::Diagonals(ZRLine3D* out) const
{
    ZRPoint3D p[8];
    Points(p);
    out[0].Set(p[0], p[6]);
    out[1].Set(p[1], p[7]);
    out[2].Set(p[2], p[4]);
    out[3].Set(p[3], p[5]);
}

ZRCube& ZRCube::XForm(const ZRModmat& m)
{
    ZRPoint3D p[8];
    Points(p);
    Set();
    for (auto& corner : p)
    {
        ZRPoint3D q;
        m.XFormPnt(corner, q);
        Update(q);
    }
    return *this;
}

CONTAINMENT ZRCube::Contain(const ZRPoint3D& p, double tol) const
{
    bool inside = true;
    for (short i = 0; i < 3; ++i)
    {
        const short c = GMath::Contain(min[i], max[i], p[i], tol);
        if (c < 0)
            return -1;
        if (c != 0)
            inside = false;
    }
    return inside ? 1 : 0;
}

CONTAINMENT ZRCube::Qcontain(const ZRPoint3D& p, double tol) const
{
    for (short i = 0; i < 3; ++i)
        if (p[i] < min[i] - tol)
            return -2;
    for (short i = 0; i < 3; ++i)
        if (p[i] > max[i] + tol)
            return -1;
    for (short i = 0; i < 3; ++i)
        if (!(min[i] + tol < p[i] && p[i] < max[i] - tol))
            return 0;
    return 1;
}

CONTAINMENT ZRCube::Qcontain(const ZRLine3D& l, double tol) const
{
    for (short i = 0; i < 3; ++i)
        if (l.start[i] < min[i] - tol && l.end[i] < min[i] - tol)
            return -2;
    for (short i = 0; i < 3; ++i)
        if (l.start[i] > max[i] + tol && l.end[i] > max[i] + tol)
            return -1;
    for (short i = 0; i < 3; ++i)
    {
        if (!(min[i] + tol < l.start[i] && l.start[i] < max[i] - tol))
            return 0;
        if (!(min[i] + tol < l.end[i] && l.end[i] < max[i] - tol))
            return 0;
    }
    return 1;
}

CONTAINMENT ZRCube::Contain(const ZRCube& b, bool touching, double tol) const
{
    for (short i = 0; i < 3; ++i)
    {
        // b's minimum beyond this maximum, or b's maximum before this minimum.
        if (GMath::Contain(min[i], max[i], b.min[i], tol) == -2 ||
            GMath::Contain(min[i], max[i], b.max[i], tol) == -1)
            return -1;
    }
    if (touching)
    {
        for (short i = 0; i < 3; ++i)
            if (b.min[i] < min[i] - tol || b.max[i] > max[i] + tol)
                return 0;
        return 1;
    }
    for (short i = 0; i < 3; ++i)
        if (GMath::Contain(min[i], max[i], b.min[i], tol) != 0 ||
            GMath::Contain(min[i], max[i], b.max[i], tol) != 0)
            return 0;
    return 1;
}

CONTAINMENT ZRCube::Qcontain(const ZRCube& b, bool touching, double tol) const
{
    for (short i = 0; i < 3; ++i)
        if (min[i] - tol > b.max[i])
            return -2;
    for (short i = 0; i < 3; ++i)
        if (b.min[i] > max[i] + tol)
            return -1;
    const double t = touching ? -tol : tol;
    for (short i = 0; i < 3; ++i)
    {
        if (!(min[i] + t < b.min[i] && b.min[i] < max[i] - t))
            return 0;
        if (!(min[i] + t < b.max[i] && b.max[i] < max[i] - t))
            return 0;
    }
    return 1;
}

bool ZRCube::Includes(const ZRLine3D& l, bool touching, double tol) const
{
    const CONTAINMENT a = Contain(l.start, tol);
    const CONTAINMENT b = Contain(l.end, tol);
    if (touching)
        return a != -1 && b != -1;
    return a == 1 && b == 1;
}

bool ZRCube::Excludes(const ZRLine3D& l, double tol) const
{
    for (short i = 0; i < 3; ++i)
    {
        const short a = GMath::Contain(min[i], max[i], l.start[i], tol);
        const short b = GMath::Contain(min[i], max[i], l.end[i], tol);
        if (a < 0 && a == b)
            return true;
    }
    return false;
}
