// CImageList: the wx image list behind it and drawing its images.
#include "CImageList.h"

#include "CDC.h"
#include "GdiIcons.h"
#include "GdiWx.h"

#include <wx/dc.h>
#include <wx/imaglist.h>

#include <algorithm>
#include <vector>

CImageList::~CImageList()
{
    DeleteImageList();
}

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow)
{
    if (cx <= 0 || cy <= 0)
        return FALSE;
    DeleteImageList();
    m_pList = new wxImageList(cx, cy, (nFlags & ILC_MASK) != 0, nInitial);
    m_cx = cx;
    m_cy = cy;
    return TRUE;
}

BOOL CImageList::DeleteImageList()
{
    delete m_pList;
    m_pList = nullptr;
    return TRUE;
}

int CImageList::GetImageCount() const
{
    return m_pList != nullptr ? m_pList->GetImageCount() : 0;
}

int CImageList::Add(CBitmap* pbmImage, COLORREF crMask)
{
    HBITMAP section = pbmImage != nullptr ? pbmImage->GetSafeHandle() : nullptr;
    if (m_pList == nullptr || !IsBitmapObject(section))
        return -1;
    const int first = m_pList->GetImageCount();
    const int count = std::max(1, int(section->Width()) / m_cx);
    for (int i = 0; i < count; ++i)
    {
        const std::vector<DWORD> pixels =
            zr::IconPixelsFromBitmap(section, i * m_cx, m_cx, m_cy, true, crMask);
        wxImage image(m_cx, m_cy);
        image.SetAlpha();
        for (int y = 0; y < m_cy; ++y)
            for (int x = 0; x < m_cx; ++x)
            {
                const DWORD p = pixels[size_t(y) * size_t(m_cx) + size_t(x)];
                image.SetRGB(x, y, (p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
                image.SetAlpha(x, y, (p >> 24) & 0xFF);
            }
        m_pList->Add(wxBitmap(image));
    }
    return first;
}

HICON CImageList::ExtractIcon(int nImage)
{
    if (m_pList == nullptr || nImage < 0 || nImage >= m_pList->GetImageCount())
        return nullptr;
    wxImage image = m_pList->GetBitmap(nImage).ConvertToImage();
    if (!image.IsOk())
        return nullptr;
    if (!image.HasAlpha())
        image.InitAlpha();
    const int w = image.GetWidth();
    const int h = image.GetHeight();
    std::vector<DWORD> pixels(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels[size_t(y) * size_t(w) + size_t(x)] =
                DWORD(image.GetAlpha(x, y)) << 24 | DWORD(image.GetRed(x, y)) << 16 |
                DWORD(image.GetGreen(x, y)) << 8 | image.GetBlue(x, y);
    return zr::CreateIconFromPixels(w, h, std::move(pixels));
}

void CImageList::GetIconSize(int* cx, int* cy) const
{
    if (cx != nullptr)
        *cx = m_pList != nullptr ? m_cx : 0;
    if (cy != nullptr)
        *cy = m_pList != nullptr ? m_cy : 0;
}

BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle)
{
    if (m_pList == nullptr || pDC == nullptr || pDC->m_pWxDC == nullptr || nImage < 0 ||
        nImage >= m_pList->GetImageCount())
        return FALSE;
    wxBitmap bitmap = m_pList->GetBitmap(nImage);
    if (nStyle & ILD_BLEND50)
    {
        // Half way to the selection colour, keeping the mask.
        wxImage image = bitmap.ConvertToImage();
        const wxColour highlight = zr::ToWxColour(GetSysColor(COLOR_HIGHLIGHT));
        unsigned char* rgb = image.GetData();
        const int pixels = image.GetWidth() * image.GetHeight();
        for (int i = 0; i < pixels; ++i)
        {
            rgb[3 * i] = static_cast<unsigned char>((rgb[3 * i] + highlight.Red()) / 2);
            rgb[3 * i + 1] = static_cast<unsigned char>((rgb[3 * i + 1] + highlight.Green()) / 2);
            rgb[3 * i + 2] = static_cast<unsigned char>((rgb[3 * i + 2] + highlight.Blue()) / 2);
        }
        bitmap = wxBitmap(image);
    }
    pDC->m_pWxDC->DrawBitmap(bitmap, pt.x, pt.y, true);
    return TRUE;
}

BOOL ImageList_GetIconSize(HIMAGELIST hList, int* cx, int* cy)
{
    if (hList == nullptr)
    {
        if (cx != nullptr)
            *cx = 0;
        if (cy != nullptr)
            *cy = 0;
        return FALSE;
    }
    CImageList::FromHandle(hList)->GetIconSize(cx, cy);
    return TRUE;
}

BOOL ImageList_Draw(HIMAGELIST hList, int nImage, HDC hdc, int x, int y, UINT fStyle)
{
    if (hList == nullptr)
        return FALSE;
    return CImageList::FromHandle(hList)->Draw(reinterpret_cast<CDC*>(hdc), nImage, POINT{x, y},
                                               fStyle);
}
