// Scope: the restart question on the screen under Xvfb: two buttons, or three with the offer
// to cancel, their texts from left to right, the answers of the buttons, of Enter and of
// Escape, and no "do not show again" box.
#include "UimsTestFixture.h"
#include "WxTestEnvironment.h"
#include "WxWindowLink.h"
#include "ZRRestart.h"
#include "Gui/ZRRestartDialog.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{
const auto* const g_wxEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

constexpr UINT kAct = WM_USER + 92;

ZRRestartDialog* ShownQuestion()
{
    for (wxWindow* window : wxTopLevelWindows)
    {
        CWnd* wnd = zr::WndFromWx(window);
        if (wnd != nullptr && wnd->IsKindOf(RUNTIME_CLASS(ZRRestartDialog)) && window->IsShown())
            return static_cast<ZRRestartDialog*>(wnd);
    }
    return nullptr;
}

// Acts on the question from inside its modal loop.
class Driver : public CWnd
{
public:
    Driver() { CreateHandle(); }
    std::function<void(ZRRestartDialog&)> action;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != kAct)
            return CWnd::WindowProc(message, wParam, lParam);
        if (ZRRestartDialog* dialog = ShownQuestion())
            action(*dialog);
        else
            PostMessage(kAct); // not shown yet
        return 0;
    }
};

// The visible buttons from left to right: text and id.
std::vector<std::pair<std::string, int>> Buttons(ZRRestartDialog& dialog)
{
    std::vector<std::pair<int, std::pair<std::string, int>>> byPosition;
    for (wxWindow* child : dialog.m_pWxWindow->GetChildren())
    {
        auto* button = dynamic_cast<wxButton*>(child);
        if (button != nullptr && button->IsShown())
            byPosition.push_back(
                {button->GetPosition().x, {button->GetLabel().utf8_string(), button->GetId()}});
    }
    std::sort(byPosition.begin(), byPosition.end());
    std::vector<std::pair<std::string, int>> buttons;
    for (const auto& entry : byPosition)
        buttons.push_back(entry.second);
    return buttons;
}

class ZRRestartDialogTest : public zr::test::UimsFixture
{
protected:
    // Asks the question and lets the action answer it.
    int Ask(bool offerLater, std::function<void(ZRRestartDialog&)> action)
    {
        driver.action = std::move(action);
        driver.PostMessage(kAct);
        return RA_AskForRestart(ZRString("Die Einstellung gilt nach einem Neustart."), offerLater);
    }
    static void Press(ZRRestartDialog& dialog, int id)
    {
        wxWindow* button = dialog.m_pWxWindow->FindWindow(id);
        ASSERT_NE(button, nullptr) << id;
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }

    Driver driver;
};

TEST_F(ZRRestartDialogTest, TwoButtonsOrThreeWithTheOfferToCancel)
{
    using Shown = std::vector<std::pair<std::string, int>>;
    Shown two;
    EXPECT_EQ(Ask(false,
                  [&](ZRRestartDialog& d)
                  {
                      two = Buttons(d);
                      EXPECT_FALSE(d.GetDlgItem(2666)->IsWindowVisible());
                      Press(d, 4);
                  }),
              4);
    EXPECT_EQ(two, (Shown{{"Jetzt neu starten", 1}, {"Ohne Neustart übernehmen", 4}}));

    Shown three;
    EXPECT_EQ(Ask(true,
                  [&](ZRRestartDialog& d)
                  {
                      three = Buttons(d);
                      Press(d, 1);
                  }),
              1);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[2].second, 2);
}

TEST_F(ZRRestartDialogTest, EnterRestartsAndEscapeCancels)
{
    EXPECT_EQ(Ask(true, [](ZRRestartDialog& d) { d.SendMessage(WM_COMMAND, IDOK); }), 1);
    EXPECT_EQ(Ask(false, [](ZRRestartDialog& d) { d.SendMessage(WM_COMMAND, IDCANCEL); }), 2);
}
} // namespace
