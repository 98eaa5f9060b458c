// The bitmaps' exchange with bitmap handles of the GDI stand-ins, and bitmap resources read
// whole or as one image of a strip.
#include "ZRBitmap.h"
#include "ZRBitmapDIB.h"

#include "CRect.h"
#include "GdiBitmaps.h"
#include "ZRResourceTable.h"

#include <cstring>
#include <vector>

namespace
{
// The handle's pixels as bottom-up rows of blue, green, red and the fourth byte.
std::vector<unsigned char> RowsOfHandle(HBITMAP bitmap)
{
    std::vector<unsigned char> rows(bitmap->pixels.size() * 4);
    for (size_t i = 0; i < bitmap->pixels.size(); ++i)
    {
        const DWORD word = bitmap->pixels[i];
        rows[i * 4] = static_cast<unsigned char>(word & 0xFF);
        rows[i * 4 + 1] = static_cast<unsigned char>((word >> 8) & 0xFF);
        rows[i * 4 + 2] = static_cast<unsigned char>((word >> 16) & 0xFF);
        rows[i * 4 + 3] = static_cast<unsigned char>((word >> 24) & 0xFF);
    }
    return rows;
}
} // namespace

bool ZRBitmap::Create(HBITMAP bitmap)
{
    if (bitmap == nullptr || !IsBitmapObject(bitmap))
        return false;
    std::vector<unsigned char> rows = RowsOfHandle(bitmap);
    return Create(bitmap->Width(), bitmap->Height(), 32, rows.data());
}

bool ZRBitmapDIB::Create(HBITMAP bitmap)
{
    if (bitmap == nullptr || !IsBitmapObject(bitmap))
        return false;
    std::vector<unsigned char> rows = RowsOfHandle(bitmap);
    const bool made = Create(bitmap->Width(), bitmap->Height(), 32, rows.data());
    if (made)
        DeleteObject(bitmap);
    return made;
}

HBITMAP ZRBitmapDIB::DetachHBitmap()
{
    if (IsEmpty())
        return nullptr;
    HBITMAP bitmap = CreateBitmap32(m_width, m_height);
    if (bitmap == nullptr)
        return nullptr;
    const std::vector<unsigned char> rows = Fetch(32);
    for (size_t i = 0; i < bitmap->pixels.size() && i * 4 + 3 < rows.size(); ++i)
    {
        bitmap->pixels[i] = DWORD(rows[i * 4]) | DWORD(rows[i * 4 + 1]) << 8 |
                            DWORD(rows[i * 4 + 2]) << 16 | DWORD(rows[i * 4 + 3]) << 24;
    }
    Destroy();
    return bitmap;
}

bool ZRBitmapDIB::Read(unsigned id)
{
    Destroy();
    const zr::BinaryResource* resource = zr::FindBinaryResource("BITMAP", id);
    if (resource == nullptr || resource->size == 0)
        return false;
    return Read(unsigned(resource->size), const_cast<unsigned char*>(resource->data),
                PICTURE_FORMAT_AUTO);
}

bool ZRBitmapDIB::ReadExtract(unsigned id, int index, int cellWidth)
{
    if (index < 0 || cellWidth < 0)
        return false;
    ZRBitmapDIB strip;
    if (!strip.Read(id))
        return false;
    HBITMAP mapped = strip.DetachHBitmap();
    if (mapped == nullptr)
        return false;
    MapBitmap3DColors(mapped);
    if (!strip.Create(mapped))
    {
        DeleteObject(mapped);
        return false;
    }
    const int width = cellWidth == 0 ? strip.GetWidth() : cellWidth;
    const long long left = (long long)(cellWidth)*index;
    if (left > 0x7FFFFFFF - width)
        return false;
    if (cellWidth != 0 && !strip.Crop(CRect(int(left), 0, int(left) + width, strip.GetHeight())))
        return false;
    return Copy(strip);
}
