// DemoFrame: the main window of the user-interface demo.
#pragma once

#include "ZRBaseFrameWnd.h"

namespace zrdemo
{
// The main frame's set-up on WM_CREATE; closing it ends the program; the idle prompt of the
// status bar reads "Bereit" while no tool has one.
class DemoFrame : public ZRBaseFrameWnd
{
public:
    void GetMessageString(UINT nID, CString& rMessage) const override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
} // namespace zrdemo
