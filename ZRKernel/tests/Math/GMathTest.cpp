// Scope: GMath's scalar functions, tolerances, reduction into a period and interval test,
// and the ZREpsilon record.
#include "GMath.h"
#include "ZRCube.h"
#include "ZREpsilon.h"
#include "ZRRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace GMathTestScope
{

TEST(GMath, SignUsesClosedTightBand)
{
    EXPECT_EQ(0, GMath::Sign(1e-11));
    EXPECT_EQ(0, GMath::Sign(-1e-11));
    EXPECT_EQ(1, GMath::Sign(1.1e-11));
    EXPECT_EQ(-1, GMath::Sign(-1.1e-11));
    EXPECT_EQ(0, GMath::Sign(static_cast<unsigned short>(0)));
    EXPECT_EQ(1, GMath::Sign(static_cast<unsigned short>(7)));
    EXPECT_EQ(-1, GMath::Sign(-5));
    EXPECT_FALSE(GMath::IsZero(1e-11, 1e-11));
    EXPECT_FALSE(GMath::IsEqual(1.0, 1.5, 0.5));
    EXPECT_TRUE(GMath::IsEqual(1.0, 1.4, 0.5));
}

TEST(GMath, DivideGivesFiniteInfinity)
{
    EXPECT_EQ(1e300, GMath::Divide(1, 0));
    EXPECT_EQ(-1e300, GMath::Divide(-3, 1e-12));
    EXPECT_EQ(0.0, GMath::Divide(0, 0));
    EXPECT_DOUBLE_EQ(2.5, GMath::Divide(5, 2));
}

TEST(GMath, Rounding)
{
    EXPECT_EQ(3, GMath::Round(2.5));
    EXPECT_EQ(-3, GMath::Round(-2.5));
    EXPECT_EQ(2, GMath::Round(2.49));
    EXPECT_EQ(-100000, GMath::Roundl(-99999.5));
    EXPECT_DOUBLE_EQ(1.3, GMath::Round(1.25, 1));
    EXPECT_DOUBLE_EQ(1200.0, GMath::Round(1234.0, -2));
    EXPECT_DOUBLE_EQ(-0.125, GMath::Round(-0.12549, 3));
    EXPECT_DOUBLE_EQ(3.14159, GMath::Round(GMath::Pi, 5));
}

TEST(GMath, Steps)
{
    EXPECT_EQ(-1.0, GMath::SmoothStep(2.0, 2.0, 4.0));
    EXPECT_DOUBLE_EQ(0.0, GMath::SmoothStep(3.0, 2.0, 4.0));
    EXPECT_EQ(1.0, GMath::SmoothStep(4.0, 2.0, 4.0));
    EXPECT_EQ(1.0, GMath::SmoothStep(9.0, 2.0, 4.0));
    EXPECT_EQ(-1.0, GMath::SmootherStep(0.0, 2.0, 4.0));
    EXPECT_DOUBLE_EQ(0.0, GMath::SmootherStep(3.0, 2.0, 4.0));
    EXPECT_EQ(1.0, GMath::SmootherStep(4.0, 2.0, 4.0));
}

TEST(GMath, PowersOfTwo)
{
    struct Case
    {
        int n, next, prev, round;
    } cases[] = {{0, 0, 0, 0}, {1, 1, 2, 1}, {3, 4, 4, 4}, {5, 8, 4, 4},
                 {6, 8, 4, 8}, {7, 8, 8, 8}, {8, 8, 8, 8}, {-3, 0, 0, 0}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.next, GMath::NextPow2(c.n)) << c.n;
        EXPECT_EQ(c.prev, GMath::PrevPow2(c.n)) << c.n;
        EXPECT_EQ(c.round, GMath::Round2(c.n)) << c.n;
    }
}

TEST(GMath, MinMaxReturnTheSecondArgumentOnTies)
{
    const double a = 2.0, b = 2.0;
    EXPECT_EQ(2.0, GMath::MIN(a, b));
    EXPECT_EQ(3.0, GMath::MAX(2.0, 3.0));
    EXPECT_EQ(-4, GMath::MIN(-4, 9));
    // Signed zeros tell which argument came back.
    EXPECT_TRUE(std::signbit(GMath::MIN(0.0, -0.0)));
    EXPECT_FALSE(std::signbit(GMath::MAX(-0.0, 0.0)));
    double x = 5.0, y = 1.0;
    GMath::Order(x, y);
    EXPECT_EQ(1.0, x);
    EXPECT_EQ(5.0, y);
    EXPECT_EQ(static_cast<short>(24464), GMath::Square(static_cast<short>(300)));
}

TEST(GMath, ModOfIntegers)
{
    EXPECT_EQ(2, GMath::Mod(-7, 3));
    EXPECT_EQ(-2, GMath::Mod(7, -3));
    EXPECT_EQ(0, GMath::Mod(5, 0));
    EXPECT_EQ(0, GMath::Mod(-6, 3));
    EXPECT_EQ(1, GMath::Mod(7, 3));
    EXPECT_EQ(1, GMath::Mod(INT32_MIN, 3));
}

TEST(GMath, ModOfDoublesReducesIntoOnePeriod)
{
    const double tp = GMath::Twopi;
    EXPECT_DOUBLE_EQ(tp - 0.5, GMath::Mod(-0.5, tp));
    EXPECT_NEAR(tp - 0.5, GMath::Mod(-tp - 0.5, tp), 1e-15);
    EXPECT_EQ(0.0, GMath::Mod(-tp, tp));
    EXPECT_FALSE(std::signbit(GMath::Mod(-tp, tp)));
    // A tiny negative value within the tolerance comes back unchanged.
    EXPECT_EQ(-5e-12, GMath::Mod(-5e-12, tp));
    EXPECT_EQ(0.0, GMath::Mod(3.0, 1e-12));
    EXPECT_DOUBLE_EQ(1.0, GMath::Mod(7.0, 3.0));
    EXPECT_DOUBLE_EQ(-2.0, GMath::Mod(7.0, -3.0));
    // Tiny periods below 1 work as well.
    EXPECT_NEAR(0.1, GMath::Mod(-0.5, 0.3), 1e-15);
    EXPECT_NEAR(0.1, GMath::Mod(-1.1, 0.3), 1e-15);
}

TEST(GMath, ContainOnInterval)
{
    struct Case
    {
        double s, e, v;
        short expected;
    } cases[] = {
        {0, 10, -0.05, 1},  {0, 10, -0.5, -1}, {10, 0, -0.5, -2},
        {0, 0.05, 0.02, 1}, {0, 10, 10.05, 2}, {0, 10, 5, 0},
        {0, 10, 11, -2},    {10, 0, 11, -1},   {0, 10, 0.1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, GMath::Contain(c.s, c.e, c.v, 0.1))
            << c.s << " " << c.e << " " << c.v;
}

TEST(GMath, RandDoubleCoversZeroToOneFromTheKernelGenerator)
{
    zr::SRand(1);
    // The classic sequence for seed 1 starts 41, 18467, 6334.
    EXPECT_EQ(41, zr::Rand());
    EXPECT_EQ(18467, zr::Rand());
    zr::SRand(1);
    EXPECT_DOUBLE_EQ(41 / 32767.0, GMath::RandDouble());
    EXPECT_DOUBLE_EQ(2.0 * 18467 / 32767.0, GMath::RandDouble(2.0));
}

TEST(ZREpsilon, SquaresFollowTheirCompanions)
{
    const ZREpsilon def;
    EXPECT_EQ(1e-11, def.factor);
    EXPECT_EQ(1e-11, def.tolerance);
    EXPECT_DOUBLE_EQ(1e-22, def.toleranceSqr);
    // A box of diagonal 1000.
    const ZRCube box(ZRPoint3D(0, 0, 0), ZRPoint3D(600, 800, 0));
    const ZREpsilon e(box);
    EXPECT_DOUBLE_EQ(1e-8, e.tolerance);
    EXPECT_DOUBLE_EQ(1e-16, e.toleranceSqr);
    ZREpsilon f;
    f.Set(1e-3, box);
    EXPECT_DOUBLE_EQ(1.0, f.tolerance);
    EXPECT_DOUBLE_EQ(1e-6, f.factorSqr);
    EXPECT_DOUBLE_EQ(0.25, ZREpsilon(0.5).toleranceSqr);
}
} // namespace GMathTestScope
