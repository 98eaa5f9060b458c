// The one off-screen buffer of the process: a framebuffer object (RGBA8 colour, 24-bit depth,
// 8-bit stencil) in the views' shared context, so display lists and textures are the views'
// own. Pictures larger than it are rendered in tiles.
#pragma once

#include "ZRDisplayExport.h"

namespace zrgl
{
class ViewImage;
}

// No virtual operations; every field is zero after construction and after Delete.
class ZRDISPLAY_API ZRGLPBuffer
{
public:
    ZRGLPBuffer() = default;
    ~ZRGLPBuffer();
    ZRGLPBuffer(const ZRGLPBuffer&) = delete;
    ZRGLPBuffer& operator=(const ZRGLPBuffer&) = delete;

    // Makes the buffer at width x height, the width rounded up to a multiple of 4; needs the
    // shared context current. The DC is not used: every buffer lives in the shared context.
    // False (all fields zero) for an empty size or when the framebuffer cannot be made.
    bool Create(void* dc, int width, int height, int colourBits);
    // Deletes the framebuffer (needs the shared context current when there is one).
    void Delete();
    // Binds the buffer for drawing and reading; false when there is none.
    bool Bind() const;

    // The handle stands for the framebuffer; the context is the shared one's.
    bool HasContext() const { return m_pImage != nullptr; }
    bool HasDC() const { return m_pImage != nullptr; }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    int GetColorBits() const { return m_nColorBits; }

private:
    zrgl::ViewImage* m_pImage = nullptr;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nColorBits = 0;
};
