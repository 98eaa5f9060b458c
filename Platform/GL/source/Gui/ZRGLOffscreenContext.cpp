// Off-screen OpenGL contexts on EGL's surfaceless platform.
#include "ZRGLOffscreenContext.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

namespace zrgl
{

struct OffscreenContext::Impl
{
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    GLuint framebuffer = 0;
    GLuint colour = 0;
    GLuint depth = 0;
    int width = 0;
    int height = 0;
    bool initialised = false;
    std::string error;

    bool Fail(const std::string& what)
    {
        error = what;
        return false;
    }
};

OffscreenContext::OffscreenContext() : m_impl(std::make_unique<Impl>()) {}

OffscreenContext::~OffscreenContext()
{
    Impl& d = *m_impl;
    if (d.context != EGL_NO_CONTEXT)
    {
        if (eglMakeCurrent(d.display, EGL_NO_SURFACE, EGL_NO_SURFACE, d.context))
        {
            glDeleteFramebuffers(1, &d.framebuffer);
            glDeleteRenderbuffers(1, &d.colour);
            glDeleteRenderbuffers(1, &d.depth);
        }
        eglMakeCurrent(d.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(d.display, d.context);
    }
    // The display stays initialised: EGL counts no references, and another context of the
    // process may still use it.
}

bool OffscreenContext::Create(int width, int height)
{
    Impl& d = *m_impl;
    if (IsValid())
        return true;
    if (width <= 0 || height <= 0)
        return d.Fail("the framebuffer needs a positive size");
    if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless"))
        return d.Fail("EGL offers no surfaceless platform (EGL_MESA_platform_surfaceless)");
    // The extension form: the core EGL 1.5 entry point needs a display to learn the version.
    if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_EXT_platform_base"))
        return d.Fail("EGL offers no platform displays (EGL_EXT_platform_base)");
    d.display =
        eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (d.display == EGL_NO_DISPLAY)
        return d.Fail("no surfaceless EGL display");
    EGLint major = 0, minor = 0;
    if (!eglInitialize(d.display, &major, &minor))
        return d.Fail("eglInitialize failed");
    d.initialised = true;
    if (!epoxy_has_egl_extension(d.display, "EGL_KHR_surfaceless_context"))
        return d.Fail("EGL cannot make a context current without a surface");
    if (!eglBindAPI(EGL_OPENGL_API))
        return d.Fail("EGL offers no desktop OpenGL");
    const EGLint configAttribs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(d.display, configAttribs, &config, 1, &count) || count < 1)
        config = EGL_NO_CONFIG_KHR;
    const EGLint contextAttribs[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                     EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT, EGL_NONE};
    d.context = eglCreateContext(d.display, config, EGL_NO_CONTEXT, contextAttribs);
    if (d.context == EGL_NO_CONTEXT)
        return d.Fail("no compatibility-profile OpenGL context");
    if (!eglMakeCurrent(d.display, EGL_NO_SURFACE, EGL_NO_SURFACE, d.context))
        return d.Fail("the context cannot be made current");

    // Without a surface the default framebuffer is incomplete: every drawing goes into a
    // framebuffer object of our own.
    glGenRenderbuffers(1, &d.colour);
    glBindRenderbuffer(GL_RENDERBUFFER, d.colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &d.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, d.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &d.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, d.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, d.colour);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              d.depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    {
        eglMakeCurrent(d.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(d.display, d.context);
        d.context = EGL_NO_CONTEXT;
        return d.Fail("the off-screen framebuffer is incomplete");
    }
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glViewport(0, 0, width, height);
    d.width = width;
    d.height = height;
    d.error.clear();
    return true;
}

bool OffscreenContext::IsValid() const
{
    return m_impl->context != EGL_NO_CONTEXT;
}

bool OffscreenContext::MakeCurrent()
{
    Impl& d = *m_impl;
    if (!IsValid())
        return false;
    if (!eglMakeCurrent(d.display, EGL_NO_SURFACE, EGL_NO_SURFACE, d.context))
        return d.Fail("the context cannot be made current");
    glBindFramebuffer(GL_FRAMEBUFFER, d.framebuffer);
    return true;
}

void OffscreenContext::DoneCurrent()
{
    if (IsValid())
        eglMakeCurrent(m_impl->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

int OffscreenContext::Width() const
{
    return m_impl->width;
}

int OffscreenContext::Height() const
{
    return m_impl->height;
}

std::string OffscreenContext::Renderer() const
{
    if (!IsValid() || eglGetCurrentContext() != m_impl->context)
        return std::string();
    const GLubyte* text = glGetString(GL_RENDERER);
    return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

const std::string& OffscreenContext::Error() const
{
    return m_impl->error;
}

} // namespace zrgl
