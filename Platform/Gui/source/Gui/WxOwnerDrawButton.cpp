// Owner-drawn buttons: painting through the button object, clicks, and taking a layout
// button's place.
#include "WxOwnerDrawButton.h"

#include "CButton.h"
#include "CDC.h"
#include "WxWindowLink.h"

#include <wx/dcclient.h>
#include <wx/sizer.h>

namespace zr
{
WxOwnerDrawButton::WxOwnerDrawButton(wxWindow* parent, int id, const wxString& label,
                                     const wxPoint& at, const wxSize& size)
    : wxControl(parent, id, at, size, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE)
{
    SetLabel(label);
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &WxOwnerDrawButton::OnPaint, this);
    auto press = [this](wxMouseEvent& event)
    {
        event.Skip();
        if (!IsEnabled())
            return;
        SetFocus();
        if (IsShownOnScreen() && !HasCapture())
            CaptureMouse();
        m_pushed = true;
        Refresh();
    };
    Bind(wxEVT_LEFT_DOWN, press);
    Bind(wxEVT_LEFT_DCLICK, press);
    Bind(wxEVT_LEFT_UP,
         [this](wxMouseEvent& event)
         {
             event.Skip();
             if (HasCapture())
                 ReleaseMouse();
             if (!m_pushed)
                 return;
             m_pushed = false;
             Refresh();
             if (wxRect(GetClientSize()).Contains(event.GetPosition()))
             {
                 wxCommandEvent click(wxEVT_BUTTON, GetId());
                 click.SetEventObject(this);
                 ProcessWindowEvent(click);
             }
         });
    Bind(wxEVT_MOUSE_CAPTURE_LOST,
         [this](wxMouseCaptureLostEvent&)
         {
             m_pushed = false;
             Refresh();
         });
    auto redraw = [this](wxFocusEvent& event)
    {
        event.Skip();
        Refresh();
    };
    Bind(wxEVT_SET_FOCUS, redraw);
    Bind(wxEVT_KILL_FOCUS, redraw);
}

wxSize WxOwnerDrawButton::DoGetBestSize() const
{
    const wxSize text = GetTextExtent(GetLabel());
    return wxSize(text.x + 16, text.y + 10);
}

void WxOwnerDrawButton::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    auto* button = dynamic_cast<CButton*>(WndFromWx(this));
    const wxSize size = GetClientSize();
    if (button == nullptr)
    {
        dc.SetBackground(wxBrush(GetBackgroundColour()));
        dc.Clear();
        return;
    }
    CDC cdc(&dc);
    DRAWITEMSTRUCT draw{};
    draw.CtlType = ODT_BUTTON;
    draw.CtlID = UINT(GetId());
    draw.itemAction = ODA_DRAWENTIRE;
    if (m_pushed || (button->GetState() & BST_PUSHED) != 0)
        draw.itemState |= ODS_SELECTED;
    if (HasFocus())
        draw.itemState |= ODS_FOCUS;
    if (!IsEnabled())
        draw.itemState |= ODS_DISABLED;
    draw.hwndItem = button->GetSafeHwnd();
    draw.hDC = reinterpret_cast<HDC>(&cdc);
    draw.rcItem = RECT{0, 0, size.x, size.y};
    LRESULT result = 0;
    button->OnChildNotify(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw), &result);
}

BOOL MakeButtonOwnerDrawn(CWnd* button)
{
    wxWindow* old = button != nullptr ? button->m_pWxWindow : nullptr;
    if (old == nullptr)
        return FALSE;
    if (dynamic_cast<WxOwnerDrawButton*>(old) != nullptr)
        return TRUE;
    auto* made = new WxOwnerDrawButton(old->GetParent(), old->GetId(), old->GetLabel(),
                                       old->GetPosition(), old->GetSize());
    made->SetMinSize(old->GetMinSize());
    made->Enable(old->IsEnabled());
    made->Show(old->IsShown());
    if (old->GetToolTip() != nullptr)
        made->SetToolTip(old->GetToolTipText());
    made->MoveAfterInTabOrder(old);
    if (wxSizer* sizer = old->GetContainingSizer())
        sizer->Replace(old, made);
    DetachWxWindow(button);
    AttachWxWindow(button, made);
    old->Destroy();
    if (made->GetParent() != nullptr)
        made->GetParent()->Layout();
    return TRUE;
}
} // namespace zr
