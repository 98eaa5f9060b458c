// ZRProcManager: the tool stack, the event factories of the windows, the event queue of modal
// waits and the message pump that turns window messages into events for the tools.
#pragma once

#include "CCmdUI.h"
#include "MsgTypes.h"
#include "ZREvent.h"
#include "ZRUIMSExport.h"

#include <list>
#include <map>

class CString;
class CWinApp;
class ZRBaseDocument;
class ZRBaseView;
class ZRDisplayInterface;
class ZRPoint2D;
class ZRProcBase;
class ZRProcEventFactory;
class ZRRect;
class ZRSnapManager;
class ZRViewInfo;

// The one object through which every tool gets its input. Everything runs on the
// user-interface thread; modal waits are re-entrant calls of RunEventLoop on it.
class ZRUIMS_API ZRProcManager
{
public:
    explicit ZRProcManager(CWinApp* app = nullptr);
    ZRProcManager(const ZRProcManager&) = delete;
    ZRProcManager& operator=(const ZRProcManager&) = delete;
    // Flushes the queue, ends and deletes the remaining tools and forgets the factories.
    ~ZRProcManager();

    // --- Stack (top first)
    ZRProcBase* GetActiveProc() const;
    std::list<ZRProcBase*>& GetProcList() { return m_lstProcs; }
    bool IsActive(ZRProcBase* tool) const { return tool != nullptr && GetActiveProc() == tool; }
    // The top tool when it is a default tool, else null.
    ZRProcBase* GetDefaultProc() const;
    // Suspends the old top, pushes the tool, initialises it and has the status bar ask anew.
    void InitProc(ZRProcBase* tool);
    // Takes the tool off the stack (not deleting it) and resumes the new top.
    void KillProc(ZRProcBase* tool);
    // Ends every tool; tools waiting in their own modal run are cancelled (their callers
    // delete them), the others deleted.
    void KillAllProcs();
    // Takes a tool that is being destroyed off the stack without resuming anything.
    void ForgetProc(ZRProcBase* tool);
    bool GetZoomExtents(ZRRect& area, ZRBaseView* view);
    void NotifyViewChange(ZRViewInfo* vi, ZRBaseView* view);
    // Tools of the view forget it (its window is being destroyed).
    void RemoveView(ZRViewInfo* vi, ZRBaseView* view);
    // The command-state filter while tools run, for a query (code -1, extra the CCmdUI) of a
    // command that the caller handles; true when the query is answered here.
    bool UpdateCommand(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo);
    int GetMessageString(CString& text, int index) const;

    // --- Application context, asked afresh each time
    ZRBaseView* View() const;
    ZRViewInfo* ViewInfo() const;
    void GetCurOrigin(ZRPoint2D& origin) const;
    ZRDisplayInterface* DisplayInterface() const;
    // The document of the main window's active child frame; null when there is none.
    ZRBaseDocument* ActiveDocument() const;
    bool Initialize(CWinApp* app);
    CWinApp* GetApp() const { return m_pApp; }
    ZRSnapManager* SnapManager() const { return m_pSnapManager; }

    // --- Events
    // Registers the window's factory (replacing an earlier one); the window owns it.
    void AddEventFactory(HWND window, ZRProcEventFactory* factory);
    // Unregisters and returns the window's factory (null when none); the caller deletes it.
    ZRProcEventFactory* RemoveEventFactory(HWND window);
    ZRProcEventFactory* GetEventFactory(HWND window) const;
    // Takes the event: queued for a modal wait, else routed down the stack.
    void CreateEvent(ZREvent* event);
    void CreateEventA(ZREvent* event) { CreateEvent(event); }
    // Waits modally for the next event.
    rZREvent GetEvent();
    void FlushEventQueue();
    size_t GetQueuedEventCount() const { return m_lstEvents.size(); }
    int GetModalLevel() const { return m_nModalLevel; }
    // One message; false when it was the quit message.
    bool PumpMessage();
    // Pumps until an event is queued (true) or the application quits (false).
    bool RunEventLoop();
    // The per-message steps before dispatching: the wheel goes to the window under the
    // mouse, the window's factory makes an event, the application may take the message.
    // True when the application took it (it is then not dispatched).
    bool PreDispatch(MSG& msg);
    // Makes this manager handle the input that the window toolkit delivers to its windows
    // directly (the per-message steps before the toolkit dispatches); false removes it.
    void HookToolkitInput(bool on);

    const MSG& GetCurrentMessage() const { return m_msgCur; }

private:
    void RouteEvent(ZREvent* event);

    MSG m_msgCur{};
    CWinApp* m_pApp;
    std::list<ZRProcBase*> m_lstProcs;
    std::list<ZREvent*> m_lstEvents;
    std::map<HWND, ZRProcEventFactory*> m_mapFactories;
    int m_nModalLevel = 0;
    ZRSnapManager* m_pSnapManager;
    bool m_bHooked = false;
    // Inside PumpMessage between its get and the end of the dispatch.
    bool m_bPumping = false;
};
