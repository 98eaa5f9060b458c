// The point path of a pen stroke of the artistic renderers, in image space.
#pragma once

#include "ZRCube.h"
#include "ZRDisplayExport.h"
#include "ZRPoint2D.h"

#include <deque>

// The renderers that fill a stroke add its points at either end and keep the box up to date
// themselves. Measurements take a scale (sx, sy) that brings both axes to one unit: each
// difference along x is divided by sx, along y by sy.
class ZRDISPLAY_API StrokePath
{
public:
    // No points and the empty box: minimum (+DBL_MAX, +DBL_MAX, 0), maximum (-DBL_MAX,
    // -DBL_MAX, 0).
    StrokePath();

    // The sum of the scaled distances between consecutive points; 0 below two points.
    double Length(const double scale[2]) const;
    // Whether p lies closer than tolerance (scaled, strictly) to one of the points. Points
    // beside a long segment between two far-apart points are not near: the distance is to the
    // points, not the segments. The box rejects points well outside first, every point of an
    // empty path among them.
    bool IsNear(double tolerance, const ZRPoint2D& p, const double scale[2]) const;

    std::deque<ZRPoint2D> m_Points;
    // 2D bounding box of the points; z stays 0.
    ZRCube m_Box;
};
