// ZRLabel: a static text with its own colours, font, frame, blinking and link behaviour.
#pragma once

#include "CStatic.h"
#include "CString.h"
#include "GdiObjects.h"
#include "ZRKernelExport.h"

#include <functional>
#include <string>

// A static control drawn through the colour request reflected to it. Every setter returns the
// label so that calls can be chained. A click on a link label opens its text (zr::OpenLinkText).
class ZRKERNEL_API ZRLabel : public CStatic
{
public:
    ZRLabel();
    ~ZRLabel() override;

    ZRLabel& SetText(const CString& strText);
    // Stores the colour and repaints at once.
    ZRLabel& SetTextColor(COLORREF crText);
    // A solid background of the colour from the next paint on; no repaint.
    ZRLabel& SetBkColor(COLORREF crBkgnd);
    ZRLabel& SetFontBold(int bBold);
    ZRLabel& SetFontItalic(int bItalic);
    ZRLabel& SetFontUnderline(int bUnderline);
    // The character height in pixels.
    ZRLabel& SetFontSize(int nSize);
    // At most 31 characters of the face name are kept.
    ZRLabel& SetFontName(const CString& strFont);
    ZRLabel& SetSunken(int bSunken);
    ZRLabel& SetBorder(int bBorder);
    // Whether clicks reach the label (the notify style).
    ZRLabel& SetLink(int bLink);
    // The cursor over the label; null leaves the cursor to the default handling.
    ZRLabel& SetLinkCursor(HCURSOR hCursor);
    // Blinks the text (once a second) until called with 0, which puts the text back.
    ZRLabel& FlashText(int bActivate);
    // Blinks the background between the flash brush and the background brush.
    ZRLabel& FlashBackground(int bActivate);

protected:
    void ReconstructFont();

    HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    void OnTimer(UINT_PTR nIDEvent);
    void OnLButtonDown(UINT nFlags, CPoint point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()

private:
    enum FlashType
    {
        None = 0,
        Text = 1,
        Background = 2
    };

    COLORREF m_crText;
    HBRUSH m_hBrush;
    LOGFONTA m_lf;
    CFont m_font;
    CString m_strText;
    BOOL m_bState = FALSE;
    BOOL m_bTimer = FALSE;
    HCURSOR m_hCursor = nullptr;
    int m_Type = None;
    HBRUSH m_hwndBrush;
};

namespace zr
{
// What opens a label's text: the default opener, or one a caller set (tests record).
using LinkOpener = std::function<void(const std::string& text)>;
// Replaces the opener (null: the default) and gives the one before.
ZRKERNEL_API LinkOpener SetLinkOpener(LinkOpener opener);
// Opens a text with the desktop: web and mail addresses with the default browser or mail
// program, anything else (a file or folder) with xdg-open as one argument, never through a
// shell; a text starting with "-" is passed as a path ("./-...") so it is no option.
ZRKERNEL_API void OpenLinkText(const std::string& text);
} // namespace zr
