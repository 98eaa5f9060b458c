// Scope: the styled renderers' full-screen draws and filter programs on float textures: the
// 5 x 5 minimum filter on one black texel, the bilateral pass whose weights all vanish and one
// whose range differs everywhere, the weighted quad under additive blending, and the minimum,
// maximum and bilateral programs against a processor evaluation of their formulas on a seeded
// random texture.
#include "Gui/ImageFilters.h"
#include "Gui/Shader.h"

#include "ShaderPassFixture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace
{

constexpr int kW = 24;
constexpr int kH = 16;

class ImageFiltersTest : public zrdisplaytest::ShaderPassFixture
{
protected:
    void SetUp() override
    {
        ShaderPassFixture::SetUp();
        lumo::g_strShaderDirectory = "";
        m_quad = glGenLists(1);
        glNewList(m_quad, GL_COMPILE);
        glBegin(GL_QUADS);
        glTexCoord2f(0, 0);
        glVertex2f(-1, -1);
        glTexCoord2f(1, 0);
        glVertex2f(1, -1);
        glTexCoord2f(1, 1);
        glVertex2f(1, 1);
        glTexCoord2f(0, 1);
        glVertex2f(-1, 1);
        glEnd();
        glEndList();
    }
    void TearDown() override
    {
        for (auto& entry : m_shaders)
            entry.second->Release();
        glDeleteLists(m_quad, 1);
        if (m_framebuffer != 0)
            glDeleteFramebuffers(1, &m_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        ShaderPassFixture::TearDown();
    }

    lumo::Shader& Program(const std::string& name)
    {
        for (auto& entry : m_shaders)
            if (entry.first == name)
                return *entry.second;
        m_shaders.emplace_back(name, std::make_unique<lumo::Shader>());
        EXPECT_TRUE(m_shaders.back().second->Load(name.c_str(), false)) << name;
        return *m_shaders.back().second;
    }
    // Binds a w x h float target cleared to the colour.
    unsigned Target(int w, int h, const std::vector<float>& clear = {0, 0, 0, 0})
    {
        const unsigned texture = FloatTexture(w, h, {});
        if (m_framebuffer == 0)
            glGenFramebuffers(1, &m_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        EXPECT_EQ(GLenum(GL_FRAMEBUFFER_COMPLETE), glCheckFramebufferStatus(GL_FRAMEBUFFER));
        glViewport(0, 0, w, h);
        glDisable(GL_BLEND);
        glDisable(GL_DEPTH_TEST);
        glClearColor(clear[0], clear[1], clear[2], clear[3]);
        glClear(GL_COLOR_BUFFER_BIT);
        return texture;
    }
    static std::vector<float> Read(int w, int h)
    {
        std::vector<float> pixels(static_cast<size_t>(w) * h * 4);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_FLOAT, pixels.data());
        return pixels;
    }
    // One pass of the program over the domain into a new target of the domain's size.
    std::vector<float> Filter(const std::string& program, unsigned domain, int w, int h,
                              double angle = 0.0, unsigned range = 0, double radius = 0.0)
    {
        Target(w, h);
        zrdisplay::FilterPass pass;
        pass.shader = &Program(program);
        pass.domain = domain;
        pass.width = w;
        pass.height = h;
        pass.angle = angle;
        pass.range = range;
        pass.rangeRadius = radius;
        if (range != 0)
            zrdisplay::DrawBilateralPass(pass, m_quad);
        else
            zrdisplay::DrawGaussianPass(pass, m_quad);
        GLint current = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &current);
        EXPECT_EQ(0, current);
        GLint bound = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        EXPECT_EQ(0, bound);
        return Read(w, h);
    }

    static size_t At(int w, int x, int y) { return (static_cast<size_t>(y) * w + x) * 4; }

    unsigned m_quad = 0;
    unsigned m_framebuffer = 0;
    std::vector<std::pair<std::string, std::unique_ptr<lumo::Shader>>> m_shaders;
};

TEST_F(ImageFiltersTest, MinimumOfOneBlackTexelBlackensTheBlockWithoutItsCorners)
{
    const int n = 9, c = 4;
    std::vector<float> texels(n * n * 4, 1.0f);
    for (int k = 0; k < 4; ++k)
        texels[At(n, c, c) + k] = 0.0f;
    const std::vector<float> out = Filter("min5x5", FloatTexture(n, n, texels), n, n);
    int black = 0;
    for (int y = 0; y < n; ++y)
    {
        for (int x = 0; x < n; ++x)
        {
            const int dx = std::abs(x - c), dy = std::abs(y - c);
            const bool inBlock = dx <= 2 && dy <= 2 && dx + dy < 4;
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(inBlock ? 0.0f : 1.0f, out[At(n, x, y) + k]) << x << "," << y;
            black += inBlock ? 1 : 0;
        }
    }
    EXPECT_EQ(21, black);
}

TEST_F(ImageFiltersTest, BilateralPassesWithoutWeightsOrWithARangeThatDiffersEverywhere)
{
    std::mt19937 random(5);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<float> domain(kW * kH * 4), ramp(kW * kH * 4);
    for (float& v : domain)
        v = unit(random);
    // Each texel's range lies 100 from its neighbours' along x.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int k = 0; k < 3; ++k)
                ramp[At(kW, x, y) + k] = 100.0f * x;
    const unsigned d = FloatTexture(kW, kH, domain);
    const unsigned r = FloatTexture(kW, kH, ramp);

    // No range admits any tap: opaque white.
    std::vector<float> out = Filter("bilateralRGBA_rotatable5", d, kW, kH, 0.0, r, 0.0);
    for (float v : out)
        ASSERT_EQ(1.0f, v);
    // Every tap but the centre weighs nothing: the centre texel is kept.
    out = Filter("bilateralRGBA_rotatable5", d, kW, kH, 0.0, r, 1.0);
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_NEAR(domain[i], out[i], 1e-6) << i;
}

TEST_F(ImageFiltersTest, AWeightedQuadUnderAdditiveBlendingAddsItsShareWithAlpha)
{
    const unsigned texture = FloatTexture(2, 2, std::vector<float>(16, 0.0f));
    std::vector<float> texel{0.4f, 0.8f, 1.0f, 0.6f};
    std::vector<float> texels;
    for (int i = 0; i < 4; ++i)
        texels.insert(texels.end(), texel.begin(), texel.end());
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 2, 2, GL_RGBA, GL_FLOAT, texels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    Target(8, 8, {0.1f, 0.2f, 0.3f, 0.4f});
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    zrdisplay::DrawTexturedQuad(texture, 0.25);
    glDisable(GL_BLEND);
    const std::vector<float> out = Read(8, 8);
    const float expected[4] = {0.2f, 0.4f, 0.55f, 0.55f};
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_NEAR(expected[i % 4], out[i], 1e-6) << i;
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_EQ(1.0f, colour[0] + colour[1] + colour[2] + colour[3] - 3.0f);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
}

// The programs' formulas evaluated here: texels fetched at the nearest texel, clamped to the
// border, as the filters' textures are.
struct Image
{
    int w, h;
    const std::vector<float>& v;
    float Fetch(double x, double y, int k) const
    {
        const int ix = std::clamp(static_cast<int>(std::floor(x)), 0, w - 1);
        const int iy = std::clamp(static_cast<int>(std::floor(y)), 0, h - 1);
        return v[(static_cast<size_t>(iy) * w + ix) * 4 + k];
    }
};

TEST_F(ImageFiltersTest, ProgramsMatchTheirFormulasOnARandomTexture)
{
    std::mt19937 random(20240611);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<float> domain(kW * kH * 4), range(kW * kH * 4);
    for (float& v : domain)
        v = unit(random);
    // A range of a few plateaus with noise, so that some taps count and others hardly.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int k = 0; k < 4; ++k)
                range[At(kW, x, y) + k] =
                    0.3f * static_cast<float>((x / 5 + y / 4) % 3) + 0.05f * unit(random);
    const unsigned d = FloatTexture(kW, kH, domain);
    const unsigned r = FloatTexture(kW, kH, range);
    const Image dom{kW, kH, domain}, ran{kW, kH, range};

    for (bool minimum : {true, false})
    {
        const std::vector<float> out = Filter(minimum ? "min5x5" : "max5x5", d, kW, kH);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                for (int k = 0; k < 4; ++k)
                {
                    float expected = minimum ? 1.0f : 0.0f;
                    for (int j = -2; j <= 2; ++j)
                        for (int i = -2; i <= 2; ++i)
                            if (std::abs(i) + std::abs(j) < 4)
                            {
                                const float t = dom.Fetch(x + 0.5 + i, y + 0.5 + j, k);
                                expected = minimum ? std::min(expected, t) : std::max(expected, t);
                            }
                    ASSERT_EQ(expected, out[At(kW, x, y) + k]) << minimum << " " << x << "," << y;
                }
    }

    const double radius = 0.4;
    for (double angle : {0.0, 0.25 * M_PI, 0.5 * M_PI, 0.75 * M_PI})
    {
        const std::vector<float> out =
            Filter("bilateralRGBA_rotatable5", d, kW, kH, angle, r, radius);
        const double omegaRange = radius * 0.5;
        const double cosA = std::cos(angle), sinA = std::sin(angle);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
            {
                const double cx = x + 0.5, cy = y + 0.5;
                double sum[4] = {0, 0, 0, 0}, weights = 0.0;
                for (int i = -2; i <= 2; ++i)
                {
                    const double px = cx + i * cosA, py = cy + i * sinA;
                    double distance = 0.0;
                    for (int k = 0; k < 3; ++k)
                    {
                        const double diff = ran.Fetch(px, py, k) - ran.Fetch(cx, cy, k);
                        distance += diff * diff;
                    }
                    const double t = std::sqrt(distance) / omegaRange;
                    const double w = std::exp(-0.5 * i * i) * std::exp(-0.5 * t * t);
                    for (int k = 0; k < 4; ++k)
                        sum[k] += w * dom.Fetch(px, py, k);
                    weights += w;
                }
                for (int k = 0; k < 4; ++k)
                    ASSERT_NEAR(sum[k] / weights, out[At(kW, x, y) + k], 2e-5)
                        << angle << " " << x << "," << y << " channel " << k;
            }
    }
}

} // namespace
