// Scope: spline, spline-surface and planar-surface nodes without a context: the spline
// tool's point editing with its padded points and knot vectors, SetData without the matrix,
// placed construction, and the fixed answers to keys and plane queries.
#include "ZRPlanarSurfaceNode.h"
#include "ZRSplineSurfaceNode.h"

#include "ZRModmat.h"
#include "ZRPlane.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

ZRSplineNode EmptySpline()
{
    const double knots[] = {0, 0, 0, 0, 1, 1, 1, 1};
    return ZRSplineNode(7, ZRColor(1.0f, 0.0f, 0.0f, 0.0f), ZRModmat(), 3, 8, 0, knots, nullptr, false);
}

std::vector<float> Knots(std::initializer_list<float> k)
{
    return std::vector<float>(k);
}

} // namespace

TEST(SplineNodeTest, AddPointPadsToFourUntilTheFifthAndThenSpacesTheKnots)
{
    ZRSplineNode spline = EmptySpline();
    const ZRPoint3D p[] = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}};
    // The stored x coordinates after each call, by the padding rule.
    const std::vector<std::vector<float>> storedX = {
        {1, 1, 1, 1}, {1, 1, 2, 2}, {1, 2, 3, 3}, {1, 2, 3, 4}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6}};
    const std::vector<std::vector<float>> knots = {
        Knots({0, 0, 0, 0, 1, 1, 1, 1}), Knots({0, 0, 0, 0, 1, 1, 1, 1}),
        Knots({0, 0, 0, 0, 1, 1, 1, 1}), Knots({0, 0, 0, 0, 1, 1, 1, 1}),
        Knots({0, 0, 0, 0, 0.5f, 1, 1, 1, 1}), Knots({0, 0, 0, 0, 1.0f / 3, 2.0f / 3, 1, 1, 1, 1})};
    for (size_t i = 0; i < 6; ++i)
    {
        spline.AddPoint(&p[i]);
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(spline.PointCount(), i + 1);
        std::vector<float> x;
        for (size_t j = 0; j < spline.GetPoints().size(); j += 3)
            x.push_back(spline.GetPoints()[j]);
        EXPECT_EQ(x, storedX[i]);
        ASSERT_EQ(spline.GetKnots().size(), knots[i].size());
        for (size_t k = 0; k < knots[i].size(); ++k)
            EXPECT_NEAR(spline.GetKnots()[k], knots[i][k], 1e-6);
    }
}

TEST(SplineNodeTest, RemovePointShrinksBackToThePaddedFour)
{
    ZRSplineNode spline = EmptySpline();
    spline.RemovePoint();
    EXPECT_EQ(spline.PointCount(), 0);
    EXPECT_TRUE(spline.GetPoints().empty());

    for (int i = 1; i <= 5; ++i)
    {
        const ZRPoint3D p(i, 0, 0);
        spline.AddPoint(&p);
    }
    spline.RemovePoint();
    EXPECT_EQ(spline.PointCount(), 4);
    EXPECT_EQ(spline.GetPoints().size(), 12u);
    EXPECT_EQ(spline.KnotCount(), 8);
    for (int i = 0; i < 3; ++i)
        spline.RemovePoint();
    EXPECT_EQ(spline.PointCount(), 1);
    EXPECT_EQ(spline.GetPoints(), std::vector<float>({1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0}));
    spline.RemovePoint();
    EXPECT_EQ(spline.PointCount(), 0);
    EXPECT_TRUE(spline.GetPoints().empty());
}

TEST(SplineNodeTest, ConstructionPlacesThePointsAndSetDataDoesNot)
{
    ZRModmat move;
    move.Translate(10, 0, 0, false);
    const ZRPoint3D points[] = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}};
    const double knots[] = {0, 0, 0, 0, 1, 1, 1, 1};
    ZRSplineNode spline(3, ZRColor(), move, 3, 8, 4, knots, points, true);
    EXPECT_FLOAT_EQ(spline.GetPoints()[0], 10.0f);
    EXPECT_DOUBLE_EQ(spline.Extents().min.x, 10.0);
    EXPECT_DOUBLE_EQ(spline.Extents().max.x, 13.0);
    EXPECT_TRUE(spline.Flag());

    const ZRPoint3D other[] = {{-5, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}};
    spline.SetData(4, 8, other, knots);
    EXPECT_FLOAT_EQ(spline.GetPoints()[0], -5.0f);
    // The extents grow without being emptied first.
    EXPECT_DOUBLE_EQ(spline.Extents().min.x, -5.0);
    EXPECT_DOUBLE_EQ(spline.Extents().max.x, 13.0);
}

TEST(SplineNodeTest, TheThreeKindsAnswerZeroToPlaneQueriesAndKeepTheirKey)
{
    const ZRPoint3D grid[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    const double knots[] = {0, 0, 1, 1};
    ZRSplineNode spline = EmptySpline();
    ZRSplineSurfaceNode surface(7, ZRColor(), ZRModmat(), 1, 2, 2, 4, 4, knots, grid);
    ZRPlanarSurfaceNode planar(7, ZRColor(), ZRModmat(), 2, 0, nullptr, 2, 2, 4, 4, knots, grid);
    const ZRPlane plane(ZRPoint3D(0, 0, 1), ZRPoint3D(0, 0, 1));
    for (ZRCurveNodeBase* node : std::vector<ZRCurveNodeBase*>{&spline, &surface, &planar})
    {
        ZRPoint3D out(9, 9, 9);
        EXPECT_EQ(node->Contain(plane), 0);
        EXPECT_EQ(node->GetMaxDist(plane, out, true), 0.0);
        EXPECT_EQ(node->GetMinDist(plane, out, false), 0.0);
        EXPECT_EQ(node->SetKey(99), 0u);
        EXPECT_EQ(node->Key(), 7u);
        EXPECT_EQ(node->GetNoFaces(), 0u);
    }
    EXPECT_DOUBLE_EQ(planar.Extents().max.y, 1.0);
}
