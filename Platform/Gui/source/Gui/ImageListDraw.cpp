// ImageList_DrawIndirect on the wx image list behind a CImageList.
#include "ImageListDraw.h"

#include "CDC.h"
#include "GdiWx.h"

#include <wx/dc.h>
#include <wx/imaglist.h>

#include <algorithm>

namespace
{
wxColour DrawIndirectColour(COLORREF colour, int fallback)
{
    return zr::ToWxColour(colour == CLR_DEFAULT ? GetSysColor(fallback) : colour);
}
} // namespace

BOOL ImageList_DrawIndirect(IMAGELISTDRAWPARAMS* p)
{
    if (p == nullptr || (p->cbSize != 56 && p->cbSize != 68) || p->himl == nullptr ||
        p->hdcDst == nullptr)
        return FALSE;
    wxImageList* list = CImageList::FromHandle(p->himl)->GetWxImageList();
    wxDC* dc = reinterpret_cast<CDC*>(p->hdcDst)->m_pWxDC;
    if (list == nullptr || dc == nullptr || p->i < 0 || p->i >= list->GetImageCount())
        return FALSE;
    wxImage image = list->GetBitmap(p->i).ConvertToImage();
    if (!image.HasAlpha())
        image.InitAlpha();
    const wxRect whole(0, 0, image.GetWidth(), image.GetHeight());
    const int cx = p->cx > 0 ? p->cx : image.GetWidth() - p->xBitmap;
    const int cy = p->cy > 0 ? p->cy : image.GetHeight() - p->yBitmap;
    const wxRect part =
        wxRect(p->xBitmap, p->yBitmap, std::max(cx, 0), std::max(cy, 0)).Intersect(whole);
    if (part.IsEmpty())
        return TRUE;
    image = image.GetSubImage(part);
    const int pixels = image.GetWidth() * image.GetHeight();
    unsigned char* rgb = image.GetData();
    unsigned char* alpha = image.GetAlpha();

    if ((p->fStyle & ILD_MASK) != 0)
    {
        // The mask: black where the image is drawn, white elsewhere.
        for (int k = 0; k < pixels; ++k)
        {
            const unsigned char v = alpha[k] > 127 ? 0 : 255;
            rgb[3 * k] = rgb[3 * k + 1] = rgb[3 * k + 2] = v;
            alpha[k] = 255;
        }
    }
    else if ((p->fStyle & (ILD_BLEND25 | ILD_BLEND50)) != 0)
    {
        const wxColour fg = DrawIndirectColour(p->rgbFg, COLOR_HIGHLIGHT);
        const int share = (p->fStyle & ILD_BLEND50) != 0 ? 2 : 4;
        const unsigned char tint[3] = {fg.Red(), fg.Green(), fg.Blue()};
        for (int k = 0; k < 3 * pixels; ++k)
            rgb[k] = static_cast<unsigned char>(rgb[k] + (tint[k % 3] - rgb[k]) / share);
    }
    if (p->cbSize == 68 && (p->fState & ILS_ALPHA) != 0)
    {
        const unsigned opacity = std::min<DWORD>(p->Frame, 255);
        for (int k = 0; k < pixels; ++k)
            alpha[k] = static_cast<unsigned char>(alpha[k] * opacity / 255);
    }

    const bool transparent = (p->fStyle & ILD_TRANSPARENT) != 0 || p->rgbBk == CLR_NONE;
    if (!transparent && (p->fStyle & ILD_MASK) == 0)
    {
        const wxColour bk = DrawIndirectColour(p->rgbBk, COLOR_WINDOW);
        dc->SetPen(*wxTRANSPARENT_PEN);
        dc->SetBrush(wxBrush(bk));
        dc->DrawRectangle(p->x, p->y, image.GetWidth(), image.GetHeight());
    }
    dc->DrawBitmap(wxBitmap(image), p->x, p->y, true);
    return TRUE;
}
