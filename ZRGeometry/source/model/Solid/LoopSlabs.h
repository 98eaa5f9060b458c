// LoopSlabs, the outline of a loop as its containment test sees it, sorted into vertical
// slabs so that a point is tested against the few edges near it.
#pragma once

#include "ZRPoint2D.h"

#include <cstdint>
#include <vector>

class ZRLoop;

namespace zr
{

// The loop's points with the coordinate its face's normal is largest in dropped, as the
// loop's containment test projects them. Each edge is listed in every slab that its x range,
// grown by the boundary distance of the test, reaches; the polygon test of a point then looks
// at the edges of its slab only and answers exactly what the test over every edge answers.
class LoopSlabs
{
public:
    // Loops of fewer halves than this are tested edge by edge as they are.
    static constexpr size_t MinHalves = 32;

    // Empty (Usable() false) for small loops, loops beyond the polygon's size and outlines
    // whose edges would fill too many slabs. `maxTol` is the largest tolerance asked later.
    LoopSlabs(const ZRLoop& loop, double maxTol);

    bool Usable() const { return m_slabs > 0; }
    // ZRPolygon2D::Contain of the projected outline: 0 within tol of an edge, else 1 inside, -1
    // outside. False (result untouched) when the point or the tolerance is beyond what the
    // slabs were made for.
    bool PolygonContain(const ZRPoint3D& point, double tol, short& result) const;

private:
    size_t Slab(double x) const;

    unsigned short m_drop = 2;
    std::vector<ZRPoint2D> m_points;
    double m_maxTol = 0.0;
    // How far beyond its x range an edge is listed, where the slabs begin and their width.
    double m_pad = 0.0;
    double m_origin = 0.0;
    double m_width = 0.0;
    size_t m_slabs = 0;
    // The edges (by their first point) of slab s: m_edges[m_first[s] .. m_first[s + 1]).
    std::vector<uint32_t> m_first;
    std::vector<uint32_t> m_edges;
};

} // namespace zr
