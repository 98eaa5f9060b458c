// Scope: the length and the nearness test of pen-stroke paths, with their scales and box.
#include "StrokePath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

void AddStrokePoint(StrokePath& path, double x, double y)
{
    path.m_Points.emplace_back(x, y);
    path.m_Box.min.x = std::min(path.m_Box.min.x, x);
    path.m_Box.min.y = std::min(path.m_Box.min.y, y);
    path.m_Box.max.x = std::max(path.m_Box.max.x, x);
    path.m_Box.max.y = std::max(path.m_Box.max.y, y);
}

const double kStrokeUnitScale[2] = {1.0, 1.0};

} // namespace

TEST(StrokePath, LengthSumsScaledSteps)
{
    StrokePath path;
    EXPECT_EQ(path.m_Box.min.z, 0.0);
    EXPECT_EQ(path.m_Box.max.x, -DBL_MAX);
    EXPECT_EQ(path.Length(kStrokeUnitScale), 0.0);
    AddStrokePoint(path, 0, 0);
    EXPECT_EQ(path.Length(kStrokeUnitScale), 0.0);
    AddStrokePoint(path, 3, 4);
    EXPECT_EQ(path.Length(kStrokeUnitScale), 5.0);
    const double tall[2] = {1.0, 2.0};
    EXPECT_DOUBLE_EQ(path.Length(tall), std::sqrt(13.0));
    AddStrokePoint(path, 3, 0);
    EXPECT_EQ(path.Length(kStrokeUnitScale), 9.0);
}

TEST(StrokePath, NearMeansStrictlyCloserThanTheToleranceToAPoint)
{
    StrokePath path;
    EXPECT_FALSE(path.IsNear(1e6, ZRPoint2D(0, 0), kStrokeUnitScale));
    AddStrokePoint(path, 0, 0);
    AddStrokePoint(path, 10, 0);
    struct Case
    {
        ZRPoint2D p;
        bool near;
    };
    const Case cases[] = {
        {ZRPoint2D(1.5, 0), true},    {ZRPoint2D(2, 0), false},  {ZRPoint2D(0, -2), false},
        {ZRPoint2D(1.5, 1.5), false}, // within 2 on each axis, not in distance
        {ZRPoint2D(5, 0), false},     // beside the middle of the segment, far from its points
        {ZRPoint2D(11.9, 0), true},   {ZRPoint2D(-3, 0), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(path.IsNear(2.0, c.p, kStrokeUnitScale), c.near) << c.p.x << " " << c.p.y;
    // Scales shrink the steps along their axis.
    const double wide[2] = {4.0, 1.0};
    EXPECT_TRUE(path.IsNear(2.0, ZRPoint2D(5, 0), wide));
    EXPECT_FALSE(path.IsNear(2.0, ZRPoint2D(0, 2), wide));
}
