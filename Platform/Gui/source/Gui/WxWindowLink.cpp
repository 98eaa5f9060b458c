// Events of wx windows as window messages, and the window operations of CWnd over wx.
#include "WxWindowLink.h"

#include "CAnimateCtrl.h"
#include "CButton.h"
#include "CProgressCtrl.h"
#include "CStatic.h"
#include "CString.h"
#include "GdiWx.h"
#include "InputApi.h"
#include "WxControlEvents.h"
#include "WxInput.h"

#include <wx/animate.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/gauge.h>
#include <wx/stattext.h>
#include <wx/textentry.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include <map>
#include <memory>
#include <vector>

namespace
{
struct Link
{
    CWnd* wnd;
    std::unique_ptr<CWnd> owned; // an object made for a wx window that had none
};

std::map<wxWindow*, Link>& Links()
{
    static std::map<wxWindow*, Link> links;
    return links;
}

std::map<const CWnd*, wxDC*>& PaintContexts()
{
    static std::map<const CWnd*, wxDC*> contexts;
    return contexts;
}

HCURSOR g_cursorRequested = nullptr;


bool Handles(CWnd* wnd, UINT message)
{
    return wnd->FindMessageEntry(message, 0, 0) != nullptr;
}

UINT MouseFlags(const wxMouseEvent& event)
{
    UINT flags = 0;
    if (event.LeftIsDown())
        flags |= 0x0001;
    if (event.RightIsDown())
        flags |= 0x0002;
    if (event.ShiftDown())
        flags |= 0x0004;
    if (event.ControlDown())
        flags |= 0x0008;
    return flags;
}

// The toolkit events being handled as messages, innermost last: Default () of the window an
// event came to lets the toolkit's own handling run after the handler.
struct HandledEvent
{
    CWnd* wnd;
    UINT message;
    wxEvent* event;
};
std::vector<HandledEvent>& HandledEvents()
{
    static std::vector<HandledEvent> events;
    return events;
}

// Hands a toolkit event to the window's message handler as message; the toolkit's handling is
// skipped unless the handler asks for the default handling.
void DeliverAsMessage(CWnd* wnd, wxEvent& event, UINT message, WPARAM wParam, LPARAM lParam)
{
    HandledEvents().push_back(HandledEvent{wnd, message, &event});
    wnd->WindowProc(message, wParam, lParam);
    HandledEvents().pop_back();
}

// The key flags word of a key message (repeat count 1 in the low word).
LPARAM KeyLParam(const wxKeyEvent& event, bool down, bool repeat)
{
    WORD flags = WORD(event.GetRawKeyFlags() & 0xFF);
    if (event.AltDown())
        flags |= KF_ALTDOWN;
    if (!down)
        flags |= KF_UP | KF_REPEAT;
    else if (repeat)
        flags |= KF_REPEAT;
    return MAKELPARAM(1, flags);
}

std::map<int, bool>& LinkKeysDown()
{
    static std::map<int, bool> keys;
    return keys;
}

void BindInputMessages(wxWindow* window)
{
    auto keyHandler = [window](wxKeyEvent& event)
    {
        CWnd* wnd = zr::WndFromWx(window);
        const wxEventType type = event.GetEventType();
        UINT message = 0;
        WPARAM wParam = 0;
        LPARAM lParam = 0;
        if (type == wxEVT_CHAR)
        {
            int ch = int(event.GetUnicodeKey());
            if (ch == WXK_NONE)
                ch = event.GetKeyCode() < 0x80 ? event.GetKeyCode() : 0;
            message = event.AltDown() ? WM_SYSCHAR : WM_CHAR;
            wParam = WPARAM(ch);
            lParam = MAKELPARAM(1, event.AltDown() ? KF_ALTDOWN : 0);
        }
        else
        {
            const int vk = zr::WxInput::VirtualKeyOf(event.GetKeyCode());
            const bool down = type == wxEVT_KEY_DOWN;
            const bool sys = event.AltDown() || vk == VK_MENU || vk == 0x79;
            message = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
            wParam = WPARAM(vk);
            bool& isDown = LinkKeysDown()[vk];
            lParam = KeyLParam(event, down, down && isDown);
            isDown = down;
            if (vk == 0)
                message = 0;
        }
        if (wnd == nullptr || message == 0 || wParam == 0 || !Handles(wnd, message))
        {
            event.Skip();
            return;
        }
        DeliverAsMessage(wnd, event, message, wParam, lParam);
    };
    window->Bind(wxEVT_KEY_DOWN, keyHandler);
    window->Bind(wxEVT_KEY_UP, keyHandler);
    window->Bind(wxEVT_CHAR, keyHandler);
    auto focusHandler = [window](wxFocusEvent& event)
    {
        CWnd* wnd = zr::WndFromWx(window);
        const UINT message = event.GetEventType() == wxEVT_SET_FOCUS ? WM_SETFOCUS : WM_KILLFOCUS;
        // The toolkit keeps its own focus handling (caret, selection) whatever the handler does.
        event.Skip();
        if (wnd == nullptr || !Handles(wnd, message))
            return;
        CWnd* other = zr::WndFromWx(event.GetWindow());
        DeliverAsMessage(wnd, event, message,
                         reinterpret_cast<WPARAM>(other != nullptr ? other->GetSafeHwnd() : nullptr),
                         0);
    };
    window->Bind(wxEVT_SET_FOCUS, focusHandler);
    window->Bind(wxEVT_KILL_FOCUS, focusHandler);
    window->Bind(wxEVT_LEFT_UP,
                 [window](wxMouseEvent& event)
                 {
                     CWnd* wnd = zr::WndFromWx(window);
                     if (wnd == nullptr || !Handles(wnd, WM_LBUTTONUP))
                     {
                         event.Skip();
                         return;
                     }
                     UINT flags = MouseFlags(event) & ~UINT(0x0001);
                     DeliverAsMessage(wnd, event, WM_LBUTTONUP, flags,
                                      MAKELPARAM(event.GetX(), event.GetY()));
                 });
}

// The MK_ key-state word of a mouse event.
WPARAM MouseKeys(const wxMouseEvent& event)
{
    WPARAM keys = 0;
    if (event.LeftIsDown())
        keys |= MK_LBUTTON;
    if (event.RightIsDown())
        keys |= MK_RBUTTON;
    if (event.MiddleIsDown())
        keys |= MK_MBUTTON;
    if (event.ShiftDown())
        keys |= MK_SHIFT;
    if (event.ControlDown())
        keys |= MK_CONTROL;
    return keys;
}

// A button press asks the window first whether it activates (WM_MOUSEACTIVATE with the
// top-level window, the client hit test and the button message); true when the answer drops
// the press.
bool MouseActivateDropsPress(CWnd* wnd, wxWindow* window, UINT buttonMessage)
{
    if (wnd == nullptr || !Handles(wnd, WM_MOUSEACTIVATE))
        return false;
    CWnd* top = zr::WndFromWx(wxGetTopLevelParent(window));
    const LRESULT answer = wnd->WindowProc(
        WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top != nullptr ? top->GetSafeHwnd() : nullptr),
        MAKELPARAM(HTCLIENT, buttonMessage));
    return answer == MA_ACTIVATEANDEAT || answer == MA_NOACTIVATEANDEAT;
}

// Mouse events as the messages of the window's map (client pixels; the wheel: desktop pixels
// and the distance in the high word); without a handler wx handles them.
void BindMouseMessages(wxWindow* window)
{
    struct Kind
    {
        wxEventTypeTag<wxMouseEvent> type;
        UINT message;
        bool press;
    };
    const Kind kinds[] = {
        {wxEVT_MOTION, WM_MOUSEMOVE, false},     {wxEVT_RIGHT_DOWN, WM_RBUTTONDOWN, true},
        {wxEVT_RIGHT_UP, WM_RBUTTONUP, false},   {wxEVT_MIDDLE_DOWN, WM_MBUTTONDOWN, true},
        {wxEVT_MIDDLE_UP, WM_MBUTTONUP, false},  {wxEVT_MIDDLE_DCLICK, WM_MBUTTONDBLCLK, false},
        {wxEVT_MOUSEWHEEL, WM_MOUSEWHEEL, false}};
    for (const Kind& kind : kinds)
    {
        window->Bind(kind.type,
                     [window, kind](wxMouseEvent& event)
                     {
                         CWnd* wnd = zr::WndFromWx(window);
                         if (kind.press && MouseActivateDropsPress(wnd, window, kind.message))
                             return;
                         if (wnd == nullptr || !Handles(wnd, kind.message))
                         {
                             event.Skip();
                             return;
                         }
                         WPARAM wParam = MouseKeys(event);
                         LPARAM lParam = MAKELPARAM(event.GetX(), event.GetY());
                         if (kind.message == WM_MOUSEWHEEL)
                         {
                             const int delta =
                                 event.GetWheelDelta() > 0 ? event.GetWheelDelta() : WHEEL_DELTA;
                             const int z = event.GetWheelRotation() * WHEEL_DELTA / delta;
                             const wxPoint screen = window->ClientToScreen(event.GetPosition());
                             wParam = MAKEWPARAM(WORD(wParam), WORD(short(z)));
                             lParam = MAKELPARAM(screen.x, screen.y);
                         }
                         DeliverAsMessage(wnd, event, kind.message, wParam, lParam);
                     });
    }
}

// The default handling of a message the window is handling.
LRESULT DefaultHandling(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto& events = HandledEvents();
    for (auto it = events.rbegin(); it != events.rend(); ++it)
    {
        if (it->wnd == wnd && it->message == message)
        {
            it->event->Skip();
            return 0;
        }
    }
    return wnd->DefWindowProc(message, wParam, lParam);
}

void BindEvents(wxWindow* window)
{
    BindInputMessages(window);
    zr::BindControlEvents(window);
    window->Bind(wxEVT_PAINT,
                 [window](wxPaintEvent& event)
                 {
                     CWnd* wnd = zr::WndFromWx(window);
                     if (wnd == nullptr || !Handles(wnd, WM_PAINT))
                     {
                         event.Skip();
                         return;
                     }
                     wxPaintDC dc(window);
                     PaintContexts()[wnd] = &dc;
                     wnd->WindowProc(WM_PAINT, 0, 0);
                     PaintContexts().erase(wnd);
                     // Lines drawn inverted over the window come on top of its contents.
                     zr::DrawInvertedLines(window, dc);
                 });
    BindMouseMessages(window);
    window->Bind(wxEVT_SIZE,
                 [window](wxSizeEvent& event)
                 {
                     // wx lays the window out whatever the handler does.
                     event.Skip();
                     CWnd* wnd = zr::WndFromWx(window);
                     if (wnd == nullptr || !Handles(wnd, WM_SIZE))
                         return;
                     const wxSize client = window->GetClientSize();
                     wnd->WindowProc(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.x, client.y));
                 });
    window->Bind(wxEVT_ERASE_BACKGROUND,
                 [window](wxEraseEvent& event)
                 {
                     CWnd* wnd = zr::WndFromWx(window);
                     if (wnd == nullptr || !Handles(wnd, WM_ERASEBKGND) ||
                         wnd->WindowProc(WM_ERASEBKGND, 0, 0) == 0)
                         event.Skip();
                 });
    window->Bind(wxEVT_LEFT_DOWN,
                 [window](wxMouseEvent& event)
                 {
                     CWnd* wnd = zr::WndFromWx(window);
                     if (MouseActivateDropsPress(wnd, window, WM_LBUTTONDOWN))
                         return;
                     // The default processing follows the handler, as it does after the
                     // base class's handler.
                     event.Skip();
                     // A static control lets clicks through unless it has the notify style.
                     if (wnd == nullptr || (wnd->IsKindOf(RUNTIME_CLASS(CStatic)) &&
                                            (wnd->GetStyle() & SS_NOTIFY) == 0))
                         return;
                     wnd->WindowProc(WM_LBUTTONDOWN, MouseFlags(event),
                                     MAKELPARAM(event.GetX(), event.GetY()));
                 });
    window->Bind(wxEVT_SET_CURSOR,
                 [window](wxSetCursorEvent& event)
                 {
                     CWnd* wnd = zr::WndFromWx(window);
                     if (wnd == nullptr || !Handles(wnd, WM_SETCURSOR))
                     {
                         event.Skip();
                         return;
                     }
                     g_cursorRequested = nullptr;
                     const LRESULT taken =
                         wnd->WindowProc(WM_SETCURSOR, reinterpret_cast<WPARAM>(wnd->m_hWnd),
                                         MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
                     if (taken && g_cursorRequested != nullptr)
                         event.SetCursor(zr::ToWxCursor(g_cursorRequested));
                     else
                         event.Skip();
                 });
    window->Bind(
        wxEVT_BUTTON,
        [window](wxCommandEvent& event)
        {
            CWnd* wnd = zr::WndFromWx(window);
            const int id = event.GetId();
            const UINT command = id == wxID_CANCEL ? IDCANCEL : id == wxID_OK ? IDOK : UINT(id);
            AFX_CMDHANDLERINFO handler;
            if (wnd == nullptr || !wnd->OnCmdMsg(command, BN_CLICKED, nullptr, &handler))
            {
                event.Skip();
                return;
            }
            CWnd* control = zr::WndFromWx(dynamic_cast<wxWindow*>(event.GetEventObject()));
            wnd->WindowProc(WM_COMMAND, MAKEWPARAM(command, BN_CLICKED),
                            reinterpret_cast<LPARAM>(control ? control->m_hWnd : nullptr));
        });
    window->Bind(wxEVT_CLOSE_WINDOW,
                 [window](wxCloseEvent& event)
                 {
                     CWnd* wnd = zr::WndFromWx(window);
                     if (wnd == nullptr)
                     {
                         event.Skip();
                         return;
                     }
                     // WM_CLOSE's default handling destroys the window through its object.
                     wnd->WindowProc(WM_CLOSE, 0, 0);
                 });
    window->Bind(wxEVT_DESTROY,
                 [window](wxWindowDestroyEvent& event)
                 {
                     event.Skip();
                     if (event.GetEventObject() != window)
                         return;
                     auto it = Links().find(window);
                     if (it == Links().end())
                         return;
                     CWnd* wnd = it->second.wnd;
                     std::unique_ptr<CWnd> owned = std::move(it->second.owned);
                     Links().erase(it);
                     if (wnd == nullptr)
                         return;
                     wnd->m_pWxWindow = nullptr;
                     if (wnd->m_hWnd != nullptr)
                         ::DestroyWindow(wnd->m_hWnd);
                 });
}

wxWindow* Wx(const CWnd* wnd)
{
    return wnd != nullptr ? wnd->m_pWxWindow : nullptr;
}
} // namespace

void zr::AttachWxWindow(CWnd* wnd, wxWindow* window)
{
    if (wnd == nullptr || window == nullptr)
        return;
    DetachWxWindow(wnd);
    auto it = Links().find(window);
    if (it != Links().end())
    {
        // The window had an object already: the new one takes its place.
        if (it->second.wnd != nullptr)
            it->second.wnd->m_pWxWindow = nullptr;
        it->second.owned.reset();
        it->second.wnd = wnd;
    }
    else
    {
        Links()[window] = Link{wnd, nullptr};
        BindEvents(window);
    }
    wnd->m_pWxWindow = window;
    if (wnd->m_hWnd == nullptr || !::IsWindow(wnd->m_hWnd))
    {
        wnd->m_hWnd = nullptr;
        wnd->CreateHandle();
    }
}

void zr::DetachWxWindow(CWnd* wnd)
{
    if (wnd == nullptr || wnd->m_pWxWindow == nullptr)
        return;
    auto it = Links().find(wnd->m_pWxWindow);
    if (it != Links().end() && it->second.wnd == wnd)
        it->second.wnd = nullptr;
    wnd->m_pWxWindow = nullptr;
}

BOOL zr::DestroyWxWindow(CWnd* wnd)
{
    if (wnd == nullptr)
        return FALSE;
    wxWindow* window = wnd->m_pWxWindow;
    DetachWxWindow(wnd);
    if (window != nullptr)
    {
        auto it = Links().find(window);
        if (it != Links().end())
            Links().erase(it);
        if (auto* top = dynamic_cast<wxTopLevelWindow*>(window))
            top->Hide();
        window->Destroy();
    }
    return wnd->m_hWnd != nullptr ? ::DestroyWindow(wnd->m_hWnd) : window != nullptr;
}

CWnd* zr::WndFromWx(wxWindow* window)
{
    if (window == nullptr)
        return nullptr;
    auto it = Links().find(window);
    return it != Links().end() ? it->second.wnd : nullptr;
}

CWnd* zr::WrapWxWindow(wxWindow* window)
{
    if (window == nullptr)
        return nullptr;
    if (CWnd* wnd = WndFromWx(window))
        return wnd;
    std::unique_ptr<CWnd> made = zr::MakeControlObject(window);
    if (made == nullptr && dynamic_cast<wxGauge*>(window) != nullptr)
        made = std::make_unique<CProgressCtrl>();
    else if (made == nullptr && dynamic_cast<wxAnimationCtrlBase*>(window) != nullptr)
        made = std::make_unique<CAnimateCtrl>();
    else if (made == nullptr && dynamic_cast<wxStaticText*>(window) != nullptr)
        made = std::make_unique<CStatic>();
    else if (made == nullptr)
        made = std::make_unique<CWnd>();
    CWnd* wnd = made.get();
    AttachWxWindow(wnd, window);
    Links()[window].owned = std::move(made);
    return wnd;
}

wxDC* zr::CurrentPaintDC(const CWnd* wnd)
{
    auto it = PaintContexts().find(wnd);
    return it != PaintContexts().end() ? it->second : nullptr;
}

HCURSOR SetCursor(HCURSOR hCursor)
{
    const HCURSOR before = g_cursorRequested;
    g_cursorRequested = hCursor;
    return before;
}

BOOL CWnd::EnableWindow(BOOL bEnable)
{
    wxWindow* window = Wx(this);
    if (window == nullptr)
        return FALSE;
    const BOOL wasDisabled = !window->IsEnabled();
    window->Enable(bEnable != FALSE);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const
{
    wxWindow* window = Wx(this);
    return window != nullptr && window->IsEnabled();
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    wxWindow* window = Wx(this);
    if (window == nullptr)
        return FALSE;
    const BOOL wasVisible = window->IsShown();
    window->Show(nCmdShow != SW_HIDE);
    if (window->GetParent() != nullptr)
        window->GetParent()->Layout();
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const
{
    wxWindow* window = Wx(this);
    return window != nullptr && window->IsShown();
}

BOOL CWnd::SetForegroundWindow()
{
    wxWindow* window = Wx(this);
    if (window == nullptr)
        return FALSE;
    window->Raise();
    return TRUE;
}

void CWnd::SetWindowText(LPCTSTR lpszString)
{
    wxWindow* window = Wx(this);
    if (window == nullptr)
        return;
    const wxString text = wxString::FromUTF8(lpszString != nullptr ? lpszString : "");
    // Edits and the edit part of combo boxes hold their text as their value.
    if (auto* entry = dynamic_cast<wxTextEntry*>(window))
        entry->ChangeValue(text);
    else
        window->SetLabel(text);
}

void CWnd::GetWindowText(CString& rString) const
{
    wxWindow* window = Wx(this);
    if (window == nullptr)
        rString = "";
    else if (auto* entry = dynamic_cast<wxTextEntry*>(window))
        rString = entry->GetValue().utf8_str().data();
    else
        rString = window->GetLabel().utf8_str().data();
}

CWnd* CWnd::SetFocus()
{
    return CWnd::FromHandle(::SetFocus(m_hWnd));
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    CWnd* other = CWnd::FromHandle(hWnd);
    wxWindow* window = Wx(other);
    if (window == nullptr || m_pWxWindow != nullptr)
        return FALSE;
    zr::AttachWxWindow(this, window);
    return TRUE;
}

HWND CWnd::UnsubclassWindow()
{
    const HWND handle = m_hWnd;
    zr::DetachWxWindow(this);
    return handle;
}

void CWnd::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    DefaultHandling(this, WM_CHAR, nChar, MAKELPARAM(nRepCnt, nFlags));
}

void CWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    DefaultHandling(this, WM_KEYDOWN, nChar, MAKELPARAM(nRepCnt, nFlags));
}

void CWnd::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    DefaultHandling(this, WM_KEYUP, nChar, MAKELPARAM(nRepCnt, nFlags));
}

void CWnd::OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    DefaultHandling(this, WM_SYSKEYDOWN, nChar, MAKELPARAM(nRepCnt, nFlags));
}

void CWnd::OnSysKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    DefaultHandling(this, WM_SYSKEYUP, nChar, MAKELPARAM(nRepCnt, nFlags));
}

void CWnd::OnSetFocus(CWnd* pOldWnd)
{
    DefaultHandling(this, WM_SETFOCUS,
                    reinterpret_cast<WPARAM>(pOldWnd ? pOldWnd->GetSafeHwnd() : nullptr), 0);
}

void CWnd::OnKillFocus(CWnd* pNewWnd)
{
    DefaultHandling(this, WM_KILLFOCUS,
                    reinterpret_cast<WPARAM>(pNewWnd ? pNewWnd->GetSafeHwnd() : nullptr), 0);
}

void CWnd::OnLButtonDown(UINT nFlags, POINT point)
{
    // The toolkit's handling of a button press runs after the handler in any case.
    if (HandledEvents().empty() || HandledEvents().back().wnd != this)
        DefWindowProc(WM_LBUTTONDOWN, nFlags, MAKELPARAM(point.x, point.y));
}

void CWnd::OnLButtonUp(UINT nFlags, POINT point)
{
    DefaultHandling(this, WM_LBUTTONUP, nFlags, MAKELPARAM(point.x, point.y));
}

LRESULT CWnd::Default()
{
    auto& events = HandledEvents();
    for (auto it = events.rbegin(); it != events.rend(); ++it)
    {
        if (it->wnd == this)
        {
            it->event->Skip();
            return 0;
        }
    }
    return 0;
}

void CWnd::Invalidate(BOOL bErase)
{
    if (wxWindow* window = Wx(this))
        window->Refresh(bErase != FALSE);
}

BOOL CWnd::GetClientRect(RECT* lpRect) const
{
    if (lpRect == nullptr)
        return FALSE;
    *lpRect = RECT{0, 0, 0, 0};
    wxWindow* window = Wx(this);
    if (window == nullptr)
        return FALSE;
    const wxSize size = window->GetClientSize();
    lpRect->right = size.x;
    lpRect->bottom = size.y;
    return TRUE;
}

void CWnd::UpdateWindow()
{
    if (wxWindow* window = Wx(this))
        window->Update();
}

BOOL CWnd::RedrawWindow(const RECT*, void*, UINT flags)
{
    wxWindow* window = Wx(this);
    if (window == nullptr)
        return FALSE;
    if (flags & RDW_INVALIDATE)
        window->Refresh((flags & RDW_ERASE) != 0);
    if (flags & RDW_UPDATENOW)
        window->Update();
    return TRUE;
}

CWnd* CWnd::GetDlgItem(int nID) const
{
    wxWindow* window = Wx(this);
    if (window == nullptr)
        return nullptr;
    return zr::WrapWxWindow(window->FindWindow(nID));
}

int CWnd::GetDlgCtrlID() const
{
    wxWindow* window = Wx(this);
    return window != nullptr ? window->GetId() : 0;
}

CWnd* CWnd::GetParent() const
{
    wxWindow* window = Wx(this);
    return window != nullptr ? zr::WndFromWx(window->GetParent()) : nullptr;
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    const DWORD before = m_dwStyle;
    m_dwStyle = (m_dwStyle & ~dwRemove) | dwAdd;
    if ((nFlags & SWP_FRAMECHANGED) != 0)
        Invalidate(TRUE);
    return before != m_dwStyle;
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    const DWORD before = m_dwExStyle;
    m_dwExStyle = (m_dwExStyle & ~dwRemove) | dwAdd;
    if ((nFlags & SWP_FRAMECHANGED) != 0)
        Invalidate(TRUE);
    return before != m_dwExStyle;
}

void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    wxWindow* window = Wx(this);
    if (window == nullptr)
        return;
    if (auto* top = dynamic_cast<wxTopLevelWindow*>(window))
        top->CentreOnParent();
    else
        window->Centre();
    (void)pAlternateOwner;
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    m_pFont = pFont;
    LOGFONTA lf;
    wxWindow* window = Wx(this);
    if (window != nullptr && pFont != nullptr && pFont->GetLogFont(&lf) != 0)
        window->SetFont(zr::ToWxFont(lf));
    if (bRedraw)
        Invalidate(TRUE);
}
