// The device context's mapping of logical units to pixels, its saved states, pen and drawing
// mode, and what it tells of its device.
#include "CDC.h"

#include "GdiWx.h"

#include <wx/dc.h>

#include <algorithm>
#include <cmath>

namespace
{
// a x num / den + origin, the whole value rounded half away from zero as the platform's
// mapping rounds.
LONG MapRounded(double a, LONG num, LONG den, LONG origin)
{
    return LONG(std::lround(a * double(num) / double(den) + double(origin)));
}
} // namespace

int CDC::SetMapMode(int nMapMode)
{
    if (nMapMode != MM_TEXT && nMapMode != MM_ANISOTROPIC)
        return 0;
    const int before = m_state.mapMode;
    m_state.mapMode = nMapMode;
    return before;
}

CSize CDC::GetWindowExt() const
{
    return m_state.mapMode == MM_ANISOTROPIC ? CSize(m_state.windowExt) : CSize(1, 1);
}

CSize CDC::GetViewportExt() const
{
    return m_state.mapMode == MM_ANISOTROPIC ? CSize(m_state.viewportExt) : CSize(1, 1);
}

CSize CDC::SetWindowExt(int cx, int cy)
{
    const CSize before = GetWindowExt();
    if (m_state.mapMode == MM_ANISOTROPIC && cx != 0 && cy != 0)
        m_state.windowExt = SIZE{cx, cy};
    return before;
}

CSize CDC::SetViewportExt(int cx, int cy)
{
    const CSize before = GetViewportExt();
    if (m_state.mapMode == MM_ANISOTROPIC && cx != 0 && cy != 0)
        m_state.viewportExt = SIZE{cx, cy};
    return before;
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    const CPoint before(m_state.windowOrg);
    m_state.windowOrg = POINT{x, y};
    return before;
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    const CPoint before(m_state.viewportOrg);
    m_state.viewportOrg = POINT{x, y};
    return before;
}

POINT CDC::ToDevice(int x, int y) const
{
    POINT p{x, y};
    LPtoDP(&p, 1);
    return p;
}

RECT CDC::ToDeviceRect(const RECT& rect) const
{
    POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    LPtoDP(corners, 2);
    return RECT{std::min(corners[0].x, corners[1].x), std::min(corners[0].y, corners[1].y),
                std::max(corners[0].x, corners[1].x), std::max(corners[0].y, corners[1].y)};
}

void CDC::LPtoDP(LPPOINT lpPoints, int nCount) const
{
    if (lpPoints == nullptr)
        return;
    const State& s = m_state;
    const bool scaled = s.mapMode == MM_ANISOTROPIC;
    for (int i = 0; i < nCount; ++i)
    {
        POINT& p = lpPoints[i];
        const double dx = double(p.x) - s.windowOrg.x;
        const double dy = double(p.y) - s.windowOrg.y;
        p.x = scaled ? MapRounded(dx, s.viewportExt.cx, s.windowExt.cx, s.viewportOrg.x)
                     : LONG(dx) + s.viewportOrg.x;
        p.y = scaled ? MapRounded(dy, s.viewportExt.cy, s.windowExt.cy, s.viewportOrg.y)
                     : LONG(dy) + s.viewportOrg.y;
    }
}

void CDC::LPtoDP(LPRECT lpRect) const
{
    if (lpRect != nullptr)
        LPtoDP(reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CDC::DPtoLP(LPPOINT lpPoints, int nCount) const
{
    if (lpPoints == nullptr)
        return;
    const State& s = m_state;
    const bool scaled = s.mapMode == MM_ANISOTROPIC;
    for (int i = 0; i < nCount; ++i)
    {
        POINT& p = lpPoints[i];
        const double dx = double(p.x) - s.viewportOrg.x;
        const double dy = double(p.y) - s.viewportOrg.y;
        p.x = scaled ? MapRounded(dx, s.windowExt.cx, s.viewportExt.cx, s.windowOrg.x)
                     : LONG(dx) + s.windowOrg.x;
        p.y = scaled ? MapRounded(dy, s.windowExt.cy, s.viewportExt.cy, s.windowOrg.y)
                     : LONG(dy) + s.windowOrg.y;
    }
}

void CDC::DPtoLP(LPRECT lpRect) const
{
    if (lpRect != nullptr)
        DPtoLP(reinterpret_cast<LPPOINT>(lpRect), 2);
}

int CDC::SaveDC()
{
    m_saved.push_back(m_state);
    return int(m_saved.size());
}

BOOL CDC::RestoreDC(int nSavedDC)
{
    const int count = int(m_saved.size());
    const int level = nSavedDC < 0 ? count + 1 + nSavedDC : nSavedDC;
    if (level < 1 || level > count)
        return FALSE;
    FlushInverted();
    m_state = m_saved[size_t(level - 1)];
    m_saved.resize(size_t(level - 1));
    DropPenCache();
    return TRUE;
}

CPen* CDC::SelectObject(CPen* pPen)
{
    CPen* before = m_state.pen;
    m_state.pen = pPen;
    DropPenCache();
    return before;
}

int CDC::SetROP2(int nDrawMode)
{
    if (nDrawMode != R2_NOT && nDrawMode != R2_COPYPEN)
        return 0;
    const int before = m_state.rop2;
    if (before == R2_NOT && nDrawMode != R2_NOT)
        FlushInverted();
    m_state.rop2 = nDrawMode;
    DropPenCache();
    return before;
}

void CDC::FlushInverted()
{
    if (!m_bInvertPending)
        return;
    m_bInvertPending = false;
    if (m_pWxDC != nullptr && m_pWxDC->GetWindow() != nullptr)
        zr::ShowInvertedLines(m_pWxDC->GetWindow());
}

int CDC::GetDeviceCaps(int nIndex) const
{
    if (m_pWxDC == nullptr)
        return 0;
    switch (nIndex)
    {
    case HORZRES:
        return m_pWxDC->GetSize().x;
    case VERTRES:
        return m_pWxDC->GetSize().y;
    case HORZSIZE:
        return m_pWxDC->GetSizeMM().x;
    case VERTSIZE:
        return m_pWxDC->GetSizeMM().y;
    case LOGPIXELSX:
        return m_pWxDC->GetPPI().x;
    case LOGPIXELSY:
        return m_pWxDC->GetPPI().y;
    default:
        return 0;
    }
}
