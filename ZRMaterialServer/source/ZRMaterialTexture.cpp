// The material's texture picture prepared for OpenGL (blue-screen keying, mirrored repeats in
// the picture) and its texture transform with the per-placement random variant.
#include "ZRMaterial.h"

#include "GMath.h"
#include "MaterialTextureVariant.h"
#include "ZRAngle.h"
#include "ZRBitmapDIB.h"
#include "ZRGLGarbageCollector.h"
#include "ZRModmat.h"

#include <cmath>
#include <cstdint>

namespace
{
// One copy of the picture in the plain colour format.
ZRBitmapDIB MaterialPlainCopy(const ZRBitmapDIB& base, bool topToBottom, bool leftToRight)
{
    ZRBitmapDIB copy(base);
    copy.Mirror(topToBottom, leftToRight);
    copy.ChangeColorFormat(PICTURE_COLOR_24);
    return copy;
}

// Copies the picture's pixels into the open pixel access of target at (x, y), rows from the
// top.
void MaterialPlace(ZRBitmapDIB& target, ZRBitmapDIB& part, int x, int y)
{
    if (!part.BeginPixelAccess())
        return;
    for (int row = 0; row < part.GetHeight() && y + row < target.GetHeight(); ++row)
        for (int col = 0; col < part.GetWidth() && x + col < target.GetWidth(); ++col)
            *target.GetPixels(x + col, y + row) = *part.GetPixels(col, row);
    part.EndPixelAccess(false);
}
} // namespace

void ZRMaterial::DeleteGLTexture()
{
    if (m_nGLTexture != 0)
        ZRGLAddTextureToGarbageCollector(m_nGLTexture);
    m_nGLTexture = 0;
    m_nGLTextureWidth = 0;
    m_nGLTextureHeight = 0;
    m_bGLTextureStale = true;
}

void ZRMaterial::CreateBlueScreenTextureData()
{
    if (m_pTextureBitmap == nullptr || !m_pTextureBitmap->BeginPixelAccess())
        return;
    const double scaled = m_dBluescreenDiff * 256.0;
    const int t = scaled < 0.0 ? 0 : (scaled >= 255.0 ? 255 : int(scaled));
    const unsigned long key = m_BluescreenColor.RGBQuad();
    const int keyR = int(key & 0xFF), keyG = int((key >> 8) & 0xFF), keyB = int((key >> 16) & 0xFF);
    auto low = [t](int c) { return c - t < 0 ? 0 : c - t; };
    auto high = [t](int c) { return c + t > 255 ? 255 : c + t; };
    const int lowR = low(keyR), highR = high(keyR), lowG = low(keyG), highG = high(keyG);
    const int lowB = low(keyB), highB = high(keyB);
    unsigned char* pixels = m_pTextureBitmap->GetPixels();
    const long count = long(m_pTextureBitmap->GetWidth()) * m_pTextureBitmap->GetHeight();
    // Blue, green, red, alpha in memory; each pixel is independent.
#pragma omp parallel for schedule(static)
    for (long i = 0; i < count; ++i)
    {
        unsigned char* p = pixels + i * 4;
        const bool keyed = p[2] >= lowR && p[2] <= highR && p[1] >= lowG && p[1] <= highG &&
                           p[0] >= lowB && p[0] <= highB;
        p[3] = keyed ? 0 : 255;
    }
    m_pTextureBitmap->EndPixelAccess(true);
}

void ZRMaterial::CreateWrappedTextureData()
{
    if (m_pTextureBitmap == nullptr || m_pTextureBitmap->IsEmpty())
        return;
    const int w = m_bAlternateU ? m_pTextureBitmap->GetWidth() / 2 : m_pTextureBitmap->GetWidth();
    const int h = m_bAlternateV ? m_pTextureBitmap->GetHeight() / 2 : m_pTextureBitmap->GetHeight();
    if (w < 1 || h < 1)
        return;
    ZRBitmapDIB base(*m_pTextureBitmap);
    base.Resize(w, h, false);
    ZRBitmapDIB picture;
    if (!picture.Create(m_bAlternateU ? w * 2 : w, m_bAlternateV ? h * 2 : h, 32) ||
        !picture.BeginPixelAccess())
        return;
    MaterialPlace(picture, base, 0, 0);
    if (m_bAlternateU)
    {
        ZRBitmapDIB mirrored = MaterialPlainCopy(base, false, true);
        MaterialPlace(picture, mirrored, w, 0);
    }
    if (m_bAlternateV)
    {
        ZRBitmapDIB mirrored = MaterialPlainCopy(base, true, false);
        MaterialPlace(picture, mirrored, 0, h);
    }
    if (m_bAlternateU && m_bAlternateV)
    {
        ZRBitmapDIB mirrored = MaterialPlainCopy(base, true, true);
        MaterialPlace(picture, mirrored, w, h);
    }
    picture.EndPixelAccess(true);
    picture.ChangeColorFormat(PICTURE_COLOR_24);
    m_pTextureBitmap->Copy(picture);
}

ZRModmat ZRMaterial::GetTextureMatrix(int seed) const
{
    // Each transform is put in front of the ones before (new x result), in the call order of
    // SetGLTextureMatrix: the one called last acts first on a coordinate.
    ZRModmat result;
    auto front = [&result](const ZRModmat& b) { result = ZRModmat(b * result); };
    if (m_bRandomMapping)
    {
        double degrees = 0.0;
        bool mirror = false;
        zr::MaterialRandomVariant(seed, m_dScaleU, m_dScaleV, degrees, mirror);
        ZRModmat b;
        front(b.Scale(mirror ? -1.0 : 1.0, 1.0, 1.0, false));
        front(b.Rotate(ZRAngle(degrees * M_PI / 180.0), 2, false));
    }
    if (!m_bFitToExtents)
    {
        const double m = m_bMirror ? -1.0 : 1.0;
        ZRModmat b;
        front(b.Translate(-m_dOffsetU, -m_dOffsetV, 0.0, false));
        front(b.Scale(m_dScaleU * m / 100.0, m_dScaleV / 100.0, 1.0, false));
    }
    if (std::fabs(m_dRotation) > GMath::Tight)
    {
        ZRModmat b;
        front(b.Rotate(ZRAngle(-m_dRotation), 2, false));
    }
    return result;
}
