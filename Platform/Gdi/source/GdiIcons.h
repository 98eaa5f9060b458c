// Icons and logical colour tables of the GDI stand-ins. An icon holds its own pixels (ARGB
// words, alpha 0 where it is transparent); a colour table holds the entries it was made from.
#pragma once

#include "GdiBitmaps.h"
#include "GdiObjects.h"
#include "GdiTypes.h"
#include "PlatformGdiExport.h"

#include <vector>

namespace zr
{
// The pixels of an icon: width x height words 0xAARRGGBB, rows from the top.
struct IconImage
{
    int width = 0;
    int height = 0;
    std::vector<DWORD> pixels;
};

// A new icon of the size holding the pixels (width x height words, rows from the top); null
// for a side below 1 or above kMaxBitmapSide or a pixel count that does not match.
PLATFORM_GDI_API HICON CreateIconFromPixels(int width, int height, std::vector<DWORD> pixels);
// The w x h pixels from column x0 of the section (rows from the top) as icon pixels: with
// `masked`, every pixel of colour `mask` (0x00BBGGRR) is transparent black. The others keep
// their top byte as alpha when any pixel of the section has one, else they are opaque. Columns
// or rows beyond the section are transparent. Empty for a null section or an empty size.
PLATFORM_GDI_API std::vector<DWORD> IconPixelsFromBitmap(HBITMAP bitmap, int x0, int w, int h,
                                                         bool masked, COLORREF mask);
// The pixels of a live icon of CreateIconFromPixels; null for anything else.
PLATFORM_GDI_API const IconImage* IconImageOf(HICON icon);
} // namespace zr

// Frees an icon of CreateIconFromPixels; FALSE for null or anything else (cursors included).
PLATFORM_GDI_API BOOL DestroyIcon(HICON icon);

// A logical colour table.
typedef struct HPALETTE__* HPALETTE;

struct PALETTEENTRY
{
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
};

// The header of a colour table followed by its entries (palNumEntries of them, the array
// declared with one).
struct LOGPALETTE
{
    WORD palVersion;
    WORD palNumEntries;
    PALETTEENTRY palPalEntry[1];
};

// The colour-table version these stand-ins accept.
constexpr WORD kLogPaletteVersion = 0x300;

// A colour table object over one handle; it frees the table it holds when destroyed.
class PLATFORM_GDI_API CPalette
{
public:
    CPalette() = default;
    CPalette(const CPalette&) = delete;
    CPalette& operator=(const CPalette&) = delete;
    ~CPalette() { DeleteObject(); }

    // Makes the table from the description: FALSE for null, a version other than 0x300, no
    // entries, or when the object already holds a table.
    BOOL CreatePalette(const LOGPALETTE* lpLogPalette);
    BOOL DeleteObject();
    HPALETTE GetSafeHandle() const { return m_hObject; }
    operator HPALETTE() const { return m_hObject; }
    // The number of entries; 0 without a table.
    int GetEntryCount() const;
    // Copies up to nCount entries from nStartIndex; the number copied.
    UINT GetPaletteEntries(UINT nStartIndex, UINT nCount, PALETTEENTRY* lpPaletteColors) const;

private:
    HPALETTE m_hObject = nullptr;
};
