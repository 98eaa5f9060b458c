// The message side of CWnd over the handle table and the thread queues.
#include "CWnd.h"

#include "MessageQueue.h"
#include "WindowTable.h"

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    // The derived parts are gone, so no message can be handled any more: only the handle,
    // its queued messages, timers and waiting senders are let go.
    std::shared_ptr<zr::MessageQueue> owner;
    CWnd* wnd = nullptr;
    if (m_hWnd != nullptr && zr::WindowTable::Instance().Find(m_hWnd, &wnd, &owner) && wnd == this)
    {
        zr::WindowTable::Instance().Remove(m_hWnd);
        owner->ForgetWindow(m_hWnd);
    }
}

BOOL CWnd::CreateHandle()
{
    if (m_hWnd != nullptr && zr::WindowTable::Instance().Window(m_hWnd) == this)
        return FALSE;
    m_hWnd = zr::WindowTable::Instance().Add(this, zr::MessageQueue::Current());
    if (WindowProc(WM_CREATE, 0, 0) == -1)
    {
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    return hWnd != nullptr ? zr::WindowTable::Instance().Window(hWnd) : nullptr;
}

BOOL CWnd::DestroyWindow()
{
    return m_hWnd != nullptr ? ::DestroyWindow(m_hWnd) : FALSE;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_hWnd != nullptr ? ::PostMessage(m_hWnd, message, wParam, lParam) : FALSE;
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer)
{
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent)
{
    return ::KillTimer(m_hWnd, nIDEvent);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (OnWndMsg(message, wParam, lParam, &result))
        return result;
    return DefWindowProc(message, wParam, lParam);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND)
    {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        if (pResult != nullptr)
            *pResult = 0;
        return TRUE;
    }
    // Notifications find their handler by code and sender id: lParam points at the header
    // every notification record starts with (NMHDR of the window layer).
    struct NotifyHeader
    {
        HWND hwndFrom;
        UINT_PTR idFrom;
        UINT code;
    };
    constexpr UINT kNotify = 0x004E;
    const auto* header =
        message == kNotify ? reinterpret_cast<const NotifyHeader*>(lParam) : nullptr;
    const AFX_MSGMAP_ENTRY* entry =
        header != nullptr ? FindMessageEntry(message, header->code, UINT(header->idFrom))
                          : FindMessageEntry(message, 0, 0);
    if (entry == nullptr)
        return FALSE;
    const LRESULT result = entry->pfn(this, wParam, lParam);
    if (pResult != nullptr)
        *pResult = result;
    return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = static_cast<UINT>(wParam & 0xFFFF);
    // The code is a 16-bit word of wParam; notification codes are small and positive. Code 1
    // without a control is an accelerator's command, which is handled as the menu command.
    int code = static_cast<int>((wParam >> 16) & 0xFFFF);
    if (code == 1 && lParam == 0)
        code = CN_COMMAND;
    return OnCmdMsg(id, code, nullptr, nullptr);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM, LPARAM)
{
    if (message == WM_CLOSE)
        DestroyWindow();
    return 0;
}

void CWnd::PostNcDestroy() {}
