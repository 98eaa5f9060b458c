// Regions of the GDI stand-ins: sets of whole pixels, made from rectangles, ellipses and
// polygons and combined, for hit testing and for drawing controls of any shape.
#pragma once

#include "GdiTypes.h"
#include "PlatformGdiExport.h"

#include <cstddef>
#include <vector>

// A region: the pixels whose centres lie inside its shapes, kept as a mask over its bounding
// box (rows from the top). An empty region has an empty box.
struct HRGN__
{
    RECT box{0, 0, 0, 0};
    std::vector<unsigned char> mask;

    bool Has(LONG x, LONG y) const
    {
        return x >= box.left && x < box.right && y >= box.top && y < box.bottom &&
               mask[size_t(y - box.top) * size_t(box.right - box.left) + size_t(x - box.left)];
    }
};
typedef HRGN__* HRGN;

// Results of CombineRgn and friends.
#define RGN_ERROR 0
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3
// Modes of CombineRgn.
#define RGN_AND 1
#define RGN_OR 2
#define RGN_XOR 3
#define RGN_DIFF 4
#define RGN_COPY 5
// Fill modes of CreatePolygonRgn.
#define ALTERNATE 1
#define WINDING 2

// New regions (free them with DeleteObject): the pixels of a rectangle, of the ellipse inside
// a rectangle, or of a polygon (pixel centres inside by the fill mode).
PLATFORM_GDI_API HRGN CreateRectRgn(int left, int top, int right, int bottom);
PLATFORM_GDI_API HRGN CreateEllipticRgn(int left, int top, int right, int bottom);
PLATFORM_GDI_API HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode);
// dest := a combined with b by the mode (b unused for RGN_COPY); dest may be a or b. The kind
// of the result, RGN_ERROR for a null region.
PLATFORM_GDI_API int CombineRgn(HRGN dest, HRGN a, HRGN b, int mode);
PLATFORM_GDI_API int OffsetRgn(HRGN region, int dx, int dy);
PLATFORM_GDI_API BOOL PtInRegion(HRGN region, int x, int y);
// The bounding box; the kind of the region.
PLATFORM_GDI_API int GetRgnBox(HRGN region, RECT* box);
// TRUE when the handle is a live region; DeleteObject frees regions through the second.
PLATFORM_GDI_API BOOL IsRegionObject(HGDIOBJ object);
PLATFORM_GDI_API BOOL DeleteRegionObject(HGDIOBJ object);

namespace zr
{
// The number of pixels of the region.
PLATFORM_GDI_API long RegionPixelCount(HRGN region);
} // namespace zr
