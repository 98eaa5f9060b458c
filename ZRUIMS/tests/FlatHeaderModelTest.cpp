// Scope: the flat header's model: the width rules of the extended item records (limits,
// fixed and worked-out widths), records kept in step with moved and deleted items, the sort
// arrow following its item, properties, and the colours of the two styles.
#include "FlatHeaderModel.h"
#include "VisualColorSource.h"

#include <gtest/gtest.h>

namespace
{
zr::FlatHeaderModel::Item Item(int width, const char* text = "")
{
    zr::FlatHeaderModel::Item item;
    item.cxy = width;
    item.text = text;
    return item;
}

// A visual manager of fixed colours.
class FixedColors : public zr::VisualColorSource
{
public:
    COLORREF GetHeaderFace() const override { return RGB(40, 40, 48); }
    COLORREF GetLineColor() const override { return RGB(90, 90, 100); }
};
} // namespace

TEST(FlatHeaderModelTest, LimitsApplyMinimumFirstThenMaximum)
{
    struct Case
    {
        int width, min, max, expected;
    };
    const Case cases[] = {
        {30, 50, 40, 40}, // conflicting limits: the maximum wins
        {30, 50, 0, 50},  // no maximum
        {90, 0, 60, 60},
        {45, 10, 60, 45},
    };
    for (const Case& c : cases)
    {
        zr::FlatHeaderModel header;
        header.InsertItem(0, Item(c.width));
        HDITEMEX ex;
        ex.iMinWidth = c.min;
        ex.iMaxWidth = c.max;
        ASSERT_TRUE(header.SetItemEx(0, &ex));
        EXPECT_EQ(header.GetItemWidth(0), c.expected) << c.width << " " << c.min << " " << c.max;
        EXPECT_EQ(header.LimitWidth(0, 1000), c.max > 0 ? c.max : 1000);
    }
    zr::FlatHeaderModel header;
    HDITEMEX ex;
    EXPECT_FALSE(header.SetItemEx(0, &ex));
    EXPECT_FALSE(header.GetItemEx(0, &ex));
}

TEST(FlatHeaderModelTest, FixedWidthReportsItsWidthAsLimitsAndKeepsIt)
{
    zr::FlatHeaderModel header;
    header.InsertItem(0, Item(30, "Name"));
    HDITEMEX ex;
    ex.nStyle = HDF_EX_FIXEDWIDTH;
    ex.iMinWidth = 50;
    ex.iMaxWidth = 80;
    ASSERT_TRUE(header.SetItemEx(0, &ex));
    // Not worked out: the width stays, the limits do not apply.
    EXPECT_EQ(header.GetItemWidth(0), 30);
    HDITEMEX back;
    ASSERT_TRUE(header.GetItemEx(0, &back));
    EXPECT_EQ(back.iMinWidth, 30);
    EXPECT_EQ(back.iMaxWidth, 30);
    EXPECT_EQ(header.LimitWidth(0, 200), 30);
    EXPECT_TRUE(header.IsFixedWidth(0));

    // Worked out from the content: spacing, spacing and text, spacing and arrow.
    ex.nStyle = HDF_EX_FIXEDWIDTH | HDF_EX_AUTOWIDTH | HDF_EX_INCLUDESORT;
    header.SetItemEx(0, &ex);
    EXPECT_EQ(header.GetItemWidth(0), 6 + (6 + 8) + (6 + 4 * 7));
}

TEST(FlatHeaderModelTest, RecordsAndSortArrowFollowTheirItems)
{
    zr::FlatHeaderModel header;
    for (int i = 0; i < 3; ++i)
        header.InsertItem(i, Item(10 * (i + 1)));
    HDITEMEX ex;
    ex.strToolTip = "third";
    ex.nStyle = HDF_EX_TOOLTIP;
    header.SetItemEx(2, &ex);
    header.SetSortColumn(2, FALSE);
    ASSERT_TRUE(header.MoveItem(2, 0));
    HDITEMEX back;
    header.GetItemEx(0, &back);
    EXPECT_STREQ(back.strToolTip, "third");
    EXPECT_EQ(header.GetItemWidth(0), 30);
    BOOL ascending = TRUE;
    EXPECT_EQ(header.GetSortColumn(&ascending), 0);
    EXPECT_FALSE(ascending);
    // A new item gets an empty record; the arrow shifts with its item.
    header.InsertItem(0, Item(5));
    header.GetItemEx(0, &back);
    EXPECT_TRUE(back.strToolTip.IsEmpty());
    EXPECT_EQ(header.GetSortColumn(), 1);
    header.DeleteItem(1);
    EXPECT_EQ(header.GetSortColumn(), -1);
    EXPECT_FALSE(header.MoveItem(0, 5));
}

TEST(FlatHeaderModelTest, PropertiesAndColours)
{
    zr::FlatHeaderModel header;
    EXPECT_TRUE(header.ModifyProperty(FH_PROPERTY_ENABLETOOLTIPS, 1));
    EXPECT_TRUE(header.AreToolTipsEnabled());
    EXPECT_FALSE(header.ModifyProperty(99, 1));
    EXPECT_EQ(header.GetHeight(), 0);
    header.SetHeight(22);
    EXPECT_EQ(header.GetHeight(), 22);

    EXPECT_EQ(header.GetShadowColor(), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(header.GetTextColor(), GetSysColor(COLOR_BTNTEXT));
    FixedColors colors;
    const zr::VisualColorSource* before = zr::VisualColorSource::Install(&colors);
    header.EnableVisualStyle(TRUE);
    // The colours follow at the colour update, not at the switch.
    EXPECT_EQ(header.GetTextColor(), GetSysColor(COLOR_BTNTEXT));
    header.UpdateColors();
    EXPECT_EQ(header.GetTextColor(), RGB(215, 210, 220));
    EXPECT_EQ(header.GetFaceColor(), RGB(40, 40, 48));
    EXPECT_EQ(header.GetShadowColor(), RGB(90, 90, 100));
    EXPECT_EQ(header.GetHighlightColor(), GetSysColor(COLOR_BTNHIGHLIGHT));
    zr::VisualColorSource::Install(before);
}
