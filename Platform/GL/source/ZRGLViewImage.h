// The picture of one view: a framebuffer object of the view's screen area (RGBA8, 24-bit depth,
// 8-bit stencil, single-sampled) that keeps the last frame between repaints.
#pragma once

#include "PlatformGLExport.h"

#include <vector>

namespace zrgl
{

// Every member needs the shared context current.
class PLATFORM_GL_API ViewImage
{
public:
    ViewImage() = default;
    ~ViewImage() = default;
    ViewImage(const ViewImage&) = delete;
    ViewImage& operator=(const ViewImage&) = delete;

    // Makes (or re-makes at a new size) the framebuffer; false when it is incomplete or the
    // size is not positive.
    bool Create(int width, int height);
    // Deletes the GL objects.
    void Delete();
    bool IsValid() const { return m_framebuffer != 0; }
    // Binds the framebuffer for drawing and reading.
    void Bind() const;
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // RGBA bytes of the whole image, bottom row first.
    bool Read(std::vector<unsigned char>& rgba) const;
    unsigned Framebuffer() const { return m_framebuffer; }

private:
    unsigned m_framebuffer = 0;
    unsigned m_colour = 0;
    unsigned m_depthStencil = 0;
    int m_width = 0;
    int m_height = 0;
};

} // namespace zrgl
