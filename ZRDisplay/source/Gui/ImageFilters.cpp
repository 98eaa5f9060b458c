// The styled renderers' full-screen draws and filter passes on the GL.
#include "ImageFilters.h"

#include "Shader.h"
#include "ZRPoint3D.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

namespace zrdisplay
{

namespace
{

// The uniforms the filter programs share, the program current; then the textures and the quad.
void RunFilterPass(const FilterPass& pass, unsigned quadList, bool bilateral)
{
    if (pass.shader == nullptr)
        return;
    lumo::Shader& shader = *pass.shader;
    // A filter of no pixels would step by an infinite amount.
    const int width = std::max(1, pass.width);
    const int height = std::max(1, pass.height);
    shader.Use();
    shader.SetUniform1i("domainMap", 0);
    if (bilateral)
        shader.SetUniform1i("rangeMap", 1);
    shader.SetUniform2f("pixelSize", 1.0f / static_cast<float>(width),
                        1.0f / static_cast<float>(height));
    if (bilateral)
        shader.SetUniform1f("rangeRadius", static_cast<float>(pass.rangeRadius));
    shader.SetUniform1f("filterAngleSin", static_cast<float>(std::sin(pass.angle)));
    shader.SetUniform1f("filterAngleCos", static_cast<float>(std::cos(pass.angle)));
    if (bilateral)
    {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, pass.range);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, pass.domain);
    glCallList(quadList);
    if (bilateral)
    {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    shader.Unuse();
}

} // namespace

void DrawTexturedQuad(unsigned texture, double weight)
{
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glEnable(GL_TEXTURE_2D);
    glColor4d(weight, weight, weight, weight);
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.0f);
    glVertex2f(-1.0f, -1.0f);
    glTexCoord2f(1.0f, 0.0f);
    glVertex2f(1.0f, -1.0f);
    glTexCoord2f(1.0f, 1.0f);
    glVertex2f(1.0f, 1.0f);
    glTexCoord2f(0.0f, 1.0f);
    glVertex2f(-1.0f, 1.0f);
    glEnd();
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
}

void DrawTextureTile(unsigned texture, unsigned quadList, const ZRPoint3D& offset,
                     const ZRPoint3D& scale)
{
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glTranslated(offset.x, offset.y, 0.0);
    glScaled(scale.x, scale.y, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glEnable(GL_TEXTURE_2D);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glCallList(quadList);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
}

void DrawBilateralPass(const FilterPass& pass, unsigned quadList)
{
    RunFilterPass(pass, quadList, true);
}

void DrawGaussianPass(const FilterPass& pass, unsigned quadList)
{
    RunFilterPass(pass, quadList, false);
}

void CopyFramebufferToTexture(unsigned texture, int width, int height, int internalFormat)
{
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glCopyTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLenum>(internalFormat), 0, 0, width, height, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

} // namespace zrdisplay
