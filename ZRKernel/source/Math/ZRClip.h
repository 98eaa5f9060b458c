// Clipping of segments to view volumes and rectangles, and the point-in-rectangle test.
#pragma once

#include "ZRKernelExport.h"

class ZRLine2D;
class ZRLine3D;
class ZRLine4D;
class ZRPoint2D;
class ZRRect;

// The segment functions clip parametrically (Liang-Barsky): a segment that keeps a part is cut
// in place to that part and gives true; a rejected one is left unchanged and gives false. A
// segment lying exactly on a boundary is kept.

// The homogeneous clip volume -w <= x <= w, -w <= y <= w, 0 <= z <= w.
ZRKERNEL_API bool Clip(ZRLine4D& line);
// The canonical perspective pyramid -z <= x <= z, -z <= y <= z.
ZRKERNEL_API bool Clip(ZRLine3D& line);
// The rectangle min.x <= x <= max.x, min.y <= y <= max.y; both points are moved.
ZRKERNEL_API bool Clip(ZRPoint2D& p0, ZRPoint2D& p1, const ZRRect& rect);
ZRKERNEL_API bool Clip(ZRLine2D& line, const ZRRect& rect);
// True when the point lies strictly inside the rectangle (the border is outside).
ZRKERNEL_API bool Clip(const ZRPoint2D& p, const ZRRect& rect);

// The segment against the pyramid -z <= x <= z, -z <= y <= z cut at zNear <= z <= zFar:
// -1 outside, 0 partly inside, 1 wholly inside. The segment is not changed.
ZRKERNEL_API short Classify(const ZRLine3D& line, double zNear, double zFar);
