// Scope: the engine-driven list view without a window: calls on the view's list pass the engine
// (logical columns, hidden cells kept), the control holds only the shown columns, other
// commands pass the engine, and the view is made from its run-time class.
#include "ZRListViewEx.h"

#include "CListCtrl.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Columns "A", "B", "C" and one row "a", "b", "c" through the view's list.
void Fill(ZRListViewEx& view)
{
    CListCtrl& list = view.GetListCtrl();
    list.InsertColumn(0, "A", LVCFMT_LEFT, 60);
    list.InsertColumn(1, "B", LVCFMT_LEFT, 60);
    list.InsertColumn(2, "C", LVCFMT_LEFT, 60);
    list.InsertItem(0, "a", 7);
    list.SetItemText(0, 1, "b");
    list.SetItemText(0, 2, "c");
}

int PhysicalColumns(ZRListViewEx& view)
{
    return static_cast<int>(
        view.GetListCtrl().GetHeaderCtrl()->DefWindowProc(HDM_GETITEMCOUNT, 0, 0));
}
} // namespace

TEST(ZRListViewExTest, ListCallsPassTheEngineAndHiddenCellsStay)
{
    ZRListViewEx view;
    Fill(view);
    EXPECT_EQ(3, view.GetColumnCount());
    EXPECT_NE(0u, view.GetStyle() & WS_BORDER);

    view.EnableColumnHiding(1, TRUE);
    view.ShowColumn(1, FALSE);
    EXPECT_EQ(2, PhysicalColumns(view));
    // The list still answers by logical column, the hidden one from the engine's copy.
    EXPECT_EQ(CString("c"), view.GetListCtrl().GetItemText(0, 2));
    EXPECT_EQ(CString("b"), view.GetListCtrl().GetItemText(0, 1));
    ASSERT_TRUE(view.GetListCtrl().SetItemText(0, 1, "B2"));

    view.ShowColumn(1, TRUE);
    EXPECT_EQ(3, PhysicalColumns(view));
    EXPECT_EQ(CString("B2"), view.GetSubItemText(0, 1));
    EXPECT_EQ(CString("c"), view.GetSubItemText(0, 2));
}

TEST(ZRListViewExTest, OtherCommandsPassTheEngine)
{
    ZRListViewEx view;
    Fill(view);
    view.EnableColumnHiding(0, TRUE);
    // A command of another menu whose id is a column index leaves the columns alone.
    view.WindowProc(WM_COMMAND, 0, 0);
    view.WindowProc(WM_COMMAND, ZRListBase::HEADER_MENU_FIRST_ID, 0);
    EXPECT_EQ(3, PhysicalColumns(view));
}

TEST(ZRListViewExTest, MadeFromItsRuntimeClass)
{
    std::unique_ptr<CObject> made(RUNTIME_CLASS(ZRListViewEx)->CreateObject());
    ASSERT_NE(nullptr, made);
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CListView)));
    auto* view = dynamic_cast<ZRListViewEx*>(made.get());
    ASSERT_NE(nullptr, view);
    Fill(*view);
    EXPECT_EQ(1, view->GetListCtrl().GetItemCount());
}
