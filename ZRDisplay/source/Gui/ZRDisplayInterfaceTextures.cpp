// Texture utilities of the display: empty render targets, textures from the "TEXTURE"
// resources, level 0 of a texture written to a picture file, and the framebuffer objects.
#include "ZRDisplayInterface.h"

#include "FrameBufferObject.h"
#include "ZRBitmapDIB.h"
#include "ZRResourceTable.h"
#include "ZRString.h"

#include <epoxy/gl.h>

#include <string>
#include <vector>

void FrameBufferObject::Create()
{
    if (framebuffer == 0)
        glGenFramebuffersEXT(1, &framebuffer);
    if (colorRenderbuffer == 0)
        glGenRenderbuffersEXT(1, &colorRenderbuffer);
    if (depthRenderbuffer == 0)
        glGenRenderbuffersEXT(1, &depthRenderbuffer);
    if (thirdRenderbuffer == 0)
        glGenRenderbuffersEXT(1, &thirdRenderbuffer);
}

void FrameBufferObject::Delete()
{
    if (colorRenderbuffer != 0)
        glDeleteRenderbuffersEXT(1, &colorRenderbuffer);
    if (depthRenderbuffer != 0)
        glDeleteRenderbuffersEXT(1, &depthRenderbuffer);
    if (thirdRenderbuffer != 0)
        glDeleteRenderbuffersEXT(1, &thirdRenderbuffer);
    if (framebuffer != 0)
        glDeleteFramebuffersEXT(1, &framebuffer);
    framebuffer = depthRenderbuffer = colorRenderbuffer = thirdRenderbuffer = 0;
}

void FrameBufferObject::AttachTexture(unsigned texture, unsigned attachment)
{
    glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, attachment, GL_TEXTURE_2D, texture, 0);
}

void FrameBufferObject::AttachColorRenderbuffer(int width, int height)
{
    glBindRenderbufferEXT(GL_RENDERBUFFER_EXT, colorRenderbuffer);
    glRenderbufferStorageEXT(GL_RENDERBUFFER_EXT, GL_RGBA, width, height);
    glBindRenderbufferEXT(GL_RENDERBUFFER_EXT, 0);
    glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_RENDERBUFFER_EXT,
                                 colorRenderbuffer);
}

void FrameBufferObject::AttachRenderbuffer(int width, int height, int format)
{
    glBindRenderbufferEXT(GL_RENDERBUFFER_EXT, depthRenderbuffer);
    glRenderbufferStorageEXT(GL_RENDERBUFFER_EXT, GLenum(format), width, height);
    glBindRenderbufferEXT(GL_RENDERBUFFER_EXT, 0);
    glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT, GL_RENDERBUFFER_EXT,
                                 depthRenderbuffer);
}

const char* zrdisplay::FramebufferStatusName(unsigned status)
{
    switch (status)
    {
    case GL_INVALID_FRAMEBUFFER_OPERATION_EXT:
        return "GL_INVALID_FRAMEBUFFER_OPERATION_EXT";
    case GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT_EXT:
        return "GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT";
    case GL_FRAMEBUFFER_INCOMPLETE_MISSING_ATTACHMENT_EXT:
        return "GL_FRAMEBUFFER_INCOMPLETE_MISSING_ATTACHMENT";
    case 0x8CD8: // the duplicate-attachment status of early drafts of the extension
        return "GL_FRAMEBUFFER_INCOMPLETE_DUPLICATE_ATTACHMENT";
    case GL_FRAMEBUFFER_INCOMPLETE_DIMENSIONS_EXT:
        return "GL_FRAMEBUFFER_INCOMPLETE_DIMENSIONS_EXT";
    case GL_FRAMEBUFFER_INCOMPLETE_FORMATS_EXT:
        return "GL_FRAMEBUFFER_INCOMPLETE_FORMATS_EXT";
    case GL_FRAMEBUFFER_INCOMPLETE_DRAW_BUFFER_EXT:
        return "GL_FRAMEBUFFER_INCOMPLETE_DRAW_BUFFER_EXT";
    case GL_FRAMEBUFFER_INCOMPLETE_READ_BUFFER_EXT:
        return "GL_FRAMEBUFFER_INCOMPLETE_READ_BUFFER_EXT";
    case GL_FRAMEBUFFER_UNSUPPORTED_EXT:
        return "GL_FRAMEBUFFER_UNSUPPORTED";
    default:
        return "";
    }
}

bool DescribeFramebufferStatus(unsigned status)
{
    // The name is formed for a debugger's eye only; no status makes a framebuffer usable.
    const std::string name = zrdisplay::FramebufferStatusName(status);
    (void)name;
    return false;
}

void zrdisplay::EmptyTextureFormat(int internalFormat, unsigned& format, unsigned& type)
{
    switch (internalFormat)
    {
    case GL_DEPTH_COMPONENT:
    case GL_DEPTH_COMPONENT16:
    case GL_DEPTH_COMPONENT24:
    case GL_DEPTH_COMPONENT32:
        format = GL_DEPTH_COMPONENT;
        break;
    case GL_RGB:
    case GL_LUMINANCE:
    case GL_DEPTH_STENCIL:
        format = unsigned(internalFormat);
        break;
    case GL_DEPTH24_STENCIL8:
        format = GL_DEPTH_STENCIL;
        break;
    default: // GL_RGBA, GL_RGBA32F, GL_RGBA16F and anything else
        format = GL_RGBA;
        break;
    }
    type = internalFormat == GL_DEPTH24_STENCIL8 ? GL_UNSIGNED_INT_24_8 : GL_FLOAT;
}

namespace
{
void ZRDisplayTexturesSetParameters(int filter, int wrap, bool nearestMag)
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                    nearestMag ? (filter == GL_NEAREST ? GL_NEAREST : GL_LINEAR) : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
}

// Uploads the resource's picture into a new texture; 0 when it cannot be read.
unsigned ZRDisplayTexturesFromResource(const zr::BinaryResource* resource, int filter, int wrap)
{
    if (resource == nullptr || resource->data == nullptr || resource->size == 0)
        return 0;
    ZRBitmapDIB bitmap;
    // Read takes a writable pointer but only reads the bytes.
    if (!bitmap.Read(unsigned(resource->size), const_cast<unsigned char*>(resource->data),
                     PICTURE_FORMAT_AUTO))
        return 0;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    ZRDisplayTexturesSetParameters(filter, wrap, false);
    if (!bitmap.BeginPixelAccess())
    {
        glBindTexture(GL_TEXTURE_2D, 0);
        glDeleteTextures(1, &texture);
        return 0;
    }
    // The pixel copy is bottom-up like the texture's rows, 4 bytes a pixel.
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.GetWidth(), bitmap.GetHeight(), 0, GL_BGRA,
                 GL_UNSIGNED_BYTE, bitmap.GetPixels());
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    bitmap.EndPixelAccess(false);
    glBindTexture(GL_TEXTURE_2D, 0);
    return texture;
}
} // namespace

unsigned ZRDisplayInterface::CreateEmptyTextureMap(int width, int height, int internalFormat,
                                                   int filter, int wrap)
{
    unsigned format = 0, type = 0;
    zrdisplay::EmptyTextureFormat(internalFormat, format, type);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    ZRDisplayTexturesSetParameters(filter, wrap, true);
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, type, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    return texture;
}

void ZRDisplayInterface::CreateEmptyTextureMap(unsigned& texture, int width, int height,
                                               int internalFormat, int filter, int wrap)
{
    unsigned format = 0, type = 0;
    zrdisplay::EmptyTextureFormat(internalFormat, format, type);
    if (!glIsTexture(texture))
        glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    ZRDisplayTexturesSetParameters(filter, wrap, true);
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, type, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
}

unsigned ZRDisplayInterface::LoadTextureMap(const ZRString& name, int filter, int wrap)
{
    ZRString upper(name);
    upper.MakeUpper();
    return ZRDisplayTexturesFromResource(
        zr::FindNamedBinaryResource("TEXTURE", static_cast<const char*>(upper)), filter, wrap);
}

unsigned ZRDisplayInterface::LoadTextureMap(unsigned id, const char* type, int filter, int wrap)
{
    if (type == nullptr)
        return 0;
    return ZRDisplayTexturesFromResource(zr::FindBinaryResource(type, id), filter, wrap);
}

void ZRDisplayInterface::WriteTextureMap(unsigned& texture, const ZRString& file,
                                         EPictureFileFormat format)
{
    glBindTexture(GL_TEXTURE_2D, texture);
    GLint width = 0, height = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    if (width <= 0 || height <= 0)
    {
        glBindTexture(GL_TEXTURE_2D, 0);
        return;
    }
    std::vector<unsigned char> pixels(size_t(width) * size_t(height) * 4);
    // Rows of 4-byte pixels are packed at any alignment up to 4. The bitmap keeps blue,
    // green, red, alpha in memory, so the pixels are read in that order and the picture file
    // shows the texture's own colours.
    glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    ZRBitmapDIB bitmap;
    if (bitmap.Create(width, height, 32, pixels.data()))
        bitmap.Write(file, format);
}
