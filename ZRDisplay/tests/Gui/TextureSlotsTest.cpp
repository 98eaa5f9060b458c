// Scope: the texture slots of the styled renderers: created once with their parameters,
// kept while they are textures, deleted and cleared.
#include "Gui/TextureSlots.h"

#include "ZRGLContextTest.h"

#include <epoxy/gl.h>

namespace
{

GLint SlotTextureParameter(GLenum what)
{
    GLint value = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, what, &value);
    return value;
}

class TextureSlotsTest : public zrgl::ContextTest
{
};

} // namespace

TEST_F(TextureSlotsTest, MadeOnceAsOneFloatTexelAndDeletedWithTheSlot)
{
    unsigned int slots[3] = {0, 0, 12345};
    const unsigned int made = GetOrCreateTexture(slots, 0);
    ASSERT_NE(made, 0u);
    EXPECT_EQ(slots[0], made);
    EXPECT_TRUE(glIsTexture(made));
    EXPECT_EQ(GetOrCreateTexture(slots, 0), made);
    GLint bound = -1;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(bound, 0);

    glBindTexture(GL_TEXTURE_2D, made);
    EXPECT_EQ(SlotTextureParameter(GL_TEXTURE_MAG_FILTER), GL_LINEAR);
    EXPECT_EQ(SlotTextureParameter(GL_TEXTURE_MIN_FILTER), GL_LINEAR);
    EXPECT_EQ(SlotTextureParameter(GL_TEXTURE_WRAP_S), GL_CLAMP_TO_EDGE);
    EXPECT_EQ(SlotTextureParameter(GL_TEXTURE_WRAP_T), GL_CLAMP_TO_EDGE);
    GLint width = 0;
    GLint height = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    EXPECT_EQ(width, 1);
    EXPECT_EQ(height, 1);
    glBindTexture(GL_TEXTURE_2D, 0);

    // A slot holding a name that is no texture gets a new one.
    const unsigned int replaced = GetOrCreateTexture(slots, 2);
    EXPECT_TRUE(glIsTexture(replaced));
    EXPECT_EQ(slots[2], replaced);

    DeleteTextureSlot(slots, 0);
    EXPECT_EQ(slots[0], 0u);
    EXPECT_FALSE(glIsTexture(made));
    DeleteTextureSlot(slots, 1);
    EXPECT_EQ(slots[1], 0u);
    DeleteTextureSlot(slots, 2);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
