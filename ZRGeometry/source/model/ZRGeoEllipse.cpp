// ZRGeoEllipse: the ellipse constructions, its tessellation, transforms, split, drawing and
// stream form.
#include "ZRGeoEllipse.h"

#include "GMath.h"
#include "ZRArchive.h"
#include "ZRBaseGeoNode.h"
#include "ZREllipse.h"
#include "ZRGeoCircle.h"
#include "ZRGeoLayer.h"
#include "ZRGeoLine.h"
#include "ZRIOStream.h"
#include "ZRModmat.h"
#include "ZRPlane.h"

#include <cmath>

IMPLEMENT_SERIAL(ZRGeoEllipse, ZRGeoBase, VERSIONABLE_SCHEMA | 1)

ZRGeoEllipse::ZRGeoEllipse() = default;

ZRGeoEllipse::ZRGeoEllipse(ZREntity* parent) : ZRGeoBase(parent) {}

ZRGeoEllipse::ZRGeoEllipse(ZREntity* parent, const ZRGeoEllipse* source)
    : ZRGeoBase(parent, source), m_cLines(source->m_cLines), m_dA(source->m_dA), m_dB(source->m_dB),
      m_dStart(source->m_dStart), m_dEnd(source->m_dEnd)
{
    m_cExtents = source->m_cExtents;
}

ZRGeoEllipse::ZRGeoEllipse(ZRGeoLayer*, const ZRPoint3D*, double a, double b, double start,
                           double end, bool closed, bool* ok)
    : m_dA(a), m_dB(b), m_dStart(start), m_dEnd(end)
{
    if ((a <= 0 || b <= 0) && ok)
        *ok = false;
    AppendEllipse(start, end, closed);
    Update();
}

ZRGeoEllipse::ZRGeoEllipse(ZRGeoLayer* layer, const ZRPoint3D*, const ZRPoint3D* axis, double ratio,
                           double start, double end, bool closed, bool* ok)
    : ZRGeoBase(layer), m_dStart(start), m_dEnd(end)
{
    m_dA = std::hypot(axis->x, axis->y);
    m_dB = m_dA * ratio;
    if ((m_dA <= 0 || m_dB <= 0) && ok)
        *ok = false;
    AppendEllipse(start, end, closed);
    Update();
}

ZRGeoEllipse::ZRGeoEllipse(ZRGeoLayer*, const ZRPoint3D* p, bool closed, bool* ok)
{
    const ZRPoint3D c = (p[0] + p[1]) * 0.5;
    const ZRPoint3D h = (p[1] - p[0]) * 0.5;
    m_dA = h.Length();
    ZRPoint3D u = h;
    u.Unitize();
    const ZRPoint3D v = p[2] - c;
    const double t = u * v;
    if (std::abs(t) > m_dA || ZRPoint3D::Parallel(v, u, GMath::Tight) != 0 || m_dA <= GMath::Tight)
    {
        if (ok)
            *ok = false;
        return;
    }
    ZRPoint3D w = v - u * t;
    w.Unitize();
    const double s = w * v;
    const double phi = std::atan2(s, t);
    m_dB = std::abs(std::sin(phi)) > GMath::Tight ? s / std::sin(phi) : GMath::BigReal;
    if (m_dA <= 0 || m_dB <= 0)
    {
        if (ok)
            *ok = false;
        return;
    }
    AppendEllipse(0.0, GMath::Twopi, closed);
    m_dStart = 0.0;
    m_dEnd = GMath::Twopi - GMath::Loose;
    Update();
}

ZRGeoEllipse::ZRGeoEllipse(ZRGeoLayer*, const ZRPoint3D* centre, const ZRPoint3D* point,
                           ZRPoint3D axis, bool closed, bool*)
{
    axis.Unitize();
    const ZRPoint3D d = *point - *centre;
    m_dA = axis * d;
    m_dB = (d - axis * m_dA).Length();
    AppendEllipse(0.0, GMath::Twopi, closed);
    m_dStart = 0.0;
    m_dEnd = GMath::Twopi - GMath::Loose;
    Update();
}

ZRGeoEllipse::~ZRGeoEllipse() = default;

void ZRGeoEllipse::AppendEllipse(double start, double end, bool closed)
{
    constexpr int n = ZRGeoCircle::kSegments;
    ZRPoint3D points[2 * n + 1];
    ZREllipse(m_dA, m_dB, start, end).Tesellate(n, points, nullptr);
    m_cLines.AddTail(new ZRPolyLine3D(2 * n + 1, points, closed));
}

void ZRGeoEllipse::AddEllipse(const ZRPoint3D&, const ZRPoint3D& axis, double ratio, double start,
                              double end)
{
    m_dA = axis.Length();
    m_dB = m_dA * ratio;
    AppendEllipse(0.0, GMath::Twopi, true);
    m_dStart = start;
    m_dEnd = end;
}

void ZRGeoEllipse::RemoveAll()
{
    m_cLines.DeleteAll();
}

void ZRGeoEllipse::Serialize(ZRArchive& archive, ZRIOStream& stream)
{
    ZRGeoBase::Serialize(archive, stream);
    if (!stream.GetStream())
        return;
    if (archive.IsStoring())
    {
        stream << m_dA << m_dB;
        return;
    }
    m_cLines.DeleteAll();
    stream >> m_dA >> m_dB;
    AppendEllipse(0.0, GMath::Twopi, true);
    Update();
}

int ZRGeoEllipse::_GetSize() const
{
    return m_cLines.Size();
}

int ZRGeoEllipse::GetSize() const
{
    return _GetSize() + static_cast<int>(sizeof(ZRGeoEllipse));
}

ZRGeoBase* ZRGeoEllipse::Duplicate(ZREntity* parent, bool deep) const
{
    ZREntity* p = parent ? parent : m_pParent;
    return deep ? new ZRGeoEllipse(p, this) : new ZRGeoEllipse(p);
}

const ZRCube& ZRGeoEllipse::CalcExtents()
{
    m_cExtents.Set();
    m_cLines.UpdateExtents(m_cExtents);
    return m_cExtents;
}

bool ZRGeoEllipse::XForm(const ZRModmat& m, bool)
{
    m_cLines.XForm(m);
    SetGenerated(false);
    return true;
}

bool ZRGeoEllipse::Split(const ZRPlane& plane, ZRGeoBase*& first, ZRGeoBase*& second, int side,
                         const ZRModmat& m)
{
    return ZRGeoLine::SplitPolylines(m_cLines, m_pParent, plane, first, second, side, m);
}

bool ZRGeoEllipse::Mirror(const ZRPlane& plane, ZRModmat& m, int)
{
    m_cLines.Mirror(plane, m);
    Update();
    SetGenerated(false);
    return true;
}

bool ZRGeoEllipse::Stretch(const ZRPlane& plane, const ZRPoint3D& delta, ZRModmat& m)
{
    m_cLines.Stretch(plane, delta, m);
    Update();
    SetGenerated(false);
    return true;
}

void ZRGeoEllipse::Generate(ZRDisplayInterface& display, const char* layer, const ZRModmat&, double,
                            ZRObject* object, bool)
{
    SetDisplayNode(m_cLines.Generate(display, layer, object, nullptr));
    SetGenerated(true);
}
