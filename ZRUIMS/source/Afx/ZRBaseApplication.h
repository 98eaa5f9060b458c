// ZRBaseApplication: the application object of the programs, with the tool manager and the
// active view, and the accessors ZRApp, ZRProcMgr and ZRBaseFrame.
#pragma once

#include "CWinApp.h"
#include "ZRProcManager.h"
#include "ZRUIMSExport.h"

class ZRBaseFrameWnd;
class ZRBaseView;

// The application. Its Run first runs the tool manager's event loop, then the framework's
// own message loop; both end at the quit message.
class ZRUIMS_API ZRBaseApplication : public CWinApp
{
public:
    explicit ZRBaseApplication(LPCTSTR lpszAppName = nullptr);
    ~ZRBaseApplication() override;

    ZRProcManager& GetProcManager() { return m_cProcManager; }
    // The view activated last; null when none is active.
    ZRBaseView* GetActiveView() const { return m_pActiveView; }
    void SetActiveView(ZRBaseView* view) { m_pActiveView = view; }

    int Run() override;

protected:
    ZRProcManager m_cProcManager;
    ZRBaseView* m_pActiveView = nullptr;
};

// The application; null when the application object is not a ZRBaseApplication.
ZRUIMS_API ZRBaseApplication* ZRApp();
// The application's tool manager; null without an application.
ZRUIMS_API ZRProcManager* ZRProcMgr();
// The main window; the application must have one.
ZRUIMS_API ZRBaseFrameWnd& ZRBaseFrame();
ZRUIMS_API ZRBaseFrameWnd& ZRFrameWnd();
