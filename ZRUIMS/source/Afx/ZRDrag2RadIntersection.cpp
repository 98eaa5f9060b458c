// The two-radii rubber band: stages, tessellation, crossings and its arrow and handle.
#include "ZRDrag2RadIntersection.h"

#include "DragConstruction.h"
#include "GMath.h"
#include "ZRCircle.h"
#include "ZRDisplayInterface.h"
#include "ZRLine2D.h"

#include <algorithm>
#include <cmath>

const ZRPoint2D ZRDrag2RadIntersection::kArrow[7] = {
    ZRPoint2D(-25, 1), ZRPoint2D(25, 1),    ZRPoint2D(25, -55), ZRPoint2D(50, -55),
    ZRPoint2D(0, -80), ZRPoint2D(-50, -55), ZRPoint2D(-25, -55)};

ZRDrag2RadIntersection::ZRDrag2RadIntersection(ZRDisplayInterface* display)
    : ZRProcDragGL(display, false)
{
}

ZRDrag2RadIntersection::~ZRDrag2RadIntersection() = default;

void ZRDrag2RadIntersection::Tessellate(double radius, std::vector<ZRPoint2D>& outline)
{
    // One segment per unit of radius, at least 6; a radius too large for a count gets the
    // largest count.
    int n = 6;
    if (radius >= double(kMaxSegments))
        n = kMaxSegments;
    else if (radius > 6.0)
        n = int(radius);
    outline.assign(size_t(n + 1), ZRPoint2D());
    ZRCircle(radius, ZRPoint2D()).Tessellate(n / 2, outline.data());
}

void ZRDrag2RadIntersection::Init(const ZRPoint2D& point)
{
    if (m_nStage == 0)
    {
        m_ptCenter1 = point;
        Tessellate(m_dRadius1, m_aOutline1);
    }
    else if (m_nStage == 1)
    {
        m_ptCenter2 = point;
        Tessellate(m_dRadius2, m_aOutline2);
    }
}

bool ZRDrag2RadIntersection::Update(const ZRPoint2D& point)
{
    m_ptCursor = point;
    m_nUpdateStage = m_nStage;
    CalcCoords();
    return true;
}

bool ZRDrag2RadIntersection::Update(double dx, double dy, double)
{
    m_ptCursor.x += dx;
    m_ptCursor.y += dy;
    m_nUpdateStage = m_nStage;
    CalcCoords();
    return true;
}

bool ZRDrag2RadIntersection::IsIntersectionOK() const
{
    const double d = m_ptCenter1.Dist(m_ptCenter2);
    return d > 0.0 && std::fabs(m_dRadius1 - m_dRadius2) <= d && d <= m_dRadius1 + m_dRadius2;
}

void ZRDrag2RadIntersection::CalcCoords()
{
    if (m_nStage < 2)
        return;
    m_bCursorLeft = ZRLine2D(m_ptCenter1, m_ptCenter2).ClockSign(m_ptCursor) == 1;
    m_bValid = zr::DragCircleCrossings(m_ptCenter1, m_dRadius1, m_ptCenter2, m_dRadius2, m_ptLeft,
                                       m_ptRight);
}

void ZRDrag2RadIntersection::DrawCircle(const ZRPoint2D& centre,
                                        const std::vector<ZRPoint2D>& outline)
{
    DrawLineViw(centre, outline.data(), int(outline.size()));
}

void ZRDrag2RadIntersection::Display()
{
    if (m_nUpdateStage <= 0)
    {
        DrawCircle(m_ptCursor, m_aOutline1);
        return;
    }
    if (m_nUpdateStage == 1)
    {
        DrawCircle(m_ptCenter1, m_aOutline1);
        DrawLineViw(m_ptCenter1, m_ptCursor, 1, 0xFFFF);
        DrawCircle(m_ptCursor, m_aOutline2);
        return;
    }
    DrawCircle(m_ptCenter1, m_aOutline1);
    DrawLineViw(m_ptCenter1, m_ptCenter2, 1, 0xFFFF);
    DrawCircle(m_ptCenter2, m_aOutline2);
    if (!m_bValid)
        return;

    double theta = GMath::Atan2pi(m_ptCenter2.y - m_ptCenter1.y, m_ptCenter2.x - m_ptCenter1.x);
    if (m_bCursorLeft)
        theta = GMath::Mod(theta + GMath::Pi, GMath::Twopi);
    const double c = std::cos(theta), s = std::sin(theta);
    ZRPoint2D arrow[8];
    for (int i = 0; i < 7; ++i)
        arrow[i] = ZRPoint2D(kArrow[i].x * c - kArrow[i].y * s, kArrow[i].x * s + kArrow[i].y * c);
    arrow[7] = arrow[0];
    const ZRPoint2D mid((m_ptCenter1.x + m_ptCenter2.x) / 2.0,
                        (m_ptCenter1.y + m_ptCenter2.y) / 2.0);
    DrawLineScr(mid, arrow, 8);

    const double h = ZRDisplayInterface::m_nHandleSize;
    const ZRPoint2D handle[5] = {ZRPoint2D(-h, -h), ZRPoint2D(h, -h), ZRPoint2D(h, h),
                                 ZRPoint2D(-h, h), ZRPoint2D(-h, -h)};
    const ZRColor band = GetUserColor();
    const ZRColor& colour = ZRColorValues::m_Handle;
    SetUserColor(ZRColor(colour.r, colour.g, colour.b, 1.0f));
    DrawLineScr(GetIntersection(), handle, 5);
    SetUserColor(band);
}
