// Handles, records and constants of the GDI stand-ins (fonts, metrics, glyph outlines, bitmaps).
#pragma once

#include "WinTypes.h"

typedef void* HGDIOBJ;
typedef struct HFONT__* HFONT;
typedef struct HDC__* HDC;
typedef struct HBITMAP__* HBITMAP;

// The value that GetGlyphOutlineW gives on failure.
#define GDI_ERROR 0xFFFFFFFFu

// Formats of GetGlyphOutlineW: the cell metrics only, or the native outline records; with
// GGO_UNHINTED the outline is not fitted to the pixel grid (the stand-in never hints).
#define GGO_METRICS 0
#define GGO_BITMAP 1
#define GGO_NATIVE 2
#define GGO_UNHINTED 0x0100

// Record types of the native outline.
#define TT_POLYGON_TYPE 24
#define TT_PRIM_LINE 1
#define TT_PRIM_QSPLINE 2
#define TT_PRIM_CSPLINE 3

#define FW_DONTCARE 0
#define FW_NORMAL 400
#define FW_BOLD 700

#define LF_FACESIZE 32

// The logical font the caller asks for. lfHeight below 0 is the em height in logical units
// (pixels), above 0 the cell height (ascent plus descent), 0 a default of 16 for the cell.
// lfFaceName is UTF-8. Width, escapement, orientation, underline, strike-out, character set
// and the precision and quality fields are kept but not used by the outlines.
typedef struct tagLOGFONTA
{
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    char lfFaceName[LF_FACESIZE];
} LOGFONTA;

// Metrics of the font selected into a device context, in logical units.
typedef struct tagTEXTMETRICA
{
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
} TEXTMETRICA;

// 16.16 fixed-point number: value + fract / 65536.
typedef struct _FIXED
{
    WORD fract;
    short value;
} FIXED;

typedef struct tagPOINTFX
{
    FIXED x;
    FIXED y;
} POINTFX;

// The 2x2 transform of glyph outlines: x' = eM11 x + eM21 y, y' = eM12 x + eM22 y.
typedef struct _MAT2
{
    FIXED eM11;
    FIXED eM12;
    FIXED eM21;
    FIXED eM22;
} MAT2;

typedef struct _GLYPHMETRICS
{
    UINT gmBlackBoxX;
    UINT gmBlackBoxY;
    POINT gmptGlyphOrigin;
    short gmCellIncX;
    short gmCellIncY;
} GLYPHMETRICS;

// One closed contour of a native outline: cb bytes including the curve records that follow
// it; dwType TT_POLYGON_TYPE; the contour starts at pfxStart (y points up from the baseline).
typedef struct tagTTPOLYGONHEADER
{
    DWORD cb;
    DWORD dwType;
    POINTFX pfxStart;
} TTPOLYGONHEADER;

// One record of a contour: cpfx points follow wType and cpfx. TT_PRIM_LINE: the corners of a
// polyline. TT_PRIM_QSPLINE: quadratic B-spline control points whose last point is on the
// curve (between two control points the curve passes their midpoint). TT_PRIM_CSPLINE: cubic
// pieces, three points each (two controls, then the end on the curve).
typedef struct tagTTPOLYCURVE
{
    WORD wType;
    WORD cpfx;
    POINTFX apfx[1];
} TTPOLYCURVE;

typedef struct tagKERNINGPAIR
{
    WORD wFirst;
    WORD wSecond;
    int iKernAmount;
} KERNINGPAIR;
