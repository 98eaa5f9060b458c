// Scope: the three rotatable Gaussian blur programs of the library's resources, run on float
// textures and compared with weights computed here.
#include "Gui/Shader.h"

#include "ShaderPassFixture.h"

#include <epoxy/gl.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

constexpr int kW = 24;
constexpr int kH = 16;

class GaussianProgramsTest : public zrdisplaytest::ShaderPassFixture
{
protected:
    void SetUp() override
    {
        ShaderPassFixture::SetUp();
        lumo::g_strShaderDirectory = "";
    }

    // One pass of the program over the texture in the direction (sin, cos).
    std::vector<float> Blur(const std::string& name, const std::vector<float>& texels, float sin,
                            float cos)
    {
        lumo::Shader shader;
        EXPECT_TRUE(shader.Load(name.c_str(), false)) << name;
        GLuint texture = FloatTexture(kW, kH, texels);
        std::vector<float> out =
            Pass(shader, texture, kW, kH,
                 [&]
                 {
                     glUniform2f(shader.GetUniformLocation("pixelSize"), 1.0f / kW, 1.0f / kH);
                     shader.SetUniform1f("filterAngleSin", sin);
                     shader.SetUniform1f("filterAngleCos", cos);
                 });
        shader.Release();
        return out;
    }

    static std::size_t At(int x, int y, int channel)
    {
        return (std::size_t(y) * kW + x) * 4 + channel;
    }

    // A texture that is zero but for one texel of value (1, 2, 3, 4) at (x, y).
    static std::vector<float> Impulse(int x, int y)
    {
        std::vector<float> t(std::size_t(kW) * kH * 4, 0.0f);
        for (int c = 0; c < 4; ++c)
            t[At(x, y, c)] = float(c + 1);
        return t;
    }
};

// Normalised weights exp(-0.5 (i / sigma)^2) for i = -radius .. radius.
std::vector<double> GaussianWeights(int radius, double sigma)
{
    std::vector<double> w;
    double sum = 0;
    for (int i = -radius; i <= radius; ++i)
    {
        w.push_back(std::exp(-0.5 * (i / sigma) * (i / sigma)));
        sum += w.back();
    }
    for (double& v : w)
        v /= sum;
    return w;
}

TEST_F(GaussianProgramsTest, ConstantTextureComesOutUnchanged)
{
    std::vector<float> constant(std::size_t(kW) * kH * 4);
    for (std::size_t i = 0; i < constant.size(); i += 4)
    {
        constant[i] = 0.25f;
        constant[i + 1] = 0.5f;
        constant[i + 2] = 2.0f;
        constant[i + 3] = 0.75f;
    }
    for (const char* name :
         {"gaussianRGBA_rotatable3", "gaussianRGBA_rotatable5", "gaussianRGBA_rotatable9"})
    {
        // An oblique direction too: the weights stay normalised whatever the angle.
        for (float angle : {0.0f, 0.7f})
        {
            std::vector<float> out = Blur(name, constant, std::sin(angle), std::cos(angle));
            for (std::size_t i = 0; i < out.size(); ++i)
                ASSERT_NEAR(out[i], constant[i], 1e-5) << name << " angle " << angle << " at " << i;
        }
    }
}

TEST_F(GaussianProgramsTest, NineTapsSpreadAnImpulseAlongRowsOrColumnsOnly)
{
    const std::vector<double> w = GaussianWeights(4, 2.0);
    EXPECT_NEAR(w[4], 0.2042, 1e-4);
    EXPECT_NEAR(w[0] / w[4], std::exp(-2.0), 1e-12);
    const int cx = 11, cy = 7;
    struct Case
    {
        float sin, cos;
        int dx, dy;
    };
    for (const Case& c : {Case{0, 1, 1, 0}, Case{1, 0, 0, 1}})
    {
        std::vector<float> out = Blur("gaussianRGBA_rotatable9", Impulse(cx, cy), c.sin, c.cos);
        for (int y = 0; y < kH; ++y)
        {
            for (int x = 0; x < kW; ++x)
            {
                // Offset along the blur direction; texels off its line stay zero.
                int along = c.dx ? x - cx : y - cy;
                bool onLine = c.dx ? y == cy : x == cx;
                double weight = onLine && std::abs(along) <= 4 ? w[along + 4] : 0.0;
                for (int ch = 0; ch < 4; ++ch)
                    ASSERT_NEAR(out[At(x, y, ch)], weight * (ch + 1), 1e-5)
                        << "sin " << c.sin << " at " << x << "," << y << " channel " << ch;
            }
        }
    }
}

TEST_F(GaussianProgramsTest, SmallerMembersUseTheirRadiusAndSigma)
{
    struct Case
    {
        const char* name;
        int radius;
        double sigma;
    };
    for (const Case& c :
         {Case{"gaussianRGBA_rotatable3", 1, 0.5}, Case{"gaussianRGBA_rotatable5", 2, 1.0}})
    {
        const std::vector<double> w = GaussianWeights(c.radius, c.sigma);
        std::vector<float> out = Blur(c.name, Impulse(11, 7), 0, 1);
        for (int x = 11 - c.radius - 1; x <= 11 + c.radius + 1; ++x)
        {
            int i = x - 11;
            double weight = std::abs(i) <= c.radius ? w[i + c.radius] : 0.0;
            EXPECT_NEAR(out[At(x, 7, 0)], weight, 1e-5) << c.name << " offset " << i;
        }
    }
}

} // namespace
