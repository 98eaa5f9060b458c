// The application object's tool manager and loops.
#include "ZRBaseApplication.h"

#include "ZRBaseFrameWnd.h"

ZRBaseApplication::ZRBaseApplication(LPCTSTR lpszAppName)
    : CWinApp(lpszAppName), m_cProcManager(this)
{
}

ZRBaseApplication::~ZRBaseApplication() = default;

int ZRBaseApplication::Run()
{
    // The tools' loop ends at the quit message and leaves it queued, so the framework's loop
    // ends on it as well.
    m_cProcManager.RunEventLoop();
    return CWinApp::Run();
}

ZRBaseApplication* ZRApp()
{
    return dynamic_cast<ZRBaseApplication*>(AfxGetApp());
}

ZRProcManager* ZRProcMgr()
{
    ZRBaseApplication* app = ZRApp();
    return app != nullptr ? &app->GetProcManager() : nullptr;
}

ZRBaseFrameWnd& ZRBaseFrame()
{
    return *dynamic_cast<ZRBaseFrameWnd*>(ZRApp()->GetMainWnd());
}

ZRBaseFrameWnd& ZRFrameWnd()
{
    return ZRBaseFrame();
}
