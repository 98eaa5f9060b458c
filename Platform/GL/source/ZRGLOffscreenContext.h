// An OpenGL rendering context that draws without a window: EGL on Mesa's surfaceless
// platform, desktop OpenGL in the compatibility profile, into a framebuffer object.
#pragma once

#include "PlatformGLExport.h"

#include <memory>
#include <string>

namespace zrgl
{

// Creates the EGL display, the context and a colour and depth framebuffer of the given size;
// nothing is made current until MakeCurrent. Entry points are resolved through libepoxy, so
// the caller draws with the ordinary GL calls once the context is current.
class PLATFORM_GL_API OffscreenContext
{
public:
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    // Makes the context; false with Error() set when EGL, the surfaceless platform or a
    // compatibility context is not available. A second call on a made context answers true.
    bool Create(int width, int height);
    bool IsValid() const;
    // Makes the context current on this thread and binds its framebuffer; false without one.
    bool MakeCurrent();
    // Releases the context from this thread.
    void DoneCurrent();
    int Width() const;
    int Height() const;
    // The renderer string of the driver ("llvmpipe ..." on Mesa's software rasteriser).
    std::string Renderer() const;
    const std::string& Error() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace zrgl
