// The view's GL side: the shared context, its picture store, projection and model-view set-up,
// clip planes and view rays.
#include "ZRViewInfo.h"

#include "PlacementBatches.h"
#include "RayPassGuard.h"
#include "ZRBitmapDIB.h"
#include "ZRDisplayInterface.h"
#include "ZRGLGarbageCollector.h"
#include "ZRGLSharedContext.h"
#include "ZRGLViewImage.h"
#include "ZRViewCanvasLink.h"

// libepoxy first: it replaces the system GL header that GLU includes.
#include <epoxy/gl.h>

#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

bool ZRViewInfoHasGLExtension(const char* name)
{
    return zrgl::SharedContext::HasExtension(name);
}

namespace
{

int ViewInfoPixels(double a, double b)
{
    const int n = static_cast<int>(std::fabs(b - a));
    return n > 0 ? n : 1;
}

} // namespace

// --- Context

bool ZRViewInfo::CreateRenderingContext()
{
    if (s_hRC == nullptr)
    {
        if (!zrgl::SharedContext::Create())
            return false;
        // The handle tells contexts apart: each newly made one has a new number.
        s_hRC = reinterpret_cast<void*>(static_cast<uintptr_t>(zrgl::SharedContext::Generation()));
    }
    return s_hRC != nullptr;
}

int ZRViewInfo::FindBestPixelFormat(unsigned)
{
    // Views draw into framebuffer objects of their own, so the format is that of the
    // framebuffers the context can make: RGBA8 with 24-bit depth and 8-bit stencil.
    const bool had = zrgl::SharedContext::Exists();
    if (!zrgl::SharedContext::Create())
        return 0;
    const bool wasCurrent = s_hCurrentRC != nullptr;
    if (!wasCurrent && !zrgl::SharedContext::MakeCurrent())
        return 0;
    const bool ok = zrgl::SharedContext::HasViewFormat();
    if (!wasCurrent)
        zrgl::SharedContext::DoneCurrent();
    if (!had && s_hRC == nullptr)
        s_hRC = reinterpret_cast<void*>(static_cast<uintptr_t>(zrgl::SharedContext::Generation()));
    return ok ? 1 : 0;
}

bool ZRViewInfo::ApplyPixelFormat(unsigned flags)
{
    return FindBestPixelFormat(flags) != 0;
}

bool ZRViewInfo::CreateSoftwareGLDib()
{
    delete m_pSoftwareDib;
    m_pSoftwareDib = new ZRBitmapDIB;
    m_nColorBits = std::max(m_nColorBits, 24);
    return m_pSoftwareDib->Create(ViewInfoPixels(m_cScreenArea.min.x, m_cScreenArea.max.x),
                                  ViewInfoPixels(m_cScreenArea.min.y, m_cScreenArea.max.y),
                                  m_nColorBits);
}

bool ZRViewInfo::MakeCurrent()
{
    if (zrdisplay::IsRayPassRunning())
        return false;
    if (s_hRC == nullptr || !zrgl::SharedContext::MakeCurrent())
        return false;
    if (m_bRenderToPBuffer)
    {
        // Off screen the view draws into the process's one off-screen buffer, without a font.
        if (!s_cPBuffer.Bind())
        {
            zrgl::SharedContext::DoneCurrent();
            return false;
        }
        s_pCurrentFont = nullptr;
    }
    else
    {
        if (m_pImage == nullptr)
            m_pImage = new zrgl::ViewImage;
        if (!m_pImage->Create(ViewInfoPixels(m_cScreenArea.min.x, m_cScreenArea.max.x),
                              ViewInfoPixels(m_cScreenArea.min.y, m_cScreenArea.max.y)))
        {
            zrgl::SharedContext::DoneCurrent();
            return false;
        }
        m_pImage->Bind();
        s_pCurrentFont = &s_cFont;
    }
    s_hCurrentRC = s_hRC;
    // Objects given up while no context was current go now; without a context they wait.
    for (unsigned list : s_vDisplaylistsToDelete)
        if (glIsList(list))
            glDeleteLists(list, 1);
    for (unsigned texture : s_vTexturesToDelete)
        if (glIsTexture(texture))
            glDeleteTextures(1, &texture);
    s_vDisplaylistsToDelete.clear();
    s_vTexturesToDelete.clear();
    zrdisplay::PlacementBatches::DeleteReleasedBuffers();
    return true;
}

void ZRViewInfo::MakeNotCurrent()
{
    if (s_hCurrentRC != nullptr)
    {
        if (!m_vClipPlanes.empty())
            DisableClipPlanes();
        if (m_bScissor)
            glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    zrgl::SharedContext::DoneCurrent();
    s_pCurrentFont = nullptr;
    s_hCurrentRC = nullptr;
}

void ZRViewInfo::SwapBuffer()
{
    if (m_bRenderToPBuffer)
        return;
    if (m_bSoftwareEmulation && m_pSoftwareDib != nullptr && s_hCurrentRC != nullptr &&
        m_pImage != nullptr)
    {
        // The software path keeps the picture in the DIB the window draws.
        std::vector<unsigned char> rgba;
        if (m_pImage->Read(rgba))
        {
            const int w = m_pImage->Width(), h = m_pImage->Height();
            std::vector<unsigned char> bgr(static_cast<size_t>(w) * h * 3);
            for (size_t i = 0, n = static_cast<size_t>(w) * h; i < n; ++i)
            {
                bgr[i * 3] = rgba[i * 4 + 2];
                bgr[i * 3 + 1] = rgba[i * 4 + 1];
                bgr[i * 3 + 2] = rgba[i * 4];
            }
            m_pSoftwareDib->Create(w, h, 24, bgr.data());
        }
    }
    if (m_pCanvasLink != nullptr)
        m_pCanvasLink->Present();
}

bool ZRViewInfo::ReadPicture(std::vector<unsigned char>& rgba, int& width, int& height)
{
    width = height = 0;
    if (m_pImage == nullptr || !m_pImage->IsValid())
    {
        rgba.clear();
        return false;
    }
    width = m_pImage->Width();
    height = m_pImage->Height();
    return m_pImage->Read(rgba);
}

void ZRViewInfo::ReleasePicture()
{
    if (m_nBackupTexture != 0)
    {
        glDeleteTextures(1, &m_nBackupTexture);
        m_nBackupTexture = 0;
        m_nBackupWidth = m_nBackupHeight = 0;
    }
    if (m_pImage != nullptr)
    {
        m_pImage->Delete();
        delete m_pImage;
        m_pImage = nullptr;
    }
}

void ZRViewInfo::DeleteSharedContext()
{
    if (s_hRC == nullptr)
        return;
    if (zrgl::SharedContext::MakeCurrent())
    {
        if (s_bFontCreated)
            s_cFont.DestroyFont();
        ZRDisplayInterface::m_cFontMap.DeleteContent();
        ZRDisplayInterface::DeleteTessellator();
        s_cPBuffer.Delete();
        zrgl::SharedContext::DoneCurrent();
    }
    s_bFontCreated = false;
    s_pCurrentFont = nullptr;
    s_hCurrentRC = nullptr;
    zrgl::SharedContext::Delete();
    s_hRC = nullptr;
}

// --- Screen area

void ZRViewInfo::SetScreenArea(const ZRRect& r)
{
    m_cScreenArea = r;
    m_bBmpDirty = true;
    m_bSlowRendererFallback = true;
    if (m_bSoftwareEmulation)
        CreateSoftwareGLDib();
    // The picture store follows the new size at once when there is a context.
    if (!m_bRenderToPBuffer && s_hRC != nullptr && s_hCurrentRC == nullptr && MakeCurrent())
        MakeNotCurrent();
    // An area that was never set has nothing to fit.
    if (m_cViewArea.min.x <= m_cViewArea.max.x)
        ViewAreaFitHorizontal(m_cViewArea, false);
}

void ZRViewInfo::InitGLViewport()
{
    const ZRRect& sa = m_cScreenArea;
    glViewport(static_cast<GLint>(sa.min.x), static_cast<GLint>(sa.min.y),
               static_cast<GLsizei>(std::fabs(sa.max.x - sa.min.x)),
               static_cast<GLsizei>(std::fabs(sa.max.y - sa.min.y)));
}

// --- Projection and model-view

void ZRViewInfo::InitGLProjectionMatrix(double dDepthOffset)
{
    const ZRRect& va = m_cViewArea;
    const ZRRect& sa = m_cScreenArea;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glTranslated(m_dJitterX / std::fabs(sa.max.x - sa.min.x),
                 m_dJitterY / std::fabs(sa.max.y - sa.min.y), 0.0);
    if (IsPersp())
    {
        if (dDepthOffset > 0.0)
            glTranslated(0.0, 0.0, dDepthOffset * -5.0 / 65536.0);
        glFrustum(va.min.x, va.max.x, va.min.y, va.max.y, m_dNear - 2.5e-4, m_dFar);
        glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    }
    else
    {
        glOrtho(va.min.x, va.max.x, va.min.y, va.max.y, m_dNear, m_dFar);
        if (dDepthOffset > 0.0)
            glTranslated(0.0, 0.0, dDepthOffset * 0.5);
    }
    glMatrixMode(GL_MODELVIEW);
}

void ZRViewInfo::InitGLViewMatrix()
{
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glMultMatrixd(m_adGLViewMatrix);
    if (!m_vClipPlanes.empty() && ZRDisplayInterface::m_bEnableClipPlanes)
        EnableClipPlanes();
    if (m_bScissor)
    {
        const ZRRect& r = m_cScissorRect;
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<GLint>(r.min.x), static_cast<GLint>(r.min.y),
                  static_cast<GLsizei>(std::fabs(r.max.x - r.min.x)),
                  static_cast<GLsizei>(std::fabs(r.max.y - r.min.y)));
    }
}

// --- Clip planes

namespace
{

int ViewInfoGLClipPlanes(const ZRDisplayInterface* di)
{
    if (di != nullptr)
        return di->GetGLClipPlaneCount();
    GLint n = 0;
    glGetIntegerv(GL_MAX_CLIP_PLANES, &n);
    return n > 0 ? n : 6;
}

} // namespace

void ZRViewInfo::EnableClipPlanes()
{
    const int total = ViewInfoGLClipPlanes(m_pDisplayInterface);
    const int k = std::min<int>(static_cast<int>(m_vClipPlanes.size()), 6);
    for (int i = 0; i < k; ++i)
    {
        const ZRPoint4D& p = m_vClipPlanes[static_cast<size_t>(i)];
        const double eq[4] = {p.x, p.y, p.z, p.w};
        glEnable(GL_CLIP_PLANE0 + i);
        glClipPlane(GL_CLIP_PLANE0 + i, eq);
    }
    m_bClipPlanesEnabled = true;
    m_bClipPlanesRestore = false;
    const double zero[4] = {0.0, 0.0, 0.0, 0.0};
    for (int i = k; i < total; ++i)
    {
        glDisable(GL_CLIP_PLANE0 + i);
        glClipPlane(GL_CLIP_PLANE0 + i, zero);
    }
}

void ZRViewInfo::DisableClipPlanes()
{
    m_bClipPlanesRestore = m_bClipPlanesEnabled;
    const int total = ViewInfoGLClipPlanes(m_pDisplayInterface);
    const double zero[4] = {0.0, 0.0, 0.0, 0.0};
    for (int i = 0; i < total; ++i)
    {
        glDisable(GL_CLIP_PLANE0 + i);
        glClipPlane(GL_CLIP_PLANE0 + i, zero);
    }
    m_bClipPlanesEnabled = false;
}

void ZRViewInfo::ReEnableClipPlanes()
{
    if (m_bClipPlanesRestore)
        EnableClipPlanes();
}

// --- View rays

ZRLine3D ZRViewInfo::GetViewRay(const ZRPoint2D& v)
{
    const bool wasCurrent = s_hCurrentRC != nullptr;
    if (!wasCurrent && !MakeCurrent())
        return ZRLine3D();
    const ZRRect& sa = m_cScreenArea;
    const ZRRect& va = m_cViewArea;
    const GLint viewport[4] = {static_cast<GLint>(sa.min.x), static_cast<GLint>(sa.min.y),
                               static_cast<GLint>(std::fabs(sa.max.x - sa.min.x)),
                               static_cast<GLint>(std::fabs(sa.max.y - sa.min.y))};
    const double sw = std::fabs(sa.max.x - sa.min.x), sh = std::fabs(sa.max.y - sa.min.y);
    const double vw = std::fabs(va.max.x - va.min.x), vh = std::fabs(va.max.y - va.min.y);
    const double wx = (v.x - va.min.x) / vw * sw + sa.min.x;
    const double wy = sh - (sa.max.y - (v.y - va.min.y) / vh * sh);

    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    InitGLProjectionMatrix(0.0);
    InitGLViewMatrix();
    double projection[16], modelview[16];
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    ZRPoint3D nearPoint, farPoint;
    gluUnProject(wx + 0.5, wy + 0.5, 0.0, modelview, projection, viewport, &nearPoint.x,
                 &nearPoint.y, &nearPoint.z);
    gluUnProject(wx + 0.5, wy + 0.5, 1.0, modelview, projection, viewport, &farPoint.x, &farPoint.y,
                 &farPoint.z);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    if (!wasCurrent)
        MakeNotCurrent();
    return ZRLine3D(nearPoint, farPoint);
}
