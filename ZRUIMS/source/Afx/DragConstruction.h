// The constructions of the rubber bands: the circle through three points, the crossing of two
// circles, the cubic spline through a run of points and the place of a length text.
#pragma once

#include "ZRPoint2D.h"
#include "ZRUIMSExport.h"

#include <vector>

namespace zr
{

// The centre of the circle through a, b and c by the crossing of the perpendicular
// bisectors of ab and bc. False when two points are equal (within 1e-11), when all three
// share their x or their y exactly, or when the bisectors are parallel (equal slopes, compared
// exactly).
ZRUIMS_API bool DragCircumCentre(const ZRPoint2D& a, const ZRPoint2D& b, const ZRPoint2D& c,
                                 ZRPoint2D& centre);

// The crossings of the circle (c1, r1) with the circle (c2, r2): left and right of the
// direction from c1 to c2. False (outputs unchanged) when the circles do not meet
// (d < |r1 - r2| or d > r1 + r2) or share their centre. Touching circles give one point twice.
ZRUIMS_API bool DragCircleCrossings(const ZRPoint2D& c1, double r1, const ZRPoint2D& c2, double r2,
                                    ZRPoint2D& left, ZRPoint2D& right);

// The clamped cubic B-spline through the points q[0] .. q[count - 1] (count >= 2) with
// chord-length parameters: count + 2 control points and count + 6 knots (four times 0, the
// inner parameters, four times 1). The end directions: (1, 1, 1) made unit for two points;
// else the direction of the last chord at the end, and at the start the direction of the first
// chord from four points on, else the end direction. The tridiagonal system is solved without
// pivoting; a zero pivot gives zero values for its row. Nothing for fewer than two points.
ZRUIMS_API void DragSplineInterpolate(const ZRPoint2D* q, int count,
                                      std::vector<ZRPoint2D>& controls, std::vector<double>& knots);

// Where a length text width wide goes beside the segment a-b: centred on it, offset view units
// from it, on the side from which it reads upright. position is the start of the text's
// baseline; angle (radians) lies between -pi/2 and pi/2: a segment pointing left (strictly
// between 90 and 270 degrees) puts the text on its right, turned by half a turn.
ZRUIMS_API void DragLengthTextPlace(const ZRPoint2D& a, const ZRPoint2D& b, double offset,
                                    double width, ZRPoint2D& position, double& angle);

} // namespace zr
