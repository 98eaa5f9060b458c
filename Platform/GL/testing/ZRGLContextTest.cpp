// The shared off-screen context of the drawing tests.
#include "ZRGLContextTest.h"

#include <epoxy/gl.h>

#include <cstdlib>

namespace zrgl
{

OffscreenContext& ContextTest::Context()
{
    // Made once and kept for the whole run: Mesa's start-up is the slow part.
    static OffscreenContext* context = []
    {
        // A fixed number of rasteriser threads: the tests share the machine with others.
        setenv("LP_NUM_THREADS", "2", 0);
        auto* c = new OffscreenContext;
        c->Create(kWidth, kHeight);
        return c;
    }();
    return *context;
}

void ContextTest::SetUp()
{
    OffscreenContext& c = Context();
    ASSERT_TRUE(c.IsValid()) << "no off-screen OpenGL context: " << c.Error();
    ASSERT_TRUE(c.MakeCurrent()) << c.Error();
    glViewport(0, 0, kWidth, kHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    while (glGetError() != GL_NO_ERROR)
    {
    }
}

void ContextTest::TearDown()
{
    if (Context().IsValid())
    {
        glRenderMode(GL_RENDER);
        Context().DoneCurrent();
    }
}

} // namespace zrgl
