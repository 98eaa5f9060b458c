// CDC: a device context over a wx drawing context.
#pragma once

#include "GdiFonts.h"
#include "GdiObjects.h"
#include "WinGdiTypes.h"

class wxDC;

// Draws on the wx context it is given (not owned): text in the selected font and colour,
// filled rectangles. Without a context the calls only keep their state.
class PLATFORM_GDI_API CDC
{
public:
    explicit CDC(wxDC* dc = nullptr) : m_pWxDC(dc) {}
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    wxDC* m_pWxDC;

    // The GDI stand-ins' context that fonts are selected into for their metrics and glyphs
    // (a screen context made at the first ask, released with the object).
    HDC GetSafeHdc();

    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_textColor; }
    COLORREF SetBkColor(COLORREF color);
    // TRANSPARENT or OPAQUE; gives the mode before.
    int SetBkMode(int mode);
    int GetBkMode() const { return m_bkMode; }
    // Selects a font and gives the one selected before (null at first).
    CFont* SelectObject(CFont* pFont);
    CFont* GetCurrentFont() const { return m_pFont; }

    void FillRect(const RECT* rect, CBrush* brush);
    void FillSolidRect(const RECT* rect, COLORREF color);
    // Text at (x, y), its top-left corner, in the text colour; with OPAQUE on the background
    // colour.
    BOOL TextOut(int x, int y, LPCSTR text);
    // Text in a rectangle: DT_CENTER, DT_RIGHT, DT_VCENTER, DT_SINGLELINE are honoured.
    int DrawText(LPCSTR text, RECT* rect, UINT format);
    // A dotted rectangle inside the edges of rect, in the text colour (the focus frame).
    void DrawFocusRect(const RECT* rect);
    // Width in pixels of the text in the selected font; 0 without a context.
    int GetTextWidth(LPCSTR text) const;
    // Height and average width of the selected font, in pixels.
    BOOL GetTextMetrics(TEXTMETRICA* tm) const;
    // Limits drawing to the rectangle (replacing any limit before); null removes the limit.
    void SelectClipRect(const RECT* rect);

    // The pen position and lines in the wx context's pen (CDCDraw.cpp). LineTo draws from the
    // position to the point without the point itself, as the platform does; horizontal and
    // vertical lines are exact pixel runs.
    POINT MoveTo(int x, int y);
    BOOL LineTo(int x, int y);
    POINT GetCurrentPosition() const { return POINT{m_penX, m_penY}; }
    COLORREF SetPixel(int x, int y, COLORREF color);
    // The colour of a pixel of a memory context; CLR_INVALID elsewhere or outside it.
    COLORREF GetPixel(int x, int y) const;

    // HALFTONE smooths stretched pictures; COLORONCOLOR (and the others) samples the nearest
    // pixel. Gives the mode before.
    int SetStretchBltMode(int mode);
    int GetStretchBltMode() const { return m_stretchMode; }
    // Draws the source rectangle (rows counted from the top) of bottom-up 24- or 32-bit pixel
    // rows into the destination rectangle, scaled by the stretch mode; returns the rows drawn,
    // 0 for anything else (other depths, compressed rows, an empty rectangle, no context).
    int StretchDIBits(int x, int y, int w, int h, int sx, int sy, int sw, int sh, const void* bits,
                      const BITMAPINFO* info, UINT usage, DWORD rop);
    // As StretchDIBits for 32-bit rows, laying the pixels over the context by their fourth
    // byte (255 opaque) and the constant alpha; FALSE when nothing was drawn.
    BOOL AlphaBlendDIBits(int x, int y, int w, int h, int sx, int sy, int sw, int sh,
                          const void* bits, const BITMAPINFO* info, BYTE constantAlpha = 255);

private:
    void ApplyFont() const;
    int DrawDIB(int x, int y, int w, int h, int sx, int sy, int sw, int sh, const void* bits,
                const BITMAPINFO* info, bool alpha, BYTE constantAlpha);

    int m_penX = 0;
    int m_penY = 0;
    int m_stretchMode = 1;

    COLORREF m_textColor = 0;
    COLORREF m_bkColor = 0xFFFFFF;
    int m_bkMode = OPAQUE;
    CFont* m_pFont = nullptr;
    HDC m_hFontDC = nullptr;
};

#define BLACKONWHITE 1
#define WHITEONBLACK 2
#define COLORONCOLOR 3
#define HALFTONE 4
#ifndef DIB_RGB_COLORS
#define DIB_RGB_COLORS 0
#endif
#ifndef SRCCOPY
#define SRCCOPY 0x00CC0020u
#endif
#ifndef CLR_INVALID
#define CLR_INVALID 0xFFFFFFFFu
#endif

#define DT_LEFT 0x0000
#define DT_CENTER 0x0001
#define DT_RIGHT 0x0002
#define DT_VCENTER 0x0004
#define DT_SINGLELINE 0x0020
#define DT_NOPREFIX 0x0800
