// The one OpenGL context of the process that every view draws with, made by the first view
// and deleted with the last; off screen it is an EGL surfaceless context on Mesa.
#pragma once

#include "PlatformGLExport.h"

#include <string>

namespace zrgl
{

class PLATFORM_GL_API SharedContext
{
public:
    // Makes the context when there is none; true when one exists afterwards.
    static bool Create();
    // Deletes the context (nothing when there is none).
    static void Delete();
    static bool Exists();
    // How many contexts the process has made so far (a new one after Delete counts again).
    static unsigned Generation();
    // Makes the context current on this thread; false without one.
    static bool MakeCurrent();
    static void DoneCurrent();
    // Whether framebuffer objects with RGBA8 colour, 24-bit depth and 8-bit stencil can be
    // made in the current context.
    static bool HasViewFormat();
    // Whether the current context offers the extension.
    static bool HasExtension(const char* name);
    static const std::string& Error();
};

} // namespace zrgl
