// The material's OpenGL texture: the upload of the texture picture and the texture matrix.
#include "ZRMaterial.h"

#include "MaterialTextureVariant.h"
#include "ZRBitmapDIB.h"

#include <epoxy/gl.h>

#include <GL/glu.h>

#include <cmath>

unsigned int ZRMaterial::GetGLTexture()
{
    if (!m_bGLTextureStale)
        return m_nGLTexture;
    DeleteGLTexture();
    CreateGLTexture();
    return m_nGLTexture;
}

bool ZRMaterial::CreateGLTexture()
{
    if (m_pTextureBitmap == nullptr)
        LoadTextureBmp();
    if (m_pTextureBitmap == nullptr)
    {
        m_bGLTextureStale = false;
        return false;
    }
    m_nGLTextureWidth = m_pTextureBitmap->GetWidth();
    m_nGLTextureHeight = m_pTextureBitmap->GetHeight();
    glGenTextures(1, &m_nGLTexture);
    glBindTexture(GL_TEXTURE_2D, m_nGLTexture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    if (!s_bSoftwareEmulation)
        glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_TRUE);
    if (m_bBluescreenOn)
        CreateBlueScreenTextureData();
    if (m_bAlternateU || m_bAlternateV)
    {
        if (s_bSoftwareEmulation)
            CreateWrappedTextureData();
        else
        {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T,
                            m_bAlternateV ? GL_MIRRORED_REPEAT : GL_REPEAT);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S,
                            m_bAlternateU ? GL_MIRRORED_REPEAT : GL_REPEAT);
        }
    }
    if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic"))
    {
        GLfloat largest = 1.0f;
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &largest);
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, largest);
    }
    if (m_pTextureBitmap->BeginPixelAccess())
    {
        const GLint internal = m_bBluescreenOn ? GL_RGBA8 : GL_RGB8;
        const int w = m_pTextureBitmap->GetWidth(), h = m_pTextureBitmap->GetHeight();
        if (s_bSoftwareEmulation)
            gluBuild2DMipmaps(GL_TEXTURE_2D, internal, w, h, GL_BGRA, GL_UNSIGNED_BYTE,
                              m_pTextureBitmap->GetPixels());
        else
            glTexImage2D(GL_TEXTURE_2D, 0, internal, w, h, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                         m_pTextureBitmap->GetPixels());
        m_pTextureBitmap->EndPixelAccess(false);
        glBindTexture(GL_TEXTURE_2D, 0);
        DeleteTexture();
    }
    m_bGLTextureStale = false;
    return true;
}

void ZRMaterial::SetGLTextureMatrix(int seed)
{
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    if (m_bRandomMapping)
    {
        double degrees = 0.0;
        bool mirror = false;
        zr::MaterialRandomVariant(seed, m_dScaleU, m_dScaleV, degrees, mirror);
        glScaled(mirror ? -1.0 : 1.0, 1.0, 1.0);
        glRotated(degrees, 0.0, 0.0, 1.0);
    }
    if (s_bSoftwareEmulation)
        glScaled(m_bAlternateU ? 0.5 : 1.0, m_bAlternateV ? 0.5 : 1.0, 1.0);
    if (!m_bFitToExtents)
    {
        const double m = m_bMirror ? -1.0 : 1.0;
        glTranslated(-m_dOffsetU, -m_dOffsetV, 0.0);
        glScaled(m_dScaleU * m / 100.0, m_dScaleV / 100.0, 1.0);
    }
    if (std::fabs(m_dRotation) > GMath::Tight)
        glRotated(m_dRotation / M_PI * -180.0, 0.0, 0.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
}
