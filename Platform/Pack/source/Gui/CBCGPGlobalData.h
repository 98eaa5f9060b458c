// CBCGPGlobalData: the UI pack's global display data, the colours and fonts every part of the
// pack draws with (the object globalData).
#pragma once

#include "GdiObjects.h"
#include "PlatformPackExport.h"

// The colours come from the desktop's theme (UpdateSysColors) and may be changed by a visual
// manager's style; the fonts are made from the desktop's dialog font by UpdateFonts and do
// not exist before (or after CleanUp).
class PLATFORM_PACK_API CBCGPGlobalData
{
public:
    CBCGPGlobalData();
    ~CBCGPGlobalData();
    CBCGPGlobalData(const CBCGPGlobalData&) = delete;
    CBCGPGlobalData& operator=(const CBCGPGlobalData&) = delete;

    // The colours from the desktop's theme, and the display's colour depth.
    void UpdateSysColors();
    // Regular (the desktop's dialog font), bold (the same in bold) and caption font (bold).
    void UpdateFonts();
    // Deletes the fonts.
    void CleanUp();
    // Whether the display takes no styled pictures: 8 or fewer bits a pixel, or a high-contrast
    // theme.
    BOOL IsStyleDisabled() const;

    COLORREF clrBarFace = 0;
    COLORREF clrBarText = 0;
    COLORREF clrBarShadow = 0;
    COLORREF clrBarHilite = 0;
    COLORREF clrBarDkShadow = 0;
    COLORREF clrBarLight = 0;
    COLORREF clrHilite = 0;
    COLORREF clrTextHilite = 0;
    COLORREF clrHotText = 0;
    COLORREF clrWindow = 0;
    COLORREF clrWindowText = 0;
    COLORREF clrGrayedText = 0;
    COLORREF clrActiveCaption = 0;
    COLORREF clrCaptionText = 0;

    CFont fontRegular;
    CFont fontBold;
    CFont fontCaption;

    int m_nBitsPerPixel = 32;
    BOOL m_bIsBlackHighContrast = FALSE;
    BOOL m_bIsWhiteHighContrast = FALSE;
};

PLATFORM_PACK_API extern CBCGPGlobalData globalData;
