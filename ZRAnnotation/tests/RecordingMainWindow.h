// A main window with a handle and no toolkit window that keeps the ids of the WM_COMMAND
// messages sent to it, installed as the main window of a test application.
#pragma once

#include "CWinApp.h"
#include "CWnd.h"
#include "MsgTypes.h"

#include <vector>

namespace zranno::test
{
class RecordingMainWindow : public CWnd
{
public:
    std::vector<unsigned> commands;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND)
            commands.push_back(unsigned(wParam & 0xFFFF));
        return CWnd::WindowProc(message, wParam, lParam);
    }

    // How many times the command came.
    int Count(unsigned command) const
    {
        int n = 0;
        for (unsigned c : commands)
            n += c == command;
        return n;
    }
};

// The application whose main window records the commands; the thread's application while it
// lives.
class RecordingApp
{
public:
    RecordingApp()
    {
        window.CreateHandle();
        app.m_pMainWnd = &window;
    }
    ~RecordingApp()
    {
        app.m_pMainWnd = nullptr;
        window.DestroyWindow();
    }
    RecordingApp(const RecordingApp&) = delete;
    RecordingApp& operator=(const RecordingApp&) = delete;

    CWinApp app;
    RecordingMainWindow window;
};
} // namespace zranno::test
