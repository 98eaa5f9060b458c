// The pack's global colours and fonts from the desktop.
#include "CBCGPGlobalData.h"

#include <wx/app.h>
#include <wx/gdicmn.h>

#include <cstring>

CBCGPGlobalData globalData;

CBCGPGlobalData::CBCGPGlobalData() = default;

CBCGPGlobalData::~CBCGPGlobalData() = default;

void CBCGPGlobalData::UpdateSysColors()
{
    clrBarFace = GetSysColor(COLOR_3DFACE);
    clrBarText = GetSysColor(COLOR_BTNTEXT);
    clrBarShadow = GetSysColor(COLOR_BTNSHADOW);
    clrBarHilite = GetSysColor(COLOR_BTNHIGHLIGHT);
    clrBarDkShadow = GetSysColor(COLOR_3DDKSHADOW);
    clrBarLight = GetSysColor(COLOR_3DLIGHT);
    clrHilite = GetSysColor(COLOR_HIGHLIGHT);
    clrTextHilite = GetSysColor(COLOR_HIGHLIGHTTEXT);
    clrHotText = GetSysColor(COLOR_HOTLIGHT);
    clrWindow = GetSysColor(COLOR_WINDOW);
    clrWindowText = GetSysColor(COLOR_WINDOWTEXT);
    clrGrayedText = GetSysColor(COLOR_GRAYTEXT);
    clrActiveCaption = GetSysColor(COLOR_HIGHLIGHT);
    clrCaptionText = GetSysColor(COLOR_HIGHLIGHTTEXT);
    // Without a display (no toolkit running) the depth is the usual one.
    const int depth = wxTheApp != nullptr ? wxDisplayDepth() : 32;
    m_nBitsPerPixel = depth > 0 ? depth : 32;
}

void CBCGPGlobalData::UpdateFonts()
{
    LOGFONTA font{};
    if (wxTheApp != nullptr)
    {
        GetDefaultGuiLogFont(&font);
    }
    else
    {
        // Without a running toolkit the desktop cannot be asked: a usual dialog font.
        font.lfHeight = -12;
        font.lfWeight = FW_NORMAL;
        std::strncpy(font.lfFaceName, "Sans", LF_FACESIZE - 1);
    }
    fontRegular.DeleteObject();
    fontRegular.CreateFontIndirect(&font);
    LOGFONTA bold = font;
    bold.lfWeight = FW_BOLD;
    fontBold.DeleteObject();
    fontBold.CreateFontIndirect(&bold);
    fontCaption.DeleteObject();
    fontCaption.CreateFontIndirect(&bold);
}

void CBCGPGlobalData::CleanUp()
{
    fontRegular.DeleteObject();
    fontBold.DeleteObject();
    fontCaption.DeleteObject();
}

BOOL CBCGPGlobalData::IsStyleDisabled() const
{
    return m_nBitsPerPixel <= 8 || m_bIsBlackHighContrast || m_bIsWhiteHighContrast;
}
