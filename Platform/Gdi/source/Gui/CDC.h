// CDC: a device context over a wx drawing context.
#pragma once

#include "CPoint.h"
#include "CSize.h"
#include "GdiFonts.h"
#include "GdiObjects.h"
#include "WinGdiTypes.h"

#include <vector>

class wxDC;

// Mapping modes: device pixels, or a window rectangle (logical units) mapped onto a viewport
// (pixels) with independent scales.
#define MM_TEXT 1
#define MM_ANISOTROPIC 8

// Drawing modes: the pen's colour, or the inverse of what is below.
#define R2_NOT 6
#define R2_COPYPEN 13

// GetDeviceCaps indices: the size in millimetres and pixels, and pixels per inch.
#define HORZSIZE 4
#define VERTSIZE 6
#define HORZRES 8
#define VERTRES 10
#define LOGPIXELSX 88
#define LOGPIXELSY 90

// Draws on the wx context it is given (not owned): text in the selected font and colour,
// filled rectangles, lines in the selected pen. Without a context the calls only keep their
// state.
//
// Coordinates given to the drawing calls are logical: they pass through the mapping (MM_TEXT:
// shifted by the origins only; MM_ANISOTROPIC: device = (logical - window origin) x viewport
// extent / window extent + viewport origin, the whole rounded half away from zero) before they
// reach the wx context, which keeps its own mapping at identity. Sizes (pen widths, fonts) stay
// in pixels.
//
// R2_NOT: the toolkit cannot invert what a window shows, so lines drawn in this mode on a
// window are kept as that window's inverted lines and drawn over its contents at the end of
// its paints; drawing the same line again takes it away, as inverting twice would. On a
// context without a window they are drawn in black.
class PLATFORM_GDI_API CDC
{
public:
    explicit CDC(wxDC* dc = nullptr) : m_pWxDC(dc) {}
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    wxDC* m_pWxDC;
    // Set by whoever prints through the context (OnPrepareDC asks IsPrinting).
    BOOL m_bPrinting = FALSE;
    BOOL IsPrinting() const { return m_bPrinting; }

    // --- Mapping. Gives the mode before; modes other than the two above are refused (0).
    int SetMapMode(int nMapMode);
    int GetMapMode() const { return m_state.mapMode; }
    // Extents are used in MM_ANISOTROPIC only; in MM_TEXT the calls change nothing. A zero
    // extent is refused. Each gives the value before.
    CSize SetWindowExt(int cx, int cy);
    CSize SetWindowExt(SIZE size) { return SetWindowExt(size.cx, size.cy); }
    CSize GetWindowExt() const;
    CSize SetViewportExt(int cx, int cy);
    CSize SetViewportExt(SIZE size) { return SetViewportExt(size.cx, size.cy); }
    CSize GetViewportExt() const;
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(POINT point) { return SetWindowOrg(point.x, point.y); }
    CPoint GetWindowOrg() const { return CPoint(m_state.windowOrg); }
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(POINT point) { return SetViewportOrg(point.x, point.y); }
    CPoint GetViewportOrg() const { return CPoint(m_state.viewportOrg); }
    // Logical to device pixels and back, in place.
    void LPtoDP(LPPOINT lpPoints, int nCount = 1) const;
    void LPtoDP(LPRECT lpRect) const;
    void DPtoLP(LPPOINT lpPoints, int nCount = 1) const;
    void DPtoLP(LPRECT lpRect) const;

    // --- State. SaveDC keeps mapping, pen, drawing mode, colours, background mode, font and pen
    // position and gives the level (1, 2 ...); RestoreDC brings back a level (negative:
    // counted back from the last) and drops it and the later ones. FALSE for a level that is
    // not kept.
    int SaveDC();
    BOOL RestoreDC(int nSavedDC);

    // --- Drawing attributes
    // Selects a pen (null: back to the wx context's own pen) and gives the one before.
    CPen* SelectObject(CPen* pPen);
    CPen* GetCurrentPen() const { return m_state.pen; }
    // R2_COPYPEN or R2_NOT; gives the mode before (0 when refused).
    int SetROP2(int nDrawMode);
    int GetROP2() const { return m_state.rop2; }
    // HORZRES and VERTRES: the context's size in pixels; HORZSIZE and VERTSIZE in millimetres;
    // LOGPIXELSX and LOGPIXELSY: pixels per inch. 0 without a context or for other indices.
    int GetDeviceCaps(int nIndex) const;

    // The GDI stand-ins' context that fonts are selected into for their metrics and glyphs
    // (a screen context made at the first ask, released with the object).
    HDC GetSafeHdc();

    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_state.textColor; }
    COLORREF SetBkColor(COLORREF color);
    // TRANSPARENT or OPAQUE; gives the mode before.
    int SetBkMode(int mode);
    int GetBkMode() const { return m_state.bkMode; }
    // Selects a font and gives the one selected before (null at first).
    CFont* SelectObject(CFont* pFont);
    CFont* GetCurrentFont() const { return m_state.font; }

    void FillRect(const RECT* rect, CBrush* brush);
    void FillSolidRect(const RECT* rect, COLORREF color);
    // Text at (x, y), its top-left corner, in the text colour; with OPAQUE on the background
    // colour.
    BOOL TextOut(int x, int y, LPCSTR text);
    // Text in a rectangle: DT_CENTER, DT_RIGHT, DT_VCENTER, DT_SINGLELINE are honoured;
    // DT_END_ELLIPSIS shortens a text wider than the rectangle to fit, ending in "...".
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
    POINT GetCurrentPosition() const { return POINT{m_state.penX, m_state.penY}; }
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
    // What SaveDC keeps.
    struct State
    {
        int mapMode = MM_TEXT;
        SIZE windowExt{1, 1};
        SIZE viewportExt{1, 1};
        POINT windowOrg{0, 0};
        POINT viewportOrg{0, 0};
        CPen* pen = nullptr;
        int rop2 = R2_COPYPEN;
        int penX = 0;
        int penY = 0;
        COLORREF textColor = 0;
        COLORREF bkColor = 0xFFFFFF;
        int bkMode = OPAQUE;
        CFont* font = nullptr;
    };

    void ApplyFont() const;
    int DrawDIB(int x, int y, int w, int h, int sx, int sy, int sw, int sh, const void* bits,
                const BITMAPINFO* info, bool alpha, BYTE constantAlpha);
    // One logical point in device pixels.
    POINT ToDevice(int x, int y) const;
    // A logical rectangle in device pixels, left above right and top above bottom.
    RECT ToDeviceRect(const RECT& rect) const;
    // A line in device pixels with the selected pen (R2_NOT: toggled among the window's lines).
    void DrawDeviceLine(POINT from, POINT to);
    // Shows the lines toggled in R2_NOT mode since the last flush.
    void FlushInverted();

    State m_state;
    std::vector<State> m_saved;
    // Lines were toggled in R2_NOT mode on the context's window and are not shown yet.
    bool m_bInvertPending = false;
    // The toolkit pen made for the selected pen in the current drawing mode (a wxPen owned by
    // the context; null until a line needs it, dropped when pen or mode change).
    void* m_pPenCache = nullptr;
    void DropPenCache();
    int m_stretchMode = 1;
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
#define DT_END_ELLIPSIS 0x00008000u
