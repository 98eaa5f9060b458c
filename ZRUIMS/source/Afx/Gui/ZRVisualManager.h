// ZRVisualManager: the program's visual manager: its colour scheme from the style data file,
// its text colours, the orange bar of the highlighted view, the logo and product texts on the
// ribbon, and the fonts dialogs of every library use.
#pragma once

#include "CBCGPToolBarImages.h"
#include "CBCGPVisualManager2010.h"
#include "GdiObjects.h"
#include "ZRUIMSExport.h"

#include <memory>

namespace zr
{
class VisualColorSource;
}

class ZRUIMS_API ZRVisualManager : public CBCGPVisualManager2010
{
    DECLARE_DYNCREATE(ZRVisualManager)

public:
    // The logo strip of 174 x 31 pixels, bitmap resource 1382 (missing: no logo).
    enum : UINT
    {
        kLogoBitmap = 1382
    };
    static constexpr SIZE kLogoSize{174, 31};

    ZRVisualManager();
    ~ZRVisualManager() override;

    // The style data file "BCGPStyleTavrimoCAD2210.xml" in the folder (the program's folder for
    // null or empty), loaded as the pack's style library with style number 2. While this class
    // is not the pack's current manager only the style number is set. TRUE when loaded or
    // loaded already; FALSE (the style number as it was) when the file does not read.
    static BOOL SetTavrimoCADStyle(LPCTSTR lpszPath);
    // The file name of the style data.
    static const char* StyleFileName();

    COLORREF GetDlgTextColor() const { return RGB(215, 210, 220); }
    COLORREF GetDlgBackColor() const { return GetDlgBackgroundColor(); }
    // The accent colour (globalData's highlight) and the caption-bar colour (its active
    // caption).
    COLORREF GetTavrimoOrange() const;
    COLORREF GetCaptionBarColor() const;
    // Copies of the pack's bold and caption fonts, the big caption font 1.7 times as high;
    // made on the first call that finds the pack's font (until then they stay empty).
    CFont& GetBoldFont();
    CFont& GetCaptionFont();
    CFont& GetBigCaptionFont();

    void OnUpdateSystemColors() override;
    // A highlighted view tool bar in orange (RGB(242, 148, 0) to RGB(239, 176, 81)); every
    // other bar as the 2010 look fills it.
    void OnFillBarBackground(CDC* pDC, CWnd* pBar, CRect rectClient, CRect rectClip,
                             BOOL bNCArea = FALSE) override;
    // Captions of docking panes the 2007 way.
    COLORREF OnDrawControlBarCaption(CDC* pDC, CWnd* pBar, BOOL bActive, CRect rectCaption,
                                     CRect rectButtons) override;
    COLORREF GetMenuItemTextColor(CBCGPToolbarMenuButton* pButton, BOOL bHighlighted,
                                  BOOL bDisabled) override;
    // The pack's page, then the logo and the product texts in its right corner when the
    // category leaves room for them.
    void OnDrawRibbonCategory(CDC* pDC, CBCGPRibbonCategory* pCategory,
                              CRect rectCategory) override;
    // RGB(200, 200, 200) for a disabled button, white where the 2010 look gives no colour.
    COLORREF OnFillRibbonButton(CDC* pDC, CBCGPRibbonButton* pButton) override;
    // The 2010 push button with black text.
    BOOL OnDrawPushButton(CDC* pDC, CRect rect, CWnd* pButton, COLORREF& clrText) override;
    RibbonColors GetRibbonColors() const override;

    // Where the logo goes on a category of that rectangle; empty when the category leaves no
    // room for it (its last visible element's right edge plus 10 pixels must stay left of
    // the rectangle's width less the logo's).
    static CRect LogoRect(const CBCGPRibbonCategory* pCategory, const CRect& rectCategory);
    const CBCGPToolBarImages& GetLogo() const { return m_Logo; }

private:
    CBCGPToolBarImages m_Logo;
    CFont m_fontBigCaption;
    CFont m_fontCaption;
    CFont m_fontBold;
    std::unique_ptr<zr::VisualColorSource> m_pColorSource;
    const zr::VisualColorSource* m_pPreviousColorSource = nullptr;
};

// The pack's current visual manager as the program's; null when it is another one.
ZRUIMS_API ZRVisualManager* ZRVisualMgr();
