// A main frame for the tests of the application hooks and progress bars: it records every
// message and answers the indexer and progress messages as the main program's frame does.
#pragma once

#include "CBCGPRibbonStatusBar.h"
#include "CMDIFrameWnd.h"
#include "CWinApp.h"
#include "ZRAppHooks.h"
#include "ZRProgressBar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kerneltest
{
class TestMainFrame : public CMDIFrameWnd
{
public:
    struct Call
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        ZRProgressBarParams params; // a copy, for create and set
        std::string path;           // a copy, for the indexer messages
    };

    TestMainFrame()
    {
        CreateHandle();
        statusBar.Create(this);
    }

    std::vector<Call> calls;
    CBCGPRibbonStatusBar statusBar;
    bool enabled = true;
    bool cancelled = false;
    std::vector<ZRProgressBarParams> levels;

    std::vector<UINT> Messages() const
    {
        std::vector<UINT> result;
        for (const Call& call : calls)
        {
            if (call.message != WM_CREATE)
                result.push_back(call.message);
        }
        return result;
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        Call call{message, wParam, lParam, {}, {}};
        auto* params = reinterpret_cast<ZRProgressBarParams*>(wParam);
        if ((message == ZR_WM_PROGRESSBAR_CREATE || message == ZR_WM_PROGRESSBAR_SET) && params)
            call.params = *params;
        if (message == ZR_WM_UPDATE_PAR_INDEXER || message == ZR_WM_UPDATE_POB_INDEXER)
            call.path = reinterpret_cast<const char*>(wParam);
        calls.push_back(call);
        switch (message)
        {
        case ZR_WM_UPDATE_PAR_INDEXER:
        case ZR_WM_UPDATE_POB_INDEXER:
            return 0;
        case ZR_WM_PROGRESSBAR_CREATE:
            if (enabled)
            {
                if (params->cancelFlagAddress != nullptr)
                    *params->cancelFlagAddress = &cancelled;
                levels.push_back(*params);
            }
            return 0;
        case ZR_WM_PROGRESSBAR_SET:
            if (enabled && !levels.empty())
            {
                if ((params->mask & ZRPB_CANCELFLAG) && params->cancelFlagAddress != nullptr)
                    *params->cancelFlagAddress = &cancelled;
                if (params->mask & ZRPB_TEXT)
                    levels.back().text = params->text;
                if (params->mask & ZRPB_POS)
                    levels.back().pos = params->pos;
                if (params->mask & ZRPB_STEPS)
                    levels.back().steps = params->steps;
            }
            return 0;
        case ZR_WM_PROGRESSBAR_STEP:
            if (enabled && !levels.empty())
                levels.back().pos += static_cast<int>(static_cast<intptr_t>(wParam));
            return 0;
        case ZR_WM_PROGRESSBAR_DESTROY:
            if (enabled && !levels.empty())
                levels.pop_back();
            return 0;
        case ZR_WM_PROGRESSBAR_CANRETHROW:
            if (enabled)
            {
                bool& answer = *reinterpret_cast<bool*>(wParam);
                answer = false;
                for (std::size_t i = 0; i + 1 < levels.size(); ++i)
                {
                    if (levels[i].flag1)
                        answer = true;
                }
            }
            return 0;
        case ZR_WM_PROGRESSBAR_ENABLE:
            enabled = wParam != 0;
            return 0;
        case ZR_WM_PROGRESSBAR_ISENABLED:
            return enabled ? 1 : 0;
        default:
            return CMDIFrameWnd::WindowProc(message, wParam, lParam);
        }
    }
};

// An application whose main window is a TestMainFrame for the life of the fixture.
class MainFrameTest : public ::testing::Test
{
protected:
    CWinApp app{"MainFrameTest"};
    TestMainFrame frame;

    void SetUp() override { app.m_pMainWnd = &frame; }
    void TearDown() override { app.m_pMainWnd = nullptr; }
};
} // namespace kerneltest
