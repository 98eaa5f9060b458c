// Scope: the fixed-function lights under the off-screen context: numbering by the manager,
// spot parameters only for positional lights, and numbers never reused.
#include "ZRLight.h"

#include "ZRGLContextTest.h"
#include "ZRPoint4D.h"

#include <epoxy/gl.h>

namespace
{

class LightTest : public zrgl::ContextTest
{
protected:
    void TearDown() override
    {
        for (int i = 0; i < 8; ++i)
            glDisable(GLenum(GL_LIGHT0 + i));
        zrgl::ContextTest::TearDown();
    }
};

TEST_F(LightTest, LightsAreNumberedInTheOrderTheyAreAdded)
{
    ZRLightMgr manager;
    manager.AddLight("key");
    manager.AddLight("fill");
    ASSERT_NE(manager.GetLight("key"), nullptr);
    EXPECT_EQ(manager.GetLight("key")->GetNumber(), 0);
    EXPECT_EQ(manager.GetLight("fill")->GetNumber(), 1);
    EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
    EXPECT_TRUE(glIsEnabled(GL_LIGHT1));
    // A new light is directional: w of its position is 0.
    GLfloat position[4] = {1, 1, 1, 1};
    glGetLightfv(GL_LIGHT0, GL_POSITION, position);
    EXPECT_EQ(position[3], 0.0f);
    manager.DeleteLight("key");
    manager.DeleteLight("fill");
}

TEST_F(LightTest, ConeAngleIsSentOnlyForAPositionalLight)
{
    glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, 180.0f); // other tests share the context
    ZRLight light(0);
    GLfloat cutoff = 0;
    light.MakeDirectional();
    light.SetConeAngle(30.0f);
    glGetLightfv(GL_LIGHT0, GL_SPOT_CUTOFF, &cutoff);
    EXPECT_EQ(cutoff, 180.0f); // nothing was sent
    light.MakePositional();
    light.SetConeAngle(30.0f);
    glGetLightfv(GL_LIGHT0, GL_SPOT_CUTOFF, &cutoff);
    EXPECT_EQ(cutoff, 30.0f);
    GLfloat position[4] = {};
    glGetLightfv(GL_LIGHT0, GL_POSITION, position);
    EXPECT_EQ(position[3], 1.0f);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(LightTest, ADeletedLightIsSwitchedOffAndItsNumberNotReused)
{
    ZRLightMgr manager;
    manager.AddLight("a");
    manager.AddLight("b");
    manager.DeleteLight("a");
    EXPECT_FALSE(glIsEnabled(GL_LIGHT0));
    EXPECT_EQ(manager.GetLight("a"), nullptr);
    manager.AddLight("c");
    EXPECT_EQ(manager.GetLight("c")->GetNumber(), 2);
    EXPECT_EQ(manager.GetLight("b")->GetNumber(), 1);
    // A name never added changes nothing.
    manager.DeleteLight("none");
    manager.EnableLight("none");
    EXPECT_EQ(manager.GetNextNumber(), 3);
    manager.DeleteLight("b");
    manager.DeleteLight("c");
}

} // namespace
