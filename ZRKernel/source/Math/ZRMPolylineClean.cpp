// Turning a multi-element polyline that crosses itself into the closed loop between two of its
// crossing elements.
#include "ZRMPolyline.h"

#include "GMath.h"
#include "MPolylineInternal.h"
#include "ZRPointArray.h"
#include "ZRPolyLine2D.h"
#include "ZRPolyline.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace zr::mpl;

namespace
{
// Tolerance of the crossing test of two element approximations.
constexpr double CrossingTol = 0.01;

struct Box
{
    double x0, y0, x1, y1;
};
} // namespace

bool ZRMPolyline::RemoveSelfIntersections(double tol)
{
    const int n = GetNumKnots();
    if (n == 0)
        return true;
    InitElements();

    // Every element's plan approximation and its box, grown by the crossing tolerance.
    std::vector<ZRPolyLine2D> shapes(static_cast<size_t>(n));
    std::vector<Box> boxes(static_cast<size_t>(n));
    ZRPolyline pts(1000);
    for (int i = 0; i < n; ++i)
    {
        pts.Empty();
        m_vElements[size_t(i)].AppendApproximation(this, i, pts, nullptr, false, 0);
        // Sized to the approximation: growing by the default step would give every element,
        // mostly lines of two points, an array of a hundred.
        shapes[size_t(i)].SetNmax(pts.QueryNoPnts());
        pts.ConvertToPolygon2D(shapes[size_t(i)]);
        shapes[size_t(i)].Close(false);
        Box b{1e300, 1e300, -1e300, -1e300};
        for (unsigned short k = 0; k < pts.QueryNoPnts(); ++k)
        {
            b.x0 = std::min(b.x0, pts[k].x);
            b.y0 = std::min(b.y0, pts[k].y);
            b.x1 = std::max(b.x1, pts[k].x);
            b.y1 = std::max(b.y1, pts[k].y);
        }
        b.x0 -= CrossingTol;
        b.y0 -= CrossingTol;
        b.x1 += CrossingTol;
        b.y1 += CrossingTol;
        boxes[size_t(i)] = b;
    }

    // Pairs whose boxes overlap, by a sweep along x. Only they can cross.
    std::vector<int> order(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        order[size_t(i)] = i;
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return boxes[size_t(a)].x0 < boxes[size_t(b)].x0; });
    std::vector<std::pair<int, int>> pairs;
    for (size_t u = 0; u < order.size(); ++u)
    {
        const Box& bu = boxes[size_t(order[u])];
        for (size_t v = u + 1; v < order.size(); ++v)
        {
            const Box& bv = boxes[size_t(order[v])];
            if (bv.x0 > bu.x1)
                break;
            if (bv.y0 > bu.y1 || bv.y1 < bu.y0)
                continue;
            pairs.emplace_back(std::min(order[u], order[v]), std::max(order[u], order[v]));
        }
    }
    // The crossing kept is the first one of the largest first element that has any, so the
    // pairs are tried from the last first element down and, per element, in ascending order.
    std::sort(pairs.begin(), pairs.end(),
              [](const std::pair<int, int>& a, const std::pair<int, int>& b)
              { return a.first != b.first ? a.first > b.first : a.second < b.second; });

    const double tolSqr = tol * tol;
    int crossI = -1;
    int crossJ = -1;
    ZRPoint2D crossing;
    for (const auto& [i, j] : pairs)
    {
        if (crossI >= 0 && i != crossI)
            break;
        if (crossI >= 0)
            break;
        ZRPointArray<ZRPoint2D> found;
        GMath::IntersectPolyLines2D(shapes[size_t(i)], shapes[size_t(j)], found, CrossingTol);
        for (std::ptrdiff_t k = 0; k < found.GetSize(); ++k)
        {
            const ZRPoint3D p = Flat(found[k]);
            if (j == i + 1 && (PlanDistSqr(p, m_vElements[size_t(i)].m_Knot) <= tolSqr ||
                               PlanDistSqr(p, m_vElements[size_t(j)].m_Knot) <= tolSqr))
                continue;
            crossI = i;
            crossJ = j;
            crossing = found[k];
            break;
        }
    }
    if (crossI < 0)
        return true;

    for (int k = 0; k < crossI; ++k)
    {
        m_StartPoint = m_vElements[0].m_Knot;
        RemoveKnot(0);
    }
    for (int k = 0; k < n - crossJ - 1; ++k)
        RemoveKnot(GetNumKnots() - 1);
    m_StartPoint = Flat(crossing);
    m_vElements.back().m_Knot = Flat(crossing);
    m_bClosed = true;
    return true;
}
