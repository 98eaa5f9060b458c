// ZRGeoCircle: construction, the circle through three points, transforms, split, drawing and
// the stream form.
#include "ZRGeoCircle.h"

#include "GMath.h"
#include "ZRArchive.h"
#include "ZRBaseGeoNode.h"
#include "ZRCircle.h"
#include "ZRGeoLayer.h"
#include "ZRGeoLine.h"
#include "ZRIOStream.h"
#include "ZRModmat.h"
#include "ZRPlane.h"

IMPLEMENT_SERIAL(ZRGeoCircle, ZRGeoBase, VERSIONABLE_SCHEMA | 1)

ZRGeoCircle::ZRGeoCircle() = default;

ZRGeoCircle::ZRGeoCircle(ZREntity* parent) : ZRGeoBase(parent) {}

ZRGeoCircle::ZRGeoCircle(ZREntity* parent, const ZRGeoCircle* source)
    : ZRGeoBase(parent, source), m_cLines(source->m_cLines), m_dRadius(source->m_dRadius)
{
    m_cExtents = source->m_cExtents;
}

ZRGeoCircle::ZRGeoCircle(ZRGeoLayer*, const ZRPoint3D*, double radius, double, double, bool closed,
                         bool* ok)
    : m_dRadius(radius)
{
    if (radius <= 0 && ok)
        *ok = false;
    AppendCircle(radius, closed);
    Update();
}

ZRGeoCircle::ZRGeoCircle(ZRGeoLayer*, const ZRPoint3D* points, bool closed, bool* ok)
{
    if (IsDegenerate(points))
    {
        if (ok)
            *ok = false;
        return;
    }
    m_dRadius = points[0].Dist(GetCenter(points));
    AppendCircle(m_dRadius, closed);
    Update();
}

ZRGeoCircle::~ZRGeoCircle() = default;

void ZRGeoCircle::AppendCircle(double radius, bool closed)
{
    ZRPoint3D points[2 * kSegments + 1];
    ZRCircle(radius, GMath::Origin2).Tessellate(kSegments, points, nullptr);
    m_cLines.AddTail(new ZRPolyLine3D(2 * kSegments + 1, points, closed));
}

void ZRGeoCircle::AddCircle(const ZRPoint3D&, double radius, double a, double b)
{
    m_dRadius = radius;
    AppendCircle(radius, b - a >= kFullTurn);
}

bool ZRGeoCircle::IsDegenerate(const ZRPoint3D* p)
{
    const ZRPoint3D u = p[1] - p[0];
    const ZRPoint3D v = p[2] - p[0];
    const ZRPoint3D w = p[2] - p[1];
    if (u.Length() <= GMath::Tight || v.Length() <= GMath::Tight || w.Length() <= GMath::Tight)
        return true;
    return ZRPoint3D::Parallel(u, v, GMath::Tight) != 0;
}

ZRPoint3D ZRGeoCircle::GetCenter(const ZRPoint3D* p)
{
    ZRPoint3D n = GMath::Cross(p[0] - p[1], p[1] - p[2]);
    n.Unitize();
    // The frame of the points' plane with its origin at the first point; the centre is found
    // in its xy plane and taken back.
    ZRModmat frame;
    frame.Set(n, p[0]);
    const ZRModmat toPlane(!frame);
    ZRPoint3D a, b;
    toPlane.XFormPnt(p[1], a);
    toPlane.XFormPnt(p[2], b);
    const double d = 2.0 * (b.x * a.y - b.y * a.x);
    const double s1 = a.x * a.x + a.y * a.y;
    const double s2 = b.x * b.x + b.y * b.y;
    const ZRPoint3D local((s2 * a.y - s1 * b.y) / d, (s1 * b.x - s2 * a.x) / d, 0.0);
    ZRPoint3D centre;
    frame.XFormPnt(local, centre);
    return centre;
}

void ZRGeoCircle::Serialize(ZRArchive& archive, ZRIOStream& stream)
{
    ZRGeoBase::Serialize(archive, stream);
    if (!stream.GetStream())
        return;
    if (archive.IsStoring())
    {
        stream << m_dRadius;
        return;
    }
    m_cLines.DeleteAll();
    stream >> m_dRadius;
    AppendCircle(m_dRadius, true);
    Update();
}

int ZRGeoCircle::_GetSize() const
{
    return m_cLines.Size();
}

int ZRGeoCircle::GetSize() const
{
    return _GetSize() + static_cast<int>(sizeof(ZRGeoCircle));
}

ZRGeoBase* ZRGeoCircle::Duplicate(ZREntity* parent, bool deep) const
{
    ZREntity* p = parent ? parent : m_pParent;
    return deep ? new ZRGeoCircle(p, this) : new ZRGeoCircle(p);
}

const ZRCube& ZRGeoCircle::CalcExtents()
{
    m_cExtents.Set();
    m_cLines.UpdateExtents(m_cExtents);
    return m_cExtents;
}

bool ZRGeoCircle::XForm(const ZRModmat& m, bool)
{
    m_cLines.XForm(m);
    SetGenerated(false);
    return true;
}

bool ZRGeoCircle::Split(const ZRPlane& plane, ZRGeoBase*& first, ZRGeoBase*& second, int side,
                        const ZRModmat& m)
{
    return ZRGeoLine::SplitPolylines(m_cLines, m_pParent, plane, first, second, side, m);
}

bool ZRGeoCircle::Mirror(const ZRPlane& plane, ZRModmat& m, int)
{
    m_cLines.Mirror(plane, m);
    Update();
    SetGenerated(false);
    return true;
}

bool ZRGeoCircle::Stretch(const ZRPlane& plane, const ZRPoint3D& delta, ZRModmat& m)
{
    m_cLines.Stretch(plane, delta, m);
    Update();
    SetGenerated(false);
    return true;
}

void ZRGeoCircle::Generate(ZRDisplayInterface& display, const char* layer, const ZRModmat&, double,
                           ZRObject* object, bool)
{
    SetDisplayNode(m_cLines.Generate(display, layer, object, nullptr));
    SetGenerated(true);
}
