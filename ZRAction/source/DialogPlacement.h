// Where the object choice trees open: at a screen point, kept on the primary screen.
#pragma once

#include "CPoint.h"
#include "ZRActionExport.h"

namespace zr::action
{
// The top-left corner of a window of the size opened at the point: left of the point (x minus
// the width) when it would reach past the screen's right edge, above it (y minus the height)
// when it would reach past the bottom edge; negative coordinates become 0.
ZRACTION_API CPoint PlaceOnScreen(const CPoint& point, int width, int height, const RECT& screen);
} // namespace zr::action
