// Solid brushes, cursor resources and font descriptions.
#include "GdiObjects.h"

#include "ZRResourceTable.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace
{
struct GdiBrush
{
    COLORREF color;
};

struct GdiCursor
{
    zr::CursorImage image;
    // The IDC_ number of a desktop cursor, which has no image; 0 for a resource.
    unsigned stock = 0;
};

bool IsStockCursorId(unsigned id)
{
    return id == 32512 || id == 32513 || id == 32514 || id == 32515 || id == 32649;
}

// The hot spot of a cursor image: a PNG text chunk "hotspot" holding "x,y"; (0, 0) without.
void ReadCursorHotSpot(const unsigned char* data, std::size_t size, int& x, int& y)
{
    x = 0;
    y = 0;
    static const char kKey[] = "tEXthotspot";
    const std::size_t keyLength = sizeof(kKey) - 1;
    for (std::size_t i = 4; i + keyLength + 1 < size; ++i)
    {
        if (std::memcmp(data + i, kKey, keyLength) != 0)
            continue;
        const std::size_t length = (std::size_t(data[i - 4]) << 24) |
                                   (std::size_t(data[i - 3]) << 16) |
                                   (std::size_t(data[i - 2]) << 8) | data[i - 1];
        const std::size_t textStart = i + keyLength + 1;
        const std::size_t textLength = length - std::min(length, std::size_t(8));
        if (textStart + textLength > size)
            return;
        std::string text(reinterpret_cast<const char*>(data + textStart), textLength);
        std::sscanf(text.c_str(), "%d,%d", &x, &y);
        return;
    }
}
} // namespace

HBRUSH CreateSolidBrush(COLORREF color)
{
    return reinterpret_cast<HBRUSH>(new GdiBrush{color & 0x00FFFFFFu});
}

BOOL DeleteBrush(HBRUSH brush)
{
    if (brush == nullptr)
        return FALSE;
    delete reinterpret_cast<GdiBrush*>(brush);
    return TRUE;
}

COLORREF zr::BrushColor(HBRUSH brush)
{
    return brush != nullptr ? reinterpret_cast<GdiBrush*>(brush)->color : 0;
}

const zr::CursorImage* zr::CursorImageOf(HCURSOR cursor)
{
    if (cursor == nullptr || reinterpret_cast<GdiCursor*>(cursor)->stock != 0)
        return nullptr;
    return &reinterpret_cast<GdiCursor*>(cursor)->image;
}

unsigned zr::StockCursorOf(HCURSOR cursor)
{
    return cursor != nullptr ? reinterpret_cast<GdiCursor*>(cursor)->stock : 0;
}

HCURSOR LoadCursor(void* hInstance, LPCSTR lpCursorName)
{
    const auto id = static_cast<unsigned>(reinterpret_cast<UINT_PTR>(lpCursorName));
    if (id == 0 || id > 0xFFFF)
        return nullptr;
    if (hInstance == nullptr && IsStockCursorId(id))
    {
        static GdiCursor stock[] = {
            {{}, 32512}, {{}, 32513}, {{}, 32514}, {{}, 32515}, {{}, 32649}};
        for (GdiCursor& cursor : stock)
        {
            if (cursor.stock == id)
                return reinterpret_cast<HCURSOR>(&cursor);
        }
    }
    static std::mutex lock;
    static std::map<unsigned, std::unique_ptr<GdiCursor>> cursors;
    std::lock_guard<std::mutex> guard(lock);
    auto it = cursors.find(id);
    if (it == cursors.end())
    {
        const zr::BinaryResource* resource = zr::FindBinaryResource("CURSOR", id);
        if (resource == nullptr)
            return nullptr;
        auto cursor = std::make_unique<GdiCursor>();
        cursor->image = {resource->data, resource->size, 0, 0};
        ReadCursorHotSpot(resource->data, resource->size, cursor->image.hotX, cursor->image.hotY);
        it = cursors.emplace(id, std::move(cursor)).first;
    }
    return reinterpret_cast<HCURSOR>(it->second.get());
}

BOOL CBrush::CreateSolidBrush(COLORREF color)
{
    DeleteObject();
    m_hObject = ::CreateSolidBrush(color);
    return TRUE;
}

BOOL CBrush::DeleteObject()
{
    const BOOL had = DeleteBrush(m_hObject);
    m_hObject = nullptr;
    return had;
}

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor)
{
    if (nPenStyle != PS_SOLID && nPenStyle != PS_DASH && nPenStyle != PS_DOT &&
        nPenStyle != PS_NULL)
        return FALSE;
    m_nStyle = nPenStyle;
    m_nWidth = nWidth < 0 ? 0 : nWidth;
    m_crColor = crColor;
    m_bCreated = TRUE;
    return TRUE;
}

BOOL CPen::DeleteObject()
{
    const BOOL had = m_bCreated;
    m_bCreated = FALSE;
    return had;
}

BOOL CFont::CreateFontIndirect(const LOGFONTA* lpLogFont)
{
    if (lpLogFont == nullptr)
        return FALSE;
    m_logFont = *lpLogFont;
    m_logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
    m_bCreated = TRUE;
    return TRUE;
}

BOOL CFont::DeleteObject()
{
    const BOOL had = m_bCreated;
    m_bCreated = FALSE;
    return had;
}

int CFont::GetLogFont(LOGFONTA* pLogFont) const
{
    if (!m_bCreated || pLogFont == nullptr)
        return 0;
    *pLogFont = m_logFont;
    return int(sizeof(LOGFONTA));
}
