// Scope: the window-independent decisions of the multi-value data exchange: the undefined
// marker in texts and the indices of combo boxes with and without the marker entry.
#include "ZRUpdateExchangeRules.h"

#include "UimsTestFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using ZRUpdateExchangeRulesTest = zr::test::UimsFixture;
}

TEST_F(ZRUpdateExchangeRulesTest, TheMarkerClearsTheFlagAndKeepsATextsValue)
{
    const ZRString marker = zr::UndefinedMarker();
    ASSERT_FALSE(marker.IsEmpty());
    ZRString value = "alt";
    bool defined = true;
    zr::SaveUndefinableText(marker, value, defined);
    EXPECT_FALSE(defined);
    EXPECT_EQ(std::string(value), "alt");

    // The marker counts only as it is written; the empty text is a value.
    ZRString upper = marker;
    upper.MakeUpper();
    zr::SaveUndefinableText(upper, value, defined);
    EXPECT_TRUE(defined);
    EXPECT_EQ(std::string(value), std::string(upper));
    zr::SaveUndefinableText("", value, defined);
    EXPECT_TRUE(defined);
    EXPECT_TRUE(value.IsEmpty());
}

TEST_F(ZRUpdateExchangeRulesTest, ComboIndicesSkipTheMarkerEntry)
{
    struct Case
    {
        int selection;
        bool marked;
        bool changes;
        int index;
        bool defined;
    } cases[] = {
        {2, true, true, 1, true},    // B in "<marker>, A, B"
        {0, true, true, 7, false},   // the marker: flag cleared, index kept
        {1, false, true, 1, true},   // unmarked list: the position is the index
        {-1, true, false, 7, false}, // no selection: nothing changes
    };
    for (const Case& c : cases)
    {
        int index = 7;
        bool defined = false;
        EXPECT_EQ(zr::SaveComboIndex(c.selection, c.marked, index, defined), c.changes);
        EXPECT_EQ(index, c.index) << "selection " << c.selection;
        EXPECT_EQ(defined, c.defined) << "selection " << c.selection;
    }
    EXPECT_EQ(zr::ComboPositionOfIndex(1, true), 2);
    EXPECT_EQ(zr::ComboPositionOfIndex(1, false), 1);
}

TEST_F(ZRUpdateExchangeRulesTest, EntryIndicesTellTheMarkerAndNoSelectionApart)
{
    int index = 4;
    bool defined = true;
    zr::SaveComboEntryIndex(-1, false, index, defined);
    EXPECT_EQ(index, -1);
    EXPECT_TRUE(defined) << "no selection leaves the flag";
    zr::SaveComboEntryIndex(3, true, index, defined);
    EXPECT_EQ(index, -1);
    EXPECT_FALSE(defined);
    zr::SaveComboEntryIndex(3, false, index, defined);
    EXPECT_EQ(index, 3);
    EXPECT_TRUE(defined);
}
