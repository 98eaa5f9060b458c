// The styled-renderer base captures the pictures the ray passes read: the view background and
// copies of the material textures, both in linear light.
#include "ZREnumeratorEx.h"

#include "FrameBufferObject.h"
#include "ParallelPixelLoops.h"
#include "RayPassGuard.h"
#include "RaytraceTriangle.h"
#include "SampleStore.h"
#include "ZRDisplayInterface.h"
#include "ZRMaterial.h"
#include "ZRPoint2D.h"
#include "ZRTransformNode.h"
#include "ZRViewBackground.h"
#include "ZRViewInfo.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

namespace
{

// Mipmap levels looked at before giving up on finding one small enough.
constexpr int kMaxTextureLevels = 32;

} // namespace

void ZREnumeratorEx::RenderBackground()
{
    if (zrdisplay::IsRayPassRunning())
        return;
    StageScope stage(*this, 103);
    int width = 1;
    int height = 1;
    ZRViewInfo* view = m_pViewInfo;
    if (view == nullptr)
    {
        g_backgroundWidth = width;
        g_backgroundHeight = height;
        g_backgroundImage.assign(4, 0);
        return;
    }
    const ZRRect wholeView = view->GetTotalViewArea();
    const ZRRect wholeScreen = view->GetTotalScreenArea();
    const ZRString& name = view->GetViewBackground().m_strMaterial;
    ZRMaterial* material = !name.IsEmpty() && m_pDisplayInterface != nullptr
                               ? m_pDisplayInterface->GetMaterial(name)
                               : nullptr;
    if (material != nullptr && material->IsTextureMaterial())
    {
        material->PrepareBitmaps(true, false);
        const int pictureWidth = std::max(material->GetTextureSizeU(), 1);
        const int pictureHeight = std::max(material->GetTextureSizeV(), 1);
        // A picture never takes more pixels than the view shows, nor fewer than one.
        width =
            std::max(std::min(static_cast<int>(std::fabs(wholeScreen.max.x - wholeScreen.min.x)),
                              pictureWidth),
                     1);
        height =
            std::max(std::min(static_cast<int>(std::fabs(wholeScreen.max.y - wholeScreen.min.y)),
                              pictureHeight),
                     1);
    }

    GLint previousFramebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &previousFramebuffer);
    FrameBufferObject fbo;
    fbo.Create();
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, fbo.framebuffer);
    fbo.AttachRenderbuffer(width, height, GL_DEPTH_COMPONENT);
    GLuint colour = 0;
    glGenTextures(1, &colour);
    glBindTexture(GL_TEXTURE_2D, colour);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_FLOAT, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    FrameBufferObject::AttachTexture(colour, GL_COLOR_ATTACHMENT0_EXT);

    const ZRRect viewArea = view->m_cViewArea;
    const ZRRect screenArea = view->m_cScreenArea;
    view->m_cViewArea = wholeView;
    view->m_cScreenArea = ZRRect(0.0, 0.0, width, height);
    glPushAttrib(GL_VIEWPORT_BIT);
    glViewport(0, 0, width, height);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    view->GetViewBackground().Draw(view, GL_DEPTH_BUFFER_BIT, this, ZRPoint2D(0.0, 0.0));
    glBindTexture(GL_TEXTURE_2D, 0);
    // The view's own target (its picture store), not the window's default framebuffer.
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, static_cast<GLuint>(previousFramebuffer));

    g_backgroundWidth = width;
    g_backgroundHeight = height;
    g_backgroundImage.resize(static_cast<std::size_t>(width) * height * 4);
    glBindTexture(GL_TEXTURE_2D, colour);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, g_backgroundImage.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    view->m_cViewArea = viewArea;
    view->m_cScreenArea = screenArea;
    glPopAttrib();
    fbo.Delete();
    glDeleteTextures(1, &colour);

    LinearizeBackgroundImage();
}

void ZREnumeratorEx::CacheRaytraceTextures(int maxSize)
{
    if (zrdisplay::IsRayPassRunning())
        return;
    StageScope stage(*this, 104);
    const bool hardware = m_pViewInfo != nullptr && m_pViewInfo->IsHardwareAccelerated();
    // Triangles of one placement follow each other: its material is looked at once.
    const ZRTransformNode* lastOwner = nullptr;
    unsigned lastTexture = 0;
    for (RaytraceTriangle& triangle : g_sampleTriangles)
    {
        if (triangle.owner != lastOwner)
        {
            lastOwner = triangle.owner;
            lastTexture = 0;
            ZRMaterial* material = lastOwner != nullptr ? lastOwner->GetMaterial() : nullptr;
            if (material == nullptr || material->GetTexturePath().IsEmpty())
                continue;
            lastTexture = material->GetGLTexture();
            if (lastTexture != 0 &&
                g_textureTexelCache.find(lastTexture) == g_textureTexelCache.end())
            {
                glBindTexture(GL_TEXTURE_2D, lastTexture);
                GLint level = 0;
                GLint width = 0;
                GLint height = 0;
                for (; level < kMaxTextureLevels; ++level)
                {
                    width = height = 0;
                    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &width);
                    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &height);
                    if (width <= 0 || height <= 0 || (width <= maxSize && height <= maxSize))
                        break;
                }
                // Levels past the last one answer with an error, not a size.
                while (glGetError() != GL_NO_ERROR)
                {
                }
                if (width > 0 && height > 0 && width <= maxSize && height <= maxSize)
                {
                    TextureImage image;
                    image.name = lastTexture;
                    image.width = width;
                    image.height = height;
                    image.wrapU = hardware && material->IsAlternateU() ? TextureImage::WrapMirror
                                                                       : TextureImage::WrapRepeat;
                    image.wrapV = hardware && material->IsAlternateV() ? TextureImage::WrapMirror
                                                                       : TextureImage::WrapRepeat;
                    image.pixels.resize(static_cast<std::size_t>(width) * height * 4);
                    glPixelStorei(GL_PACK_ALIGNMENT, 1);
                    glGetTexImage(GL_TEXTURE_2D, level, GL_RGBA, GL_UNSIGNED_BYTE,
                                  image.pixels.data());
                    zrdisplay::LinearizeBytes(image.pixels.data(), image.pixels.size());
                    g_textureTexelCache.emplace(lastTexture, std::move(image));
                }
                glBindTexture(GL_TEXTURE_2D, 0);
            }
        }
        if (lastTexture != 0)
            triangle.textureId = lastTexture;
    }
}
