// The knots of a contour: the abstract knot, the plane knot, the straight plane knot and the
// crossing knot of a clipping.
#include "ZRKnot.h"

#include "GMath.h"
#include "ZRAngle.h"
#include "ZRContour2D.h"
#include "ZRLine2D.h"
#include "ZRModmat.h"
#include "ZRModmat2D.h"

#include <cmath>

namespace
{
// A knot counts as linked when it has a neighbour or is its owner's only knot.
bool IsLinked(const ZRKnot* k)
{
    return k->Owner() && (k->Next() || k->Prev() || k->Owner()->First() == k);
}

ZRPoint2D UnitAbove(const ZRPoint2D& v, double limit)
{
    const double len = v.Length();
    return len > limit ? v / len : v;
}
} // namespace

ZRKnot::ZRKnot() = default;

ZRKnot::ZRKnot(ZRContour* c) : owner(c)
{
    if (c)
        c->Link(this, nullptr);
}

ZRKnot::ZRKnot(const ZRKnot&) : ZRFastListItem<ZRKnot>() {}

ZRKnot& ZRKnot::operator=(const ZRKnot&)
{
    // Links and owner describe where this knot sits; they are never taken from another knot.
    return *this;
}

ZRKnot::~ZRKnot()
{
    if (IsLinked(this))
        owner->Unlink(this);
}

void ZRKnot::XForm(const ZRModmat2D&) {}

void ZRKnot::Relink(ZRContour* c, ZRKnot* before)
{
    if (!c)
        return;
    if (IsLinked(this))
        owner->Unlink(this);
    owner = nullptr;
    c->Link(this, before);
}

ZRKnot* ZRKnot::NextKnotCirc() const
{
    return next ? next : (owner ? owner->First() : nullptr);
}

ZRKnot* ZRKnot::PrevKnotCirc() const
{
    return prev ? prev : (owner ? owner->Last() : nullptr);
}

ZRKnot2D::ZRKnot2D(ZRContour2D* c) : ZRKnot(c) {}

ZRKnot2D::ZRKnot2D(ZRContour2D* c, const ZRKnot2D* src)
    : ZRKnot(c), visible(src->visible), point(src->point), cargo(src->cargo)
{
}

ZRKnot2D::ZRKnot2D(ZRContour2D* c, const ZRPoint2D& p, void* cargo, bool visible)
    : ZRKnot(c), visible(visible), point(p), cargo(cargo)
{
}

ZRKnot2D::~ZRKnot2D() = default;

ZRContour2D* ZRKnot2D::pContour2() const
{
    return static_cast<ZRContour2D*>(owner);
}

ZRKnot2D* ZRKnot2D::NextKnot2() const
{
    return static_cast<ZRKnot2D*>(next);
}

ZRKnot2D* ZRKnot2D::NextKnot2Circ() const
{
    return static_cast<ZRKnot2D*>(NextKnotCirc());
}

ZRKnot2D* ZRKnot2D::PrevKnot2Circ() const
{
    return static_cast<ZRKnot2D*>(PrevKnotCirc());
}

void ZRKnot2D::XForm(const ZRModmat& m)
{
    const double x = point.x, y = point.y;
    point.Set(x * m[0][0] + y * m[1][0] + m[3][0], x * m[0][1] + y * m[1][1] + m[3][1]);
}

void ZRKnot2D::XForm(const ZRModmat2D& m)
{
    point.XForm(m);
}

void ZRKnot2D::QueryPosition(double t, ZRModmat& m) const
{
    const ZRPoint2D d = QueryTangent(t);
    m.Rotate(ZRAngle(GMath::Halfpi), 0, false);
    double theta = 0.0;
    if (std::fabs(d.x) > GMath::Tight || std::fabs(d.y) > GMath::Tight)
        theta = std::atan2(d.y, d.x);
    theta = GMath::Mod(theta, GMath::Twopi);
    m.Rotate(ZRAngle(theta - GMath::Halfpi), 2, true);
    ZRModmat move;
    move.Translate(point.x, point.y, 0.0, false);
    m *= move;
}

ZRKnot2DLin::ZRKnot2DLin(ZRContour2D* c) : ZRKnot2D(c) {}

ZRKnot2DLin::ZRKnot2DLin(ZRContour2D* c, const ZRKnot2DLin* src) : ZRKnot2D(c, src) {}

ZRKnot2DLin::ZRKnot2DLin(ZRContour2D* c, const ZRPoint2D& p, void* cargo)
    : ZRKnot2D(c, p, cargo, true)
{
}

ZRKnot2DLin::~ZRKnot2DLin() = default;

ZRKnot* ZRKnot2DLin::Duplicate(ZRContour* c) const
{
    // Built without an owner and then linked through the base: `c` may be any contour (or one
    // whose construction is not finished), so it is never cast to ZRContour2D here.
    ZRKnot2DLin* copy = new ZRKnot2DLin(nullptr, this);
    copy->Relink(c, nullptr);
    return copy;
}

void ZRKnot2DLin::QueryLine(ZRLine2D& line) const
{
    line.Set(PrevKnot2Circ()->Pnt(), point);
}

ZRPoint2D ZRKnot2DLin::QueryPosition(double t) const
{
    const ZRPoint2D& p = PrevKnot2Circ()->Pnt();
    return ZRPoint2D(GMath::Interpolate(p.x, point.x, t), GMath::Interpolate(p.y, point.y, t));
}

ZRPoint2D ZRKnot2DLin::QueryTangent(double t) const
{
    ZRPoint2D u;
    if (prev)
        u = UnitAbove(point - static_cast<const ZRKnot2D*>(prev)->Pnt(), GMath::Medium);
    if (std::fabs(t - 1.0) > GMath::Tight)
        return u;
    ZRPoint2D w;
    if (next)
        w = UnitAbove(static_cast<const ZRKnot2D*>(next)->QueryTangent(0.0), GMath::Medium);
    return UnitAbove((u + w) / 2.0, GMath::Medium);
}

ZRKnot2DClp::ZRKnot2DClp(ZRContour2D* c, const ZRPoint2D& p, void* cargo) : ZRKnot2DLin(c, p, cargo)
{
}

ZRKnot2DClp::~ZRKnot2DClp()
{
    if (partner && partner->partner == this)
        partner->partner = nullptr;
    partner = nullptr;
}
