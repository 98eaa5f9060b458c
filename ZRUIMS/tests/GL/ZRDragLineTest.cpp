// Scope: the polyline band and the distance band: construction with one point and with a
// list, RemoveLast, the free keyboard move, the segments drawn, the erase of the moving segment
// only, and the length text: off with the live dimensions, shown only while the point tool
// takes points, and placed on the side from which it reads upright.
#include "DragTestSupport.h"

#include "DragPointSource.h"
#include "ZRDisplayInterface.h"
#include "ZRDragDistLine.h"
#include "ZRDragLine.h"

#include <cmath>

using zrtest::FeedbackPrimitive;
using zrtest::Picture;
using zrtest::Segment;

namespace
{

bool Same(const Segment& s, const ZRPoint2D& a, const ZRPoint2D& b)
{
    const auto at = [](const ZRPoint2D& p, const ZRPoint2D& q)
    { return std::fabs(p.x - q.x) < 1e-3 && std::fabs(p.y - q.y) < 1e-3; };
    return (at(s.a, a) && at(s.b, b)) || (at(s.a, b) && at(s.b, a));
}

class FakePointTool : public zr::DragPointSource
{
public:
    int GetDragPointCount() const override { return count; }
    int GetDragPointMaximum() const override { return maximum; }
    int count = 1;
    int maximum = -1;
};

class ZRDragLineTest : public zrtest::DragViewTest
{
protected:
    void TearDown() override
    {
        ZRDisplayInterface::m_bDragDimDisplay = true;
        if (font)
            ReleaseFont();
        zrtest::DragViewTest::TearDown();
    }
    // The glyph polygons' corners of the band's text.
    std::vector<ZRPoint2D> TextCorners(ZRProcDragGL& band)
    {
        std::vector<ZRPoint2D> out;
        for (const FeedbackPrimitive& p : Primitives(band))
            if (p.token == GL_POLYGON_TOKEN)
                for (const auto& v : p.vertices)
                    out.emplace_back(v[0], v[1]);
        return out;
    }
};

TEST_F(ZRDragLineTest, ABandBuiltWithOnePointHoldsItTwice)
{
    const ZRPoint2D p(20, 30);
    ZRDragLine line(&di, p);
    ASSERT_EQ(line.GetNumPoints(), 2);
    EXPECT_EQ(line.GetPoint(0), p);
    EXPECT_EQ(line.GetPoint(1), p);
    EXPECT_EQ(line.GetCurrentPoint(), p);
    line.DrawBeg(view);
    line.Update(ZRPoint2D(120, 70));
    // The segment of no length between the two leaves no pixel and is not issued.
    const auto segments = Segments(line);
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_TRUE(Same(segments[0], p, ZRPoint2D(120, 70)));

    const ZRPoint2D list[3] = {ZRPoint2D(10, 10), ZRPoint2D(50, 10), ZRPoint2D(50, 60)};
    ZRDragLine from(&di, list, 3);
    EXPECT_EQ(from.GetNumPoints(), 3);
    EXPECT_EQ(from.GetCurrentPoint(), list[2]);
    from.DrawBeg(view);
    from.Update(ZRPoint2D(90, 60));
    const auto drawn = Segments(from);
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_TRUE(Same(drawn[0], list[0], list[1]));
    EXPECT_TRUE(Same(drawn[1], list[1], list[2]));
    EXPECT_TRUE(Same(drawn[2], list[2], ZRPoint2D(90, 60)));
}

TEST_F(ZRDragLineTest, RemoveLastLeavesAtLeastOnePoint)
{
    ZRDragLine line(&di);
    EXPECT_FALSE(line.RemoveLast());
    line.Init(ZRPoint2D(1, 1));
    EXPECT_FALSE(line.RemoveLast());
    line.Init(ZRPoint2D(2, 2));
    line.Init(ZRPoint2D(3, 3));
    EXPECT_TRUE(line.RemoveLast());
    EXPECT_TRUE(line.RemoveLast());
    EXPECT_EQ(line.GetNumPoints(), 1);
    EXPECT_EQ(line.GetCurrentPoint(), ZRPoint2D(3, 3)) << "the cursor stays";
    EXPECT_FALSE(line.RemoveLast());
    // The list grows beyond its first room of five.
    for (int i = 0; i < 12; ++i)
        line.Init(ZRPoint2D(i, 0));
    EXPECT_EQ(line.GetNumPoints(), 13);
}

TEST_F(ZRDragLineTest, KeyboardMovesLeaveTheVisibleRectangleFreely)
{
    ZRDragLine line(&di, ZRPoint2D(190, 50));
    line.DrawBeg(view);
    EXPECT_TRUE(line.Update(30.0, 5.0, 0.0));
    EXPECT_EQ(line.GetCurrentPoint(), ZRPoint2D(220, 55));
}

TEST_F(ZRDragLineTest, EraseRemovesOnlyTheSegmentToTheCursor)
{
    const ZRPoint2D a(20, 20), b(100, 30), c(150, 80);
    Picture fixedOnly;
    {
        ZRDragLine alone(&di, a);
        alone.Init(b);
        alone.DrawBeg(view);
        alone.Draw(view, b);
        fixedOnly = Read();
        Paint(scene);
    }
    ZRDragLine line(&di, a);
    line.Init(b);
    line.DrawBeg(view);
    line.Draw(view, c);
    line.Erase(view);
    EXPECT_EQ(line.Status(), DRAG_DRAWN);
    EXPECT_GT(Differing(fixedOnly, scene), 50u);
    EXPECT_EQ(Differing(Read(), fixedOnly), 0u);
}

TEST_F(ZRDragLineTest, DistanceTextIsOffWithTheLiveDimensionsAndWhileNoPointsAreTaken)
{
    UseFont();
    FakePointTool tool;
    ZRDragDistLine line(&di, &tool);
    line.Init(ZRPoint2D(40, 50));
    line.DrawBeg(view);
    line.Update(ZRPoint2D(160, 50));
    EXPECT_FALSE(TextCorners(line).empty());
    EXPECT_EQ(Segments(line).size(), 1u);

    ZRDisplayInterface::m_bDragDimDisplay = false;
    EXPECT_TRUE(TextCorners(line).empty());
    EXPECT_EQ(Segments(line).size(), 1u) << "the line itself stays";
    ZRDisplayInterface::m_bDragDimDisplay = true;

    struct Case
    {
        int count;
        int maximum;
        bool text;
    };
    for (const Case& c : {Case{0, -1, false}, Case{2, 2, false}, Case{2, 3, true},
                          Case{5, -1, true}, Case{1, 0, false}})
    {
        tool.count = c.count;
        tool.maximum = c.maximum;
        EXPECT_EQ(!TextCorners(line).empty(), c.text) << c.count << " of " << c.maximum;
    }
}

TEST_F(ZRDragLineTest, DistanceTextStandsCentredBesideTheSegmentAndReadsUpright)
{
    UseFont();
    FakePointTool tool;
    struct Case
    {
        ZRPoint2D a;
        ZRPoint2D b;
        // The side of the segment the text is on: +1 above or right of it, -1 below or left.
        int side;
        bool horizontal;
    };
    // Rightwards and leftwards the text is above (left-hand, then right-hand offset line);
    // upwards it is on the left, downwards on the right: the left-hand line both times.
    const Case cases[] = {{ZRPoint2D(40, 50), ZRPoint2D(160, 50), +1, true},
                          {ZRPoint2D(160, 50), ZRPoint2D(40, 50), +1, true},
                          {ZRPoint2D(100, 10), ZRPoint2D(100, 90), -1, false},
                          {ZRPoint2D(100, 90), ZRPoint2D(100, 10), +1, false}};
    std::vector<std::vector<ZRPoint2D>> shapes;
    for (const Case& c : cases)
    {
        ZRDragDistLine line(&di, &tool);
        line.Init(c.a);
        line.DrawBeg(view);
        line.Update(c.b);
        const auto corners = TextCorners(line);
        ASSERT_FALSE(corners.empty());
        ZRPoint2D min(1e9, 1e9), max(-1e9, -1e9);
        for (const ZRPoint2D& p : corners)
        {
            min = ZRPoint2D(std::fmin(min.x, p.x), std::fmin(min.y, p.y));
            max = ZRPoint2D(std::fmax(max.x, p.x), std::fmax(max.y, p.y));
        }
        const double across = c.horizontal ? (min.y + max.y) / 2 - 50 : (min.x + max.x) / 2 - 100;
        EXPECT_GT(across * c.side, 5.0) << c.a.x << "," << c.a.y;
        // Centred along the segment, and running along it.
        const double along = c.horizontal ? (min.x + max.x) / 2 : (min.y + max.y) / 2;
        EXPECT_NEAR(along, c.horizontal ? 100 : 50, 8.0);
        EXPECT_GT(c.horizontal ? max.x - min.x : max.y - min.y,
                  c.horizontal ? max.y - min.y : max.x - min.x);
        std::vector<ZRPoint2D> shape;
        for (const ZRPoint2D& p : corners)
            shape.push_back(p - min);
        shapes.push_back(shape);
    }
    // Leftwards the text is turned by 180 degrees against the segment, so it reads left to
    // right exactly as rightwards; downwards it reads down, upwards up.
    ASSERT_EQ(shapes[0].size(), shapes[1].size());
    for (size_t i = 0; i < shapes[0].size(); ++i)
        EXPECT_NEAR(shapes[0][i].Dist(shapes[1][i]), 0.0, 1e-3);
    ASSERT_EQ(shapes[2].size(), shapes[3].size());
    EXPECT_GT(shapes[2][0].Dist(shapes[3][0]) + shapes[2][1].Dist(shapes[3][1]), 1.0);
}

} // namespace
