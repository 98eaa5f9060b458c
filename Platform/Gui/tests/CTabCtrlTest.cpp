// Scope: the tab control drawn by us (under Xvfb): tabs laid out in a row and hit, selection by
// clicks and arrow keys with the owner's veto (TCN_SELCHANGING, TCN_SELCHANGE), selection by
// the program without notifications, deleting tabs, owner drawing, and the control taking a
// layout placeholder's place.
#include "CDialog.h"
#include "CFrameWnd.h"
#include "CTabCtrl.h"
#include "WxTestEnvironment.h"
#include "WxWindowLink.h"
#include "ZRResourceTable.h"

#include <wx/dialog.h>

#include <string>
#include <vector>

namespace
{
const auto* const g_wxEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

// Records the notifications it gets (reflected) and the tabs it is asked to draw; a veto keeps
// the selection.
class RecordingTabs : public CTabCtrl
{
public:
    std::vector<int> codes;
    std::vector<UINT> drawn;
    bool veto = false;

    void DrawItem(LPDRAWITEMSTRUCT draw) override
    {
        EXPECT_EQ(draw->CtlType, ODT_TAB);
        drawn.push_back(draw->itemID);
    }
    LRESULT OnNotifyReflect(WPARAM wParam, LPARAM lParam)
    {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        codes.push_back(int(header->code));
        *reinterpret_cast<LRESULT*>(wParam) = header->code == UINT(TCN_SELCHANGING) && veto;
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};
} // namespace

BEGIN_MESSAGE_MAP(RecordingTabs, CTabCtrl)
ON_MESSAGE(WM_REFLECT_BASE + WM_NOTIFY, &RecordingTabs::OnNotifyReflect)
END_MESSAGE_MAP()

namespace
{
const char kPlaceholderLayout[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxDialog" name="7331">
    <title>Tabs</title>
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem"><object class="wxPanel" name="701"><size>300,120</size></object></object>
    </object>
  </object>
</resource>)";
const zr::BinaryResource kResources[] = {
    {"DIALOG", 7331, reinterpret_cast<const unsigned char*>(kPlaceholderLayout),
     sizeof(kPlaceholderLayout) - 1}};
const zr::BinaryResourceRegistration kRegistration("PlatformGuiTabTests", kResources, 1);

class CTabCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create("Reiter"));
        ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 300, 150}, &frame, 700));
        for (const char* label : {"Wand", "Boden", "Decke"})
            tabs.InsertItem(tabs.GetItemCount(), label);
    }
    void TearDown() override { frame.DestroyWindow(); }

    void Click(int index)
    {
        RECT r;
        ASSERT_TRUE(tabs.GetItemRect(index, &r));
        wxMouseEvent press(wxEVT_LEFT_DOWN);
        press.SetPosition(wxPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
        press.SetEventObject(tabs.m_pWxWindow);
        tabs.m_pWxWindow->GetEventHandler()->ProcessEvent(press);
    }
    void Key(int code)
    {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = code;
        key.SetEventObject(tabs.m_pWxWindow);
        tabs.m_pWxWindow->GetEventHandler()->ProcessEvent(key);
    }

    CFrameWnd frame;
    RecordingTabs tabs;
};
} // namespace

TEST_F(CTabCtrlTest, TabsLieInOneRowAndAreHit)
{
    EXPECT_EQ(tabs.GetItemCount(), 3);
    EXPECT_EQ(tabs.GetCurSel(), 0) << "the first tab inserted becomes current";
    RECT previous{0, 0, 0, 0};
    for (int i = 0; i < 3; ++i)
    {
        RECT r;
        ASSERT_TRUE(tabs.GetItemRect(i, &r));
        EXPECT_GE(r.left, previous.right);
        EXPECT_GT(r.right - r.left, 20);
        TCHITTESTINFO hit{POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}, 0};
        EXPECT_EQ(tabs.HitTest(&hit), i);
        EXPECT_EQ(hit.flags, UINT(TCHT_ONITEM));
        previous = r;
    }
    TCHITTESTINFO below{POINT{5, 140}, 0};
    EXPECT_EQ(tabs.HitTest(&below), -1);
    EXPECT_EQ(below.flags, UINT(TCHT_NOWHERE));
    RECT none;
    EXPECT_FALSE(tabs.GetItemRect(3, &none));

    char text[8] = {};
    TCITEM item{TCIF_TEXT | TCIF_PARAM, 0, 0, text, int(sizeof text), 0, 0};
    ASSERT_TRUE(tabs.GetItem(1, &item));
    EXPECT_STREQ(text, "Boden");
    item.lParam = 42;
    ASSERT_TRUE(tabs.SetItem(1, &item));
    item.lParam = 0;
    ASSERT_TRUE(tabs.GetItem(1, &item));
    EXPECT_EQ(item.lParam, 42);
}

TEST_F(CTabCtrlTest, ClicksAndKeysAskTheOwnerFirst)
{
    Click(2);
    EXPECT_EQ(tabs.GetCurSel(), 2);
    EXPECT_EQ(tabs.codes, (std::vector<int>{TCN_SELCHANGING, TCN_SELCHANGE}));

    tabs.codes.clear();
    tabs.veto = true;
    Click(1);
    EXPECT_EQ(tabs.GetCurSel(), 2) << "the veto keeps the selection";
    EXPECT_EQ(tabs.codes, (std::vector<int>{TCN_SELCHANGING}));

    tabs.codes.clear();
    tabs.veto = false;
    Click(2);
    EXPECT_TRUE(tabs.codes.empty()) << "the current tab changes nothing";
    Key(WXK_LEFT);
    EXPECT_EQ(tabs.GetCurSel(), 1);
    Key(WXK_RIGHT);
    Key(WXK_RIGHT);
    EXPECT_EQ(tabs.GetCurSel(), 2) << "no tab beyond the last";
    EXPECT_EQ(tabs.codes.size(), 4u);

    tabs.codes.clear();
    EXPECT_EQ(tabs.SetCurSel(0), 2);
    EXPECT_EQ(tabs.SetCurSel(5), -1);
    EXPECT_EQ(tabs.GetCurSel(), 0);
    EXPECT_TRUE(tabs.codes.empty()) << "the program's selection sends nothing";
}

TEST_F(CTabCtrlTest, DeletingTabsKeepsTheCurrentOneOrNone)
{
    tabs.SetCurSel(2);
    ASSERT_TRUE(tabs.DeleteItem(0));
    EXPECT_EQ(tabs.GetCurSel(), 1) << "the same tab stays current";
    ASSERT_TRUE(tabs.DeleteItem(1));
    EXPECT_EQ(tabs.GetCurSel(), -1);
    EXPECT_FALSE(tabs.DeleteItem(4));
    ASSERT_TRUE(tabs.DeleteAllItems());
    EXPECT_EQ(tabs.GetItemCount(), 0);
    EXPECT_EQ(tabs.InsertItem(9, "Dach"), 0) << "an index beyond the end appends";
}

TEST_F(CTabCtrlTest, OwnerDrawnTabsArePaintedByTheOwner)
{
    tabs.ModifyStyle(0, TCS_OWNERDRAWFIXED);
    frame.ShowWindow(SW_SHOW);
    tabs.m_pWxWindow->Refresh();
    ASSERT_TRUE(zr::test::WaitFor(
        [&]
        {
            tabs.m_pWxWindow->Update();
            return tabs.drawn.size() >= 3;
        }));
    EXPECT_EQ(std::vector<UINT>(tabs.drawn.begin(), tabs.drawn.begin() + 3),
              (std::vector<UINT>{0, 1, 2}));
}

TEST(CTabCtrlLayout, TheControlTakesThePlaceholdersPlace)
{
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(7331));
    wxWindow* placeholder = dialog.m_pWxWindow->FindWindow(701);
    ASSERT_NE(placeholder, nullptr);
    const wxPoint at = placeholder->GetPosition();
    RecordingTabs tabs;
    ASSERT_TRUE(zr::SubclassDlgItem(&tabs, 701, &dialog));
    ASSERT_NE(tabs.m_pWxWindow, nullptr);
    EXPECT_EQ(tabs.m_pWxWindow->GetId(), 701);
    EXPECT_EQ(tabs.m_pWxWindow->GetPosition(), at);
    EXPECT_EQ(dialog.GetDlgItem(701), &tabs);
    EXPECT_EQ(tabs.InsertItem(0, "Eins"), 0);
    EXPECT_FALSE(tabs.SubclassDlgItem(702, &dialog));
    dialog.DestroyWindow();
}
