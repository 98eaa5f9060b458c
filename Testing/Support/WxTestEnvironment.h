// Starts wx once for a window test program and joins the thread's message queue to it (window
// tests only: it includes wx).
#pragma once

#include "Gui/WxMessageSource.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/window.h>

#include <chrono>
#include <functional>

namespace zr::test
{
// Each test file of a program may add one: only the first starts wx and only the last one
// torn down ends it.
class WxTestEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (Started()++ > 0)
            return;
        static char name[] = "WindowTests";
        static char* argv[] = {name, nullptr};
        int argc = 1;
        wxApp::SetInstance(new wxApp);
        ASSERT_TRUE(wxEntryStart(argc, argv));
        wxTheApp->CallOnInit();
        ASSERT_TRUE(zr::WxMessageSource::Install());
    }

    void TearDown() override
    {
        if (--Started() > 0)
            return;
        zr::WxMessageSource::Uninstall();
        wxEntryCleanup();
    }

private:
    static int& Started()
    {
        static int started = 0;
        return started;
    }
};

// Lets wx handle its events until the condition holds or two seconds have passed.
inline bool WaitFor(const std::function<bool()>& condition)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > end)
            return false;
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    return true;
}
// Lets wx handle its events for a while (windows shown, laid out and painted).
inline void Settle(int milliseconds = 300)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end)
    {
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
}
} // namespace zr::test
