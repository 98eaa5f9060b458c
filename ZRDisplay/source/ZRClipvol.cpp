// Clip volumes: point tests, parametric segment clipping and polygon clipping.
#include "ZRClipvol.h"

#include "GMath.h"
#include "ZRArchive.h"
#include "ZRIOStream.h"
#include "ZRIOStreamValues.h"
#include "ZRLine3D.h"
#include "ZRPoint3D.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{

bool ClipIndexValid(int index)
{
    return index >= 0 && index < ZRClipvol::MaxPlanes;
}

} // namespace

ZRClipvol::ZRClipvol()
{
    InitializePlanes();
}

ZRClipvol::~ZRClipvol() = default;

void ZRClipvol::InitializePlanes()
{
    m_nTotalPlanes = MaxPlanes;
    for (int i = 0; i < MaxPlanes; ++i)
    {
        m_aPlanes[i].Set(0.0, 0.0, 0.0, 0.0);
        m_aEnabled[i] = false;
    }
    m_nActivePlanes = 0;
    m_dEpsilon = GMath::Tight;
}

void ZRClipvol::CountActive()
{
    m_nActivePlanes = 0;
    int total = std::clamp<int>(m_nTotalPlanes, 0, MaxPlanes);
    for (int i = 0; i < total; ++i)
        if (m_aEnabled[i])
            ++m_nActivePlanes;
}

void ZRClipvol::SetPlane(const ZRPlane& plane, int index, bool enabled)
{
    if (!ClipIndexValid(index))
        return;
    m_aPlanes[index] = plane;
    m_aEnabled[index] = enabled;
    CountActive();
}

void ZRClipvol::SetPlane(int count, const ZRPlane* planes, const bool* enabled)
{
    count = std::clamp(count, 0, MaxPlanes);
    m_nActivePlanes = 0;
    for (int i = 0; i < count; ++i)
    {
        m_aPlanes[i] = planes[i];
        m_aEnabled[i] = enabled[i];
        if (enabled[i])
            ++m_nActivePlanes;
    }
    int total = std::clamp<int>(m_nTotalPlanes, 0, MaxPlanes);
    for (int i = count; i < total; ++i)
        m_aPlanes[i].Set(0.0, 0.0, 0.0, 0.0);
}

void ZRClipvol::EnablePlane(int index, bool on)
{
    if (!ClipIndexValid(index))
        return;
    m_aEnabled[index] = on;
    CountActive();
}

void ZRClipvol::EnableAllPlanes(bool on)
{
    int total = std::clamp<int>(m_nTotalPlanes, 0, MaxPlanes);
    for (int i = 0; i < total; ++i)
        m_aEnabled[i] = on;
    m_nActivePlanes = on ? static_cast<short>(total) : 0;
}

ZRPlane ZRClipvol::QueryPlane(int index) const
{
    return ClipIndexValid(index) ? m_aPlanes[index] : ZRPlane();
}

bool ZRClipvol::QueryPlaneStatus(int index) const
{
    return ClipIndexValid(index) && m_aEnabled[index];
}

bool ZRClipvol::Clipvol(const ZRPoint3D& point) const
{
    for (int i = 0; i < MaxPlanes; ++i)
        if (m_aEnabled[i] && m_aPlanes[i].Distance(point) < -m_dEpsilon)
            return false;
    return true;
}

bool ZRClipvol::Clipvol(ZRLine3D& segment) const
{
    const double e = m_dEpsilon;
    const ZRPoint3D p0 = segment.start;
    const ZRPoint3D d = segment.end - segment.start;
    double tIn = 0.0;
    double tOut = 1.0;
    bool possible = true;
    for (int i = 0; i < MaxPlanes; ++i)
    {
        if (!m_aEnabled[i])
            continue;
        const ZRPlane& plane = m_aPlanes[i];
        double s0 = plane.Distance(segment.start);
        double s1 = plane.Distance(segment.end);
        double den = plane.Normal() * d;
        if (std::fabs(den) < e)
        {
            if (s0 < -e)
                return false;
            continue;
        }
        if (s0 > -e && s1 > -e)
            continue;
        if (s0 <= -e && s1 <= -e)
        {
            possible = false;
            continue;
        }
        double t = -s0 / den;
        if (den <= -e)
        {
            if (t >= 0.0)
                tOut = std::min(tOut, t);
        }
        else if (t > tIn && t <= 1.0)
        {
            tIn = t;
        }
    }
    if (!possible || !(tIn < tOut))
        return false;
    segment.start = p0 + d * tIn;
    segment.end = p0 + d * tOut;
    return true;
}

bool ZRClipvol::Clipvol(ZRPoint3D* points, bool* flags, short& count) const
{
    if (m_nTotalPlanes <= 0)
        return true;
    if (count < 0)
        count = 0;
    // The caller's arrays have room for this many points; a longer result is refused.
    const size_t room = static_cast<size_t>(count) + std::max<short>(m_nActivePlanes, 0);
    std::vector<ZRPoint3D> pts(points, points + count);
    std::vector<bool> fls(flags, flags + count);
    std::vector<ZRPoint3D> outPts;
    std::vector<bool> outFls;
    int total = std::min<int>(m_nTotalPlanes, MaxPlanes);
    for (int i = 0; i < total; ++i)
    {
        if (!m_aEnabled[i])
            continue;
        if (pts.empty())
            return false;
        outPts.clear();
        outFls.clear();
        const ZRPlane& plane = m_aPlanes[i];
        for (size_t k = 0; k < pts.size(); ++k)
        {
            if (k > 0 && Cross(pts[k - 1], pts[k], i))
            {
                outPts.push_back(Intersect(pts[k - 1], pts[k], i));
                outFls.push_back(true);
            }
            if (plane.Distance(pts[k]) >= -GMath::Tight)
            {
                outPts.push_back(pts[k]);
                outFls.push_back(fls[k]);
            }
        }
        if (outPts.empty())
            return false;
        if (Cross(pts.back(), pts.front(), i))
        {
            outPts.push_back(Intersect(pts.back(), pts.front(), i));
            outFls.push_back(true);
        }
        if (outPts.size() > room)
            return false;
        pts.swap(outPts);
        fls.swap(outFls);
    }
    std::copy(pts.begin(), pts.end(), points);
    std::copy(fls.begin(), fls.end(), flags);
    count = static_cast<short>(pts.size());
    return true;
}

bool ZRClipvol::Cross(const ZRPoint3D& p1, const ZRPoint3D& p2, int index) const
{
    if (!ClipIndexValid(index))
        return false;
    double d1 = m_aPlanes[index].Distance(p1);
    double d2 = m_aPlanes[index].Distance(p2);
    return (d1 > GMath::Tight && d2 < -GMath::Tight) || (d1 < -GMath::Tight && d2 > GMath::Tight);
}

ZRPoint3D ZRClipvol::Intersect(const ZRPoint3D& p1, const ZRPoint3D& p2, int index) const
{
    if (!ClipIndexValid(index))
        return p1;
    const ZRPlane& plane = m_aPlanes[index];
    ZRPoint3D d = p2 - p1;
    double t = -(plane.Normal() * p1 + plane.Depth()) / (plane.Normal() * d);
    return p1 + d * t;
}

void ZRClipvol::Serialize(ZRArchive& archive, ZRIOStream& stream)
{
    if (archive.GetMode() & 1u)
    {
        short total = 0;
        short active = 0;
        stream >> total;
        for (ZRPlane& plane : m_aPlanes)
            stream >> plane;
        for (bool& enabled : m_aEnabled)
            stream >> enabled;
        stream >> active >> m_dEpsilon;
        // A damaged record may hold any numbers: the counts stay within the twelve slots.
        m_nTotalPlanes = static_cast<short>(std::clamp<int>(total, 0, MaxPlanes));
        m_nActivePlanes = static_cast<short>(std::clamp<int>(active, 0, MaxPlanes));
    }
    else
    {
        stream << m_nTotalPlanes;
        for (const ZRPlane& plane : m_aPlanes)
            stream << plane;
        for (bool enabled : m_aEnabled)
            stream << enabled;
        stream << m_nActivePlanes << m_dEpsilon;
    }
}
