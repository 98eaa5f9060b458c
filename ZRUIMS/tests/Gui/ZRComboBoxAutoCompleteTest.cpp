// Scope: the auto-completing combo box under Xvfb, typed at with the keyboard: completion of a
// prefix with the rest marked, Backspace without completion, Escape bringing back the earlier
// selection, and what the parent hears when the field is left with and without an edit.
#include "CEdit.h"
#include "CFrameWnd.h"
#include "CString.h"
#include "WxTestEnvironment.h"
#include "Gui/ZRComboBoxAutoComplete.h"

#include <wx/combobox.h>
#include <wx/uiaction.h>

#include <string>
#include <vector>

namespace
{
const auto* const g_comboWxEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

constexpr UINT kCombo = 996;

// The frame around the combo box: it records the notifications that reach it.
class ListeningFrame : public CFrameWnd
{
public:
    std::vector<int> codes;
    void OnEditLeft() { codes.push_back(ZRComboBoxAutoComplete::kEditLeft); }
    void OnSelChange() { codes.push_back(CBN_SELCHANGE); }
    DECLARE_MESSAGE_MAP()
};
} // namespace

BEGIN_MESSAGE_MAP(ListeningFrame, CFrameWnd)
ON_CONTROL(ZRComboBoxAutoComplete::kEditLeft, kCombo, &ListeningFrame::OnEditLeft)
ON_CONTROL(CBN_SELCHANGE, kCombo, &ListeningFrame::OnSelChange)
END_MESSAGE_MAP()

namespace
{
class ZRComboBoxAutoCompleteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create("Auswahl"));
        ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, RECT{10, 10, 200, 34},
                                 &frame, kCombo));
        ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE, RECT{10, 50, 200, 74}, &frame, 997));
        for (const char* text : {"Wand", "Fenster", "Fliese"})
            combo.AddString(text);
        combo.SetCurSel(0);
        frame.ShowWindow(SW_SHOW);
        ASSERT_TRUE(zr::test::WaitFor([&] { return frame.m_pWxWindow->IsShownOnScreen(); }));
        combo.m_pWxWindow->SetFocus();
        ASSERT_TRUE(zr::test::WaitFor([&] { return combo.m_pWxWindow->HasFocus(); }));
        frame.codes.clear();
    }
    void TearDown() override { frame.DestroyWindow(); }

    void Keys(std::initializer_list<int> keys)
    {
        wxUIActionSimulator simulator;
        for (int key : keys)
        {
            simulator.Char(key);
            zr::test::Settle(30);
        }
    }
    std::string Text()
    {
        CString text;
        combo.GetWindowText(text);
        return text.GetString();
    }

    ListeningFrame frame;
    ZRComboBoxAutoComplete combo;
    CEdit other;
};
} // namespace

TEST_F(ZRComboBoxAutoCompleteTest, APrefixSelectsTheEntryAndMarksTheRest)
{
    auto* entry = dynamic_cast<wxComboBox*>(combo.m_pWxWindow);
    ASSERT_NE(entry, nullptr);
    entry->SelectAll();
    Keys({'f', 'e'});
    EXPECT_EQ(Text(), "Fenster");
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_EQ(LOWORD(combo.GetEditSel()), 2);
    EXPECT_EQ(HIWORD(combo.GetEditSel()), 7) << "the completed rest is marked";
    EXPECT_EQ(combo.GetRememberedSelection(), 0);

    Keys({WXK_BACK});
    EXPECT_EQ(Text(), "Fe") << "Backspace removes the marked rest without completing again";
    Keys({WXK_BACK});
    EXPECT_EQ(Text(), "F");

    Keys({WXK_ESCAPE});
    EXPECT_EQ(combo.GetCurSel(), 0) << "the selection before typing";
    EXPECT_EQ(Text(), "Wand");
    EXPECT_FALSE(combo.IsEdited());
}

TEST_F(ZRComboBoxAutoCompleteTest, LeavingTellsTheParentOnlyAfterAnEdit)
{
    other.m_pWxWindow->SetFocus();
    ASSERT_TRUE(zr::test::WaitFor([&] { return other.m_pWxWindow->HasFocus(); }));
    zr::test::Settle(50);
    EXPECT_TRUE(frame.codes.empty()) << "left without an edit";

    combo.m_pWxWindow->SetFocus();
    ASSERT_TRUE(zr::test::WaitFor([&] { return combo.m_pWxWindow->HasFocus(); }));
    dynamic_cast<wxComboBox*>(combo.m_pWxWindow)->SelectAll();
    Keys({'f', 'l'});
    EXPECT_EQ(Text(), "Fliese");
    other.m_pWxWindow->SetFocus();
    ASSERT_TRUE(zr::test::WaitFor([&] { return frame.codes.size() >= 2; }));
    EXPECT_EQ(frame.codes, (std::vector<int>{ZRComboBoxAutoComplete::kEditLeft, CBN_SELCHANGE}));
    EXPECT_EQ(combo.GetRememberedSelection(), 2);
    EXPECT_FALSE(combo.IsEdited());
}
