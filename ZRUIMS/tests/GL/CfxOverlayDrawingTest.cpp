// Scope: the fixed-size overlay glyphs as GL feedback in a plan view: the arrow's head
// corners (and the head that cannot be built), the pivot with and without its cross and the
// coordinate-system glyph, cross-checked against GLU's projection of the same world points.
#include "OverlayTestSupport.h"

#include "CfxOverlayDrawing.h"
#include "ZRModmat.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"

#include <GL/glu.h>

#include <cmath>

using zrtest::Feedback;
using zrtest::FeedbackPrimitive;

namespace
{

class CfxOverlayDrawingTest : public zrtest::OverlayViewTest
{
protected:
    // GLU's window point of a world point under the current matrices.
    static ZRPoint2D GluWindow(const ZRPoint3D& p)
    {
        double model[16], projection[16];
        GLint viewport[4];
        glGetDoublev(GL_MODELVIEW_MATRIX, model);
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        glGetIntegerv(GL_VIEWPORT, viewport);
        double x = 0, y = 0, z = 0;
        EXPECT_EQ(gluProject(p.x, p.y, p.z, model, projection, viewport, &x, &y, &z), GL_TRUE);
        return ZRPoint2D(x, y);
    }
    static bool Has(const std::vector<float>& v, const ZRPoint2D& p, double tol = 1e-2)
    {
        return std::fabs(v[0] - p.x) < tol && std::fabs(v[1] - p.y) < tol;
    }
};

TEST_F(CfxOverlayDrawingTest, ArrowAsLongAsItsHeadBaseHasItsCornersSquareAtTheStart)
{
    // Head length 10 and half width 6: the base lies 8 before the tip.
    const ZRPoint2D from(50, 50);
    const ZRPoint2D to(58, 50);
    const auto drawn = Feedback([&] { CfxDrawLineWithArrow(from, to, 10, 6); });
    ASSERT_EQ(drawn.size(), 3u);
    int corners = 0;
    for (const FeedbackPrimitive& p : drawn)
        for (const auto& v : p.vertices)
            if (Has(v, ZRPoint2D(50, 44)) || Has(v, ZRPoint2D(50, 56)))
                ++corners;
    EXPECT_EQ(corners, 2);
    for (const FeedbackPrimitive& p : drawn)
        EXPECT_TRUE(Has(p.vertices[0], to) || Has(p.vertices[1], to)); // every line ends at the tip

    // A head shorter than its half width has no shape: the shaft alone, no stray vertices.
    const auto shaftOnly = Feedback([&] { CfxDrawLineWithArrow(from, ZRPoint2D(90, 70), 3, 6); });
    ASSERT_EQ(shaftOnly.size(), 1u);
    for (const auto& v : shaftOnly[0].vertices)
        EXPECT_TRUE(std::isfinite(v[0]) && std::isfinite(v[1]));
}

TEST_F(CfxOverlayDrawingTest, PivotIsAnOctagonAroundTheProjectedPointAndTheCrossIsOptional)
{
    const ZRPoint3D point(60, 30, 0);
    const ZRPoint2D w = GluWindow(point);
    const auto plain = Feedback([&] { CfxDrawPivot(point, 10, false, 15); });
    ASSERT_EQ(plain.size(), 8u); // the closed loop's eight sides only
    int onOctagon = 0;
    for (const FeedbackPrimitive& p : plain)
        for (const auto& v : p.vertices)
        {
            const double r = std::hypot(v[0] - w.x, v[1] - w.y);
            EXPECT_TRUE(std::fabs(r - 10) < 0.05 || std::fabs(r - 10 * M_SQRT2 * 0.7) < 0.05) << r;
            ++onOctagon;
        }
    EXPECT_EQ(onOctagon, 16);
    const auto crossed = Feedback([&] { CfxDrawPivot(point, 10, true, 15); });
    ASSERT_EQ(crossed.size(), 10u);
    bool left = false;
    for (const FeedbackPrimitive& p : crossed)
        for (const auto& v : p.vertices)
            left = left || Has(v, ZRPoint2D(w.x - 15, w.y));
    EXPECT_TRUE(left);
}

TEST_F(CfxOverlayDrawingTest, CoordinateSystemInAPlanViewHasEqualXAndYArrowsAtGluPoints)
{
    ZRModmat transform;
    transform.Translate(100, 50, 0, false);
    const ZRPoint2D origin = GluWindow(ZRPoint3D(100, 50, 0));
    const ZRPoint2D xDir = GluWindow(ZRPoint3D(105, 50, 0)) - origin;
    const ZRPoint2D yDir = GluWindow(ZRPoint3D(100, 55, 0)) - origin;
    const auto drawn = Feedback([&] { CfxDrawCoordinateSystem(transform, 40, 8, 3, 6); });
    // The shafts start at the origin; the X and Y shafts end 40 pixels out along their axes.
    const ZRPoint2D xEnd = origin + xDir / xDir.Length() * 40.0;
    const ZRPoint2D yEnd = origin + yDir / yDir.Length() * 40.0;
    bool xShaft = false;
    bool yShaft = false;
    for (const FeedbackPrimitive& p : drawn)
    {
        if (p.vertices.size() != 2)
            continue;
        const bool fromOrigin = Has(p.vertices[0], origin) || Has(p.vertices[1], origin);
        xShaft = xShaft || (fromOrigin && (Has(p.vertices[0], xEnd) || Has(p.vertices[1], xEnd)));
        yShaft = yShaft || (fromOrigin && (Has(p.vertices[0], yEnd) || Has(p.vertices[1], yEnd)));
    }
    EXPECT_TRUE(xShaft);
    EXPECT_TRUE(yShaft);
    // The X label's diagonals cross 46 pixels out along the x axis.
    const ZRPoint2D xLabel = origin + xDir / xDir.Length() * 46.0;
    bool label = false;
    for (const FeedbackPrimitive& p : drawn)
        for (const auto& v : p.vertices)
            label = label || Has(v, xLabel + ZRPoint2D(5, 5));
    EXPECT_TRUE(label);
}

} // namespace
