// Bitmaps of the GDI stand-ins: the live sections, their copies and the GDI+ bitmap.
#include "GdiBitmaps.h"

#include <algorithm>
#include <mutex>
#include <new>
#include <set>

namespace
{
std::mutex& BitmapTableLock()
{
    static std::mutex lock;
    return lock;
}

std::set<HBITMAP>& Live()
{
    static std::set<HBITMAP> live;
    return live;
}
} // namespace

HBITMAP CreateBitmap32(LONG width, LONG height, DWORD fill)
{
    if (width < 1 || height < 1 || width > kMaxBitmapSide || height > kMaxBitmapSide)
        return nullptr;
    HBITMAP bitmap = new (std::nothrow) HBITMAP__;
    if (!bitmap)
        return nullptr;
    try
    {
        bitmap->pixels.assign(size_t(width) * size_t(height), fill);
    }
    catch (const std::bad_alloc&)
    {
        delete bitmap;
        return nullptr;
    }
    BITMAPINFOHEADER& h = bitmap->header;
    h.biSize = sizeof(BITMAPINFOHEADER);
    h.biWidth = width;
    h.biHeight = height;
    h.biPlanes = 1;
    h.biBitCount = 32;
    h.biCompression = BI_RGB;
    h.biSizeImage = DWORD(size_t(width) * size_t(height) * 4);
    std::lock_guard<std::mutex> guard(BitmapTableLock());
    Live().insert(bitmap);
    return bitmap;
}

void MapBitmap3DColors(HBITMAP bitmap)
{
    if (!IsBitmapObject(bitmap))
        return;
    struct Shade
    {
        DWORD pixel;
        int index;
    };
    const Shade shades[] = {
        {0x808080, 16 /* 3D shadow */}, {0xC0C0C0, COLOR_3DFACE}, {0xDFDFDF, 22 /* 3D light */}};
    DWORD replacement[3];
    for (int i = 0; i < 3; ++i)
        replacement[i] = ColorRefToPixel(GetSysColor(shades[i].index));
    for (DWORD& pixel : bitmap->pixels)
    {
        const DWORD colour = pixel & 0xFFFFFF;
        for (int i = 0; i < 3; ++i)
            if (colour == shades[i].pixel)
            {
                pixel = (pixel & 0xFF000000) | replacement[i];
                break;
            }
    }
}

HBITMAP CopyBitmap32(HBITMAP bitmap)
{
    if (!IsBitmapObject(bitmap))
        return nullptr;
    HBITMAP copy = CreateBitmap32(bitmap->Width(), bitmap->Height());
    if (copy)
        copy->pixels = bitmap->pixels;
    return copy;
}

BOOL IsBitmapObject(HGDIOBJ object)
{
    std::lock_guard<std::mutex> guard(BitmapTableLock());
    return object && Live().count(static_cast<HBITMAP>(object)) ? TRUE : FALSE;
}

BOOL DeleteBitmapObject(HGDIOBJ object)
{
    auto bitmap = static_cast<HBITMAP>(object);
    {
        std::lock_guard<std::mutex> guard(BitmapTableLock());
        if (!object || !Live().erase(bitmap))
            return FALSE;
    }
    delete bitmap;
    return TRUE;
}

int GetObjectA(HGDIOBJ object, int size, void* out)
{
    if (!IsBitmapObject(object) || !out || size < int(sizeof(BITMAP)))
        return 0;
    auto bitmap = static_cast<HBITMAP>(object);
    auto* record = static_cast<BITMAP*>(out);
    record->bmType = 0;
    record->bmWidth = bitmap->Width();
    record->bmHeight = bitmap->Height();
    record->bmWidthBytes = bitmap->Width() * 4;
    record->bmPlanes = 1;
    record->bmBitsPixel = 32;
    record->bmBits = bitmap->pixels.data();
    return int(sizeof(BITMAP));
}

BOOL BitBltBitmap(HBITMAP target, int x, int y, int w, int h, HBITMAP source, int sx, int sy)
{
    if (!target || !source)
        return FALSE;
    for (int row = 0; row < h; ++row)
    {
        const int ty = y + row, fy = sy + row;
        if (ty < 0 || ty >= target->Height() || fy < 0 || fy >= source->Height())
            continue;
        for (int col = 0; col < w; ++col)
        {
            const int tx = x + col, fx = sx + col;
            if (tx < 0 || tx >= target->Width() || fx < 0 || fx >= source->Width())
                continue;
            target->At(tx, ty) = source->At(fx, fy);
        }
    }
    return TRUE;
}

BOOL StretchBltBitmap(HBITMAP target, int x, int y, int w, int h, HBITMAP source, int sx, int sy,
                      int sw, int sh)
{
    if (!target || !source || w <= 0 || h <= 0 || sw <= 0 || sh <= 0)
        return FALSE;
    for (int row = 0; row < h; ++row)
    {
        const int ty = y + row;
        const int fy = sy + int((long long)row * sh / h);
        if (ty < 0 || ty >= target->Height() || fy < 0 || fy >= source->Height())
            continue;
        for (int col = 0; col < w; ++col)
        {
            const int tx = x + col;
            const int fx = sx + int((long long)col * sw / w);
            if (tx < 0 || tx >= target->Width() || fx < 0 || fx >= source->Width())
                continue;
            target->At(tx, ty) = source->At(fx, fy);
        }
    }
    return TRUE;
}

BOOL TransparentBltBitmap(HBITMAP target, int x, int y, HBITMAP source, COLORREF transparent)
{
    if (!target || !source)
        return FALSE;
    const DWORD key = ColorRefToPixel(transparent) & 0xFFFFFF;
    for (int fy = 0; fy < source->Height(); ++fy)
        for (int fx = 0; fx < source->Width(); ++fx)
        {
            const int tx = x + fx, ty = y + fy;
            if (tx < 0 || ty < 0 || tx >= target->Width() || ty >= target->Height())
                continue;
            const DWORD pixel = source->At(fx, fy);
            if ((pixel & 0xFFFFFF) != key)
                target->At(tx, ty) = pixel;
        }
    return TRUE;
}

BOOL CBitmap::Attach(HBITMAP bitmap)
{
    if (m_hObject || !bitmap)
        return FALSE;
    m_hObject = bitmap;
    return TRUE;
}

HBITMAP CBitmap::Detach()
{
    HBITMAP bitmap = m_hObject;
    m_hObject = nullptr;
    return bitmap;
}

BOOL CBitmap::DeleteObject()
{
    if (!m_hObject)
        return FALSE;
    DeleteBitmapObject(Detach());
    return TRUE;
}

int CBitmap::GetBitmap(BITMAP* out) const
{
    return GetObjectA(m_hObject, sizeof(BITMAP), out);
}

namespace Gdiplus
{
Bitmap::Bitmap(int width, int height)
{
    if (width < 1 || height < 1 || width > kMaxBitmapSide || height > kMaxBitmapSide)
    {
        m_status = InvalidParameter;
        return;
    }
    try
    {
        m_pixels.assign(size_t(width) * size_t(height), 0);
    }
    catch (const std::bad_alloc&)
    {
        m_status = OutOfMemory;
        return;
    }
    m_width = width;
    m_height = height;
}

Status Bitmap::GetPixel(int x, int y, ARGB* color) const
{
    if (!color || x < 0 || y < 0 || x >= m_width || y >= m_height)
        return InvalidParameter;
    *color = m_pixels[size_t(y) * m_width + x];
    return Ok;
}

Status Bitmap::SetPixel(int x, int y, ARGB color)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return InvalidParameter;
    m_pixels[size_t(y) * m_width + x] = color;
    return Ok;
}

namespace
{
// One channel of `top` over `bottom` by alpha (0..255).
DWORD Blend(DWORD top, DWORD bottom, DWORD alpha)
{
    return (top * alpha + bottom * (255 - alpha) + 127) / 255;
}

ARGB Over(ARGB top, ARGB bottom)
{
    const DWORD a = top >> 24;
    DWORD result = 0;
    for (int shift = 0; shift < 24; shift += 8)
        result |= Blend((top >> shift) & 0xFF, (bottom >> shift) & 0xFF, a) << shift;
    const DWORD outAlpha = a + ((bottom >> 24) * (255 - a) + 127) / 255;
    return result | (outAlpha << 24);
}
} // namespace

Status Bitmap::GetHBITMAP(ARGB background, HBITMAP* out) const
{
    if (!out)
        return InvalidParameter;
    *out = nullptr;
    if (m_status != Ok)
        return m_status;
    HBITMAP bitmap = CreateBitmap32(m_width, m_height);
    if (!bitmap)
        return OutOfMemory;
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
        {
            const ARGB pixel = Over(m_pixels[size_t(y) * m_width + x], background | 0xFF000000);
            bitmap->At(x, y) = (pixel & 0xFFFFFF) | 0xFF000000;
        }
    *out = bitmap;
    return Ok;
}

Status Bitmap::DrawImage(const Bitmap& other)
{
    if (m_status != Ok || other.m_status != Ok)
        return InvalidParameter;
    for (int y = 0; y < std::min(m_height, other.m_height); ++y)
        for (int x = 0; x < std::min(m_width, other.m_width); ++x)
        {
            ARGB& pixel = m_pixels[size_t(y) * m_width + x];
            pixel = Over(other.m_pixels[size_t(y) * other.m_width + x], pixel);
        }
    return Ok;
}
} // namespace Gdiplus
