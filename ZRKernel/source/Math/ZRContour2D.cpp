// The closed plane contour: construction, area, orientation, containment and clean-up.
#include "ZRContour2D.h"

#include "ContourInternal.h"
#include "MathInternal.h"
#include "ZRAngle.h"
#include "ZRKnot.h"
#include "ZRLine2D.h"
#include "ZRModmat.h"
#include "ZRPointArray.h"
#include "ZRPolygon2D.h"
#include "ZRRect.h"

#include <cmath>
#include <vector>

using zr::K2;

namespace
{
// Doubled signed area of the triangle a, b, c.
double Area2(const ZRPoint2D& a, const ZRPoint2D& b, const ZRPoint2D& c)
{
    return zr::Cross(b - a, c - a);
}

} // namespace

ZRContour2D::ZRContour2D() = default;

// The knots are duplicated here rather than by the base constructor: only once that has run
// is this object a ZRContour2D, which the duplicated knots take as their owner.
ZRContour2D::ZRContour2D(const ZRContour2D* src)
{
    if (src)
        src->DupChildren(this);
}

ZRContour2D::ZRContour2D(const ZRContour2D& src) : ZRContour()
{
    src.DupChildren(this);
}

ZRContour2D& ZRContour2D::operator=(const ZRContour2D& src)
{
    ZRContour::operator=(src);
    return *this;
}

ZRContour2D::ZRContour2D(const ZRRect& r)
{
    ZRRect o = r;
    o.Order();
    CreateKnot2Lin(ZRPoint2D(o.min.x, o.min.y), nullptr);
    CreateKnot2Lin(ZRPoint2D(o.max.x, o.min.y), nullptr);
    CreateKnot2Lin(ZRPoint2D(o.max.x, o.max.y), nullptr);
    CreateKnot2Lin(ZRPoint2D(o.min.x, o.max.y), nullptr);
}

ZRContour2D::ZRContour2D(const ZRPolygon2D& p)
{
    for (unsigned short i = 0; i < p.QueryNoPnts(); ++i)
        CreateKnot2Lin(p[i], nullptr);
}

ZRContour2D::ZRContour2D(const ZRPointArray<ZRPoint2D>& points)
{
    for (std::ptrdiff_t i = 0; i < points.GetSize(); ++i)
        CreateKnot2Lin(points[i], nullptr);
}

ZRContour2D::ZRContour2D(const ZRPointArray<ZRPoint3D>& points)
{
    for (std::ptrdiff_t i = 0; i < points.GetSize(); ++i)
        CreateKnot2Lin(ZRPoint2D(points[i].x, points[i].y), nullptr);
}

ZRContour2D::ZRContour2D(const ZRPoint2D& a, const ZRPoint2D& b, double left, double right)
{
    const double len = a.Dist(b);
    ZRModmat m;
    m.Rotate(ZRAngle(a, b), 2, false);
    m.Translate(a.x, a.y, 0.0, true);
    const ZRPoint2D local[4] = {{0.0, -right}, {len, -right}, {len, left}, {0.0, left}};
    for (const ZRPoint2D& p : local)
        CreateKnot2Lin(ZRPoint2D(p.x * m[0][0] + p.y * m[1][0] + m[3][0],
                                 p.x * m[0][1] + p.y * m[1][1] + m[3][1]),
                       nullptr);
}

ZRContour2D::ZRContour2D(const ZRPoint2D&, const ZRPoint2D&, double) {}

ZRContour2D::~ZRContour2D() = default;

ZRContour* ZRContour2D::Duplicate() const
{
    return new ZRContour2D(this);
}

ZRKnot2D* ZRContour2D::CreateKnot2Lin(const ZRPoint2D& p, void* cargo)
{
    return new ZRKnot2DLin(this, p, cargo);
}

ZRKnot2D* ZRContour2D::FirstKnot2() const
{
    return K2(first);
}

double ZRContour2D::Area() const
{
    if (!first)
        return 0.0;
    double sum = 0.0;
    ZRPoint2D prev = K2(last)->Pnt();
    for (ZRKnot* k = first; k; k = k->Next())
    {
        const ZRPoint2D& p = K2(k)->Pnt();
        sum += zr::Cross(prev, p);
        prev = p;
    }
    return sum / 2.0;
}

void ZRContour2D::Order()
{
    if (Area() < -GMath::Tight)
        ReverseOrient();
}

void ZRContour2D::ReverseOrient()
{
    if (!first)
        return;
    std::vector<ZRKnot2D*> knots;
    for (ZRKnot* k = first; k; k = k->Next())
        knots.push_back(K2(k));
    ZRContour temp;
    RelinkChildren(&temp);
    for (auto it = knots.rbegin(); it != knots.rend(); ++it)
        (*it)->Relink(this, nullptr);
    // Each knot ends the segment from its new predecessor: it takes the point of the knot that
    // now follows it, so it still ends the same segment, run the other way.
    const ZRPoint2D firstPoint = K2(first)->Pnt();
    for (ZRKnot* k = first; k; k = k->Next())
        K2(k)->wPnt() = k->Next() ? K2(k->Next())->Pnt() : firstPoint;
}

CONTAINMENT ZRContour2D::Contain(const ZRPoint2D& p, double tol) const
{
    if (!first)
        return -1;
    CONTAINMENT state = -1;
    ZRPoint2D a = K2(last)->Pnt();
    for (ZRKnot* k = first; k; k = k->Next())
    {
        const ZRPoint2D& b = K2(k)->Pnt();
        const ZRPoint2D d = b - a;
        ZRPoint2D foot = a;
        const double len2 = d.LengthSqr();
        if (len2 > GMath::Tight)
            foot = a + d * (((p - a) * d) / len2);
        if (p.Dist(foot) < tol)
        {
            const int axis = std::fabs(d.y) > std::fabs(d.x) ? 1 : 0;
            const double lo = std::min(a[axis], b[axis]);
            const double hi = std::max(a[axis], b[axis]);
            const double f = foot[axis];
            if ((f > lo + tol && f < hi - tol) || std::fabs(f - a[axis]) < tol ||
                std::fabs(f - b[axis]) < tol)
                return 0;
        }
        if ((a.y <= p.y && p.y < b.y) || (b.y <= p.y && p.y < a.y))
        {
            const double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < x)
                state = -state;
        }
        a = b;
    }
    return state;
}

CONTAINMENT ZRContour2D::Contain(const ZRContour2D* other, double tol) const
{
    if (!other || !other->first)
        return 0;
    const CONTAINMENT r = Contain(K2(other->first)->Pnt(), tol);
    for (ZRKnot* k = other->first->Next(); k; k = k->Next())
        if (Contain(K2(k)->Pnt(), tol) != r)
            return 0;
    return r;
}

CONTAINMENT ZRContour2D::ContainOpt(const ZRContour2D* other, double tol) const
{
    if (!other || !other->first)
        return 0;
    return Contain(K2(other->first)->Pnt(), tol);
}

void ZRContour2D::MaximizeVertex(double tol)
{
    const double tol2 = tol * tol;
    ZRKnot* k = first;
    while (k)
    {
        ZRKnot* next = k->Next();
        ZRKnot* succ = k->NextKnotCirc();
        if (K2(k)->Pnt().DistSqr(K2(succ)->Pnt()) <= tol2)
            delete k;
        k = next;
    }
}

void ZRContour2D::MaximizeEdge(double tol)
{
    if (!first)
        return;
    const double tol2 = tol * tol;
    ZRPoint2D prev = K2(last)->Pnt();
    ZRPoint2D cur = K2(first)->Pnt();
    ZRKnot* k = first->Next();
    while (k)
    {
        ZRKnot* next = k->Next();
        const ZRPoint2D& n = K2(k)->Pnt();
        if (prev.DistSqr(n) > tol2 && cur.DistSqr(n) > tol2 && std::fabs(Area2(prev, cur, n)) > tol)
            prev = cur;
        else
            delete k->Prev();
        cur = n;
        k = next;
    }
    if (!first)
        return;
    const ZRPoint2D f = K2(first)->Pnt();
    if (prev.DistSqr(f) <= tol2 || cur.DistSqr(f) <= tol2 || f.IsOn(ZRLine2D(prev, cur), tol))
        delete last;
}

short ZRContour2D::OneSide(const ZRLine2D& line) const
{
    const ZRPoint2D dir = line.end - line.start;
    bool left = false, right = false;
    for (ZRKnot* k = first; k; k = k->Next())
    {
        const double c = zr::Cross(dir, K2(k)->Pnt() - line.start);
        if (c > GMath::Tight)
            left = true;
        else if (c < -GMath::Tight)
            right = true;
        if (left && right)
            return 0;
    }
    return left ? 1 : -1;
}

void ZRContour2D::CopyTo(ZRPointArray<ZRPoint3D>& points) const
{
    points.SetSize(0);
    for (ZRKnot* k = first; k; k = k->Next())
        points.Add(ZRPoint3D(K2(k)->Pnt().x, K2(k)->Pnt().y, 0.0));
}
