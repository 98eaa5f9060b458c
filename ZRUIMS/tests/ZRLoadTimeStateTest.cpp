// Scope: the library's load-time values: registered messages, the high-DPI ribbon image
// table and the shared strings.
#include "MsgApi.h"
#include "ZRLoadTimeState.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

TEST(ZRLoadTimeStateTest, EachMessageNameGivesOneIdInTheProcess)
{
    const unsigned int ids[] = {BCGM_FILL_UNDO_LIST, BCGM_ON_CONTEXTMENU_TAB, BCGM_ON_SWAP_TAB,
                                ZR_SPLITTERBAR_TRACKED, ZR_SPLITTERBAR_TRACKING};
    const char* names[] = {"BCGM_FILL_UNDO_LIST", "BCGM_ON_CONTEXTMENU_TAB", "BCGM_ON_SWAP_TAB",
                           "ZR_SPLITTERBAR_TRACKED", "ZR_SPLITTERBAR_TRACKING"};
    std::set<unsigned int> distinct;
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_GE(ids[i], 0xC000u) << names[i];
        EXPECT_EQ(ids[i], ::RegisterWindowMessage(names[i])) << names[i];
        distinct.insert(ids[i]);
    }
    EXPECT_EQ(5u, distinct.size());
}

TEST(ZRLoadTimeStateTest, HighDpiTableSwapsTheTwoRibbonImagesOnly)
{
    const zr::HighDpiRibbonImage* large = zr::FindHighDpiRibbonImage(1323);
    ASSERT_NE(nullptr, large);
    EXPECT_STREQ("IDB_BUTTONS_LARGE_HIGHDPI", large->replacementName);
    EXPECT_EQ(1496u, large->replacementId);
    EXPECT_EQ(48, large->imageSize);
    const zr::HighDpiRibbonImage* small = zr::FindHighDpiRibbonImage(1324);
    ASSERT_NE(nullptr, small);
    EXPECT_STREQ("IDB_BUTTONS_SMALL_HIGHDPI", small->replacementName);
    EXPECT_EQ(1497u, small->replacementId);
    EXPECT_EQ(24, small->imageSize);
    EXPECT_EQ(nullptr, zr::FindHighDpiRibbonImage(1325));
    EXPECT_EQ(nullptr, zr::FindHighDpiRibbonImage(1496));
}

TEST(ZRLoadTimeStateTest, TheSharedStringsAreThere)
{
    EXPECT_EQ(0, std::memcmp(zr::kRibbonAmpersandPlaceholder, "\x01\x01", 3));
    EXPECT_STREQ("  ", zr::kReportTextSpacer);
    EXPECT_STREQ("BCGControlBars", zr::kBrowserDockingSection);
}
