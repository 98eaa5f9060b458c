// The tool manager: stack, routing, modal waits and the message pump of the tools.
#include "ZRProcManager.h"

#include "CFrameWnd.h"
#include "CString.h"
#include "CWinApp.h"
#include "InputApi.h"
#include "InputBackend.h"
#include "MsgApi.h"
#include "ZRBaseApplication.h"
#include "ZRBaseDocument.h"
#include "ZRBaseView.h"
#include "ZRProcBase.h"
#include "ZRProcEventFactory.h"
#include "ZRSnapManager.h"
#include "ZRViewInfo.h"

#include <algorithm>
#include <unordered_set>

namespace
{
CWnd* MainWindowOf(CWinApp* app)
{
    CWnd* main = app != nullptr ? app->GetMainWnd() : nullptr;
    return main != nullptr && main->GetSafeHwnd() != nullptr ? main : nullptr;
}

bool IsQuitPeek(const MSG& msg)
{
    return msg.message == WM_QUIT ||
           (msg.hwnd == nullptr && (msg.message == WM_DESTROY || msg.message == WM_NCDESTROY));
}
} // namespace

ZRProcManager::ZRProcManager(CWinApp* app) : m_pApp(app), m_pSnapManager(new ZRSnapManager(this)) {}

ZRProcManager::~ZRProcManager()
{
    HookToolkitInput(false);
    FlushEventQueue();
    KillAllProcs();
    m_mapFactories.clear();
    delete m_pSnapManager;
    m_pSnapManager = nullptr;
}

ZRProcBase* ZRProcManager::GetActiveProc() const
{
    return m_lstProcs.empty() ? nullptr : m_lstProcs.front();
}

ZRProcBase* ZRProcManager::GetDefaultProc() const
{
    ZRProcBase* top = GetActiveProc();
    return top != nullptr && top->IsDefaultProcess() ? top : nullptr;
}

void ZRProcManager::InitProc(ZRProcBase* tool)
{
    if (tool == nullptr)
        return;
    if (ZRProcBase* top = GetActiveProc())
    {
        top->Suspend();
        top->Update(-1);
        top->FinalizeInvalidate();
        top->FinalizeCursor();
    }
    m_lstProcs.push_front(tool);
    tool->Initialize();
    // A dialog bar in the UI pack's style comes with the dialog-bar members.
    if (CWnd* main = MainWindowOf(m_pApp))
        main->PostMessage(WM_SETMESSAGESTRING, 0xE001, 0);
}

void ZRProcManager::KillProc(ZRProcBase* tool)
{
    if (tool != nullptr)
        tool->Update(-1);
    m_lstProcs.remove(tool);
    if (ZRProcBase* top = GetActiveProc())
    {
        top->Resume(tool != nullptr ? tool->GetView() : nullptr);
        top->Update(0);
        top->FinalizeInvalidate();
        top->FinalizeCursor();
        if (CWnd* main = MainWindowOf(m_pApp))
            main->SendMessage(WM_SETMESSAGESTRING, 0xE001, 0);
    }
    if (m_nModalLevel <= 0)
        FlushEventQueue();
}

void ZRProcManager::KillAllProcs()
{
    int cancelledModal = 0;
    while (!m_lstProcs.empty())
    {
        ZRProcBase* top = m_lstProcs.front();
        top->Terminate();
        if (!ZRProcBase::IsLive(top))
            continue; // its Terminate deleted it, and its destructor took it off the stack
        m_lstProcs.remove(top);
        if (top->IsInModalRun())
        {
            // Its Execute is further down this thread's stack and its caller deletes it:
            // cancelled, it leaves its loop at the next event.
            top->SetState(PROC_STATE_CANCELLED);
            ++cancelledModal;
        }
        else
            delete top;
    }
    // Each cancelled modal run waits for one more event before it sees its state.
    if (m_nModalLevel > 0 && cancelledModal > 0)
    {
        for (int i = 0; i < cancelledModal; ++i)
            m_lstEvents.push_back(new ZREventExit);
        if (!m_bPumping)
            ::PostMessage(nullptr, WM_KICKIDLE, 0, 0);
    }
}

void ZRProcManager::ForgetProc(ZRProcBase* tool)
{
    m_lstProcs.remove(tool);
}

bool ZRProcManager::GetZoomExtents(ZRRect& area, ZRBaseView* view)
{
    const std::list<ZRProcBase*> tools = m_lstProcs;
    for (ZRProcBase* tool : tools)
    {
        if (ZRProcBase::IsLive(tool) && tool->GetZoomExtents(area, view))
            return true;
    }
    return false;
}

void ZRProcManager::NotifyViewChange(ZRViewInfo* vi, ZRBaseView* view)
{
    ZRProcBase* top = GetActiveProc();
    if (top == nullptr)
        return;
    top->OnViewChange(vi, view);
    if (!ZRProcBase::IsLive(top))
        return;
    top->FinalizeInvalidate();
    top->FinalizeCursor();
}

namespace
{
// Gives the tool base's protected view fields to the manager's RemoveView.
struct ViewForgetter : ZRProcBase
{
    static void Forget(ZRProcBase* tool, ZRViewInfo* vi, ZRBaseView* view)
    {
        ViewForgetter* t = static_cast<ViewForgetter*>(tool);
        if (t->m_pViewInfo == vi || t->m_pView == view)
        {
            t->m_pViewInfo = nullptr;
            t->m_pView = nullptr;
        }
        if (t->m_pSuspendView == view)
            t->m_pSuspendView = nullptr;
    }
};
} // namespace

void ZRProcManager::RemoveView(ZRViewInfo* vi, ZRBaseView* view)
{
    for (ZRProcBase* tool : m_lstProcs)
        ViewForgetter::Forget(tool, vi, view);
}

bool ZRProcManager::UpdateCommand(UINT id, int, void* extra, AFX_CMDHANDLERINFO*)
{
    if (id >= 0xE800 && id <= 0xE8FF)
        return true;
    ZRProcBase* top = GetActiveProc();
    if (top == nullptr)
        return false;
    if (top->GetMenuStatus(id))
        return false;
    if (extra != nullptr)
        static_cast<CCmdUI*>(extra)->Enable(FALSE);
    return true;
}

int ZRProcManager::GetMessageString(CString& text, int index) const
{
    ZRProcBase* top = GetActiveProc();
    if (top == nullptr)
        return 0;
    return top->GetMessageString(text, index) ? 1 : 0;
}

ZRBaseView* ZRProcManager::View() const
{
    ZRBaseApplication* app = dynamic_cast<ZRBaseApplication*>(m_pApp);
    return app != nullptr ? app->GetActiveView() : nullptr;
}

ZRViewInfo* ZRProcManager::ViewInfo() const
{
    ZRBaseView* view = View();
    return view != nullptr ? view->ViewInfo() : nullptr;
}

void ZRProcManager::GetCurOrigin(ZRPoint2D& origin) const
{
    if (ZRBaseView* view = View())
        view->GetOrigin(origin);
}

ZRBaseDocument* ZRProcManager::ActiveDocument() const
{
    CFrameWnd* main = dynamic_cast<CFrameWnd*>(m_pApp != nullptr ? m_pApp->GetMainWnd() : nullptr);
    if (main == nullptr)
        return nullptr;
    CFrameWnd* active = main->GetActiveFrame();
    return active != nullptr ? dynamic_cast<ZRBaseDocument*>(active->GetActiveDocument()) : nullptr;
}

ZRDisplayInterface* ZRProcManager::DisplayInterface() const
{
    ZRBaseDocument* doc = ActiveDocument();
    return doc != nullptr ? doc->DisplayInterface() : nullptr;
}

bool ZRProcManager::Initialize(CWinApp* app)
{
    m_pApp = app;
    return true;
}

void ZRProcManager::AddEventFactory(HWND window, ZRProcEventFactory* factory)
{
    m_mapFactories[window] = factory;
}

ZRProcEventFactory* ZRProcManager::RemoveEventFactory(HWND window)
{
    const auto it = m_mapFactories.find(window);
    if (it == m_mapFactories.end())
        return nullptr;
    ZRProcEventFactory* factory = it->second;
    m_mapFactories.erase(it);
    return factory;
}

ZRProcEventFactory* ZRProcManager::GetEventFactory(HWND window) const
{
    const auto it = m_mapFactories.find(window);
    return it != m_mapFactories.end() ? it->second : nullptr;
}

void ZRProcManager::CreateEvent(ZREvent* event)
{
    if (event == nullptr)
        return;
    if (m_nModalLevel > 0)
    {
        m_lstEvents.push_back(event);
        // Made outside the pump's own handling of a message (the toolkit delivered input to
        // its windows while the wait slept in the toolkit's loop): wake the wait to take it.
        if (!m_bPumping)
            ::PostMessage(nullptr, WM_KICKIDLE, 0, 0);
        return;
    }
    RouteEvent(event);
}

void ZRProcManager::RouteEvent(ZREvent* event)
{
    rZREvent hold(event);
    // Handlers may push, remove or delete tools: the walk follows the stack as each handler
    // leaves it, visits every tool at most once and never touches a tool that left the stack.
    std::unordered_set<ZRProcBase*> visited;
    ZRProcBase* previous = nullptr;
    for (;;)
    {
        ZRProcBase* next = nullptr;
        auto it = m_lstProcs.begin();
        if (previous != nullptr)
        {
            const auto at = std::find(m_lstProcs.begin(), m_lstProcs.end(), previous);
            if (at != m_lstProcs.end())
                it = std::next(at);
        }
        for (; it != m_lstProcs.end(); ++it)
        {
            if (visited.count(*it) == 0)
            {
                next = *it;
                break;
            }
        }
        if (next == nullptr)
            break;
        visited.insert(next);
        previous = next;
        if (hold.Route(next))
        {
            if (ZRProcBase::IsLive(next))
            {
                next->FinalizeInvalidate();
                next->FinalizeCursor();
            }
            break;
        }
    }
}

rZREvent ZRProcManager::GetEvent()
{
    ++m_nModalLevel;
    RunEventLoop();
    ZREvent* event = nullptr;
    if (!m_lstEvents.empty())
    {
        event = m_lstEvents.front();
        m_lstEvents.pop_front();
    }
    --m_nModalLevel;
    // The loop returns only with a queued event; an exit stands in should it ever not.
    return rZREvent(event != nullptr ? event : new ZREventExit);
}

void ZRProcManager::FlushEventQueue()
{
    std::list<ZREvent*> events;
    events.swap(m_lstEvents);
    for (ZREvent* event : events)
        delete event;
}

bool ZRProcManager::PreDispatch(MSG& msg)
{
    if (msg.message == WM_MOUSEWHEEL)
    {
        // The wheel acts on the window under the mouse, not on the focus window.
        const POINT at{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
        CWnd* main = MainWindowOf(m_pApp);
        const HWND under = ::WindowFromPoint(at);
        if (under != nullptr && main != nullptr && ::IsChild(main->GetSafeHwnd(), under))
            msg.hwnd = under;
    }
    if (ZRProcEventFactory* factory = GetEventFactory(msg.hwnd))
    {
        if (ZREvent* event = factory->TranslateEvent(msg))
            CreateEvent(event);
    }
    if (msg.message == WM_KICKIDLE || m_pApp == nullptr)
        return false;
    return m_pApp->PreTranslateMessage(&msg) != FALSE;
}

bool ZRProcManager::PumpMessage()
{
    if (!::GetMessage(&m_msgCur, nullptr, 0, 0))
        return false;
    const bool outer = m_bPumping;
    m_bPumping = true;
    if (!PreDispatch(m_msgCur) && m_msgCur.message != WM_KICKIDLE)
    {
        ::TranslateMessage(&m_msgCur);
        ::DispatchMessage(&m_msgCur);
    }
    m_bPumping = outer;
    return true;
}

bool ZRProcManager::RunEventLoop()
{
    bool idle = true;
    LONG idleCount = 0;
    MSG peek{};
    bool quit = false;
    while (m_lstEvents.empty() && !quit)
    {
        while (idle && !::PeekMessage(&peek, nullptr, 0, 0, PM_NOREMOVE))
        {
            if (m_pApp == nullptr || !m_pApp->OnIdle(idleCount++))
                idle = false;
            if (!m_lstEvents.empty())
                return true;
        }
        do
        {
            if (::PeekMessage(&peek, nullptr, 0, 0, PM_NOREMOVE) && IsQuitPeek(peek))
            {
                quit = true;
                break;
            }
            if (!PumpMessage())
            {
                // The quit was taken by the get: put it back for the outer loops.
                ::PostQuitMessage(int(m_msgCur.wParam));
                quit = true;
                break;
            }
            if (!idle && m_pApp != nullptr && m_pApp->IsIdleMessage(&m_msgCur))
            {
                idle = true;
                idleCount = 0;
            }
        } while (m_lstEvents.empty() && ::PeekMessage(&peek, nullptr, 0, 0, PM_NOREMOVE));
    }
    if (!quit)
        return true;
    FlushEventQueue();
    if (m_nModalLevel > 0)
        m_lstEvents.push_back(new ZREventExit);
    return false;
}

void ZRProcManager::HookToolkitInput(bool on)
{
    if (on == m_bHooked)
        return;
    m_bHooked = on;
    if (on)
        zr::InputBackend::SetMessageHook([this](MSG& msg) { return PreDispatch(msg); });
    else
        zr::InputBackend::SetMessageHook(nullptr);
}
