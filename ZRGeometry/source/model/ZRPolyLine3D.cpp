// ZRPolyLine3D and Polyline3DListType: point collection, transforms, plane split, drawing as
// loose lines and the stream form of polyline lists.
#include "ZRPolyLine3D.h"

#include "DisplayHandles.h"
#include "GMath.h"
#include "GeoSceneLink.h"
#include "GeoStreamCheck.h"
#include "ZRBaseGeoNode.h"
#include "ZRColor.h"
#include "ZRDisplayInterface.h"
#include "ZRIOStream.h"
#include "ZRLine3D.h"
#include "ZRModmat.h"
#include "ZRNodeInfo.h"
#include "ZRPlane.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr int kGrowth = 5;
constexpr unsigned kNoFace = 0xFFFFFFFFu;
// The smallest stream record of a polyline (its count and closed flag) and of a point.
constexpr uint64_t kPolylineHeaderBytes = 5;
constexpr uint64_t kPointBytes = 24;

short SideOf(const ZRPlane& plane, const ZRPoint3D& w)
{
    const double e = plane.Distance(w);
    if (e > GMath::Tight)
        return 1;
    if (e < -GMath::Tight)
        return -1;
    return 0;
}
} // namespace

ZRPolyLine3D::ZRPolyLine3D() = default;

ZRPolyLine3D::ZRPolyLine3D(int n, const ZRPoint3D* points, bool closed) : m_bClosed(closed)
{
    n = std::max(n, 0);
    m_nCount = n;
    m_nCapacity = n;
    if (n)
    {
        m_pPoints.reset(new ZRPoint3D[n]);
        std::copy(points, points + n, m_pPoints.get());
    }
}

ZRPolyLine3D::ZRPolyLine3D(int n, const ZRPoint3D* points, const ZRPoint3D* origin, bool closed)
    : ZRPolyLine3D(n, points, closed)
{
    if (origin)
        for (int i = 0; i < m_nCount; ++i)
            m_pPoints[i] -= *origin;
}

ZRPolyLine3D::ZRPolyLine3D(const ZRPoint3D& p, const ZRPoint3D& q)
{
    const ZRPoint3D pts[2] = {p, q};
    *this = ZRPolyLine3D(2, pts, false);
}

ZRPolyLine3D::ZRPolyLine3D(const ZRPolyLine3D& other)
{
    *this = other;
}

ZRPolyLine3D& ZRPolyLine3D::operator=(const ZRPolyLine3D& other)
{
    if (this == &other)
        return *this;
    m_nCount = other.m_nCount;
    m_nCapacity = std::max(other.m_nCount, 0);
    m_bClosed = other.m_bClosed;
    m_pPoints.reset(m_nCapacity ? new ZRPoint3D[m_nCapacity] : nullptr);
    if (m_nCapacity)
        std::copy(other.m_pPoints.get(), other.m_pPoints.get() + m_nCapacity, m_pPoints.get());
    return *this;
}

ZRPolyLine3D::~ZRPolyLine3D() = default;

void ZRPolyLine3D::RemoveAll()
{
    m_pPoints.reset();
    m_nCount = -1;
    m_nCapacity = 0;
}

int ZRPolyLine3D::Size() const
{
    return 16 + 24 * m_nCapacity;
}

void ZRPolyLine3D::Reallocate(int capacity)
{
    std::unique_ptr<ZRPoint3D[]> points(capacity ? new ZRPoint3D[capacity] : nullptr);
    const int keep = std::min(std::max(m_nCount, 0), capacity);
    if (keep)
        std::copy(m_pPoints.get(), m_pPoints.get() + keep, points.get());
    m_pPoints = std::move(points);
    m_nCapacity = capacity;
}

void ZRPolyLine3D::MakeRoom()
{
    if (m_nCount >= m_nCapacity)
        Reallocate(m_nCapacity + kGrowth);
}

void ZRPolyLine3D::RemoveExtra()
{
    if (m_pPoints && m_nCount < m_nCapacity)
        Reallocate(std::max(m_nCount, 0));
}

void ZRPolyLine3D::StartAddPoint()
{
    if (m_nCount < 0)
        m_nCount = 0;
}

void ZRPolyLine3D::AddPoint(const ZRPoint3D& p)
{
    StartAddPoint();
    MakeRoom();
    m_pPoints[m_nCount++] = p;
}

void ZRPolyLine3D::EndAddPoint(bool closed)
{
    m_bClosed = closed;
    RemoveExtra();
}

ZRCube ZRPolyLine3D::CalcExtents() const
{
    ZRCube box;
    UpdateExtents(box);
    return box;
}

void ZRPolyLine3D::UpdateExtents(ZRCube& box) const
{
    for (int i = 0; i < m_nCount; ++i)
        box.Update(m_pPoints[i]);
}

ZRPoint3D& ZRPolyLine3D::operator[](int i)
{
    if (m_nCount <= 0)
    {
        static ZRPoint3D none;
        none = ZRPoint3D();
        return none;
    }
    return m_pPoints[(i < 0 || i >= m_nCount) ? m_nCount - 1 : i];
}

const ZRPoint3D& ZRPolyLine3D::operator[](int i) const
{
    return const_cast<ZRPolyLine3D&>(*this)[i];
}

void ZRPolyLine3D::XForm(const ZRModmat& m)
{
    for (int i = 0; i < m_nCount; ++i)
        m.XFormPnt(m_pPoints[i], m_pPoints[i]);
}

void ZRPolyLine3D::GeneratePoints(ZRDisplayInterface& display, const ZRModmat& m,
                                  unsigned& next) const
{
    for (int i = 0; i < m_nCount; ++i)
    {
        ZRPoint3D p;
        m.XFormPnt(m_pPoints[i], p);
        display.GLAddVertex(p, next++, nullptr);
    }
}

void ZRPolyLine3D::GeneratePoints(ZRDisplayInterface& display, unsigned& next) const
{
    for (int i = 0; i < m_nCount; ++i)
        display.GLAddVertex(m_pPoints[i], next++, nullptr);
}

void ZRPolyLine3D::GenerateEdges(ZRDisplayInterface& display, unsigned& next) const
{
    const unsigned n = static_cast<unsigned>(std::max(m_nCount, 0));
    for (unsigned i = 0; i + 1 < n; ++i)
    {
        ZREdgeInfo edge(next + i, next + i, next + i + 1, kNoFace, kNoFace, 0);
        display.GLAddEdge(&edge);
    }
    if (m_bClosed && n > 2)
    {
        ZREdgeInfo edge(next + n - 1, next + n - 1, next, kNoFace, kNoFace, 0);
        display.GLAddEdge(&edge);
    }
    next += n;
}

void ZRPolyLine3D::Split(const ZRPlane& plane, const ZRModmat& m, Polyline3DListType& positive,
                         Polyline3DListType& negative) const
{
    if (m_nCount < 2)
        return;
    const ZRModmat back(!m);
    ZRPoint3D wPrev;
    m.XFormPnt(m_pPoints[0], wPrev);
    short sPrev = SideOf(plane, wPrev);
    for (int i = 1; i < m_nCount; ++i)
    {
        const ZRPoint3D& a = m_pPoints[i - 1];
        const ZRPoint3D& b = m_pPoints[i];
        ZRPoint3D w;
        m.XFormPnt(b, w);
        const short s = SideOf(plane, w);
        if (sPrev >= 0 && s >= 0)
            positive.AddSeg(a, b);
        if (sPrev <= 0 && s <= 0)
            negative.AddSeg(a, b);
        if (sPrev * s < 0)
        {
            ZRPoint3D x = w;
            GMath::Intersect(plane, ZRLine3D(wPrev, w), x, GMath::Tight);
            back.XFormPnt(x, x);
            Polyline3DListType& first = sPrev > 0 ? positive : negative;
            Polyline3DListType& second = sPrev > 0 ? negative : positive;
            first.AddSeg(a, x);
            second.AddSeg(x, b);
        }
        wPrev = w;
        sPrev = s;
    }
}

void ZRPolyLine3D::Mirror(const ZRPlane& plane, const ZRModmat& m)
{
    const ZRModmat back(!m);
    const ZRPoint3D& n = plane.Normal();
    for (int i = 0; i < m_nCount; ++i)
    {
        ZRPoint3D w = m_pPoints[i];
        w.XForm(m);
        const double k = -plane.Distance(w);
        w += n * (2 * k);
        back.XFormPnt(w, m_pPoints[i]);
    }
}

void ZRPolyLine3D::Stretch(const ZRPlane& plane, const ZRPoint3D& offset, const ZRModmat& m)
{
    const ZRModmat back(!m);
    for (int i = 0; i < m_nCount; ++i)
    {
        ZRPoint3D w = m_pPoints[i];
        w.XForm(m);
        if (plane.Distance(w) >= -GMath::Loose)
            w += offset;
        back.XFormPnt(w, m_pPoints[i]);
    }
}

Polyline3DListType::Polyline3DListType(const Polyline3DListType& other)
{
    *this = other;
}

Polyline3DListType& Polyline3DListType::operator=(const Polyline3DListType& other)
{
    if (this == &other)
        return *this;
    Container copy;
    for (const auto& p : other.m_list)
        copy.push_back(std::make_unique<ZRPolyLine3D>(*p));
    m_list = std::move(copy);
    return *this;
}

Polyline3DListType::~Polyline3DListType() = default;

void Polyline3DListType::DeleteAll()
{
    m_list.clear();
}

void Polyline3DListType::AddTail(ZRPolyLine3D* polyline)
{
    m_list.emplace_back(polyline);
}

bool Polyline3DListType::AddSeg(const ZRPoint3D& p, const ZRPoint3D& q)
{
    const double tol2 = GMath::Tight * GMath::Tight;
    for (auto it = m_list.rbegin(); it != m_list.rend(); ++it)
    {
        ZRPolyLine3D& pl = **it;
        if (pl.Count() > 0 && pl[pl.Count() - 1].DistSqr(p) <= tol2)
        {
            pl.AddPoint(q);
            return true;
        }
    }
    m_list.push_back(std::make_unique<ZRPolyLine3D>(p, q));
    return true;
}

int Polyline3DListType::Size() const
{
    int size = 0;
    for (const auto& p : m_list)
        size += p->Size();
    return size;
}

void Polyline3DListType::UpdateExtents(ZRCube& box) const
{
    for (const auto& p : m_list)
        p->UpdateExtents(box);
}

void Polyline3DListType::XForm(const ZRModmat& m)
{
    for (const auto& p : m_list)
        p->XForm(m);
}

void Polyline3DListType::Split(const ZRPlane& plane, const ZRModmat& m,
                               Polyline3DListType& positive, Polyline3DListType& negative) const
{
    for (const auto& p : m_list)
        p->Split(plane, m, positive, negative);
}

void Polyline3DListType::Mirror(const ZRPlane& plane, const ZRModmat& m)
{
    for (const auto& p : m_list)
        p->Mirror(plane, m);
}

void Polyline3DListType::Stretch(const ZRPlane& plane, const ZRPoint3D& offset, const ZRModmat& m)
{
    for (const auto& p : m_list)
        p->Stretch(plane, offset, m);
}

ZRBaseGeoNode* Polyline3DListType::Generate(ZRDisplayInterface& display, const char* layer,
                                            ZRObject* object, const ZRModmat* placement) const
{
    ZRNodeInfo info(zrdisplay::DisplayHandles::Acquire(object));
    info.m_nStippleFactor = 0;
    info.m_nStipplePattern = 0;
    info.m_fLineWidth = 1.0f;
    info.m_cColor = object ? zr::GeoSceneLink::Get().ObjectColor(object) : ZRCOLOR_BLACK;
    ZRBaseGeoNode* node = display.GLBeginLooseLines(&info, layer, false);
    display.GLBeginVertList();
    unsigned next = 0;
    for (const auto& p : m_list)
    {
        if (placement)
            p->GeneratePoints(display, *placement, next);
        else
            p->GeneratePoints(display, next);
    }
    display.GLEndVertList();
    display.GLBeginEdgeList();
    unsigned base = 0;
    for (const auto& p : m_list)
        p->GenerateEdges(display, base);
    display.GLEndEdgeList();
    display.GLEndLooseLines();
    return node;
}

void Polyline3DListType::Write(ZRIOStream& stream) const
{
    stream << static_cast<int>(m_list.size());
    for (const auto& p : m_list)
    {
        const int n = std::max(p->Count(), 0);
        stream << n << p->IsClosed();
        for (int i = 0; i < n; ++i)
            stream << p->Points()[i];
    }
}

void Polyline3DListType::Read(ZRIOStream& stream)
{
    int count = 0;
    stream >> count;
    zr::CheckStreamCount(stream, count, kPolylineHeaderBytes);
    Container read;
    for (int k = 0; k < count; ++k)
    {
        int n = 0;
        bool closed = false;
        stream >> n >> closed;
        zr::CheckStreamCount(stream, n, kPointBytes);
        std::vector<ZRPoint3D> points(static_cast<size_t>(n));
        for (ZRPoint3D& q : points)
            stream >> q;
        read.push_back(std::make_unique<ZRPolyLine3D>(n, points.data(), closed));
    }
    m_list = std::move(read);
}
