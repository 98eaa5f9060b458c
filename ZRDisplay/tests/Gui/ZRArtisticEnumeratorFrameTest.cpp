// Scope: frames of the artistic renderer (render mode 9) on the off-screen context: the order
// of its phases and previews for 1 and 8 samples, an unchanged view that only presents, a
// cancelled frame, the intermediate targets of "DiagnoseID", running out of memory, the
// timing message, the passepartout switch, its render targets and the scene it collects.
#include "RenderModeFixture.h"

#include "AfxMessageBox.h"
#include "CWinApp.h"
#include "RegistryInfo.h"
#include "SampleStore.h"
#include "TempFolder.h"
#include "TestMainFrame.h"
#include "ZRArtisticEnumerator.h"
#include "ZRModmat.h"
#include "ZRNodeTestSupport.h"
#include "ZRSolidNode.h"

#include <fstream>
#include <functional>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace
{

using rendermodetest::RenderModeTest;

std::vector<std::string>& Messages()
{
    static std::vector<std::string> messages;
    return messages;
}

int RecordMessage(const char* text, UINT)
{
    Messages().emplace_back(text);
    return IDOK;
}

// An artistic renderer that records the phases it runs and the previews it shows (sample,
// level), and runs a test's action at the start of each phase.
class RecordingRenderer : public ZRArtisticEnumerator
{
public:
    using ZRArtisticEnumerator::m_bLastTile;
    using ZRArtisticEnumerator::m_bSceneCollected;
    using ZRArtisticEnumerator::m_bViewChanged;
    using ZRArtisticEnumerator::m_compositionTargets;
    using ZRArtisticEnumerator::m_fbo;
    using ZRArtisticEnumerator::m_frameTargets;
    using ZRArtisticEnumerator::m_nOcclusionHeight;
    using ZRArtisticEnumerator::m_nOcclusionWidth;
    using ZRArtisticEnumerator::m_spotTextures;
    using ZRArtisticEnumerator::m_texGranulation;
    using ZRArtisticEnumerator::m_texNoise;
    using ZRArtisticEnumerator::m_texOcclusion;
    using ZRArtisticEnumerator::m_texPaper;
    using ZRArtisticEnumerator::m_texPaperNoise;
    using ZRArtisticEnumerator::m_texReflection;
    using ZRArtisticEnumerator::ZRArtisticEnumerator;

    std::vector<int> phases;
    std::vector<std::pair<int, int>> previews;
    std::function<void(RecordingRenderer&, int)> onPhase;

    void TraverseList(ZRNodeList* list, int phase) override
    {
        phases.push_back(phase);
        if (onPhase)
            onPhase(*this, phase);
        ZRArtisticEnumerator::TraverseList(list, phase);
    }

protected:
    void ShowPreview(int level) override
    {
        previews.emplace_back(GetCurrentAntiAliasPass(), level);
    }
};

class ArtisticFrameTest : public RenderModeTest
{
protected:
    void SetUp() override
    {
        RenderModeTest::SetUp();
        Messages().clear();
        m_previousBox = zr::SetMessageBoxHandler(&RecordMessage);
        m_quality = ZRDisplayInterface::m_nAntiAliasQuality;
        ASSERT_TRUE(m_view->MakeCurrent());
        m_renderer = std::make_unique<RecordingRenderer>(m_di.get());
        m_renderer->Initialize();
        ASSERT_TRUE(m_renderer->IsInitialized());
        m_box.reset(
            zrdisplaytest::BuildBoxNode(ZRPoint3D(-0.5, -0.5, -0.5), ZRPoint3D(0.5, 0.5, 0.5))
                .release());
        m_placement = std::make_unique<ZRTransformNode>(7u, ZRModmat(), 0.0, m_box.release(),
                                                        nullptr, ZRColor(0.6f, 0.6f, 0.6f, 0.0f));
        m_list.Append(m_placement.get());
    }
    void TearDown() override
    {
        m_list.Clear(false);
        if (m_renderer)
        {
            m_renderer->Terminate();
            m_renderer.reset();
        }
        m_placement.reset();
        ClearSampleCaches();
        ZRDisplayInterface::m_nAntiAliasQuality = m_quality;
        zr::SetMessageBoxHandler(m_previousBox);
        RenderModeTest::TearDown();
    }

    // One frame of the list as the view renders it: the whole areas are the view's own.
    void Frame(int quality)
    {
        ZRDisplayInterface::m_nAntiAliasQuality = quality;
        m_view->m_cTotalViewArea = m_view->m_cViewArea;
        m_view->m_cTotalScreenArea = m_view->m_cScreenArea;
        m_renderer->phases.clear();
        m_renderer->previews.clear();
        m_renderer->SetViewInfo(m_view.get());
        m_renderer->Enumerate(&m_list, 3);
    }
    static void Set(const char* name, int value)
    {
        RegistryInfo reg;
        reg.SetValue(ZRArtisticEnumerator::kSettingsKey, "ParameterVersion",
                     ZRArtisticEnumerator::kParameterVersion);
        reg.SetValue(ZRArtisticEnumerator::kSettingsKey, name, value);
    }
    // The frame's phases for n samples with nothing yet done: preparation, the reflection
    // loop, per sample occlusion, geometry and lights, then the sketching and the picture.
    static std::vector<int> RecomputedPhases(int n, bool edges)
    {
        std::vector<int> phases{0, 1, 2};
        phases.insert(phases.end(), n, 4);
        for (int i = 0; i < n; ++i)
            phases.insert(phases.end(), {3, 6, 8});
        phases.insert(phases.end(), {5, 11});
        if (edges)
            phases.push_back(10);
        phases.push_back(9);
        return phases;
    }

    zr::MessageBoxHandler m_previousBox = nullptr;
    int m_quality = 0;
    std::unique_ptr<RecordingRenderer> m_renderer;
    std::unique_ptr<ZRSolidNode> m_box;
    std::unique_ptr<ZRTransformNode> m_placement;
    ZRNodeList m_list;
};

using Previews = std::vector<std::pair<int, int>>;

TEST_F(ArtisticFrameTest, EightSamplesRunThePhasesInOrderWithFourPreviews)
{
    Frame(3);
    EXPECT_EQ(8, m_renderer->GetAntiAliasPasses());
    EXPECT_EQ(RecomputedPhases(8, false), m_renderer->phases);
    EXPECT_EQ((Previews{{0, 1}, {2, 2}, {4, 3}, {6, 4}, {7, 0}}), m_renderer->previews);
    // Complete: the view is stored, the picture on the window is the cleared paper.
    EXPECT_FALSE(m_renderer->m_bViewChanged);
    const auto p = Pixel(32, 32);
    EXPECT_FLOAT_EQ(1.0f, p[0] + p[1] + p[2] - 2.0f);
    EXPECT_EQ(0, m_renderer->GetStage());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ArtisticFrameTest, OneSamplePreviewsAtLevelFiveAndEdgesAddTheirPhase)
{
    Set("EnableEdges", 1);
    Frame(-1);
    EXPECT_EQ(RecomputedPhases(1, true), m_renderer->phases);
    EXPECT_EQ((Previews{{0, 5}, {0, 0}}), m_renderer->previews);
}

TEST_F(ArtisticFrameTest, AnUnchangedViewAfterACompletedFrameOnlyPresents)
{
    Frame(0);
    ASSERT_FALSE(m_renderer->m_bViewChanged);
    Frame(0);
    EXPECT_EQ(std::vector<int>{9}, m_renderer->phases);
    EXPECT_TRUE(m_renderer->previews.empty());
    // A dirty scene recomputes.
    m_renderer->SetSceneDirtyFlag(true);
    Frame(0);
    EXPECT_EQ(RecomputedPhases(1, false), m_renderer->phases);
}

TEST_F(ArtisticFrameTest, ACancelledFrameKeepsTheViewChangedAndDropsTheScene)
{
    CWinApp app("ArtisticFrameTest");
    kerneltest::TestMainFrame frame;
    app.m_pMainWnd = &frame;
    size_t collected = 0;
    m_renderer->onPhase = [&](RecordingRenderer&, int phase)
    {
        if (phase == 1)
        {
            collected = g_sampleTriangles.size();
            frame.cancelled = true;
        }
    };
    Frame(2);
    EXPECT_EQ(12u, collected);
    // Phase 1 ran before the cancel; then only the picture.
    EXPECT_EQ((std::vector<int>{0, 1, 9}), m_renderer->phases);
    EXPECT_TRUE(m_renderer->previews.empty());
    EXPECT_TRUE(m_renderer->m_bViewChanged);
    EXPECT_TRUE(g_sampleTriangles.empty());
    EXPECT_FALSE(m_renderer->m_bSceneCollected);
    EXPECT_EQ(0u, m_renderer->m_texOcclusion);
    EXPECT_TRUE(frame.levels.empty());

    frame.cancelled = false;
    m_renderer->onPhase = nullptr;
    Frame(2);
    EXPECT_EQ(RecomputedPhases(4, false), m_renderer->phases);
    app.m_pMainWnd = nullptr;
}

TEST_F(ArtisticFrameTest, DiagnoseOneShowsTheColourSumAfterTheFirstSample)
{
    Set("DiagnoseID", 1);
    // The geometry buffer's material colour, as the geometry pass would write it.
    m_renderer->onPhase = [](RecordingRenderer& r, int phase)
    {
        if (phase != 6)
            return;
        GLint window = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &window);
        glBindFramebuffer(GL_FRAMEBUFFER, r.m_fbo.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               r.m_frameTargets[ZRArtisticEnumerator::TargetMaterialColor], 0);
        glClearColor(0.8f, 0.4f, 0.2f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(window));
    };
    Frame(2);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 4, 4, 4, 4, 3, 6, 8}), m_renderer->phases);
    EXPECT_TRUE(m_renderer->previews.empty());
    // A quarter of the colour: one of four samples.
    const auto p = Pixel(20, 40);
    EXPECT_NEAR(0.2, p[0], 1.0 / 255);
    EXPECT_NEAR(0.1, p[1], 1.0 / 255);
    EXPECT_NEAR(0.05, p[2], 1.0 / 255);
    EXPECT_TRUE(m_renderer->m_bViewChanged);
    EXPECT_EQ(0, m_renderer->GetStage());
}

TEST_F(ArtisticFrameTest, RunningOutOfMemoryShowsTheStageAndEndsTheFrame)
{
    m_renderer->onPhase = [](RecordingRenderer&, int phase)
    {
        if (phase == 2)
            throw std::bad_alloc();
    };
    Frame(1);
    ASSERT_EQ(1u, Messages().size());
    EXPECT_NE(std::string::npos, Messages()[0].find("200")) << Messages()[0];
    EXPECT_EQ((std::vector<int>{0, 1, 2}), m_renderer->phases);
    EXPECT_EQ(0, m_renderer->GetStage());
    EXPECT_TRUE(m_renderer->m_bViewChanged);
    for (unsigned texture : m_renderer->m_frameTargets)
        EXPECT_EQ(0u, texture);
    EXPECT_TRUE(g_sampleTriangles.empty());
    EXPECT_EQ(GLenum(GL_NO_ERROR), glGetError());

    // The next frame starts afresh and completes.
    m_renderer->onPhase = nullptr;
    Frame(1);
    EXPECT_EQ(RecomputedPhases(2, false), m_renderer->phases);
    EXPECT_FALSE(m_renderer->m_bViewChanged);
    EXPECT_EQ(1u, Messages().size());
}

TEST_F(ArtisticFrameTest, TimingShowsOneMessageWithThePhaseTimes)
{
    Set("EnableTiming", 1);
    Frame(0);
    ASSERT_EQ(1u, Messages().size());
    EXPECT_EQ(0u, Messages()[0].find("prepare scene (es ")) << Messages()[0];
    EXPECT_NE(std::string::npos, Messages()[0].find(" sketching \n")) << Messages()[0];
}

TEST_F(ArtisticFrameTest, PassepartoutCountsOnlyWhileTheViewsIsOn)
{
    Set("EnablePassepartout", 1);
    m_view->SetArtisticPassepartout(false);
    Frame(0);
    EXPECT_FALSE(m_renderer->EnablePassepartout);
    m_view->SetArtisticPassepartout(true);
    Frame(0);
    EXPECT_TRUE(m_renderer->EnablePassepartout);
}

TEST_F(ArtisticFrameTest, TheTargetsAreCompleteColourAttachmentsOfTheViewsSize)
{
    m_renderer->onPhase = [](RecordingRenderer& r, int phase)
    {
        if (phase != 3)
            return;
        GLint window = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &window);
        glBindFramebuffer(GL_FRAMEBUFFER, r.m_fbo.framebuffer);
        std::vector<unsigned> colours(r.m_frameTargets + 1,
                                      r.m_frameTargets + ZRArtisticEnumerator::kFrameTargetCount);
        colours.insert(colours.end(), r.m_compositionTargets,
                       r.m_compositionTargets + ZRArtisticEnumerator::kCompositionTargetCount);
        for (unsigned texture : colours)
        {
            glBindTexture(GL_TEXTURE_2D, texture);
            GLint w = 0, h = 0;
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
            EXPECT_EQ(64, w);
            EXPECT_EQ(64, h);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
            EXPECT_EQ(GLenum(GL_FRAMEBUFFER_COMPLETE), glCheckFramebufferStatus(GL_FRAMEBUFFER))
                << texture;
        }
        glBindTexture(GL_TEXTURE_2D, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(window));
        // The occlusion map is 180 texels wide; the reflection map half a 96 dpi rendering.
        EXPECT_EQ(180, r.GetOcclusionWidth());
        EXPECT_EQ(180, r.GetOcclusionHeight());
        EXPECT_NE(0u, r.m_texOcclusion);
        EXPECT_NE(0u, r.m_texReflection);
    };
    Frame(0);
    EXPECT_EQ(GLenum(GL_NO_ERROR), glGetError());
}

TEST_F(ArtisticFrameTest, ThePicturesComeWithTheFirstFrameFromTheLibrarysResources)
{
    EXPECT_EQ(0u, m_renderer->m_texPaper);
    Frame(0);
    const auto size = [](unsigned texture)
    {
        GLint w = 0, h = 0;
        glBindTexture(GL_TEXTURE_2D, texture);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
        glBindTexture(GL_TEXTURE_2D, 0);
        return std::make_pair(int(w), int(h));
    };
    using Size = std::pair<int, int>;
    EXPECT_EQ(Size(512, 512), size(m_renderer->m_texPaper));
    EXPECT_EQ(Size(256, 256), size(m_renderer->m_texNoise));
    EXPECT_EQ(Size(512, 512), size(m_renderer->m_texPaperNoise));
    EXPECT_EQ(Size(512, 512), size(m_renderer->m_texGranulation));
    ASSERT_EQ(11u, m_renderer->m_spotTextures.size());
    for (unsigned texture : m_renderer->m_spotTextures)
        EXPECT_EQ(Size(512, 1), size(texture));
    // The profiles fall from the spot's axis to its rim.
    std::vector<unsigned char> profile(512 * 4);
    glBindTexture(GL_TEXTURE_2D, m_renderer->m_spotTextures[1]);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, profile.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    EXPECT_EQ(255, profile[0]);
    EXPECT_EQ(0, profile[511 * 4]);

    m_renderer->Terminate();
    EXPECT_EQ(0u, m_renderer->m_texPaper);
    EXPECT_TRUE(m_renderer->m_spotTextures.empty());
}

TEST_F(ArtisticFrameTest, OcclusionIsSmoothedOneOcclusionTexelOfTheTileAStep)
{
    // A program in the shader folder in place of the bilateral filter writes its step (in
    // pixels of the filter size) and the last direction.
    zr::test::TempFolder folder;
    std::ofstream(folder.File("bilateralRGBA_rotatable5.vert"))
        << "#version 120\nvoid main() { gl_Position = gl_Vertex; }\n";
    std::ofstream(folder.File("bilateralRGBA_rotatable5.frag"))
        << "#version 120\nuniform vec2 pixelSize;\nuniform float filterAngleCos;\n"
           "void main() { gl_FragColor = vec4(1.0 / pixelSize.x / 255.0, "
           "1.0 / pixelSize.y / 255.0, (filterAngleCos + 1.0) * 0.5, 1.0); }\n";
    lumo::g_strShaderDirectory = folder.Path().c_str();
    m_renderer->LoadShaders();
    lumo::g_strShaderDirectory = "";
    ASSERT_NE(0u, m_renderer->GetShader(ZRArtisticEnumerator::ProgramBilateral5).GetProgram());

    // The tile is half the picture wide and a quarter high.
    m_renderer->m_nWidth = 32;
    m_renderer->m_nHeight = 32;
    m_renderer->m_ptTileScale = ZRPoint3D(0.5, 0.25, 0.0);
    ASSERT_EQ(180, m_renderer->m_nOcclusionWidth);
    ASSERT_EQ(90, m_renderer->m_nOcclusionHeight);
    GLuint textures[3];
    glGenTextures(3, textures);
    for (GLuint texture : textures)
    {
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 32, 32, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textures[2], 0);
    glViewport(0, 0, 32, 32);
    m_renderer->SmoothOcclusion(textures[0], textures[1]);

    std::vector<unsigned char> smoothed(32 * 32 * 4);
    glBindTexture(GL_TEXTURE_2D, textures[1]);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, smoothed.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    EXPECT_EQ(90, smoothed[0]);
    EXPECT_EQ(22, smoothed[1]);
    // The last of the four directions is 135 degrees.
    EXPECT_EQ(37, smoothed[2]);
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(0, current);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(3, textures);
}

TEST_F(ArtisticFrameTest, TilesShareTheSceneFromTheFirstTileToTheLast)
{
    // The first of three tiles collects the scene; the middle one reuses it; after the last
    // it is gone.
    const auto tile = [&](bool first, bool last)
    {
        m_view->m_bFirstTile = first;
        m_view->m_bLastTile = last;
        Frame(0);
    };
    tile(true, false);
    EXPECT_EQ(RecomputedPhases(1, false), m_renderer->phases);
    EXPECT_EQ(12u, g_sampleTriangles.size());
    const unsigned occlusion = m_renderer->m_texOcclusion;
    EXPECT_NE(0u, occlusion);
    tile(false, false);
    // Scene, focus, lights and the two ray-traced maps of the whole view are done; a view
    // rendered in tiles is recomputed though unchanged.
    std::vector<int> later = RecomputedPhases(1, false);
    later.erase(later.begin(), later.begin() + 5);
    EXPECT_EQ(later, m_renderer->phases);
    EXPECT_EQ(occlusion, m_renderer->m_texOcclusion);
    EXPECT_EQ(12u, g_sampleTriangles.size());
    tile(false, true);
    EXPECT_EQ(later, m_renderer->phases);
    EXPECT_TRUE(g_sampleTriangles.empty());
    EXPECT_EQ(0u, m_renderer->m_texOcclusion);
    EXPECT_FALSE(m_renderer->m_bSceneCollected);
}

TEST_F(ArtisticFrameTest, IdentityEdgesComeInTheirThreeGroups)
{
    using rendermodetest::Calls;
    using rendermodetest::RecNode;
    RecNode plain(1), unclipped(2), onTop(3), hidden(4), last(5);
    unclipped.SetFlag(5, true);
    onTop.SetFlag(10, true);
    hidden.SetFlag(0, true);
    ZRNodeList list;
    for (ZRBaseNode* node : std::vector<ZRBaseNode*>{&onTop, &plain, &unclipped, &hidden, &last})
        list.Append(node);
    m_renderer->SetViewInfo(m_view.get());
    const double identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    Calls().clear();
    m_renderer->DrawIdEdges(&list, identity, identity);
    EXPECT_EQ((std::vector<int>{1, 5, 2, 3}), rendermodetest::Order('E'));
    for (const rendermodetest::DrawCall& c : Calls())
    {
        EXPECT_EQ(2u, c.mode);
        EXPECT_TRUE(c.withRenderer);
        EXPECT_FALSE(c.depthWrites) << c.id;
        EXPECT_EQ(c.id == 1 || c.id == 5, c.depthTest) << c.id;
    }
    EXPECT_EQ(0, m_renderer->GetEdgePass());
    GLboolean writes = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &writes);
    EXPECT_TRUE(writes);
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    list.Clear(false);
}

} // namespace
