// Nearest-hit queries of the spatial grid: the cell walk and the per-cell triangle test.
#include "SpatialGrid.h"

#include "RayHit.h"
#include "RaytraceTriangle.h"
#include "SampleStore.h"
#include "TriangleBoxOverlap.h"
#include "ZRTransformNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

constexpr double kTiny = 1e-8;
constexpr double kNever = std::numeric_limits<double>::max();

bool Inside(const ZRPoint3D& p, const ZRPoint3D& lo, const ZRPoint3D& hi)
{
    return lo.x <= p.x && p.x <= hi.x && lo.y <= p.y && p.y <= hi.y && lo.z <= p.z && p.z <= hi.z;
}

} // namespace

bool SpatialGrid::EntryPoint(const Ray& ray, ZRPoint3D& point) const
{
    if (Inside(ray.origin, m_min, m_max))
    {
        point = ray.origin;
        return true;
    }
    double enter = 0.0;
    for (short q = 0; q < 3; ++q)
    {
        const double d = ray.direction[q];
        if (std::fabs(d) <= kTiny)
            continue;
        const double plane = d < 0.0 ? m_max[q] : m_min[q];
        enter = std::max(enter, (plane - ray.origin[q]) / d);
    }
    if (!(enter > 0.0))
        return false;
    point = ray.origin + ray.direction * enter;
    return true;
}

void SpatialGrid::Intersect(RayHit& hit, Ray& ray) const
{
    ZRPoint3D entry;
    if (!EntryPoint(ray, entry))
        return;
    // Ray parameter of the entry point along the dominant axis, so that the walk can tell
    // when it has passed the segment's end or the nearest hit.
    short major = 0;
    for (short q = 1; q < 3; ++q)
        if (std::fabs(ray.direction[q]) > std::fabs(ray.direction[major]))
            major = q;
    const double entryT = ray.direction[major] != 0.0
                              ? (entry[major] - ray.origin[major]) / ray.direction[major]
                              : 0.0;
    int cell[3];
    CellOf(entry, cell[0], cell[1], cell[2]);

    const int counts[3] = {m_nx, m_ny, m_nz};
    int step[3];
    double next[3];
    double spacing[3];
    for (short q = 0; q < 3; ++q)
    {
        const double d = ray.direction[q];
        if (std::fabs(d) < kTiny)
        {
            step[q] = 0;
            next[q] = spacing[q] = kNever;
            continue;
        }
        step[q] = d > 0.0 ? 1 : -1;
        const int boundary = d > 0.0 ? cell[q] + 1 : cell[q];
        next[q] = (m_min[q] + boundary * m_cellSize[q] - entry[q]) / d;
        spacing[q] = std::fabs(m_cellSize[q] / d);
    }
    CellOf(ray.end, ray.stopCell[0], ray.stopCell[1], ray.stopCell[2]);

    while (0 <= cell[0] && cell[0] < counts[0] && 0 <= cell[1] && cell[1] < counts[1] &&
           0 <= cell[2] && cell[2] < counts[2])
    {
        const int index = LinearIndex(cell[0], cell[1], cell[2]);
        const auto found = IsOccupied(index) ? m_cells.find(index) : m_cells.end();
        if (found != m_cells.end())
        {
            const GridCell& gridCell = found->second;
            if (gridCell.subGrid)
            {
                // The sub-grid walk ends at its own stop cell; the outer walk keeps its own.
                const int kept[3] = {ray.stopCell[0], ray.stopCell[1], ray.stopCell[2]};
                gridCell.subGrid->Intersect(hit, ray);
                ray.stopCell[0] = kept[0];
                ray.stopCell[1] = kept[1];
                ray.stopCell[2] = kept[2];
            }
            else
                IntersectCell(gridCell.triangles, hit, ray);
        }
        if (cell[0] == ray.stopCell[0] && cell[1] == ray.stopCell[1] && cell[2] == ray.stopCell[2])
            break;

        short axis;
        if (next[0] < next[1] && next[0] < next[2])
            axis = 0;
        else if (next[1] <= next[0] && next[1] < next[2])
            axis = 1;
        else
            axis = 2;
        // The stop cell alone may carry the walk past the segment's end (a plane met beyond it
        // moves the stop cell there): no cell entered beyond the end or beyond the nearest
        // hit (plus the tie margin) can hold an accepted hit, so the walk ends there.
        if (entryT + next[axis] > std::min(1.0, hit.t) + kTiny)
            break;
        // A segment too short to move on any axis would otherwise stay in this cell for ever
        // when its ends fall into different cells.
        if (step[axis] == 0)
            break;
        cell[axis] += step[axis];
        next[axis] += spacing[axis];
    }
}

void SpatialGrid::IntersectCell(const std::vector<const RaytraceTriangle*>& triangles, RayHit& hit,
                                Ray& ray) const
{
    const bool visibleOnly = ray.options[Ray::OptionVisibleOnly] != 0;
    const bool frontOnly = ray.options[Ray::OptionFrontOnly] != 0;
    const bool shadowOnly = ray.options[Ray::OptionShadowOnly] != 0;
    const bool clip = ray.options[Ray::OptionClip] != 0;

    for (const RaytraceTriangle* triangle : triangles)
    {
        if (visibleOnly && !(triangle->flags & RaytraceTriangle::Visible))
            continue;
        if (shadowOnly && !(triangle->flags & RaytraceTriangle::CastsShadow))
            continue;
        const ZRPoint3D& normal = triangle->faceNormal;
        const double a = ray.direction * normal;
        if (std::fabs(a) < kTiny)
            continue;
        const bool front = a < 0.0;
        if (frontOnly && !front)
            continue;
        // The plane distance first: most triangles are rejected here, before the barycentric
        // test.
        const double t = -(normal * (ray.origin - triangle->a)) / a;
        if (t <= 0.0)
            continue;
        if (t > 1.0)
        {
            CellOf(ray.origin + ray.direction * t, ray.stopCell[0], ray.stopCell[1],
                   ray.stopCell[2]);
            continue;
        }
        const double offset = triangle->owner ? triangle->owner->GetPolygonOffset() : 0.0;
        if (std::fabs(t - hit.t) < kTiny)
        {
            // A front face beats a back face; between equal facings the greater polygon offset
            // (a decal over its wall) wins, and otherwise the first one found stays.
            const bool wins = front != hit.front ? front : offset > hit.polygonOffset;
            if (!wins)
                continue;
        }
        else if (t > hit.t)
            continue;

        const ZRPoint3D point = ray.origin + ray.direction * t;
        if (clip)
        {
            bool clipped = false;
            for (const auto& plane : g_clipPlanes)
                if (plane[0] * point.x + plane[1] * point.y + plane[2] * point.z + plane[3] < 0.0)
                {
                    clipped = true;
                    break;
                }
            if (clipped)
                continue;
        }
        double u = 0.0;
        double v = 0.0;
        if (!IntersectRayTriangle(ray.origin, ray.direction, triangle->a, triangle->b, triangle->c,
                                  u, v))
            continue;

        hit.hit = true;
        hit.t = t;
        hit.front = front;
        hit.polygonOffset = offset;
        hit.point = point;
        hit.w = 1.0 - u - v;
        hit.u = u;
        hit.v = v;
        const float w = static_cast<float>(hit.w);
        const float fu = static_cast<float>(u);
        const float fv = static_cast<float>(v);
        ZRPoint3D n(
            w * triangle->normalA[0] + fu * triangle->normalB[0] + fv * triangle->normalC[0],
            w * triangle->normalA[1] + fu * triangle->normalB[1] + fv * triangle->normalC[1],
            w * triangle->normalA[2] + fu * triangle->normalB[2] + fv * triangle->normalC[2]);
        const double length = n.Length();
        if (length > 0.0)
            n /= length;
        hit.normal = n;
        hit.triangle = triangle;
        hit.ray = ray;
        CellOf(point, ray.stopCell[0], ray.stopCell[1], ray.stopCell[2]);
    }
}
