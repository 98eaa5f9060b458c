// Display lists of font glyphs as the window system's GL binding makes them: extruded outline
// glyphs with their metrics, and bitmap glyphs, from the font selected into a GDI context.
#pragma once

#include "GdiTypes.h"
#include "PlatformGLExport.h"

typedef struct _POINTFLOAT
{
    float x;
    float y;
} POINTFLOAT;

// Metrics of one outline glyph, in units of the font's em (the em height is 1).
typedef struct _GLYPHMETRICSFLOAT
{
    float gmfBlackBoxX;
    float gmfBlackBoxY;
    POINTFLOAT gmfptGlyphOrigin;
    float gmfCellIncX;
    float gmfCellIncY;
} GLYPHMETRICSFLOAT;

#define WGL_FONT_LINES 0
#define WGL_FONT_POLYGONS 1

// Compiles count display lists from listBase for the characters first .. first + count - 1,
// taken as Windows-1252 codes, of the font selected into hdc (current GL context). Each list
// draws the glyph in em units on the plane z = 0 (WGL_FONT_POLYGONS: filled and tessellated,
// with the normal +z; WGL_FONT_LINES: its contours as line loops), extruded by extrusion
// towards -z when positive, then moves the pen by the cell increment. Curves are flattened;
// deviation is the largest distance in em units from the curve (0: a fine default). metrics,
// when given, receives count records. FALSE without a font, with no lists or a glyph that
// cannot be read.
PLATFORM_GL_API BOOL wglUseFontOutlines(HDC hdc, DWORD first, DWORD count, DWORD listBase,
                                        float deviation, float extrusion, int format,
                                        GLYPHMETRICSFLOAT* metrics);
// Compiles count display lists of glBitmap glyphs in pixels of the selected font, each moving
// the raster position by the cell increment.
PLATFORM_GL_API BOOL wglUseFontBitmaps(HDC hdc, DWORD first, DWORD count, DWORD listBase);
