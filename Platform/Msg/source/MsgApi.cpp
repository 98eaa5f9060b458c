// The message functions over the handle table and the thread queues.
#include "MsgApi.h"

#include "CWinApp.h"

#include "CWnd.h"
#include "MessageQueue.h"
#include "WindowTable.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>
#include <string>

namespace
{
// The owner's queue of a handle when that owner is the calling thread; null otherwise.
std::shared_ptr<zr::MessageQueue> OwnQueue(HWND hWnd, CWnd** wnd = nullptr)
{
    std::shared_ptr<zr::MessageQueue> owner;
    if (hWnd == nullptr || !zr::WindowTable::Instance().Find(hWnd, wnd, &owner))
        return nullptr;
    return owner == zr::MessageQueue::Current() ? owner : nullptr;
}

MSG MakeMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return MSG{hWnd, message, wParam, lParam, 0, POINT{0, 0}};
}

struct NoCaseLess
{
    bool operator()(const std::string& a, const std::string& b) const
    {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                            [](unsigned char x, unsigned char y)
                                            { return std::tolower(x) < std::tolower(y); });
    }
};
} // namespace

BOOL PostMessage(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    std::shared_ptr<zr::MessageQueue> owner;
    if (hWnd == nullptr)
        owner = zr::MessageQueue::Current();
    else if (!zr::WindowTable::Instance().Find(hWnd, nullptr, &owner))
        return FALSE;
    return owner->Post(MakeMessage(hWnd, Msg, wParam, lParam)) ? TRUE : FALSE;
}

LRESULT SendMessage(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    CWnd* wnd = nullptr;
    std::shared_ptr<zr::MessageQueue> owner;
    if (hWnd == nullptr || !zr::WindowTable::Instance().Find(hWnd, &wnd, &owner))
        return 0;
    // The object is safe to call on its own thread: only that thread destroys it.
    if (owner == zr::MessageQueue::Current())
        return wnd->WindowProc(Msg, wParam, lParam);
    return owner->SendFromOtherThread(hWnd, Msg, wParam, lParam);
}

void PostQuitMessage(int nExitCode)
{
    zr::MessageQueue::Current()->Post(MakeMessage(nullptr, WM_QUIT, WPARAM(nExitCode), 0));
}

UINT RegisterWindowMessage(LPCSTR lpString)
{
    static std::mutex mutex;
    static std::map<std::string, UINT, NoCaseLess> numbers;
    if (lpString == nullptr || *lpString == '\0')
        return 0;
    std::lock_guard<std::mutex> lock(mutex);
    auto it = numbers.find(lpString);
    if (it != numbers.end())
        return it->second;
    const size_t next = 0xC000 + numbers.size();
    if (next > 0xFFFF)
        return 0;
    numbers.emplace(lpString, UINT(next));
    return UINT(next);
}

BOOL GetMessage(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax)
{
    return zr::MessageQueue::Current()->Get(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax);
}

BOOL PeekMessage(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg)
{
    return zr::MessageQueue::Current()->Peek(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, wRemoveMsg);
}

BOOL TranslateMessage(const MSG*)
{
    return FALSE;
}

LRESULT DispatchMessage(const MSG* lpMsg)
{
    if (lpMsg == nullptr || lpMsg->hwnd == nullptr)
        return 0;
    CWnd* wnd = nullptr;
    const std::shared_ptr<zr::MessageQueue> owner = OwnQueue(lpMsg->hwnd, &wnd);
    if (!owner)
        return 0;
    if (lpMsg->message == WM_TIMER && lpMsg->lParam != 0)
    {
        // Only a function that the window's own timer was started with is ever called, never
        // an address that came with a posted message.
        const TIMERPROC proc = reinterpret_cast<TIMERPROC>(lpMsg->lParam);
        if (owner->HasTimerProc(lpMsg->hwnd, lpMsg->wParam, proc))
            proc(lpMsg->hwnd, WM_TIMER, lpMsg->wParam, lpMsg->time);
        return 0;
    }
    return wnd->WindowProc(lpMsg->message, lpMsg->wParam, lpMsg->lParam);
}

UINT_PTR SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc)
{
    const std::shared_ptr<zr::MessageQueue> owner = OwnQueue(hWnd);
    return owner ? owner->SetTimer(hWnd, nIDEvent, uElapse, lpTimerFunc) : 0;
}

BOOL KillTimer(HWND hWnd, UINT_PTR uIDEvent)
{
    const std::shared_ptr<zr::MessageQueue> owner = OwnQueue(hWnd);
    return owner ? owner->KillTimer(hWnd, uIDEvent) : FALSE;
}

BOOL DestroyWindow(HWND hWnd)
{
    CWnd* wnd = nullptr;
    const std::shared_ptr<zr::MessageQueue> owner = OwnQueue(hWnd, &wnd);
    if (!owner || !zr::WindowTable::Instance().BeginDestroy(hWnd))
        return FALSE;
    // Whatever was queued, started or sent for the window meanwhile goes with it, also when
    // a handler throws.
    const auto retire = [&]
    {
        zr::WindowTable::Instance().Remove(hWnd);
        owner->ForgetWindow(hWnd);
        if (wnd->m_hWnd == hWnd)
            wnd->m_hWnd = nullptr;
    };
    try
    {
        wnd->WindowProc(WM_DESTROY, 0, 0);
        wnd->WindowProc(WM_NCDESTROY, 0, 0);
    }
    catch (...)
    {
        retire();
        throw;
    }
    retire();
    // The main window's end is the program's: the message loops end with it.
    if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd == wnd)
    {
        app->m_pMainWnd = nullptr;
        ::PostQuitMessage(0);
    }
    wnd->PostNcDestroy();
    return TRUE;
}

BOOL IsWindow(HWND hWnd)
{
    return hWnd != nullptr && zr::WindowTable::Instance().Find(hWnd, nullptr, nullptr) ? TRUE
                                                                                       : FALSE;
}
