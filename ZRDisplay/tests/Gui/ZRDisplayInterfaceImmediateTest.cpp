// Scope: immediate drawing into the current view under the off-screen context: line state
// left as it was, vertices issued last point first (GL feedback), handle squares of the
// asked pixel size, and projection round trips.
#include "ZRDisplayInterface.h"

#include "ZRColor.h"
#include "ZRGLContextTest.h"
#include "ZRPoint2D.h"

#include <epoxy/gl.h>

#include <vector>

namespace
{

class ImmediateTest : public zrgl::ContextTest
{
protected:
    void SetUp() override
    {
        zrgl::ContextTest::SetUp();
        // World units are window pixels.
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, kWidth, 0, kHeight, -1, 1);
        glMatrixMode(GL_MODELVIEW);
    }

    // The vertices (window x, y) of what draw issues, from GL's feedback.
    template <class F>
    static std::vector<std::vector<float>> Feedback(F draw, GLenum* type = nullptr)
    {
        std::vector<GLfloat> buffer(4096);
        glFeedbackBuffer(GLsizei(buffer.size()), GL_2D, buffer.data());
        glRenderMode(GL_FEEDBACK);
        draw();
        const GLint n = glRenderMode(GL_RENDER);
        std::vector<std::vector<float>> out;
        for (GLint i = 0; i < n;)
        {
            const GLenum token = GLenum(buffer[size_t(i++)]);
            if (type != nullptr && out.empty())
                *type = token;
            int count = 0;
            if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN)
                count = 2;
            else if (token == GL_POINT_TOKEN)
                count = 1;
            else if (token == GL_POLYGON_TOKEN)
                count = int(buffer[size_t(i++)]);
            else if (token == GL_PASS_THROUGH_TOKEN)
            {
                ++i;
                continue;
            }
            for (int k = 0; k < count; ++k, i += 2)
                out.push_back({buffer[size_t(i)], buffer[size_t(i) + 1]});
        }
        return out;
    }
};

TEST_F(ImmediateTest, PlainLinesLeaveStippleAndWidthAsTheyWere)
{
    ZRPoint3D points[2] = {ZRPoint3D(10, 10, 0), ZRPoint3D(100, 10, 0)};
    glLineWidth(3.0f);
    ZRDisplayInterface::GLLinesWld(points, 1, GL_LINES, 1, 0xFFFF, 1.0f, nullptr);
    GLfloat width = 0;
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_EQ(width, 3.0f); // width 1 never calls glLineWidth
    glEnable(GL_LINE_STIPPLE);
    ZRDisplayInterface::GLLinesWld(points, 1, GL_LINES, 1, 0xFFFF, 1.0f, nullptr);
    EXPECT_TRUE(glIsEnabled(GL_LINE_STIPPLE)); // stippling untouched
    glDisable(GL_LINE_STIPPLE);
    glLineWidth(1.0f);

    // A stippled, wide, coloured line restores stippling, width and colour afterwards.
    glColor3f(0.0f, 1.0f, 0.0f);
    const ZRColor red(1.0f, 0.0f, 0.0f, 1.0f);
    ZRDisplayInterface::GLLinesWld(points, 1, GL_LINES, 2, 0xF0F0, 4.0f, &red);
    EXPECT_FALSE(glIsEnabled(GL_LINE_STIPPLE));
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_EQ(width, 1.0f);
    GLfloat colour[4] = {};
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_EQ(colour[0], 0.0f);
    EXPECT_EQ(colour[1], 1.0f);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(ImmediateTest, LineSegmentsAreIssuedLastPointFirst)
{
    ZRPoint3D points[4] = {ZRPoint3D(10, 20, 0), ZRPoint3D(30, 40, 0), ZRPoint3D(50, 60, 0),
                           ZRPoint3D(70, 80, 0)};
    const auto v = Feedback(
        [&] { ZRDisplayInterface::GLLinesWld(points, 2, GL_LINES, 1, 0xFFFF, 1.0f, nullptr); });
    ASSERT_EQ(v.size(), 4u);
    EXPECT_FLOAT_EQ(v[0][0], 70.0f);
    EXPECT_FLOAT_EQ(v[0][1], 80.0f);
    EXPECT_FLOAT_EQ(v[1][0], 50.0f);
    EXPECT_FLOAT_EQ(v[2][0], 30.0f);
    EXPECT_FLOAT_EQ(v[3][0], 10.0f);

    // The screen form places offsets in pixels from the projected anchor, also last first.
    ZRPoint2D offsets[3] = {ZRPoint2D(0, 0), ZRPoint2D(5, 0), ZRPoint2D(5, 7)};
    const auto s = Feedback(
        [&]
        {
            ZRDisplayInterface::GLLinesScr(ZRPoint3D(100, 100, 0), offsets, 3, GL_LINE_STRIP, 1,
                                           0xFFFF, 1.0f, nullptr);
        });
    ASSERT_EQ(s.size(), 4u); // two segments
    EXPECT_NEAR(s[0][0], 105.0f, 1e-3);
    EXPECT_NEAR(s[0][1], 107.0f, 1e-3);
    EXPECT_NEAR(s[3][0], 100.0f, 1e-3);
}

TEST_F(ImmediateTest, AHandleSquareHasTheAskedPixelSize)
{
    glTranslated(3, 4, 0);
    glScaled(2, 2, 1); // the square keeps its pixel size whatever the world scale
    ZRPoint3D corners[8];
    const auto v =
        Feedback([&] { ZRDisplayInterface::GLRectScr(ZRPoint3D(50, 50, 0), corners, 4, 0, -1); });
    ASSERT_EQ(v.size(), 8u); // a loop of four lines
    // Stored (x - h, y - h), (x - h, y + h), (x + h, y + h), (x + h, y - h) in world units.
    EXPECT_NEAR(corners[0].x, 48, 1e-6);
    EXPECT_NEAR(corners[0].y, 48, 1e-6);
    EXPECT_NEAR(corners[1].y, 52, 1e-6);
    EXPECT_NEAR(corners[2].x, 52, 1e-6);
    EXPECT_NEAR(corners[3].y, 48, 1e-6);
    EXPECT_NEAR(v[0][0], 103 - 4, 1e-3);
    EXPECT_NEAR(v[0][1], 104 - 4, 1e-3);

    ZRPoint3D window, world;
    ZRDisplayInterface::GLProject(ZRPoint3D(50, 50, 0), window);
    EXPECT_NEAR(window.x, 103, 1e-6);
    EXPECT_TRUE(ZRDisplayInterface::GLUnProject(window, world));
    EXPECT_NEAR(world.x, 50, 1e-6);
    EXPECT_NEAR(world.y, 50, 1e-6);
}

TEST_F(ImmediateTest, PlanesAreRedWithTheirAlphaAndLeaveBlendingOn)
{
    ZRPoint3D quad[4] = {ZRPoint3D(0, 0, 0), ZRPoint3D(10, 0, 0), ZRPoint3D(10, 10, 0),
                         ZRPoint3D(0, 10, 0)};
    ZRDisplayInterface::GLPlanesWld(quad, 0.25f, 4, false);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    GLfloat colour[4] = {};
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_EQ(colour[0], 1.0f);
    EXPECT_EQ(colour[3], 0.25f);
    glDisable(GL_BLEND);
}

} // namespace
