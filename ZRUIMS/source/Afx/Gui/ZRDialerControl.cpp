// The keypad's dial: dragging it round in steps, and its two pictures with scale and frame.
#include "ZRDialerControl.h"

#include "ZRNaviGeometry.h"
#include "ZRProcDrawing.h"

#include <wx/utils.h>

#include <cmath>

namespace
{
void DialerBell(unsigned, unsigned)
{
    wxBell();
}
ZRDialerControl::BeepHook g_dialerBeep = &DialerBell;

long DialerRound(double v)
{
    return long(v < 0 ? std::ceil(v - 0.5) : std::floor(v + 0.5));
}
} // namespace

void ZRDialerControl::SetBeepHook(BeepHook hook)
{
    g_dialerBeep = hook != nullptr ? hook : &DialerBell;
}

ZRDialerControl::ZRDialerControl()
    : m_crNormal(GetSysColor(COLOR_BTNFACE)), m_crHover(m_crNormal), m_dMinAngle(-M_PI),
      m_dMaxAngle(M_PI)
{
}

ZRDialerControl::~ZRDialerControl() = default;

BOOL ZRDialerControl::Create(DWORD style, const CPoint& position, int size, double stepDegrees,
                             int spare, HRGN region, CWnd* parent, UINT id, const CRect& rect,
                             COLORREF normal, COLORREF hover)
{
    m_nSize = size;
    m_nSpare = spare;
    m_dStep = stepDegrees / 180.0 * M_PI;
    m_crNormal = normal;
    m_crHover = hover;
    return CreateRegionControl("", style, position, region, parent, id, rect);
}

void ZRDialerControl::SetRange(double minAngle, double maxAngle)
{
    m_dMinAngle = minAngle;
    m_dMaxAngle = maxAngle;
}

void ZRDialerControl::OnButtonDownAt(POINT point)
{
    if (!IsEnabled() || !HitTest(point))
        return;
    m_nLastX = point.x - m_nRegionCenterX;
    m_nLastY = point.y - m_nRegionCenterY;
    m_bDragging = 1;
}

void ZRDialerControl::OnMouseMoveAt(POINT point)
{
    if (!m_bDragging)
    {
        ZRRegionControl::OnMouseMoveAt(point);
        return;
    }
    if (!HitTest(point))
        return;
    const int x = point.x - m_nRegionCenterX;
    const int y = point.y - m_nRegionCenterY;
    const double turned = zr::navi::SignedAngle(m_nLastX, m_nLastY, x, y);
    if (!zr::navi::DialStep(m_dAngle, m_dStep, turned, m_dMinAngle, m_dMaxAngle))
        return;
    if (m_pParentWnd != nullptr)
        m_pParentWnd->SendMessage(WM_COMMAND, 62101, 0);
    m_nLastX = x;
    m_nLastY = y;
    g_dialerBeep(100, 5);
}

void ZRDialerControl::OnButtonUpAt(POINT point)
{
    m_bDragging = 0;
    ZRRegionControl::OnMouseMoveAt(point);
}

HBITMAP ZRDialerControl::StatePicture(int hover)
{
    if (m_bBitmapsStale)
        PrepareBitmaps();
    return m_bitmaps[hover ? 1 : 0].GetSafeHandle();
}

void ZRDialerControl::PrepareBitmaps()
{
    using namespace zr::procdraw;
    m_bBitmapsStale = 0;
    const int width = std::max(m_rcWindow.Width(), 1);
    const int height = std::max(m_rcWindow.Height(), 1);
    const DWORD dark = ThemePixel(wxSYS_COLOUR_3DDKSHADOW);
    const DWORD light = ThemePixel(wxSYS_COLOUR_BTNHIGHLIGHT);
    const COLORREF colours[2] = {m_crNormal, m_crHover};
    const RECT& box = m_hRegion->box;
    auto inRegion = [this](LONG x, LONG y) { return m_hRegion->Has(x, y); };
    for (int state = 0; state < 2; ++state)
    {
        m_bitmaps[state].DeleteObject();
        HBITMAP bitmap = CreateBitmap32(width, height, 0);
        if (bitmap == nullptr)
            continue;
        auto put = [&](LONG x, LONG y, DWORD pixel)
        {
            const LONG px = x - m_rcWindow.left;
            const LONG py = y - m_rcWindow.top;
            if (px >= 0 && py >= 0 && px < width && py < height)
                bitmap->At(px, py) = pixel;
        };
        const DWORD fill = ColorRefToPixel(colours[state]);
        for (LONG y = box.top; y < box.bottom; ++y)
        {
            for (LONG x = box.left; x < box.right; ++x)
            {
                if (!inRegion(x, y))
                    continue;
                // A sunken one-pixel frame: the upper-left edge dark, the lower-right light.
                if (!inRegion(x - 1, y - 1))
                    put(x, y, dark);
                else if (!inRegion(x + 1, y + 1))
                    put(x, y, light);
                else
                    put(x, y, fill);
            }
        }
        // The scale: one dot (a 4-pixel circle) per step round the centre.
        const int dots = m_dStep > 0 ? int(2 * M_PI / m_dStep) : 0;
        const double radius = m_nSize / 2.0 - 5;
        for (int i = 0; i < dots; ++i)
        {
            const long cx = m_nRegionCenterX + DialerRound(radius * std::cos(i * m_dStep));
            const long cy = m_nRegionCenterY + DialerRound(-radius * std::sin(i * m_dStep));
            for (long dy = -2; dy < 2; ++dy)
                for (long dx = -2; dx < 2; ++dx)
                    if ((dx + 0.5) * (dx + 0.5) + (dy + 0.5) * (dy + 0.5) <= 4.0)
                        put(cx + dx, cy + dy, 0);
        }
        m_bitmaps[state].Attach(bitmap);
    }
}
