// Scope: the four-view window's layout table (which frame goes to which place, first matching
// row, fallback to the normal arrangement), its places, and the split fractions: defaults
// written back, pixels from fractions with their minimums and truncation, and storing per
// layout.
#include "RegistryInfo.h"
#include "TestRegistryStore.h"
#include "ZRFourViewLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>

namespace
{
using L = ZRFourViewLayout;
constexpr int F = L::FRAME_FRONT;
constexpr int P = L::FRAME_PLAN;
constexpr int S = L::FRAME_PERSPECTIVE;
constexpr int A = L::FRAME_AXONOMETRIC;
constexpr int D = L::FRAME_SIDE;
constexpr int N = L::FRAME_NONE;

struct ArrangeCase
{
    L::EViewLayout layout;
    int frameAtP0;
    L::Arrangement expected;
};

TEST(ZRFourViewLayoutTest, ArrangementsOfEveryLayoutAndFrameAtP0)
{
    const ArrangeCase cases[] = {
        {L::LAYOUT_22, N, {F, P, S, A, D}},
        {L::LAYOUT_22, S, {S, P, F, A, D}},
        {L::LAYOUT_22, P, {P, F, S, A, D}},
        {L::LAYOUT_22, A, {A, P, S, F, D}},
        {L::LAYOUT_22_SIDE, N, {F, P, D, A, S}},
        {L::LAYOUT_22_SIDE, D, {D, P, F, A, S}},
        {L::LAYOUT_22_SIDE, A, {A, P, D, F, S}},
        {L::LAYOUT_13, N, {P, D, S, A, F}},
        {L::LAYOUT_13, F, {F, D, S, A, P}},
        {L::LAYOUT_13, S, {S, D, A, F, P}},
        {L::LAYOUT_13, A, {A, D, S, F, P}},
        // Frames a layout has no row for keep the normal arrangement.
        {L::LAYOUT_22, D, {F, P, S, A, D}},
        {L::LAYOUT_13, D, {P, D, S, A, F}},
        {L::LAYOUT_22_SIDE, S, {F, P, D, A, S}},
    };
    for (const ArrangeCase& c : cases)
    {
        EXPECT_EQ(L::Arrange(c.layout, c.frameAtP0), c.expected)
            << "layout " << c.layout << ", frame " << c.frameAtP0;
    }
}

TEST(ZRFourViewLayoutTest, EveryArrangementShowsEachFrameOnce)
{
    for (const L::EViewLayout layout : {L::LAYOUT_22, L::LAYOUT_13, L::LAYOUT_22_SIDE})
    {
        for (int frame = N; frame <= D; ++frame)
        {
            L::Arrangement places = L::Arrange(layout, frame);
            std::sort(places.begin(), places.end());
            EXPECT_EQ(places, (L::Arrangement{F, P, S, A, D}));
        }
    }
}

TEST(ZRFourViewLayoutTest, PlacesByColumnAndRow)
{
    const int columns[] = {0, 0, 1, 1, 1};
    const int rows[] = {0, 1, 0, 1, 2};
    for (int place = 0; place < L::kPlaces; ++place)
    {
        EXPECT_EQ(L::PlaceColumn(place), columns[place]);
        EXPECT_EQ(L::PlaceRow(place), rows[place]);
        EXPECT_EQ(L::PlaceAt(columns[place], rows[place]), place);
    }
    EXPECT_EQ(L::PlaceAt(0, 2), -1);
    EXPECT_EQ(L::PlaceAt(2, 0), -1);
    EXPECT_EQ(L::HiddenLeftRow(L::LAYOUT_13), 1);
    EXPECT_EQ(L::HiddenRightRow(L::LAYOUT_13), -1);
    EXPECT_EQ(L::HiddenRightRow(L::LAYOUT_22_SIDE), 2);
}

class ZRFourViewFractionsTest : public zr::test::RegistryStoreTest
{
protected:
    static double Stored(const char* name)
    {
        RegistryInfo registry;
        double value = -1.0;
        registry.GetValue(L::kSettingsKey, name, value, -1.0, false);
        return value;
    }
};

TEST_F(ZRFourViewFractionsTest, MissingValuesAreWrittenWithTheirDefaults)
{
    L::Fractions fractions;
    fractions.hor22 = 0.0;
    fractions.Read();
    EXPECT_DOUBLE_EQ(fractions.hor22, 0.5);
    EXPECT_DOUBLE_EQ(fractions.hor13, 0.7);
    EXPECT_DOUBLE_EQ(fractions.vert13_3, 0.3);
    const std::pair<const char*, double> written[] = {
        {"Layout22HorPos", 0.5},   {"Layout22Vert1Pos", 0.5}, {"Layout22Vert2Pos", 0.5},
        {"Layout13HorPos", 0.7},   {"Layout13Vert1Pos", 0.3}, {"Layout13Vert2Pos", 0.3},
        {"Layout13Vert3Pos", 0.3},
    };
    for (const auto& [name, value] : written)
        EXPECT_DOUBLE_EQ(Stored(name), value) << name;
}

TEST_F(ZRFourViewFractionsTest, StoredFractionsComeBackAsTruncatedPixelsWithMinimums)
{
    // 401 x 301 client pixels: left column 200 wide (truncated), rows 150 high.
    L::Sizes sizes;
    sizes.leftWidth = 200;
    sizes.leftRow0 = 150;
    sizes.rightRows = {75, 0, 0};
    ASSERT_TRUE(L::Store(L::LAYOUT_22, sizes, 400, 300));
    EXPECT_DOUBLE_EQ(Stored("Layout22HorPos"), 0.5);
    EXPECT_DOUBLE_EQ(Stored("Layout22Vert2Pos"), 0.25);
    // Layout 2 shares the values of layout 0; layout 1 keeps its own.
    L::Fractions fractions;
    fractions.Read();
    const L::Sizes side = L::ToPixels(L::LAYOUT_22_SIDE, fractions, 401, 301);
    EXPECT_EQ(side.leftWidth, 200);
    EXPECT_EQ(side.leftRow0, 150);
    EXPECT_EQ(side.rightRows[0], 75);
    const L::Sizes big = L::ToPixels(L::LAYOUT_13, fractions, 1000, 20);
    EXPECT_EQ(big.leftWidth, 700);
    // 30 % of 20 pixels is below the minimum row height of 10.
    EXPECT_EQ(big.rightRows, (std::array<int, 3>{10, 10, 10}));
    EXPECT_EQ(big.leftRow0, 0);
}

TEST_F(ZRFourViewFractionsTest, StoringNeedsAKnownLayoutAndAnArea)
{
    L::Sizes sizes;
    sizes.leftWidth = 300;
    sizes.rightRows = {100, 200, 300};
    EXPECT_FALSE(L::Store(L::LAYOUT_13, sizes, 0, 300));
    EXPECT_FALSE(L::Store(L::EViewLayout(3), sizes, 1000, 1000));
    EXPECT_DOUBLE_EQ(Stored("Layout13HorPos"), -1.0);
    ASSERT_TRUE(L::Store(L::LAYOUT_13, sizes, 1000, 1000));
    EXPECT_DOUBLE_EQ(Stored("Layout13HorPos"), 0.3);
    EXPECT_DOUBLE_EQ(Stored("Layout13Vert3Pos"), 0.3);
    EXPECT_DOUBLE_EQ(Stored("Layout22HorPos"), -1.0);
}
} // namespace
