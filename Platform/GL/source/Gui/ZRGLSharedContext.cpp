// The process's shared OpenGL context on EGL's surfaceless platform.
#include "ZRGLSharedContext.h"

#include "ZRGLOffscreenContext.h"

#include <epoxy/gl.h>

#include <memory>

namespace zrgl
{

namespace
{

struct SharedContextState
{
    std::unique_ptr<OffscreenContext> context;
    unsigned generation = 0;
    std::string error;
};

SharedContextState& SharedState()
{
    static SharedContextState state;
    return state;
}

} // namespace

bool SharedContext::Create()
{
    SharedContextState& s = SharedState();
    if (s.context)
        return true;
    auto c = std::make_unique<OffscreenContext>();
    // Views draw into framebuffers of their own; the context's own one stays tiny.
    if (!c->Create(1, 1))
    {
        s.error = c->Error();
        return false;
    }
    c->DoneCurrent();
    s.context = std::move(c);
    ++s.generation;
    s.error.clear();
    return true;
}

void SharedContext::Delete()
{
    SharedState().context.reset();
}

bool SharedContext::Exists()
{
    return SharedState().context != nullptr;
}

unsigned SharedContext::Generation()
{
    return SharedState().generation;
}

bool SharedContext::MakeCurrent()
{
    SharedContextState& s = SharedState();
    if (!s.context)
        return false;
    if (!s.context->MakeCurrent())
    {
        s.error = s.context->Error();
        return false;
    }
    return true;
}

void SharedContext::DoneCurrent()
{
    SharedContextState& s = SharedState();
    if (s.context)
        s.context->DoneCurrent();
}

bool SharedContext::HasViewFormat()
{
    GLuint fb = 0, colour = 0, depth = 0;
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 4, 4);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, 4, 4);
    glGenFramebuffers(1, &fb);
    glBindFramebuffer(GL_FRAMEBUFFER, fb);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (ok)
    {
        GLint d = 0, st = 0, r = 0;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT,
                                              GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &d);
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT,
                                              GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE, &st);
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                                              GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE, &r);
        ok = d >= 24 && st >= 8 && r >= 8;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glDeleteFramebuffers(1, &fb);
    glDeleteRenderbuffers(1, &colour);
    glDeleteRenderbuffers(1, &depth);
    return ok;
}

bool SharedContext::HasExtension(const char* name)
{
    return name != nullptr && epoxy_has_gl_extension(name);
}

const std::string& SharedContext::Error()
{
    return SharedState().error;
}

} // namespace zrgl
