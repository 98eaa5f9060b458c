// Scope: the status-bar progress on wx under Xvfb with real input: Escape typed during a
// cancelable progress cancels, other keys never reach a focused text field and only the Cancel
// button takes clicks; with any input a click cancels and still reaches its button; the gauge
// shows the percent; the splash screen takes the text instead of the status bar; the simple bar
// with its Cancel button reaching the caller's target, one bar at a time.
#include "CBCGPRibbonButton.h"
#include "CBCGPRibbonProgressBar.h"
#include "CfxProgressBarEx.h"
#include "RibbonTestResources.h"
#include "UimsTestFixture.h"
#include "WxInput.h"
#include "WxTestEnvironment.h"
#include "ZRBaseApplication.h"
#include "ZRBaseFrameWnd.h"
#include "ZRProgressBar.h"
#include "Gui/ZRSplashScreen.h"
#include "Gui/ZRSplashWnd.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace
{
const auto* const g_wxEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

class MainFrame : public ZRBaseFrameWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CREATE)
            return OnCreate(nullptr);
        return ZRBaseFrameWnd::WindowProc(message, wParam, lParam);
    }
};

// The command target of the simple bar's caller.
class CancelTarget : public CCmdTarget
{
public:
    int cancels = 0;
    BOOL OnCmdMsg(UINT nID, int nCode, void*, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        if (nID != 32943 || nCode != CN_COMMAND)
            return FALSE;
        if (pHandlerInfo == nullptr)
            ++cancels;
        return TRUE;
    }
};

// Runs the action once from a timer, so that input made there arrives while the steps of a
// long operation look at the queue (the simulator lets wx handle its own input at once).
class OneShot : public wxTimer
{
public:
    explicit OneShot(std::function<void()> action) : m_action(std::move(action)) { StartOnce(50); }
    void Notify() override { m_action(); }

private:
    std::function<void()> m_action;
};

void DrainQueue()
{
    MSG msg{};
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
    {
    }
}

class ZRBaseFrameWndProgressWxTest : public zr::test::UimsFixture
{
protected:
    void SetUp() override
    {
        UimsFixture::SetUp();
        ASSERT_TRUE(zr::WxInput::Install());
        app = std::make_unique<ZRBaseApplication>("ProgressWxTest");
        frame = std::make_unique<MainFrame>();
        ASSERT_TRUE(frame->Create("Hauptfenster"));
        app->m_pMainWnd = frame.get();
        frame->m_pWxWindow->SetSize(1600, 500);
        frame->ShowWindow(SW_SHOW);
        frame->m_pWxWindow->Raise();
        zr::test::Settle(300);
    }
    void TearDown() override
    {
        DrainQueue();
        app->m_pMainWnd = nullptr;
        frame->DestroyWindow();
        frame.reset();
        app.reset();
        zr::WxInput::Uninstall();
        zr::test::Settle(50);
        UimsFixture::TearDown();
    }

    wxStatusBar* StatusBar() const
    {
        return static_cast<wxFrame*>(frame->m_pWxWindow)->GetStatusBar();
    }
    template <class Control> Control* ControlOf(UINT id) const
    {
        CBCGPRibbonStatusBarPane* element = frame->GetStatusBar().FindByID(id);
        return element != nullptr ? dynamic_cast<Control*>(element->GetControl()) : nullptr;
    }
    // Steps the progress as a long operation does, with nothing else handling input, until it
    // is cancelled or two seconds have passed.
    static bool StepUntilCancelled(ZRProgressBar& bar)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!bar.IsCanceled() && std::chrono::steady_clock::now() < end)
        {
            bar.Step(1);
            wxMilliSleep(5);
        }
        return bar.IsCanceled();
    }
    static void ClickAt(wxWindow* window)
    {
        wxUIActionSimulator sim;
        const wxPoint centre = window->GetScreenRect().GetPosition() + window->GetSize() / 2;
        sim.MouseMove(centre);
        sim.MouseClick();
    }

    std::unique_ptr<ZRBaseApplication> app;
    std::unique_ptr<MainFrame> frame;
};

TEST_F(ZRBaseFrameWndProgressWxTest, EscapeCancelsAndOtherKeysNeverReachAFocusedTextField)
{
    auto* input = new wxFrame(nullptr, wxID_ANY, "Eingabe", wxPoint(50, 50), wxSize(300, 120));
    auto* text = new wxTextCtrl(input, wxID_ANY);
    input->Show();
    input->Raise();
    zr::test::Settle(200);
    text->SetFocus();
    zr::test::Settle(200);
    {
        wxUIActionSimulator sim;
        sim.Char('x');
    }
    zr::test::Settle(100);
    ASSERT_EQ(text->GetValue(), "x") << "typing reaches the field without a progress";
    text->Clear();

    ZRProgressBar bar(ZRString("Laden"), 10000, 0.0, 1.0, true, false);
    OneShot typing(
        []
        {
            wxUIActionSimulator sim;
            sim.Char('a');
            sim.Char('b');
            sim.Char(WXK_ESCAPE);
        });
    EXPECT_TRUE(StepUntilCancelled(bar));
    zr::test::Settle(100);
    EXPECT_EQ(text->GetValue(), "") << "the keys were the progress's";

    input->Destroy();
    zr::test::Settle(50);
}

TEST_F(ZRBaseFrameWndProgressWxTest, WithAnyInputAClickCancelsAndStillReachesItsButton)
{
    auto* other = new wxFrame(nullptr, wxID_ANY, "Knopf", wxPoint(50, 50), wxSize(300, 120));
    auto* button = new wxButton(other, wxID_ANY, "Drücken");
    int pressed = 0;
    button->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { ++pressed; });
    other->Show();
    other->Raise();
    zr::test::Settle(300);

    ZRProgressBar bar(ZRString("Rechnen"), 10000, 0.0, 1.0, true, true);
    OneShot clicking([&] { ClickAt(button); });
    EXPECT_TRUE(StepUntilCancelled(bar));
    zr::test::Settle(100);
    EXPECT_EQ(pressed, 1);
    other->Destroy();
    zr::test::Settle(50);
}

TEST_F(ZRBaseFrameWndProgressWxTest, WhileEscapeCancelsOnlyTheCancelButtonTakesClicks)
{
    auto* other = new wxFrame(nullptr, wxID_ANY, "Knopf", wxPoint(50, 50), wxSize(300, 120));
    auto* button = new wxButton(other, wxID_ANY, "Drücken");
    int pressed = 0;
    button->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { ++pressed; });
    other->Show();
    zr::test::Settle(300);

    ZRProgressBar bar(ZRString("Rechnen"), 10000, 0.0, 1.0, true, false);
    bar.Step(1);
    auto* cancel = ControlOf<wxButton>(1002);
    ASSERT_NE(cancel, nullptr);
    OneShot clicking(
        [&]
        {
            ClickAt(button);
            ClickAt(cancel);
        });
    EXPECT_TRUE(StepUntilCancelled(bar));
    zr::test::Settle(100);
    EXPECT_EQ(pressed, 0) << "no command starts inside the running operation";
    other->Destroy();
    zr::test::Settle(50);
}

TEST_F(ZRBaseFrameWndProgressWxTest, TheGaugeShowsThePercentAndTheCancelButtonCancels)
{
    ASSERT_TRUE(frame->SetMessageText(32940, "Bereit"));
    {
        ZRProgressBar bar(ZRString("Speichern"), 8, 0.0, 1.0, true, false);
        bar.Step(3);
        zr::test::Settle(100);
        auto* gauge = ControlOf<wxGauge>(1001);
        ASSERT_NE(gauge, nullptr);
        EXPECT_EQ(gauge->GetRange(), 100);
        EXPECT_EQ(gauge->GetValue(), 37);
        EXPECT_TRUE(gauge->IsShown());
        EXPECT_TRUE(StatusBar()->GetScreenRect().Contains(gauge->GetScreenRect().GetTopLeft()))
            << "the gauge lies in the status bar";
        EXPECT_EQ(StatusBar()->GetStatusText(0), "Speichern");

        auto* cancel = ControlOf<wxButton>(1002);
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(cancel->GetLabel(), "Abbrechen");
        ClickAt(cancel);
        zr::test::Settle(100);
        EXPECT_TRUE(bar.IsCanceled());
    }
    zr::test::Settle(100);
    EXPECT_EQ(StatusBar()->GetStatusText(0), "Bereit");
    EXPECT_EQ(frame->GetStatusBar().FindByID(1001), nullptr);
}

TEST_F(ZRBaseFrameWndProgressWxTest, WithASplashScreenTheTextGoesThereAndTheStatusBarStays)
{
    ASSERT_TRUE(frame->SetMessageText(32940, "Bereit"));
    app->SetSplashScreen(new ZRSplashScreen);
    {
        ZRProgressBar bar(ZRString("Kataloge werden geladen"), 4, 0.0, 1.0, true, false);
        bar.Step(1);
        EXPECT_STREQ(app->GetSplashScreen()->GetSplashWnd()->GetMessageText(),
                     "Kataloge werden geladen");
        EXPECT_EQ(frame->GetMessageText(32940), "Bereit");
        EXPECT_STREQ(frame->GetStatusBar().GetElement(0)->GetAlmostLargeText(), "");
        EXPECT_EQ(frame->GetStatusBar().FindByID(1002), nullptr) << "no Cancel button";
    }
    delete app->GetSplashScreen();
    app->SetSplashScreen(nullptr);
    zr::test::Settle(50);
}

TEST_F(ZRBaseFrameWndProgressWxTest, TheSimpleBarIsOneAtATimeAndItsCancelReachesTheTarget)
{
    EXPECT_EQ(CfxProgressBarExGetPos(), -1) << "no bar";
    CancelTarget target;
    ASSERT_TRUE(CfxProgressBarExCreate(4194, 50, true, &target));
    EXPECT_TRUE(CfxProgressBarExExists());
    EXPECT_FALSE(CfxProgressBarExCreate(4194, 10, false, nullptr)) << "one bar at a time";
    CfxProgressBarExSetPos(20);
    CfxProgressBarExStep(5);
    EXPECT_EQ(CfxProgressBarExGetPos(), 25);
    zr::test::Settle(100);
    auto* gauge = ControlOf<wxGauge>(32942);
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->GetRange(), 50);
    EXPECT_EQ(gauge->GetValue(), 25);
    EXPECT_EQ(frame->GetMessageText(32941), "Übertragung");

    auto* cancel = ControlOf<wxButton>(32943);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->GetLabel(), "Abbrechen");
    ClickAt(cancel);
    zr::test::Settle(100);
    EXPECT_EQ(target.cancels, 1);

    CfxProgressBarExRemove();
    zr::test::Settle(50);
    EXPECT_FALSE(CfxProgressBarExExists());
    EXPECT_EQ(CfxProgressBarExGetPos(), -1);
    EXPECT_EQ(ControlOf<wxButton>(32943), nullptr);
    EXPECT_NE(frame->GetStatusBar().FindByID(32943), nullptr) << "the place stays";
    EXPECT_EQ(StatusBar()->GetFieldsCount(), 11);
}
} // namespace
