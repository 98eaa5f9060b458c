// Scope: the keypad's arithmetic without windows: the arrow triangles for the four directions,
// the signed angle of a drag, the wrapping and snapping of the dial angle, and one step per
// mouse move.
#include "Gui/ZRNaviGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr double kNaviTestPi = 3.14159265358979323846;
constexpr double kNaviTestStep = 15.0 / 180.0 * kNaviTestPi;

using zr::navi::GridPoint;

struct ArrowCase
{
    double phi;
    GridPoint corners[3];
};

TEST(ZRNaviGeometryTest, ArrowTrianglesAboutTheCentre)
{
    // D = 100: base 15 from the centre, half width 15, tip at 50.
    const ArrowCase cases[] = {
        {0.0, {{-15, 15}, {15, 15}, {0, 50}}},                     // bottom
        {kNaviTestPi, {{15, -15}, {-15, -15}, {0, -50}}},          // top
        {kNaviTestPi / 2, {{15, 15}, {15, -15}, {50, 0}}},         // right
        {3 * kNaviTestPi / 2, {{-15, -15}, {-15, 15}, {-50, 0}}}, // left
    };
    for (const ArrowCase& c : cases)
    {
        GridPoint corners[3];
        zr::navi::ArrowTriangle(100, c.phi, 0, 0, corners);
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_EQ(corners[i].x, c.corners[i].x) << c.phi << " corner " << i;
            EXPECT_EQ(corners[i].y, c.corners[i].y) << c.phi << " corner " << i;
        }
    }
    GridPoint moved[3];
    zr::navi::ArrowTriangle(100, 0.0, 60, 50, moved);
    EXPECT_EQ(moved[2].x, 60);
    EXPECT_EQ(moved[2].y, 100);
    EXPECT_EQ(zr::navi::PercentOf(100, zr::navi::kCentreCutPercent), 19);
    // Whole pixels: 30 % of 57 is 17 pixels, and the half width 8.
    GridPoint small[3];
    zr::navi::ArrowTriangle(57, 0.0, 0, 0, small);
    EXPECT_EQ(small[0].x, -8);
    EXPECT_EQ(small[1].x, 8);
}

TEST(ZRNaviGeometryTest, SignedAngleOfADrag)
{
    EXPECT_NEAR(zr::navi::SignedAngle(1, 0, 0, 1), kNaviTestPi / 2, 1e-12);
    EXPECT_NEAR(zr::navi::SignedAngle(0, 1, 1, 0), -kNaviTestPi / 2, 1e-12);
    EXPECT_NEAR(zr::navi::SignedAngle(0, -1, 1, 0), kNaviTestPi / 2, 1e-12);
    EXPECT_NEAR(zr::navi::SignedAngle(1, 0, -1, 0), kNaviTestPi, 1e-12);
    EXPECT_NEAR(zr::navi::SignedAngle(-1, 0, 1, 0), kNaviTestPi, 1e-12);
    EXPECT_EQ(zr::navi::SignedAngle(0, 0, 1, 0), 0.0);
    EXPECT_EQ(zr::navi::SignedAngle(3, 4, 0, 0), 0.0);
}

TEST(ZRNaviGeometryTest, DialAngleWrapsSnapsAndClamps)
{
    EXPECT_NEAR(zr::navi::AdjustDialAngle(kNaviTestPi + 0.1, -kNaviTestPi, kNaviTestPi),
                -kNaviTestPi + 0.1, 1e-12);
    EXPECT_EQ(zr::navi::AdjustDialAngle(kNaviTestPi / 2 + 5e-12, -kNaviTestPi, kNaviTestPi),
              kNaviTestPi / 2);
    EXPECT_EQ(zr::navi::AdjustDialAngle(-kNaviTestPi / 2 - 5e-12, -kNaviTestPi, kNaviTestPi),
              -kNaviTestPi / 2);
    EXPECT_NE(zr::navi::AdjustDialAngle(kNaviTestPi / 2 + 1e-9, -kNaviTestPi, kNaviTestPi),
              kNaviTestPi / 2);
    EXPECT_EQ(zr::navi::AdjustDialAngle(1.0, -0.5, 0.5), 0.5);
    EXPECT_EQ(zr::navi::AdjustDialAngle(-1.0, -0.5, 0.5), -0.5);
}

TEST(ZRNaviGeometryTest, OneStepPerMouseMoveBeyondHalfAStep)
{
    double angle = 0.0;
    EXPECT_FALSE(zr::navi::DialStep(angle, kNaviTestStep, kNaviTestStep * 0.4, -kNaviTestPi,
                                    kNaviTestPi));
    EXPECT_EQ(angle, 0.0);
    // A fast drag of three steps still moves one step, against the drag's turn.
    EXPECT_TRUE(zr::navi::DialStep(angle, kNaviTestStep, kNaviTestStep * 3, -kNaviTestPi,
                                   kNaviTestPi));
    EXPECT_NEAR(angle, -kNaviTestStep, 1e-12);
    // Past pi the angle wraps round to the negative side.
    angle = kNaviTestPi;
    EXPECT_TRUE(zr::navi::DialStep(angle, kNaviTestStep, -kNaviTestStep, -kNaviTestPi,
                                   kNaviTestPi));
    EXPECT_NEAR(angle, -kNaviTestPi + kNaviTestStep, 1e-12);
    // Six steps from zero land exactly on a quarter turn.
    angle = 5 * kNaviTestStep;
    EXPECT_TRUE(zr::navi::DialStep(angle, kNaviTestStep, -kNaviTestStep, -kNaviTestPi,
                                   kNaviTestPi));
    EXPECT_EQ(angle, kNaviTestPi / 2);
}
} // namespace
