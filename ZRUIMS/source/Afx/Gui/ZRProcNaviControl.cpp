// The keypad: layout of its regions, its buttons' clicks and the dial's turns as tool events,
// digits passed to the numeric field, keys shown on the buttons, and its painting.
#include "ZRProcNaviControl.h"

#include "WxWindowLink.h"
#include "ZREvent.h"
#include "ZRNaviGeometry.h"
#include "ZRProcDrawing.h"

#include <wx/dcclient.h>
#include <wx/window.h>

#include <algorithm>
#include <array>
#include <cmath>

BEGIN_MESSAGE_MAP(ZRProcNaviControl, CWnd)
ZR_PROC_CONTROL_MESSAGES()
ON_MESSAGE(WM_CREATE, &ThisClass::OnCreateMessage)
END_MESSAGE_MAP()

ZR_IMPLEMENT_PROC_CONTROL_WIRING(ZRProcNaviControl, CWnd)

ZRProcNaviControl::ZRProcNaviControl() : ZRProcNaviControl(kNone, true, true, true) {}

ZRProcNaviControl::ZRProcNaviControl(UINT numericInputCtrlId, bool highlightTop, bool showConfirm,
                                     bool showDial)
    : ZRProcControlBase(this, kNone, kNone, 1, 1, 1, 1, 1), m_bShowConfirm(showConfirm),
      m_bShowDial(showDial), m_nNumericCtrl(numericInputCtrlId)
{
    if (!highlightTop)
    {
        m_crTop = m_crArrow;
        m_crTopHover = m_crArrowHover;
    }
    // The tool that attached the keypad deletes it.
    SetAutoDestroy(0);
}

ZRProcNaviControl::~ZRProcNaviControl()
{
    zr::DetachWxWindow(this);
}

LRESULT ZRProcNaviControl::OnCreateMessage(WPARAM, LPARAM)
{
    CreateButtons();
    return 0;
}

HRGN ZRProcNaviControl::GetDirectionBtnRegion(double angle) const
{
    zr::navi::GridPoint corners[3];
    zr::navi::ArrowTriangle(m_nDiameter, angle, m_nCenterX, m_nCenterY, corners);
    const POINT points[3] = {
        {corners[0].x, corners[0].y}, {corners[1].x, corners[1].y}, {corners[2].x, corners[2].y}};
    HRGN arrow = CreatePolygonRgn(points, 3, ALTERNATE);
    const int r = zr::navi::PercentOf(m_nDiameter, m_nCenterCut);
    HRGN cut = CreateEllipticRgn(m_nCenterX - r, m_nCenterY - r, m_nCenterX + r, m_nCenterY + r);
    CombineRgn(arrow, arrow, cut, RGN_DIFF);
    DeleteObject(cut);
    return arrow;
}

HRGN ZRProcNaviControl::GetConfirmBtnRegion() const
{
    const int r = zr::navi::PercentOf(m_nDiameter, m_nConfirmRadius);
    return CreateEllipticRgn(m_nCenterX - r, m_nCenterY - r, m_nCenterX + r, m_nCenterY + r);
}

HRGN ZRProcNaviControl::GetDialerBtnRegion(HRGN top, HRGN left, HRGN bottom, HRGN right,
                                           HRGN confirm) const
{
    const int r = m_nDiameter / 2;
    HRGN ring = CreateEllipticRgn(m_nCenterX + 1 - r, m_nCenterY + 1 - r, m_nCenterX + 1 + r,
                                  m_nCenterY + 1 + r);
    for (HRGN cut : {top, left, bottom, right, confirm})
        if (cut != nullptr)
            CombineRgn(ring, ring, cut, RGN_DIFF);
    return ring;
}

BOOL ZRProcNaviControl::CreateButtons()
{
    if (m_pWxWindow == nullptr || m_bButtonsMade)
        return FALSE;
    CRect client;
    GetClientRect(&client);
    m_nDiameter = std::min(client.Width(), client.Height());
    m_nCenterX = client.Width() / 2;
    m_nCenterY = client.Height() / 2;
    HRGN top = GetDirectionBtnRegion(m_dAngle + M_PI);
    HRGN left = GetDirectionBtnRegion(m_dAngle + 3 * M_PI / 2);
    HRGN bottom = GetDirectionBtnRegion(m_dAngle);
    HRGN right = GetDirectionBtnRegion(m_dAngle + M_PI / 2);
    HRGN confirm = GetConfirmBtnRegion();
    HRGN dial = GetDialerBtnRegion(top, left, bottom, right, confirm);
    const DWORD shown = WS_CHILD | WS_VISIBLE;
    const CPoint origin(0, 0);
    m_top.Create("", shown, origin, top, this, eTopId, client, m_crTop, m_crTop, m_crTopHover);
    m_left.Create("", shown, origin, left, this, eLeftId, client, m_crArrow, m_crArrow,
                  m_crArrowHover);
    m_bottom.Create("", shown, origin, bottom, this, eBottomId, client, m_crArrow, m_crArrow,
                    m_crArrowHover);
    m_right.Create("", shown, origin, right, this, eRightId, client, m_crArrow, m_crArrow,
                   m_crArrowHover);
    m_confirm.Create("", m_bShowConfirm ? shown : DWORD(WS_CHILD), origin, confirm, this,
                     eConfirmId, client, m_crConfirm, m_crConfirm, m_crConfirmHover);
    m_dial.Create(m_bShowDial ? shown : DWORD(WS_CHILD), origin, m_nDiameter, 15.0, 0, dial, this,
                  eDialId, client, m_crDial, m_crDialHover);
    for (HRGN region : {top, left, bottom, right, confirm, dial})
        DeleteObject(region);
    m_bButtonsMade = true;
    BindInput();
    Invalidate(FALSE);
    return TRUE;
}

void ZRProcNaviControl::RebuildRegions()
{
    HRGN top = GetDirectionBtnRegion(m_dAngle + M_PI);
    HRGN left = GetDirectionBtnRegion(m_dAngle + 3 * M_PI / 2);
    HRGN bottom = GetDirectionBtnRegion(m_dAngle);
    HRGN right = GetDirectionBtnRegion(m_dAngle + M_PI / 2);
    HRGN confirm = GetConfirmBtnRegion();
    HRGN dial = GetDialerBtnRegion(top, left, bottom, right, confirm);
    m_top.Modify(top);
    m_left.Modify(left);
    m_bottom.Modify(bottom);
    m_right.Modify(right);
    m_dial.Modify(dial);
    for (HRGN region : {top, left, bottom, right, confirm, dial})
        DeleteObject(region);
}

BOOL ZRProcNaviControl::SetAngle(const ZRAngle& angle)
{
    m_dAngle = angle.Rad();
    if (m_bButtonsMade)
        RebuildRegions();
    m_dial.SetAngle(m_dAngle);
    Invalidate(FALSE);
    return TRUE;
}

void ZRProcNaviControl::SetRange(const ZRAngle& minAngle, const ZRAngle& maxAngle)
{
    m_dial.SetRange(minAngle.Rad(), maxAngle.Rad());
}

ZRUniButton* ZRProcNaviControl::GetButton(UINT id)
{
    switch (id)
    {
    case eTopId:
        return &m_top;
    case eLeftId:
        return &m_left;
    case eBottomId:
        return &m_bottom;
    case eRightId:
        return &m_right;
    case eConfirmId:
        return &m_confirm;
    default:
        return nullptr;
    }
}

HBITMAP ZRProcNaviControl::ComposeKeypad()
{
    CRect client;
    GetClientRect(&client);
    HBITMAP canvas = CreateBitmap32(std::max(client.Width(), 1), std::max(client.Height(), 1),
                                    zr::procdraw::ThemePixel(wxSYS_COLOUR_BTNFACE));
    if (canvas == nullptr || !m_bButtonsMade)
        return canvas;
    m_dial.Compose(canvas);
    const std::array<ZRRegionControl*, 5> buttons{&m_top, &m_left, &m_bottom, &m_right, &m_confirm};
    for (ZRRegionControl* button : buttons)
        button->Compose(canvas);
    return canvas;
}

void ZRProcNaviControl::BindInput()
{
    wxWindow* window = m_pWxWindow;
    if (window == nullptr || m_bInputBound)
        return;
    m_bInputBound = true;
    // Each handler acts only while this object is still the window's (the tool may delete the
    // keypad before its window goes).
    auto mine = [this, window]() { return zr::WndFromWx(window) == this; };
    auto at = [](const wxMouseEvent& event) { return POINT{event.GetX(), event.GetY()}; };
    auto controls = [this]()
    {
        return std::array<ZRRegionControl*, 6>{&m_confirm, &m_top,   &m_left,
                                               &m_bottom,  &m_right, &m_dial};
    };
    window->Bind(wxEVT_PAINT,
                 [this, window, mine](wxPaintEvent& event)
                 {
                     if (!mine())
                     {
                         event.Skip();
                         return;
                     }
                     wxPaintDC dc(window);
                     HBITMAP picture = ComposeKeypad();
                     const wxBitmap shown = zr::procdraw::PixelsToWx(picture);
                     DeleteObject(picture);
                     if (shown.IsOk())
                         dc.DrawBitmap(shown, 0, 0);
                 });
    // The picture covers the whole client area: no background is erased below it.
    window->Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    window->Bind(wxEVT_MOTION,
                 [mine, at, controls](wxMouseEvent& event)
                 {
                     event.Skip();
                     if (mine())
                         for (ZRRegionControl* c : controls())
                             c->OnMouseMoveAt(at(event));
                 });
    window->Bind(wxEVT_LEAVE_WINDOW,
                 [mine, controls](wxMouseEvent& event)
                 {
                     event.Skip();
                     if (mine())
                         for (ZRRegionControl* c : controls())
                             c->OnMouseMoveAt(POINT{-1, -1});
                 });
    auto down = [mine, at, controls](wxMouseEvent& event)
    {
        event.Skip();
        if (!mine())
            return;
        for (ZRRegionControl* c : controls())
        {
            if (c->IsShown() && c->HitTest(at(event)))
            {
                c->OnButtonDownAt(at(event));
                break;
            }
        }
    };
    window->Bind(wxEVT_LEFT_DOWN, down);
    // Each click of a double click counts.
    window->Bind(wxEVT_LEFT_DCLICK, down);
    window->Bind(wxEVT_LEFT_UP,
                 [mine, at, controls](wxMouseEvent& event)
                 {
                     event.Skip();
                     if (mine())
                         for (ZRRegionControl* c : controls())
                             c->OnButtonUpAt(at(event));
                 });
}

LRESULT ZRProcNaviControl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND)
    {
        const UINT id = LOWORD(wParam);
        if (wParam == eDialTurnedCommand)
        {
            SetAngle(ZRAngle(m_dial.GetAngle()));
            Post(new ZREventNotify(eDialNotifyCode, 0));
            return 0;
        }
        if (HIWORD(wParam) == BN_CLICKED)
        {
            switch (id)
            {
            case eTopId:
                Post(new ZREventKeyDown(0x26, 1, 0));
                return 0;
            case eLeftId:
                Post(new ZREventKeyDown(0x25, 1, 0));
                return 0;
            case eBottomId:
                Post(new ZREventKeyDown(0x28, 1, 0));
                return 0;
            case eRightId:
                Post(new ZREventKeyDown(0x27, 1, 0));
                return 0;
            case eConfirmId:
                Post(new ZREventChar(13, 1, 0));
                return 0;
            default:
                break;
            }
        }
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

int ZRProcNaviControl::Numeric(unsigned nChar, unsigned nRepCnt, unsigned nFlags)
{
    CWnd* parent = GetParent();
    CWnd* field = parent != nullptr && m_nNumericCtrl != kNone
                      ? parent->GetDlgItem(int(m_nNumericCtrl))
                      : nullptr;
    if (field != nullptr)
    {
        field->SetFocus();
        field->PostMessage(WM_CHAR, nChar, LPARAM(MAKELPARAM(nRepCnt, nFlags)));
    }
    return 1;
}

int ZRProcNaviControl::SpecialChar(unsigned nChar, unsigned nRepCnt, unsigned nFlags)
{
    if (nChar == ',' || nChar == '.')
        return Numeric('.', nRepCnt, nFlags);
    return 1;
}

ZRUniButton* ZRProcNaviControl::ButtonOfKey(unsigned nChar)
{
    switch (nChar)
    {
    case VK_RETURN:
        return &m_confirm;
    case VK_LEFT:
        return &m_left;
    case VK_UP:
        return &m_top;
    case VK_RIGHT:
        return &m_right;
    case VK_DOWN:
        return &m_bottom;
    default:
        return nullptr;
    }
}

int ZRProcNaviControl::SpecialKeyDown(unsigned nChar, unsigned, unsigned)
{
    // A plain window has no key handling of its own to run first.
    if (ZRUniButton* button = ButtonOfKey(nChar); button != nullptr && m_bButtonsMade)
        button->SetPressed(TRUE);
    return 1;
}

int ZRProcNaviControl::SpecialKeyUp(unsigned nChar, unsigned, unsigned)
{
    if (ZRUniButton* button = ButtonOfKey(nChar); button != nullptr && m_bButtonsMade)
        button->SetPressed(FALSE);
    return 1;
}
