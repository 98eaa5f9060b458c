// Scope: the user-message dialog on real windows (under Xvfb): buttons, words and help control
// by style, Enter and Escape mapped by style, the countdown in the caption, and ShowMessage
// through the dialog with the "do not show again" check box and its settings.
#include "CDataExchange.h"
#include "CWinApp.h"
#include "RegistryInfo.h"
#include "TestRegistryStore.h"
#include "WxTestEnvironment.h"
#include "WxWindowLink.h"
#include "ZRMessage.h"
#include "ZRMessageDialog.h"
#include "ZRResourceTable.h"

#include <wx/checkbox.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{
const zr::StringResource kDialogTexts[] = {
    {59101, "Wand %d entfernen?"},
    {59102, "Eigene Überschrift"},
};
const zr::StringTableRegistration kDialogTable("ZRMessageDialogTest", kDialogTexts, 2);

constexpr UINT kScript = WM_USER + 91;

CString Resource(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

CString TextOf(CWnd* wnd)
{
    CString text;
    if (wnd != nullptr)
        wnd->GetWindowText(text);
    return text;
}

// A message dialog whose script runs from inside its modal loop; its countdown ticks every 20
// ms instead of every second.
class ScriptedMessageDialog : public ZRMessageDialog
{
public:
    using ZRMessageDialog::ZRMessageDialog;

    std::function<void(ScriptedMessageDialog&)> script;
    std::vector<CString> tickCaptions;
    CString firstCaption;

    BOOL OnInitDialog() override
    {
        const BOOL result = ZRMessageDialog::OnInitDialog();
        firstCaption = TextOf(this);
        if (m_nSeconds > 0)
            SetTimer(kCountdownTimer, 20);
        PostMessage(kScript);
        return result;
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kScript)
        {
            if (script)
                script(*this);
            return 0;
        }
        const LRESULT result = ZRMessageDialog::WindowProc(message, wParam, lParam);
        if (message == WM_TIMER && m_nSeconds > 0)
        {
            tickCaptions.push_back(TextOf(this));
            SetTimer(kCountdownTimer, 20);
        }
        return result;
    }

    void Key(int code)
    {
        wxKeyEvent key(wxEVT_CHAR_HOOK);
        key.m_keyCode = code;
        key.SetEventObject(m_pWxWindow);
        m_pWxWindow->GetEventHandler()->ProcessEvent(key);
    }
};

// Clicks a button of a dialog the way wx reports it.
void Click(CWnd* dialog, int id)
{
    wxWindow* button = dialog->m_pWxWindow->FindWindow(id);
    ASSERT_NE(button, nullptr) << id;
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

// The message dialog on the screen, if any.
ZRMessageDialog* ShownMessageDialog()
{
    for (wxWindow* window : wxTopLevelWindows)
    {
        CWnd* wnd = zr::WndFromWx(window);
        if (wnd != nullptr && wnd->IsKindOf(RUNTIME_CLASS(ZRMessageDialog)))
            return static_cast<ZRMessageDialog*>(wnd);
    }
    return nullptr;
}

// Runs an action on the message dialog that ShowMessage shows next, from inside its loop.
class DialogDriver : public CWnd
{
public:
    DialogDriver() { CreateHandle(); }
    std::function<void(ZRMessageDialog&)> action;
    bool shown = false;

    void Arm(std::function<void(ZRMessageDialog&)> next)
    {
        action = std::move(next);
        shown = false;
        PostMessage(kScript);
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != kScript)
            return CWnd::WindowProc(message, wParam, lParam);
        if (ZRMessageDialog* dialog = ShownMessageDialog())
        {
            shown = true;
            action(*dialog);
        }
        return 0;
    }
};

void DrainQueue()
{
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
    {
    }
}
} // namespace

TEST(ZRMessageDialog, ButtonsWordsAndHelpFollowTheStyle)
{
    struct Case
    {
        unsigned style;
        unsigned helpId;
        std::vector<int> ids;
        std::vector<UINT> words;
        bool help;
    };
    const Case cases[] = {
        {3, 0, {6, 7, 2}, {3514, 3468, 3419}, false},
        {7, 0, {1}, {3474}, false},
        {0x4000, 0, {1}, {3474}, false},
        {0x4000 | 1, 12, {1, 2}, {3474, 3419}, true},
    };
    for (const Case& c : cases)
    {
        ScriptedMessageDialog dialog(c.style, "Text", c.helpId, 0, 0, 1);
        dialog.script = [&](ScriptedMessageDialog& d)
        {
            // The visible command buttons from left to right.
            std::vector<std::pair<int, int>> byPosition;
            for (int id = 1; id <= 8; ++id)
            {
                wxWindow* button = d.m_pWxWindow->FindWindow(id);
                if (button != nullptr && button->IsShown())
                    byPosition.emplace_back(button->GetPosition().x, id);
            }
            std::sort(byPosition.begin(), byPosition.end());
            std::vector<int> visible;
            for (const auto& entry : byPosition)
                visible.push_back(entry.second);
            EXPECT_EQ(visible, c.ids) << c.style;
            for (size_t i = 0; i < c.ids.size() && i < c.words.size(); ++i)
                EXPECT_STREQ(TextOf(d.GetDlgItem(c.ids[i])), Resource(c.words[i])) << c.style;
            EXPECT_EQ(d.GetDlgItem(2686)->IsWindowVisible() != FALSE, c.help) << c.style;
            EXPECT_STREQ(TextOf(d.GetDlgItem(2688)), "Text");
            d.EndDialog(1);
        };
        EXPECT_EQ(dialog.DoModal(), 1);
    }
}

TEST(ZRMessageDialog, EnterAndEscapeAreMappedByTheStyle)
{
    struct Case
    {
        unsigned style;
        int key;
        int answer;
    };
    for (const Case& c : {Case{4, WXK_RETURN, 6}, Case{4, WXK_ESCAPE, 7}, Case{2, WXK_RETURN, 4},
                          Case{2, WXK_ESCAPE, 5}, Case{3, WXK_ESCAPE, 2}, Case{0, WXK_ESCAPE, 1},
                          // The close box answers as Escape.
                          Case{4, WXK_CANCEL, 7}})
    {
        ScriptedMessageDialog dialog(c.style, "Frage", 0, 0, 0, 1);
        dialog.script = [&](ScriptedMessageDialog& d)
        {
            if (c.key == WXK_CANCEL)
                d.m_pWxWindow->Close();
            else
                d.Key(c.key);
        };
        EXPECT_EQ(dialog.DoModal(), c.answer) << c.style << " " << c.key;
    }
}

TEST(ZRMessageDialog, TheCountdownCountsInTheCaptionAndEndsWithItsAnswer)
{
    CWinApp app("Meldungstest");
    ScriptedMessageDialog dialog(4, "Gleich", 0, 0, 3, 7);
    EXPECT_EQ(dialog.DoModal(), 7);
    // The caption shows the application's name until the first tick, then the seconds left.
    EXPECT_STREQ(dialog.firstCaption, "Meldungstest");
    CString two, one;
    two.Format(Resource(3840), 2);
    one.Format(Resource(3840), 1);
    ASSERT_EQ(dialog.tickCaptions.size(), 2u);
    EXPECT_STREQ(dialog.tickCaptions[0], two);
    EXPECT_STREQ(dialog.tickCaptions[1], one);
}

TEST(ZRMessageDialog, TheCaptionComesFromItsStringResource)
{
    ScriptedMessageDialog dialog(0, "x", 0, 59102, 0, 1);
    dialog.script = [](ScriptedMessageDialog& d) { d.EndDialog(1); };
    dialog.DoModal();
    EXPECT_STREQ(dialog.firstCaption, "Eigene Überschrift");
}

class MessageThroughDialogTest : public zr::test::RegistryStoreTest
{
protected:
    void SetUp() override
    {
        RegistryStoreTest::SetUp();
        m_previous = zr::SetMessageService(nullptr);
    }
    void TearDown() override
    {
        zr::SetMessageService(m_previous);
        DrainQueue();
        RegistryStoreTest::TearDown();
    }

    static int Stored(const char* name)
    {
        RegistryInfo registry;
        int value = -1;
        registry.GetValue(ZRMessage::GetKeyString(nullptr, 77), name, value, -1, false);
        return value;
    }

    DialogDriver driver;

private:
    zr::MessageService* m_previous = nullptr;
};

TEST_F(MessageThroughDialogTest, TickingTheBoxRemembersTheAnswerUntilTheEntryIsRemoved)
{
    CString shownText;
    driver.Arm(
        [&](ZRMessageDialog& d)
        {
            shownText = TextOf(d.GetDlgItem(2688));
            dynamic_cast<wxCheckBox*>(d.GetDlgItem(2666)->m_pWxWindow)->SetValue(true);
            Click(&d, 6);
        });
    ZRMessage message(77, 59101, 7);
    EXPECT_EQ(message.ShowMessage(4, 3), 6);
    EXPECT_TRUE(driver.shown);
    EXPECT_STREQ(shownText, "Wand 3 entfernen?");
    EXPECT_EQ(Stored("FlagValue") & 1, 1);
    EXPECT_EQ(Stored("ReturnValue"), 6);

    // Switched off: answered at once, nothing shown.
    driver.Arm([](ZRMessageDialog& d) { Click(&d, 7); });
    ZRMessage again(77, 59101, 7);
    EXPECT_EQ(again.ShowMessage(4, 3), 6);
    DrainQueue();
    EXPECT_FALSE(driver.shown);

    ZRMessage::RemoveMessageEntry(77, nullptr);
    driver.Arm([](ZRMessageDialog& d) { Click(&d, 7); });
    ZRMessage shownAgain(77, 59101, 6);
    EXPECT_EQ(shownAgain.ShowMessage(4, 3), 7);
    EXPECT_TRUE(driver.shown);
    EXPECT_EQ(Stored("FlagValue"), -1) << "not ticked: nothing remembered";
}

TEST_F(MessageThroughDialogTest, WithFlagBit16TheAnswerIsNotWritten)
{
    driver.Arm(
        [](ZRMessageDialog& d)
        {
            dynamic_cast<wxCheckBox*>(d.GetDlgItem(2666)->m_pWxWindow)->SetValue(true);
            Click(&d, 6);
        });
    ZRMessage message(77, 59101, 7, 0, 0, 0x10000);
    EXPECT_EQ(message.ShowMessage(4, 1), 6);
    EXPECT_EQ(Stored("FlagValue"), 0x10001);
    EXPECT_EQ(Stored("ReturnValue"), -1);
    // The next message of the number is off and gives its own default answer.
    ZRMessage next(77, 59101, 7, 0, 0, 0x10000);
    EXPECT_FALSE(next.IsMessageOn());
    EXPECT_EQ(next.ShowMessage(4, 1), 7);
}

TEST_F(MessageThroughDialogTest, ATextOf1000CharactersOrMoreIsShownEmpty)
{
    const std::string longText(1000, 'x');
    const zr::StringResource texts[] = {{59150, "%s"}};
    const zr::StringTableRegistration table("ZRMessageDialogLongTest", texts, 1);
    CString shownText = "unset";
    driver.Arm(
        [&](ZRMessageDialog& d)
        {
            shownText = TextOf(d.GetDlgItem(2688));
            d.EndDialog(1);
        });
    ZRMessage message(78, 59150);
    EXPECT_EQ(message.ShowMessage(0, longText.c_str()), 1);
    EXPECT_TRUE(driver.shown);
    EXPECT_STREQ(shownText, "");
}
