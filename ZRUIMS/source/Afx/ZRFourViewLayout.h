// ZRFourViewLayout: the arrangements of the four-view window's five view frames and the stored
// bar positions of its layouts as fractions of the window.
#pragma once

#include "ZRUIMSExport.h"

#include <array>

// The four-view window's layouts, places and split fractions, without windows.
//
// Frames are named by their index in the window's frame list (front, plan, perspective,
// axonometric, side); places P0 and P1 are rows 0 and 1 of the left column, P2 to P4 rows 0 to
// 2 of the right column. Layouts 0 and 2 show two by two (the side view in place of the
// perspective view in 2) and hide the right column's row 2; layout 1 shows one large view on the
// left and three small ones on the right and hides the left column's row 1.
class ZRUIMS_API ZRFourViewLayout
{
public:
    enum EViewLayout
    {
        LAYOUT_22 = 0,
        LAYOUT_13 = 1,
        LAYOUT_22_SIDE = 2
    };
    enum EFrame
    {
        FRAME_NONE = -1,
        FRAME_FRONT = 0,
        FRAME_PLAN = 1,
        FRAME_PERSPECTIVE = 2,
        FRAME_AXONOMETRIC = 3,
        FRAME_SIDE = 4
    };
    static constexpr int kPlaces = 5;
    using Arrangement = std::array<int, kPlaces>;

    // The frame of every place (P0 to P4) in the layout with the frame at P0 (FRAME_NONE: the
    // layout's normal arrangement). A frame the layout has no row for gives the normal
    // arrangement too.
    static Arrangement Arrange(EViewLayout layout, int frameAtP0);
    // The column (0 left, 1 right) and row of a place.
    static int PlaceColumn(int place) { return place < 2 ? 0 : 1; }
    static int PlaceRow(int place) { return place < 2 ? place : place - 2; }
    // The place of a column and row; -1 when there is none.
    static int PlaceAt(int column, int row);
    // The row each column hides in the layout (-1: none).
    static int HiddenLeftRow(EViewLayout layout) { return layout == LAYOUT_13 ? 1 : -1; }
    static int HiddenRightRow(EViewLayout layout) { return layout == LAYOUT_13 ? -1 : 2; }

    // The settings key of the fractions.
    static const char* const kSettingsKey;

    // The bar positions as fractions of the window's client width or height.
    struct Fractions
    {
        double hor22 = 0.5;    // "Layout22HorPos": left column width
        double vert22_1 = 0.5; // "Layout22Vert1Pos": left column's first row
        double vert22_2 = 0.5; // "Layout22Vert2Pos": right column's first row
        double hor13 = 0.7;    // "Layout13HorPos": left column width
        double vert13_1 = 0.3; // "Layout13Vert1Pos": right column's rows 0 to 2
        double vert13_2 = 0.3; // "Layout13Vert2Pos"
        double vert13_3 = 0.3; // "Layout13Vert3Pos"

        // Reads all seven with their defaults; missing values are written.
        void Read();
    };

    // Pixel sizes of the bars: the left column's width, the left column's row 0 and the right
    // column's rows 0 to 2 (those of the layout; the others 0).
    struct Sizes
    {
        int leftWidth = 0;
        int leftRow0 = 0;
        std::array<int, 3> rightRows{0, 0, 0};
    };

    // The sizes the fractions give for a client area: products truncated to whole pixels, the
    // width at least 0 and the heights at least 10.
    static Sizes ToPixels(EViewLayout layout, const Fractions& fractions, int cx, int cy);
    // Writes the layout's fractions of the sizes shown in a client area (layouts 0 and 2: the
    // three "Layout22" values, layout 1: the four "Layout13" values); false, nothing written,
    // for another layout or an empty area.
    static bool Store(EViewLayout layout, const Sizes& sizes, int cx, int cy);
};
