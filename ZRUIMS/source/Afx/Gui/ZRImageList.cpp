// The image list loaded from a bitmap strip, and its images as bitmaps.
#include "ZRImageList.h"

#include "CDC.h"
#include "ZRBitmapLoading.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/imaglist.h>

#include <memory>

namespace
{
constexpr COLORREF kWhite = 0xFFFFFF;

// The strip's height, 0 when it cannot be loaded.
int StripHeight(UINT bitmapId)
{
    int width = 0;
    int height = 0;
    HBITMAP strip = ZRLoadBitmap(bitmapId, width, height);
    if (strip == nullptr)
        return 0;
    DeleteObject(strip);
    return height;
}
} // namespace

BOOL ZRImageList::CreateTC(UINT bitmapId, int width, int height, COLORREF mask)
{
    if (!Create(width, height, ILC_COLOR32 | ILC_MASK, 0, 0))
        return FALSE;
    int stripWidth = 0;
    int stripHeight = 0;
    CBitmap strip;
    if (!strip.Attach(ZRLoadBitmap(bitmapId, stripWidth, stripHeight)))
        return FALSE;
    Add(&strip, mask);
    return TRUE;
}

BOOL ZRImageList::CreateTC(UINT bitmapId)
{
    return CreateTC(bitmapId, kWhite);
}

BOOL ZRImageList::CreateTC(UINT bitmapId, int size)
{
    return CreateTC(bitmapId, size, size, kWhite);
}

BOOL ZRImageList::CreateTC(UINT bitmapId, int size, COLORREF mask)
{
    return CreateTC(bitmapId, size, size, mask);
}

BOOL ZRImageList::CreateTC(UINT bitmapId, int width, int height)
{
    return CreateTC(bitmapId, width, height, kWhite);
}

BOOL ZRImageList::CreateTC(UINT bitmapId, COLORREF mask)
{
    const int height = StripHeight(bitmapId);
    if (height <= 0)
        return FALSE;
    return CreateTC(bitmapId, height, height, mask);
}

CBitmap* ZRImageList::GetImage(int index) const
{
    if (index < 0 || index >= GetImageCount())
        return nullptr;
    int cx = 0;
    int cy = 0;
    GetIconSize(&cx, &cy);
    wxBitmap canvas(cx, cy, 24);
    {
        wxMemoryDC memory(canvas);
        memory.SetBackground(*wxBLACK_BRUSH);
        memory.Clear();
        CDC dc(&memory);
        const_cast<ZRImageList*>(this)->Draw(&dc, index, POINT{0, 0}, ILD_NORMAL);
        memory.SelectObject(wxNullBitmap);
    }
    const wxImage image = canvas.ConvertToImage();
    HBITMAP section = CreateBitmap32(cx, cy);
    if (section == nullptr)
        return nullptr;
    for (int y = 0; y < cy; ++y)
        for (int x = 0; x < cx; ++x)
            section->At(x, y) = DWORD(image.GetRed(x, y)) << 16 |
                                DWORD(image.GetGreen(x, y)) << 8 | image.GetBlue(x, y);
    auto bitmap = std::make_unique<CBitmap>();
    bitmap->Attach(section);
    return bitmap.release();
}
