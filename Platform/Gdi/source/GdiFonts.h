// Fonts of the GDI stand-ins: creation by name, the screen device context they are selected
// into, metrics, kerning pairs and native glyph outlines.
#pragma once

#include "GdiTypes.h"
#include "PlatformGdiExport.h"

// Finds the installed scalable font that best matches lf (face name, weight, italic) and
// makes a font of the asked size; null when no font can be had.
PLATFORM_GDI_API HFONT CreateFontIndirectA(const LOGFONTA* lf);
// Frees a font; FALSE for a handle that is not a live object.
PLATFORM_GDI_API BOOL DeleteObject(HGDIOBJ object);
// The screen's device context (hwnd must be null; a window's context gives null). Pair it with
// ReleaseDC.
PLATFORM_GDI_API HDC GetDC(HWND hwnd);
PLATFORM_GDI_API int ReleaseDC(HWND hwnd, HDC hdc);
// Selects a font into the context and gives the one selected before (null at first).
PLATFORM_GDI_API HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);
// Metrics of the selected font; FALSE without one.
PLATFORM_GDI_API BOOL GetTextMetricsA(HDC hdc, TEXTMETRICA* tm);
// Kerning pairs of the selected font among the characters of Windows-1252 (as Unicode
// values). With pairs null or count 0 gives the number of pairs; otherwise copies at most
// count of them and gives how many.
PLATFORM_GDI_API DWORD GetKerningPairsW(HDC hdc, DWORD count, KERNINGPAIR* pairs);
// The character (a Unicode value; a character the font lacks gets its default glyph) in the
// selected font, transformed by mat. GGO_METRICS fills gm and gives 1. GGO_NATIVE (with or
// without GGO_UNHINTED) gives the size of the outline records with a null buffer or size 0,
// else fills the buffer and gives the size; a glyph without outline has size 0. Cubic outlines
// (CFF fonts) come as TT_PRIM_CSPLINE records. GGO_BITMAP renders the glyph one bit a pixel,
// rows from the top padded to four bytes (set bits inside), sized as gm tells (black box, with
// the glyph origin its top-left corner); a blank glyph gives 0. GDI_ERROR on failure or a
// buffer too small.
PLATFORM_GDI_API DWORD GetGlyphOutlineW(HDC hdc, UINT ch, UINT format, GLYPHMETRICS* gm, DWORD size,
                                        void* buffer, const MAT2* mat);
