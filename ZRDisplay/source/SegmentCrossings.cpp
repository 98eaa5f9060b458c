// Coincident and crossing projected segments, and cutting them at their splits.
#include "SegmentCrossings.h"

#include "GMath.h"
#include "HLRSegment.h"

#include <algorithm>
#include <cmath>

namespace
{

bool CrossingSameOnScreen(const ZRPoint3D& a, const ZRPoint3D& b, double tolerance)
{
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

ZRPoint3D CrossingPointAt(const lumo::HLRSegment& s, double t)
{
    return ZRPoint3D(s.m_Start.x + (s.m_End.x - s.m_Start.x) * t,
                     s.m_Start.y + (s.m_End.y - s.m_Start.y) * t,
                     s.m_Start.z + (s.m_End.z - s.m_Start.z) * t);
}

void CrossingAddSplit(lumo::HLRSegment& s, double t)
{
    if (t >= 0.0 && t <= 1.0)
        s.m_Splits.insert(static_cast<float>(t));
}

} // namespace

namespace zrdisplay
{

bool ResolveDuplicate(lumo::HLRSegment& r, const lumo::HLRSegment& p)
{
    const bool same = (CrossingSameOnScreen(r.m_Start, p.m_Start, GMath::Medium) &&
                       CrossingSameOnScreen(r.m_End, p.m_End, GMath::Medium)) ||
                      (CrossingSameOnScreen(r.m_Start, p.m_End, GMath::Medium) &&
                       CrossingSameOnScreen(r.m_End, p.m_Start, GMath::Medium));
    if (!same)
        return false;
    const double pNear = std::min(p.m_Start.z, p.m_End.z);
    const double rFar = std::max(r.m_Start.z, r.m_End.z);
    if (!(pNear < rFar))
        return false;
    r.m_nFlags &= static_cast<unsigned char>(~lumo::HLRSegment::Active);
    return true;
}

bool CrossSegments(lumo::HLRSegment& s, lumo::HLRSegment& l)
{
    for (const ZRPoint3D* a : {&s.m_Start, &s.m_End})
        for (const ZRPoint3D* b : {&l.m_Start, &l.m_End})
            if (CrossingSameOnScreen(*a, *b, GMath::Tight))
                return false;
    const double dsx = s.m_End.x - s.m_Start.x;
    const double dsy = s.m_End.y - s.m_Start.y;
    const double dlx = l.m_End.x - l.m_Start.x;
    const double dly = l.m_End.y - l.m_Start.y;
    const double x = dsx * dly - dsy * dlx;
    if (x == 0.0)
        return false;
    const double vx = s.m_Start.x - l.m_Start.x;
    const double vy = s.m_Start.y - l.m_Start.y;
    const double b = (dsx * vy - dsy * vx) / x;
    const double c = (dlx * vy - dly * vx) / x;
    const double lo = -GMath::Tight;
    const double hi = 1.0 + GMath::Tight;
    if (!(b >= lo && b <= hi && c >= lo && c <= hi))
        return false;
    const double depthS = s.m_Start.z + (s.m_End.z - s.m_Start.z) * c;
    const double depthL = l.m_Start.z + (l.m_End.z - l.m_Start.z) * b;
    if (std::fabs(depthS - depthL) < GMath::Tight)
    {
        CrossingAddSplit(s, c);
        CrossingAddSplit(l, b);
    }
    else if (depthS > depthL)
        CrossingAddSplit(s, c);
    else
        CrossingAddSplit(l, b);
    return true;
}

void PruneSplits(lumo::HLRSegment& s)
{
    const double length = std::hypot(s.m_End.x - s.m_Start.x, s.m_End.y - s.m_Start.y);
    double kept = 0.0;
    for (auto it = s.m_Splits.begin(); it != s.m_Splits.end();)
    {
        const double t = *it;
        if ((t - kept) * length < GMath::Tight)
            it = s.m_Splits.erase(it);
        else
        {
            kept = t;
            ++it;
        }
    }
}

void SplitSegment(const lumo::HLRSegment& s,
                  const std::function<void(const lumo::HLRSegment&)>& add)
{
    if (s.m_Splits.empty())
        return;
    lumo::HLRSegment piece;
    piece.m_nId = s.m_nId;
    piece.m_pNode = s.m_pNode;
    piece.m_nFlags = lumo::HLRSegment::Active;
    piece.m_Start = s.m_Start;
    for (const float t : s.m_Splits)
    {
        piece.m_End = CrossingPointAt(s, t);
        add(piece);
        piece.m_Start = piece.m_End;
    }
    piece.m_End = s.m_End;
    add(piece);
}

} // namespace zrdisplay
