// Scope: the overlay drawing pass (sizes, matrix stack, blending and depth state) and the
// primitives as GL feedback in a plan view whose view units are window pixels: shorter arcs,
// circle order, arrows, the three dimensions with their empty cases and text placement, and
// the jittered text.
#include "OverlayTestSupport.h"

#include "ZRDrawBase.h"
#include "ZRLine2D.h"
#include "ZRModmat.h"
#include "ZRPoint2D.h"
#include "ZRRandom.h"
#include "ZRString.h"
#include "ZRUnits.h"

#include <cmath>
#include <functional>

using zrtest::Feedback;
using zrtest::FeedbackPrimitive;
using zrtest::IsLine;

namespace
{

// An overlay whose Draw runs the test's code.
class ScriptOverlay : public ZRDrawBase
{
public:
    std::function<void(ZRDrawBase&, ZRViewInfo*)> body;
    void Draw(ZRViewInfo* vi) override
    {
        if (body)
            body(*this, vi);
    }
};

class DrawBaseTest : public zrtest::OverlayViewTest
{
protected:
    void SetUp() override
    {
        zrtest::OverlayViewTest::SetUp();
        savedFontSize = ZRDisplayInterface::m_dDragDimFontSize;
        savedDimDisplay = ZRDisplayInterface::m_bDragDimDisplay;
        ZRDisplayInterface::m_dDragDimFontSize = 4.0;
        ZRDisplayInterface::m_bDragDimDisplay = true;
        overlay.SetColor(ZRColor(1.0f, 0.0f, 0.0f, 0.8f), ZRColor(0.0f, 0.0f, 1.0f, 1.0f));
    }
    void TearDown() override
    {
        ZRDisplayInterface::m_dDragDimFontSize = savedFontSize;
        ZRDisplayInterface::m_bDragDimDisplay = savedDimDisplay;
        ReleaseFont();
        zrtest::OverlayViewTest::TearDown();
    }
    // What the overlay draws in one Show with body as its Draw.
    std::vector<FeedbackPrimitive> Shown(std::function<void(ZRDrawBase&, ZRViewInfo*)> body)
    {
        overlay.body = std::move(body);
        return Feedback([&] { overlay.Show(view); });
    }

    ScriptOverlay overlay;
    double savedFontSize = 0.0;
    bool savedDimDisplay = true;
};

GLint ModelViewDepth()
{
    GLint depth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    return depth;
}

TEST_F(DrawBaseTest, ShowSetsSizesStateAndLeavesTheMatrixStackAsItWas)
{
    const GLint before = ModelViewDepth();
    bool blend = false;
    bool depthTest = true;
    overlay.body = [&](ZRDrawBase&, ZRViewInfo*)
    {
        blend = glIsEnabled(GL_BLEND);
        depthTest = glIsEnabled(GL_DEPTH_TEST);
    };
    EXPECT_TRUE(overlay.Show(view));
    EXPECT_TRUE(blend);
    EXPECT_FALSE(depthTest);
    EXPECT_EQ(ModelViewDepth(), before);
    EXPECT_DOUBLE_EQ(overlay.GetArrowSize(), 10.0);
    EXPECT_DOUBLE_EQ(overlay.GetGapSize(), 5.0);
    EXPECT_DOUBLE_EQ(overlay.GetTextSize(), 10.0);
    EXPECT_NEAR(overlay.GetArrowSizeView(), 10.0, 1e-9); // one view unit per pixel
    EXPECT_NEAR(overlay.GetGapSizeView(), 5.0, 1e-9);
    EXPECT_NEAR(overlay.GetTextSizeView(), 10.0, 1e-9);

    // A Draw that switched to world coordinates has popped the pushed matrix itself.
    overlay.body = [](ZRDrawBase& o, ZRViewInfo*)
    { o.SetCoordinateMode(ZRDrawBase::COORDINATES_WORLD); };
    EXPECT_TRUE(overlay.Show(view));
    EXPECT_EQ(ModelViewDepth(), before);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

double AngleDeg(const std::vector<float>& v, const ZRPoint2D& c)
{
    return std::atan2(v[1] - c.y, v[0] - c.x) * 180.0 / M_PI;
}

TEST_F(DrawBaseTest, ArcBetweenTwoDirectionsTakesTheShorterWayAndCircleRunsClockwise)
{
    const ZRPoint2D c(100, 50);
    const double r = 40;
    const auto dir = [&](double deg)
    { return c + ZRPoint2D(std::cos(deg * M_PI / 180), std::sin(deg * M_PI / 180)) * 60.0; };
    const auto arc = Shown([&](ZRDrawBase& o, ZRViewInfo*) { o.DrawArc(c, r, dir(10), dir(350)); });
    ASSERT_FALSE(arc.empty());
    bool throughZero = false;
    for (const FeedbackPrimitive& p : arc)
        for (const auto& v : p.vertices)
        {
            EXPECT_LE(std::fabs(AngleDeg(v, c)), 10.01); // never the 340-degree way round
            throughZero = throughZero || std::fabs(AngleDeg(v, c)) < 0.01;
        }
    EXPECT_TRUE(throughZero);

    const auto circle = Shown([&](ZRDrawBase& o, ZRViewInfo*) { o.DrawArc(c, r); });
    ASSERT_EQ(circle.size(), 36u);
    const auto& first = circle.front().vertices;
    EXPECT_NEAR(first[0][0], c.x, 1e-3);
    EXPECT_NEAR(first[0][1], c.y + r, 1e-3);
    EXPECT_GT(first[1][0], first[0][0]); // from the top to the right: clockwise
    EXPECT_LT(first[1][1], first[0][1]);
}

TEST_F(DrawBaseTest, FilledArrowShaftStopsOneArrowLengthBeforeEachHead)
{
    const auto drawn = Shown(
        [](ZRDrawBase& o, ZRViewInfo*)
        {
            o.DrawLineArrow(ZRPoint2D(20, 50), ZRPoint2D(180, 50), ZRDrawBase::ARROW_FILLED,
                            ZRDrawBase::ARROW_FILLED);
        });
    int lines = 0;
    int triangles = 0;
    for (const FeedbackPrimitive& p : drawn)
    {
        if (IsLine(p))
        {
            ++lines;
            EXPECT_NEAR(std::min(p.vertices[0][0], p.vertices[1][0]), 30.0, 1e-3);
            EXPECT_NEAR(std::max(p.vertices[0][0], p.vertices[1][0]), 170.0, 1e-3);
            continue;
        }
        ASSERT_EQ(p.vertices.size(), 3u);
        ++triangles;
        float minY = 1e9f, maxY = -1e9f, minX = 1e9f, maxX = -1e9f;
        for (const auto& v : p.vertices)
        {
            minY = std::min(minY, v[1]);
            maxY = std::max(maxY, v[1]);
            minX = std::min(minX, v[0]);
            maxX = std::max(maxX, v[0]);
        }
        EXPECT_NEAR(maxY - minY, 2 * 3.5, 1e-3); // base half width 0.35 x 10
        EXPECT_NEAR(maxX - minX, 10.0, 1e-3);
    }
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(triangles, 2);
}

TEST_F(DrawBaseTest, DegenerateDimensionsAndSwitchedOffDimensionsDrawNothing)
{
    const ZRPoint2D c(100, 50);
    const ZRPoint2D nearby = c + ZRPoint2D(2e-4, 0);
    const ZRPoint2D p1 = c + ZRPoint2D(50, 0);
    const ZRPoint2D p2 = c + ZRPoint2D(50 * std::cos(2e-4), 50 * std::sin(2e-4));
    EXPECT_TRUE(
        Shown([&](ZRDrawBase& o, ZRViewInfo* vi)
              { o.DrawLengthDimension(vi, c, nearby, ZRDrawBase::LENGTH_PLAIN, 0, "", false); })
            .empty());
    EXPECT_TRUE(
        Shown([&](ZRDrawBase& o, ZRViewInfo* vi) { o.DrawAngleDimension(vi, c, p1, p2, 30, ""); })
            .empty());

    ZRDisplayInterface::m_bDragDimDisplay = false;
    EXPECT_TRUE(Shown(
                    [&](ZRDrawBase& o, ZRViewInfo* vi)
                    {
                        o.DrawLengthDimension(vi, ZRPoint2D(10, 50), ZRPoint2D(190, 50),
                                              ZRDrawBase::LENGTH_OFFSET, 10, "", false);
                        o.DrawAngleDimension(vi, c, p1, c + ZRPoint2D(0, 40), 30, "");
                        o.DrawRadiusDimension(vi, c, p1, "");
                    })
                    .empty());
    EXPECT_EQ(Shown(
                  [&](ZRDrawBase& o, ZRViewInfo*)
                  {
                      o.DrawLine(ZRPoint2D(10, 10), ZRPoint2D(50, 10));
                      o.DrawLineArrow(ZRPoint2D(10, 20), ZRPoint2D(50, 20), ZRDrawBase::ARROW_OPEN,
                                      ZRDrawBase::ARROW_NONE);
                  })
                  .size(),
              4u); // a line, a shaft and the two strokes of the open head
}

// The x range of the faint (text) vertices.
void TextRange(const std::vector<FeedbackPrimitive>& drawn, float& lo, float& hi)
{
    lo = 1e9f;
    hi = -1e9f;
    for (const FeedbackPrimitive& p : drawn)
        for (const auto& v : p.vertices)
            if (v[6] < 0.5f)
            {
                lo = std::min(lo, v[0]);
                hi = std::max(hi, v[0]);
            }
}

TEST_F(DrawBaseTest, LengthDimensionTextGoesBesideAShortDimensionAndBetweenALongOne)
{
    UseFont();
    struct Case
    {
        ZRDrawBase::ELengthDimensionType type;
        bool textAtStart;
        bool textBeforeFirst; // else beyond the second point
    };
    const Case cases[] = {{ZRDrawBase::LENGTH_PLAIN, false, true},
                          {ZRDrawBase::LENGTH_HANDLES, false, true},
                          {ZRDrawBase::LENGTH_OFFSET, true, true},
                          {ZRDrawBase::LENGTH_OFFSET, false, false},
                          {ZRDrawBase::LENGTH_EXTENSION, false, false}};
    const ZRPoint2D p1(90, 60);
    const ZRPoint2D p2(110, 60);
    for (const Case& c : cases)
    {
        const auto drawn =
            Shown([&](ZRDrawBase& o, ZRViewInfo* vi)
                  { o.DrawLengthDimension(vi, p1, p2, c.type, 5, "WIDE", c.textAtStart); });
        float lo = 0, hi = 0;
        TextRange(drawn, lo, hi);
        ASSERT_LT(lo, hi) << c.type;
        if (c.textBeforeFirst)
        {
            EXPECT_LT(hi, p1.x - 19.0) << c.type << c.textAtStart; // beyond 2A
        }
        else
        {
            EXPECT_GT(lo, p2.x + 19.0) << c.type << c.textAtStart;
        }
        // The filled heads stand outside, their tips at the dimension points.
        for (const FeedbackPrimitive& p : drawn)
        {
            if (p.token != GL_POLYGON_TOKEN || p.vertices.size() != 3 || p.vertices[0][6] < 0.5f ||
                p.vertices[0][3] < 0.5f) // heads: opaque line colour (red)
                continue;
            for (const auto& v : p.vertices)
                EXPECT_TRUE(v[0] <= p1.x + 1e-3 || v[0] >= p2.x - 1e-3) << v[0];
        }
    }

    const auto fits = Shown(
        [&](ZRDrawBase& o, ZRViewInfo* vi)
        {
            o.DrawLengthDimension(vi, ZRPoint2D(20, 60), ZRPoint2D(180, 60),
                                  ZRDrawBase::LENGTH_PLAIN, 0, "WIDE", false);
        });
    float lo = 0, hi = 0;
    TextRange(fits, lo, hi);
    EXPECT_GT(lo, 30.0);
    EXPECT_LT(hi, 170.0);
    EXPECT_NEAR((lo + hi) / 2, 100.0, 2.0); // centred
}

TEST_F(DrawBaseTest, RadiusDimensionWithoutTextWritesRAndTheLengthInTheUnit)
{
    UseFont();
    const ZRPoint2D c(40, 50);
    const ZRPoint2D p(160, 50);
    ZRString own("R");
    own += ZRConvertToUnit(120.0, false);
    const auto plain =
        Shown([&](ZRDrawBase& o, ZRViewInfo* vi) { o.DrawRadiusDimension(vi, c, p, ""); });
    const auto given =
        Shown([&](ZRDrawBase& o, ZRViewInfo* vi) { o.DrawRadiusDimension(vi, c, p, own); });
    const auto other =
        Shown([&](ZRDrawBase& o, ZRViewInfo* vi) { o.DrawRadiusDimension(vi, c, p, "Q"); });
    ASSERT_EQ(plain.size(), given.size());
    for (size_t i = 0; i < plain.size(); ++i)
        EXPECT_EQ(plain[i].vertices, given[i].vertices);
    EXPECT_NE(plain.size(), other.size());
}

TEST_F(DrawBaseTest, JitteredTextIsEightFaintPassesRepeatedEveryFrame)
{
    ZRGLFont* f = UseFont();
    const ZRPoint2D p1(20, 40);
    const ZRPoint2D p2(150, 40);
    double projectionBefore[16], projectionAfter[16];
    const auto text = [&](const ZRPoint2D& a, const ZRPoint2D& b)
    {
        return Shown(
            [&](ZRDrawBase& o, ZRViewInfo* vi)
            {
                glGetDoublev(GL_PROJECTION_MATRIX, projectionBefore);
                o.DrawTextA(vi, "Ab", a, b, 10, ZRDrawBase::ALIGN_START, ZRDrawBase::ALIGN_BASE);
                glGetDoublev(GL_PROJECTION_MATRIX, projectionAfter);
            });
    };
    zr::SRand(77);
    const int expected = zr::Rand();
    zr::SRand(77);
    const auto once = text(p1, p2);
    EXPECT_EQ(zr::Rand(), expected); // the process-wide sequence is untouched
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(projectionBefore[i], projectionAfter[i]);
    const auto again = text(p1, p2);
    const auto swapped = text(p2, p1);
    ASSERT_EQ(once.size(), again.size());
    ASSERT_EQ(once.size(), swapped.size());
    for (size_t i = 0; i < once.size(); ++i)
    {
        EXPECT_EQ(once[i].vertices, again[i].vertices);
        EXPECT_EQ(once[i].vertices, swapped[i].vertices);
    }

    // The unshifted text, drawn straight with the font at the first point.
    ZRModmat at;
    at.Translate(p1.x, p1.y, 0.0, false);
    const auto plain =
        Shown([&](ZRDrawBase&, ZRViewInfo*) { f->GLDrawText("Ab", at, 10, 0, 0, 0); });
    ASSERT_FALSE(plain.empty());
    ASSERT_EQ(once.size(), 8 * plain.size());
    bool shifted = false;
    for (size_t pass = 0; pass < 8; ++pass)
        for (size_t i = 0; i < plain.size(); ++i)
        {
            const FeedbackPrimitive& a = once[pass * plain.size() + i];
            ASSERT_EQ(a.vertices.size(), plain[i].vertices.size());
            for (size_t k = 0; k < a.vertices.size(); ++k)
            {
                const float dx = a.vertices[k][0] - plain[i].vertices[k][0];
                const float dy = a.vertices[k][1] - plain[i].vertices[k][1];
                EXPECT_LE(std::fabs(dx), 0.3501f);
                EXPECT_LE(std::fabs(dy), 0.3501f);
                shifted = shifted || std::fabs(dx) > 1e-3f;
                EXPECT_NEAR(a.vertices[k][6], 0.8f * 0.15f, 1e-3f); // line alpha x 0.15
                EXPECT_NEAR(a.vertices[k][3], 1.0f, 1e-3f);
            }
        }
    EXPECT_TRUE(shifted);
}

TEST_F(DrawBaseTest, InfiniteLineSpansTheViewAndAngleTextDefaultsToTheSignedAngle)
{
    const auto line = Shown([](ZRDrawBase& o, ZRViewInfo* vi)
                            { o.DrawInfiniteLine(vi, ZRPoint2D(90, 50), ZRPoint2D(110, 50)); });
    ASSERT_EQ(line.size(), 1u);
    EXPECT_NEAR(std::min(line[0].vertices[0][0], line[0].vertices[1][0]), 0.0, 1e-3);
    EXPECT_NEAR(std::max(line[0].vertices[0][0], line[0].vertices[1][0]), kWidth, 1e-3);

    UseFont();
    const ZRPoint2D c(100, 20);
    const ZRPoint2D east = c + ZRPoint2D(50, 0);
    const ZRPoint2D north = c + ZRPoint2D(0, 50);
    struct Case
    {
        ZRPoint2D p1, p2;
        double degrees;
    };
    const Case cases[] = {{east, north, 90.0}, {north, east, -90.0}};
    for (const Case& k : cases)
    {
        const ZRString own(ZRConvertToAngle(k.degrees, true));
        const auto plain = Shown([&](ZRDrawBase& o, ZRViewInfo* vi)
                                 { o.DrawAngleDimension(vi, c, k.p1, k.p2, 60, ""); });
        const auto given = Shown([&](ZRDrawBase& o, ZRViewInfo* vi)
                                 { o.DrawAngleDimension(vi, c, k.p1, k.p2, 60, own); });
        ASSERT_EQ(plain.size(), given.size()) << k.degrees;
        for (size_t i = 0; i < plain.size(); ++i)
            EXPECT_EQ(plain[i].vertices, given[i].vertices);
        // The text fits on the quarter arc: both heads stand on the arc, pointing along it.
        int heads = 0;
        for (const FeedbackPrimitive& p : plain)
        {
            if (p.token != GL_POLYGON_TOKEN || p.vertices.size() != 3 || p.vertices[0][6] < 0.5f)
                continue;
            ++heads;
            int tips = 0;
            for (const auto& v : p.vertices)
            {
                const double r = std::hypot(v[0] - c.x, v[1] - c.y);
                EXPECT_NEAR(r, 60.0, 5.0);
                tips += std::fabs(r - 60.0) < 1e-2 ? 1 : 0;
            }
            EXPECT_EQ(tips, 1);
        }
        EXPECT_EQ(heads, 2);
    }
}

} // namespace
