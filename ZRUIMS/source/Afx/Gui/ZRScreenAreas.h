// The screen areas that stored window placements are fitted to: the full-screen client size
// and the work area of the display nearest to a point.
#pragma once

#include "WinTypes.h"
#include "ZRUIMSExport.h"

namespace zr
{
// The client size a full-screen window has on the primary display (SM_CXFULLSCREEN,
// SM_CYFULLSCREEN): its work area.
ZRUIMS_API SIZE FullScreenClientSize();
// The work area of the display that holds the point, or else of the one nearest to it; the
// primary display's when none can be told.
ZRUIMS_API RECT WorkAreaNearest(POINT point);
} // namespace zr
