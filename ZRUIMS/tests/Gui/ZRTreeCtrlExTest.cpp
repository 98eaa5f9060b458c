// Scope: the browser tree on the wx generic tree under Xvfb: five-state check marks and their
// callbacks, clicks and Space with check boxes on and off, multiple selection over visible
// items, colour and font records (dropped with their item), redraw nesting and pre-order walks.
#include "CFrameWnd.h"
#include "CRect.h"
#include "InputApi.h"
#include "WxTestEnvironment.h"
#include "Gui/ZRTreeCtrlEx.h"

#include <wx/treectrl.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace
{
const ::testing::Environment* const g_wx =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

std::vector<std::pair<int, HTREEITEM>> g_calls;

void Record(int selected, CTreeCursor item)
{
    g_calls.emplace_back(selected, HTREEITEM(item));
}

// A tree that counts the redraw switches it is sent.
class CountingTree : public ZRTreeCtrlEx
{
public:
    int redrawOff = 0;
    int redrawOn = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SETREDRAW)
            ++(wParam ? redrawOn : redrawOff);
        return ZRTreeCtrlEx::WindowProc(message, wParam, lParam);
    }
};

// root
//   a
//     a1
//       a11
//     a2
//   b
//     b1
class TreeTest : public ::testing::Test
{
protected:
    CFrameWnd frame;
    CountingTree tree;
    CTreeCursor root, a, a1, a11, a2, b, b1;

    void SetUp() override
    {
        ASSERT_TRUE(frame.Create("Tree"));
        frame.ShowWindow(SW_SHOW);
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_LINESATROOT,
                                CRect(0, 0, 300, 300), &frame, 100));
        root = tree.InsertItem("root");
        a = root.AddTail("a");
        a1 = a.AddTail("a1");
        a11 = a1.AddTail("a11");
        a2 = a.AddTail("a2");
        b = root.AddTail("b");
        b1 = b.AddTail("b1");
        for (CTreeCursor c = tree.GetRootItem(); c.IsValidItem(); c = tree.GetNextItem(c))
            c.SetState(INDEXTOSTATEIMAGEMASK(1), TVIS_STATEIMAGEMASK);
        g_calls.clear();
        CTreeCursor::SetSelectCallback(&Record);
    }
    void TearDown() override
    {
        CTreeCursor::SetSelectCallback(nullptr);
        frame.DestroyWindow();
    }

    static int Index(const CTreeCursor& c) { return TreeCheckIndex(c.GetState(0xF000)); }
};

TEST_F(TreeTest, PreOrderWalksVisitEveryItemBothWays)
{
    std::string forward;
    for (CTreeCursor c = tree.GetRootItem(); c.IsValidItem(); c = tree.GetNextItem(c))
        forward += std::string(c.GetText()) + " ";
    EXPECT_EQ(forward, "root a a1 a11 a2 b b1 ");
    std::string backward;
    for (CTreeCursor c = tree.GetLastItem(nullptr); c.IsValidItem(); c = tree.GetPrevItem(c))
        backward += std::string(c.GetText()) + " ";
    EXPECT_EQ(backward, "b1 b a2 a11 a1 a root ");
    EXPECT_EQ(root.GetParent().IsValidItem(), false);
    EXPECT_TRUE(a11.GetParent() == a1);
}

TEST_F(TreeTest, CheckingUnderACheckedParentUnchecksItAndMarksAncestors)
{
    a1.SetCheck(CTreeCursor::Check);
    g_calls.clear();
    a11.SetCheck(CTreeCursor::Check);
    EXPECT_EQ(Index(a11), 2);
    EXPECT_EQ(Index(a1), 3);
    EXPECT_EQ(Index(a), 3);
    EXPECT_EQ(Index(root), 3);
    // The item is reported checked before its parent is reported unchecked.
    ASSERT_EQ(g_calls.size(), 2u);
    EXPECT_EQ(g_calls[0], std::make_pair(1, HTREEITEM(a11)));
    EXPECT_EQ(g_calls[1], std::make_pair(0, HTREEITEM(a1)));
    EXPECT_TRUE(tree.GetFirstCheckedItem() == a11);
}

TEST_F(TreeTest, CheckingAnItemWithACheckedChildUnchecksTheChild)
{
    a11.SetCheck(CTreeCursor::Check);
    a1.SetCheck(CTreeCursor::Check);
    EXPECT_EQ(Index(a11), 1);
    EXPECT_EQ(Index(a1), 2);
    EXPECT_EQ(Index(a), 3);
    EXPECT_EQ(Index(root), 3);
    EXPECT_FALSE(tree.GetNextCheckedItem(a1).IsValidItem());
}

TEST_F(TreeTest, UncheckingTheOnlyCheckedDescendantClearsAncestorsUnlessASiblingHoldsOne)
{
    a11.SetCheck(CTreeCursor::Check);
    a11.SetCheck(CTreeCursor::Uncheck);
    EXPECT_EQ(Index(a1), 1);
    EXPECT_EQ(Index(a), 1);
    EXPECT_EQ(Index(root), 1);

    a11.SetCheck(CTreeCursor::Check);
    b1.SetCheck(CTreeCursor::Check);
    a11.SetCheck(CTreeCursor::Toggle);
    EXPECT_EQ(Index(a1), 1);
    EXPECT_EQ(Index(a), 1);
    EXPECT_EQ(Index(root), 3);
    EXPECT_TRUE(tree.GetFirstCheckedItem() == b1);
    EXPECT_FALSE(tree.GetPrevCheckedItem(b1).IsValidItem());
}

TEST_F(TreeTest, CheckingTheCheckedOrUncheckingTheUncheckedChangesNothing)
{
    a1.SetCheck(CTreeCursor::Check);
    g_calls.clear();
    EXPECT_EQ(a1.SetCheck(CTreeCursor::Check), 1);
    EXPECT_EQ(b.SetCheck(CTreeCursor::Uncheck), 1);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(Index(a1), 2);
    EXPECT_EQ(Index(b), 1);
    EXPECT_EQ(CTreeCursor().SetCheck(CTreeCursor::Check), 0);
}

TEST_F(TreeTest, ClicksAndSpaceToggleOnlyWhileCheckBoxesAreEnabled)
{
    RECT r{};
    root.Expand();
    ASSERT_TRUE(root.GetRect(&r, TRUE));
    const LPARAM at = MAKELPARAM(r.left + 2, (r.top + r.bottom) / 2);
    root.Select();

    tree.EnableCheckboxes(false);
    tree.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    tree.SendMessage(WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_EQ(Index(root), 1);

    tree.EnableCheckboxes(true);
    tree.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    EXPECT_EQ(Index(root), 2);
    tree.SendMessage(WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_EQ(Index(root), 1);
}

TEST_F(TreeTest, SelectItemsSelectsTheVisibleRangeAndFailsForACollapsedEnd)
{
    root.Expand();
    a.Expand();
    b.Expand();
    // Visible: root a a1 a2 b b1 (a1 is collapsed, so a11 is hidden).
    ASSERT_EQ(tree.SelectItems(b, a1), 1);
    std::string selected;
    for (CTreeCursor c = tree.GetFirstSelectedItem(); c.IsValidItem();
         c = tree.GetNextSelectedItem(c))
        selected += std::string(c.GetText()) + " ";
    EXPECT_EQ(selected, "a1 a2 b ");
    EXPECT_TRUE(tree.GetPrevSelectedItem(b) == a2);

    g_calls.clear();
    EXPECT_EQ(tree.SelectItems(a11, a11), 0);
    EXPECT_FALSE(tree.GetFirstSelectedItem().IsValidItem());
    EXPECT_EQ(g_calls.size(), 3u);
    for (const auto& call : g_calls)
        EXPECT_EQ(call.first, 0);
}

TEST_F(TreeTest, ColourAndFontRecordsAndTheirDefaults)
{
    EXPECT_EQ(tree.GetItemColor(a), COLORREF(-1));
    tree.SetItemColor(a, 0x0000FF);
    EXPECT_EQ(tree.GetItemColor(a), COLORREF(0x0000FF));
    LOGFONTA font{};
    EXPECT_EQ(tree.GetItemFont(a, &font), 0);

    LOGFONTA serif{};
    serif.lfHeight = -14;
    std::strcpy(serif.lfFaceName, "Serif");
    tree.SetItemFont(a, serif);
    EXPECT_EQ(tree.GetItemFont(a, &font), 1);
    EXPECT_STREQ(font.lfFaceName, "Serif");
    EXPECT_EQ(tree.GetItemColor(a), COLORREF(0x0000FF)) << "the font keeps the colour";
    EXPECT_EQ(tree.GetWxTree()->GetItemTextColour(wxTreeItemId(HTREEITEM(a))),
              wxColour(0xFF, 0, 0));

    tree.SetItemBold(b, TRUE);
    EXPECT_EQ(tree.GetItemBold(b), TVIS_BOLD);
    tree.SetItemBold(b, FALSE);
    EXPECT_EQ(tree.GetItemBold(b), 0);
}

TEST_F(TreeTest, DeletingAnItemDropsItsRecordAndThoseOfItsSubtree)
{
    tree.SetItemColor(a11, 0x00FF00);
    tree.SetItemColor(a1, 0x00FF00);
    const HTREEITEM gone = a11;
    a1.Delete();
    EXPECT_FALSE(a1.IsValidItem());
    EXPECT_EQ(tree.GetItemColor(gone), COLORREF(-1));
    // A new item, whatever handle it gets, starts without colour.
    CTreeCursor fresh = a.AddTail("fresh");
    EXPECT_EQ(tree.GetItemColor(fresh), COLORREF(-1));
}

TEST_F(TreeTest, NestedRedrawSwitchesOffOnceAndOnOnce)
{
    tree.SetRedraw(FALSE);
    tree.SetRedraw(FALSE);
    EXPECT_TRUE(tree.GetWxTree()->IsFrozen());
    tree.SetRedraw(TRUE);
    EXPECT_TRUE(tree.GetWxTree()->IsFrozen());
    tree.SetRedraw(TRUE);
    EXPECT_FALSE(tree.GetWxTree()->IsFrozen());
    EXPECT_EQ(tree.redrawOff, 1);
    EXPECT_EQ(tree.redrawOn, 1);
}

TEST_F(TreeTest, InsertionOrderAndDeletingWithItemData)
{
    b.AddHead("b0");
    b.AddSort("b05");
    std::string order;
    for (CTreeCursor c = b.GetChild(); c.IsValidItem(); c = c.GetNextSibling())
        order += std::string(c.GetText()) + " ";
    EXPECT_EQ(order, "b0 b05 b1 ");

    static int destroyed = 0;
    struct Held : CObject
    {
        ~Held() override { ++destroyed; }
    };
    destroyed = 0;
    b1.SetData(new Held);
    b1.AddTail("b11").SetData(new Held);
    EXPECT_EQ(b.DeleteAllChildrenDat(), 1);
    EXPECT_EQ(destroyed, 2);
    EXPECT_FALSE(b.HasChildren());
}
} // namespace
