// The hooks through which the annotation objects reach their host program.
#include "AnnotationHost.h"

#include "CWinThread.h"
#include "CWnd.h"
#include "MsgTypes.h"

namespace zranno
{
namespace
{
PrimaryDisplaySizeHook g_displaySizeHook = nullptr;
}

void SendToMainWindow(unsigned command)
{
    CWnd* main = AfxGetMainWnd();
    if (main != nullptr && main->GetSafeHwnd() != nullptr)
        main->SendMessage(WM_COMMAND, WPARAM(command), 0);
}

PrimaryDisplaySizeHook SetPrimaryDisplaySizeHook(PrimaryDisplaySizeHook hook)
{
    const PrimaryDisplaySizeHook previous = g_displaySizeHook;
    g_displaySizeHook = hook;
    return previous;
}

bool PrimaryDisplaySize(int& width, int& height)
{
    width = 0;
    height = 0;
    if (g_displaySizeHook != nullptr)
        return g_displaySizeHook(width, height);
    return DefaultPrimaryDisplaySize(width, height);
}
} // namespace zranno
