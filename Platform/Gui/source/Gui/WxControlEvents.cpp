// Notifications of the basic wx controls as messages, class names, subclassing and tab order.
#include "WxControlEvents.h"

#include "CButton.h"
#include "CComboBox.h"
#include "CComboBoxEx.h"
#include "CEdit.h"
#include "CListBox.h"
#include "CScrollBar.h"
#include "CSliderCtrl.h"
#include "CSpinButtonCtrl.h"
#include "CStatic.h"
#include "CTabCtrl.h"
#include "ControlTypes.h"
#include "WxOwnerDrawButton.h"
#include "WxTrackBar.h"
#include "WxWindowLink.h"

#include <wx/bmpcbox.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// A WM_COMMAND notification: reflected to the control; the parent gets it when the control's
// map does not take it.
void NotifyCommand(wxWindow* window, UINT code)
{
    CWnd* wnd = zr::WndFromWx(window);
    if (wnd == nullptr)
        return;
    const WPARAM wParam = MAKEWPARAM(WORD(window->GetId()), WORD(code));
    const LPARAM lParam = reinterpret_cast<LPARAM>(wnd->GetSafeHwnd());
    if (wnd->FindMessageEntry(WM_REFLECT_BASE + WM_COMMAND, 0, 0) != nullptr &&
        wnd->WindowProc(WM_REFLECT_BASE + WM_COMMAND, wParam, lParam) != 0)
        return;
    // The parent's command routing decides whether anyone handles it.
    CWnd* parent = zr::WndFromWx(window->GetParent());
    AFX_CMDHANDLERINFO handler;
    if (parent != nullptr && parent->OnCmdMsg(UINT(window->GetId()), int(code), nullptr, &handler))
        parent->WindowProc(WM_COMMAND, wParam, lParam);
}

// A WM_HSCROLL of a slider or scroll bar: reflected to the control, then the parent's.
void NotifyScroll(wxWindow* window, UINT code, int position)
{
    CWnd* wnd = zr::WndFromWx(window);
    if (wnd == nullptr)
        return;
    const WPARAM wParam = MAKEWPARAM(WORD(code), WORD(short(position)));
    if (wnd->FindMessageEntry(WM_REFLECT_BASE + WM_HSCROLL, 0, 0) != nullptr)
    {
        wnd->WindowProc(WM_REFLECT_BASE + WM_HSCROLL, wParam,
                        reinterpret_cast<LPARAM>(wnd->GetSafeHwnd()));
        return;
    }
    CWnd* parent = zr::WndFromWx(window->GetParent());
    if (parent != nullptr && parent->FindMessageEntry(WM_HSCROLL, 0, 0) != nullptr)
        parent->WindowProc(WM_HSCROLL, wParam, reinterpret_cast<LPARAM>(wnd->GetSafeHwnd()));
}

UINT ScrollCodeOf(wxEventType type)
{
    if (type == wxEVT_SCROLL_LINEUP)
        return SB_LINELEFT;
    if (type == wxEVT_SCROLL_LINEDOWN)
        return SB_LINERIGHT;
    if (type == wxEVT_SCROLL_PAGEUP)
        return SB_PAGELEFT;
    if (type == wxEVT_SCROLL_PAGEDOWN)
        return SB_PAGERIGHT;
    if (type == wxEVT_SCROLL_THUMBTRACK)
        return SB_THUMBTRACK;
    if (type == wxEVT_SCROLL_THUMBRELEASE)
        return SB_THUMBPOSITION;
    return SB_ENDSCROLL;
}

void BindScrollEvents(wxWindow* window, bool scrollBar)
{
    auto handler = [window, scrollBar](wxScrollEvent& event)
    {
        event.Skip();
        CWnd* wnd = zr::WndFromWx(window);
        int position = event.GetPosition();
        if (auto* bar = dynamic_cast<CScrollBar*>(wnd); bar != nullptr && scrollBar)
        {
            int low = 0;
            bar->GetScrollRange(&low, nullptr);
            position += low;
        }
        NotifyScroll(window, ScrollCodeOf(event.GetEventType()), position);
    };
    window->Bind(wxEVT_SCROLL_LINEUP, handler);
    window->Bind(wxEVT_SCROLL_LINEDOWN, handler);
    window->Bind(wxEVT_SCROLL_PAGEUP, handler);
    window->Bind(wxEVT_SCROLL_PAGEDOWN, handler);
    window->Bind(wxEVT_SCROLL_THUMBTRACK, handler);
    window->Bind(wxEVT_SCROLL_THUMBRELEASE, handler);
    window->Bind(wxEVT_SCROLL_CHANGED, handler);
    window->Bind(wxEVT_SCROLL_TOP, handler);
    window->Bind(wxEVT_SCROLL_BOTTOM, handler);
}

// The spin's step as UDN_DELTAPOS before the position changes. The toolkit reports the new
// position; the old one is the spin's value unless the toolkit already took the new one, when
// the step is one either way.
void BindSpinEvents(wxSpinButton* spin)
{
    auto step = [spin](wxSpinEvent& event)
    {
        CWnd* wnd = zr::WndFromWx(spin);
        if (wnd == nullptr)
        {
            event.Skip();
            return;
        }
        NMUPDOWN change{};
        change.hdr.hwndFrom = wnd->GetSafeHwnd();
        change.hdr.idFrom = UINT_PTR(spin->GetId());
        change.hdr.code = UINT(UDN_DELTAPOS);
        change.iDelta = event.GetPosition() - spin->GetValue();
        if (change.iDelta == 0)
            change.iDelta = event.GetEventType() == wxEVT_SPIN_UP ? 1 : -1;
        change.iPos = event.GetPosition() - change.iDelta;
        LRESULT answer = 0;
        if (wnd->FindMessageEntry(WM_REFLECT_BASE + WM_NOTIFY, 0, 0) != nullptr)
            wnd->WindowProc(WM_REFLECT_BASE + WM_NOTIFY, reinterpret_cast<WPARAM>(&answer),
                            reinterpret_cast<LPARAM>(&change));
        if (answer != 0)
            event.Veto();
        else
            event.Skip();
    };
    spin->Bind(wxEVT_SPIN_UP, step);
    spin->Bind(wxEVT_SPIN_DOWN, step);
    spin->Bind(wxEVT_SPIN,
               [spin](wxSpinEvent& event)
               {
                   event.Skip();
                   if (auto* wnd = dynamic_cast<CSpinButtonCtrl*>(zr::WndFromWx(spin)))
                       wnd->UpdateBuddy();
               });
}

wxWindow* WxOfWnd(const CWnd* wnd)
{
    return wnd != nullptr ? wnd->m_pWxWindow : nullptr;
}

bool TakesTabFocus(wxWindow* w)
{
    return w->IsShown() && w->IsEnabled() && w->CanAcceptFocus() &&
           dynamic_cast<wxStaticText*>(w) == nullptr;
}
} // namespace

void zr::BindControlEvents(wxWindow* window)
{
    if (dynamic_cast<wxSlider*>(window) != nullptr ||
        dynamic_cast<zr::WxTrackBar*>(window) != nullptr)
        BindScrollEvents(window, false);
    else if (dynamic_cast<wxScrollBar*>(window) != nullptr)
        BindScrollEvents(window, true);
    else if (auto* spin = dynamic_cast<wxSpinButton*>(window))
        BindSpinEvents(spin);
    else if (dynamic_cast<wxComboBox*>(window) != nullptr ||
             dynamic_cast<wxChoice*>(window) != nullptr)
    {
        auto chosen = [window](wxCommandEvent& event)
        {
            event.Skip();
            NotifyCommand(window, CBN_SELCHANGE);
            NotifyCommand(window, CBN_SELENDOK);
        };
        window->Bind(wxEVT_COMBOBOX, chosen);
        window->Bind(wxEVT_CHOICE, chosen);
        window->Bind(wxEVT_TEXT,
                     [window](wxCommandEvent& event)
                     {
                         event.Skip();
                         NotifyCommand(window, CBN_EDITUPDATE);
                         NotifyCommand(window, CBN_EDITCHANGE);
                     });
        auto focus = [window](wxFocusEvent& event)
        {
            event.Skip();
            NotifyCommand(window,
                          event.GetEventType() == wxEVT_SET_FOCUS ? CBN_SETFOCUS : CBN_KILLFOCUS);
        };
        window->Bind(wxEVT_SET_FOCUS, focus);
        window->Bind(wxEVT_KILL_FOCUS, focus);
    }
    else if (dynamic_cast<wxListBox*>(window) != nullptr)
        window->Bind(wxEVT_LISTBOX,
                     [window](wxCommandEvent& event)
                     {
                         event.Skip();
                         NotifyCommand(window, LBN_SELCHANGE);
                     });
    else if (dynamic_cast<wxTextCtrl*>(window) != nullptr)
        window->Bind(wxEVT_TEXT,
                     [window](wxCommandEvent& event)
                     {
                         event.Skip();
                         NotifyCommand(window, EN_CHANGE);
                     });
    else if (dynamic_cast<wxCheckBox*>(window) != nullptr)
        window->Bind(wxEVT_CHECKBOX,
                     [window](wxCommandEvent& event)
                     {
                         event.Skip();
                         NotifyCommand(window, BN_CLICKED);
                     });
    else if (dynamic_cast<zr::WxOwnerDrawButton*>(window) != nullptr)
        // A click of an owner-drawn button goes to the button first when it takes reflected
        // commands; the parent gets it when the button does not keep it.
        window->Bind(wxEVT_BUTTON,
                     [window](wxCommandEvent& event)
                     {
                         CWnd* wnd = zr::WndFromWx(window);
                         if (event.GetEventObject() != window || wnd == nullptr ||
                             wnd->FindMessageEntry(WM_REFLECT_BASE + WM_COMMAND, 0, 0) == nullptr)
                         {
                             event.Skip();
                             return;
                         }
                         NotifyCommand(window, BN_CLICKED);
                     });
    else if (dynamic_cast<wxRadioButton*>(window) != nullptr)
        window->Bind(wxEVT_RADIOBUTTON,
                     [window](wxCommandEvent& event)
                     {
                         event.Skip();
                         NotifyCommand(window, BN_CLICKED);
                     });
}

DWORD zr::StyleOfWxControl(wxWindow* window)
{
    DWORD style = WS_CHILD;
    if (window->IsShown())
        style |= WS_VISIBLE;
    if (!window->IsEnabled())
        style |= WS_DISABLED;
    if (auto* check = dynamic_cast<wxCheckBox*>(window))
        style |= check->Is3State() ? BS_AUTO3STATE : BS_AUTOCHECKBOX;
    else if (dynamic_cast<wxRadioButton*>(window) != nullptr)
        // A radio button of a layout is read and set as its check, as a check box is.
        style |= BS_RADIOBUTTON;
    else if (auto* combo = dynamic_cast<wxComboBox*>(window))
        style |= combo->HasFlag(wxCB_READONLY) ? CBS_DROPDOWNLIST : CBS_DROPDOWN;
    else if (dynamic_cast<wxChoice*>(window) != nullptr)
        style |= CBS_DROPDOWNLIST;
    return style;
}

std::unique_ptr<CWnd> zr::MakeControlObject(wxWindow* window)
{
    std::unique_ptr<CWnd> made;
    if (dynamic_cast<wxBitmapComboBox*>(window) != nullptr)
        made = std::make_unique<CComboBoxEx>();
    else if (dynamic_cast<wxComboBox*>(window) != nullptr ||
             dynamic_cast<wxChoice*>(window) != nullptr)
        made = std::make_unique<CComboBox>();
    else if (dynamic_cast<wxTextCtrl*>(window) != nullptr)
        made = std::make_unique<CEdit>();
    else if (dynamic_cast<wxListBox*>(window) != nullptr)
        made = std::make_unique<CListBox>();
    else if (dynamic_cast<wxCheckBox*>(window) != nullptr ||
             dynamic_cast<wxRadioButton*>(window) != nullptr ||
             dynamic_cast<wxAnyButton*>(window) != nullptr)
        made = std::make_unique<CButton>();
    else if (dynamic_cast<wxSlider*>(window) != nullptr)
        made = std::make_unique<CSliderCtrl>();
    else if (dynamic_cast<wxScrollBar*>(window) != nullptr)
        made = std::make_unique<CScrollBar>();
    else if (dynamic_cast<wxSpinButton*>(window) != nullptr)
        made = std::make_unique<CSpinButtonCtrl>();
    if (made != nullptr)
        made->m_dwStyle = StyleOfWxControl(window);
    return made;
}

int GetClassName(HWND hWnd, LPSTR lpClassName, int nMaxCount)
{
    wxWindow* window = WxOfWnd(CWnd::FromHandle(hWnd));
    if (window == nullptr || lpClassName == nullptr || nMaxCount <= 0)
        return 0;
    std::string name;
    if (dynamic_cast<wxBitmapComboBox*>(window) != nullptr)
        name = "ComboBoxEx32";
    else if (dynamic_cast<wxComboBox*>(window) != nullptr ||
             dynamic_cast<wxChoice*>(window) != nullptr)
        name = "COMBOBOX";
    else if (dynamic_cast<wxTextCtrl*>(window) != nullptr)
        name = "EDIT";
    else if (dynamic_cast<wxListBox*>(window) != nullptr)
        name = "LISTBOX";
    else if (dynamic_cast<wxCheckBox*>(window) != nullptr ||
             dynamic_cast<wxRadioButton*>(window) != nullptr ||
             dynamic_cast<wxAnyButton*>(window) != nullptr)
        name = "BUTTON";
    else if (dynamic_cast<wxSlider*>(window) != nullptr ||
             dynamic_cast<zr::WxTrackBar*>(window) != nullptr)
        name = "msctls_trackbar32";
    else if (dynamic_cast<wxScrollBar*>(window) != nullptr)
        name = "SCROLLBAR";
    else if (dynamic_cast<wxSpinButton*>(window) != nullptr)
        name = "msctls_updown32";
    else if (dynamic_cast<wxStaticText*>(window) != nullptr)
        name = "STATIC";
    else if (dynamic_cast<wxDialog*>(window) != nullptr || dynamic_cast<wxPanel*>(window) != nullptr)
        name = "#32770";
    else
        name = wxString(window->GetClassInfo()->GetClassName()).utf8_str().data();
    const size_t n = std::min(name.size(), size_t(nMaxCount - 1));
    std::memcpy(lpClassName, name.data(), n);
    lpClassName[n] = '\0';
    return int(n);
}

BOOL zr::SubclassDlgItem(CWnd* control, UINT nID, CWnd* pParent)
{
    wxWindow* parent = WxOfWnd(pParent);
    if (control == nullptr || parent == nullptr)
        return FALSE;
    if (auto* label = dynamic_cast<CStatic*>(control))
        return label->SubclassDlgItem(nID, pParent);
    if (auto* tabs = dynamic_cast<CTabCtrl*>(control))
        return tabs->SubclassDlgItem(nID, pParent);
    if (auto* slider = dynamic_cast<CSliderCtrl*>(control);
        slider != nullptr && slider->IsDrawnTrackBar())
        return slider->SubclassDlgItem(nID, pParent);
    wxWindow* child = parent->FindWindow(int(nID));
    if (child == nullptr || child == parent)
        return FALSE;
    // The layout decides visibility, state and kind; a kind the object already has stays.
    const DWORD own = control->m_dwStyle;
    const DWORD layout = StyleOfWxControl(child);
    control->m_dwStyle = (layout & (WS_CHILD | WS_VISIBLE | WS_DISABLED)) |
                         (own & ~(WS_CHILD | WS_VISIBLE | WS_DISABLED | BS_TYPEMASK)) |
                         ((own & BS_TYPEMASK) != 0 ? own & BS_TYPEMASK : layout & BS_TYPEMASK);
    zr::AttachWxWindow(control, child);
    return TRUE;
}

CWnd* zr::GetNextDlgTabItem(CWnd* ctl, bool bPrevious)
{
    wxWindow* window = WxOfWnd(ctl);
    if (window == nullptr || window->GetParent() == nullptr)
        return nullptr;
    const wxWindowList& siblings = window->GetParent()->GetChildren();
    std::vector<wxWindow*> order(siblings.begin(), siblings.end());
    const auto at = std::find(order.begin(), order.end(), window);
    if (at == order.end())
        return nullptr;
    const size_t n = order.size();
    const size_t start = size_t(at - order.begin());
    for (size_t step = 1; step < n; ++step)
    {
        const size_t i = bPrevious ? (start + n - step) % n : (start + step) % n;
        if (TakesTabFocus(order[i]))
            return zr::WrapWxWindow(order[i]);
    }
    return ctl;
}

CWnd* zr::GetNextDlgGroupItem(CWnd* ctl, bool bPrevious)
{
    wxWindow* window = WxOfWnd(ctl);
    if (window == nullptr || window->GetParent() == nullptr)
        return nullptr;
    char kind[32] = {};
    GetClassName(ctl->GetSafeHwnd(), kind, int(sizeof kind));
    const wxWindowList& siblings = window->GetParent()->GetChildren();
    std::vector<wxWindow*> order(siblings.begin(), siblings.end());
    const auto at = std::find(order.begin(), order.end(), window);
    if (at == order.end())
        return nullptr;
    auto sameKind = [&](wxWindow* w)
    {
        char other[32] = {};
        CWnd* wnd = zr::WrapWxWindow(w);
        GetClassName(wnd->GetSafeHwnd(), other, int(sizeof other));
        return std::strcmp(kind, other) == 0;
    };
    auto startsGroup = [](wxWindow* w) { return w->HasFlag(wxRB_GROUP); };
    // The group: the run of controls of the same kind around ctl.
    size_t first = size_t(at - order.begin());
    while (first > 0 && sameKind(order[first - 1]) && !startsGroup(order[first]))
        --first;
    size_t last = size_t(at - order.begin());
    while (last + 1 < order.size() && sameKind(order[last + 1]) && !startsGroup(order[last + 1]))
        ++last;
    const size_t count = last - first + 1;
    const size_t here = size_t(at - order.begin()) - first;
    for (size_t step = 1; step < count; ++step)
    {
        const size_t i = first + (bPrevious ? (here + count - step) % count : (here + step) % count);
        if (order[i]->IsShown() && order[i]->IsEnabled())
            return zr::WrapWxWindow(order[i]);
    }
    return ctl;
}

BOOL zr::GetWindowRect(CWnd* wnd, RECT* rect)
{
    wxWindow* window = WxOfWnd(wnd);
    if (window == nullptr || rect == nullptr)
        return FALSE;
    const wxRect r = window->GetScreenRect();
    *rect = RECT{r.x, r.y, r.x + r.width, r.y + r.height};
    return TRUE;
}
