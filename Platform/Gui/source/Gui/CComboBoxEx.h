// CComboBoxEx: a combo box whose items carry images of an image list.
#pragma once

#include "CComboBox.h"

#include <vector>

class CImageList;

#define CBEIF_TEXT 0x00000001u
#define CBEIF_IMAGE 0x00000002u
#define CBEIF_SELECTEDIMAGE 0x00000004u
#define CBEIF_LPARAM 0x00000020u

// An item of an extended combo box; mask says which fields count.
struct COMBOBOXEXITEM
{
    UINT mask;
    INT_PTR iItem;
    LPSTR pszText;
    int cchTextMax;
    int iImage;
    int iSelectedImage;
    int iOverlay;
    int iIndent;
    LPARAM lParam;
};

// An extended combo box on a wxBitmapComboBox (window class "ComboBoxEx32"); each item keeps
// the fields its insertion gave, and its picture is the image of the list set with
// SetImageList.
class PLATFORM_GUI_API CComboBoxEx : public CComboBox
{
    DECLARE_DYNAMIC(CComboBoxEx)

public:
    CComboBoxEx();
    ~CComboBoxEx() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Inserts at iItem (-1 or the count: at the end); the index, or CB_ERR.
    int InsertItem(const COMBOBOXEXITEM* pCBItem);
    // Fills the fields of item iItem that the item has; FALSE for a bad index.
    BOOL GetItem(COMBOBOXEXITEM* pCBItem) const;
    CImageList* SetImageList(CImageList* pImageList);

private:
    struct ItemFields
    {
        UINT mask;
        int image;
        int selectedImage;
        LPARAM lParam;
    };
    std::vector<ItemFields> m_items;
    CImageList* m_pImageList = nullptr;
};
