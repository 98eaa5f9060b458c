// The material painted into device contexts: swatches for lists and dialogs, and the texture
// tiled over a rectangle as the material covers a world rectangle.
#include "ZRMaterial.h"

#include "CDC.h"
#include "CRect.h"
#include "GMath.h"
#include "ZRBitmapDIB.h"
#include "ZRRect.h"

#include <algorithm>
#include <cmath>

namespace
{
// Draws the whole picture scaled into (x, y, width, height), in the context's stretch mode.
void MaterialDrawPicture(const ZRBitmapDIB& bitmap, CDC* dc, int x, int y, int width, int height)
{
    ZRBitmapDIB copy(bitmap);
    if (copy.IsEmpty() || !copy.BeginPixelAccess())
        return;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = copy.GetWidth();
    info.bmiHeader.biHeight = copy.GetHeight(); // the pixel copy lies bottom-up
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    dc->StretchDIBits(x, y, width, height, 0, 0, copy.GetWidth(), copy.GetHeight(),
                      copy.GetPixels(), &info, DIB_RGB_COLORS, SRCCOPY);
    copy.EndPixelAccess(false);
}

RECT MaterialRect(const CRect& r)
{
    RECT out;
    out.left = r.left;
    out.top = r.top;
    out.right = r.right;
    out.bottom = r.bottom;
    return out;
}
} // namespace

bool ZRMaterial::SetMaterialToDC(CDC* dc, const CRect* rect, bool preferPreview)
{
    if (dc == nullptr)
        return false;
    const RECT area = rect != nullptr ? MaterialRect(*rect) : RECT{};
    if (IsTextureMaterial())
    {
        if (rect != nullptr)
            dc->FillSolidRect(&area, RGB(255, 255, 255));
        ZRBitmapDIB* bitmap =
            preferPreview && m_pPreviewBitmap != nullptr ? m_pPreviewBitmap : m_pTextureBitmap;
        if (bitmap == nullptr)
            return false;
        SetBitmapToDC(bitmap, dc, rect);
        return true;
    }
    const unsigned long quad = m_TextureColor.RGBQuad();
    if (rect != nullptr)
        dc->FillSolidRect(&area, RGB(quad & 0xFF, (quad >> 8) & 0xFF, (quad >> 16) & 0xFF));
    return true;
}

void ZRMaterial::SetBitmapToDC(ZRBitmapDIB* bitmap, CDC* dc, const CRect* rect)
{
    if (bitmap == nullptr || dc == nullptr || bitmap->IsEmpty())
        return;
    if (rect == nullptr)
    {
        MaterialDrawPicture(*bitmap, dc, 0, 0, bitmap->GetWidth(), bitmap->GetHeight());
        return;
    }
    // Fitted: as large as the rectangle allows with the picture's proportions, centred.
    const int rw = std::abs(rect->Width()), rh = std::abs(rect->Height());
    if (rw == 0 || rh == 0)
        return;
    const double f = std::min(double(rw) / bitmap->GetWidth(), double(rh) / bitmap->GetHeight());
    const int w = std::max(1, int(std::lround(bitmap->GetWidth() * f)));
    const int h = std::max(1, int(std::lround(bitmap->GetHeight() * f)));
    const int left = std::min(rect->left, rect->right), top = std::min(rect->top, rect->bottom);
    MaterialDrawPicture(*bitmap, dc, left + (rw - w) / 2, top + (rh - h) / 2, w, h);
}

bool ZRMaterial::MapTextureToDC(CDC* dc, const ZRRect& world, const CRect& device)
{
    if (m_pTextureBitmap == nullptr)
        LoadTextureBmp();
    return m_pTextureBitmap != nullptr && MapBitmapToDC(m_pTextureBitmap, dc, world, device);
}

bool ZRMaterial::MapPreviewToDC(CDC* dc, const ZRRect& world, const CRect& device)
{
    if (m_pPreviewBitmap == nullptr)
        LoadPreviewBmp();
    return m_pPreviewBitmap != nullptr && MapBitmapToDC(m_pPreviewBitmap, dc, world, device);
}

bool ZRMaterial::MapBitmapToDC(ZRBitmapDIB* bitmap, CDC* dc, const ZRRect& worldRect,
                               const CRect& deviceRect)
{
    if (bitmap == nullptr || dc == nullptr || bitmap->IsEmpty())
        return false;
    ZRRect world(worldRect);
    world.Order();
    const int left = std::min(deviceRect.left, deviceRect.right);
    const int right = std::max(deviceRect.left, deviceRect.right);
    const int top = std::min(deviceRect.top, deviceRect.bottom);
    const int bottom = std::max(deviceRect.top, deviceRect.bottom);
    const double ww = world.max.x - world.min.x, wh = world.max.y - world.min.y;
    if (ww < GMath::Tight || wh < GMath::Tight || right == left || bottom == top)
        return false;
    // A zero scale has no repeat size: nothing sensible can be tiled.
    if (m_dScaleU == 0.0 || m_dScaleV == 0.0)
        return false;
    const double sizeU = 100.0 / m_dScaleU, sizeV = 100.0 / m_dScaleV;
    const int tileW = std::max(1, int((right - left) * sizeU / ww));
    const int tileH = std::max(1, int((bottom - top) * sizeV / wh));
    int x = left + int((m_dOffsetU + world.min.x) / sizeU * tileW);
    while (x > left)
        x -= tileW;
    while (x + tileW < left)
        x += tileW;
    int y = bottom - int((m_dOffsetV + world.min.y) / sizeV * tileH) - tileH;
    while (y > bottom)
        y -= tileH;
    while (y + tileH < bottom)
        y += tileH;
    const RECT clip{left, top, right, bottom};
    dc->SelectClipRect(&clip);
    ZRBitmapDIB tile(*bitmap);
    tile.Resize(tileW, tileH, false);
    for (int column = x; column < right; column += tileW)
        for (int row = y; row > top - tileH; row -= tileH)
            MaterialDrawPicture(tile, dc, column, row, tile.GetWidth(), tile.GetHeight());
    dc->SelectClipRect(nullptr);
    return true;
}
