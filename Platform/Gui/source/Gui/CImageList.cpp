// CImageList: the wx image list behind it and drawing its images.
#include "CImageList.h"

#include "CDC.h"
#include "GdiWx.h"

#include <wx/dc.h>
#include <wx/imaglist.h>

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
