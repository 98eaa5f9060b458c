// Conversions between the GDI stand-ins and wx: colours, fonts and cursors.
#pragma once

#include "GdiObjects.h"

#include <wx/colour.h>
#include <wx/cursor.h>
#include <wx/font.h>
#include <wx/pen.h>

class wxDC;
class wxWindow;

namespace zr
{
PLATFORM_GDI_API wxColour ToWxColour(COLORREF color);
PLATFORM_GDI_API COLORREF FromWxColour(const wxColour& colour);
// A font of the description: a negative height is the character height in pixels, a positive
// one the cell height; 0 the default size.
PLATFORM_GDI_API wxFont ToWxFont(const LOGFONTA& lf);
// The cursor of a LoadCursor handle; an invalid cursor for null.
PLATFORM_GDI_API wxCursor ToWxCursor(HCURSOR cursor);
// A pen of a PS_ style, width (0: one pixel) and colour; PS_NULL gives the transparent pen.
PLATFORM_GDI_API wxPen ToWxPen(int style, int width, COLORREF color);
// The lines a window shows inverted (device pixels): a line not shown yet is added, a line
// shown already is taken away, as drawing it inverted a second time would. GTK cannot invert
// what a window shows and shows drawing only in a paint, so the lines are drawn over the
// window's contents at the end of each paint (DrawInvertedLines, called by the window layer)
// and a change asks for a repaint (ShowInvertedLines).
PLATFORM_GDI_API void ToggleInvertedLine(wxWindow* window, int x0, int y0, int x1, int y1,
                                         int style, int width);
// Asks the window to repaint with its inverted lines (after a batch of toggles).
PLATFORM_GDI_API void ShowInvertedLines(wxWindow* window);
// Draws the window's inverted lines into its paint's context.
PLATFORM_GDI_API void DrawInvertedLines(wxWindow* window, wxDC& dc);
// Forgets the window's inverted lines.
PLATFORM_GDI_API void ResetInvertedLines(wxWindow* window);
// How many inverted lines the window shows.
PLATFORM_GDI_API int CountInvertedLines(wxWindow* window);
} // namespace zr
