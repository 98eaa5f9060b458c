// CImageList: a list of equally sized images over a wx image list, drawn into a CDC.
#pragma once

#include "GuiTypes.h"
#include "ListViewTypes.h"

class CBitmap;
class CDC;
class wxImageList;

#define ILC_MASK 0x0001u
#define ILC_COLOR24 0x0018u
#define ILC_COLOR32 0x0020u
#define ILD_NORMAL 0x0000u
#define ILD_TRANSPARENT 0x0001u
#define ILD_BLEND50 0x0004u
#define ILD_SELECTED ILD_BLEND50

// The handle of an image list is the object itself; window code fills it through
// GetWxImageList.
class PLATFORM_GUI_API CImageList
{
public:
    CImageList() = default;
    ~CImageList();
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    BOOL DeleteImageList();
    HIMAGELIST GetSafeHandle() const
    {
        return m_pList != nullptr ? reinterpret_cast<HIMAGELIST>(const_cast<CImageList*>(this))
                                  : nullptr;
    }
    static CImageList* FromHandle(HIMAGELIST hList) { return reinterpret_cast<CImageList*>(hList); }
    int GetImageCount() const;
    // Adds the bitmap's images (its width in steps of the list's image width, at least one),
    // the pixels of colour crMask (0x00BBGGRR) transparent; the index of the first, -1 for no
    // list or bitmap.
    int Add(CBitmap* pbmImage, COLORREF crMask);
    // Image nImage as a new icon (freed with DestroyIcon); null for a bad index.
    HICON ExtractIcon(int nImage);
    void GetIconSize(int* cx, int* cy) const;
    // Draws image nImage with its top-left corner at pt; ILD_BLEND50 blends it half with the
    // highlight colour. FALSE for a bad index or a context without a wx side.
    BOOL Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle);
    wxImageList* GetWxImageList() const { return m_pList; }

private:
    wxImageList* m_pList = nullptr;
    int m_cx = 0;
    int m_cy = 0;
};

// The image size of a list; 0 by 0 for null.
PLATFORM_GUI_API BOOL ImageList_GetIconSize(HIMAGELIST hList, int* cx, int* cy);
PLATFORM_GUI_API BOOL ImageList_Draw(HIMAGELIST hList, int nImage, HDC hdc, int x, int y,
                                     UINT fStyle);
