// Scope: the arithmetic of the real-valued sliders - the labelled slider's positions and values,
// the edit slider's positions for a number of decimals (with a cross-check over random ranges
// against the rounded formula), clamping into the edit range, and the automatic edit width.
#include "ZRSliderMath.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>

TEST(ZRSliderMathTest, TheLabelledSliderMapsItsPositionsOntoTheRealRange)
{
    EXPECT_DOUBLE_EQ(zr::SliderRealValue(50, 0, 100, 0.0, 1.0), 0.5);
    EXPECT_DOUBLE_EQ(zr::SliderRealValue(40, 0, 100, 0.0, 2.5), 1.0);
    EXPECT_DOUBLE_EQ(zr::SliderRealValue(7, 5, 5, -2.0, 3.0), -2.0) << "empty range";
    EXPECT_EQ(zr::SliderPositionOf(0.0, 10, 110, 0.0, 1.0), 10) << "minimum gives lo";
    EXPECT_EQ(zr::SliderPositionOf(1.0, 10, 110, 0.0, 1.0), 110) << "maximum gives hi";
    EXPECT_EQ(zr::SliderPositionOf(0.125, 0, 100, 0.0, 1.0), 13) << "halves away from zero";
    EXPECT_EQ(zr::SliderPositionOf(-0.125, 0, 100, 0.0, 1.0), -13);
    EXPECT_EQ(zr::SliderPositionOf(5.0, 0, 100, 1.0, 1.0), 0) << "empty real range";
    // A range wider than 32767 positions keeps its positions (no 16-bit wrap).
    EXPECT_EQ(zr::SliderPositionOf(1.0, 0, 100000, 0.0, 1.0), 100000);
    EXPECT_EQ(zr::SliderPositionOf(1e300, 0, 100, 0.0, 1.0), INT_MAX);
    EXPECT_EQ(zr::SliderPositionOf(std::nan(""), 3, 100, 0.0, 1.0), 3);
}

TEST(ZRSliderMathTest, TheEditSliderCountsInStepsOfItsDecimals)
{
    EXPECT_EQ(zr::EditSliderPosition(10.0, 2), 1000);
    EXPECT_EQ(zr::EditSliderPosition(3.14159, 2), 314);
    EXPECT_DOUBLE_EQ(zr::EditSliderValue(314, 2), 3.14);
    EXPECT_EQ(zr::EditSliderPosition(-2.5, 1), -25);
    EXPECT_EQ(zr::EditSliderPosition(7.0, 0), 7);
    // 0.29 x 100 is 28.999... in binary: the position is still 29.
    EXPECT_EQ(zr::EditSliderPosition(0.29, 2), 29);
    EXPECT_EQ(zr::EditSliderPosition(1e12, 3), INT_MAX);
    EXPECT_EQ(zr::EditSliderPosition(-1e12, 3), INT_MIN);
}

TEST(ZRSliderMathTest, PositionToValueToPositionIsTheIdentityForRandomRanges)
{
    std::mt19937 random(20240611u);
    std::uniform_int_distribution<int> decimalsOf(0, 4);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < 1000; ++i)
    {
        const int decimals = decimalsOf(random);
        const double scale = std::pow(10.0, decimals);
        const double sliderMin = std::floor((unit(random) * 2000.0 - 1000.0) * scale) / scale;
        const double sliderMax = sliderMin + std::floor(unit(random) * 5000.0 * scale) / scale;
        const double value = sliderMin + unit(random) * (sliderMax - sliderMin);
        const int position = zr::EditSliderPosition(value, decimals);
        const double back = zr::EditSliderValue(position, decimals);
        ASSERT_EQ(zr::EditSliderPosition(back, decimals), position)
            << "value " << value << " decimals " << decimals;
        ASSERT_EQ(position, std::lround(value * scale)) << "value " << value;
        ASSERT_EQ(zr::EditSliderPosition(back, decimals), std::lround(back * scale));
    }
}

TEST(ZRSliderMathTest, APositionIsBroughtIntoTheEditRangeMinimumFirst)
{
    EXPECT_EQ(zr::ClampToEditRange(5.0, 0.0, 10.0), 5.0);
    EXPECT_EQ(zr::ClampToEditRange(-1.0, 0.0, 10.0), 0.0);
    EXPECT_EQ(zr::ClampToEditRange(11.0, 0.0, 10.0), 10.0);
    // An inverted range gives its maximum.
    EXPECT_EQ(zr::ClampToEditRange(5.0, 10.0, 0.0), 0.0);
    EXPECT_EQ(zr::ClampToEditRange(50.0, 10.0, 0.0), 0.0);
}

TEST(ZRSliderMathTest, TheAutomaticEditWidthCountsDigitsPointSignAndOneMore)
{
    struct Case
    {
        double min, max;
        int decimals;
        int characters;
    } cases[] = {
        {-10.0, 100.0, 1, 6}, // 2 + 1 + 1 + 1 + 1
        {0.0, 100.0, 0, 3},   {0.0, 10.0, 2, 5},
        {-500.0, 20.0, 0, 4}, {0.0, 0.5, 2, 4}, // below 1: no whole digits counted
        {0.0, 0.0, 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zr::EditSliderCharacters(c.min, c.max, c.decimals), c.characters)
            << c.min << ".." << c.max << " with " << c.decimals;
}
