// Scope: the basic control stand-ins made in code (under Xvfb): their class names and kinds,
// typing into an edit by sent characters, combo and list selection limits, the combo's prefix
// search, edit selection and edit notifications, check states with the pushed bit, a check
// box's change of kind with its style notification, slider and scroll-bar ranges, the spin's
// buddy, and key messages reaching a control's handler with the toolkit's handling only when
// the handler asks for it.
#include "CButton.h"
#include "CComboBox.h"
#include "CEdit.h"
#include "CFrameWnd.h"
#include "CListBox.h"
#include "CScrollBar.h"
#include "CSliderCtrl.h"
#include "CSpinButtonCtrl.h"
#include "CString.h"
#include "WxTestEnvironment.h"

#include <wx/textctrl.h>

#include <string>
#include <vector>

namespace
{
const auto* const g_wxEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

// An edit whose character handler keeps digits from the toolkit and lets the rest through.
class DigitsOutEdit : public CEdit
{
public:
    std::vector<UINT> seen;
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
    {
        seen.push_back(nChar);
        if (nChar < '0' || nChar > '9')
            CEdit::OnChar(nChar, nRepCnt, nFlags);
    }
    DECLARE_MESSAGE_MAP()
};
} // namespace

BEGIN_MESSAGE_MAP(DigitsOutEdit, CEdit)
ON_WM_CHAR()
END_MESSAGE_MAP()

namespace
{
// Records the style changes it is told of.
class StyleWatchingButton : public CButton
{
public:
    std::vector<std::pair<DWORD, DWORD>> changes;
    void OnStyleChanged(int nStyleType, LPSTYLESTRUCT style)
    {
        EXPECT_EQ(nStyleType, GWL_STYLE);
        changes.emplace_back(style->styleOld, style->styleNew);
    }
    DECLARE_MESSAGE_MAP()
};

// Records the reflected edit and focus notifications of its edit field.
class NotedCombo : public CComboBox
{
public:
    std::vector<int> codes;
    LRESULT OnCommandReflect(WPARAM wParam, LPARAM)
    {
        codes.push_back(HIWORD(wParam));
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};
} // namespace

BEGIN_MESSAGE_MAP(StyleWatchingButton, CButton)
ON_WM_STYLECHANGED()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(NotedCombo, CComboBox)
ON_MESSAGE(WM_REFLECT_BASE + WM_COMMAND, &NotedCombo::OnCommandReflect)
END_MESSAGE_MAP()

namespace
{
std::string ClassOf(const CWnd& wnd)
{
    char name[32] = {};
    GetClassName(wnd.GetSafeHwnd(), name, int(sizeof name));
    return name;
}

std::string TextOf(const CWnd& wnd)
{
    CString text;
    wnd.GetWindowText(text);
    return text.GetString();
}

class BasicControlsTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(frame.Create("Steuerelemente")); }
    void TearDown() override { frame.DestroyWindow(); }

    CFrameWnd frame;
    const RECT rect{0, 0, 120, 24};
};

TEST_F(BasicControlsTest, EditTypesSentCharactersAndKeepsItsHandlerFirst)
{
    DigitsOutEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, rect, &frame, 301));
    EXPECT_EQ(ClassOf(edit), "EDIT");
    for (UINT ch : {UINT('a'), UINT('7'), UINT('b'), UINT(8), UINT('c')})
        edit.SendMessage(WM_CHAR, ch, MAKELPARAM(1, 0));
    EXPECT_EQ(TextOf(edit), "ac");
    EXPECT_EQ(edit.seen.size(), 5u);
    edit.SetWindowText("Wand");
    EXPECT_EQ(TextOf(edit), "Wand");
    edit.SetSel(0, -1);
    edit.ReplaceSel("Boden");
    EXPECT_EQ(TextOf(edit), "Boden");

    // A key event of the toolkit reaches the handler the same way; a digit is kept from it.
    wxKeyEvent digit(wxEVT_CHAR);
    digit.m_keyCode = '5';
    digit.m_uniChar = '5';
    digit.SetEventObject(edit.m_pWxWindow);
    edit.m_pWxWindow->GetEventHandler()->ProcessEvent(digit);
    EXPECT_EQ(edit.seen.back(), UINT('5'));
    EXPECT_EQ(TextOf(edit), "Boden");
}

TEST_F(BasicControlsTest, ComboAndListSelections)
{
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, rect, &frame, 302));
    EXPECT_EQ(ClassOf(combo), "COMBOBOX");
    EXPECT_EQ(combo.AddString("Eins"), 0);
    EXPECT_EQ(combo.AddString("Zwei"), 1);
    EXPECT_EQ(combo.SetCurSel(1), 1);
    EXPECT_EQ(TextOf(combo), "Zwei");
    EXPECT_EQ(combo.SetCurSel(5), CB_ERR);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    EXPECT_EQ(combo.FindStringExact(-1, "zwei"), 1);
    EXPECT_EQ(combo.DeleteString(7), CB_ERR);
    EXPECT_EQ(combo.DeleteString(0), 1);

    CListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE, RECT{0, 30, 120, 90}, &frame, 303));
    EXPECT_EQ(ClassOf(list), "LISTBOX");
    list.AddString("A");
    list.AddString("B");
    EXPECT_EQ(list.SetCurSel(1), 1);
    CString text;
    list.GetText(list.GetCurSel(), text);
    EXPECT_STREQ(text.GetString(), "B");
    EXPECT_EQ(list.SetCurSel(2), LB_ERR);
}

TEST_F(BasicControlsTest, ButtonKindsChecksAndPushedState)
{
    const std::pair<DWORD, int> kinds[] = {
        {BS_PUSHBUTTON, 0}, {BS_AUTOCHECKBOX, 1}, {BS_AUTO3STATE, 2}, {BS_AUTORADIOBUTTON, 1}};
    UINT id = 310;
    for (const auto& [kind, checkAfterSet] : kinds)
    {
        CButton button;
        ASSERT_TRUE(button.Create("Knopf", WS_CHILD | WS_VISIBLE | kind, rect, &frame, id++));
        EXPECT_EQ(ClassOf(button), "BUTTON");
        EXPECT_EQ(button.GetButtonStyle() & BS_TYPEMASK, kind);
        button.SetCheck(checkAfterSet == 2 ? BST_INDETERMINATE : BST_CHECKED);
        EXPECT_EQ(button.GetCheck(), checkAfterSet);
        button.SetState(TRUE);
        EXPECT_EQ(button.GetState() & (BST_PUSHED | 3), UINT(BST_PUSHED | checkAfterSet));
        button.SetState(FALSE);
        EXPECT_EQ(button.GetState() & BST_PUSHED, 0u);
    }
}

TEST_F(BasicControlsTest, ComboFindsPrefixesAndKeepsItsEditSelection)
{
    NotedCombo combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, rect, &frame, 304));
    for (const char* text : {"Wand", "Wandfliese", "Boden"})
        combo.AddString(text);
    EXPECT_EQ(combo.FindString(-1, "wand"), 0);
    EXPECT_EQ(combo.FindString(0, "wand"), 1) << "the search starts after the index";
    EXPECT_EQ(combo.FindString(1, "WAND"), 0) << "and goes round";
    EXPECT_EQ(combo.FindString(-1, "Decke"), CB_ERR);
    EXPECT_EQ(combo.SelectString(-1, "bo"), 2);
    EXPECT_EQ(TextOf(combo), "Boden");
    EXPECT_EQ(combo.SelectString(-1, "x"), CB_ERR);
    EXPECT_EQ(combo.GetCurSel(), 2);
    EXPECT_TRUE(combo.codes.empty()) << "the program's changes send nothing";

    ASSERT_TRUE(combo.SetEditSel(2, -1));
    EXPECT_EQ(combo.GetEditSel(), DWORD(2 | (5 << 16)));
    combo.SetEditSel(1, 3);
    EXPECT_EQ(LOWORD(combo.GetEditSel()), 1);
    EXPECT_EQ(HIWORD(combo.GetEditSel()), 3);

    // The user's typing: the toolkit's text event.
    dynamic_cast<wxTextEntry*>(combo.m_pWxWindow)->SetValue("Bo");
    EXPECT_EQ(combo.codes, (std::vector<int>{CBN_EDITUPDATE, CBN_EDITCHANGE}));
}

TEST_F(BasicControlsTest, CheckBoxTurnedToTwoStatesLosesTheIndeterminateState)
{
    StyleWatchingButton box;
    ASSERT_TRUE(box.Create("Wahl", WS_CHILD | WS_VISIBLE | BS_AUTO3STATE, rect, &frame, 305));
    box.SetCheck(BST_INDETERMINATE);
    box.SetButtonStyle(BS_AUTOCHECKBOX);
    EXPECT_EQ(box.GetCheck(), BST_UNCHECKED);
    ASSERT_EQ(box.changes.size(), 1u);
    EXPECT_EQ(box.changes[0].first & BS_TYPEMASK, BS_AUTO3STATE);
    EXPECT_EQ(box.changes[0].second & BS_TYPEMASK, BS_AUTOCHECKBOX);
    box.SetCheck(BST_INDETERMINATE);
    EXPECT_EQ(box.GetCheck(), BST_CHECKED) << "two states only";

    box.SetButtonStyle(BS_AUTO3STATE);
    box.SetCheck(BST_INDETERMINATE);
    EXPECT_EQ(box.GetCheck(), BST_INDETERMINATE);
    box.SetButtonStyle(BS_AUTO3STATE);
    EXPECT_EQ(box.changes.size(), 2u) << "an unchanged style tells nothing";
}

TEST_F(BasicControlsTest, SliderScrollBarAndSpinKeepTheirRanges)
{
    CSliderCtrl slider;
    ASSERT_TRUE(slider.Create(WS_CHILD | WS_VISIBLE, rect, &frame, 320));
    EXPECT_EQ(ClassOf(slider), "msctls_trackbar32");
    slider.SetRange(10, 20);
    slider.SetPos(25);
    EXPECT_EQ(slider.GetPos(), 20);

    CScrollBar bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE, rect, &frame, 321));
    EXPECT_EQ(ClassOf(bar), "SCROLLBAR");
    bar.SetScrollRange(-5, 5);
    EXPECT_EQ(bar.SetScrollPos(-3), 0); // the position stayed where it was
    EXPECT_EQ(bar.GetScrollPos(), -3);
    bar.SetScrollPos(9);
    EXPECT_EQ(bar.GetScrollPos(), 5);

    CEdit buddy;
    ASSERT_TRUE(buddy.Create(WS_CHILD | WS_VISIBLE, rect, &frame, 322));
    CSpinButtonCtrl spin;
    ASSERT_TRUE(spin.Create(WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT, RECT{0, 0, 16, 24}, &frame,
                            323));
    EXPECT_EQ(ClassOf(spin), "msctls_updown32");
    spin.SetBuddy(&buddy);
    spin.SetRange(0, 8);
    spin.SetPos(12);
    EXPECT_EQ(spin.GetPos(), 8);
    EXPECT_EQ(TextOf(buddy), "8");
}
} // namespace
