// Scope: the texture utilities under the off-screen context: pixel format and type of empty
// textures, textures from "TEXTURE" resources found by name in any case, a texture written
// to a picture file with its pattern, and framebuffer objects made complete.
#include "ZRDisplayInterface.h"

#include "FrameBufferObject.h"
#include "TempFolder.h"
#include "ZRBitmapDIB.h"
#include "ZRGLContextTest.h"
#include "ZRResourceTable.h"
#include "ZRString.h"

#include <epoxy/gl.h>

#include <vector>

namespace
{

class TexturesTest : public zrgl::ContextTest
{
};

// A 4 x 2 picture, rows from the top: red, green, blue, white / black, red, green, blue.
ZRBitmapDIB PatternBitmap()
{
    // 32-bit rows bottom first, blue, green, red, alpha.
    unsigned char rows[] = {0, 0, 0,   255, 0, 0,   255, 255, 0,   255, 0, 255, 255, 0,   0,   255,
                            0, 0, 255, 255, 0, 255, 0,   255, 255, 0,   0, 255, 255, 255, 255, 255};
    ZRBitmapDIB bitmap;
    bitmap.Create(4, 2, 32, rows);
    return bitmap;
}

TEST(EmptyTextureFormat, FollowsTheInternalFormat)
{
    struct Case
    {
        int internal;
        unsigned format, type;
    };
    const Case cases[] = {
        {GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8},
        {GL_RGBA16F, GL_RGBA, GL_FLOAT},
        {GL_RGBA32F, GL_RGBA, GL_FLOAT},
        {GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_FLOAT},
        {GL_LUMINANCE, GL_LUMINANCE, GL_FLOAT},
        {GL_DEPTH_STENCIL, GL_DEPTH_STENCIL, GL_FLOAT},
        {GL_RGB8, GL_RGBA, GL_FLOAT},
    };
    for (const Case& c : cases)
    {
        unsigned format = 0, type = 0;
        zrdisplay::EmptyTextureFormat(c.internal, format, type);
        EXPECT_EQ(format, c.format) << std::hex << c.internal;
        EXPECT_EQ(type, c.type) << std::hex << c.internal;
    }
}

TEST_F(TexturesTest, EmptyTexturesAreMadeWithoutErrors)
{
    const unsigned depth = ZRDisplayInterface::CreateEmptyTextureMap(64, 32, GL_DEPTH24_STENCIL8,
                                                                     GL_NEAREST, GL_CLAMP_TO_EDGE);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    ASSERT_NE(depth, 0u);
    glBindTexture(GL_TEXTURE_2D, depth);
    GLint value = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &value);
    EXPECT_EQ(value, GL_DEPTH24_STENCIL8);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &value);
    EXPECT_EQ(value, 64);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &value);
    EXPECT_EQ(value, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);

    // Into an existing name: the name is kept.
    unsigned colour =
        ZRDisplayInterface::CreateEmptyTextureMap(8, 8, GL_RGBA16F, GL_LINEAR, GL_REPEAT);
    const unsigned before = colour;
    ZRDisplayInterface::CreateEmptyTextureMap(colour, 16, 16, GL_RGBA16F, GL_LINEAR, GL_REPEAT);
    EXPECT_EQ(colour, before);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    // The framebuffer utilities attach it and a depth buffer into a complete framebuffer.
    FrameBufferObject fbo;
    fbo.Create();
    EXPECT_NE(fbo.framebuffer, 0u);
    EXPECT_NE(fbo.colorRenderbuffer, 0u);
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, fbo.framebuffer);
    FrameBufferObject::AttachTexture(colour, GL_COLOR_ATTACHMENT0_EXT);
    fbo.AttachRenderbuffer(16, 16, GL_DEPTH_COMPONENT24);
    EXPECT_EQ(glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT), GLenum(GL_FRAMEBUFFER_COMPLETE_EXT));
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    fbo.Delete();
    EXPECT_EQ(fbo.framebuffer, 0u);
    EXPECT_FALSE(DescribeFramebufferStatus(GL_FRAMEBUFFER_UNSUPPORTED_EXT));
    EXPECT_STREQ(zrdisplay::FramebufferStatusName(GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT_EXT),
                 "GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT");
    GLuint names[2] = {depth, colour};
    glDeleteTextures(2, names);
}

TEST_F(TexturesTest, ResourceTexturesAreFoundByNameInAnyCaseAndWrittenWithTheirPattern)
{
    unsigned long size = 0;
    unsigned char* data = nullptr;
    ZRBitmapDIB pattern = PatternBitmap();
    ASSERT_TRUE(pattern.Write(size, data, PICTURE_FORMAT_PNG));
    const std::vector<unsigned char> bytes(data, data + size);
    delete[] data;
    const zr::BinaryResource entries[] = {
        {"TEXTURE", 0, bytes.data(), bytes.size(), "CHECKER_TEST"},
        {"TEXTURE", 4711, bytes.data(), bytes.size(), nullptr},
    };
    zr::BinaryResourceRegistration registration("ZRDisplayGLTests", entries, 2);

    for (const char* name : {"checker_test", "Checker_Test", "CHECKER_TEST"})
    {
        const unsigned texture =
            ZRDisplayInterface::LoadTextureMap(ZRString(name), GL_NEAREST, GL_REPEAT);
        EXPECT_NE(texture, 0u) << name;
        glDeleteTextures(1, &texture);
    }
    EXPECT_EQ(ZRDisplayInterface::LoadTextureMap(ZRString("missing"), GL_NEAREST, GL_REPEAT), 0u);
    EXPECT_EQ(ZRDisplayInterface::LoadTextureMap(4712, "TEXTURE", GL_NEAREST, GL_REPEAT), 0u);

    unsigned texture = ZRDisplayInterface::LoadTextureMap(4711, "TEXTURE", GL_NEAREST, GL_REPEAT);
    ASSERT_NE(texture, 0u);
    zr::test::TempFolder folder;
    const ZRString file(folder.File("texture.png").c_str());
    ZRDisplayInterface::WriteTextureMap(texture, file, PICTURE_FORMAT_PNG);
    glDeleteTextures(1, &texture);

    ZRBitmapDIB written;
    ASSERT_TRUE(written.Read(file));
    ASSERT_EQ(written.GetWidth(), 4);
    ASSERT_EQ(written.GetHeight(), 2);
    ASSERT_TRUE(written.BeginPixelAccess());
    ASSERT_TRUE(pattern.BeginPixelAccess());
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
        {
            const RGBQUAD* a = written.GetPixels(x, y);
            const RGBQUAD* b = pattern.GetPixels(x, y);
            EXPECT_EQ(a->rgbRed, b->rgbRed) << x << "," << y;
            EXPECT_EQ(a->rgbGreen, b->rgbGreen) << x << "," << y;
            EXPECT_EQ(a->rgbBlue, b->rgbBlue) << x << "," << y;
        }
}

} // namespace
