// Scope: light nodes switching GL lights, read back from the off-screen context: colours from
// colour, intensity and factor, position and spot cone per light type, lights off and erased.
#include "ZRLightNode.h"

#include "ZRGLContextTest.h"

#include <epoxy/gl.h>

#include <array>

namespace
{

class LightNodeTest : public zrgl::ContextTest
{
protected:
    static std::array<GLfloat, 4> Light(int index, GLenum what)
    {
        std::array<GLfloat, 4> v{-1, -1, -1, -1};
        glGetLightfv(GL_LIGHT0 + index, what, v.data());
        return v;
    }
    static GLfloat Scalar(int index, GLenum what) { return Light(index, what)[0]; }
};

TEST_F(LightNodeTest, DefaultsGiveAWhitePointLight)
{
    ZRLightNode node(ZRLightParameter(), nullptr);
    node.m_cPosition = ZRPoint3D(1, 2, 3);
    node.DrawLight(0, 1.0);
    EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
    EXPECT_EQ(Light(0, GL_DIFFUSE), (std::array<GLfloat, 4>{1, 1, 1, 1}));
    EXPECT_EQ(Light(0, GL_SPECULAR), (std::array<GLfloat, 4>{1, 1, 1, 1}));
    EXPECT_EQ(Light(0, GL_AMBIENT), (std::array<GLfloat, 4>{0, 0, 0, 1}));
    EXPECT_EQ(Light(0, GL_POSITION), (std::array<GLfloat, 4>{1, 2, 3, 1}));
    EXPECT_EQ(Scalar(0, GL_SPOT_CUTOFF), 180.0f);
    EXPECT_EQ(Scalar(0, GL_CONSTANT_ATTENUATION), 2.0f);
    EXPECT_EQ(Scalar(0, GL_LINEAR_ATTENUATION), 1.0f);
    EXPECT_EQ(Scalar(0, GL_QUADRATIC_ATTENUATION), 0.5f);
}

TEST_F(LightNodeTest, BrightColoursKeepTheirHue)
{
    struct Case
    {
        ZRColor color;
        double intensity;
        double factor;
        std::array<GLfloat, 4> diffuse;
    };
    const Case cases[] = {
        {ZRColor(1.0f, 0.5f, 0.5f, 0.0f), 150.0, 1.0, {1.0f, 0.5f, 0.5f, 1.0f}},
        {ZRColor(1.0f, 0.5f, 0.5f, 0.0f), 50.0, 1.0, {0.5f, 0.25f, 0.25f, 1.0f}},
        {ZRColor(0.5f, 0.25f, 0.0f, 0.0f), 100.0, 0.5, {0.25f, 0.125f, 0.0f, 1.0f}},
    };
    for (const Case& c : cases)
    {
        ZRLightParameter p;
        p.m_cColor = c.color;
        p.m_dIntensity = c.intensity;
        ZRLightNode node(p, nullptr);
        node.DrawLight(2, c.factor);
        const auto d = Light(2, GL_DIFFUSE);
        for (int i = 0; i < 4; ++i)
            EXPECT_FLOAT_EQ(d[i], c.diffuse[i]) << c.intensity << " channel " << i;
    }
}

TEST_F(LightNodeTest, SpotsAndParallelLights)
{
    ZRLightParameter p;
    p.m_nType = 6;
    p.m_dSpotAngle = 30.0;
    p.m_dSpotFocus = 50.0;
    ZRLightNode spot(p, nullptr);
    spot.m_cPosition = ZRPoint3D(0, 0, 10);
    spot.m_cTarget = ZRPoint3D(0, 0, 9);
    spot.DrawLight(1, 1.0);
    EXPECT_EQ(Scalar(1, GL_SPOT_CUTOFF), 15.0f);
    EXPECT_EQ(Scalar(1, GL_SPOT_EXPONENT), 17.5f);
    const auto dir = Light(1, GL_SPOT_DIRECTION);
    EXPECT_EQ(dir[2], -1.0f);

    p.m_nType = 2;
    ZRLightNode parallel(p, nullptr);
    parallel.m_cPosition = ZRPoint3D(0, 0, 10);
    parallel.m_cTarget = ZRPoint3D(0, 0, 9);
    parallel.DrawLight(1, 1.0);
    EXPECT_EQ(Light(1, GL_POSITION), (std::array<GLfloat, 4>{0, 0, 1, 0}));
    EXPECT_EQ(Scalar(1, GL_SPOT_CUTOFF), 180.0f);
}

TEST_F(LightNodeTest, OffAndErasedLightsAreDisabled)
{
    ZRLightNode on(ZRLightParameter(), nullptr);
    on.DrawLight(3, 1.0);
    ASSERT_TRUE(glIsEnabled(GL_LIGHT3));
    on.EraseLight(3);
    EXPECT_FALSE(glIsEnabled(GL_LIGHT3));
    EXPECT_EQ(Scalar(3, GL_SPOT_CUTOFF), 180.0f);
    EXPECT_EQ(Scalar(3, GL_SPOT_EXPONENT), 0.0f);

    ZRLightParameter p;
    p.m_bOn = false;
    ZRLightNode off(p, nullptr);
    on.DrawLight(3, 1.0);
    off.DrawLight(3, 1.0);
    EXPECT_FALSE(glIsEnabled(GL_LIGHT3));
    EXPECT_EQ(Light(3, GL_DIFFUSE), (std::array<GLfloat, 4>{0, 0, 0, 0}));
    EXPECT_EQ(Light(3, GL_AMBIENT), (std::array<GLfloat, 4>{0, 0, 0, 0}));
}

TEST_F(LightNodeTest, OutOfRangeSettingsAndIndicesRaiseNoGLError)
{
    while (glGetError() != GL_NO_ERROR)
    {
    }
    ZRLightParameter p;
    p.m_nType = 1;
    p.m_dSpotAngle = 270.0;
    p.m_dSpotFocus = 1000.0;
    ZRLightNode node(p, nullptr);
    node.DrawLight(0, 1.0);
    EXPECT_EQ(Scalar(0, GL_SPOT_CUTOFF), 90.0f);
    EXPECT_EQ(Scalar(0, GL_SPOT_EXPONENT), 128.0f);
    node.DrawLight(-1, 1.0);
    node.DrawLight(1000, 1.0);
    node.EraseLight(1000);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

} // namespace
