// Scope: frames of the realistic renderer (render mode 8) on the off-screen context: the
// antialiasing passes and previews of the quality, an unchanged view that only composes the
// kept picture, off-screen frames, the "DiagnoseID" pictures, a cancelled frame keeping the
// last complete picture, running out of memory, the shadow display lists and texture copies of
// pass 0, a broken program of the shader folder, and the mode table.
#include "RealisticRendererFixture.h"

#include "CWinApp.h"
#include "TempFolder.h"
#include "TestMainFrame.h"
#include "ZRBitmapDIB.h"

#include <fstream>
#include <new>

namespace
{

using namespace realistictest;

class RealisticFrameTest : public RealisticRendererTest
{
protected:
    void SetUp() override
    {
        RealisticRendererTest::SetUp();
        m_scene.Box(m_scene.Material(ZRColor(0.3f, 0.5f, 0.7f, 0.0f)), ZRPoint3D(-0.5, -0.5, -0.5),
                    ZRPoint3D(0.5, 0.5, 0.5));
    }
    // Pass 8 fills the composition with the colour, as the light pass adds its light there.
    void LightWith(float r, float g, float b)
    {
        m_light = {r, g, b};
        m_renderer->afterPass = [this](RealisticRenderer& renderer, int pass)
        {
            if (pass != 8)
                return;
            GLint window = 0;
            glGetIntegerv(GL_FRAMEBUFFER_BINDING, &window);
            glBindFramebuffer(GL_FRAMEBUFFER, renderer.m_fbo.framebuffer);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                                   renderer.m_texComposition, 0);
            glClearColor(m_light[0], m_light[1], m_light[2], 0.0f);
            glClear(GL_COLOR_BUFFER_BIT);
            glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(window));
        };
    }

    Scene m_scene;
    std::array<float, 3> m_light{};
};

TEST_F(RealisticFrameTest, TheQualityGivesTheAntialiasingPassesAndTheirPreviews)
{
    struct Case
    {
        double quality;
        int passes, previews;
    };
    for (const Case& c : {Case{0.1, 1, 1}, Case{0.5, 6, 6}})
    {
        Set("Quality", c.quality);
        m_renderer->SetSceneDirtyFlag(true);
        Frame(m_scene);
        EXPECT_EQ(c.passes, m_renderer->GetAntiAliasPasses()) << c.quality;
        EXPECT_EQ(RecomputedPasses(c.passes), m_renderer->passes) << c.quality;
        EXPECT_EQ(c.previews, m_renderer->previews) << c.quality;
        EXPECT_EQ(1, m_renderer->compositions);
        EXPECT_FALSE(m_renderer->m_bViewChanged);
        EXPECT_EQ(0, m_renderer->GetStage());
    }
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(GLenum(GL_NO_ERROR), glGetError());
}

TEST_F(RealisticFrameTest, TheHighestQualityRunsFortyEightPassesWithEightPreviews)
{
    Set("Quality", 1.0);
    Frame(m_scene);
    EXPECT_EQ(RecomputedPasses(48), m_renderer->passes);
    EXPECT_EQ(8, m_renderer->previews);
}

TEST_F(RealisticFrameTest, AnUnchangedViewOnlyComposesTheKeptPicture)
{
    LightWith(0.25f, 0.5f, 0.75f);
    Frame(m_scene);
    const unsigned result = m_renderer->m_texResult;
    ASSERT_NE(0u, result);
    // Drawn and kept: the frame's targets are gone, the picture stays.
    EXPECT_EQ(0u, m_renderer->m_texComposition);
    EXPECT_EQ(0u, m_renderer->m_layerTargets[0][0]);

    LightWith(1.0f, 0.0f, 0.0f);
    Frame(m_scene);
    EXPECT_TRUE(m_renderer->passes.empty());
    EXPECT_EQ(1, m_renderer->compositions);
    EXPECT_EQ(result, m_renderer->m_texResult);
    const auto p = Pixel(32, 32);
    EXPECT_NEAR(0.25f, p[0], 1.0f / 255);
    EXPECT_NEAR(0.5f, p[1], 1.0f / 255);
    EXPECT_NEAR(0.75f, p[2], 1.0f / 255);

    // Dirty lights or a changed view recompute the whole picture.
    m_renderer->SetLightDirtyFlag(true);
    Frame(m_scene);
    EXPECT_EQ(RecomputedPasses(1), m_renderer->passes);
    m_view->SetViewArea(ZRRect(-1.5, -1.5, 1.5, 1.5), false);
    Frame(m_scene);
    EXPECT_EQ(RecomputedPasses(1), m_renderer->passes);
    EXPECT_NEAR(1.0f, Pixel(32, 32)[0], 1.0f / 255);
}

TEST_F(RealisticFrameTest, OffScreenEveryFrameIsRecomputedWithoutPreviews)
{
    Set("Quality", 0.5);
    m_view->m_bRenderToPBuffer = true;
    Frame(m_scene);
    EXPECT_EQ(RecomputedPasses(6), m_renderer->passes);
    EXPECT_EQ(0, m_renderer->previews);
    Frame(m_scene);
    EXPECT_EQ(RecomputedPasses(6), m_renderer->passes);
    m_view->m_bRenderToPBuffer = false;
}

TEST_F(RealisticFrameTest, DiagnoseIdsShowATargetOfTheFirstPassAndThirteenShowsNothing)
{
    Set("Quality", 0.5);
    Set("DiagnoseID", 7);
    Frame(m_scene);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 6}), m_renderer->passes);
    EXPECT_EQ(7, m_renderer->diagnosed);
    // Layer 0's material colour: the box's colour in linear light.
    auto p = Pixel(32, 32);
    EXPECT_NEAR(0.09f, p[0], 1.5f / 255);
    EXPECT_NEAR(0.25f, p[1], 1.5f / 255);
    EXPECT_NEAR(0.49f, p[2], 1.5f / 255);
    EXPECT_EQ(0u, m_renderer->m_texResult);
    EXPECT_EQ(0u, m_renderer->m_texComposition);

    Set("DiagnoseID", 13);
    glClearColor(0.2f, 0.4f, 0.6f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    Frame(m_scene);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 6}), m_renderer->passes);
    EXPECT_EQ(0, m_renderer->compositions);
    p = Pixel(32, 32);
    EXPECT_NEAR(0.2f, p[0], 1.0f / 255);
    EXPECT_NEAR(0.6f, p[2], 1.0f / 255);
    EXPECT_TRUE(m_renderer->m_bViewChanged);
}

TEST_F(RealisticFrameTest, ACancelledFrameKeepsTheLastCompletePicture)
{
    CWinApp app("RealisticFrameTest");
    kerneltest::TestMainFrame frame;
    app.m_pMainWnd = &frame;
    Set("Quality", 0.5);
    LightWith(0.25f, 0.5f, 0.75f);
    Frame(m_scene);
    const unsigned result = m_renderer->m_texResult;
    ASSERT_NE(0u, result);

    // The scene changes; the third antialiasing pass is cancelled during its G-buffer.
    LightWith(1.0f, 0.0f, 0.0f);
    m_renderer->SetSceneDirtyFlag(true);
    m_renderer->onPass = [&](RealisticRenderer& renderer, int pass)
    {
        if (pass == 6 && renderer.GetCurrentAntiAliasPass() == 2)
            frame.cancelled = true;
    };
    Frame(m_scene);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 6, 8, 6, 8, 6}), m_renderer->passes);
    EXPECT_EQ(result, m_renderer->m_texResult);
    EXPECT_EQ(1, m_renderer->compositions);
    const auto p = Pixel(32, 32);
    EXPECT_NEAR(0.25f, p[0], 1.0f / 255);
    EXPECT_NEAR(0.75f, p[2], 1.0f / 255);
    // The prepared picture goes with the cancel; the scene stays dirty.
    EXPECT_FALSE(m_renderer->m_bScenePrepared);
    EXPECT_FALSE(m_renderer->m_bPhotonsTraced);
    EXPECT_TRUE(g_sampleTriangles.empty());
    EXPECT_TRUE(m_renderer->IsSceneDirty());

    frame.cancelled = false;
    m_renderer->onPass = nullptr;
    Frame(m_scene);
    EXPECT_EQ(RecomputedPasses(6), m_renderer->passes);
    EXPECT_NEAR(1.0f, Pixel(32, 32)[0], 1.0f / 255);
    app.m_pMainWnd = nullptr;
}

TEST_F(RealisticFrameTest, RunningOutOfMemoryShowsTheStageAndReleasesTheFrame)
{
    m_renderer->onPass = [](RealisticRenderer&, int pass)
    {
        if (pass == 6)
            throw std::bad_alloc();
    };
    Frame(m_scene);
    ASSERT_EQ(1u, Messages().size());
    EXPECT_NE(std::string::npos, Messages()[0].find("300")) << Messages()[0];
    EXPECT_EQ((std::vector<int>{0, 1, 2, 6}), m_renderer->passes);
    EXPECT_EQ(0, m_renderer->GetStage());
    EXPECT_TRUE(m_renderer->m_bViewChanged);
    EXPECT_EQ(0u, m_renderer->m_texDepth);
    EXPECT_EQ(0u, m_renderer->m_texComposition);
    for (const auto& layer : m_renderer->m_layerTargets)
        for (unsigned texture : layer)
            EXPECT_EQ(0u, texture);
    EXPECT_TRUE(g_sampleTriangles.empty());
    EXPECT_FALSE(m_renderer->m_bPhotonsTraced);
    GLint program = -1;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    EXPECT_EQ(0, program);
    EXPECT_EQ(GLenum(GL_NO_ERROR), glGetError());

    // The next frame starts afresh and completes.
    m_renderer->onPass = nullptr;
    Frame(m_scene);
    EXPECT_EQ(RecomputedPasses(1), m_renderer->passes);
    EXPECT_FALSE(m_renderer->m_bViewChanged);
    EXPECT_EQ(1u, Messages().size());
}

// The vertices of a display list as GL_FEEDBACK gives them (x, y, z in the window, w the clip
// w) with identity matrices.
std::vector<std::array<float, 4>> Feedback(unsigned list)
{
    std::vector<GLfloat> buffer(1 << 16);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_4D_COLOR_TEXTURE, buffer.data());
    glRenderMode(GL_FEEDBACK);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glCallList(list);
    const GLint count = glRenderMode(GL_RENDER);
    std::vector<std::array<float, 4>> vertices;
    for (GLint i = 0; i < count;)
    {
        const int token = static_cast<int>(buffer[i++]);
        if (token != GL_POLYGON_TOKEN)
            break;
        const int n = static_cast<int>(buffer[i++]);
        // Position (with w), colour and texture coordinate per vertex.
        for (int v = 0; v < n; ++v, i += 12)
            vertices.push_back({buffer[i], buffer[i + 1], buffer[i + 2], buffer[i + 3]});
    }
    return vertices;
}

TEST_F(RealisticFrameTest, TheShadowListsHoldOpaqueAndTransmittingCastersWithTheirShare)
{
    Scene scene;
    const ZRModmat small(0.3, 0, 0, 0, 0, 0.3, 0, 0, 0, 0, 0.3, 0, 0, 0, 0, 1);
    scene.Box(nullptr, ZRPoint3D(-0.5, -0.5, -1), ZRPoint3D(0.5, 0.5, -0.5), small);
    // Glass letting 0.9 x 0.9995 through, and a pane too clear to cast a shadow at all.
    scene.Box(scene.Material(ZRColor(), 0.9995, 0.1), ZRPoint3D(-0.5, -0.5, 0),
              ZRPoint3D(0.5, 0.5, 0.01), small);
    scene.Box(scene.Material(ZRColor(), 1.0, 0.0), ZRPoint3D(-0.5, -0.5, 0.5),
              ZRPoint3D(0.5, 0.5, 0.51), small);
    std::vector<std::array<float, 4>> opaque, transmitting;
    m_renderer->afterPass = [&](RealisticRenderer& renderer, int pass)
    {
        if (pass != 0)
            return;
        opaque = Feedback(renderer.m_listShadowCasters);
        transmitting = Feedback(renderer.m_listTransmittingCasters);
    };
    Frame(scene);
    ASSERT_EQ(36u, opaque.size());
    for (const auto& v : opaque)
        EXPECT_FLOAT_EQ(1.0f, v[3]);
    ASSERT_EQ(36u, transmitting.size());
    for (const auto& v : transmitting)
        EXPECT_NEAR(0.9 * 0.9995, v[3], 1e-6);
    // After the last tile the lists are empty again.
    EXPECT_TRUE(Feedback(m_renderer->m_listShadowCasters).empty());
    EXPECT_TRUE(Feedback(m_renderer->m_listTransmittingCasters).empty());
}

TEST_F(RealisticFrameTest, TheTextureCopiesOfTheRayPassesAreLimitedByTheQuality)
{
    Scene scene;
    std::vector<unsigned char> rows(1024 * 1024 * 3, 90);
    ZRBitmapDIB picture;
    picture.Create(1024, 1024, 24, rows.data());
    ZRMaterial* textured = scene.Material(ZRColor(0.5f, 0.5f, 0.5f, 0.0f));
    textured->SetTextureBitmap(picture);
    scene.Box(textured, ZRPoint3D(-0.5, -0.5, -0.5), ZRPoint3D(0.5, 0.5, 0.5));
    // The first G-buffer is enough: the copies are made once per picture.
    Set("DiagnoseID", 13);
    struct Case
    {
        double quality;
        int side;
    };
    for (const Case& c : {Case{0.5, 256}, Case{1.0, 1024}})
    {
        Set("Quality", c.quality);
        int width = 0, height = 0;
        m_renderer->afterPass = [&](RealisticRenderer&, int pass)
        {
            if (pass != 0 || g_textureTexelCache.size() != 1)
                return;
            width = g_textureTexelCache.begin()->second.width;
            height = g_textureTexelCache.begin()->second.height;
        };
        Frame(scene);
        EXPECT_EQ(c.side, width) << c.quality;
        EXPECT_EQ(c.side, height) << c.quality;
    }
}

TEST_F(RealisticFrameTest, ABrokenProgramInTheShaderFolderLeavesTheStyleSupported)
{
    // Programs of the shader folder are the user's to fix: the frame goes on without them,
    // and what they would have drawn stays empty.
    zr::test::TempFolder folder;
    std::ofstream(folder.File("realistic_deferred_worldSpacePosition.vert")) << "not glsl\n";
    std::ofstream(folder.File("realistic_deferred_worldSpacePosition.frag")) << "not glsl\n";
    Set("ShaderDebug", true);
    Set("ShaderDirectory", CString(folder.Path().c_str()));
    std::vector<float> positions;
    m_renderer->afterPass = [&](RealisticRenderer& r, int pass)
    {
        if (pass == 6)
            positions =
                r.ReadTexture(r.m_layerTargets[0][ZRRealisticEnumerator::TargetWorldPosition]);
    };
    Frame(m_scene);
    EXPECT_TRUE(m_renderer->IsSupported());
    EXPECT_EQ(RecomputedPasses(1), m_renderer->passes);
    EXPECT_EQ(GLenum(GL_NO_ERROR), glGetError());
    // Without its program the layer holds no surface.
    ASSERT_FALSE(positions.empty());
    EXPECT_EQ(0.0f, At(positions, 32, 32)[2]);
    EXPECT_EQ(1.0f, At(positions, 32, 32)[3]);
    EXPECT_EQ(0u,
              m_renderer->GetShader(ZRRealisticEnumerator::ProgramWorldSpacePosition).GetProgram());
    EXPECT_FALSE(m_renderer->LoadShaders());
    EXPECT_TRUE(m_renderer->IsSupported());

    // Initialised again from the library, the four G-buffer programs load.
    Set("ShaderDebug", false);
    lumo::g_strShaderDirectory = "";
    m_renderer->Initialize();
    EXPECT_TRUE(m_renderer->IsSupported());
    for (int program = 0; program < 4; ++program)
        EXPECT_NE(0u, m_renderer->GetShader(ZRRealisticEnumerator::Program(program)).GetProgram())
            << ZRRealisticEnumerator::ProgramName(program);
}

TEST_F(RealisticFrameTest, RenderModeEightIsTheRealisticStyle)
{
    ZREnumerator* renderer = m_di->GetRenderer(8);
    ASSERT_NE(nullptr, renderer);
    EXPECT_NE(nullptr, dynamic_cast<ZRRealisticEnumerator*>(renderer));
    EXPECT_TRUE(renderer->IsSupported());
    EXPECT_TRUE(renderer->IsSlowRenderer());
    EXPECT_TRUE(renderer->IsBitmapRenderer());
}

} // namespace
