// Icons over their own pixels and logical colour tables.
#include "GdiIcons.h"

#include <algorithm>
#include <mutex>
#include <new>
#include <set>

struct HPALETTE__
{
    std::vector<PALETTEENTRY> entries;
};

namespace
{
struct GdiIcon
{
    zr::IconImage image;
};

std::mutex& IconTableLock()
{
    static std::mutex lock;
    return lock;
}

std::set<const GdiIcon*>& LiveIcons()
{
    static std::set<const GdiIcon*> live;
    return live;
}
} // namespace

HICON zr::CreateIconFromPixels(int width, int height, std::vector<DWORD> pixels)
{
    if (width < 1 || height < 1 || width > kMaxBitmapSide || height > kMaxBitmapSide ||
        pixels.size() != size_t(width) * size_t(height))
        return nullptr;
    auto* icon = new (std::nothrow) GdiIcon;
    if (icon == nullptr)
        return nullptr;
    icon->image.width = width;
    icon->image.height = height;
    icon->image.pixels = std::move(pixels);
    std::lock_guard<std::mutex> guard(IconTableLock());
    LiveIcons().insert(icon);
    return reinterpret_cast<HICON>(icon);
}

std::vector<DWORD> zr::IconPixelsFromBitmap(HBITMAP bitmap, int x0, int w, int h, bool masked,
                                            COLORREF mask)
{
    std::vector<DWORD> out;
    if (!IsBitmapObject(bitmap) || w < 1 || h < 1 || w > kMaxBitmapSide || h > kMaxBitmapSide)
        return out;
    // A section whose top bytes are all 0 carries no alpha: its pixels are opaque.
    const bool hasAlpha = std::any_of(bitmap->pixels.begin(), bitmap->pixels.end(),
                                      [](DWORD p) { return (p & 0xFF000000u) != 0; });
    const DWORD maskPixel = ColorRefToPixel(mask) & 0x00FFFFFFu;
    out.assign(size_t(w) * size_t(h), 0);
    for (int y = 0; y < h && y < bitmap->Height(); ++y)
        for (int x = 0; x < w; ++x)
        {
            const LONG sx = LONG(x0) + x;
            if (sx < 0 || sx >= bitmap->Width())
                continue;
            const DWORD p = bitmap->At(sx, y);
            if (masked && (p & 0x00FFFFFFu) == maskPixel)
                continue;
            out[size_t(y) * size_t(w) + size_t(x)] = hasAlpha ? p : (p | 0xFF000000u);
        }
    return out;
}

const zr::IconImage* zr::IconImageOf(HICON icon)
{
    const auto* item = reinterpret_cast<const GdiIcon*>(icon);
    std::lock_guard<std::mutex> guard(IconTableLock());
    return item != nullptr && LiveIcons().count(item) != 0 ? &item->image : nullptr;
}

BOOL DestroyIcon(HICON icon)
{
    const auto* item = reinterpret_cast<const GdiIcon*>(icon);
    {
        std::lock_guard<std::mutex> guard(IconTableLock());
        if (item == nullptr || LiveIcons().erase(item) == 0)
            return FALSE;
    }
    delete item;
    return TRUE;
}

BOOL CPalette::CreatePalette(const LOGPALETTE* lpLogPalette)
{
    if (m_hObject != nullptr || lpLogPalette == nullptr ||
        lpLogPalette->palVersion != kLogPaletteVersion || lpLogPalette->palNumEntries == 0)
        return FALSE;
    auto* table = new (std::nothrow) HPALETTE__;
    if (table == nullptr)
        return FALSE;
    const PALETTEENTRY* first = lpLogPalette->palPalEntry;
    table->entries.assign(first, first + lpLogPalette->palNumEntries);
    m_hObject = table;
    return TRUE;
}

BOOL CPalette::DeleteObject()
{
    if (m_hObject == nullptr)
        return FALSE;
    delete m_hObject;
    m_hObject = nullptr;
    return TRUE;
}

int CPalette::GetEntryCount() const
{
    return m_hObject != nullptr ? int(m_hObject->entries.size()) : 0;
}

UINT CPalette::GetPaletteEntries(UINT nStartIndex, UINT nCount,
                                 PALETTEENTRY* lpPaletteColors) const
{
    if (m_hObject == nullptr || lpPaletteColors == nullptr ||
        nStartIndex >= m_hObject->entries.size())
        return 0;
    const UINT n = std::min<UINT>(nCount, UINT(m_hObject->entries.size()) - nStartIndex);
    std::copy_n(m_hObject->entries.begin() + nStartIndex, n, lpPaletteColors);
    return n;
}
