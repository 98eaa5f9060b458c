// Drawing helpers of the owner-drawn dialog-bar controls (folder-internal): pictures are
// composed in 32-bit sections, where they can be checked pixel by pixel, and then copied to
// the window.
#pragma once

#include "CRect.h"
#include "GdiBitmaps.h"
#include "ZRUIMSExport.h"

#include <wx/bitmap.h>
#include <wx/settings.h>

namespace zr::procdraw
{
// The pixel word (0x00RRGGBB) of a colour of the desktop's theme.
ZRUIMS_API DWORD ThemePixel(wxSystemColour colour);
// Sets every pixel of the rectangle (clipped to the section).
ZRUIMS_API void FillPixels(HBITMAP bitmap, const CRect& rect, DWORD pixel);
// The one-pixel outline of the rectangle.
ZRUIMS_API void FramePixels(HBITMAP bitmap, const CRect& rect, DWORD pixel);
// A two-pixel three-dimensional edge along the inside of the rectangle: raised has the light
// colours on the upper-left and the dark ones on the lower-right, sunken the other way round.
ZRUIMS_API void EdgePixels(HBITMAP bitmap, const CRect& rect, bool raised);
// A dotted one-pixel focus rectangle (every second pixel inverted).
ZRUIMS_API void FocusRectPixels(HBITMAP bitmap, const CRect& rect);
// The section as a toolkit bitmap.
ZRUIMS_API wxBitmap PixelsToWx(HBITMAP bitmap);
} // namespace zr::procdraw
