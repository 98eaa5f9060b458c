// Clearing a frame or drawing the background picture behind it.
#include "ZRColor.h"
#include "ZRDisplayInterface.h"
#include "ZREnumerator.h"
#include "ZRMaterial.h"
#include "ZRPoint2D.h"
#include "ZRViewBackground.h"
#include "ZRViewInfo.h"

#include <epoxy/gl.h>

#include <cmath>

namespace
{
void BackgroundClear(const ZRColor& c, unsigned mask)
{
    glClearColor(c.r, c.g, c.b, 1.0f);
    glClear(mask | GL_COLOR_BUFFER_BIT);
}

double BackgroundCornerDistance2(const ZRPoint2D& a, const ZRPoint2D& b)
{
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}
} // namespace

void ZRViewBackground::Draw(ZRViewInfo* view, unsigned clearMask, ZREnumerator* renderer,
                            const ZRPoint2D& offset) const
{
    const ZRColor rendererColor =
        renderer != nullptr ? renderer->GetBackgroundColor() : ZRColorValues::m_Background;
    if (!m_bEnabled || view == nullptr || view->IsMultipleFramesInProgress())
    {
        BackgroundClear(rendererColor, clearMask);
        return;
    }
    const ZRRect& sa = view->GetScreenArea();
    if (!(sa.Width() > 0.0) || !(sa.Height() > 0.0))
        return;
    if (renderer != nullptr && !renderer->IsDrawBackground())
    {
        BackgroundClear(rendererColor, clearMask);
        return;
    }
    ZRDisplayInterface* di = view->GetDisplayInterface();
    ZRMaterial* material = (m_strMaterial.IsEmpty() || di == nullptr)
                               ? nullptr
                               : di->GetMaterial(m_strMaterial);
    if (material == nullptr)
    {
        BackgroundClear(m_cColor, clearMask);
        return;
    }
    const bool scissor = view->IsScissorEnabled();
    const ZRRect& sr = view->m_cScissorRect;
    const ZRRect& tsa = view->GetTotalScreenArea();
    const bool partial = scissor && (BackgroundCornerDistance2(sr.min, tsa.min) > 1.0 ||
                                     BackgroundCornerDistance2(sr.max, tsa.max) > 1.0);
    if (material->GetTexturePath().IsEmpty() && !partial)
    {
        BackgroundClear(material->GetTextureColor(), clearMask);
        return;
    }

    const GLuint tex = material->GetGLTexture();
    glPushAttrib(GL_TRANSFORM_BIT | GL_VIEWPORT_BIT | GL_DEPTH_BUFFER_BIT |
                 (scissor ? GL_SCISSOR_BIT : 0u));
    const unsigned mask = clearMask | (scissor ? GL_COLOR_BUFFER_BIT : 0u);
    if (mask != 0)
        glClear(mask);
    for (int k = 0; k < 6; ++k)
        glDisable(GL_CLIP_PLANE0 + k);
    const GLfloat white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, white);

    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0.0, 1.0, 0.0, 1.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    view->InitGLViewport();
    glDepthMask(GL_FALSE);
    glDisable(GL_DEPTH_TEST);

    const ZRViewBackgroundTexRange r =
        GetTexRange(*view, material->GetTextureSizeU(), material->GetTextureSizeV(), offset);

    if (scissor)
    {
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<GLint>(std::fmin(sr.min.x, sr.max.x)),
                  static_cast<GLint>(std::fmin(sr.min.y, sr.max.y)),
                  static_cast<GLsizei>(sr.Width()), static_cast<GLsizei>(sr.Height()));
    }
    if (tex != 0)
    {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, tex);
        glColor3f(1.0f, 1.0f, 1.0f);
    }
    else
    {
        const ZRColor& c = material->GetTextureColor();
        glColor3f(c.r, c.g, c.b);
    }
    glBegin(GL_QUADS);
    glTexCoord2d(r.s1, r.t1);
    glVertex2d(0.0, 0.0);
    glTexCoord2d(r.s2, r.t1);
    glVertex2d(1.0, 0.0);
    glTexCoord2d(r.s2, r.t2);
    glVertex2d(1.0, 1.0);
    glTexCoord2d(r.s1, r.t2);
    glVertex2d(0.0, 1.0);
    glEnd();

    glDepthMask(GL_TRUE);
    glDisable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, 0);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
}
