// Scope: the report grid model without a window: profile text and its refusals, the settings
// round trip, the redraw count, the state bits SetItem may not touch, the cell text limit,
// sorting by header clicks, callbacks and sorted tree insertion, the selection primitive with
// vetoes and modifiers, the notification mask, the tree rows, and the edit protocol's
// decisions (read-only items, the parent's editor, Escape, vetoes and ends by a header click).
#include "ReportGridFake.h"

#include "CWinApp.h"
#include "InputApi.h"
#include "TestRegistryStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

using zr::test::FakeReportGrid;

namespace
{
// A flat grid of three columns and items "a".."e" (second column "<item>1").
void Fill(FakeReportGrid& grid, const std::vector<std::string>& texts)
{
    grid.Columns({100, 80, 60});
    for (const std::string& text : texts)
    {
        const int item = grid.AddItem(text.c_str());
        grid.SetItemText(item, 1, (text + "1").c_str());
    }
}

std::string Lower(std::string text)
{
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
} // namespace

// --- Profile

TEST(ReportGridModelTest, ProfileListsWidthsThenShownSubItems)
{
    FakeReportGrid grid;
    grid.Columns({120, 80, 60});
    grid.DeactivateSubItem(1);
    grid.HandleColumnMoved(1, 0);
    EXPECT_STREQ(grid.MakeProfile(), "(3,2) 120 80 60 2 0");
}

TEST(ReportGridModelTest, ProfileThatDoesNotFitChangesNothing)
{
    const char* refused[] = {
        "(2,2) 120 80 2 0",           // another number of sub-items
        "(3,0) 120 80 60",            // no column shown
        "(3,2) 120 80 60 2 2",        // a sub-item twice
        "(3,2) 120 80 60 3 0",        // a sub-item that is not defined
        "(3,2) 120 80 60 -1 0",       // a negative sub-item
        "(3,2) 120 -5 60 2 0",        // a negative width
        "(3,2) 120 80 60 2",          // a column missing
        "(3,2) 120 80 60 2 0 1",      // a number too many
        "(3,2) 120 80 60 2 x",        // not a number
        "(3,4) 120 80 60 2 0 1 1",    // more columns than sub-items
        "3,2 120 80 60 2 0",          // no brackets
        "(3,2) 99999999999 80 60 2 0" // a width out of range
    };
    for (const char* text : refused)
    {
        FakeReportGrid grid;
        grid.Columns({120, 80, 60});
        const CString before = grid.MakeProfile();
        EXPECT_FALSE(grid.ParseProfile(text)) << text;
        EXPECT_STREQ(grid.MakeProfile(), before) << text;
    }
}

TEST(ReportGridModelTest, ProfileAppliesWidthsAndOrder)
{
    FakeReportGrid grid;
    grid.Columns({120, 80, 60});
    ASSERT_TRUE(grid.ParseProfile("(3,2) 50 70 90 2 0"));
    EXPECT_STREQ(grid.MakeProfile(), "(3,2) 50 70 90 2 0");
    EXPECT_FALSE(grid.IsActiveSubItem(1));
    EXPECT_EQ(grid.GetSubItemWidth(1), 70);
    ASSERT_TRUE(grid.ParseProfile("(3,3) 10 20 30 1 2 0"));
    EXPECT_STREQ(grid.MakeProfile(), "(3,3) 10 20 30 1 2 0");
}

class ReportGridProfileStoreTest : public zr::test::RegistryStoreTest
{
};

TEST_F(ReportGridProfileStoreTest, RoundTripThroughTheSettingsRestoresWidthsAndOrder)
{
    CWinApp app("ReportTest");
    app.SetRegistryKey("TavrimoCAD");
    FakeReportGrid grid;
    grid.Columns({120, 80, 60});
    ASSERT_TRUE(grid.ParseProfile("(3,2) 120 80 60 2 0"));
    ASSERT_TRUE(grid.WriteProfile("Lists", "Objects"));
    EXPECT_STREQ(app.GetProfileString("Lists", "Objects"), "(3,2) 120 80 60 2 0");

    FakeReportGrid other;
    other.Columns({10, 10, 10});
    EXPECT_FALSE(other.GetProfile("Lists", "Missing"));
    ASSERT_TRUE(other.GetProfile("Lists", "Objects"));
    EXPECT_STREQ(other.MakeProfile(), "(3,2) 120 80 60 2 0");
}

// --- Redraw, item state and cell text

TEST(ReportGridModelTest, RedrawSwitchesAreCounted)
{
    FakeReportGrid grid;
    grid.SetRedraw(FALSE);
    grid.SetRedraw(FALSE);
    grid.SetRedraw(TRUE);
    EXPECT_FALSE(grid.IsRedrawEnabled());
    EXPECT_EQ(grid.redrawSwitches, 1);
    const int before = grid.invalidations;
    grid.SetRedraw(TRUE);
    EXPECT_TRUE(grid.IsRedrawEnabled());
    EXPECT_EQ(grid.redrawSwitches, 2);
    EXPECT_GT(grid.invalidations, before);
    // An extra TRUE does not go below zero.
    grid.SetRedraw(TRUE);
    grid.SetRedraw(FALSE);
    EXPECT_FALSE(grid.IsRedrawEnabled());
}

TEST(ReportGridModelTest, SetItemCannotSelectOrFocusButSetsOtherStateBits)
{
    FakeReportGrid grid;
    Fill(grid, {"a", "b"});
    _RVITEM rvi{};
    rvi.nMask = RVIM_STATE;
    rvi.iItem = 1;
    rvi.nState = RVIS_SELECTED | RVIS_FOCUSED | RVIS_BOLD | RVIS_TREEOPEN;
    ASSERT_TRUE(grid.SetItem(&rvi));
    EXPECT_FALSE(grid.IsItemSelected(1));
    EXPECT_EQ(grid.GetCurrentFocus(), RVI_INVALID);
    _RVITEM read{};
    read.iItem = 1;
    ASSERT_TRUE(grid.GetItem(&read));
    EXPECT_EQ(read.nState, RVIS_BOLD);
    EXPECT_EQ(read.nMask & (RVIM_STATE | RVIM_LPARAM), RVIM_STATE | RVIM_LPARAM);

    // Selected through the grid, a SetItem clearing all bits keeps the selection.
    grid.SetSelection(1);
    rvi.nState = 0;
    grid.SetItem(&rvi);
    EXPECT_TRUE(grid.IsItemSelected(1));
}

TEST(ReportGridModelTest, CellKeepsAtMost255CharactersAndBuffersAreNeverOverrun)
{
    FakeReportGrid grid;
    Fill(grid, {"a"});
    grid.SetItemText(0, 0, std::string(300, 'x').c_str());
    EXPECT_EQ(grid.GetItemText(0, 0).GetLength(), 255);
    // Characters, not bytes: 300 umlauts keep 255 of them, none split.
    std::string umlauts;
    for (int i = 0; i < 300; ++i)
        umlauts += "\xC3\xA4";
    grid.SetItemText(0, 1, umlauts.c_str());
    EXPECT_EQ(grid.GetItemText(0, 1).GetLength(), 510);

    char buffer[8];
    std::memset(buffer, '#', sizeof(buffer));
    EXPECT_EQ(grid.GetItemText(0, 1, buffer, 6), 4);
    EXPECT_STREQ(buffer, "\xC3\xA4\xC3\xA4");
    EXPECT_EQ(buffer[6], '#');
    EXPECT_EQ(grid.GetItemText(0, 1, buffer, 0), 0);
    EXPECT_EQ(grid.GetItemText(0, 1, nullptr, 8), 0);

    _RVITEM read{};
    read.iItem = 0;
    read.iSubItem = 1;
    read.lpszText = buffer;
    read.iTextMax = 3;
    ASSERT_TRUE(grid.GetItem(&read));
    EXPECT_STREQ(buffer, "\xC3\xA4");
    EXPECT_NE(read.nMask & RVIM_TEXT, 0u);
}

// --- Sorting

TEST(ReportGridModelTest, HeaderClicksSortAscendingDescendingAscending)
{
    FakeReportGrid grid;
    Fill(grid, {"c", "a", "b"});
    int subItem = 0;
    BOOL ascending = FALSE;
    EXPECT_FALSE(grid.GetSortSettings(&subItem, &ascending));
    EXPECT_EQ(subItem, -1);

    grid.HandleHeaderClick(0);
    EXPECT_EQ(grid.RowTexts(), (std::vector<std::string>{"a", "b", "c"}));
    grid.HandleHeaderClick(0);
    EXPECT_EQ(grid.RowTexts(), (std::vector<std::string>{"c", "b", "a"}));
    grid.GetSortSettings(&subItem, &ascending);
    EXPECT_FALSE(ascending);
    grid.HandleHeaderClick(0);
    EXPECT_EQ(grid.RowTexts(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(grid.GetHeaderModel().GetSortColumn(&ascending), 0);
    EXPECT_TRUE(ascending);
    // Each click: RVN_HEADERCLICK with the sub-item in the key field, then RVN_HEADERCLICKED.
    EXPECT_EQ(grid.Count(RVN_HEADERCLICK), 3);
    EXPECT_EQ(grid.Count(RVN_HEADERCLICKED), 3);
    EXPECT_EQ(grid.sent.back().keys, 0u);

    // Another column starts ascending.
    grid.HandleHeaderClick(1);
    grid.GetSortSettings(&subItem, &ascending);
    EXPECT_EQ(subItem, 1);
    EXPECT_TRUE(ascending);
}

TEST(ReportGridModelTest, SortingAHiddenSubItemIsRefusedAndAVetoedClickDoesNotSort)
{
    FakeReportGrid grid;
    Fill(grid, {"c", "a", "b"});
    grid.DeactivateSubItem(1);
    EXPECT_FALSE(grid.SortItems(1, TRUE));
    EXPECT_FALSE(grid.SortItems(7, TRUE));
    EXPECT_EQ(grid.RowTexts(), (std::vector<std::string>{"c", "a", "b"}));

    grid.answers[RVN_HEADERCLICK] = 1;
    grid.HandleHeaderClick(0);
    EXPECT_EQ(grid.RowTexts(), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(grid.Count(RVN_HEADERCLICKED), 1);
    // The no-sort style leaves the order too.
    grid.answers.clear();
    grid.ModifyGridStyle(0, RVS_NOSORT);
    grid.HandleHeaderClick(0);
    EXPECT_EQ(grid.RowTexts(), (std::vector<std::string>{"c", "a", "b"}));
}

TEST(ReportGridModelTest, SortKeepsTheFocusedItemAndUsesTheCallback)
{
    FakeReportGrid grid;
    Fill(grid, {"c", "a", "b"});
    grid.SetSelection(0);
    grid.SortItems(0, TRUE);
    EXPECT_EQ(grid.GetCurrentFocus(), 2);
    EXPECT_EQ(grid.GetItemAtRow(grid.GetCurrentFocus()), 0);

    // The callback sees items and sub-items; here it orders by item index descending.
    grid.SetSortCallback([](int a, int, int b, int, LPARAM data) { return int(data) * (b - a); },
                         1);
    grid.ResortItems();
    EXPECT_EQ(grid.RowTexts(), (std::vector<std::string>{"b", "a", "c"}));
}

TEST(ReportGridModelTest, DefaultComparisonOrdersLikeACaseInsensitiveSort)
{
    FakeReportGrid grid;
    grid.Columns({100});
    std::mt19937 random(17);
    std::uniform_int_distribution<int> length(0, 12);
    std::uniform_int_distribution<int> letter(0, 51);
    std::vector<std::string> texts;
    for (int i = 0; i < 20000; ++i)
    {
        std::string text;
        for (int n = length(random); n > 0; --n)
        {
            const int l = letter(random);
            text += char(l < 26 ? 'a' + l : 'A' + l - 26);
        }
        texts.push_back(text);
        grid.AddItem(text.c_str());
    }
    // The reference: the texts in lower case, sorted by std::sort.
    std::vector<std::string> reference;
    for (const std::string& text : texts)
        reference.push_back(Lower(text));
    std::sort(reference.begin(), reference.end());

    ASSERT_TRUE(grid.SortItems(0, TRUE));
    std::vector<std::string> sorted;
    for (const std::string& text : grid.RowTexts())
        sorted.push_back(Lower(text));
    EXPECT_EQ(sorted, reference);
}

TEST(ReportGridModelTest, ComparisonFallsBackToChecksThenImages)
{
    FakeReportGrid grid;
    grid.Columns({100});
    const int a = grid.AddItem("", 3, 1);
    const int b = grid.AddItem("", 1, 0);
    const int c = grid.AddItem("", 2, -1);
    const int d = grid.AddItem("", 1, -1);
    EXPECT_GT(grid.CompareItems(a, 0, b, 0), 0);
    EXPECT_LT(grid.CompareItems(c, 0, a, 0), 0);
    EXPECT_GT(grid.CompareItems(c, 0, d, 0), 0);
    EXPECT_EQ(grid.CompareItems(d, 0, d, 0), 0);
    EXPECT_LT(zr::CompareTextNoCase("\xC3\x84pfel", "\xC3\xA4rmel"), 0);
    EXPECT_EQ(zr::CompareTextNoCase("\xC3\x84PFEL", "\xC3\xA4pfel"), 0);
}

// --- Tree

class ReportGridTreeTest : public ::testing::Test
{
protected:
    FakeReportGrid grid;
    void SetUp() override
    {
        grid.ModifyGridStyle(0, RVS_TREEVIEW);
        grid.Columns({150, 80});
    }
    HTREEITEM Add(const char* text, HTREEITEM parent = RVTI_ROOT, HTREEITEM after = RVTI_LAST)
    {
        return grid.InsertItem(text, -1, -1, -1, parent, after);
    }
};

TEST_F(ReportGridTreeTest, FlatInsertionIsRefusedAndTreeRowsFollowExpansion)
{
    EXPECT_EQ(grid.AddItem("flat"), RVI_INVALID);
    const HTREEITEM a = Add("a");
    const HTREEITEM a1 = Add("a1", a);
    Add("a2", a);
    const HTREEITEM b = Add("b");
    Add("a11", a1);
    EXPECT_EQ(grid.RowTexts(), (std::vector<std::string>{"a", "b"}));
    _RVITEM read{};
    read.iItem = grid.GetItemIndex(a);
    grid.GetItem(&read);
    EXPECT_EQ(read.nState & (RVIS_TREECLOSED | RVIS_TREEOPEN), RVIS_TREECLOSED);
    EXPECT_EQ(read.iIndent, 1);

    grid.Expand(a, RVE_EXPAND);
    EXPECT_EQ(grid.RowTexts(), (std::vector<std::string>{"a", "a1", "a2", "b"}));
    grid.ExpandAll();
    EXPECT_EQ(grid.RowTexts(), (std::vector<std::string>{"a", "a1", "a11", "a2", "b"}));
    EXPECT_EQ(grid.GetIndentOf(grid.GetItemIndex(a1)), 2);
    EXPECT_EQ(grid.GetNextItem(a1, RVGN_PARENT), a);
    EXPECT_EQ(grid.GetNextItem(a, RVGN_NEXT), b);
    EXPECT_EQ(grid.GetNextItem(a1, RVGN_ROOT), a);
    EXPECT_TRUE(grid.IsDescendent(a, grid.GetNextItem(a1, RVGN_CHILD)));
    EXPECT_EQ(grid.GetItemCount(RVTI_ROOT, TRUE), 5);

    // Collapsing the parent of the focused item gives the focus to the parent.
    grid.SetSelection(grid.GetItemIndex(a1));
    grid.Expand(a, RVE_COLLAPSE);
    EXPECT_EQ(grid.RowTexts(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(grid.GetItemAtRow(grid.GetCurrentFocus()), grid.GetItemIndex(a));

    // A subtree goes with every item reported.
    grid.sent.clear();
    EXPECT_TRUE(grid.DeleteItem(a));
    EXPECT_EQ(grid.Count(RVN_ITEMDELETED), 4);
    EXPECT_EQ(grid.GetItemCount(), 1);
    EXPECT_EQ(grid.RowTexts(), (std::vector<std::string>{"b"}));
    EXPECT_EQ(grid.GetItemIndex(b), 0);
    EXPECT_EQ(grid.GetItemIndex(a), RVI_INVALID);
}

TEST_F(ReportGridTreeTest, SortedInsertionPlacesTheItemAmongItsSiblings)
{
    const HTREEITEM p = Add("p");
    Add("m", p);
    Add("c", p);
    Add("x", p);
    grid.Expand(p, RVE_EXPAND);
    Add("z");
    ASSERT_TRUE(grid.SortItems(0, TRUE));
    EXPECT_EQ(grid.RowTexts(), (std::vector<std::string>{"p", "c", "m", "x", "z"}));
    Add("n", p, RVTI_SORT);
    Add("a", p, RVTI_SORT);
    Add("q", RVTI_ROOT, RVTI_SORT);
    EXPECT_EQ(grid.RowTexts(), (std::vector<std::string>{"p", "a", "c", "m", "n", "x", "q", "z"}));
    // Descending order places by it too.
    grid.SortItems(0, FALSE);
    Add("d", p, RVTI_SORT);
    EXPECT_EQ(grid.RowTexts(),
              (std::vector<std::string>{"z", "q", "p", "x", "n", "m", "d", "c", "a"}));
}

TEST_F(ReportGridTreeTest, DoubleClickTogglesAndTheExpanderAsksFirst)
{
    const HTREEITEM a = Add("a");
    Add("a1", a);
    const int item = grid.GetItemIndex(a);
    grid.HandleLButtonDblClk(0, POINT{0, 0}, FakeReportGrid::Hit(0, 0, item, 0));
    EXPECT_EQ(grid.GetRowCountShown(), 2);
    EXPECT_EQ(grid.Count(RVN_ITEMEXPANDED), 1);
    grid.answers[RVN_ITEMEXPANDING] = 1;
    grid.HandleLButtonDown(0, POINT{0, 0}, FakeReportGrid::Hit(0, 0, item, 0, RVHT_ONITEMTREEBOX));
    EXPECT_EQ(grid.GetRowCountShown(), 2);
    grid.answers.clear();
    grid.HandleLButtonDown(0, POINT{0, 0}, FakeReportGrid::Hit(0, 0, item, 0, RVHT_ONITEMTREEBOX));
    EXPECT_EQ(grid.GetRowCountShown(), 1);
    // The expander click neither selects nor focuses.
    EXPECT_FALSE(grid.IsItemSelected(item));
}

TEST_F(ReportGridTreeTest, FlatTreeListsEveryItemUnindentedAfterBuildTree)
{
    const HTREEITEM a = Add("a");
    Add("a1", a);
    grid.m_bFlatTree = TRUE;
    Add("b");
    // Inserting leaves the rows to the caller.
    EXPECT_EQ(grid.RowTexts(), (std::vector<std::string>{"a"}));
    grid.BuildTree();
    EXPECT_EQ(grid.RowTexts(), (std::vector<std::string>{"a", "a1", "b"}));
    EXPECT_EQ(grid.GetIndentOf(grid.GetItemIndex(a)), 0);
    // Sorting treats the rows as one list.
    grid.SortItems(0, FALSE);
    EXPECT_EQ(grid.RowTexts(), (std::vector<std::string>{"b", "a1", "a"}));
    grid.m_bFlatTree = FALSE;
    grid.ResortItems();
    EXPECT_EQ(grid.RowTexts(), (std::vector<std::string>{"b", "a"}));
}

// --- Selection

TEST(ReportGridModelTest, VetoedSelectionChangeKeepsThatItemOnly)
{
    FakeReportGrid grid;
    Fill(grid, {"a", "b", "c", "d"});
    grid.SelectRows(0, 2, TRUE);
    grid.onNotify = [](NMHDR* header) -> LRESULT
    {
        auto* nm = reinterpret_cast<_NMREPORTVIEW*>(header);
        return header->code == RVN_SELECTIONCHANGING && nm->iItem == 1 ? 1 : 0;
    };
    grid.SelectRows(3, 3, TRUE);
    EXPECT_FALSE(grid.IsItemSelected(0));
    EXPECT_TRUE(grid.IsItemSelected(1));
    EXPECT_FALSE(grid.IsItemSelected(2));
    EXPECT_TRUE(grid.IsItemSelected(3));
    // Only real changes are reported.
    EXPECT_EQ(grid.Count(RVN_SELECTIONCHANGED), 3 + 3);
}

TEST(ReportGridModelTest, ModifierClicksSelectThroughTheAnchor)
{
    FakeReportGrid grid;
    Fill(grid, {"a", "b", "c", "d", "e"});
    auto click = [&grid](int row, UINT keys) {
        grid.HandleLButtonDown(keys, POINT{5, 5}, FakeReportGrid::Hit(row, 0, row, 0));
    };
    click(1, 0);
    click(3, MK_SHIFT);
    EXPECT_EQ(grid.GetSelectedItemCount(), 3);
    // Ctrl+click on a selected row deselects only it.
    click(2, MK_CONTROL);
    EXPECT_TRUE(grid.IsItemSelected(1));
    EXPECT_FALSE(grid.IsItemSelected(2));
    EXPECT_TRUE(grid.IsItemSelected(3));
    EXPECT_EQ(grid.GetCurrentFocus(), 2);
    // Ctrl+Shift adds the range from the new anchor.
    click(4, MK_CONTROL | MK_SHIFT);
    EXPECT_EQ(grid.GetSelectedItemCount(), 4);
    EXPECT_FALSE(grid.IsItemSelected(0));
    // A plain click keeps one.
    click(0, 0);
    EXPECT_EQ(grid.GetSelectedItemCount(), 1);

    int items[8] = {};
    EXPECT_EQ(grid.GetSelectedItems(items, 8), 1);
    EXPECT_EQ(grid.GetFirstSelectedItem(), 0);
    EXPECT_EQ(grid.GetNextSelectedItem(0), RVI_INVALID);

    // A vetoed press does no selection.
    grid.answers[RVN_ITEMCLICK] = 1;
    click(3, 0);
    EXPECT_TRUE(grid.IsItemSelected(0));
    EXPECT_FALSE(grid.IsItemSelected(3));
}

TEST(ReportGridModelTest, SingleSelectionAndSelectionHelpers)
{
    FakeReportGrid grid;
    Fill(grid, {"Apple", "apricot", "Banana", "avocado"});
    for (int item = 0; item < 4; ++item)
        grid.SetItemData(item, 10 * item);
    EXPECT_TRUE(grid.SetSelection("a*o*", 0));
    EXPECT_EQ(grid.GetSelectedItemCount(), 2);
    EXPECT_TRUE(grid.IsItemSelected(1) && grid.IsItemSelected(3));
    EXPECT_TRUE(grid.SetSelection("?PPLE", 0));
    EXPECT_EQ(grid.GetFirstSelectedItem(), 0);
    EXPECT_EQ(grid.GetSelectedItemCount(), 1);
    EXPECT_TRUE(grid.SetSelectionLessEq(10));
    EXPECT_EQ(grid.GetSelectedItemCount(), 2);
    grid.InvertSelection();
    EXPECT_EQ(grid.GetFirstSelectedItem(), 2);
    grid.ClearSelection();
    EXPECT_EQ(grid.GetSelectedItemCount(), 0);

    grid.ModifyGridStyle(0, RVS_SINGLESELECT);
    grid.SelectAll();
    EXPECT_EQ(grid.GetSelectedItemCount(), 0);
    grid.SelectRows(0, 3, TRUE, TRUE);
    EXPECT_EQ(grid.GetSelectedItemCount(), 1);
    EXPECT_TRUE(zr::MatchWildcard("*\xC3\xA4?", "B\xC3\x84R"));
    EXPECT_FALSE(zr::MatchWildcard("a?", "a"));
}

TEST(ReportGridModelTest, NotificationMaskZeroSendsNothingAndDefaultsRun)
{
    FakeReportGrid grid;
    Fill(grid, {"b", "a"});
    // Every answer would veto, but nothing is asked.
    for (UINT code = RVN_LAST; code <= RVN_FIRST; ++code)
        grid.answers[code] = 1;
    grid.ModifyProperty(RVP_NOTIFYMASK, 0);
    grid.HandleLButtonDown(0, POINT{0, 0}, FakeReportGrid::Hit(1, 0, 1, 0));
    grid.HandleHeaderClick(0);
    grid.DeleteItem(0);
    EXPECT_TRUE(grid.sent.empty());
    EXPECT_EQ(grid.RowTexts(), (std::vector<std::string>{"a"}));
    EXPECT_TRUE(grid.IsItemSelected(0));
    // One bit back: only that code is sent.
    grid.ModifyProperty(RVP_NOTIFYMASK, 1 << 5);
    grid.SetSelection(0);
    grid.ClearSelection();
    grid.SetSelection(0);
    EXPECT_EQ(grid.Codes(), std::vector<UINT>{RVN_SELECTIONCHANGED});
}

TEST(ReportGridModelTest, KeysMoveTheFocusAndCanBeTakenByTheParent)
{
    FakeReportGrid grid;
    Fill(grid, {"a", "b", "c", "d"});
    grid.HandleKeyDown(VK_DOWN, 0);
    EXPECT_EQ(grid.GetCurrentFocus(), 0);
    grid.HandleKeyDown(VK_END, 0);
    EXPECT_EQ(grid.GetCurrentFocus(), 3);
    grid.HandleKeyDown(VK_UP, MK_SHIFT);
    EXPECT_EQ(grid.GetSelectedItemCount(), 2);
    grid.answers[RVN_KEYDOWN] = 1;
    EXPECT_FALSE(grid.HandleKeyDown(VK_HOME, 0));
    EXPECT_EQ(grid.GetCurrentFocus(), 2);
    EXPECT_EQ(grid.sent.back().keys, UINT(VK_HOME));
}

// --- Editing

class ReportGridEditTest : public ::testing::Test
{
protected:
    FakeReportGrid grid;
    void SetUp() override
    {
        grid.ModifyGridStyle(0, RVS_FOCUSSUBITEMS);
        Fill(grid, {"alpha", "beta"});
    }
    // The own editor ends with a key and its text, as the editor's notification does.
    LRESULT EndWith(UINT key, const char* text)
    {
        grid.editorText = text;
        _NMRVITEMEDIT end{};
        end.hdr.hwndFrom = grid.GetEditWindow();
        end.hdr.code = RVN_ENDITEMEDIT;
        end.hWnd = grid.GetEditWindow();
        end.nKey = key;
        end.lpszText = const_cast<char*>(text);
        return grid.OnEditorEnd(&end);
    }
};

TEST_F(ReportGridEditTest, EnterAndTabStoreTheTextEscapeDoesNot)
{
    ASSERT_TRUE(grid.BeginEdit(0, 0, 1));
    EXPECT_EQ(grid.editorStartText, "alpha");
    // The own editor lies over the text part, two pixels lower.
    EXPECT_EQ(grid.editorRect.top, 24 + 2);
    EXPECT_EQ(grid.editorRect.left, 6);
    EndWith(VK_RETURN, "first");
    EXPECT_STREQ(grid.GetItemText(0, 0), "first");
    EXPECT_EQ(grid.GetEditWindow(), nullptr);
    EXPECT_EQ(grid.editorsClosed, 1);

    ASSERT_TRUE(grid.BeginEdit(1, 1, 'x'));
    EndWith(VK_TAB, "second");
    EXPECT_STREQ(grid.GetItemText(1, 1), "second");

    ASSERT_TRUE(grid.BeginEdit(0, 0, 13));
    EndWith(VK_ESCAPE, "discarded");
    EXPECT_STREQ(grid.GetItemText(0, 0), "first");
    // The relay carries the grid's item and sub-item and the key.
    EXPECT_EQ(grid.sent.back().code, RVN_ENDITEMEDIT);
    EXPECT_EQ(grid.sent.back().key, UINT(VK_ESCAPE));
    EXPECT_EQ(grid.sent.back().item, 0);
}

TEST_F(ReportGridEditTest, ParentVetoOfTheEndStoresNothing)
{
    grid.answers[RVN_ENDITEMEDIT] = 1;
    ASSERT_TRUE(grid.BeginEdit(0, 1, 1));
    EndWith(VK_RETURN, "changed");
    EXPECT_STREQ(grid.GetItemText(0, 1), "alpha1");
    EXPECT_EQ(grid.GetEditWindow(), nullptr);
}

TEST_F(ReportGridEditTest, ReadOnlyItemNeverOpensAnEditor)
{
    _RVITEM rvi{};
    rvi.nMask = RVIM_STATE;
    rvi.iItem = 1;
    rvi.nState = RVIS_READONLY;
    grid.SetItem(&rvi);
    grid.sent.clear();
    EXPECT_FALSE(grid.BeginEdit(1, 0, 1));
    EXPECT_FALSE(grid.HandleChar('q', 0) && grid.GetEditWindow() != nullptr);
    EXPECT_EQ(grid.Count(RVN_BEGINITEMEDIT), 0);
    EXPECT_EQ(grid.ownEditor, nullptr);
}

TEST_F(ReportGridEditTest, ParentAnsweringWithoutAnEditorGetsNoEdit)
{
    grid.answers[RVN_BEGINITEMEDIT] = 1;
    EXPECT_FALSE(grid.BeginEdit(0, 0, 1));
    EXPECT_EQ(grid.GetEditWindow(), nullptr);
    EXPECT_EQ(grid.ownEditor, nullptr);

    // With its window in the record, the parent's editor is the open one.
    const HWND parentEditor = reinterpret_cast<HWND>(static_cast<UINT_PTR>(0x5150));
    grid.onNotify = [parentEditor](NMHDR* header) -> LRESULT
    {
        if (header->code == RVN_BEGINITEMEDIT)
            reinterpret_cast<_NMRVITEMEDIT*>(header)->hWnd = parentEditor;
        return 0;
    };
    ASSERT_TRUE(grid.BeginEdit(1, 0, 1));
    EXPECT_EQ(grid.GetEditWindow(), parentEditor);
    EXPECT_EQ(grid.ownEditor, nullptr);
    // Another window's end notification is not relayed.
    _NMRVITEMEDIT stray{};
    stray.hWnd = reinterpret_cast<HWND>(static_cast<UINT_PTR>(0x999));
    stray.nKey = VK_RETURN;
    stray.lpszText = const_cast<char*>("stray");
    EXPECT_EQ(grid.OnEditorEnd(&stray), 0);
    EXPECT_STREQ(grid.GetItemText(1, 0), "beta");
    stray.hWnd = parentEditor;
    stray.lpszText = const_cast<char*>("from the parent's editor");
    grid.OnEditorEnd(&stray);
    EXPECT_STREQ(grid.GetItemText(1, 0), "from the parent's editor");
}

TEST_F(ReportGridEditTest, HeaderClickEndsTheEditStoringTheEditorsTextWithoutAsking)
{
    ASSERT_TRUE(grid.BeginEdit(1, 0, 1));
    grid.editorText = std::string(300, 'y');
    grid.sent.clear();
    grid.HandleHeaderClick(1);
    EXPECT_EQ(grid.Count(RVN_ENDITEMEDIT), 0);
    EXPECT_EQ(grid.GetItemText(1, 0).GetLength(), 255);
    EXPECT_EQ(grid.GetEditWindow(), nullptr);
    EXPECT_EQ(grid.editorsClosed, 1);
}

TEST_F(ReportGridEditTest, EditsAreRefusedOutsideTheGrid)
{
    EXPECT_FALSE(grid.BeginEdit(RVI_INVALID, 0, 1));
    EXPECT_FALSE(grid.BeginEdit(0, -1, 1));
    EXPECT_FALSE(grid.BeginEdit(RVI_EDIT, 0, 1));
    EXPECT_FALSE(grid.BeginEdit(5, 0, 1));
    EXPECT_EQ(grid.Count(RVN_BEGINITEMEDIT), 0);
}

TEST_F(ReportGridEditTest, TypingAndClickingTheFocusedCellStartEdits)
{
    grid.HandleLButtonDown(0, POINT{0, 0}, FakeReportGrid::Hit(1, 1, 1, 1));
    EXPECT_EQ(grid.GetEditWindow(), nullptr);
    int column = -1;
    EXPECT_EQ(grid.GetCurrentFocus(&column), 1);
    EXPECT_EQ(column, 1);
    EXPECT_TRUE(grid.HandleChar('7', 0));
    EXPECT_EQ(grid.editorStartKey, UINT('7'));
    EndWith(VK_ESCAPE, "7");
    // Ctrl held and Tab do not start editing.
    EXPECT_FALSE(grid.HandleChar('7', MK_CONTROL));
    EXPECT_FALSE(grid.HandleChar(VK_TAB, 0));
    // With click editing on, a click on the focused cell opens with key 1.
    grid.ModifyProperty(RVP_CLICKEDIT, 1);
    grid.HandleLButtonDown(0, POINT{0, 0}, FakeReportGrid::Hit(1, 1, 1, 1));
    EXPECT_NE(grid.GetEditWindow(), nullptr);
    EXPECT_EQ(grid.editorStartKey, 1u);
}

// --- Colours and layout

TEST(ReportGridModelTest, VisualStyleTextColourIsFixed)
{
    FakeReportGrid grid;
    grid.EnableVisualStyle(TRUE);
    EXPECT_EQ(grid.GetSchemeColors().text, 0x00DCD2D7u);
    EXPECT_EQ(grid.GetHeaderModel().GetTextColor(), RGB(215, 210, 220));
    grid.EnableVisualStyle(FALSE);
    EXPECT_EQ(grid.GetSchemeColors().text, GetSysColor(COLOR_WINDOWTEXT));
}

TEST(ReportGridModelTest, ColourTableInsertsAndShifts)
{
    FakeReportGrid grid;
    EXPECT_EQ(grid.InsertColor(0, RGB(1, 0, 0)), 0);
    EXPECT_EQ(grid.InsertColor(0, RGB(2, 0, 0)), 0);
    EXPECT_EQ(grid.InsertColor(9, RGB(3, 0, 0)), 2);
    EXPECT_EQ(grid.GetColor(1), RGB(1, 0, 0));
    EXPECT_EQ(grid.InsertColor(-1, 0), -1);
    EXPECT_EQ(grid.GetColor(3), CLR_INVALID);
    EXPECT_TRUE(grid.DeleteColor(0));
    EXPECT_EQ(grid.GetColor(0), RGB(1, 0, 0));
}

TEST(ReportGridModelTest, CellPartsAreLaidOutAfterImageAndCheckBox)
{
    FakeReportGrid grid;
    _RVSUBITEM rvs{};
    rvs.nFormat = RVCF_LEFT | RVCF_TEXT | RVCF_SUBITEM_CHECK;
    rvs.iWidth = 100;
    grid.DefineSubItem(0, &rvs);
    grid.ActivateSubItem(0, 0);
    grid.AddItem("x", -1, 1);
    RECT part{};
    ASSERT_TRUE(grid.GetItemRect(0, 0, &part, RVIR_CHECK));
    EXPECT_EQ(part.left, 6);
    EXPECT_EQ(part.right - part.left, 8);
    ASSERT_TRUE(grid.GetItemRect(0, 0, &part, RVIR_TEXT));
    EXPECT_EQ(part.left, 6 + 8 + 6);
    EXPECT_EQ(part.right, 100 - 6);
    EXPECT_FALSE(grid.GetItemRect(0, 0, &part, RVIR_IMAGE));
    EXPECT_EQ(grid.HitTestCell(0, 0, 0, RECT{0, 24, 100, 44}, POINT{8, 34}), RVHT_ONITEMCHECK);
    // A column too narrow for its text part has none.
    grid.SetSubItemWidth(0, 22);
    EXPECT_FALSE(grid.GetItemRect(0, 0, &part, RVIR_TEXT));
}

TEST(ReportGridModelTest, DividerDoubleClickFitsTheWidestCellUnlessRefused)
{
    FakeReportGrid grid;
    Fill(grid, {"a", "abcdefghij"});
    grid.HandleDividerDblClick(0);
    // spacing + spacing + 10 characters at 7 pixels + spacing
    EXPECT_EQ(grid.GetSubItemWidth(0), 6 + 6 + 70 + 6);
    grid.answers[RVN_DIVIDERDBLCLICK] = 1;
    grid.HandleDividerDblClick(1);
    EXPECT_EQ(grid.GetSubItemWidth(1), 80);
}

TEST(ReportGridModelTest, DeletionsKeepFocusAndIndicesInStep)
{
    FakeReportGrid grid;
    Fill(grid, {"a", "b", "c", "d"});
    grid.SetSelection(2);
    EXPECT_TRUE(grid.DeleteItem(1));
    EXPECT_EQ(grid.GetItemAtRow(grid.GetCurrentFocus()), 1);
    EXPECT_STREQ(grid.GetItemText(1, 0), "c");
    EXPECT_TRUE(grid.DeleteItem(1));
    EXPECT_STREQ(grid.GetItemText(grid.GetItemAtRow(grid.GetCurrentFocus()), 0), "d");
    EXPECT_FALSE(grid.DeleteItem(7));
    EXPECT_EQ(grid.InsertItem(0, "z"), 0);
    EXPECT_EQ(grid.RowTexts(), (std::vector<std::string>{"z", "a", "d"}));
    EXPECT_TRUE(grid.MoveDown(0));
    EXPECT_EQ(grid.RowTexts(), (std::vector<std::string>{"a", "z", "d"}));
    EXPECT_FALSE(grid.MoveUp(0));
    const int order[] = {2, 1, 0};
    EXPECT_TRUE(grid.SetItemRowArray(order, 3));
    EXPECT_EQ(grid.RowTexts(), (std::vector<std::string>{"d", "a", "z"}));
    const int wrong[] = {2, 2, 0};
    EXPECT_FALSE(grid.SetItemRowArray(wrong, 3));
    grid.sent.clear();
    grid.DeleteAllItems();
    EXPECT_EQ(grid.Count(RVN_ITEMDELETED), 3);
    EXPECT_EQ(grid.GetCurrentFocus(), RVI_INVALID);
}
