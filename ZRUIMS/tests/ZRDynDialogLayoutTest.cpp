// Scope: placing run-time dialog controls in rows and columns, the dialog's growing rectangle,
// class numbers and the process-wide id counter.
#include "ZRDynDialogLayout.h"

#include <gtest/gtest.h>

namespace
{
CRect Last(const ZRDynDialogLayout& layout)
{
    return layout.GetItems().back()->m_rect;
}
} // namespace

TEST(ZRDynDialogLayoutTest, ControlsWithoutRectanglesFillRowsAndGrowTheDialog)
{
    ZRDynDialogLayout layout;
    for (int row : {10, 25, 40})
    {
        layout.Add("EDIT", -1, "", 0, 0, nullptr, false, nullptr, 0, false);
        EXPECT_EQ(CRect(10, row, 220, row + 12), Last(layout));
    }
    EXPECT_EQ(225, layout.GetDlgRect().Width());
    EXPECT_EQ(57, layout.GetDlgRect().bottom);
}

TEST(ZRDynDialogLayoutTest, ColumnFlagSharesTheRowWithTheNextControl)
{
    ZRDynDialogLayout layout;
    layout.Add("STATIC", -1, "Label", 0, 0, nullptr, true, nullptr, 0, false);
    EXPECT_EQ(CRect(10, 10, 120, 22), Last(layout));
    layout.Add("EDIT", -1, "", 0, 0, nullptr, false, nullptr, 0, false);
    EXPECT_EQ(CRect(120, 10, 220, 22), Last(layout));
    EXPECT_EQ(25, layout.GetRow());
}

TEST(ZRDynDialogLayoutTest, GivenRectanglesAreCompletedFromColumnAndRow)
{
    ZRDynDialogLayout layout;
    const RECT first{10, 10, 90, 20};
    layout.Add("STATIC", -1, "", 0, 0, &first, true, nullptr, 0, false);
    EXPECT_EQ(20, layout.GetRow());
    const RECT second{0, 0, 50, 0};
    layout.Add("EDIT", -1, "", 0, 0, &second, false, nullptr, 0, false);
    EXPECT_EQ(CRect(90, 20, 140, 32), Last(layout));
    EXPECT_EQ(35, layout.GetRow());
}

TEST(ZRDynDialogLayoutTest, ComboBoxesGetRoomForTheirListAndClassNumbersAddARow)
{
    ZRDynDialogLayout layout;
    layout.Add("COMBOBOX", -1, "", 0, 0, nullptr, false, nullptr, 0, false);
    EXPECT_EQ(162, Last(layout).Height());
    layout.Add(nullptr, 0x80, "OK", 0, 0, nullptr, false, nullptr, 1, false);
    EXPECT_STREQ("BUTTON", layout.GetItems().back()->m_strClassName);
    EXPECT_EQ(25 + 15 + 15, layout.GetRow());

    EXPECT_EQ(0x80, ZRDynDialogLayout::GetClassTypeByName("BUTTONX"));
    EXPECT_EQ(0x8F, ZRDynDialogLayout::GetClassTypeByName("SysDateTimePick32"));
    EXPECT_EQ(0, ZRDynDialogLayout::GetClassTypeByName("SysDateTimePick32X"));
    EXPECT_EQ(0, ZRDynDialogLayout::GetClassTypeByName("button"));
}

TEST(ZRDynDialogLayoutTest, IdsComeFromOneCounterAcrossDialogs)
{
    ZRDynDialogLayout first;
    ZRDynDialogLayout second;
    const UINT a = first.Add("EDIT", -1, "", 0, 0, nullptr, false, nullptr, 0, false);
    const UINT b = second.Add("EDIT", -1, "", 0, 0, nullptr, false, nullptr, 0, false);
    const UINT c = first.Add("EDIT", -1, "", 0, 0, nullptr, false, nullptr, 0, true);
    EXPECT_GE(a, 1024u);
    EXPECT_EQ(a + 1, b);
    EXPECT_EQ(b + 1, c);
    EXPECT_EQ(77u, first.Add("EDIT", -1, "", 0, 0, nullptr, false, nullptr, 77, false));
    EXPECT_EQ(1, first.GetNumberOfTemplateItems());
}
