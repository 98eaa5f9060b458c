// Bitmaps of the GDI stand-ins: 32-bit bottom-up sections, the copies, stretches and colour
// keys drawn between them, CBitmap over a handle, and the GDI+ bitmap over a 32-bit buffer.
#pragma once

#include "GdiFonts.h"
#include "GdiObjects.h"
#include "GdiTypes.h"
#include "PlatformGdiExport.h"
#include "WinGdiTypes.h"

#include <cstdint>
#include <vector>

// A section of 32 bits per pixel, rows stored bottom-up (header height positive). A pixel is
// the word 0xTTRRGGBB (blue in the low byte, as the bytes lie in memory); the top byte is
// kept by every operation that does not set it.
struct HBITMAP__
{
    BITMAPINFOHEADER header{};
    std::vector<DWORD> pixels;

    LONG Width() const { return header.biWidth; }
    LONG Height() const { return header.biHeight; }
    // The pixel of column x in row y counted from the top; no range check.
    DWORD& At(LONG x, LONG y)
    {
        return pixels[size_t(header.biHeight - 1 - y) * header.biWidth + x];
    }
    DWORD At(LONG x, LONG y) const
    {
        return pixels[size_t(header.biHeight - 1 - y) * header.biWidth + x];
    }
};

// What GetObjectA tells of a bitmap.
struct BITMAP
{
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    void* bmBits;
};

// The largest side a section may have; larger asks give null.
constexpr LONG kMaxBitmapSide = 32768;

// A new section of the size with every pixel word `fill`; null for a side below 1 or above
// kMaxBitmapSide, or when memory runs out. Free it with DeleteObject.
PLATFORM_GDI_API HBITMAP CreateBitmap32(LONG width, LONG height, DWORD fill = 0);
// A copy of the section (null for null).
PLATFORM_GDI_API HBITMAP CopyBitmap32(HBITMAP bitmap);
// TRUE when the handle is a live bitmap of these stand-ins.
PLATFORM_GDI_API BOOL IsBitmapObject(HGDIOBJ object);
// Frees a live bitmap; FALSE for anything else (DeleteObject calls it first).
PLATFORM_GDI_API BOOL DeleteBitmapObject(HGDIOBJ object);
// Fills *out (size of BITMAP) for a live bitmap and gives sizeof(BITMAP); else 0.
PLATFORM_GDI_API int GetObjectA(HGDIOBJ object, int size, void* out);

// Copies w x h pixels from (sx, sy) of the source to (x, y) of the target (rows from the
// top), clipped to both; FALSE for a null bitmap.
PLATFORM_GDI_API BOOL BitBltBitmap(HBITMAP target, int x, int y, int w, int h, HBITMAP source,
                                   int sx, int sy);
// Scales the source rectangle into the target rectangle by nearest sampling, clipped to the
// target; FALSE for a null bitmap or an empty rectangle.
PLATFORM_GDI_API BOOL StretchBltBitmap(HBITMAP target, int x, int y, int w, int h, HBITMAP source,
                                       int sx, int sy, int sw, int sh);
// Draws the source at (x, y) leaving the target unchanged where the source's colour (low 24
// bits, a colour word 0x00BBGGRR) is `transparent`; clipped to the target.
PLATFORM_GDI_API BOOL TransparentBltBitmap(HBITMAP target, int x, int y, HBITMAP source,
                                           COLORREF transparent);

// The classic greys of a bitmap resource take the desktop's 3D colours, as bitmaps loaded
// with mapped 3D colours do: dark grey (128, 128, 128) the shadow, grey (192, 192, 192) the
// face and light grey (223, 223, 223) the light colour. Only the low 24 bits of a pixel are
// compared and replaced; its top byte (alpha) stays. Nothing for null.
PLATFORM_GDI_API void MapBitmap3DColors(HBITMAP bitmap);

// The pixel word 0x00RRGGBB of a colour word 0x00BBGGRR and back.
inline DWORD ColorRefToPixel(COLORREF c)
{
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
inline COLORREF PixelToColorRef(DWORD p)
{
    return ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
}

// A bitmap object over one handle; it deletes the handle it holds when destroyed.
class PLATFORM_GDI_API CBitmap
{
public:
    CBitmap() = default;
    CBitmap(const CBitmap&) = delete;
    CBitmap& operator=(const CBitmap&) = delete;
    ~CBitmap() { DeleteObject(); }

    BOOL Attach(HBITMAP bitmap);
    HBITMAP Detach();
    BOOL DeleteObject();
    HBITMAP GetSafeHandle() const { return m_hObject; }
    operator HBITMAP() const { return m_hObject; }
    // Fills the record; 0 without a bitmap.
    int GetBitmap(BITMAP* out) const;

private:
    HBITMAP m_hObject = nullptr;
};

namespace Gdiplus
{
typedef DWORD ARGB;
enum Status
{
    Ok = 0,
    GenericError = 1,
    InvalidParameter = 2,
    OutOfMemory = 3
};

// A picture of 32-bit ARGB words (0xAARRGGBB, alpha 255 opaque), rows from the top.
class PLATFORM_GDI_API Bitmap
{
public:
    // A transparent black picture; an empty one (status InvalidParameter) for a side below 1.
    Bitmap(int width, int height);
    Status GetLastStatus() const { return m_status; }
    unsigned GetWidth() const { return unsigned(m_width); }
    unsigned GetHeight() const { return unsigned(m_height); }
    Status GetPixel(int x, int y, ARGB* color) const;
    Status SetPixel(int x, int y, ARGB color);
    ARGB* Scan0() { return m_pixels.data(); }
    const ARGB* Scan0() const { return m_pixels.data(); }
    // A section with the picture laid over the background colour (alpha ignored); the top
    // byte of every pixel becomes 0xFF.
    Status GetHBITMAP(ARGB background, HBITMAP* out) const;
    // Draws the other picture over this one at (0, 0) (source over, by its alpha).
    Status DrawImage(const Bitmap& other);

private:
    int m_width = 0;
    int m_height = 0;
    Status m_status = Ok;
    std::vector<ARGB> m_pixels;
};
} // namespace Gdiplus
