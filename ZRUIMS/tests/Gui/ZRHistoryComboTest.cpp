// Scope: the history combo box under Xvfb - loading a history with a gap, adding entries
// (trimmed, once, at most the maximum), saving with stale values cleaned, the prompt on focus
// changes, and Return and Tab handed to the owner, Escape kept, without closing a modal dialog.
#include "CDialog.h"
#include "CEdit.h"
#include "CFrameWnd.h"
#include "CString.h"
#include "ListViewTypes.h"
#include "RegistryInfo.h"
#include "TestRegistryStore.h"
#include "WxTestEnvironment.h"
#include "ZRResourceTable.h"
#include "Gui/ZRHistoryCombo.h"

#include <wx/uiaction.h>

#include <string>
#include <vector>

namespace
{
const auto* const g_historyWxEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

constexpr UINT kCombo = 4711;
constexpr const char* kKey = "Velmora\\Settings\\Browsers\\Search";

const char kLayout[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxDialog" name="7391">
    <title>Suche</title>
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem"><object class="wxButton" name="wxID_OK"><label>OK</label></object></object>
    </object>
  </object>
</resource>)";
const zr::BinaryResource kResources[] = {
    {"DIALOG", 7391, reinterpret_cast<const unsigned char*>(kLayout), sizeof(kLayout) - 1}};
const zr::BinaryResourceRegistration kRegistration("ZRHistoryComboTests", kResources, 1);

std::string Stored(const char* name)
{
    CString text;
    if (!RegistryInfo().GetValue(kKey, name, text, "", false))
        return "<missing>";
    return text.GetString();
}

std::vector<std::string> Entries(const ZRHistoryCombo& combo)
{
    std::vector<std::string> entries;
    for (int i = 0; i < combo.GetCount(); ++i)
    {
        CString text;
        combo.GetLBText(i, text);
        entries.emplace_back(text.GetString());
    }
    return entries;
}

std::string FieldText(const CWnd& wnd)
{
    CString text;
    wnd.GetWindowText(text);
    return text.GetString();
}

class ZRHistoryComboTest : public zr::test::RegistryStoreTest
{
protected:
    void SetUp() override
    {
        RegistryStoreTest::SetUp();
        ASSERT_TRUE(frame.Create("Suche"));
        ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, RECT{10, 10, 200, 34},
                                 &frame, kCombo));
        ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE, RECT{10, 50, 200, 74}, &frame, 4712));
    }
    void TearDown() override
    {
        frame.DestroyWindow();
        RegistryStoreTest::TearDown();
    }

    CFrameWnd frame;
    ZRHistoryCombo combo;
    CEdit other;
};

// A modal dialog holding a history combo that records the notifications it receives.
class SearchDialog : public CDialog
{
public:
    SearchDialog() : CDialog(7391) {}
    ZRHistoryCombo combo;
    std::vector<int> codes;
    bool stillOpenAfterReturn = false;
    bool stillOpenAfterEscape = false;

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, RECT{10, 10, 200, 34}, this, kCombo);
        PostMessage(WM_USER + 5);
        return TRUE;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_NOTIFY)
            codes.push_back(int(reinterpret_cast<NMHDR*>(lParam)->code));
        if (message == WM_USER + 5)
        {
            ShowWindow(SW_SHOW);
            zr::test::WaitFor([&] { return m_pWxWindow->IsShownOnScreen(); });
            combo.m_pWxWindow->SetFocus();
            zr::test::WaitFor([&] { return combo.m_pWxWindow->HasFocus(); });
            wxUIActionSimulator().Char(WXK_RETURN);
            zr::test::Settle(200);
            wxUIActionSimulator().Char(WXK_TAB);
            zr::test::Settle(200);
            wxUIActionSimulator().Char(WXK_ESCAPE);
            zr::test::Settle(200);
            stillOpenAfterEscape = IsModal() && m_pWxWindow != nullptr;
            stillOpenAfterReturn = IsModal() && m_pWxWindow != nullptr;
            EndDialog(IDCANCEL);
            return 0;
        }
        return CDialog::WindowProc(message, wParam, lParam);
    }
};
} // namespace

TEST_F(ZRHistoryComboTest, LoadingStopsAtTheFirstEmptyValue)
{
    RegistryInfo().SetValue(kKey, "Find0", "Wand");
    RegistryInfo().SetValue(kKey, "Find1", "");
    RegistryInfo().SetValue(kKey, "Find2", "Tür");
    EXPECT_EQ(std::string(combo.LoadHistory(kKey, "Find").GetString()), "");
    EXPECT_EQ(Entries(combo), std::vector<std::string>{"Wand"});
    EXPECT_EQ(Stored("Find1"), "");
    EXPECT_EQ(Stored("Find2"), "Tür");

    // Without a key nothing is read.
    ZRHistoryCombo loose;
    EXPECT_EQ(std::string(loose.LoadHistory("", "Find").GetString()), "");
}

TEST_F(ZRHistoryComboTest, RestoringTheCurrentItemSelectsItOrTypesIt)
{
    RegistryInfo().SetValue(kKey, "Find0", "Wand");
    RegistryInfo().SetValue(kKey, "Find1", "Decke");
    RegistryInfo().SetValue(kKey, "Current", "DECKE");
    EXPECT_EQ(std::string(combo.LoadHistory(kKey, "Find", true, "Current").GetString()), "DECKE");
    EXPECT_EQ(combo.GetCurSel(), 1);

    RegistryInfo().SetValue(kKey, "Current", "Boden");
    combo.ResetContent();
    combo.LoadHistory(kKey, "Find", true, "Current");
    EXPECT_EQ(FieldText(combo), "Boden");
    // The current item of an empty prefix is "Last".
    ZRHistoryCombo other;
    ASSERT_TRUE(other.Create(WS_CHILD | CBS_DROPDOWN, RECT{0, 0, 100, 20}, &frame, 4713));
    other.LoadHistory(kKey, "", true);
    EXPECT_EQ(Stored("Last"), "");
}

TEST_F(ZRHistoryComboTest, AddingPutsTheTrimmedTextFirstAndOnce)
{
    RegistryInfo().SetValue(kKey, "Find0", "Wand");
    RegistryInfo().SetValue(kKey, "Find1", "Fenster");
    RegistryInfo().SetValue(kKey, "Find2", "Tür");
    RegistryInfo().SetValue(kKey, "Find3", "ABC");
    RegistryInfo().SetValue(kKey, "Find4", "Decke");
    combo.LoadHistory(kKey, "Find");
    EXPECT_EQ(combo.AddString(" abc "), 0);
    EXPECT_EQ(Entries(combo),
              (std::vector<std::string>{"abc", "Wand", "Fenster", "Tür", "Decke"}));
    EXPECT_EQ(combo.GetCurSel(), 0);

    // Without a history the plain add appends.
    ZRHistoryCombo plain;
    ASSERT_TRUE(plain.Create(WS_CHILD | CBS_DROPDOWN, RECT{0, 0, 100, 20}, &frame, 4713));
    plain.AddString("a");
    EXPECT_EQ(plain.AddString(" b "), 1);
}

TEST_F(ZRHistoryComboTest, TheOldestEntryGoesAndSavingCleansStaleValues)
{
    for (int i = 0; i < 13; ++i)
        RegistryInfo().SetValue(kKey, ("Find" + std::to_string(i)).c_str(),
                                ("entry" + std::to_string(i)).c_str());
    RegistryInfo().SetValue(kKey, "Find14", "beyond a gap");
    combo.LoadHistory(kKey, "Find");
    ASSERT_EQ(combo.GetCount(), 10);
    combo.AddString("new");
    ASSERT_EQ(combo.GetCount(), 10);
    EXPECT_EQ(Entries(combo).front(), "new");
    EXPECT_EQ(Entries(combo).back(), "entry8");

    combo.SaveHistory(false);
    EXPECT_EQ(Stored("Find0"), "new");
    EXPECT_EQ(Stored("Find9"), "entry8");
    EXPECT_EQ(Stored("Find10"), "<missing>");
    EXPECT_EQ(Stored("Find12"), "<missing>");
    EXPECT_EQ(Stored("Find14"), "beyond a gap");

    // Saving with the field's text adds it first.
    combo.SetWindowText("  typed ");
    combo.SaveHistory(true);
    EXPECT_EQ(Stored("Find0"), "typed");
    EXPECT_EQ(Stored("Find1"), "new");

    combo.ClearHistory(true);
    EXPECT_EQ(combo.GetCount(), 0);
    EXPECT_EQ(Stored("Find0"), "<missing>");
    EXPECT_EQ(Stored("Find9"), "<missing>");
}

TEST_F(ZRHistoryComboTest, TheHistoryIsSavedWhenTheWindowGoes)
{
    combo.LoadHistory(kKey, "Find");
    combo.AddString("Fliese");
    combo.SetWindowText("not added");
    frame.DestroyWindow();
    EXPECT_TRUE(zr::test::WaitFor([] { return Stored("Find0") == "Fliese"; }));
    EXPECT_EQ(Stored("Find1"), "<missing>");
}

TEST_F(ZRHistoryComboTest, ThePromptClearsOnFocusAndComesBackAfterSpaces)
{
    combo.LoadHistory(kKey, "Find");
    frame.ShowWindow(SW_SHOW);
    ASSERT_TRUE(zr::test::WaitFor([&] { return frame.m_pWxWindow->IsShownOnScreen(); }));
    combo.SetPromptText("Suchbegriff");
    EXPECT_EQ(FieldText(combo), "Suchbegriff");
    EXPECT_TRUE(combo.GetPromptTextActive());
    CString text;
    EXPECT_FALSE(combo.GetText(text));

    combo.m_pWxWindow->SetFocus();
    ASSERT_TRUE(zr::test::WaitFor([&] { return FieldText(combo).empty(); }));
    ASSERT_TRUE(zr::test::WaitFor([&] { return combo.m_pWxWindow->HasFocus(); }));
    combo.SetWindowText("   ");
    other.m_pWxWindow->SetFocus();
    ASSERT_TRUE(zr::test::WaitFor([&] { return FieldText(combo) == "Suchbegriff"; }));

    // A real text stays and is taken trimmed.
    combo.SetWindowText(" Parkett ");
    EXPECT_FALSE(combo.GetPromptTextActive());
    EXPECT_TRUE(combo.GetText(text));
    EXPECT_EQ(std::string(text.GetString()), "Parkett");
    EXPECT_EQ(Entries(combo).front(), "Parkett");
}

TEST_F(ZRHistoryComboTest, ReturnAndTabGoToTheOwnerAndLeaveTheDialogOpen)
{
    SearchDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(dialog.stillOpenAfterReturn);
    // No other key in the field reaches the dialog either.
    EXPECT_TRUE(dialog.stillOpenAfterEscape);
    EXPECT_EQ(dialog.codes,
              (std::vector<int>{ZRHistoryCombo::kReturnNotify, ZRHistoryCombo::kTabNotify}));
}
