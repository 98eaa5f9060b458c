// Scope: the data kept with the items of a combo box (under Xvfb): it starts at 0, moves with
// its item when others are inserted or deleted, holds any pointer-sized value, and indices
// beyond the items are refused.
#include "CComboBox.h"
#include "CFrameWnd.h"
#include "WxTestEnvironment.h"

#include <gtest/gtest.h>

namespace
{
const auto* const g_wxEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);
} // namespace

TEST(CComboBoxItemData, StaysWithItsItem)
{
    CFrameWnd frame;
    ASSERT_TRUE(frame.Create("Daten"));
    for (const DWORD style : {DWORD(CBS_DROPDOWNLIST), DWORD(CBS_DROPDOWN)})
    {
        CComboBox combo;
        ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | style, RECT{0, 0, 120, 24}, &frame, 100));
        const int first = combo.AddString("Eins");
        const int second = combo.AddString("Zwei");
        EXPECT_EQ(combo.GetItemData(first), 0u);
        EXPECT_EQ(combo.SetItemData(first, 32893), 0);
        EXPECT_EQ(combo.SetItemData(second, DWORD_PTR(-1)), 0);
        combo.InsertString(0, "Null");
        EXPECT_EQ(combo.GetItemData(0), 0u);
        EXPECT_EQ(combo.GetItemData(1), 32893u);
        EXPECT_EQ(combo.GetItemData(2), DWORD_PTR(-1));
        combo.DeleteString(1);
        EXPECT_EQ(combo.GetItemData(1), DWORD_PTR(-1));
        EXPECT_EQ(combo.SetItemData(5, 1), CB_ERR);
        EXPECT_EQ(combo.SetItemData(-1, 1), CB_ERR);
        EXPECT_EQ(combo.GetItemData(2), DWORD_PTR(CB_ERR));
        combo.DestroyWindow();
    }
    frame.DestroyWindow();
}
