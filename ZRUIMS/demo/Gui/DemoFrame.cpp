// The demo's main frame.
#include "DemoFrame.h"

namespace zrdemo
{
void DemoFrame::GetMessageString(UINT nID, CString& rMessage) const
{
    ZRBaseFrameWnd::GetMessageString(nID, rMessage);
    if (nID == 0xE001 && rMessage.IsEmpty())
        rMessage = "Bereit";
}

LRESULT DemoFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE)
        return OnCreate(nullptr);
    if (message == WM_CLOSE)
    {
        OnClose();
        return 0;
    }
    return ZRBaseFrameWnd::WindowProc(message, wParam, lParam);
}
} // namespace zrdemo
