// ZRRibbonBar: the main frame's ribbon bar: built from its description with high-resolution
// pictures where asked, a print-preview category the program can move, the views' render modes
// kept while the backstage view covers them, and one category never stored as hidden.
#pragma once

#include "CBCGPRibbonBar.h"
#include "ZRUIMSExport.h"

class CBCGPRibbonCategory;
class CBCGPRibbonCustomizationData;

class ZRUIMS_API ZRRibbonBar : public CBCGPRibbonBar
{
    DECLARE_DYNAMIC(ZRRibbonBar)

public:
    // The pack's ribbon with the replace-frame-caption argument, and the pack's option word 81.
    explicit ZRRibbonBar(int bReplaceFrameCaption = TRUE);
    ~ZRRibbonBar() override;

    // Category 1 is marked shown in the customisation data first when there are several.
    BOOL LoadState(LPCTSTR lpszProfileName = nullptr, int nIndex = -1,
                   UINT uiID = UINT(-1)) override;
    BOOL SaveState(LPCTSTR lpszProfileName = nullptr, int nIndex = -1,
                   UINT uiID = UINT(-1)) override;
    // The pack's print-preview category, remembered.
    CBCGPRibbonCategory* AddPrintPreviewCategory() override;
    void SetBackstageViewActve(BOOL bOn = TRUE) override;
    // Opening: the active document's display keeps every view's render mode.
    void BeforeSetBackstageViewActve(BOOL bOn) override;
    // Closing: the render modes come back and the active child's views are repainted.
    void AfterSetBackstageViewActve(BOOL bOn) override;
    // Builds the ribbon from the description resource (type RT_RIBBON) of that number or name,
    // with the high-resolution pictures when asked (ZRRibbonInfo). FALSE, the bar as it was,
    // when the description cannot be found or read.
    virtual int LoadFromVSRibbonEx(UINT uiResID, BOOL bHighResolution);
    virtual int LoadFromVSRibbonEx(LPCTSTR lpszResName, BOOL bHighResolution);

    // -1: the remembered category is the print-preview category again; an index below the
    // category count: that category becomes it; any other index changes nothing.
    void SetPrintPreviewCategoryIndex(int nIndex);
    // -1 when no category is active.
    int GetActiveCategoryIndex() const;
    // Activates the category at the index through the pack; the pack's answer.
    int SetActiveCategoryIndex(int nIndex);
    CBCGPRibbonCustomizationData& GetCustomizationData();
    CBCGPRibbonCategory* GetRememberedPrintPreviewCategory() const { return m_pPrintPreview; }

private:
    CBCGPRibbonCategory* m_pPrintPreview = nullptr;
};
