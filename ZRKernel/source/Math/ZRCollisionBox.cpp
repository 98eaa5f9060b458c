// The oriented box that keeps moved objects from penetrating each other.
#include "ZRCollisionBox.h"

#include "GMath.h"
#include "MathInternal.h"
#include "ZRCube.h"
#include "ZRModmat.h"
#include "ZRPlane.h"

#include <cfloat>
#include <cmath>

namespace
{
// Above this |Ai . Bj| two axes count as parallel, and the cross-product axes, which would
// be near null, are not tried.
constexpr double ParallelCos = 0.99999999999;

ZRPoint3D RowXYZ(const ZRModmat& m, unsigned short r)
{
    const ZRPoint4D row = m.Row(r);
    return ZRPoint3D(row.x, row.y, row.z);
}
} // namespace

ZRCollisionBox::ZRCollisionBox(const ZRCube& extents, const ZRModmat& m)
    : m_halfSize(extents.SizeX() * 0.5, extents.SizeY() * 0.5, extents.SizeZ() * 0.5),
      m_side(RowXYZ(m, 0)), m_up(RowXYZ(m, 1)), m_dir(RowXYZ(m, 2))
{
    m.XFormPnt(extents.Center(), m_position);
}

ZRCollisionBox::~ZRCollisionBox() = default;

const ZRPoint3D& ZRCollisionBox::GetDir(int i) const
{
    return i == 0 ? m_side : (i == 1 ? m_up : m_dir);
}

void ZRCollisionBox::Translate(const ZRPoint3D& v)
{
    m_position += v;
}

void ZRCollisionBox::XForm(const ZRModmat& m)
{
    m.XFormPnt(ZRPoint3D(m_position), m_position);
    m.XFormVector(ZRPoint3D(m_side), m_side);
    m.XFormVector(ZRPoint3D(m_up), m_up);
    m.XFormVector(ZRPoint3D(m_dir), m_dir);
}

void ZRCollisionBox::GetSpan(const ZRPoint3D& axis, double& lo, double& hi) const
{
    const double c = axis * m_position;
    const double r = m_halfSize.x * std::fabs(axis * m_side) +
                     m_halfSize.y * std::fabs(axis * m_up) + m_halfSize.z * std::fabs(axis * m_dir);
    lo = c - r;
    hi = c + r;
}

bool ZRCollisionBox::Disjoint(const ZRPoint3D& axis, const ZRCollisionBox& other) const
{
    if (axis.LengthSqr() < GMath::Loose)
        return false;
    double lo0, hi0, lo1, hi1;
    GetSpan(axis, lo0, hi0);
    other.GetSpan(axis, lo1, hi1);
    // Touching, or overlapping by no more than the coarse tolerance, still separates.
    return lo0 + GMath::Loose > hi1 || lo1 + GMath::Loose > hi0;
}

bool ZRCollisionBox::Disjoint(double lo0, double hi0, double lo1, double hi1, double speed,
                              double& tFirst, double& tLast)
{
    if (hi1 < lo0)
    {
        // Interval 1 lies below: only an upward motion can reach interval 0.
        if (speed <= 0.0)
            return true;
        tFirst = std::max(tFirst, (lo0 - hi1) / speed);
        tLast = std::min(tLast, (hi0 - lo1) / speed);
    }
    else if (lo1 > hi0)
    {
        if (speed >= 0.0)
            return true;
        tFirst = std::max(tFirst, (hi0 - lo1) / speed);
        tLast = std::min(tLast, (lo0 - hi1) / speed);
    }
    else
    {
        if (speed == 0.0)
            return false;
        if (speed > 0.0)
            tLast = std::min(tLast, (hi0 - lo1) / speed);
        else
            tLast = std::min(tLast, (lo0 - hi1) / speed);
    }
    return tFirst > tLast;
}

bool ZRCollisionBox::Intersect(const ZRCollisionBox& other, ZRPoint3D direction, ZRPoint3D& first,
                               ZRPoint3D& last) const
{
    ZRPoint3D v = direction;
    v.Unitize();
    const ZRPoint3D d = other.m_position - m_position;
    double tFirst = 0.0;
    double tLast = DBL_MAX;

    const ZRPoint3D* a[3] = {&m_side, &m_up, &m_dir};
    const ZRPoint3D* b[3] = {&other.m_side, &other.m_up, &other.m_dir};
    const double ea[3] = {m_halfSize.x, m_halfSize.y, m_halfSize.z};
    const double eb[3] = {other.m_halfSize.x, other.m_halfSize.y, other.m_halfSize.z};

    double dots[3][3];
    double absDots[3][3];
    bool parallel = false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
        {
            dots[i][j] = *a[i] * *b[j];
            absDots[i][j] = std::fabs(dots[i][j]);
            if (absDots[i][j] > ParallelCos)
                parallel = true;
        }

    // This box's axes: its own interval is [-e, e] around its centre.
    for (int i = 0; i < 3; ++i)
    {
        const double r = eb[0] * absDots[i][0] + eb[1] * absDots[i][1] + eb[2] * absDots[i][2];
        const double c = *a[i] * d;
        if (Disjoint(-ea[i], ea[i], c - r, c + r, *a[i] * v, tFirst, tLast))
            return false;
    }
    // The other box's axes.
    for (int j = 0; j < 3; ++j)
    {
        const double r = ea[0] * absDots[0][j] + ea[1] * absDots[1][j] + ea[2] * absDots[2][j];
        const double c = *b[j] * d;
        if (Disjoint(-r, r, c - eb[j], c + eb[j], *b[j] * v, tFirst, tLast))
            return false;
    }
    if (!parallel)
    {
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
            {
                const ZRPoint3D l = zr::Cross(*a[i], *b[j]);
                const double ra = ea[0] * std::fabs(*a[0] * l) + ea[1] * std::fabs(*a[1] * l) +
                                  ea[2] * std::fabs(*a[2] * l);
                const double rb = eb[0] * std::fabs(*b[0] * l) + eb[1] * std::fabs(*b[1] * l) +
                                  eb[2] * std::fabs(*b[2] * l);
                const double c = l * d;
                if (Disjoint(-ra, ra, c - rb, c + rb, l * v, tFirst, tLast))
                    return false;
            }
    }
    first = v * tFirst;
    last = v * tLast;
    return true;
}

bool ZRCollisionBox::Intersect(const ZRCollisionBox& other, const ZRPlane& plane,
                               ZRPoint3D& push) const
{
    const ZRPoint3D* a[3] = {&m_side, &m_dir, &m_up};
    const ZRPoint3D* b[3] = {&other.m_side, &other.m_dir, &other.m_up};
    ZRPoint3D axes[15];
    int n = 0;
    for (const ZRPoint3D* p : a)
        axes[n++] = *p;
    for (const ZRPoint3D* p : b)
        axes[n++] = *p;
    for (const ZRPoint3D* p : a)
        for (const ZRPoint3D* q : b)
            axes[n++] = zr::Cross(*p, *q);

    for (const ZRPoint3D& l : axes)
        if (Disjoint(l, other))
            return false;

    const ZRPoint3D& normal = plane.Normal();
    const double nn = normal * normal;
    bool found = false;
    double bestSqr = 0.0;
    ZRPoint3D best;
    for (const ZRPoint3D& l : axes)
    {
        if (l.LengthSqr() < GMath::Loose)
            continue;
        // The axis, taken as a point, projected onto the plane along its normal.
        ZRPoint3D projected;
        if (std::fabs(nn) > GMath::Tight)
            projected = l - normal * ((normal * l + plane.Depth()) / nn);
        if (projected.LengthSqr() < GMath::Tight)
            continue;
        // A sweep that finds no contact leaves last without meaning; such an axis gives no
        // candidate (it cannot happen for boxes that overlap on every axis above).
        ZRPoint3D first, last;
        if (!Intersect(other, projected, first, last))
            continue;
        const double sqr = last.LengthSqr();
        if (!found || sqr < bestSqr)
        {
            found = true;
            bestSqr = sqr;
            best = last;
        }
    }
    if (!found)
        return false;
    push = best;
    return true;
}
