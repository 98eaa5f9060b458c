// Scope: the wx application that drives the framework's application object: start-up calls
// InitInstance (whose FALSE ends the program) and the run is the application object's Run.
#include "CWinApp.h"
#include "Gui/WxWinApp.h"

#include <gtest/gtest.h>

namespace
{
class CountingApp : public CWinApp
{
public:
    BOOL answer = TRUE;
    int inits = 0;
    BOOL InitInstance() override
    {
        ++inits;
        return answer;
    }
    int Run() override { return 42; }
};

TEST(WxWinApp, StartUpIsInitInstanceAndTheRunIsTheApplicationsRun)
{
    zr::WxWinApp bridge;
    {
        CountingApp app;
        EXPECT_TRUE(bridge.OnInit());
        EXPECT_EQ(app.inits, 1);
        EXPECT_EQ(bridge.OnRun(), 42);
        bridge.OnExit();

        app.answer = FALSE;
        EXPECT_FALSE(bridge.OnInit()) << "a refused start-up ends the program";
        bridge.OnExit();
    }
    EXPECT_FALSE(bridge.OnInit()) << "no application object";
}
} // namespace
