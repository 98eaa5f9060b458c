// Scope: the styled renderers' pictures for the ray passes, read back on the off-screen
// context: the captured view background (1 x 1 without a background picture, the picture's
// size capped by the view's, linear light) that the environment look-up reads, and the texture
// copies (the mipmap level within the size limit, read once per scene, squared bytes, wrap
// modes, each textured triangle naming its texture).
#include "RenderModeFixture.h"

#include "EnvironmentImage.h"
#include "Ray.h"
#include "RaytraceTriangle.h"
#include "SampleStore.h"
#include "ZRBitmapDIB.h"
#include "ZREnumeratorEx.h"
#include "ZRMaterial.h"
#include "ZRModmat.h"
#include "ZRNodeTestSupport.h"
#include "ZRSolidNode.h"
#include "ZRViewBackground.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace
{

using rendermodetest::RenderModeTest;

class CaptureRenderer : public ZREnumeratorEx
{
public:
    explicit CaptureRenderer(ZRDisplayInterface* di) : ZREnumeratorEx(di) {}
};

// A picture of one colour (red, green, blue bytes).
ZRBitmapDIB Uniform(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    std::vector<unsigned char> rows(static_cast<size_t>(width) * height * 3);
    for (size_t i = 0; i < rows.size(); i += 3)
    {
        rows[i] = b;
        rows[i + 1] = g;
        rows[i + 2] = r;
    }
    ZRBitmapDIB picture;
    picture.Create(width, height, 24, rows.data());
    return picture;
}

class CaptureTest : public RenderModeTest
{
protected:
    void SetUp() override
    {
        RenderModeTest::SetUp();
        ClearSampleCaches();
        ASSERT_TRUE(m_view->MakeCurrent());
        m_view->m_cTotalViewArea = m_view->m_cViewArea;
        m_view->m_cTotalScreenArea = m_view->m_cScreenArea;
        m_pRenderer = std::make_unique<CaptureRenderer>(m_di.get());
        m_pRenderer->SetViewInfo(m_view.get());
    }
    void TearDown() override
    {
        m_pRenderer.reset();
        ClearSampleCaches();
        RenderModeTest::TearDown();
    }

    // A texture material in the display's server.
    ZRMaterial* AddMaterial(const char* name, const ZRBitmapDIB& picture)
    {
        auto* material = new ZRMaterial(ZRString(name), ZRColor(0.0f, 0.0f, 1.0f, 0.0f));
        material->SetTextureBitmap(picture);
        EXPECT_TRUE(m_di->GetMaterialServer().AddMaterialToCache(material));
        return material;
    }

    static std::vector<std::uint8_t> Texel(const TextureImage& image, int x, int y)
    {
        const size_t at = (static_cast<size_t>(y) * image.width + x) * 4;
        return {image.pixels.begin() + static_cast<long>(at),
                image.pixels.begin() + static_cast<long>(at + 4)};
    }

    std::unique_ptr<CaptureRenderer> m_pRenderer;
};

TEST_F(CaptureTest, TheBackgroundIsCapturedInLinearLightAtMostAtTheViewsSize)
{
    // No background material: one pixel of the renderer's background colour.
    ZRColorValues::m_Background = ZRColor(128 / 255.0f, 200 / 255.0f, 1.0f, 0.0f);
    m_pRenderer->RenderBackground();
    EXPECT_EQ(1, g_backgroundWidth);
    EXPECT_EQ(1, g_backgroundHeight);
    EXPECT_EQ((std::vector<std::uint8_t>{64, 156, 255, 255}), g_backgroundImage);
    EXPECT_EQ(0, m_pRenderer->GetStage());

    // A 4 x 4 picture takes its own size; a 100 x 50 one is cut to the 64 pixels of the view.
    AddMaterial("Small", Uniform(4, 4, 200, 128, 1));
    AddMaterial("Wide", Uniform(100, 50, 255, 1, 128));
    ZRViewBackground background;
    background.m_bEnabled = true;
    background.m_strMaterial = "Small";
    m_view->SetViewBackground(background);
    m_pRenderer->RenderBackground();
    ASSERT_EQ(4, g_backgroundWidth);
    ASSERT_EQ(4, g_backgroundHeight);
    for (size_t i = 0; i < g_backgroundImage.size(); i += 4)
        ASSERT_EQ((std::vector<std::uint8_t>{156, 64, 0, 255}),
                  std::vector<std::uint8_t>(g_backgroundImage.begin() + static_cast<long>(i),
                                            g_backgroundImage.begin() + static_cast<long>(i + 4)))
            << i / 4;
    background.m_strMaterial = "Wide";
    m_view->SetViewBackground(background);
    m_pRenderer->RenderBackground();
    EXPECT_EQ(64, g_backgroundWidth);
    EXPECT_EQ(50, g_backgroundHeight);
    EXPECT_EQ(64u * 50 * 4, g_backgroundImage.size());

    // The environment look-up reads this very picture.
    Ray ray;
    ray.Init(ZRPoint3D(0, 0, 0), ZRPoint3D(1, 0.2, 0.3), RayOptions{});
    const ZRColor seen = SampleEnvironment(ray, ZRPoint3D(1, 0.1, 0.2), 1.0, 1.0);
    EXPECT_NEAR(255 / 255.0f, seen.r, 1e-6);
    EXPECT_NEAR(0.0f, seen.g, 1e-6);
    EXPECT_NEAR(64 / 255.0f, seen.b, 1e-6);
    // The view keeps its own areas and target.
    EXPECT_EQ(64.0, m_view->GetScreenArea().Width());
    EXPECT_EQ(GL_NO_ERROR, glGetError());
}

TEST_F(CaptureTest, TexturesAreReadOnceAtTheLevelWithinTheLimit)
{
    ZRMaterial* wood = AddMaterial("Wood", Uniform(2048, 1024, 128, 200, 255));
    wood->SetAlternateU(true);
    ZRMaterial* plain = new ZRMaterial(ZRString("Plain"), ZRColor(0.3f, 0.3f, 0.3f, 0.0f));
    ASSERT_TRUE(m_di->GetMaterialServer().AddMaterialToCache(plain));
    ZRSolidNode* box =
        zrdisplaytest::BuildBoxNode(ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1)).release();
    ZRNodeList list;
    auto textured = std::make_unique<ZRTransformNode>(1, ZRModmat(), 0.0, box, wood,
                                                      ZRColor(1.0f, 1.0f, 1.0f, 0.0f));
    auto untextured = std::make_unique<ZRTransformNode>(2, ZRModmat(), 0.0, box, plain,
                                                        ZRColor(1.0f, 1.0f, 1.0f, 0.0f));
    list.Append(textured.get());
    list.Append(untextured.get());
    m_pRenderer->m_sceneBox = ZRCube(ZRPoint3D(-10, -10, -10), ZRPoint3D(10, 10, 10));
    ASSERT_TRUE(m_pRenderer->BuildRaytraceScene(&list, m_pRenderer->m_sceneBox.min,
                                                m_pRenderer->m_sceneBox.max, false, false));
    ASSERT_EQ(24u, g_sampleTriangles.size());

    m_pRenderer->CacheRaytraceTextures(256);
    EXPECT_EQ(0, m_pRenderer->GetStage());
    const unsigned name = wood->GetGLTexture();
    ASSERT_NE(0u, name);
    ASSERT_EQ(1u, g_textureTexelCache.size());
    const TextureImage& image = g_textureTexelCache.at(name);
    EXPECT_EQ(name, image.name);
    EXPECT_EQ(256, image.width);
    EXPECT_EQ(128, image.height);
    EXPECT_EQ(TextureImage::WrapMirror, image.wrapU);
    EXPECT_EQ(TextureImage::WrapRepeat, image.wrapV);
    EXPECT_EQ((std::vector<std::uint8_t>{64, 156, 255, 255}), Texel(image, 0, 0));
    EXPECT_EQ((std::vector<std::uint8_t>{64, 156, 255, 255}), Texel(image, 255, 127));
    for (size_t i = 0; i < g_sampleTriangles.size(); ++i)
        EXPECT_EQ(i < 12 ? name : 0u, g_sampleTriangles[i].textureId) << i;

    // Within the scene the copy is not read again, even when the texture changed.
    glBindTexture(GL_TEXTURE_2D, name);
    const std::vector<std::uint8_t> black(256 * 128 * 4, 0);
    glTexSubImage2D(GL_TEXTURE_2D, 3, 0, 0, 256, 128, GL_RGBA, GL_UNSIGNED_BYTE, black.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    m_pRenderer->CacheRaytraceTextures(256);
    EXPECT_EQ((std::vector<std::uint8_t>{64, 156, 255, 255}),
              Texel(g_textureTexelCache.at(name), 0, 0));
    // A new scene reads it anew; a limit no level meets reads nothing but still names it.
    ClearSampleCaches();
    ASSERT_TRUE(m_pRenderer->BuildRaytraceScene(&list, m_pRenderer->m_sceneBox.min,
                                                m_pRenderer->m_sceneBox.max, false, false));
    m_pRenderer->CacheRaytraceTextures(1024);
    EXPECT_EQ(1024, g_textureTexelCache.at(name).width);
    ClearSampleCaches();
    ASSERT_TRUE(m_pRenderer->BuildRaytraceScene(&list, m_pRenderer->m_sceneBox.min,
                                                m_pRenderer->m_sceneBox.max, false, false));
    m_pRenderer->CacheRaytraceTextures(0);
    EXPECT_TRUE(g_textureTexelCache.empty());
    EXPECT_EQ(name, g_sampleTriangles[0].textureId);
    EXPECT_EQ(GL_NO_ERROR, glGetError());

    list.Clear(false);
}

} // namespace
