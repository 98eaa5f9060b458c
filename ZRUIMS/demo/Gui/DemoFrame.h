// DemoFrame: the main window of the user-interface demo.
#pragma once

#include "ZRBaseFrameWnd.h"

namespace zrdemo
{
// The main frame's set-up on WM_CREATE; closing it ends the program with the exit code set
// last; the idle prompt of the status bar reads "Bereit" while no tool has one.
class DemoFrame : public ZRBaseFrameWnd
{
public:
    void SetExitCode(int code) { m_nExitCode = code; }
    void GetMessageString(UINT nID, CString& rMessage) const override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    int m_nExitCode = 0;
};
} // namespace zrdemo
