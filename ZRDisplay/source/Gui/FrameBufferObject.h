// Framebuffer objects of the styled renderers (EXT entry points) and the pixel format and data
// type that empty textures get.
#pragma once

#include "ZRDisplayExport.h"

// Four GL names, 0 where no object exists: the framebuffer and its depth, colour and third
// renderbuffers. Every call acts on the current context.
struct ZRDISPLAY_API FrameBufferObject
{
    unsigned framebuffer = 0;
    unsigned depthRenderbuffer = 0;
    unsigned colorRenderbuffer = 0;
    unsigned thirdRenderbuffer = 0;

    // Generates the framebuffer, then the colour, depth and third renderbuffers, each only
    // when its name is 0.
    void Create();
    // Deletes the renderbuffers and the framebuffer that exist and sets the names to 0.
    void Delete();
    // Level 0 of a 2D texture at the attachment point of the bound framebuffer.
    static void AttachTexture(unsigned texture, unsigned attachment);
    // GL_RGBA storage of the size for the colour renderbuffer, attached as colour 0.
    void AttachColorRenderbuffer(int width, int height);
    // Storage of the format for the depth renderbuffer, attached as the depth attachment.
    void AttachRenderbuffer(int width, int height, int format);
};

// Forms the GL name of an incomplete framebuffer status (shown nowhere) and answers false for
// every status: callers count a framebuffer usable when it is complete or this answers true.
ZRDISPLAY_API bool DescribeFramebufferStatus(unsigned status);

namespace zrdisplay
{
// The GL constant name of a framebuffer status; "" for complete or unknown values.
ZRDISPLAY_API const char* FramebufferStatusName(unsigned status);
// The pixel format and data type with which an empty texture of the internal format is
// allocated.
ZRDISPLAY_API void EmptyTextureFormat(int internalFormat, unsigned& format, unsigned& type);
} // namespace zrdisplay
