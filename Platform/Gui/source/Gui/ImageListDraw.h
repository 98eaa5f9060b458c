// ImageList_DrawIndirect: drawing an image-list image by a parameter block.
#pragma once

#include "CImageList.h"

#define ILD_BLEND25 0x0002u
#define ILD_MASK 0x0010u
#define ILS_NORMAL 0x00000000u
#define ILS_ALPHA 0x00000008u
// Colours of the block that are no colour: none (transparent) and the default.
#define CLR_NONE 0xFFFFFFFFu
#define CLR_DEFAULT 0xFF000000u

// The parameter block. cbSize is that of the 32-bit system's block: 56 bytes up to crEffect
// excluded (no fState, Frame, crEffect), 68 bytes with them.
struct IMAGELISTDRAWPARAMS
{
    DWORD cbSize;
    HIMAGELIST himl;
    int i;
    HDC hdcDst;
    int x;
    int y;
    int cx;
    int cy;
    int xBitmap;
    int yBitmap;
    COLORREF rgbBk;
    COLORREF rgbFg;
    UINT fStyle;
    DWORD dwRop;
    DWORD fState;
    DWORD Frame;
    COLORREF crEffect;
};

// Draws the part (xBitmap, yBitmap, cx, cy; 0 for the rest of the image) of image i of the
// list at (x, y) of the context (a CDC): over the background colour rgbBk unless it is
// CLR_NONE or the style has ILD_TRANSPARENT, blended a quarter (ILD_BLEND25) or a half
// (ILD_BLEND50) with rgbFg (CLR_DEFAULT: the selection colour), as its mask with ILD_MASK, and
// with the 68-byte block's state ILS_ALPHA at the opacity Frame (0 to 255). The raster
// operation and the other states and effects are not drawn. FALSE for an unknown block size,
// no list or context, or a bad index.
PLATFORM_GUI_API BOOL ImageList_DrawIndirect(IMAGELISTDRAWPARAMS* params);
