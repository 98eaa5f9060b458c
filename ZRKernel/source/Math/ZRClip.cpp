// Clipping of segments to view volumes and rectangles, and the point-in-rectangle test.
#include "ZRClip.h"

#include "ZRLine2D.h"
#include "ZRLine3D.h"
#include "ZRLine4D.h"
#include "ZRRect.h"

namespace
{
// Parameter window [tE, tL] of the segment's part inside all boundaries. f0[i] is boundary i
// at the start, f1[i] at the end (non-negative inside). The comparisons are exact, so a
// crossing exactly at a window end does not reject; false when the segment is rejected.
bool ClipWindow(const double* f0, const double* f1, int n, double& tE, double& tL)
{
    tE = 0.0;
    tL = 1.0;
    for (int i = 0; i < n; ++i)
    {
        const double df = f1[i] - f0[i];
        if (df > 0.0)
        {
            const double t = -f0[i] / df;
            if (t > tL)
                return false;
            if (t > tE)
                tE = t;
        }
        else if (df < 0.0)
        {
            const double t = -f0[i] / df;
            if (t < tE)
                return false;
            if (t < tL)
                tL = t;
        }
        else if (f0[i] < 0.0)
        {
            return false;
        }
    }
    return true;
}

// Cuts the segment to [tE, tL]; both new ends come from the segment as it was.
template <class P> void CutTo(P& start, P& end, double tE, double tL)
{
    const P s = start;
    const P d = end - start;
    if (tL < 1.0)
        end = s + d * tL;
    if (tE > 0.0)
        start = s + d * tE;
}
} // namespace

bool Clip(ZRLine4D& line)
{
    const ZRPoint4D& a = line.start;
    const ZRPoint4D& b = line.end;
    const double f0[6] = {a.x + a.w, a.w - a.x, a.y + a.w, a.w - a.y, a.z, a.w - a.z};
    const double f1[6] = {b.x + b.w, b.w - b.x, b.y + b.w, b.w - b.y, b.z, b.w - b.z};
    double tE, tL;
    if (!ClipWindow(f0, f1, 6, tE, tL))
        return false;
    CutTo(line.start, line.end, tE, tL);
    return true;
}

bool Clip(ZRLine3D& line)
{
    const ZRPoint3D& a = line.start;
    const ZRPoint3D& b = line.end;
    const double f0[4] = {a.x + a.z, a.z - a.x, a.y + a.z, a.z - a.y};
    const double f1[4] = {b.x + b.z, b.z - b.x, b.y + b.z, b.z - b.y};
    double tE, tL;
    if (!ClipWindow(f0, f1, 4, tE, tL))
        return false;
    CutTo(line.start, line.end, tE, tL);
    return true;
}

short Classify(const ZRLine3D& line, double zNear, double zFar)
{
    const ZRPoint3D& a = line.start;
    const ZRPoint3D& b = line.end;
    const double f0[6] = {a.x + a.z, a.z - a.x, a.y + a.z, a.z - a.y, a.z - zNear, zFar - a.z};
    const double f1[6] = {b.x + b.z, b.z - b.x, b.y + b.z, b.z - b.y, b.z - zNear, zFar - b.z};
    double tE, tL;
    if (!ClipWindow(f0, f1, 6, tE, tL))
        return -1;
    return (tL < 1.0 || tE > 0.0) ? 0 : 1;
}

bool Clip(ZRPoint2D& p0, ZRPoint2D& p1, const ZRRect& rect)
{
    const double f0[4] = {p0.x - rect.min.x, rect.max.x - p0.x, p0.y - rect.min.y,
                          rect.max.y - p0.y};
    const double f1[4] = {p1.x - rect.min.x, rect.max.x - p1.x, p1.y - rect.min.y,
                          rect.max.y - p1.y};
    double tE, tL;
    if (!ClipWindow(f0, f1, 4, tE, tL))
        return false;
    CutTo(p0, p1, tE, tL);
    return true;
}

bool Clip(ZRLine2D& line, const ZRRect& rect)
{
    return Clip(line.start, line.end, rect);
}

bool Clip(const ZRPoint2D& p, const ZRRect& rect)
{
    return rect.min.x < p.x && p.x < rect.max.x && rect.min.y < p.y && p.y < rect.max.y;
}
