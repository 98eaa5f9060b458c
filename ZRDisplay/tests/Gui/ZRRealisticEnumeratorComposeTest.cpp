// Scope: the realistic picture composed from a composition texture on the off-screen context,
// read back against a processor reference of the post-process: sensor, both tone maps, image
// settings and their saturation weights; the pixelated, normalised previews; bloom and glows
// only in a final picture with bloom on; no glow for an LED hidden behind a wall.
#include "RealisticRendererFixture.h"

#include "ZRLightNode.h"
#include "ZRLightParameter.h"
#include "ZRPhotonMap.h"

#include <algorithm>
#include <cmath>

namespace
{

using namespace realistictest;

using Rgb = std::array<double, 3>;

struct ImageSettings
{
    double whiteKey = 1.0;
    double brightness = 0.0;
    double contrast = 0.0;
    double saturation = 0.0;
    bool exponential = false;
};

// The post-process of one composition value on the processor (grain left out), clamped to
// the 0..1 of the displayed picture.
Rgb PostProcess(Rgb c, const ImageSettings& s)
{
    const double gamma = 2.0;
    for (double& v : c)
        v = std::pow(std::max(v, 0.0), 1.0 / gamma);
    if (!s.exponential)
    {
        for (double& v : c)
        {
            v = v * (1.0 + v / s.whiteKey) / (1.0 + v);
            v += s.brightness - 0.04;
            v = (s.contrast + 0.08 + 1.0) * (v - 0.5) + 0.5;
        }
        const double m = c[0] * 0.299 + c[1] * 0.587 + c[2] * 0.144;
        for (double& v : c)
            v = (s.saturation + 1.0) * (v - m) + m;
    }
    else
    {
        const double m =
            (*std::max_element(c.begin(), c.end()) + *std::min_element(c.begin(), c.end())) / 2.0;
        for (double& v : c)
        {
            v = (s.saturation + 1.0) * (v - m) + m;
            v += ((s.contrast + 1.0) * (m - 0.5) + 0.5) - m;
            v += s.brightness;
            v = std::pow(std::max(v, 0.0), gamma);
            v = v / (std::exp(-1.5 * v) + v);
            v = std::pow(v, 1.0 / gamma);
        }
    }
    for (double& v : c)
        v = std::clamp(v, 0.0, 1.0);
    return c;
}

class RealisticComposeTest : public RealisticRendererTest
{
protected:
    void SetUp() override
    {
        RealisticRendererTest::SetUp();
        m_scene.Box(m_scene.Material(ZRColor(0.3f, 0.5f, 0.7f, 0.0f)), ZRPoint3D(-0.5, -0.5, -0.5),
                    ZRPoint3D(0.5, 0.5, 0.5));
        // One frame sets up the picture's size and framebuffer.
        Frame(m_scene);
        m_width = m_renderer->Width();
        // Grain of noise 128/255: too faint to count.
        std::vector<unsigned char> grey(128 * 128 * 4, 128);
        glBindTexture(GL_TEXTURE_2D, m_renderer->m_texNoise);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 128, 128, GL_RGBA, GL_UNSIGNED_BYTE, grey.data());
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    void TearDown() override
    {
        if (m_texture != 0)
            glDeleteTextures(1, &m_texture);
        RealisticRendererTest::TearDown();
    }

    // A float composition whose texel (x, y) is value(x, y).
    void Composition(const std::function<Rgb(int, int)>& value)
    {
        std::vector<float> texels(static_cast<size_t>(m_width) * m_width * 3);
        for (int y = 0; y < m_width; ++y)
            for (int x = 0; x < m_width; ++x)
            {
                const Rgb c = value(x, y);
                for (int k = 0; k < 3; ++k)
                    texels[(static_cast<size_t>(y) * m_width + x) * 3 + k] =
                        static_cast<float>(c[k]);
            }
        if (m_texture == 0)
            glGenTextures(1, &m_texture);
        glBindTexture(GL_TEXTURE_2D, m_texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB32F, m_width, m_width, 0, GL_RGB, GL_FLOAT,
                     texels.data());
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    // Composes the texture as pass `pass` of `passes` (-1: the final picture) with the
    // settings; returns the window's pixels.
    std::vector<float> Compose(const ImageSettings& s, int pass = -1, int passes = 1)
    {
        m_di->SetModelBrightness(s.brightness);
        m_di->SetModelContrast(s.contrast);
        m_di->SetModelSaturation(s.saturation);
        m_renderer->m_bExpToneMapping = s.exponential;
        m_renderer->m_exposure.whiteKey = s.whiteKey;
        m_renderer->m_dQuality = 1.0;
        m_renderer->SetAntiAliasPasses(passes);
        m_renderer->SetCurrentAntiAliasPass(pass);
        m_renderer->ComposeImage(m_texture);
        std::vector<float> pixels(static_cast<size_t>(m_width) * m_width * 4);
        glReadPixels(0, 0, m_width, m_width, GL_RGBA, GL_FLOAT, pixels.data());
        return pixels;
    }

    Scene m_scene;
    int m_width = 0;
    GLuint m_texture = 0;
};

TEST_F(RealisticComposeTest, TheFinalPictureIsThePostProcessOfTheComposition)
{
    struct Case
    {
        Rgb colour;
        ImageSettings settings;
    };
    const ImageSettings plain;
    ImageSettings keyed;
    keyed.whiteKey = 4.0;
    keyed.brightness = 0.1;
    keyed.contrast = 0.2;
    keyed.saturation = 0.3;
    // Without colour: the grey of the saturation weights (0.299, 0.587, 0.144).
    ImageSettings grey;
    grey.saturation = -1.0;
    ImageSettings exponential = keyed;
    exponential.exponential = true;
    ImageSettings exponentialGrey = grey;
    exponentialGrey.exponential = true;
    const Case cases[] = {
        {{0.0, 0.1, 0.25}, plain},
        {{0.5, 0.9, 2.0}, plain},
        {{0.3, 0.6, 0.1}, keyed},
        {{4.0, 0.02, 0.7}, keyed},
        {{1.0, 0.0, 0.0}, grey},
        {{0.0, 1.0, 0.0}, grey},
        {{0.0, 0.0, 1.0}, grey},
        {{0.3, 0.6, 0.1}, exponential},
        {{3.0, 0.2, 0.05}, exponential},
        {{0.0, 0.0, 1.0}, exponentialGrey},
        {{0.8, 0.4, 0.2}, exponentialGrey},
    };
    for (const Case& c : cases)
    {
        Composition([&](int, int) { return c.colour; });
        const std::vector<float> pixels = Compose(c.settings);
        const Rgb expected = PostProcess(c.colour, c.settings);
        const float* p = &pixels[(static_cast<size_t>(20) * m_width + 30) * 4];
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(expected[k], p[k], 1.0 / 255)
                << c.colour[0] << " " << c.colour[1] << " " << c.colour[2] << " channel " << k
                << (c.settings.exponential ? " exp" : "");
    }
    // A white key of 1 leaves the sensor value as it is, c (1 + c) / (1 + c) = c: a grey 0.25
    // is sensed as 0.5 and only the brightness and contrast move it.
    Composition([](int, int) { return Rgb{0.25, 0.25, 0.25}; });
    EXPECT_NEAR(1.08 * (0.5 - 0.04 - 0.5) + 0.5, Compose(plain)[0], 1.0 / 255);
}

TEST_F(RealisticComposeTest, PreviewsShowNormalisedBlocksThatShrinkAndTheFinalPictureNone)
{
    // Texel pairs share a value, so that a block's centre falls inside one value.
    const auto value = [](int x, int y) {
        return Rgb{((x + 1) / 2) / 40.0, ((y + 1) / 2) / 40.0, 0.05};
    };
    Composition(value);
    const ImageSettings plain;
    struct Case
    {
        int pass, passes, block;
    };
    for (const Case& c : {Case{0, 6, 16}, Case{3, 6, 8}, Case{-1, 6, 1}, Case{6, 6, 1}})
    {
        const std::vector<float> pixels = Compose(plain, c.pass, c.passes);
        const bool preview = c.pass >= 0 && c.pass < c.passes;
        const double scale = preview ? static_cast<double>(c.passes) / (c.pass + 1) : 1.0;
        int wrong = 0;
        for (int y = 0; y < m_width; ++y)
            for (int x = 0; x < m_width; ++x)
            {
                // The texel at the centre of the pixel's block.
                const int bx = preview ? x / c.block * c.block + c.block / 2 : x;
                const int by = preview ? y / c.block * c.block + c.block / 2 : y;
                Rgb source = value(bx, by);
                for (double& v : source)
                    v *= scale;
                const Rgb expected = PostProcess(source, plain);
                const float* p = &pixels[(static_cast<size_t>(y) * m_width + x) * 4];
                for (int k = 0; k < 2; ++k)
                    wrong += std::abs(expected[k] - p[k]) > 1.0 / 255 ? 1 : 0;
            }
        EXPECT_EQ(0, wrong) << "pass " << c.pass << " of " << c.passes;
    }
}

TEST_F(RealisticComposeTest, OnlyAFinalPictureWithBloomBuildsABloomMapAndDrawsGlows)
{
    Composition([](int x, int) { return Rgb{x < 32 ? 20.0 : 0.1, 0.1, 0.1}; });
    struct Case
    {
        double bloom;
        int pass;
        int maps;
    };
    // Just beside the bright half: what the bloom spreads.
    std::vector<float> besideBright;
    for (const Case& c : {Case{0.0, -1, 0}, Case{0.5, 2, 0}, Case{0.5, -1, 1}})
    {
        m_renderer->m_dBloomIntensity = c.bloom;
        m_renderer->bloomMaps = m_renderer->glowDraws = 0;
        const std::vector<float> pixels = Compose(ImageSettings(), c.pass, 6);
        besideBright.push_back(pixels[(static_cast<size_t>(32) * m_width + 34) * 4]);
        EXPECT_EQ(c.maps, m_renderer->bloomMaps) << c.bloom << " " << c.pass;
        EXPECT_EQ(c.maps, m_renderer->glowDraws) << c.bloom << " " << c.pass;
    }
    EXPECT_GT(besideBright[2], besideBright[0] + 0.05f);
    EXPECT_EQ(GLenum(GL_NO_ERROR), glGetError());
}

TEST_F(RealisticComposeTest, APreviewMarksThePointOfAutoFocus)
{
    Composition([](int, int) { return Rgb{0.0, 0.0, 0.0}; });
    m_renderer->m_dDoFAutoFocusX = 0.5;
    m_renderer->m_dDoFAutoFocusY = 0.5;
    m_renderer->m_bDoFAutoFocus = true;
    m_renderer->m_bPerspective = true;
    m_renderer->SetAntiAliasPasses(6);
    m_renderer->SetCurrentAntiAliasPass(0);
    const auto preview = [this](bool depthOfField)
    {
        m_renderer->m_bDoFEnable = depthOfField;
        m_renderer->PresentAsTheViewDoes(m_texture);
        std::vector<float> pixels(static_cast<size_t>(m_width) * m_width * 4);
        glReadPixels(0, 0, m_width, m_width, GL_RGBA, GL_FLOAT, pixels.data());
        return pixels;
    };
    const std::vector<float> plain = preview(false);
    const std::vector<float> marked = preview(true);
    // The marker at (0.5, 0.5), pixel 48, spans 0.05 of the view to either side.
    const auto red = [this](const std::vector<float>& p, int x, int y)
    { return p[(static_cast<size_t>(y) * m_width + x) * 4]; };
    EXPECT_GT(red(marked, 48, 48), red(plain, 48, 48) + 0.2f);
    EXPECT_GT(red(marked, 47, 49), red(plain, 47, 49) + 0.2f);
    EXPECT_FLOAT_EQ(red(plain, 40, 48), red(marked, 40, 48));
    EXPECT_FLOAT_EQ(red(plain, 10, 10), red(marked, 10, 10));
    m_renderer->m_bPerspective = false;
}

TEST_F(RealisticComposeTest, APreviewOfADarkSceneShowsItsMessageAtTheBottom)
{
    if (ZRViewInfo::s_pCurrentFont == nullptr)
        GTEST_SKIP() << "no font for the views";
    Composition([](int, int) { return Rgb{0.0, 0.0, 0.0}; });
    m_renderer->SetAntiAliasPasses(6);
    m_renderer->SetCurrentAntiAliasPass(0);
    const auto preview = [this](bool message)
    {
        m_renderer->m_bShowMessageText = message;
        m_renderer->PresentAsTheViewDoes(m_texture);
        std::vector<float> pixels(static_cast<size_t>(m_width) * m_width * 4);
        glReadPixels(0, 0, m_width, m_width, GL_RGBA, GL_FLOAT, pixels.data());
        return pixels;
    };
    const std::vector<float> plain = preview(false);
    const std::vector<float> message = preview(true);
    // Only the rows around y = -0.9 (pixel 3) change: the box and the text over it.
    int changedLow = 0, changedHigh = 0;
    for (int y = 0; y < m_width; ++y)
        for (int x = 0; x < m_width; ++x)
        {
            const size_t i = (static_cast<size_t>(y) * m_width + x) * 4;
            const bool changed = std::abs(plain[i] - message[i]) > 0.01f;
            (y < 8 ? changedLow : changedHigh) += changed ? 1 : 0;
        }
    EXPECT_GT(changedLow, m_width);
    EXPECT_EQ(0, changedHigh);
    m_renderer->m_bShowMessageText = false;
}

TEST_F(RealisticComposeTest, AnLedHiddenBehindAWallGetsNoGlow)
{
    Scene scene;
    scene.Box(scene.Material(ZRColor(0.5f, 0.5f, 0.5f, 0.0f)), ZRPoint3D(-0.9, -0.9, -3.0),
              ZRPoint3D(-0.1, -0.1, -2.5));
    const auto led = [&scene](const ZRPoint3D& at)
    {
        ZRLightParameter parameter;
        parameter.m_bOn = true;
        parameter.m_nType = 3;
        parameter.m_dIntensity = 80.0;
        parameter.m_cColor = ZRColor(1.0f, 0.5f, 0.2f, 0.0f);
        auto* light = new ZRLightNode(parameter, nullptr);
        light->m_cPosition = at;
        light->m_cTarget = at - ZRPoint3D(0, 0, 1);
        scene.list.Append(light);
        scene.owned.emplace_back(light);
    };
    // One beside the wall, one under it (the plan view looks down); the ray towards the eye
    // starts 2 units in front of the light.
    led(ZRPoint3D(0.5, 0.5, -6.0));
    led(ZRPoint3D(-0.5, -0.5, -6.0));
    std::vector<ZRRealisticEnumerator::GlowRecord> glows;
    size_t leds = 0;
    m_renderer->afterPass = [&](RealisticRenderer& renderer, int pass)
    {
        if (pass != 8)
            return;
        leds = ZRPhotonMap::s_sceneLights.size();
        renderer.CollectGlows();
        glows = renderer.m_aGlowRecords;
    };
    m_renderer->SetSceneDirtyFlag(true);
    Frame(scene);
    EXPECT_EQ(2u, leds);
    ASSERT_EQ(1u, glows.size());
    EXPECT_NEAR(0.5, glows[0].position[0], 1e-6);
    EXPECT_NEAR(0.5, glows[0].position[1], 1e-6);
    EXPECT_GT(glows[0].alpha, 0.0);
    // The colour of the entry: the squared light colour.
    EXPECT_NEAR(0.25, glows[0].colour[1], 1e-6);
}

} // namespace
