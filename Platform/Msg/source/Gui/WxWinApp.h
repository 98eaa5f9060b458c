// WxWinApp: the toolkit's application object that drives the framework's application object.
#pragma once

#include "PlatformMsgExport.h"

#include <wx/app.h>

namespace zr
{
// Start-up joins the thread's message queue to wx's loop, gives warning beeps wx's bell and
// calls the application object's InitInstance (its FALSE ends the program); the run calls the
// application object's Run, so whatever loop that runs first (the tool manager's) sees every
// message; the end gives the thread its default message source back.
class PLATFORM_MSG_API WxWinApp : public wxApp
{
public:
    bool OnInit() override;
    int OnRun() override;
    int OnExit() override;
};

// Runs the process's CWinApp under a WxWinApp and returns the program's exit code; 1 when
// there is no CWinApp or the toolkit does not start.
PLATFORM_MSG_API int RunWinApp(int argc, char** argv);
} // namespace zr
