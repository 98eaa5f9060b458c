// The arithmetic of the navigation keypad, free of window code: the arrow triangles and the
// circles cut from them, and the dial's turning (signed angle of a drag, wrapping, snapping,
// one step per mouse move).
#pragma once

#include "ZRUIMSExport.h"

namespace zr::navi
{
struct GridPoint
{
    int x = 0;
    int y = 0;
};

// Percentages of the keypad's diameter D (truncated to whole pixels when applied).
constexpr int kArrowWidthPercent = 30;
constexpr int kArrowLengthPercent = 35;
constexpr int kArrowOffsetPercent = 15;
constexpr int kCentreCutPercent = 19;
constexpr int kConfirmRadiusPercent = 15;

inline int PercentOf(int diameter, int percent) { return diameter * percent / 100; }

// The corners of the arrow pointing along (sin phi, cos phi) in screen coordinates (y
// downwards), about the centre (cx, cy): the two base corners, then the tip. The circle of
// radius PercentOf(D, kCentreCutPercent) around the centre is cut out of it.
ZRUIMS_API void ArrowTriangle(int diameter, double phi, int cx, int cy, GridPoint corners[3]);

// The signed angle from the first vector to the second, in (-pi, pi]; 0 when either is zero.
ZRUIMS_API double SignedAngle(int x1, int y1, int x2, int y2);

// Wraps once into [-pi, pi], snaps to exactly 0, +-pi/2 or +-pi when within 1e-11 of it, then
// clamps to the maximum and to the minimum.
ZRUIMS_API double AdjustDialAngle(double angle, double minAngle, double maxAngle);

// One mouse move of a drag that turned the pointer by the signed angle turned: beyond half a
// step the angle moves one step against it (rounded to whole steps, then adjusted) and the
// result is true; otherwise the angle stays and the result is false.
ZRUIMS_API bool DialStep(double& angle, double step, double turned, double minAngle,
                         double maxAngle);
} // namespace zr::navi
