// Conversions between the GDI stand-ins and wx: colours, fonts and cursors.
#pragma once

#include "GdiObjects.h"

#include <wx/colour.h>
#include <wx/cursor.h>
#include <wx/font.h>

namespace zr
{
PLATFORM_GDI_API wxColour ToWxColour(COLORREF color);
PLATFORM_GDI_API COLORREF FromWxColour(const wxColour& colour);
// A font of the description: a negative height is the character height in pixels, a positive
// one the cell height; 0 the default size.
PLATFORM_GDI_API wxFont ToWxFont(const LOGFONTA& lf);
// The cursor of a LoadCursor handle; an invalid cursor for null.
PLATFORM_GDI_API wxCursor ToWxCursor(HCURSOR cursor);
} // namespace zr
