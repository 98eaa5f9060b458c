// Drag pictures of list rows drawn with the toolkit, and the list classes' drag image members.
#include "ListDragImage.h"

#include "CImageList.h"
#include "CListCtrl.h"
#include "CListCtrlEx.h"
#include "GdiWx.h"
#include "InputApi.h"
#include "ListRowCursor.h"
#include "ZRListCtrlEx.h"

#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/imaglist.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace zr
{
CImageList* CreateSelectionDragImage(CListCtrl& list, POINT* hotSpot, UINT flags)
{
    int stateWidth = 0;
    ImageList_GetIconSize(
        reinterpret_cast<HIMAGELIST>(list.WindowProc(LVM_GETIMAGELIST, LVSIL_STATE, 0)),
        &stateWidth, nullptr);
    struct Row
    {
        int index;
        RECT rect;
    };
    std::vector<Row> rows;
    RECT all{0, 0, 0, 0};
    for (int i = int(list.WindowProc(LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED)); i >= 0;
         i = int(list.WindowProc(LVM_GETNEXTITEM, WPARAM(i), LVNI_SELECTED)))
    {
        RECT rect{LVIR_BOUNDS, 0, 0, 0};
        if (list.WindowProc(LVM_GETITEMRECT, WPARAM(i), reinterpret_cast<LPARAM>(&rect)) == 0)
            continue;
        rect.right -= stateWidth;
        if (rows.empty())
            all = rect;
        else
            all = RECT{std::min(all.left, rect.left), std::min(all.top, rect.top),
                       std::max(all.right, rect.right), std::max(all.bottom, rect.bottom)};
        rows.push_back({i, rect});
        if (int(list.WindowProc(LVM_GETNEXTITEM, WPARAM(i), LVNI_SELECTED)) <= i)
            break;
    }
    const int width = all.right - all.left;
    const int height = all.bottom - all.top;
    if (rows.empty() || width <= 0 || height <= 0)
        return nullptr;

    wxBitmap picture(width, height, 24);
    if (!picture.IsOk())
        return nullptr;
    {
        wxMemoryDC dc(picture);
        dc.SetBackground(wxBrush(wxColour(0, 255, 0)));
        dc.Clear();
        for (const Row& row : rows)
        {
            std::unique_ptr<CImageList> own(list.CreateDragImage(row.index, nullptr));
            if (own == nullptr || own->GetWxImageList() == nullptr || own->GetImageCount() == 0)
                continue;
            dc.SetClippingRegion(row.rect.left - all.left, row.rect.top - all.top,
                                 row.rect.right - row.rect.left, row.rect.bottom - row.rect.top);
            dc.DrawBitmap(own->GetWxImageList()->GetBitmap(0), row.rect.left - all.left,
                          row.rect.top - all.top, true);
            dc.DestroyClippingRegion();
        }
    }
    auto result = std::make_unique<CImageList>();
    if (!result->Create(width, height, flags | ILC_MASK, 0, 1))
        return nullptr;
    result->GetWxImageList()->Add(picture, wxColour(0, 255, 0));

    if (hotSpot != nullptr)
    {
        POINT cursor{0, 0};
        GetCursorPos(&cursor);
        ScreenToClient(list.GetSafeHwnd(), &cursor);
        *hotSpot = POINT{cursor.x - all.left - stateWidth, cursor.y - all.top};
    }
    return result.release();
}

bool CopyListImage(CImageList* dst, int dstIndex, CImageList* src, int srcIndex)
{
    if (dst == nullptr || src == nullptr || dst->GetWxImageList() == nullptr ||
        src->GetWxImageList() == nullptr || srcIndex < 0 || srcIndex >= src->GetImageCount() ||
        dstIndex < 0 || dstIndex >= dst->GetImageCount())
        return false;
    wxImage image = src->GetWxImageList()->GetBitmap(srcIndex).ConvertToImage();
    if (!image.IsOk())
        return false;
    int cx = 0;
    int cy = 0;
    dst->GetIconSize(&cx, &cy);
    if (image.GetWidth() != cx || image.GetHeight() != cy)
        image.Rescale(cx, cy, wxIMAGE_QUALITY_HIGH);
    return dst->GetWxImageList()->Replace(dstIndex, wxBitmap(image));
}
} // namespace zr

CImageList* ZRListCtrlEx::CreateDragImageEx(POINT* hotSpot, UINT flags)
{
    return zr::CreateSelectionDragImage(*this, hotSpot, flags);
}

bool ZRListCtrlEx::CopyImage(CImageList* dst, int dstIndex, CImageList* src, int srcIndex)
{
    return zr::CopyListImage(dst, dstIndex, src, srcIndex);
}

CImageList* CListCtrlEx::CreateDragImageEx(POINT* hotSpot, UINT flags)
{
    return zr::CreateSelectionDragImage(*this, hotSpot, flags);
}

bool CListCtrlEx::CopyImage(CImageList* dst, int dstIndex, CImageList* src, int srcIndex)
{
    return zr::CopyListImage(dst, dstIndex, src, srcIndex);
}

namespace
{
// The normal pictures (when both lists have them), then the small ones, of two rows.
bool CopyRowImages(CListCtrl& dstList, int dstImage, CListCtrl& srcList, int srcImage)
{
    for (WPARAM which : {WPARAM(LVSIL_NORMAL), WPARAM(LVSIL_SMALL)})
    {
        auto* dst = reinterpret_cast<CImageList*>(dstList.WindowProc(LVM_GETIMAGELIST, which, 0));
        auto* src = reinterpret_cast<CImageList*>(srcList.WindowProc(LVM_GETIMAGELIST, which, 0));
        if (dst == nullptr || src == nullptr)
        {
            if (which == LVSIL_SMALL)
                return false;
            continue;
        }
        if (!zr::CopyListImage(dst, dstImage, src, srcImage) && which == LVSIL_SMALL)
            return false;
    }
    return true;
}
} // namespace

CImageList* ListRowCursor::CreateDragImage(POINT* point) const
{
    return IsValidItem() ? GetCtrl()->CreateDragImage(m_nItem, point) : nullptr;
}

bool ListRowCursor::CopyImage(const ListRowCursor& source)
{
    if (!IsValidItem() || !source.IsValidItem())
        return false;
    const int dstImage = GetImageIndex();
    const int srcImage = source.GetImageIndex();
    if (dstImage < 0 || srcImage < 0)
        return false;
    return CopyRowImages(*GetCtrl(), dstImage, *source.GetCtrl(), srcImage);
}
