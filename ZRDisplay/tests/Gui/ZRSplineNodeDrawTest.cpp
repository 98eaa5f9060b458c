// Scope: curve and grid nodes drawn under the off-screen context: the GLU curve against an
// independent de Boor evaluation, grid and closing line counts, the four-corner face's edge
// visibility and a control net that does not fit its knots (line counts from GL feedback).
#include "ZRPlanarSurfaceNode.h"
#include "ZRSplineSurfaceNode.h"

#include "ZRDisplayInterface.h"
#include "ZRGLContextTest.h"
#include "ZRModmat.h"

#include <epoxy/gl.h>

#include <cmath>
#include <vector>

namespace
{

struct FeedbackLines
{
    int lines = 0;
    int polygons = 0;
    // Line vertices in normalised device coordinates, two per line.
    std::vector<ZRPoint3D> vertices;
};

class SplineDrawTest : public zrgl::ContextTest
{
protected:
    template <class F> static FeedbackLines Feedback(F draw)
    {
        std::vector<GLfloat> buffer(1 << 16);
        glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
        glRenderMode(GL_FEEDBACK);
        draw();
        const GLint count = glRenderMode(GL_RENDER);
        FeedbackLines out;
        const auto vertex = [&](GLint at) {
            out.vertices.emplace_back(buffer[at] / (kWidth / 2.0) - 1.0,
                                      buffer[at + 1] / (kHeight / 2.0) - 1.0, 0.0);
        };
        for (GLint at = 0; at < count;)
        {
            const auto token = static_cast<GLint>(buffer[at++]);
            if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN)
            {
                ++out.lines;
                vertex(at);
                vertex(at + 3);
                at += 6;
            }
            else if (token == GL_POLYGON_TOKEN)
            {
                ++out.polygons;
                at += 1 + 3 * static_cast<GLint>(buffer[at]);
            }
            else if (token == GL_PASS_THROUGH_TOKEN)
                at += 1;
            else
                at += 3;
        }
        return out;
    }

    static std::vector<ZRPoint3D> Grid(int rows, int columns)
    {
        std::vector<ZRPoint3D> points;
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < columns; ++j)
                points.emplace_back(-0.8 + 0.4 * j, -0.8 + 0.4 * i, 0.0);
        return points;
    }
};

// Cox-de Boor recursion for the basis function i of degree p at u.
double Basis(const std::vector<double>& k, int i, int p, double u)
{
    if (p == 0)
    {
        const bool last = u == k.back() && k[i] < k[i + 1] && k[i + 1] == k.back();
        return (k[i] <= u && u < k[i + 1]) || last ? 1.0 : 0.0;
    }
    double a = 0, b = 0;
    if (k[i + p] > k[i])
        a = (u - k[i]) / (k[i + p] - k[i]) * Basis(k, i, p - 1, u);
    if (k[i + p + 1] > k[i + 1])
        b = (k[i + p + 1] - u) / (k[i + p + 1] - k[i + 1]) * Basis(k, i + 1, p - 1, u);
    return a + b;
}

} // namespace

TEST_F(SplineDrawTest, TheCurveRunsFromFirstToLastControlPointAlongTheBSpline)
{
    const std::vector<ZRPoint3D> points = {
        {-0.8, -0.5, 0}, {-0.4, 0.7, 0}, {0.0, -0.6, 0}, {0.4, 0.6, 0}, {0.8, -0.4, 0}};
    const std::vector<double> knots = {0, 0, 0, 0, 0.5, 1, 1, 1, 1};
    ZRSplineNode spline(1, ZRColor(), ZRModmat(), 3, 9, 5, knots.data(), points.data(), false);
    const FeedbackLines drawn = Feedback([&] { spline.DrawEdge(0, nullptr, nullptr, nullptr); });
    ASSERT_GT(drawn.lines, 4);
    EXPECT_NEAR(drawn.vertices.front().x, -0.8, 0.01);
    EXPECT_NEAR(drawn.vertices.front().y, -0.5, 0.01);
    EXPECT_NEAR(drawn.vertices.back().x, 0.8, 0.01);
    EXPECT_NEAR(drawn.vertices.back().y, -0.4, 0.01);

    std::vector<ZRPoint3D> curve;
    for (int s = 0; s <= 4000; ++s)
    {
        const double u = s / 4000.0;
        ZRPoint3D c(0, 0, 0);
        for (int i = 0; i < 5; ++i)
        {
            const double b = Basis(knots, i, 3, u);
            c.x += b * points[i].x;
            c.y += b * points[i].y;
        }
        curve.push_back(c);
    }
    for (const ZRPoint3D& v : drawn.vertices)
    {
        double nearest = 1e9;
        for (const ZRPoint3D& c : curve)
            nearest = std::min(nearest, std::hypot(v.x - c.x, v.y - c.y));
        EXPECT_LT(nearest, 0.01) << v.x << ", " << v.y;
    }
}

TEST_F(SplineDrawTest, GridLinesAndClosingLinesFollowTheClosure)
{
    const std::vector<ZRPoint3D> grid = Grid(3, 4);
    const double knots[] = {0, 0, 1, 1};
    // closure, lines: 3*3 + 4*2 grid lines, then 4 closing lines per column, 3 per row.
    const int cases[][2] = {{0, 17}, {1, 21}, {2, 20}, {3, 24}};
    for (const auto& c : cases)
    {
        ZRPlanarSurfaceNode planar(1, ZRColor(), ZRModmat(), 2, static_cast<short>(c[0]), nullptr,
                                   3, 4, 4, 12, knots, grid.data());
        EXPECT_EQ(Feedback([&] { planar.DrawEdge(2, nullptr, nullptr, nullptr); }).lines, c[1])
            << "closure " << c[0];
    }
}

TEST_F(SplineDrawTest, AFourCornerFaceDrawsOnlyItsVisibleEdges)
{
    const std::vector<ZRPoint3D> grid = Grid(2, 2);
    const int visibility[4] = {1, 0, 1, 0};
    const double knots[] = {0, 0, 1, 1};
    ZRPlanarSurfaceNode face(1, ZRColor(), ZRModmat(), 2, 0, visibility, 2, 2, 4, 4, knots,
                             grid.data());
    const FeedbackLines drawn = Feedback([&] { face.DrawEdge(0, nullptr, nullptr, nullptr); });
    ASSERT_EQ(drawn.lines, 2);
    // Both are row edges: horizontal.
    EXPECT_NEAR(drawn.vertices[0].y, drawn.vertices[1].y, 1e-3);
    EXPECT_NEAR(drawn.vertices[2].y, drawn.vertices[3].y, 1e-3);
}

TEST_F(SplineDrawTest, ASurfaceDrawsItsNetAndNothingWhenTheNetDoesNotFitTheKnots)
{
    const std::vector<ZRPoint3D> grid = Grid(4, 4);
    const double knots[] = {0, 0, 0, 0, 1, 1, 1, 1};
    ZRSplineSurfaceNode fits(1, ZRColor(), ZRModmat(), 3, 4, 4, 8, 16, knots, grid.data());
    EXPECT_GT(Feedback([&] { fits.DrawEdge(0, nullptr, nullptr, nullptr); }).lines, 0);
    EXPECT_GT(Feedback([&] { fits.DrawFace(0, nullptr, nullptr, nullptr); }).polygons, 0);

    const std::vector<ZRPoint3D> small = Grid(3, 3);
    ZRSplineSurfaceNode tooSmall(1, ZRColor(), ZRModmat(), 3, 3, 3, 8, 9, knots, small.data());
    EXPECT_EQ(Feedback([&] { tooSmall.DrawEdge(0, nullptr, nullptr, nullptr); }).lines, 0);
    EXPECT_EQ(Feedback([&] { tooSmall.DrawFace(0, nullptr, nullptr, nullptr); }).polygons, 0);
}

TEST_F(SplineDrawTest, EdgeColourOfTheCurveFollowsHighlightAndOwnColours)
{
    const ZRColor saved = ZRColorValues::m_Foreground;
    const bool selfColor = ZRDisplayInterface::m_bUseSelfColor;
    ZRColorValues::m_Foreground = ZRColor(0.0f, 1.0f, 0.0f, 0.0f);
    const ZRPoint3D points[] = {{-0.8, 0, 0}, {-0.3, 0, 0}, {0.3, 0, 0}, {0.8, 0, 0}};
    const double knots[] = {0, 0, 0, 0, 1, 1, 1, 1};
    ZRSplineNode spline(1, ZRColor(1.0f, 0.0f, 0.0f, 0.0f), ZRModmat(), 3, 8, 4, knots, points, false);
    const auto colourAfter = [&](unsigned kind) {
        glColor3f(0, 0, 1);
        spline.DrawEdge(kind, nullptr, nullptr, nullptr);
        GLfloat c[4];
        glGetFloatv(GL_CURRENT_COLOR, c);
        return ZRColor(c[0], c[1], c[2], 0);
    };
    ZRDisplayInterface::m_bUseSelfColor = false;
    EXPECT_FLOAT_EQ(colourAfter(0).b, 1.0f);
    EXPECT_FLOAT_EQ(colourAfter(2).g, 1.0f);
    ZRDisplayInterface::m_bUseSelfColor = true;
    EXPECT_FLOAT_EQ(colourAfter(2).r, 1.0f);
    ZRColorValues::m_Foreground = saved;
    ZRDisplayInterface::m_bUseSelfColor = selfColor;
}
