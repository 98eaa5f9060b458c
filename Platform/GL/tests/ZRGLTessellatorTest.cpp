// The tessellator interface: triangles only, holes by the odd winding rule, combined vertices.
#include "ZRGLTessellator.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <deque>
#include <vector>

namespace
{

using Point = std::array<double, 3>;

// Collects the triangles as coordinates; combined vertices are kept in a deque so that their
// addresses stay put.
class CollectingSink : public zrgl::TessellatorSink
{
public:
    void Begin(unsigned type) override { types.push_back(type); }
    void Vertex(void* data) override { corners.push_back(*static_cast<Point*>(data)); }
    void End() override {}
    void* Combine(const double coords[3], void* const[4], const float[4]) override
    {
        combined.push_back({coords[0], coords[1], coords[2]});
        return &combined.back();
    }
    double Area() const
    {
        double sum = 0;
        for (size_t i = 0; i + 2 < corners.size(); i += 3)
        {
            const Point& a = corners[i];
            const Point& b = corners[i + 1];
            const Point& c = corners[i + 2];
            sum += std::fabs((b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1])) / 2;
        }
        return sum;
    }

    std::vector<unsigned> types;
    std::vector<Point> corners;
    std::deque<Point> combined;
};

void Contour(zrgl::Tessellator& t, std::vector<Point>& points)
{
    t.BeginContour();
    for (Point& p : points)
        t.Vertex(p.data(), &p);
    t.EndContour();
}

TEST(Tessellator, SquareWithHoleGivesTrianglesOutsideTheHole)
{
    zrgl::Tessellator t;
    ASSERT_TRUE(t.IsValid());
    CollectingSink sink;
    t.SetSink(&sink);
    std::vector<Point> outer = {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}, {{0, 10, 0}}};
    std::vector<Point> inner = {{{3, 3, 0}}, {{7, 3, 0}}, {{7, 7, 0}}, {{3, 7, 0}}};
    t.BeginPolygon();
    t.Normal(0, 0, 1);
    Contour(t, outer);
    Contour(t, inner);
    t.EndPolygon();
    ASSERT_FALSE(sink.types.empty());
    for (unsigned type : sink.types)
        EXPECT_EQ(type, 4u); // GL_TRIANGLES
    EXPECT_EQ(sink.corners.size() % 3, 0u);
    EXPECT_NEAR(sink.Area(), 100.0 - 16.0, 1e-9);
}

TEST(Tessellator, CrossingContoursCombineVertices)
{
    zrgl::Tessellator t;
    CollectingSink sink;
    t.SetSink(&sink);
    // Two overlapping squares: their edges cross in two points.
    std::vector<Point> a = {{{0, 0, 0}}, {{4, 0, 0}}, {{4, 4, 0}}, {{0, 4, 0}}};
    std::vector<Point> b = {{{2, 2, 0}}, {{6, 2, 0}}, {{6, 6, 0}}, {{2, 6, 0}}};
    t.BeginPolygon();
    Contour(t, a);
    Contour(t, b);
    t.EndPolygon();
    EXPECT_EQ(sink.combined.size(), 2u);
    // Odd winding: the overlap is a hole.
    EXPECT_NEAR(sink.Area(), 16.0 + 16.0 - 2 * 4.0, 1e-9);
}

} // namespace
