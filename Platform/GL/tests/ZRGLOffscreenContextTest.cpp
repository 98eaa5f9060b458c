// The off-screen context: Mesa's software rasteriser, fixed-function drawing and read-back.
#include "ZRGLOffscreenContext.h"

#include "ZRGLContextTest.h"

#include <epoxy/gl.h>

#include <vector>

namespace
{

class OffscreenContextTest : public zrgl::ContextTest
{
};

TEST_F(OffscreenContextTest, RunsOnLlvmpipeWithCompatibilityProfile)
{
    EXPECT_NE(Context().Renderer().find("llvmpipe"), std::string::npos) << Context().Renderer();
    GLint mask = 0;
    glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &mask);
    // A 2.x/3.0 context reports no profile; the fixed-function calls are there either way.
    EXPECT_EQ(mask & GL_CONTEXT_CORE_PROFILE_BIT, 0);
}

TEST_F(OffscreenContextTest, FixedFunctionTriangleReachesTheFramebuffer)
{
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(1, 0, 0);
    glBegin(GL_TRIANGLES);
    glVertex2d(-1, -1);
    glVertex2d(1, -1);
    glVertex2d(-1, 1);
    glEnd();
    std::vector<unsigned char> pixels(4 * kWidth * kHeight);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // Lower left is inside the triangle, upper right outside.
    EXPECT_EQ(pixels[0], 255);
    EXPECT_EQ(pixels[4 * (kWidth * kHeight - 1)], 0);
}

TEST(OffscreenContext, RefusesAnEmptyFramebuffer)
{
    zrgl::OffscreenContext c;
    EXPECT_FALSE(c.Create(0, 10));
    EXPECT_FALSE(c.IsValid());
    EXPECT_FALSE(c.MakeCurrent());
    EXPECT_FALSE(c.Error().empty());
}

} // namespace
