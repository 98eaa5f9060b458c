// Scope: views on the shared off-screen context: its life with the views, the per-view picture
// that survives other views' drawing and follows the screen area, the GL matrices checked
// against libGLU, clip planes in GL, view rays, deferred deletions and CopyAttributes.
#include "ZRBitmapDIB.h"
#include "ZRDisplayInterface.h"
#include "ZRGLGarbageCollector.h"
#include "ZRGLSharedContext.h"
#include "ZRMaterial.h"
#include "ZRViewInfo.h"

#include <gtest/gtest.h>

// libepoxy first: it replaces the system GL header that GLU includes.
#include <epoxy/gl.h>

#include <GL/glu.h>

#include <cstdlib>

namespace
{

// Mesa's software rasteriser starts one thread per core unless told otherwise; the tests run
// beside others on a shared machine.
const bool g_viewContextThreads = [] { return setenv("LP_NUM_THREADS", "2", 0) == 0; }();

class ViewContextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(g_viewContextThreads);
        ASSERT_EQ(ZRViewInfo::s_nNumViews, 0);
    }
    void TearDown() override { EXPECT_EQ(ZRViewInfo::s_nNumViews, 0); }

    ZRDisplayInterface di;
};

TEST_F(ViewContextTest, TheLastViewDeletesTheSharedContextAndALaterViewMakesANewOne)
{
    unsigned first = 0;
    {
        ZRViewInfo a(nullptr, &di, ZRViewInfo::VIEW_PLAN, 4);
        ASSERT_NE(ZRViewInfo::s_hRC, nullptr) << zrgl::SharedContext::Error();
        EXPECT_TRUE(a.IsCounted());
        first = zrgl::SharedContext::Generation();
        {
            ZRViewInfo b(nullptr, &di, ZRViewInfo::VIEW_FRONT, 4);
            EXPECT_EQ(ZRViewInfo::s_nNumViews, 2);
            EXPECT_EQ(zrgl::SharedContext::Generation(), first); // shared, not made again
            // A view made by the default constructor is not counted and does not count down.
            {
                ZRViewInfo uncounted;
                EXPECT_FALSE(uncounted.IsCounted());
            }
            EXPECT_EQ(ZRViewInfo::s_nNumViews, 2);
        }
        EXPECT_TRUE(zrgl::SharedContext::Exists());
        EXPECT_TRUE(a.MakeCurrent());
        a.MakeNotCurrent();
    }
    EXPECT_EQ(ZRViewInfo::s_hRC, nullptr);
    EXPECT_FALSE(zrgl::SharedContext::Exists());
    EXPECT_FALSE(ZRViewInfo::s_bFontCreated);

    ZRViewInfo later(nullptr, &di, ZRViewInfo::VIEW_PLAN, 4);
    EXPECT_NE(ZRViewInfo::s_hRC, nullptr);
    EXPECT_EQ(zrgl::SharedContext::Generation(), first + 1);
    EXPECT_TRUE(later.MakeCurrent());
    later.MakeNotCurrent();
}

TEST_F(ViewContextTest, EachViewKeepsItsPictureAndAResizeRemakesIt)
{
    ZRViewInfo red(nullptr, &di, ZRViewInfo::VIEW_PLAN, 4);
    ZRViewInfo green(nullptr, &di, ZRViewInfo::VIEW_PLAN, 4);
    red.SetScreenArea(ZRRect(0, 0, 64, 32));
    green.SetScreenArea(ZRRect(0, 0, 16, 16));
    ASSERT_TRUE(red.MakeCurrent());
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    red.SwapBuffer(); // no window: the picture stays where it is
    red.MakeNotCurrent();
    ASSERT_TRUE(green.MakeCurrent());
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    green.MakeNotCurrent();

    ASSERT_TRUE(red.MakeCurrent());
    std::vector<unsigned char> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(red.ReadPicture(rgba, w, h));
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 32);
    EXPECT_EQ(rgba[0], 255);
    EXPECT_EQ(rgba[1], 0);
    EXPECT_EQ(rgba[(64 * 32 - 1) * 4], 255);
    // The picture has stencil bits, as logic operations and section caps need.
    GLint stencil = 0, depth = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT,
                                          GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE, &stencil);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT,
                                          GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depth);
    EXPECT_GE(stencil, 8);
    EXPECT_GE(depth, 24);
    red.MakeNotCurrent();

    red.SetScreenArea(ZRRect(0, 0, 40, 20));
    ASSERT_TRUE(red.MakeCurrent());
    ASSERT_TRUE(red.ReadPicture(rgba, w, h));
    EXPECT_EQ(w, 40);
    EXPECT_EQ(h, 20);
    red.MakeNotCurrent();
}

TEST_F(ViewContextTest, ViewMatrixEqualsGluLookAt)
{
    ZRViewInfo view(nullptr, &di, ZRViewInfo::VIEW_PERSP, 4);
    ASSERT_TRUE(view.MakeCurrent());
    struct Camera
    {
        ZRPoint3D eye, target, up;
        double tol; // the GL stack holds floats: exact only where the entries are
    };
    const Camera cameras[] = {
        {ZRPoint3D(0, -10, 0), ZRPoint3D(0, 0, 0), ZRPoint3D(0, 0, 1), 1e-12},
        {ZRPoint3D(40, 0, 8), ZRPoint3D(0, 0, 8), ZRPoint3D(0, 0, 1), 1e-12},
        {ZRPoint3D(120, -340, 160), ZRPoint3D(10, 20, 30), ZRPoint3D(0, 0, 1), 1e-4},
    };
    for (const Camera& c : cameras)
    {
        view.SetView(c.eye, c.target, c.up, 10.0, 1000.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gluLookAt(c.eye.x, c.eye.y, c.eye.z, c.target.x, c.target.y, c.target.z, c.up.x, c.up.y,
                  c.up.z);
        double m[16];
        glGetDoublev(GL_MODELVIEW_MATRIX, m);
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(view.GetGLViewMatrix()[i], m[i], c.tol) << i;
        // InitGLViewMatrix loads the same matrix.
        view.InitGLViewMatrix();
        glGetDoublev(GL_MODELVIEW_MATRIX, m);
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(view.GetGLViewMatrix()[i], m[i], c.tol) << i;
    }
    view.MakeNotCurrent();
}

TEST_F(ViewContextTest, ParallelWorldToScreenEqualsGluProjectWithYFlipped)
{
    ZRViewInfo view(nullptr, &di, ZRViewInfo::VIEW_AXONO, 4);
    view.SetScreenArea(ZRRect(0, 0, 300, 200));
    view.SetView(ZRPoint3D(500, -400, 300), ZRPoint3D(0, 0, 0), ZRPoint3D(0, 0, 1), -5000, 5000);
    view.SetViewArea(ZRRect(-150, -100, 150, 100), false);
    ASSERT_TRUE(view.MakeCurrent());
    view.InitGLProjectionMatrix(0.0);
    view.InitGLViewMatrix();
    double projection[16], modelview[16];
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    const GLint viewport[4] = {0, 0, 300, 200};
    for (const ZRPoint3D& p : {ZRPoint3D(0, 0, 0), ZRPoint3D(50, -20, 70), ZRPoint3D(-90, 30, 5)})
    {
        double wx = 0, wy = 0, wz = 0;
        ASSERT_TRUE(gluProject(p.x, p.y, p.z, modelview, projection, viewport, &wx, &wy, &wz));
        const ZRPoint2D s = view.XFormPointWorld2Screen(p);
        EXPECT_NEAR(s.x, wx, 1e-3);
        EXPECT_NEAR(s.y, 200.0 - wy, 1e-3);
    }
    view.MakeNotCurrent();
}

TEST_F(ViewContextTest, SevenClipPlanesEnableTheFirstSixOnly)
{
    ZRViewInfo view(nullptr, &di, ZRViewInfo::VIEW_PLAN, 4);
    ZRPoint4D planes[7];
    for (int i = 0; i < 7; ++i)
        planes[i] = ZRPoint4D(1, 0, 0, i);
    view.SetClipPlanes(planes, 7);
    ASSERT_TRUE(view.MakeCurrent());
    view.InitGLViewMatrix();
    EXPECT_TRUE(view.IsClipPlanesEnabled());
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(glIsEnabled(GL_CLIP_PLANE0 + i)) << i;
    ASSERT_GE(di.GetGLClipPlaneCount(), 7);
    for (int i = 6; i < di.GetGLClipPlaneCount(); ++i)
        EXPECT_FALSE(glIsEnabled(GL_CLIP_PLANE0 + i)) << i;
    view.MakeNotCurrent();
    EXPECT_FALSE(view.IsClipPlanesEnabled());
    ASSERT_TRUE(view.MakeCurrent());
    EXPECT_FALSE(glIsEnabled(GL_CLIP_PLANE0));
    view.ReEnableClipPlanes();
    EXPECT_TRUE(glIsEnabled(GL_CLIP_PLANE0));
    view.MakeNotCurrent();
}

TEST_F(ViewContextTest, ViewRayRunsFromTheNearToTheFarPlane)
{
    ZRViewInfo view(nullptr, &di, ZRViewInfo::VIEW_PERSP, 4);
    view.SetScreenArea(ZRRect(0, 0, 200, 100));
    view.SetView(ZRPoint3D(0, -100, 0), ZRPoint3D(0, 0, 0), ZRPoint3D(0, 0, 1), 10.0, 1000.0);
    view.SetPerspectiveViewArea(ZRAngle(1.0));
    const ZRLine3D ray = view.GetViewRay(ZRPoint2D(0, 0));
    EXPECT_NEAR(ray.start.y, -90.0, 1e-2);
    EXPECT_NEAR(ray.end.y, 900.0, 1.0);
    // Through the middle of the picture: close to the view axis.
    EXPECT_NEAR(ray.end.x / ray.end.y, 0.0, 1e-2);
    EXPECT_EQ(ZRViewInfo::s_hCurrentRC, nullptr);
}

TEST_F(ViewContextTest, QueuedDisplayListsGoAtTheNextMakeCurrent)
{
    ZRViewInfo view(nullptr, &di, ZRViewInfo::VIEW_PLAN, 4);
    ASSERT_TRUE(view.MakeCurrent());
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glEndList();
    ASSERT_TRUE(glIsList(list));
    view.MakeNotCurrent();
    ZRGLAddListToGarbageCollector(list);
    ASSERT_TRUE(view.MakeCurrent());
    EXPECT_FALSE(glIsList(list));
    EXPECT_TRUE(s_vDisplaylistsToDelete.empty());
    view.MakeNotCurrent();
}

TEST_F(ViewContextTest, MesaOffersEverythingAHardwareViewNeeds)
{
    ZRViewInfo view(nullptr, &di, ZRViewInfo::VIEW_PLAN, 4);
    EXPECT_TRUE(view.IsHardwareAccelerated());
    EXPECT_FALSE(ZRMaterial::s_bSoftwareEmulation);
    EXPECT_EQ(view.FindBestPixelFormat(ZRViewInfo::PFD_DRAW_TO_WINDOW), 1);
}

TEST_F(ViewContextTest, TheSoftwarePathSwapsThePictureIntoTheViewsDib)
{
    ZRDisplayInterface::m_bHardwareAcceleration = false;
    {
        ZRViewInfo view(nullptr, &di, ZRViewInfo::VIEW_PLAN, 4);
        EXPECT_TRUE(view.IsSoftwareEmulated());
        EXPECT_TRUE(ZRMaterial::s_bSoftwareEmulation);
        view.SetScreenArea(ZRRect(0, 0, 8, 4));
        ASSERT_TRUE(view.MakeCurrent());
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        view.SwapBuffer();
        view.MakeNotCurrent();
        ASSERT_NE(view.m_pSoftwareDib, nullptr);
        EXPECT_EQ(view.m_pSoftwareDib->GetWidth(), 8);
        EXPECT_EQ(view.m_pSoftwareDib->GetHeight(), 4);
        ASSERT_TRUE(view.m_pSoftwareDib->BeginPixelAccess());
        const RGBQUAD* px = view.m_pSoftwareDib->GetPixels(2, 1);
        ASSERT_NE(px, nullptr);
        EXPECT_EQ(px->rgbBlue, 255);
        EXPECT_EQ(px->rgbRed, 0);
        view.m_pSoftwareDib->EndPixelAccess(false);
    }
    ZRDisplayInterface::m_bHardwareAcceleration = true;
    ZRMaterial::s_bSoftwareEmulation = false;
}

TEST_F(ViewContextTest, CopyAttributesTakesTheCameraAndKeepsTheTarget)
{
    ZRViewInfo source(nullptr, &di, ZRViewInfo::VIEW_PERSP, 12);
    source.SetScreenArea(ZRRect(0, 0, 320, 240));
    source.SetView(ZRPoint3D(0, -100, 50), ZRPoint3D(0, 0, 0), ZRPoint3D(0, 0, 1), 10, 1000);
    source.SetPerspectiveViewArea(ZRAngle(1.0));
    ZRViewInfo target(nullptr, &di, ZRViewInfo::VIEW_PLAN, 4);
    target.m_bRenderToPBuffer = false;
    ASSERT_TRUE(target.MakeCurrent());
    target.MakeNotCurrent();
    target.SetBmpDirtyFlag(false, true);

    target.CopyAttributes(&source);
    EXPECT_EQ(target.GetViewType(), ZRViewInfo::VIEW_PERSP);
    EXPECT_EQ(target.GetRenderMode(), 12);
    EXPECT_EQ(target.GetPerspEyePoint(), source.GetPerspEyePoint());
    EXPECT_EQ(target.GetViewMatrix(), source.GetViewMatrix());
    EXPECT_TRUE(target.GetViewArea().IsEqual(source.GetViewArea(), 0.0));
    EXPECT_TRUE(target.GetScreenArea().IsEqual(source.GetScreenArea(), 0.0));
    EXPECT_EQ(target.GetClipPlaneCount(), source.GetClipPlaneCount());
    EXPECT_TRUE(target.IsBmpDirty());
    EXPECT_FALSE(target.IsSlowRendererFallback());
    EXPECT_TRUE(target.IsCounted());
    EXPECT_EQ(target.GetDisplayInterface(), &di);
    EXPECT_EQ(target.GetImage(), nullptr); // the old picture was released
    // The target still draws, now at the copied size.
    ASSERT_TRUE(target.MakeCurrent());
    std::vector<unsigned char> rgba;
    int w = 0, h = 0;
    EXPECT_TRUE(target.ReadPicture(rgba, w, h));
    EXPECT_EQ(w, 320);
    target.MakeNotCurrent();
}

} // namespace
