// The numeric field's pick button on screen: its window over the right end of the field, its
// looks, and press, drag and release.
#include "ZRBitmapLoading.h"
#include "ZRProcDrawing.h"
#include "ZRProcEdit.h"
#include "WxWindowLink.h"

#include <wx/dcclient.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>
#include <wx/window.h>

#include <algorithm>

namespace
{
// Pixels between the field's outer edge and the button.
constexpr int kProcEditButtonInset = 1;

// The button's window: part of the field, so never a stop of the Tab order of its own.
class ProcEditButtonWindow : public wxWindow
{
public:
    explicit ProcEditButtonWindow(wxWindow* parent)
        : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                   wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE)
    {
    }
    bool AcceptsFocus() const override { return false; }
    bool AcceptsFocusFromKeyboard() const override { return false; }
};
} // namespace

LRESULT ZRProcEdit::OnCreateMessage(WPARAM, LPARAM)
{
    LayoutButton();
    return 0;
}

void ZRProcEdit::LayoutButton()
{
    wxWindow* field = m_pWxWindow;
    if (field == nullptr || m_eButtonType == eNoButton || field->GetParent() == nullptr)
    {
        m_rcButton.SetRectEmpty();
        if (m_pButtonWnd != nullptr)
            m_pButtonWnd->Hide();
        return;
    }
    if (m_pButtonWnd == nullptr)
    {
        m_pButtonWnd = new ProcEditButtonWindow(field->GetParent());
        CString tip;
        tip.LoadString(3255);
        m_pButtonWnd->SetToolTip(wxString::FromUTF8(tip.GetString()));
        auto at = [this](const wxMouseEvent& event) {
            return POINT{event.GetX() + m_rcButton.left, event.GetY() + m_rcButton.top};
        };
        m_pButtonWnd->Bind(wxEVT_PAINT,
                           [this](wxPaintEvent&)
                           {
                               wxPaintDC dc(m_pButtonWnd);
                               DrawButton(m_bButtonPressed ? 2 : 1);
                           });
        m_pButtonWnd->Bind(wxEVT_LEFT_DOWN, [this, at](wxMouseEvent& e) { OnButtonDown(at(e)); });
        m_pButtonWnd->Bind(wxEVT_LEFT_DCLICK, [this, at](wxMouseEvent& e) { OnButtonDown(at(e)); });
        m_pButtonWnd->Bind(wxEVT_MOTION, [this, at](wxMouseEvent& e) { OnButtonMove(at(e)); });
        m_pButtonWnd->Bind(wxEVT_LEFT_UP, [this, at](wxMouseEvent& e) { OnButtonUp(at(e)); });
        m_pButtonWnd->Bind(wxEVT_MOUSE_CAPTURE_LOST,
                           [this](wxMouseCaptureLostEvent&) { m_bButtonPressed = 0; });
        m_pButtonWnd->Bind(wxEVT_DESTROY,
                           [this](wxWindowDestroyEvent& event)
                           {
                               event.Skip();
                               if (event.GetEventObject() == m_pButtonWnd)
                                   m_pButtonWnd = nullptr;
                           });
        // The button follows the field when the layout moves or sizes it.
        // (Only while this object is still the field's: it may be deleted before the field.)
        field->Bind(wxEVT_SIZE,
                    [this, field](wxSizeEvent& event)
                    {
                        event.Skip();
                        if (zr::WndFromWx(field) == this)
                            LayoutButton();
                    });
        field->Bind(wxEVT_SHOW,
                    [this, field](wxShowEvent& event)
                    {
                        event.Skip();
                        if (zr::WndFromWx(field) == this && m_pButtonWnd != nullptr)
                            m_pButtonWnd->Show(event.IsShown() && m_eButtonType != eNoButton);
                    });
        field->Bind(wxEVT_MOVE,
                    [this, field](wxMoveEvent& event)
                    {
                        event.Skip();
                        if (zr::WndFromWx(field) == this)
                            LayoutButton();
                    });
    }
    const wxSize size = field->GetSize();
    const int height = size.y - 2 * kProcEditButtonInset;
    const int width = m_nButtonWidth == -1 ? size.y * 8 / 10 : m_nButtonWidth;
    m_rcButton.SetRect(size.x - kProcEditButtonInset - width, kProcEditButtonInset,
                       size.x - kProcEditButtonInset, kProcEditButtonInset + height);
    const wxPoint origin = field->GetPosition();
    m_pButtonWnd->SetSize(origin.x + m_rcButton.left, origin.y + m_rcButton.top, m_rcButton.Width(),
                          m_rcButton.Height());
    m_pButtonWnd->Show(field->IsShown());
    m_pButtonWnd->Raise();
    m_pButtonWnd->Refresh();
}

HBITMAP ZRProcEdit::ButtonPicture(int look, int width, int height, HBITMAP picture,
                                  bool nearLeftEdge)
{
    using namespace zr::procdraw;
    HBITMAP bitmap = CreateBitmap32(width, height, ThemePixel(wxSYS_COLOUR_BTNFACE));
    if (bitmap == nullptr)
        return nullptr;
    const CRect all(0, 0, width, height);
    if (look & 2)
    {
        FramePixels(bitmap, all, ThemePixel(wxSYS_COLOUR_BTNSHADOW));
        if (picture != nullptr && width > 5 && height > 5)
            TransparentBltBitmap(bitmap, 2, 2, picture, RGB(0xC0, 0xC0, 0xC0));
        return bitmap;
    }
    if (look & 8)
    {
        // One pixel larger than the button upwards, downwards and away from the text: only the
        // line towards the text remains inside, in the field's own colour.
        const CRect flat =
            nearLeftEdge ? CRect(-1, -1, width, height + 1) : CRect(0, -1, width + 1, height + 1);
        FramePixels(bitmap, flat, ThemePixel(wxSYS_COLOUR_WINDOW));
    }
    else
        EdgePixels(bitmap, all, true);
    if (picture != nullptr)
        TransparentBltBitmap(bitmap, 1, 1, picture, RGB(0xC0, 0xC0, 0xC0));
    return bitmap;
}

void ZRProcEdit::DrawButton(int state)
{
    if (m_rcButton.Width() < 3 || m_rcButton.Height() < 3)
        return;
    const int look = (IsWindowEnabled() ? state : 4) | (m_nButtonState & 8);
    m_nButtonState = look;
    if (m_pButtonWnd == nullptr || !m_pButtonWnd->IsShownOnScreen())
        return;
    HBITMAP picture = ButtonPicture(look, m_rcButton.Width(), m_rcButton.Height(),
                                    m_bmButton.GetSafeHandle(), m_rcButton.left < 3);
    const wxBitmap shown = zr::procdraw::PixelsToWx(picture);
    DeleteObject(picture);
    if (shown.IsOk())
    {
        wxClientDC dc(m_pButtonWnd);
        dc.DrawBitmap(shown, 0, 0);
    }
}

void ZRProcEdit::OnButtonDown(POINT point)
{
    if (!m_rcButton.PtInRect(point) || (m_nButtonState & 4) != 0 || !IsWindowEnabled())
        return;
    SetFocus();
    // (A window not on screen cannot hold the pointer.)
    if (m_pButtonWnd != nullptr && m_pButtonWnd->IsShownOnScreen() && !m_pButtonWnd->HasCapture())
        m_pButtonWnd->CaptureMouse();
    m_bButtonPressed = 1;
    DrawButton(2);
}

void ZRProcEdit::OnButtonMove(POINT point)
{
    if (m_bButtonPressed)
        DrawButton(m_rcButton.PtInRect(point) ? 2 : 1);
}

void ZRProcEdit::OnButtonUp(POINT point)
{
    if (!m_bButtonPressed)
        return;
    ReleaseButton();
    if (m_rcButton.PtInRect(point))
        ButtonClicked();
}

void ZRProcEdit::ReleaseButton()
{
    if (m_pButtonWnd != nullptr && m_pButtonWnd->HasCapture())
        m_pButtonWnd->ReleaseMouse();
    m_bButtonPressed = 0;
    DrawButton(1);
}

BOOL ZRProcEdit::PreTranslateMessage(MSG* msg)
{
    if (msg != nullptr && msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE)
        m_nErrorId = -2;
    return BasePreTranslateMessage(msg);
}
