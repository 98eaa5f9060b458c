// What the construction point tools share: the snap flags of a constructed point, handing the
// point to the tool below, and the parts of their overlays (the wash of the view and the cross
// at a constructed point).
#pragma once

#include "ZRActionExport.h"

class ZRDrawBase;
class ZRLine2D;
class ZRPoint2D;
class ZRPoint3D;
class ZRProcBase;
class ZRViewInfo;

namespace zr::action
{
// Snap flag words of constructed points: planar (plan and front views) or with depth, and the
// kind of construction.
constexpr unsigned long kSnapConstructPlanar = 0x4000;
constexpr unsigned long kSnapConstructDepth = 0x8000;
constexpr unsigned long kSnapConstructIntersection = 0x80;
constexpr unsigned long kSnapConstructCentre = 0x100;
constexpr unsigned long kSnapConstructMidpoint = 0x200;
constexpr unsigned long kSnapConstructCircles = 0x4400;

// kSnapConstructPlanar in plan and front views, kSnapConstructDepth in the others.
ZRACTION_API unsigned long ViewSnapFlag(const ZRViewInfo* vi);

// Hands the constructed point to the tool below: a point event to the tool manager, the mouse
// cursor moved there (the view window's pixels to the screen) and the point stored as the snap
// manager's current snap result with the flag word.
ZRACTION_API void PublishConstructedPoint(ZRProcBase& tool, ZRViewInfo* vi, const ZRPoint2D& screen,
                                          const ZRPoint2D& view, const ZRPoint3D& world,
                                          unsigned long flags);
// The two last steps alone: the cursor moved to the view window's pixel, and the point stored
// as the current snap result.
ZRACTION_API void MoveCursorToPoint(ZRViewInfo* vi, const ZRPoint2D& screen);
ZRACTION_API void StoreConstructedPoint(ZRProcBase& tool, const ZRPoint2D& screen,
                                        const ZRPoint2D& view, const ZRPoint3D& world,
                                        unsigned long flags);
// No snap result: the snap manager's flag word cleared.
ZRACTION_API void ClearConstructedPoint(ZRProcBase& tool);

// Washes the whole view with the construction colour.
ZRACTION_API void DrawConstructionWash(ZRDrawBase& draw, ZRViewInfo* vi);
// A cross in opaque black at the point: one segment along the line's normal and one along its
// direction, each reaching the pick aperture to both sides.
ZRACTION_API void DrawConstructionCross(ZRDrawBase& draw, ZRViewInfo* vi, const ZRLine2D& line,
                                        const ZRPoint2D& at);
} // namespace zr::action
