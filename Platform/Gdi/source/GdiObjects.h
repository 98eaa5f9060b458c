// Colours, solid brushes, cursors and the font object of the window stand-ins.
#pragma once

#include "GdiTypes.h"
#include "PlatformGdiExport.h"

#include <cstddef>

// A colour word 0x00BBGGRR.
typedef DWORD COLORREF;
#define RGB(r, g, b)                                                                               \
    ((COLORREF)(((BYTE)(r) | ((WORD)((BYTE)(g)) << 8)) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(rgb) ((BYTE)(rgb))
#define GetGValue(rgb) ((BYTE)(((WORD)(rgb)) >> 8))
#define GetBValue(rgb) ((BYTE)((rgb) >> 16))

typedef struct HBRUSH__* HBRUSH;
typedef struct HICON__* HICON;
typedef HICON HCURSOR;

// System colour indices of GetSysColor.
#define COLOR_WINDOW 5
#define COLOR_WINDOWTEXT 8
#define COLOR_3DFACE 15
#define COLOR_BTNFACE 15
#define COLOR_BTNSHADOW 16
#define COLOR_3DSHADOW 16
#define COLOR_BTNTEXT 18
#define COLOR_BTNHIGHLIGHT 20
#define COLOR_3DHILIGHT 20
#define COLOR_3DDKSHADOW 21
#define COLOR_3DLIGHT 22
#define COLOR_HIGHLIGHT 13
#define COLOR_HIGHLIGHTTEXT 14
#define COLOR_GRAYTEXT 17
#define COLOR_HOTLIGHT 26

// Background modes of a device context.
#define TRANSPARENT 1
#define OPAQUE 2

// A resource number in the place of a resource name.
#define MAKEINTRESOURCE(i) ((LPCSTR)(UINT_PTR)(WORD)(i))

// A solid brush of the colour; free it with DeleteBrush (CBrush does).
PLATFORM_GDI_API HBRUSH CreateSolidBrush(COLORREF color);
PLATFORM_GDI_API BOOL DeleteBrush(HBRUSH brush);

namespace zr
{
// The colour of a brush made by CreateSolidBrush; 0 for null.
PLATFORM_GDI_API COLORREF BrushColor(HBRUSH brush);

// The bytes of a cursor: an image file (PNG) with the hot spot.
struct CursorImage
{
    const unsigned char* data;
    std::size_t size;
    int hotX;
    int hotY;
};
// The image behind a cursor of LoadCursor; null for null.
PLATFORM_GDI_API const CursorImage* CursorImageOf(HCURSOR cursor);
} // namespace zr

// The desktop's own cursors, loaded with a null instance: the arrow, the text beam, the hour
// glass, the cross hair and the hand.
#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDC_CROSS MAKEINTRESOURCE(32515)
#define IDC_HAND MAKEINTRESOURCE(32649)

namespace zr
{
// The IDC_ number of a desktop cursor; 0 for a cursor resource and for null.
PLATFORM_GDI_API unsigned StockCursorOf(HCURSOR cursor);
} // namespace zr

// The cursor resource (type "CURSOR", a PNG whose hot spot is its top-left pixel unless the
// resource's first text chunk says otherwise) of the resource modules; the instance is not
// used: the resource chain is searched. Loaded cursors are shared and never freed. Null when no
// module has it. With a null instance the numbers of the desktop cursors above give those.
PLATFORM_GDI_API HCURSOR LoadCursor(void* hInstance, LPCSTR lpCursorName);

// A system colour (COLOR_ index) of the desktop's theme; defined by the window part.
PLATFORM_GDI_API COLORREF GetSysColor(int nIndex);

// A brush, owned by the object.
class PLATFORM_GDI_API CBrush
{
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
    ~CBrush() { DeleteObject(); }
    CBrush(const CBrush&) = delete;
    CBrush& operator=(const CBrush&) = delete;

    BOOL CreateSolidBrush(COLORREF color);
    BOOL DeleteObject();
    HBRUSH GetSafeHandle() const { return m_hObject; }
    operator HBRUSH() const { return m_hObject; }

    HBRUSH m_hObject = nullptr;
};

// Pen styles: solid, dashed, dotted and the pen that draws nothing.
#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_NULL 5

// A pen: its style, width in device pixels (0 draws one pixel wide) and colour. The window
// layer turns it into a toolkit pen where it draws.
class PLATFORM_GDI_API CPen
{
public:
    CPen() = default;
    CPen(int nPenStyle, int nWidth, COLORREF crColor) { CreatePen(nPenStyle, nWidth, crColor); }
    CPen(const CPen&) = delete;
    CPen& operator=(const CPen&) = delete;

    // FALSE for a style other than the four above.
    BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
    BOOL DeleteObject();
    BOOL IsCreated() const { return m_bCreated; }
    int GetStyle() const { return m_nStyle; }
    int GetWidth() const { return m_nWidth; }
    COLORREF GetColor() const { return m_crColor; }

private:
    int m_nStyle = PS_SOLID;
    int m_nWidth = 0;
    COLORREF m_crColor = 0;
    BOOL m_bCreated = FALSE;
};

// A font made from its logical description. The window layer turns the description into a
// toolkit font where it draws.
class PLATFORM_GDI_API CFont
{
public:
    CFont() = default;
    ~CFont() { DeleteObject(); }
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;

    BOOL CreateFontIndirect(const LOGFONTA* lpLogFont);
    BOOL DeleteObject();
    // Copies the description; 0 for a font not made.
    int GetLogFont(LOGFONTA* pLogFont) const;
    BOOL IsCreated() const { return m_bCreated; }

private:
    LOGFONTA m_logFont{};
    BOOL m_bCreated = FALSE;
};

// The description of the desktop's default font for dialogs; defined by the window part.
PLATFORM_GDI_API void GetDefaultGuiLogFont(LOGFONTA* pLogFont);
