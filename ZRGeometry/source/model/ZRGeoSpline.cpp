// ZRGeoSpline: construction, copies, extents, mirror and stretch of the control points, drawing
// and the stream form.
#include "ZRGeoSpline.h"

#include "DisplayHandles.h"
#include "GMath.h"
#include "GeoSceneLink.h"
#include "GeoStreamCheck.h"
#include "ZRArchive.h"
#include "ZRColor.h"
#include "ZRIOStream.h"
#include "ZRModmat.h"
#include "ZRPlane.h"
#include "ZRSpline.h"
#include "ZRSplineNode.h"

#include <vector>

IMPLEMENT_SERIAL(ZRGeoSpline, ZRGeoBase, VERSIONABLE_SCHEMA | 1)

namespace
{
// The control points of the curve, which it owns as a plain array; only mirror and stretch
// write them.
ZRPoint3D* ControlPoints(ZRSpline& curve)
{
    return const_cast<ZRPoint3D*>(curve.QueryCtrlPts());
}
} // namespace

ZRGeoSpline::ZRGeoSpline() = default;

ZRGeoSpline::ZRGeoSpline(ZREntity* parent) : ZRGeoBase(parent) {}

ZRGeoSpline::ZRGeoSpline(ZREntity* parent, const ZRGeoSpline* source) : ZRGeoBase(parent, source)
{
    if (const ZRSpline* c = source->m_pCurve.get())
        m_pCurve =
            std::make_unique<ZRSpline>(c->QueryDegree(), c->QueryNoKnots(), c->QueryNoCtrlPts(),
                                       c->QueryKnots(), c->QueryCtrlPts());
    m_cExtents = source->m_cExtents;
}

ZRGeoSpline::ZRGeoSpline(ZRGeoLayer*, short order, unsigned short knotCount,
                         unsigned short pointCount, double* knots, double** points)
    : m_pCurve(std::make_unique<ZRSpline>(order, knotCount, pointCount, knots, points))
{
    Update();
}

ZRGeoSpline::ZRGeoSpline(ZRGeoLayer*, short order, unsigned short fitCount, double* startTangent,
                         double* endTangent, double** fitPoints)
    : m_pCurve(std::make_unique<ZRSpline>(order, fitCount, startTangent, endTangent, fitPoints))
{
    Update();
}

ZRGeoSpline::~ZRGeoSpline() = default;

void ZRGeoSpline::RemoveAll()
{
    m_pCurve.reset();
}

void ZRGeoSpline::Serialize(ZRArchive& archive, ZRIOStream& stream)
{
    ZRGeoBase::Serialize(archive, stream);
    if (!stream.GetStream())
        return;
    if (archive.IsStoring())
    {
        const ZRSpline* c = m_pCurve.get();
        const unsigned short knots = c ? c->QueryNoKnots() : 0;
        const unsigned short points = c ? c->QueryNoCtrlPts() : 0;
        stream << short(c ? c->QueryDegree() : 0) << knots << points;
        for (unsigned short i = 0; i < knots; ++i)
            stream << c->QueryKnots()[i];
        for (unsigned short i = 0; i < points; ++i)
            stream << c->QueryCtrlPts()[i];
        return;
    }
    m_pCurve.reset();
    short order = 0;
    unsigned short knotCount = 0, pointCount = 0;
    stream >> order >> knotCount >> pointCount;
    zr::CheckStreamCount(stream, int64_t(knotCount) * 8 + int64_t(pointCount) * 24, 1);
    std::vector<double> knots(knotCount);
    for (double& k : knots)
        stream >> k;
    std::vector<ZRPoint3D> points(pointCount);
    for (ZRPoint3D& p : points)
        stream >> p;
    if (knotCount || pointCount)
        m_pCurve =
            std::make_unique<ZRSpline>(order, knotCount, pointCount, knots.data(), points.data());
    Update();
}

int ZRGeoSpline::GetSize() const
{
    return _GetSize() + static_cast<int>(sizeof(ZRGeoSpline));
}

ZRGeoBase* ZRGeoSpline::Duplicate(ZREntity* parent, bool deep) const
{
    ZREntity* p = parent ? parent : m_pParent;
    return deep ? new ZRGeoSpline(p, this) : new ZRGeoSpline(p);
}

const ZRCube& ZRGeoSpline::CalcExtents()
{
    m_cExtents.Set();
    if (const ZRSpline* c = m_pCurve.get())
    {
        const bool control = c->QueryNoCtrlPts() > 0;
        const ZRPoint3D* pts = control ? c->QueryCtrlPts() : c->QueryDataPts();
        const unsigned short n = control ? c->QueryNoCtrlPts() : c->QueryNoDataPts();
        for (unsigned short i = 0; pts && i < n; ++i)
            m_cExtents.Update(pts[i]);
    }
    return m_cExtents;
}

bool ZRGeoSpline::Mirror(const ZRPlane& plane, ZRModmat& m, int)
{
    if (!m_pCurve)
        return false;
    const ZRModmat back(!m);
    ZRPoint3D* pts = ControlPoints(*m_pCurve);
    for (unsigned short i = 0; pts && i < m_pCurve->QueryNoCtrlPts(); ++i)
    {
        ZRPoint3D w = pts[i];
        w.XForm(m);
        w += plane.Normal() * (-2.0 * plane.Distance(w));
        back.XFormPnt(w, pts[i]);
    }
    Update();
    SetGenerated(false);
    return true;
}

bool ZRGeoSpline::Stretch(const ZRPlane& plane, const ZRPoint3D& delta, ZRModmat& m)
{
    if (!m_pCurve)
        return false;
    const ZRModmat back(!m);
    ZRPoint3D* pts = ControlPoints(*m_pCurve);
    for (unsigned short i = 0; pts && i < m_pCurve->QueryNoCtrlPts(); ++i)
    {
        ZRPoint3D w = pts[i];
        w.XForm(m);
        if (plane.Distance(w) >= -GMath::Loose)
            w += delta;
        back.XFormPnt(w, pts[i]);
    }
    Update();
    SetGenerated(false);
    return true;
}

void ZRGeoSpline::Generate(ZRDisplayInterface&, const char*, const ZRModmat&, double,
                           ZRObject* object, bool)
{
    const ZRSpline* c = m_pCurve.get();
    if (!c)
        return;
    const ZRColor colour = object ? zr::GeoSceneLink::Get().ObjectColor(object) : ZRCOLOR_BLACK;
    SetDisplayNode(new ZRSplineNode(zrdisplay::DisplayHandles::Acquire(object), colour, ZRModmat(),
                                    c->QueryDegree(), c->QueryNoKnots(), c->QueryNoCtrlPts(),
                                    c->QueryKnots(), c->QueryCtrlPts(), true));
}
