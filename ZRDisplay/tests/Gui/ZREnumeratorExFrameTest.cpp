// Scope: the styled-renderer base on the off-screen context: the extension test (each of the
// ten removed from a child process's driver), the packed depth-stencil probe, the frame record
// a frame fills, the jittered pass projections and the depth-of-field model-view against GL's
// own matrices, view-change tracking, the light-view matrix builders against gluPerspective,
// glOrtho and gluLookAt, and the batched face pass against drawing placement by placement.
#include "RenderModeFixture.h"

#include "MersenneTwister.h"
#include "PlacementBatches.h"
#include "ProjectionMatrices.h"
#include "ZREnumeratorEx.h"
#include "ZRGroupNode.h"
#include "ZRMaterial.h"
#include "ZRModmat.h"
#include "ZRNodeTestSupport.h"
#include "ZRProcess.h"
#include "ZRRandom.h"
#include "ZRSolidNode.h"

#include <GL/glu.h>

#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using rendermodetest::RenderModeTest;

// A styled renderer whose frame draws the scene's faces once in its face pass, cleared to
// black first, and completes its frames (clears m_bViewChanged) unless told not to.
class StyledRenderer : public ZREnumeratorEx
{
public:
    explicit StyledRenderer(ZRDisplayInterface* di) : ZREnumeratorEx(di) {}
    using ZREnumeratorEx::m_nStage;
    using ZREnumeratorEx::m_random;

    int facePass = 0;
    bool completeFrames = true;
    // Runs inside the frame, after the set-up.
    std::function<void(StyledRenderer&)> duringFrame;

    void TraverseList(int) override
    {
        if (duringFrame)
            duringFrame(*this);
        SetupProjection(m_dProjection, m_nWidth, m_nHeight);
        SetupModelView(m_dModelView);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        DrawSceneFaces(GetNodeList(), facePass, m_dPassProjection, m_dPassModelView);
        if (completeFrames)
            m_bViewChanged = false;
    }
};

// Faces in the colour of their placement's key in face pass 8 (as the styled renderers' id
// passes draw them), from its own colour set when batched.
class IdRenderer : public StyledRenderer
{
public:
    explicit IdRenderer(ZRDisplayInterface* di) : StyledRenderer(di) { facePass = 8; }

    static ZRColor KeyColor(const ZRTransformNode* placement)
    {
        const unsigned key = placement->Key();
        return ZRColor(((key >> 16) & 0xFF) / 255.0f, ((key >> 8) & 0xFF) / 255.0f,
                       (key & 0xFF) / 255.0f, 1.0f);
    }
    bool DrawSolidNodeFace(ZRSolidNode* solid, ZRViewInfo* view,
                           ZRTransformNode* placement) override
    {
        if (m_nFacePass != 8)
            return false;
        const ZRColor c = KeyColor(placement);
        glColor4f(c.r, c.g, c.b, 1.0f);
        solid->DrawFaceList(view, placement);
        return true;
    }

protected:
    bool GetSceneFaceBatch(int pass, zrdisplay::BatchPass& batch,
                           std::function<void()>& beforeBatch) override
    {
        if (pass != 8)
            return StyledRenderer::GetSceneFaceBatch(pass, batch, beforeBatch);
        batch.geometry = zrdisplay::BatchGeometry::Faces;
        batch.normals = false;
        batch.colors = zrdisplay::BatchPass::Colors::PerVertex;
        batch.colorSet = 1;
        batch.placementColor = [](ZRTransformNode* placement, ZRColor& color)
        {
            color = KeyColor(placement);
            return zrdisplay::BatchChoice::Batch;
        };
        beforeBatch = nullptr;
        return true;
    }
};

using Frame = std::vector<std::uint8_t>;

class StyledRendererTest : public RenderModeTest
{
protected:
    void SetUp() override
    {
        RenderModeTest::SetUp();
        ZREnumeratorEx::s_nDepthStencilSupport = 0;
    }
    void TearDown() override
    {
        ZREnumerator::s_bBatchedDrawing = true;
        ZRDisplayInterface::m_bHardwareAcceleration = m_hardware;
        RenderModeTest::TearDown();
    }

    // One frame of the list in the renderer, as a view's render makes it: the whole areas
    // are the view's own.
    static void RunFrame(ZRViewInfo& view, StyledRenderer& renderer, ZRNodeList& list)
    {
        view.m_cTotalViewArea = view.m_cViewArea;
        view.m_cTotalScreenArea = view.m_cScreenArea;
        renderer.SetViewInfo(&view);
        renderer.Enumerate(&list, 3);
    }
    static Frame Read(int width, int height)
    {
        Frame pixels(static_cast<size_t>(width) * height * 4);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }
    static void ExpectMatrix(const double* expected, const double* actual, double tolerance,
                             const std::string& what)
    {
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(expected[i], actual[i], tolerance) << what << ", element " << i;
    }
    // What GL leaves on the projection stack after the calls of make.
    static std::array<double, 16> GLMatrix(const std::function<void()>& make)
    {
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        make();
        std::array<double, 16> m{};
        glGetDoublev(GL_PROJECTION_MATRIX, m.data());
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        return m;
    }
    std::unique_ptr<ZRViewInfo> PerspectiveView(int width, int height)
    {
        auto view = std::make_unique<ZRViewInfo>(nullptr, m_di.get(), ZRViewInfo::VIEW_PERSP, 12);
        view->SetScreenArea(ZRRect(0, 0, width, height));
        view->SetView(ZRPoint3D(-3, -9, 14), ZRPoint3D(8, 6, 0), ZRPoint3D(0, 0, 1), 1.0, 200.0);
        view->SetPerspectiveViewArea(ZRAngle(0.9));
        return view;
    }

    bool m_hardware = ZRDisplayInterface::m_bHardwareAcceleration;
};

const char* const kExtensions[] = {
    "GL_ARB_fragment_shader",          "GL_ARB_vertex_shader",      "GL_ARB_shader_objects",
    "GL_ARB_shading_language_100",     "GL_EXT_framebuffer_object", "GL_ARB_multitexture",
    "GL_ARB_texture_non_power_of_two", "GL_ARB_texture_float",      "GL_ARB_draw_buffers",
    "GL_EXT_packed_depth_stencil",
};

TEST_F(StyledRendererTest, WithoutOneOfTheTenExtensionsNothingRuns)
{
    if (const char* missing = std::getenv("ZR_TEST_MISSING_EXTENSION"))
    {
        // The child: its driver lacks one extension.
        ASSERT_TRUE(m_view->MakeCurrent());
        ASSERT_FALSE(epoxy_has_gl_extension(missing)) << missing << " was not removed";
        StyledRenderer renderer(m_di.get());
        EXPECT_FALSE(renderer.IsSupported());
        ZRDisplayInterface::m_bHardwareAcceleration = true;
        renderer.Initialize();
        EXPECT_FALSE(renderer.IsInitialized());
        EXPECT_EQ(0, ZREnumeratorEx::s_nDepthStencilSupport);
        renderer.SetViewInfo(m_view.get());
        renderer.InitEnumeration(3);
        EXPECT_EQ(0, renderer.GetStage());
        EXPECT_EQ(0, renderer.m_nWidth);
        renderer.CloseEnumeration(3);
        return;
    }
    ASSERT_TRUE(m_view->MakeCurrent());
    StyledRenderer renderer(m_di.get());
    ASSERT_TRUE(renderer.IsSupported()) << "the driver lacks what the styled renderers need";
    m_view->MakeNotCurrent();

    char self[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
    ASSERT_GT(length, 0);
    const std::string filter =
        std::string("--gtest_filter=") +
        ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "." +
        ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (const char* extension : kExtensions)
    {
        setenv("ZR_TEST_MISSING_EXTENSION", extension, 1);
        setenv("MESA_EXTENSION_OVERRIDE", (std::string("-") + extension).c_str(), 1);
        const zr::ProcessResult result = zr::RunProcess(self, {self, filter}, 120);
        unsetenv("MESA_EXTENSION_OVERRIDE");
        unsetenv("ZR_TEST_MISSING_EXTENSION");
        EXPECT_EQ(zr::ProcessOutcome::Exited, result.outcome) << extension;
        EXPECT_EQ(0, result.status) << extension;
    }
}

TEST_F(StyledRendererTest, ThePackedDepthStencilProbeRunsOncePerProcess)
{
    ASSERT_TRUE(m_view->MakeCurrent());
    GLint before = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &before);

    // Without hardware acceleration nothing is probed.
    ZRDisplayInterface::m_bHardwareAcceleration = false;
    StyledRenderer first(m_di.get());
    first.Initialize();
    EXPECT_TRUE(first.IsInitialized());
    EXPECT_EQ(0, ZREnumeratorEx::s_nDepthStencilSupport);

    ZRDisplayInterface::m_bHardwareAcceleration = true;
    StyledRenderer second(m_di.get());
    second.Initialize();
    EXPECT_EQ(1, ZREnumeratorEx::s_nDepthStencilSupport);
    GLint after = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &after);
    EXPECT_EQ(before, after) << "the view's own target is bound again";

    // A failed probe is not repeated.
    ZREnumeratorEx::s_nDepthStencilSupport = 2;
    StyledRenderer third(m_di.get());
    third.Initialize();
    EXPECT_EQ(2, ZREnumeratorEx::s_nDepthStencilSupport);
    EXPECT_TRUE(third.IsInitialized());
    third.Terminate();
    EXPECT_FALSE(third.IsInitialized());
    EXPECT_EQ(GL_NO_ERROR, glGetError());
}

TEST_F(StyledRendererTest, AFrameFillsTheFrameRecord)
{
    const auto view = PerspectiveView(80, 60);
    ASSERT_TRUE(view->MakeCurrent());
    StyledRenderer renderer(m_di.get());
    const ZRPoint3D boxMin(-5, -6, -7), boxMax(50, 60, 70);
    m_di->GLSetViewVolume(boxMin, boxMax);
    ZRNodeList list;
    std::vector<int> draws;
    renderer.duringFrame = [&draws](StyledRenderer& r)
    {
        EXPECT_EQ(100, r.GetStage());
        // The kernel's generator starts from 0 in every frame.
        const int first = zr::Rand();
        zr::SRand(0);
        EXPECT_EQ(first, zr::Rand());
        GLint viewport[4] = {};
        glGetIntegerv(GL_VIEWPORT, viewport);
        EXPECT_EQ(80, viewport[2]);
        EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
        EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
        draws.push_back(1);
    };
    RunFrame(*view, renderer, list);
    EXPECT_EQ(1u, draws.size());
    EXPECT_EQ(0, renderer.GetStage());

    EXPECT_EQ(80, renderer.m_nWidth);
    EXPECT_EQ(60, renderer.m_nHeight);
    EXPECT_EQ(80, renderer.m_nFullWidth);
    EXPECT_EQ(60, renderer.m_nFullHeight);
    EXPECT_TRUE(renderer.m_bPerspective);
    EXPECT_DOUBLE_EQ(1.0, renderer.m_dNear);
    EXPECT_DOUBLE_EQ(200.0, renderer.m_dFar);
    const ZRPoint3D eye(-3, -9, 14);
    const ZRPoint3D direction = (ZRPoint3D(8, 6, 0) - eye) / (ZRPoint3D(8, 6, 0) - eye).Length();
    EXPECT_NEAR(0.0, (renderer.m_ptEye - eye).Length(), 1e-12);
    EXPECT_NEAR(0.0, (renderer.m_vDirection - direction).Length(), 1e-12);
    EXPECT_NEAR(0.0, (renderer.m_vUp - ZRPoint3D(0, 0, 1)).Length(), 1e-12);
    // The backward axis of the view in world coordinates.
    EXPECT_NEAR(0.0, (renderer.m_vViewAxis + direction).Length(), 1e-6);
    const ZRRect& area = view->GetViewArea();
    EXPECT_NEAR(2 * std::atan(area.Width() / 2.0), renderer.m_vFieldOfView.x, 1e-12);
    EXPECT_NEAR(2 * std::atan(area.Height() / 2.0), renderer.m_vFieldOfView.y, 1e-12);
    EXPECT_NEAR(1.0, renderer.m_vAspectScale.x, 1e-12);
    EXPECT_NEAR(80.0 / 60.0, renderer.m_vAspectScale.y, 1e-12);
    EXPECT_NEAR(0.0, (renderer.m_sceneBox.min - boxMin).Length(), 1e-12);
    EXPECT_NEAR(0.0, (renderer.m_sceneBox.max - boxMax).Length(), 1e-12);
    EXPECT_TRUE(renderer.m_bFirstTile);
    EXPECT_TRUE(renderer.m_bLastTile);
    EXPECT_NEAR(0.0, renderer.m_ptTileOffset.Length(), 1e-12);
    EXPECT_NEAR(0.0, (renderer.m_ptTileScale - ZRPoint3D(1, 1, 0)).Length(), 1e-12);
    // The model-view read back from GL, and its inverse.
    double product[16];
    zrdisplay::MultiplyMatrices(renderer.m_dModelView, renderer.m_dModelViewInv, product);
    const double identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    ExpectMatrix(identity, product, 1e-6, "model-view times inverse");
    ExpectMatrix(renderer.m_dModelView, renderer.m_dFullModelView, 0.0, "whole view");

    // The upper right tile of a picture twice as wide and high.
    const ZRRect tileView = view->m_cViewArea;
    view->m_cTotalViewArea =
        ZRRect(2 * tileView.min.x - tileView.max.x, 2 * tileView.min.y - tileView.max.y,
               tileView.max.x, tileView.max.y);
    view->m_cTotalScreenArea = ZRRect(0, 0, 160, 120);
    view->m_bFirstTile = false;
    view->m_bLastTile = true;
    renderer.SetViewInfo(view.get());
    renderer.Enumerate(&list, 3);
    EXPECT_EQ(80, renderer.m_nWidth);
    EXPECT_EQ(160, renderer.m_nFullWidth);
    EXPECT_EQ(120, renderer.m_nFullHeight);
    EXPECT_FALSE(renderer.m_bFirstTile);
    EXPECT_TRUE(renderer.m_bLastTile);
    EXPECT_NEAR(0.0, (renderer.m_ptTileOffset - ZRPoint3D(0.5, 0.5, 0)).Length(), 1e-12);
    EXPECT_NEAR(0.0, (renderer.m_ptTileScale - ZRPoint3D(0.5, 0.5, 0)).Length(), 1e-12);
    EXPECT_NEAR(2 * std::atan(area.Width()), renderer.m_vFieldOfView.x, 1e-12);
    view->m_bFirstTile = true;
    view->MakeNotCurrent();
}

TEST_F(StyledRendererTest, LaterPassesAreJitteredByUpToHalfAPixelFromTheRenderersOwnSequence)
{
    ASSERT_TRUE(m_view->MakeCurrent());
    const double projection[16] = {0.5, 0, 0, 0, 0, 0.8, 0, 0, 0, 0, -1.1, -1, 0, 0, -2.3, 0};
    const int width = 200, height = 100;
    StyledRenderer a(m_di.get()), b(m_di.get());
    MersenneTwister reference;
    reference.Seed(7937);
    ZRNodeList list;
    for (int pass = -1; pass < 8; ++pass)
    {
        a.SetCurrentAntiAliasPass(0);
        if (pass == 3)
            RunFrame(*m_view, a, list); // frames do not reseed the generator
        for (StyledRenderer* r : {&a, &b})
        {
            r->SetCurrentAntiAliasPass(pass);
            r->SetupProjection(projection, width, height);
        }
        double dx = 0.0, dy = 0.0;
        if (pass > 0)
        {
            dx = (reference.NextFraction() - 0.5) * 2.0 / width;
            dy = (reference.NextFraction() - 0.5) * 2.0 / height;
            EXPECT_LE(std::fabs(dx), 1.0 / width);
            EXPECT_LE(std::fabs(dy), 1.0 / height);
        }
        const auto gl = GLMatrix(
            [&]
            {
                glTranslated(dx, dy, 0.0);
                glMultMatrixd(projection);
            });
        const std::string what = "pass " + std::to_string(pass);
        ExpectMatrix(gl.data(), a.m_dPassProjection, 1e-7, what);
        ExpectMatrix(a.m_dPassProjection, b.m_dPassProjection, 0.0, what + ", second renderer");
        if (pass <= 0)
            ExpectMatrix(projection, a.m_dPassProjection, 0.0, what + " is not jittered");
    }
    // The GL projection is left identity.
    double current[16];
    glGetDoublev(GL_PROJECTION_MATRIX, current);
    const double identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    ExpectMatrix(identity, current, 0.0, "GL projection");
    m_view->MakeNotCurrent();
}

TEST_F(StyledRendererTest, DepthOfFieldMovesThePerspectiveEyeOverTheLens)
{
    const auto view = PerspectiveView(64, 64);
    ASSERT_TRUE(view->MakeCurrent());
    StyledRenderer renderer(m_di.get());
    ZRNodeList list;
    RunFrame(*view, renderer, list);
    renderer.m_bDepthOfField = true;
    renderer.m_dApertureSize = 2.0;
    renderer.m_dFocusDistance = 12.0;
    const ZRPoint3D eye = renderer.m_ptEye;
    const ZRPoint3D& d = renderer.m_vDirection;
    const ZRPoint3D& up = renderer.m_vUp;
    const ZRPoint3D right =
        ZRPoint3D(d.y * up.z - d.z * up.y, d.z * up.x - d.x * up.z, d.x * up.y - d.y * up.x) /
        ZRPoint3D(d.y * up.z - d.z * up.y, d.z * up.x - d.x * up.z, d.x * up.y - d.y * up.x)
            .Length();
    const ZRPoint3D focus = eye + d * 12.0;
    struct Case
    {
        int pass;
        double alongUp, alongRight; // in units of 2.5 x aperture
    };
    for (const Case& c : {Case{0, -1.0, -1.0}, Case{1, 0.0, -1.0 / 3.0}, Case{2, -0.5, 1.0 / 3.0}})
    {
        renderer.SetCurrentAntiAliasPass(c.pass);
        renderer.SetupModelView(renderer.m_dModelView);
        const ZRPoint3D moved = eye + up * (5.0 * c.alongUp) + right * (5.0 * c.alongRight);
        const std::string what = "pass " + std::to_string(c.pass);
        EXPECT_NEAR(0.0, (renderer.m_ptPassEye - moved).Length(), 1e-12) << what;
        // As GL looks in y-up coordinates and turns back about x.
        const auto gl = GLMatrix(
            [&]
            {
                gluLookAt(moved.x, moved.z, -moved.y, focus.x, focus.z, -focus.y, up.x, up.z,
                          -up.y);
                glRotated(-90.0, 1.0, 0.0, 0.0);
            });
        ExpectMatrix(gl.data(), renderer.m_dPassModelView, 1e-5, what);
        double product[16];
        zrdisplay::MultiplyMatrices(renderer.m_dPassModelView, renderer.m_dPassModelViewInv,
                                    product);
        const double identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        ExpectMatrix(identity, product, 1e-9, what + ", inverse");
    }
    view->MakeNotCurrent();

    // A parallel view keeps the given model-view.
    ASSERT_TRUE(m_view->MakeCurrent());
    RunFrame(*m_view, renderer, list);
    EXPECT_FALSE(renderer.m_bPerspective);
    renderer.SetCurrentAntiAliasPass(0);
    const double given[16] = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 3, 4, 5, 1};
    renderer.SetupModelView(given);
    ExpectMatrix(given, renderer.m_dPassModelView, 0.0, "parallel view");
    EXPECT_NEAR(0.0, (renderer.m_ptPassEye - renderer.m_ptEye).Length(), 0.0);
    m_view->MakeNotCurrent();
}

TEST_F(StyledRendererTest, AViewChangesWithItsSizeZoomAndCamera)
{
    ASSERT_TRUE(m_view->MakeCurrent());
    StyledRenderer renderer(m_di.get());
    renderer.completeFrames = false;
    ZRNodeList list;
    RunFrame(*m_view, renderer, list);
    EXPECT_TRUE(renderer.m_bViewChanged) << "nothing was stored yet";
    const auto unchangedAfterStoring = [&](const char* what)
    {
        renderer.StoreViewState();
        RunFrame(*m_view, renderer, list);
        EXPECT_FALSE(renderer.m_bViewChanged) << "after " << what;
    };
    unchangedAfterStoring("the first frame");
    struct Change
    {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"a resize", [&] { m_view->SetScreenArea(ZRRect(0, 0, 64, 48)); }},
        {"a zoom", [&] { m_view->SetViewArea(ZRRect(-0.5, -0.5, 0.5, 0.5), false); }},
        {"a camera move", [&] { m_view->SetView(ZRPoint3D(0.2, 0, 0), -10.0, 10.0); }},
    };
    for (const Change& c : changes)
    {
        c.make();
        RunFrame(*m_view, renderer, list);
        EXPECT_TRUE(renderer.m_bViewChanged) << c.what;
        unchangedAfterStoring(c.what);
    }
    // A renderer that completes its frames stores the view as it closes them.
    StyledRenderer completing(m_di.get());
    RunFrame(*m_view, completing, list);
    RunFrame(*m_view, completing, list);
    EXPECT_FALSE(completing.m_bViewChanged);
    m_view->MakeNotCurrent();
}

TEST_F(StyledRendererTest, LightViewMatricesEqualWhatGLBuilds)
{
    ASSERT_TRUE(m_view->MakeCurrent());
    const ZRPoint3D eye(30, -70, 55);
    ZRPoint3D direction(-0.3, 0.8, -0.45);
    direction /= direction.Length();
    const ZRPoint3D hint(0, 0, 1);
    ZRPoint3D side(direction.y * hint.z - direction.z * hint.y,
                   direction.z * hint.x - direction.x * hint.z,
                   direction.x * hint.y - direction.y * hint.x);
    side /= side.Length();
    const ZRPoint3D up(side.y * direction.z - side.z * direction.y,
                       side.z * direction.x - side.x * direction.z,
                       side.x * direction.y - side.y * direction.x);
    const ZRPoint3D target = eye + direction;
    const auto lookAt = [&]
    { gluLookAt(eye.x, eye.y, eye.z, target.x, target.y, target.z, up.x, up.y, up.z); };

    double built[16];
    BuildPerspectiveMatrix(built, eye, direction, side, up, 40.0, 1.5, 2.0, 300.0);
    auto gl = GLMatrix(
        [&]
        {
            gluPerspective(40.0, 1.5, 2.0, 300.0);
            lookAt();
        });
    ExpectMatrix(gl.data(), built, 1e-4, "perspective");

    struct Box
    {
        double left, right, bottom, top, zNear, zFar;
    };
    for (const Box& b : {Box{-25, 25, -25, 25, 1, 400}, Box{-10, 30, -5, 15, -20, 80}})
    {
        BuildOrthographicMatrix(built, eye, direction, side, up, b.left, b.right, b.bottom, b.top,
                                b.zNear, b.zFar);
        gl = GLMatrix(
            [&]
            {
                glOrtho(b.left, b.right, b.bottom, b.top, b.zNear, b.zFar);
                lookAt();
            });
        ExpectMatrix(gl.data(), built, 1e-5, "orthographic " + std::to_string(b.left));
    }
    m_view->MakeNotCurrent();
}

TEST_F(StyledRendererTest, RayPassesUnprojectAFramesPixelsAsGluUnProjectDoes)
{
    const auto view = PerspectiveView(80, 60);
    ASSERT_TRUE(view->MakeCurrent());
    StyledRenderer renderer(m_di.get());
    ZRNodeList list;
    RunFrame(*view, renderer, list);
    double inverse[16];
    ASSERT_TRUE(zrdisplay::UnProjectMatrix(renderer.m_dModelView, renderer.m_dProjection, inverse));
    const GLint viewport[4] = {0, 0, 80, 60};
    for (const ZRPoint3D window :
         {ZRPoint3D(0, 0, 0), ZRPoint3D(79.5, 59.5, 1), ZRPoint3D(13, 41, 0.3)})
    {
        ZRPoint3D ours;
        ASSERT_TRUE(zrdisplay::UnProjectPoint(inverse, 80, 60, window.x, window.y, window.z, ours));
        ZRPoint3D glu;
        ASSERT_EQ(GL_TRUE, gluUnProject(window.x, window.y, window.z, renderer.m_dModelView,
                                        renderer.m_dProjection, viewport, &glu.x, &glu.y, &glu.z));
        EXPECT_NEAR(0.0, (ours - glu).Length(), 1e-9 * (1.0 + glu.Length())) << window.x;
    }
    view->MakeNotCurrent();
}

// The scene of the face pass: a 4 x 4 x 4 grid of placed boxes in varied colours, some
// transparent, with flag 9 or 13, or inside an object's group, over a floor with a lamina mark.
// Colours such as 0.3 and 0.9 lie on a byte's rounding boundary (76.5, 229.5): a colour that
// reached its pixels by interpolation over a perspective triangle would round some the other
// way.
struct BoxGrid
{
    std::vector<std::unique_ptr<ZRMaterial>> materials;
    std::vector<std::unique_ptr<ZRBaseNode>> owned;
    ZRNodeList list;

    BoxGrid()
    {
        ZRSolidNode* box =
            zrdisplaytest::BuildBoxNode(ZRPoint3D(0, 0, 0), ZRPoint3D(1.4, 1.2, 1.0)).release();
        unsigned key = 0x10101;
        auto group = std::make_unique<ZRGroupNode>();
        for (int i = 0; i < 64; ++i)
        {
            const int x = i % 4, y = (i / 4) % 4, z = i / 16;
            const double turn = 0.3 * i;
            const ZRModmat m(std::cos(turn), std::sin(turn), 0, 0, -std::sin(turn), std::cos(turn),
                             0, 0, 0, 0, 1, 0, 1.0 + x * 3.6, 0.8 + y * 2.7, z * 2.0 - 3.0, 1);
            const ZRColor color(0.2f + 0.2f * x, 0.3f + 0.15f * y, 0.9f - 0.2f * z, 0.0f);
            ZRMaterial* material = nullptr;
            if (i % 9 == 4)
            {
                materials.push_back(std::make_unique<ZRMaterial>(ZRString("m"), color));
                material = materials.back().get();
                material->SetTextureColor(color.g, color.b, color.r);
                material->SetTransparency(i % 2 ? 0.4 : 0.0);
            }
            auto* placed = new ZRTransformNode(key, m, 0.0, box, material, color);
            key += 0x10203;
            if (i == 21)
                placed->SetFlag(13, true);
            if (i == 30)
                placed->SetColor(ZRColor(0.4f, 0.8f, 0.4f, 0.5f));
            if (i == 37)
                placed->SetFlag(9, true);
            if (i >= 56)
            {
                group->Insert(placed);
                continue;
            }
            list.Append(placed);
            owned.emplace_back(placed);
        }
        list.Append(group.get());
        owned.push_back(std::move(group));
        // A floor with a mark lying on it (lamina offset, drawn nearer to the eye).
        ZRSolidNode* floor =
            zrdisplaytest::BuildFaceNode({{{-1, -1, -4}, {16, -1, -4}, {16, 12, -4}, {-1, 12, -4}}},
                                         ZRPoint3D(0, 0, 1))
                .release();
        Add(new ZRTransformNode(key++, ZRModmat(), 0.0, floor, nullptr,
                                ZRColor(0.6f, 0.6f, 0.6f, 0.0f)));
        ZRSolidNode* mark =
            zrdisplaytest::BuildFaceNode({{{2, 2, -4}, {9, 2, -4}, {9, 6, -4}, {2, 6, -4}}},
                                         ZRPoint3D(0, 0, 1))
                .release();
        mark->SetFlag(21, true);
        Add(new ZRTransformNode(key++, ZRModmat(), 1.0, mark, nullptr,
                                ZRColor(0.9f, 0.2f, 0.1f, 0.0f)));
    }
    ~BoxGrid()
    {
        list.Clear(false);
        owned.clear();
    }
    void Add(ZRBaseNode* node)
    {
        list.Append(node);
        owned.emplace_back(node);
    }
};

TEST_F(StyledRendererTest, TheBatchedFacePassDrawsWhatEachPlacementDrawsByItself)
{
    BoxGrid grid;
    const auto perspective = PerspectiveView(160, 120);
    perspective->SetView(ZRPoint3D(-6, -10, 16), ZRPoint3D(7, 5, -2), ZRPoint3D(0, 0, 1), 1.0,
                         200.0);
    auto plan = std::make_unique<ZRViewInfo>(nullptr, m_di.get(), ZRViewInfo::VIEW_PLAN, 12);
    plan->SetScreenArea(ZRRect(0, 0, 160, 120));
    plan->SetView(ZRPoint3D(0, 0, 0), -100.0, 100.0);
    plan->SetViewArea(ZRRect(-1, -1, 15, 11), false);
    StyledRenderer styled(m_di.get());
    IdRenderer ids(m_di.get());
    const auto draw = [&](ZRViewInfo& view, StyledRenderer& renderer, bool batched)
    {
        ZREnumerator::s_bBatchedDrawing = batched;
        grid.list.InitFaceFlags();
        RunFrame(view, renderer, grid.list);
        return Read(160, 120);
    };
    const auto differences = [](const Frame& a, const Frame& b)
    {
        int count = 0;
        for (size_t i = 0; i < a.size(); i += 4)
            count += std::equal(a.begin() + i, a.begin() + i + 3, b.begin() + i) ? 0 : 1;
        return count;
    };
    const auto covered = [](const Frame& f)
    {
        int count = 0;
        for (size_t i = 0; i < f.size(); i += 4)
            count += f[i] + f[i + 1] + f[i + 2] > 0 ? 1 : 0;
        return count;
    };
    struct Case
    {
        const char* what;
        ZRViewInfo* view;
        StyledRenderer* renderer;
    };
    for (const Case& c : {Case{"perspective, style colours", perspective.get(), &styled},
                          Case{"plan, style colours", plan.get(), &styled},
                          Case{"perspective, id colours", perspective.get(), &ids},
                          Case{"plan, id colours", plan.get(), &ids}})
    {
        ASSERT_TRUE(c.view->MakeCurrent());
        const Frame single = draw(*c.view, *c.renderer, false);
        EXPECT_GT(covered(single), 5000) << c.what;
        const auto before = grid.list.Batches().BatchedTotal();
        const Frame batched = draw(*c.view, *c.renderer, true);
        EXPECT_EQ(0, differences(single, batched)) << c.what;
        // 64 placements less the transparent, faded, flag-9 and flag-13 ones; the floor.
        EXPECT_GE(grid.list.Batches().BatchedTotal() - before, 55u) << c.what;
        c.view->MakeNotCurrent();
    }

    // Passes that colour placements differently take turns without rebuilding anything.
    ASSERT_TRUE(perspective->MakeCurrent());
    const unsigned rebuilds = grid.list.Batches().RebuildCount();
    for (int frame = 0; frame < 3; ++frame)
    {
        draw(*perspective, styled, true);
        EXPECT_EQ(0u, grid.list.Batches().LastBuilt());
        draw(*perspective, ids, true);
    }
    EXPECT_EQ(rebuilds, grid.list.Batches().RebuildCount());
    perspective->MakeNotCurrent();
}

} // namespace
