// Region buttons: the shared region part, and the four-state button with its caption.
#include "ZRUniButton.h"

#include "GdiWx.h"
#include "ZRProcDrawing.h"

#include <wx/dcmemory.h>
#include <wx/image.h>

namespace
{
// Copies a toolkit bitmap's pixels back into a section of the same size.
void UniButtonFromWx(const wxBitmap& from, HBITMAP to)
{
    const wxImage image = from.ConvertToImage();
    for (LONG y = 0; y < to->Height() && y < image.GetHeight(); ++y)
        for (LONG x = 0; x < to->Width() && x < image.GetWidth(); ++x)
            to->At(x, y) = (DWORD(image.GetRed(int(x), int(y))) << 16) |
                           (DWORD(image.GetGreen(int(x), int(y))) << 8) |
                           DWORD(image.GetBlue(int(x), int(y)));
}
} // namespace

ZRRegionControl::~ZRRegionControl()
{
    if (m_hRegion != nullptr)
        DeleteObject(m_hRegion);
}

void ZRRegionControl::SetRegionCopy(HRGN region)
{
    if (m_hRegion == nullptr)
        m_hRegion = CreateRectRgn(0, 0, 0, 0);
    CombineRgn(m_hRegion, region, nullptr, RGN_COPY);
    RECT box{};
    GetRgnBox(m_hRegion, &box);
    m_nRegionCenterX = (box.left + box.right) / 2;
    m_nRegionCenterY = (box.top + box.bottom) / 2;
    m_bBitmapsStale = 1;
}

BOOL ZRRegionControl::CreateRegionControl(LPCSTR caption, DWORD style, CPoint position, HRGN region,
                                          CWnd* parent, UINT id, const CRect& rect)
{
    if (region == nullptr || parent == nullptr || GetSafeHwnd() != nullptr)
        return FALSE;
    m_strCaption = caption != nullptr ? caption : "";
    m_dwStyle = style;
    m_pParentWnd = parent;
    m_nID = id;
    m_nPositionX = position.x;
    m_nPositionY = position.y;
    m_rcWindow = rect;
    m_rcWindow.OffsetRect(position.x, position.y);
    SetRegionCopy(region);
    return CreateHandle();
}

BOOL ZRRegionControl::Modify(HRGN region)
{
    if (region == nullptr)
        return FALSE;
    SetRegionCopy(region);
    RedrawParent(false);
    return TRUE;
}

bool ZRRegionControl::HitTest(POINT point) const
{
    if (m_hRegion == nullptr)
        return false;
    const RECT& box = m_hRegion->box;
    return point.x >= box.left && point.x < box.right && point.y >= box.top &&
           point.y < box.bottom && PtInRegion(m_hRegion, point.x, point.y);
}

void ZRRegionControl::OnMouseMoveAt(POINT point)
{
    // Hovering follows the pointer over the region (the parent hands every move to every
    // button, which is what capturing the mouse while over the region gives).
    const bool over = HitTest(point);
    m_bMouseCaptured = over;
    if (over != (m_bHovering != 0))
    {
        m_bHovering = over;
        RedrawParent(false);
    }
}

void ZRRegionControl::RedrawParent(bool now)
{
    if (m_pParentWnd == nullptr)
        return;
    m_pParentWnd->Invalidate(FALSE);
    if (now)
        m_pParentWnd->UpdateWindow();
}

void ZRRegionControl::Compose(HBITMAP target)
{
    if (target == nullptr || m_hRegion == nullptr || !IsShown())
        return;
    HBITMAP picture = CurrentPicture();
    if (picture == nullptr)
        return;
    const RECT& box = m_hRegion->box;
    for (LONG y = box.top; y < box.bottom; ++y)
    {
        for (LONG x = box.left; x < box.right; ++x)
        {
            const LONG px = x - m_rcWindow.left;
            const LONG py = y - m_rcWindow.top;
            if (!m_hRegion->Has(x, y) || x < 0 || y < 0 || x >= target->Width() ||
                y >= target->Height() || px < 0 || py < 0 || px >= picture->Width() ||
                py >= picture->Height())
                continue;
            target->At(x, y) = picture->At(px, py);
        }
    }
}

ZRUniButton::ZRUniButton()
    : m_crNormal(GetSysColor(COLOR_BTNFACE)), m_crSelected(m_crNormal), m_crHover(m_crNormal),
      m_crDisabled(m_crNormal)
{
}

ZRUniButton::~ZRUniButton() = default;

BOOL ZRUniButton::Create(LPCSTR caption, DWORD style, CPoint position, HRGN region, CWnd* parent,
                         UINT id)
{
    RECT box{};
    if (region == nullptr)
        return FALSE;
    GetRgnBox(region, &box);
    return CreateRegionControl(caption, style, position, region, parent, id, CRect(box));
}

BOOL ZRUniButton::Create(LPCSTR caption, DWORD style, CPoint position, HRGN region, CWnd* parent,
                         UINT id, const CRect& rect, COLORREF normal, COLORREF selected,
                         COLORREF hover)
{
    m_crNormal = normal;
    m_crSelected = selected;
    m_crHover = hover;
    m_crDisabled = normal;
    m_nPressedOffset = 1;
    return CreateRegionControl(caption, style, position, region, parent, id, rect);
}

BOOL ZRUniButton::Create(LPCSTR caption, DWORD style, CPoint position, HRGN region, CWnd* parent,
                         UINT id, COLORREF colour)
{
    m_crSelected = colour;
    m_crHover = colour;
    return Create(caption, style, position, region, parent, id);
}

BOOL ZRUniButton::Create(LPCSTR caption, DWORD style, CPoint position, HRGN region, CWnd* parent,
                         UINT id, UINT pressedOffset, COLORREF normal, COLORREF selected,
                         COLORREF hover, COLORREF disabled)
{
    m_nPressedOffset = int(pressedOffset);
    m_crNormal = normal;
    m_crSelected = selected;
    m_crHover = hover;
    m_crDisabled = disabled;
    return Create(caption, style, position, region, parent, id);
}

BOOL ZRUniButton::Create(LPCSTR caption, DWORD style, CPoint position, HRGN region, CWnd* parent,
                         UINT id, UINT pressedOffset, long extra, COLORREF normal,
                         COLORREF selected, COLORREF hover, COLORREF disabled)
{
    m_nExtra = extra;
    return Create(caption, style, position, region, parent, id, pressedOffset, normal, selected,
                  hover, disabled);
}

void ZRUniButton::SetPressed(BOOL pressed)
{
    m_bShownPressed = pressed != FALSE;
    RedrawParent(true);
}

ZRUniButton::EState ZRUniButton::GetDrawState() const
{
    if (!IsEnabled())
        return eDisabled;
    if (m_bShownPressed || (m_bMousePressed && m_bHovering))
        return eSelected;
    return m_bHovering ? eHover : eNormal;
}

void ZRUniButton::OnMouseMoveAt(POINT point)
{
    ZRRegionControl::OnMouseMoveAt(point);
}

void ZRUniButton::OnButtonDownAt(POINT point)
{
    if (!IsEnabled() || !HitTest(point))
        return;
    m_bMousePressed = 1;
    m_bHovering = 1;
    RedrawParent(false);
}

void ZRUniButton::OnButtonUpAt(POINT point)
{
    if (!m_bMousePressed)
        return;
    m_bMousePressed = 0;
    const bool inside = HitTest(point);
    m_bHovering = inside;
    RedrawParent(false);
    if (inside && m_pParentWnd != nullptr)
        m_pParentWnd->SendMessage(WM_COMMAND, MAKEWPARAM(m_nID, BN_CLICKED),
                                  reinterpret_cast<LPARAM>(GetSafeHwnd()));
}

HBITMAP ZRUniButton::StatePicture(EState state)
{
    if (m_bBitmapsStale)
        PrepareBitmaps();
    return m_bitmaps[state].GetSafeHandle();
}

void ZRUniButton::PrepareBitmaps()
{
    m_bBitmapsStale = 0;
    const int width = m_rcWindow.Width();
    const int height = m_rcWindow.Height();
    const COLORREF colours[4] = {m_crNormal, m_crSelected, m_crHover, m_crDisabled};
    CFont* font = m_pParentWnd != nullptr ? m_pParentWnd->GetFont() : nullptr;
    LOGFONTA lf{};
    const bool caption = !m_strCaption.empty() && font != nullptr && font->GetLogFont(&lf) != 0;
    for (int state = 0; state < 4; ++state)
    {
        m_bitmaps[state].DeleteObject();
        HBITMAP bitmap = CreateBitmap32(std::max(width, 1), std::max(height, 1), 0);
        if (bitmap == nullptr)
            continue;
        const DWORD fill = ColorRefToPixel(colours[state]);
        const RECT& box = m_hRegion->box;
        for (LONG y = box.top; y < box.bottom; ++y)
            for (LONG x = box.left; x < box.right; ++x)
                if (m_hRegion->Has(x, y) && x - m_rcWindow.left >= 0 && y - m_rcWindow.top >= 0 &&
                    x - m_rcWindow.left < bitmap->Width() && y - m_rcWindow.top < bitmap->Height())
                    bitmap->At(x - m_rcWindow.left, y - m_rcWindow.top) = fill;
        if (caption)
        {
            wxBitmap canvas = zr::procdraw::PixelsToWx(bitmap);
            {
                wxMemoryDC dc(canvas);
                dc.SetFont(zr::ToWxFont(lf));
                dc.SetBackgroundMode(wxTRANSPARENT);
                const wxString text = wxString::FromUTF8(m_strCaption.c_str());
                const wxSize extent = dc.GetTextExtent(text);
                // Anchored bottom-centre at the region's centre lowered by half the text.
                int x = m_nRegionCenterX - m_rcWindow.left - extent.x / 2;
                int y = m_nRegionCenterY - m_rcWindow.top + extent.y / 2 - extent.y;
                if (state == eSelected)
                {
                    x += m_nPressedOffset;
                    y += m_nPressedOffset;
                }
                if (state == eDisabled)
                {
                    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT));
                    dc.DrawText(text, x + 1, y + 1);
                    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
                }
                else
                    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
                dc.DrawText(text, x, y);
            }
            UniButtonFromWx(canvas, bitmap);
        }
        m_bitmaps[state].Attach(bitmap);
    }
}
