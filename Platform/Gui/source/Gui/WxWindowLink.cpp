// Events of wx windows as window messages, and the window operations of CWnd over wx.
#include "WxWindowLink.h"

#include "CAnimateCtrl.h"
#include "CButton.h"
#include "CProgressCtrl.h"
#include "CStatic.h"
#include "CString.h"
#include "GdiWx.h"

#include <wx/animate.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/gauge.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include <map>
#include <memory>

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

void BindEvents(wxWindow* window)
{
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
                 });
    window->Bind(wxEVT_LEFT_DOWN,
                 [window](wxMouseEvent& event)
                 {
                     // The default processing follows the handler, as it does after the
                     // base class's handler.
                     event.Skip();
                     CWnd* wnd = zr::WndFromWx(window);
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
            if (wnd == nullptr || wnd->FindMessageEntry(WM_COMMAND, BN_CLICKED, command) == nullptr)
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
    std::unique_ptr<CWnd> made;
    if (dynamic_cast<wxButton*>(window) != nullptr)
        made = std::make_unique<CButton>();
    else if (dynamic_cast<wxGauge*>(window) != nullptr)
        made = std::make_unique<CProgressCtrl>();
    else if (dynamic_cast<wxAnimationCtrlBase*>(window) != nullptr)
        made = std::make_unique<CAnimateCtrl>();
    else if (dynamic_cast<wxStaticText*>(window) != nullptr)
        made = std::make_unique<CStatic>();
    else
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

void CWnd::SetWindowText(LPCTSTR lpszString)
{
    if (wxWindow* window = Wx(this))
        window->SetLabel(wxString::FromUTF8(lpszString != nullptr ? lpszString : ""));
}

void CWnd::GetWindowText(CString& rString) const
{
    wxWindow* window = Wx(this);
    rString = window != nullptr ? window->GetLabel().utf8_str().data() : "";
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
