// Seeded random simple polygons and point sets for the checks against reference results
// (tests of the kernel's geometry; the same seed gives the same shapes on every machine).
#pragma once

#include "ZRPoint2D.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace testpoly
{
using Ring = std::vector<ZRPoint2D>;

// A star-shaped ring of n points around centre, radii in [rmin, rmax], counter-clockwise.
inline Ring Star(std::mt19937& rng, const ZRPoint2D& centre, int n, double rmin, double rmax)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<double> angles(n);
    // One angle per equal sector keeps them distinct and in order.
    for (int i = 0; i < n; ++i)
        angles[i] = (i + 0.1 + 0.8 * unit(rng)) * 2.0 * M_PI / n;
    Ring ring;
    for (double a : angles)
    {
        const double r = rmin + (rmax - rmin) * unit(rng);
        ring.emplace_back(centre.x + r * std::cos(a), centre.y + r * std::sin(a));
    }
    return ring;
}

// n points spread evenly at random over the box [lo, hi] x [lo, hi].
inline Ring Points(std::mt19937& rng, int n, double lo, double hi)
{
    std::uniform_real_distribution<double> coordinate(lo, hi);
    Ring points;
    for (int i = 0; i < n; ++i)
    {
        const double x = coordinate(rng);
        points.emplace_back(x, coordinate(rng));
    }
    return points;
}

// Signed shoelace area.
inline double Area(const Ring& r)
{
    double a = 0.0;
    for (size_t i = 0; i < r.size(); ++i)
    {
        const ZRPoint2D& p = r[i];
        const ZRPoint2D& q = r[(i + 1) % r.size()];
        a += p.x * q.y - p.y * q.x;
    }
    return a / 2.0;
}

// An outer star of outerPoints around the origin (radii 50 to 100) with up to grid x grid
// clockwise star holes of holePoints each, all inside the circle of radius 50.
inline std::vector<Ring> StarWithHoles(std::mt19937& rng, int outerPoints, int grid, int holePoints)
{
    std::vector<Ring> rings{Star(rng, ZRPoint2D(0, 0), outerPoints, 50.0, 100.0)};
    const double cell = 60.0 / grid;
    for (int i = 0; i < grid; ++i)
        for (int j = 0; j < grid; ++j)
        {
            const ZRPoint2D c(-30.0 + (i + 0.5) * cell, -30.0 + (j + 0.5) * cell);
            Ring hole = Star(rng, c, holePoints, 0.2 * cell, 0.45 * cell);
            std::reverse(hole.begin(), hole.end());
            rings.push_back(hole);
        }
    return rings;
}
} // namespace testpoly
