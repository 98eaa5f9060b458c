// CBCGPRibbonCategory: a tab of the ribbon with its panels and image strips.
#pragma once

#include "CBCGPToolBarImages.h"
#include "CRect.h"
#include "GuiTypes.h"
#include "PlatformPackExport.h"

#include <memory>
#include <string>
#include <vector>

class CBCGPBaseRibbonElement;
class CBCGPRibbonBar;
class CBCGPRibbonPanel;

// A category owns its panels and the strips its buttons' pictures are cut from (small and
// large). A context category (context id not 0) shows only while its context is shown. On the
// ribbon's window it is a page of the wxRibbonBar.
class PLATFORM_PACK_API CBCGPRibbonCategory
{
public:
    CBCGPRibbonCategory(CBCGPRibbonBar* pParentRibbonBar, LPCTSTR lpszName, UINT uiSmallImagesResID,
                        UINT uiLargeImagesResID, SIZE sizeSmallImage = SIZE{16, 16},
                        SIZE sizeLargeImage = SIZE{32, 32});
    ~CBCGPRibbonCategory();
    CBCGPRibbonCategory(const CBCGPRibbonCategory&) = delete;
    CBCGPRibbonCategory& operator=(const CBCGPRibbonCategory&) = delete;

    LPCTSTR GetName() const { return m_strName.c_str(); }
    void SetName(LPCTSTR lpszName) { m_strName = lpszName != nullptr ? lpszName : ""; }
    void SetKeys(LPCTSTR lpszKeys) { m_strKeys = lpszKeys != nullptr ? lpszKeys : ""; }
    LPCTSTR GetKeys() const { return m_strKeys.c_str(); }
    CBCGPRibbonBar* GetParentRibbonBar() const { return m_pParentRibbonBar; }

    // The panel is the category's; its index is its place.
    CBCGPRibbonPanel* AddPanel(LPCTSTR lpszPanelName, int nImage = -1);
    int GetPanelCount() const { return int(m_panels.size()); }
    // Null beyond the panels.
    CBCGPRibbonPanel* GetPanel(int nIndex) const;
    BOOL RemovePanel(int nIndex);
    // The first element of the category (sub-items included) with the command; null when none.
    CBCGPBaseRibbonElement* FindByID(UINT uiCmdID) const;
    void GetElements(std::vector<CBCGPBaseRibbonElement*>& elements) const;

    // The strips of the buttons' pictures; "scaled" pictures grow with the display's scale.
    CBCGPToolBarImages& GetSmallImages() { return m_SmallImages; }
    CBCGPToolBarImages& GetLargeImages() { return m_LargeImages; }
    const CBCGPToolBarImages& GetSmallImages() const { return m_SmallImages; }
    const CBCGPToolBarImages& GetLargeImages() const { return m_LargeImages; }
    void SetImagesScaled(BOOL bSmall, BOOL bLarge)
    {
        m_bScaleSmall = bSmall;
        m_bScaleLarge = bLarge;
    }
    BOOL IsImageScaled(BOOL bLarge) const { return bLarge ? m_bScaleLarge : m_bScaleSmall; }

    // Context categories: the context's id (0 for a plain category), name and colour index.
    UINT GetContextID() const { return m_uiContextID; }
    void SetContext(UINT uiContextID, LPCTSTR lpszContextName, int nColor);
    LPCTSTR GetContextName() const { return m_strContextName.c_str(); }
    int GetTabColor() const { return m_nColor; }

    // Whether the category's tab is shown.
    BOOL IsVisible() const { return m_bIsVisible; }
    void SetVisible(BOOL bVisible) { m_bIsVisible = bVisible; }
    // The print-preview category of its ribbon (shown only while the preview runs).
    BOOL IsPrintPreviewCategory() const { return m_bIsPrintPreview; }
    void SetPrintPreviewCategory(BOOL bSet) { m_bIsPrintPreview = bSet; }
    // Data the program keeps with the category.
    DWORD_PTR GetData() const { return m_dwData; }
    void SetData(DWORD_PTR dwData) { m_dwData = dwData; }

    // The page's rectangle on the ribbon's window (empty before it is laid out); the elements'
    // rectangles are in the page's coordinates.
    const CRect& GetRect() const { return m_rect; }
    void SetRect(const CRect& rect) { m_rect = rect; }
    // The right edge of the last visible element; rectRight when none is visible (or placed).
    int GetLastVisibleElementRight(int rectRight) const;

private:
    CBCGPRibbonBar* m_pParentRibbonBar;
    std::string m_strName;
    std::string m_strKeys;
    std::vector<std::unique_ptr<CBCGPRibbonPanel>> m_panels;
    CBCGPToolBarImages m_SmallImages;
    CBCGPToolBarImages m_LargeImages;
    BOOL m_bScaleSmall = TRUE;
    BOOL m_bScaleLarge = TRUE;
    UINT m_uiContextID = 0;
    std::string m_strContextName;
    int m_nColor = 0;
    BOOL m_bIsVisible = TRUE;
    BOOL m_bIsPrintPreview = FALSE;
    DWORD_PTR m_dwData = 0;
    CRect m_rect;
};
