// The overlay of two closed plane rings that the contour Booleans trace their results from;
// not part of the library's interface.
#pragma once

#include "ZRPoint2D.h"

#include <cstdint>
#include <vector>

namespace zr
{
// A closed ring: edge i runs from pts[i] to pts[(i + 1) % size] and carries cargo[i].
struct OverlayRing
{
    std::vector<ZRPoint2D> pts;
    std::vector<void*> cargo;
};

// A proper crossing (inside both edges, away from every vertex) of edge edgeA of the first
// ring with edge edgeB of the second, at the parameters tA and tB along them.
struct OverlayCrossing
{
    uint32_t edgeA, edgeB;
    double tA, tB;
    ZRPoint2D p;
};

struct OverlayResult
{
    // The rings cross or touch (come within the tolerance of each other) somewhere.
    bool contact = false;
    // The result's loops; each knot's cargo is that of the edge leaving it.
    std::vector<OverlayRing> loops;
    std::vector<OverlayCrossing> crossings;
};

// The boundary of the union (op 0), intersection (op 1) or difference (op 2, with b running
// clockwise) of the regions of two simple rings, a counter-clockwise. Vertices and crossings
// within tol of each other are one node; edge runs shared by both rings are recognised as
// such and kept once or dropped, so rings that touch or overlap along edges need no
// perturbation. The side decisions use exact orientation signs. Each loop is the boundary of
// one face: regions that touch at a point give separate loops, a hole that touches the outer
// boundary stays in the loop that passes through the touching point.
OverlayResult OverlayRings(const OverlayRing& a, const OverlayRing& b, int op, double tol);
} // namespace zr
