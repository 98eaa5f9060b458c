// The wx application that runs the framework's application object.
#include "WxWinApp.h"

#include "CWinApp.h"
#include "WxMessageSource.h"

#include <wx/utils.h>

namespace zr
{
namespace
{
void RingBell(UINT)
{
    wxBell();
}
} // namespace

bool WxWinApp::OnInit()
{
    // wx's own option parsing is left out: the program's switches ("--Restart" ...) are the
    // application object's to read.
    CWinApp* app = AfxGetApp();
    if (app == nullptr || !WxMessageSource::Install())
        return false;
    SetBeepHandler(&RingBell);
    return app->InitInstance() != FALSE;
}

int WxWinApp::OnRun()
{
    CWinApp* app = AfxGetApp();
    return app != nullptr ? app->Run() : 1;
}

int WxWinApp::OnExit()
{
    SetBeepHandler(nullptr);
    WxMessageSource::Uninstall();
    return wxApp::OnExit();
}

int RunWinApp(int argc, char** argv)
{
    if (AfxGetApp() == nullptr)
        return 1;
    wxApp::SetInstance(new WxWinApp);
    return wxEntry(argc, argv);
}
} // namespace zr
