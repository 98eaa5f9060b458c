// Scope: the context menu's dynamic entries without a main window: lookups, Add, and removal
// that needs the main window's menu bar.
#include "ZRContextMenu.h"

#include <gtest/gtest.h>

namespace
{
TEST(ZRContextMenuTest, WithoutDynamicEntriesNothingIsFoundOrAdded)
{
    CMenu popup;
    popup.CreatePopupMenu();
    ZRContextMenu menu(&popup);
    EXPECT_EQ(menu.GetMenuItem(0), nullptr);
    CString text("Extra");
    EXPECT_EQ(menu.Add(text, 7), 1);
    EXPECT_TRUE(menu.GetDynamicItems().empty());
    EXPECT_EQ(menu.GetPopupMenu(), &popup);
    EXPECT_EQ(menu.OkToDisplay(), 0);
}

TEST(ZRContextMenuTest, RemovalWithoutAMainWindowMenuKeepsTheList)
{
    ZRContextMenu menu;
    menu.GetDynamicItems().push_back(std::make_unique<ZrMenuItem>(CString("A"), 5));
    menu.GetDynamicItems().push_back(std::make_unique<ZrMenuItem>(CString("B"), 6));
    menu.GetDynamicItems()[0]->SetMenuItemID(100);
    menu.GetDynamicItems()[1]->SetMenuItemID(100);
    EXPECT_EQ(menu.GetMenuItem(100)->GetCommand(), 6u) << "searched from the last";
    EXPECT_EQ(menu.RemoveAllIntelligentMenus(), 0);
    EXPECT_EQ(menu.GetDynamicItems().size(), 2u);
    EXPECT_EQ(menu.RemoveAll(), 1);
    EXPECT_EQ(menu.GetDynamicItems().size(), 2u);
}
} // namespace
