// Pictures of the bitmap resources as the toolkit's bitmaps.
#pragma once

#include <wx/bitmap.h>

#include "GdiObjects.h"

namespace zr::action
{
// The transparent colour of object icons (magenta).
constexpr COLORREF kObjectIconMask = 0x00FF00FF;

// Image index of the strip (bitmap resource id) of square images cellSize wide; an invalid
// bitmap when the resource or the image is missing.
wxBitmap ResourceStripImage(unsigned int id, int index, int cellSize);
} // namespace zr::action
