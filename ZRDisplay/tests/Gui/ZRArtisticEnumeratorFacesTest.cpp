// Scope: the artistic face hook on the off-screen context, read back from a float target:
// surfaces too clear to draw, the node selection and the colour pass's alpha, transparency
// switched off, the parameter pass, the inputs of the normal pass with the uniforms it sets,
// textures switched off, and a grid of placed boxes drawn in batches against placement by
// placement in every face pass.
#include "RenderModeFixture.h"

#include "PlacementBatches.h"
#include "TempFolder.h"
#include "ZRArtisticEnumerator.h"
#include "ZRBitmapDIB.h"
#include "ZRGroupNode.h"
#include "ZRMaterial.h"
#include "ZRModmat.h"
#include "ZRNodeTestSupport.h"
#include "ZRSolidNode.h"

#include <array>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{

using rendermodetest::RenderModeTest;
using Rgba = std::array<float, 4>;

class FaceRenderer : public ZRArtisticEnumerator
{
public:
    using ZRArtisticEnumerator::m_bNewSample;
    using ZRArtisticEnumerator::m_bReflectiveOnly;
    using ZRArtisticEnumerator::m_bSkipOpaque;
    using ZRArtisticEnumerator::m_bSkipTransparent;
    using ZRArtisticEnumerator::ZRArtisticEnumerator;

    // Selection on with the filters (opaque only, transparent only, reflective only), or off.
    void Select(bool on, bool opaqueOnly = false, bool transparentOnly = false,
                bool reflectiveOnly = false)
    {
        m_bNewSample = on;
        m_bSkipTransparent = opaqueOnly;
        m_bSkipOpaque = transparentOnly;
        m_bReflectiveOnly = reflectiveOnly;
    }
};

// Placements of boxes, their materials and the list that holds them.
struct Scene
{
    ~Scene()
    {
        list.Clear(false);
        owned.clear();
    }
    ZRMaterial* Material(const ZRColor& textureColor, double transparency)
    {
        materials.push_back(std::make_unique<ZRMaterial>(ZRString("m"), textureColor));
        materials.back()->SetTransparency(transparency);
        return materials.back().get();
    }
    ZRTransformNode* Box(ZRMaterial* material,
                         const ZRColor& color = ZRColor(0.3f, 0.5f, 0.7f, 0.0f),
                         const ZRModmat& matrix = ZRModmat(), double size = 0.5)
    {
        ZRSolidNode* box =
            zrdisplaytest::BuildBoxNode(ZRPoint3D(-size, -size, -size), ZRPoint3D(size, size, size))
                .release();
        auto* placed = new ZRTransformNode(key++, matrix, 0.0, box, material, color);
        list.Append(placed);
        owned.emplace_back(placed);
        return placed;
    }

    std::vector<std::unique_ptr<ZRMaterial>> materials;
    std::vector<std::unique_ptr<ZRBaseNode>> owned;
    ZRNodeList list;
    unsigned key = 0x10101;
};

class ArtisticFacesTest : public RenderModeTest
{
protected:
    void SetUp() override
    {
        RenderModeTest::SetUp();
        m_textureOn = ZRDisplayInterface::m_bTextureOn;
        ASSERT_TRUE(m_view->MakeCurrent());
        m_renderer = std::make_unique<FaceRenderer>(m_di.get());
        m_renderer->Initialize();
        ASSERT_TRUE(m_renderer->IsInitialized());
    }
    void TearDown() override
    {
        ZRDisplayInterface::m_bTextureOn = m_textureOn;
        ZREnumerator::s_bBatchedDrawing = true;
        lumo::g_strShaderDirectory = "";
        ReleaseTarget();
        m_renderer->Terminate();
        m_renderer.reset();
        RenderModeTest::TearDown();
    }

    // A float colour target with depth of the view's size, bound.
    void BindTarget(int width, int height)
    {
        if (m_framebuffer == 0 || width != m_width || height != m_height)
        {
            ReleaseTarget();
            m_width = width;
            m_height = height;
            glGenTextures(1, &m_colour);
            glBindTexture(GL_TEXTURE_2D, m_colour);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, width, height, 0, GL_RGBA, GL_FLOAT,
                         nullptr);
            glBindTexture(GL_TEXTURE_2D, 0);
            glGenRenderbuffers(1, &m_depth);
            glBindRenderbuffer(GL_RENDERBUFFER, m_depth);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
            glGenFramebuffers(1, &m_framebuffer);
            glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_colour,
                                   0);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                      m_depth);
            ASSERT_EQ(GLenum(GL_FRAMEBUFFER_COMPLETE), glCheckFramebufferStatus(GL_FRAMEBUFFER));
        }
        glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        glViewport(0, 0, width, height);
    }
    void ReleaseTarget()
    {
        if (m_framebuffer == 0)
            return;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &m_framebuffer);
        glDeleteRenderbuffers(1, &m_depth);
        glDeleteTextures(1, &m_colour);
        m_framebuffer = m_depth = m_colour = 0;
    }

    // One face pass of the list in the view, on a cleared target.
    void Pass(Scene& scene, int pass, ZRViewInfo& view, int width, int height)
    {
        BindTarget(width, height);
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        glClearDepth(1.0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        double projection[16], modelView[16];
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        view.InitGLProjectionMatrix(0.0);
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        view.InitGLViewMatrix();
        glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
        scene.list.InitFaceFlags();
        m_renderer->SetViewInfo(&view);
        m_renderer->DrawSceneFaces(&scene.list, pass, projection, modelView);
    }
    // The centre of the plan view after one pass.
    Rgba Centre(Scene& scene, int pass)
    {
        Pass(scene, pass, *m_view, 64, 64);
        Rgba p{};
        glReadPixels(32, 32, 1, 1, GL_RGBA, GL_FLOAT, p.data());
        return p;
    }
    static bool Drawn(const Rgba& p) { return p[0] != 0 || p[1] != 0 || p[2] != 0 || p[3] != 0; }
    static void ExpectRgba(const Rgba& expected, const Rgba& actual, const std::string& what)
    {
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(expected[k], actual[k], 1e-6) << what << ", channel " << k;
    }

    std::unique_ptr<FaceRenderer> m_renderer;
    bool m_textureOn = true;
    unsigned m_framebuffer = 0, m_colour = 0, m_depth = 0;
    int m_width = 0, m_height = 0;
};

TEST_F(ArtisticFacesTest, SurfacesClearerThanTheLimitAreNeverDrawn)
{
    for (bool transparency : {true, false})
    {
        for (double t : {1.0, 0.9995})
        {
            Scene scene;
            ZRMaterial* material = scene.Material(ZRColor(0.2f, 0.4f, 0.6f, 0.0f), t);
            material->SetEmission(0.5);
            material->SetReflect(0.25);
            scene.Box(material);
            m_renderer->TransparencyEnable = transparency;
            for (int pass : {2, 3, 4, 5})
                EXPECT_EQ(t < 1.0, Drawn(Centre(scene, pass)))
                    << "transparency " << t << ", switch " << transparency << ", pass " << pass;
        }
    }
    // Without a material: flag 1 hides the node, a colour's alpha is its transparency.
    Scene scene;
    ZRTransformNode* flagged = scene.Box(nullptr, ZRColor(0.2f, 0.4f, 0.6f, 0.0f));
    flagged->SetFlag(1, true);
    EXPECT_FALSE(Drawn(Centre(scene, 2)));
    flagged->SetFlag(1, false);
    flagged->SetColor(ZRColor(0.2f, 0.4f, 0.6f, 0.3f));
    ExpectRgba({0.2f, 0.4f, 0.6f, 1.0f}, Centre(scene, 2), "colour alpha 0.3");
}

TEST_F(ArtisticFacesTest, SelectionFiltersAndTheAlphaOfTheColourPass)
{
    Scene scene;
    scene.Box(scene.Material(ZRColor(0.2f, 0.4f, 0.6f, 0.0f), 0.3));
    m_renderer->Select(false);
    ExpectRgba({0.2f, 0.4f, 0.6f, 1.0f}, Centre(scene, 2), "no selection");
    m_renderer->Select(true, false, true, false);
    ExpectRgba({0.2f, 0.4f, 0.6f, 0.91f}, Centre(scene, 2), "transparent only");
    m_renderer->Select(true, true, false, false);
    EXPECT_FALSE(Drawn(Centre(scene, 2)));
    m_renderer->Select(true, false, false, true);
    EXPECT_FALSE(Drawn(Centre(scene, 2)));
    // Passes other than the colour pass count surfaces up to 0.5 as opaque.
    m_renderer->Select(true, true, false, false);
    EXPECT_TRUE(Drawn(Centre(scene, 4)));
    scene.materials[0]->SetTransparency(0.7);
    EXPECT_FALSE(Drawn(Centre(scene, 4)));
    m_renderer->Select(true, false, true, false);
    EXPECT_TRUE(Drawn(Centre(scene, 4)));

    // A reflective opaque surface: drawn with its reflection as alpha by the reflective draw.
    Scene mirror;
    mirror.Box(mirror.Material(ZRColor(0.5f, 0.5f, 0.5f, 0.0f), 0.0))
        ->GetMaterial()
        ->SetReflect(0.4);
    m_renderer->Select(true, false, false, true);
    ExpectRgba({0.5f, 0.5f, 0.5f, 0.4f}, Centre(mirror, 2), "reflective only");
    m_renderer->Select(true, true, false, false);
    ExpectRgba({0.5f, 0.5f, 0.5f, 1.0f}, Centre(mirror, 2), "opaque only");
    m_renderer->Select(true, false, true, false);
    EXPECT_FALSE(Drawn(Centre(mirror, 2)));

    // Without a material a colour alpha of 0.3 is transparent in the colour pass only.
    Scene plain;
    plain.Box(nullptr, ZRColor(0.2f, 0.4f, 0.6f, 0.3f));
    m_renderer->Select(true, true, false, false);
    EXPECT_FALSE(Drawn(Centre(plain, 2)));
    ExpectRgba({0.0f, 0.3f, 0.0f, 0.0f}, Centre(plain, 3), "parameters, opaque only");
}

TEST_F(ArtisticFacesTest, WithTransparencyOffASurfaceCountsAsOpaque)
{
    Scene scene;
    ZRMaterial* material = scene.Material(ZRColor(0.2f, 0.4f, 0.6f, 0.0f), 0.8);
    material->SetReflect(0.25);
    material->SetFresnelReflectionOn(true);
    scene.Box(material);
    m_renderer->TransparencyEnable = false;
    m_renderer->Select(true, true, false, false);
    ExpectRgba({0.2f, 0.4f, 0.6f, 1.0f}, Centre(scene, 2), "opaque-only colour pass");
    ExpectRgba({0.0f, 0.25f, 1.0f, 0.0f}, Centre(scene, 4), "transparency off");
    m_renderer->TransparencyEnable = true;
    m_renderer->Select(false);
    ExpectRgba({0.8f, 0.25f, 1.0f, 0.0f}, Centre(scene, 4), "transparency on");
    m_renderer->ReflectionEnable = false;
    ExpectRgba({0.8f, 0.0f, 1.0f, 0.0f}, Centre(scene, 4), "reflection off");
}

TEST_F(ArtisticFacesTest, TheParameterPassWritesEmissionSpecularShadowAndMetal)
{
    Scene plain;
    ZRTransformNode* node = plain.Box(nullptr);
    ExpectRgba({0.0f, 0.3f, 0.0f, 0.0f}, Centre(plain, 3), "no material");
    node->SetFlag(9, true);
    ExpectRgba({0.0f, 0.3f, 1.0f, 0.0f}, Centre(plain, 3), "no material, flag 9");

    Scene scene;
    ZRMaterial* material = scene.Material(ZRColor(0.2f, 0.4f, 0.6f, 0.0f), 0.0);
    material->SetEmission(0.2);
    material->SetSpecular(0.6);
    material->SetMetallicReflectionOn(true);
    scene.Box(material);
    ExpectRgba({0.2f, 0.6f, 0.0f, 1.0f}, Centre(scene, 3), "material");
    // Other passes write plain white.
    ExpectRgba({1.0f, 1.0f, 1.0f, 1.0f}, Centre(scene, 6), "pass 6");
}

TEST_F(ArtisticFacesTest, TheNormalPassCarriesWavinessAndGloss)
{
    struct Case
    {
        bool on;
        double scale;
        float green, blue;
    };
    for (const Case& c : {Case{true, 0.004, 0.7f, 0.25f}, Case{true, -0.05, 0.0f, 0.25f},
                          Case{true, 0.0, 0.5f, 0.25f}, Case{false, 0.004, 0.5f, 0.0f}})
    {
        Scene scene;
        ZRMaterial* material = scene.Material(ZRColor(0.2f, 0.4f, 0.6f, 0.0f), 0.0);
        material->SetWavinessOn(c.on);
        material->SetWavinessScale(c.scale);
        material->SetWavinessLength(0.25);
        material->SetDiffuse(0.6);
        scene.Box(material);
        ExpectRgba({0.5f, c.green, c.blue, 0.4f}, Centre(scene, 5),
                   "waviness " + std::to_string(c.scale));
    }
    Scene plain;
    plain.Box(nullptr);
    ExpectRgba({0.5f, 0.5f, 0.0f, 1.0f}, Centre(plain, 5), "no material");
}

TEST_F(ArtisticFacesTest, TheNormalProgramGetsTheTexelSizeAndThePlacementsWavePhase)
{
    // A normal program from the shader folder that writes the two uniforms the hook sets.
    zr::test::TempFolder folder;
    std::ofstream(folder.File("realistic_deferred_worldSpaceNormal.vert"))
        << "#version 120\nvoid main() { gl_Position = ftransform(); }\n";
    std::ofstream(folder.File("realistic_deferred_worldSpaceNormal.frag"))
        << "#version 120\nuniform vec2 bumpMapTexelSize;\nuniform vec2 wavinessParameter;\n"
           "void main() { gl_FragColor = vec4(bumpMapTexelSize, wavinessParameter); }\n";
    lumo::g_strShaderDirectory = folder.Path().c_str();
    m_renderer->LoadShaders();
    lumo::g_strShaderDirectory = "";
    lumo::Shader& normals = m_renderer->GetShader(ZRArtisticEnumerator::ProgramWorldSpaceNormal);
    ASSERT_NE(0u, normals.GetProgram());

    std::vector<unsigned char> rows(8 * 4 * 3, 200);
    ZRBitmapDIB picture;
    picture.Create(8, 4, 24, rows.data());
    Scene scene;
    ZRMaterial* material = scene.Material(ZRColor(0.2f, 0.4f, 0.6f, 0.0f), 0.0);
    material->SetTextureBitmap(picture);
    material->SetBumpMapOn(true);
    material->SetWavinessOn(true);
    material->SetWavinessScale(0.002);
    ZRTransformNode* placement = scene.Box(material);
    // The texture's size is known once the GL has it.
    ASSERT_NE(0u, material->GetGLTexture());
    for (bool batched : {false, true})
    {
        ZREnumerator::s_bBatchedDrawing = batched;
        normals.Use();
        const Rgba p = Centre(scene, 5);
        normals.Unuse();
        const float phase = static_cast<float>(placement->TextureSeed() % 1280u) / 1280.0f;
        ExpectRgba({0.125f, 0.25f, phase, 128.0f}, p, batched ? "batched" : "by placement");
    }
}

TEST_F(ArtisticFacesTest, WithTexturesOffFacesShowTheTextureColourOnWhite)
{
    std::vector<unsigned char> rows(4 * 4 * 3);
    for (size_t i = 0; i < rows.size(); i += 3)
    {
        rows[i] = 0;       // blue
        rows[i + 1] = 255; // green
        rows[i + 2] = 0;   // red
    }
    ZRBitmapDIB picture;
    picture.Create(4, 4, 24, rows.data());
    Scene scene;
    ZRMaterial* material = scene.Material(ZRColor(0.2f, 0.4f, 0.6f, 0.0f), 0.0);
    material->SetTextureBitmap(picture);
    scene.Box(material);
    for (bool batched : {false, true})
    {
        ZREnumerator::s_bBatchedDrawing = batched;
        ZRDisplayInterface::m_bTextureOn = true;
        ExpectRgba({0.0f, 1.0f, 0.0f, 1.0f}, Centre(scene, 2), "textures on");
        ZRDisplayInterface::m_bTextureOn = false;
        ExpectRgba({0.2f, 0.4f, 0.6f, 1.0f}, Centre(scene, 2), "textures off");
    }
}

TEST_F(ArtisticFacesTest, EveryFacePassDrawsTheSameInBatchesAsPlacementByPlacement)
{
    Scene scene;
    std::vector<unsigned char> rows(4 * 4 * 3, 180);
    ZRBitmapDIB picture;
    picture.Create(4, 4, 24, rows.data());
    auto group = std::make_unique<ZRGroupNode>();
    for (int i = 0; i < 64; ++i)
    {
        const int x = i % 4, y = (i / 4) % 4, z = i / 16;
        const double turn = 0.3 * i;
        const ZRModmat m(std::cos(turn), std::sin(turn), 0, 0, -std::sin(turn), std::cos(turn), 0,
                         0, 0, 0, 1, 0, 1.0 + x * 3.6, 0.8 + y * 2.7, z * 2.0 - 3.0, 1);
        const ZRColor color(0.2f + 0.2f * x, 0.3f + 0.15f * y, 0.9f - 0.2f * z, 0.0f);
        ZRMaterial* material = nullptr;
        if (i % 3 != 0)
        {
            material = scene.Material(ZRColor(color.g, color.b, color.r, 0.0f), 0.0);
            material->SetEmission(0.1 * (i % 4));
            material->SetSpecular(0.05 * (i % 7));
            material->SetReflect(i % 5 == 0 ? 0.35 : 0.0);
            material->SetFresnelReflectionOn(i % 2 == 0);
            material->SetMetallicReflectionOn(i % 4 == 1);
            material->SetWavinessOn(i % 6 == 1);
            material->SetWavinessScale(0.003);
            material->SetWavinessLength(0.5);
            material->SetDiffuse(0.1 * (i % 9));
            if (i == 10)
                material->SetTextureBitmap(picture);
            if (i == 20)
                material->SetTransparency(0.3);
        }
        ZRTransformNode* placed = scene.Box(material, color, m, 0.6);
        if (i == 7)
            placed->SetFlag(16, true);
        if (i == 13)
            placed->SetFlag(9, true);
        if (i >= 56)
        {
            // The last row inside a group.
            scene.list.Remove(placed);
            group->Insert(placed);
            scene.owned.back().release();
        }
    }
    scene.list.Append(group.get());
    scene.owned.push_back(std::move(group));

    auto perspective =
        std::make_unique<ZRViewInfo>(nullptr, m_di.get(), ZRViewInfo::VIEW_PERSP, 12);
    perspective->SetScreenArea(ZRRect(0, 0, 96, 72));
    perspective->SetView(ZRPoint3D(-6, -10, 16), ZRPoint3D(7, 5, -2), ZRPoint3D(0, 0, 1), 1.0,
                         200.0);
    perspective->SetPerspectiveViewArea(ZRAngle(0.9));
    ASSERT_TRUE(perspective->MakeCurrent());

    const auto read = [&](int pass)
    {
        Pass(scene, pass, *perspective, 96, 72);
        std::vector<float> pixels(96 * 72 * 5);
        glReadPixels(0, 0, 96, 72, GL_RGBA, GL_FLOAT, pixels.data());
        glReadPixels(0, 0, 96, 72, GL_DEPTH_COMPONENT, GL_FLOAT, pixels.data() + 96 * 72 * 4);
        return pixels;
    };
    struct Case
    {
        int pass;
        bool select, opaqueOnly, transparentOnly, reflectiveOnly;
    };
    for (const Case& c : {Case{1, false, false, false, false}, Case{2, false, false, false, false},
                          Case{2, true, true, false, false}, Case{2, true, false, true, false},
                          Case{2, true, false, false, true}, Case{3, true, true, false, false},
                          Case{4, true, true, false, false}, Case{5, true, true, false, false},
                          Case{8, false, false, false, false}, Case{0, false, false, false, false}})
    {
        const std::string what = "pass " + std::to_string(c.pass) + " filters " +
                                 std::to_string(c.opaqueOnly) + std::to_string(c.transparentOnly) +
                                 std::to_string(c.reflectiveOnly);
        m_renderer->Select(c.select, c.opaqueOnly, c.transparentOnly, c.reflectiveOnly);
        ZREnumerator::s_bBatchedDrawing = false;
        const std::vector<float> single = read(c.pass);
        ZREnumerator::s_bBatchedDrawing = true;
        const auto before = scene.list.Batches().BatchedTotal();
        const std::vector<float> batched = read(c.pass);
        // Colours alike to the bit; depths within the rounding of placing the vertices on the
        // processor instead of by the placement's matrix.
        int differences = 0, covered = 0;
        const size_t colours = 96 * 72 * 4;
        for (size_t i = 0; i < colours; ++i)
            differences += single[i] != batched[i] ? 1 : 0;
        for (size_t i = colours; i < single.size(); ++i)
        {
            differences += std::fabs(single[i] - batched[i]) > 1e-6f ? 1 : 0;
            covered += single[i] < 1.0f ? 1 : 0;
        }
        EXPECT_EQ(0, differences) << what;
        // Transparent placements draw themselves; the others come from the batches.
        EXPECT_GT(covered, c.transparentOnly ? 20 : 300) << what;
        if (!c.transparentOnly)
        {
            EXPECT_GT(scene.list.Batches().BatchedTotal() - before, 5u) << what;
        }
        // The hook's state does not outlast the pass.
        GLboolean mask[4];
        glGetBooleanv(GL_COLOR_WRITEMASK, mask);
        EXPECT_TRUE(mask[0] && mask[3]) << what;
        EXPECT_FALSE(glIsEnabled(GL_CULL_FACE)) << what;
    }
    perspective->MakeNotCurrent();
    ASSERT_TRUE(m_view->MakeCurrent());
}

} // namespace
