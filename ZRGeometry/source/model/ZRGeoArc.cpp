// ZRGeoArc: the arc constructions (angles, two points and an angle, three points, a centre
// and a plane), its tessellation and its stream form.
#include "ZRGeoArc.h"

#include "GMath.h"
#include "ZRArc.h"
#include "ZRArchive.h"
#include "ZRIOStream.h"

#include <cmath>

IMPLEMENT_SERIAL(ZRGeoArc, ZRGeoCircle, VERSIONABLE_SCHEMA | 1)

ZRGeoArc::ZRGeoArc() = default;

ZRGeoArc::ZRGeoArc(ZREntity* parent) : ZRGeoCircle(parent) {}

ZRGeoArc::ZRGeoArc(ZREntity* parent, const ZRGeoArc* source)
    : ZRGeoCircle(parent, source), m_dStart(source->m_dStart), m_dEnd(source->m_dEnd)
{
}

ZRGeoArc::ZRGeoArc(ZRGeoLayer*, const ZRPoint3D*, double radius, double start, double end,
                   bool closed, bool* ok)
    : m_dStart(start), m_dEnd(end)
{
    m_dRadius = radius;
    if (radius <= 0 || start == end)
    {
        if (ok)
            *ok = false;
        return;
    }
    AppendArc(start, end, closed);
    Update();
}

ZRGeoArc::ZRGeoArc(ZRGeoLayer*, ZRPoint3D* p, ZRPoint3D* q, ZRAngle angle, short side, bool* ok)
{
    m_dRadius = std::abs(p->Dist(*q) * 0.5 / std::sin(angle.Rad() * 0.5));
    if (!(m_dRadius > 0) || *p == *q || !std::isfinite(m_dRadius))
        if (ok)
            *ok = false;
    // An angle of 0 (or a full turn) has no circle: nothing to tessellate.
    if (!std::isfinite(m_dRadius))
    {
        m_dRadius = 0.0;
        return;
    }
    const ZRPoint3D c = GetCenter(*p, *q, angle, side);
    double start = std::atan2(p->y - c.y, p->x - c.x);
    double end = std::atan2(q->y - c.y, q->x - c.x);
    if (side == -1)
        std::swap(start, end);
    if (start > end)
        end += GMath::Twopi;
    m_dStart = start;
    m_dEnd = end;
    AppendArc(start, end, false);
    Update();
}

ZRGeoArc::ZRGeoArc(ZRGeoLayer*, const ZRPoint3D* p, bool, bool* ok)
{
    const double s1 = -(p[0].x - p[1].x) / (p[0].y - p[1].y);
    const double s2 = -(p[1].x - p[2].x) / (p[1].y - p[2].y);
    if (s1 == s2 || IsDegenerate(p))
    {
        if (ok)
            *ok = false;
        return;
    }
    const ZRPoint3D c = GetCenter(p);
    m_dRadius = p[0].Dist(c);
    m_dStart = std::atan2(p[0].y - c.y, p[0].x - c.x);
    m_dEnd = std::atan2(p[2].y - c.y, p[2].x - c.x);
    AppendArc(m_dStart, m_dEnd, false);
    Update();
}

ZRGeoArc::ZRGeoArc(ZRGeoLayer*, const ZRPoint3D* centre, const ZRPoint3D* p,
                   const ZRPoint3D& normal, bool* ok)
{
    if (ZRPoint3D::Parallel(p[0] - p[1], p[0] - *centre, GMath::Tight) != 0 || p[0] == p[1] ||
        p[0].Dist(*centre) <= GMath::Tight)
    {
        if (ok)
            *ok = false;
        return;
    }
    m_dRadius = p[0].Dist(*centre);
    ZRPoint3D u = p[0] - *centre;
    u.Unitize();
    ZRPoint3D w = p[1] - *centre;
    w.Unitize();
    ZRPoint3D v = GMath::Cross(normal, u);
    v.Unitize();
    m_dStart = 0.0;
    m_dEnd = std::atan2(v * w, w * u);
    const bool closed =
        std::abs(m_dEnd) < GMath::Tight || std::abs(m_dEnd - GMath::Pi * 2) < GMath::Tight;
    AppendArc(m_dStart, m_dEnd, closed);
    Update();
}

ZRGeoArc::~ZRGeoArc() = default;

void ZRGeoArc::AppendArc(double start, double end, bool closed)
{
    ZRPoint3D points[kSegments + 1];
    ZRArc(m_dRadius, start, end, GMath::Origin2, false).Tessellate(kSegments, points, nullptr);
    m_cLines.AddTail(new ZRPolyLine3D(kSegments + 1, points, closed));
}

void ZRGeoArc::AddArc(const ZRPoint3D&, double radius, double start, double end)
{
    m_dRadius = radius;
    m_dStart = start;
    m_dEnd = end;
    AppendArc(start, end, end - start >= kFullTurn);
}

ZRPoint3D ZRGeoArc::GetCenter(ZRPoint3D p, ZRPoint3D q, ZRAngle angle, short side) const
{
    if (side != 1 && side != -1)
        return ZRPoint3D(0, 0, 0);
    // Along the perpendicular of the chord through its middle, to its left for side 1.
    const ZRPoint3D m((p.x + q.x) / 2, (p.y + q.y) / 2, 0.0);
    ZRPoint3D left(-(q.y - p.y), q.x - p.x, 0.0);
    left.Unitize();
    const double h = std::cos(angle.Rad() / 2) * m_dRadius;
    return side == 1 ? m + left * h : m - left * h;
}

void ZRGeoArc::Serialize(ZRArchive& archive, ZRIOStream& stream)
{
    ZRGeoBase::Serialize(archive, stream);
    if (!stream.GetStream())
        return;
    if (archive.IsStoring())
    {
        stream << m_dRadius << m_dStart << m_dEnd;
        return;
    }
    m_cLines.DeleteAll();
    stream >> m_dRadius >> m_dStart >> m_dEnd;
    AppendArc(m_dStart, m_dEnd, m_dEnd - m_dStart >= kFullTurn);
    Update();
}

int ZRGeoArc::_GetSize() const
{
    return 2 * m_cLines.Size();
}

int ZRGeoArc::GetSize() const
{
    return _GetSize() + static_cast<int>(sizeof(ZRGeoArc));
}

ZRGeoBase* ZRGeoArc::Duplicate(ZREntity* parent, bool deep) const
{
    ZREntity* p = parent ? parent : m_pParent;
    return deep ? new ZRGeoArc(p, this) : new ZRGeoArc(p);
}
