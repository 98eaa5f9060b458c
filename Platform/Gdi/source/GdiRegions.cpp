// Regions as pixel masks: making, combining, moving and testing them.
#include "GdiRegions.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <set>

namespace
{
std::mutex& RegionLock()
{
    static std::mutex lock;
    return lock;
}

std::set<HRGN>& LiveRegions()
{
    static std::set<HRGN> regions;
    return regions;
}

HRGN NewRegion()
{
    auto* region = new HRGN__;
    std::lock_guard<std::mutex> guard(RegionLock());
    LiveRegions().insert(region);
    return region;
}

bool RegionIsLive(HRGN region)
{
    std::lock_guard<std::mutex> guard(RegionLock());
    return region != nullptr && LiveRegions().count(region) != 0;
}

// Gives the region the box and a cleared mask.
void ResetRegion(HRGN region, RECT box)
{
    if (box.right <= box.left || box.bottom <= box.top)
        box = RECT{0, 0, 0, 0};
    region->box = box;
    region->mask.assign(size_t(box.right - box.left) * size_t(box.bottom - box.top), 0);
}

// Shrinks the box to the pixels set (an empty region gets an empty box).
void TrimRegion(HRGN region)
{
    const RECT box = region->box;
    RECT used{box.right, box.bottom, box.left, box.top};
    for (LONG y = box.top; y < box.bottom; ++y)
    {
        for (LONG x = box.left; x < box.right; ++x)
        {
            if (region->Has(x, y))
            {
                used.left = std::min(used.left, x);
                used.top = std::min(used.top, y);
                used.right = std::max(used.right, x + 1);
                used.bottom = std::max(used.bottom, y + 1);
            }
        }
    }
    if (used.right <= used.left)
    {
        ResetRegion(region, RECT{0, 0, 0, 0});
        return;
    }
    const HRGN__ old = *region;
    ResetRegion(region, used);
    const size_t width = size_t(used.right - used.left);
    for (LONG y = used.top; y < used.bottom; ++y)
        for (LONG x = used.left; x < used.right; ++x)
            region->mask[size_t(y - used.top) * width + size_t(x - used.left)] =
                old.Has(x, y) ? 1 : 0;
}

int RegionKind(HRGN region)
{
    const long count = zr::RegionPixelCount(region);
    if (count == 0)
        return NULLREGION;
    const RECT& b = region->box;
    return count == long(b.right - b.left) * long(b.bottom - b.top) ? SIMPLEREGION : COMPLEXREGION;
}

template <class Inside> HRGN RegionOf(RECT box, Inside inside)
{
    HRGN region = NewRegion();
    ResetRegion(region, box);
    const size_t width = size_t(region->box.right - region->box.left);
    for (LONG y = region->box.top; y < region->box.bottom; ++y)
        for (LONG x = region->box.left; x < region->box.right; ++x)
            region->mask[size_t(y - region->box.top) * width + size_t(x - region->box.left)] =
                inside(x + 0.5, y + 0.5) ? 1 : 0;
    TrimRegion(region);
    return region;
}
} // namespace

HRGN CreateRectRgn(int left, int top, int right, int bottom)
{
    const RECT box{std::min(left, right), std::min(top, bottom), std::max(left, right),
                   std::max(top, bottom)};
    return RegionOf(box, [](double, double) { return true; });
}

HRGN CreateEllipticRgn(int left, int top, int right, int bottom)
{
    const RECT box{std::min(left, right), std::min(top, bottom), std::max(left, right),
                   std::max(top, bottom)};
    const double cx = (box.left + box.right) / 2.0;
    const double cy = (box.top + box.bottom) / 2.0;
    const double rx = (box.right - box.left) / 2.0;
    const double ry = (box.bottom - box.top) / 2.0;
    return RegionOf(box,
                    [=](double x, double y)
                    {
                        if (rx <= 0 || ry <= 0)
                            return false;
                        const double dx = (x - cx) / rx;
                        const double dy = (y - cy) / ry;
                        return dx * dx + dy * dy <= 1.0;
                    });
}

HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode)
{
    if (points == nullptr || count < 3)
        return RegionOf(RECT{0, 0, 0, 0}, [](double, double) { return false; });
    RECT box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (int i = 1; i < count; ++i)
    {
        box.left = std::min(box.left, points[i].x);
        box.top = std::min(box.top, points[i].y);
        box.right = std::max(box.right, points[i].x);
        box.bottom = std::max(box.bottom, points[i].y);
    }
    return RegionOf(box,
                    [=](double x, double y)
                    {
                        int winding = 0;
                        int crossings = 0;
                        for (int i = 0; i < count; ++i)
                        {
                            const POINT& a = points[i];
                            const POINT& b = points[(i + 1) % count];
                            if ((a.y <= y) == (b.y <= y))
                                continue;
                            const double at =
                                a.x + (y - a.y) * double(b.x - a.x) / double(b.y - a.y);
                            if (at > x)
                            {
                                ++crossings;
                                winding += b.y > a.y ? 1 : -1;
                            }
                        }
                        return fillMode == WINDING ? winding != 0 : (crossings & 1) != 0;
                    });
}

int CombineRgn(HRGN dest, HRGN a, HRGN b, int mode)
{
    if (!RegionIsLive(dest) || !RegionIsLive(a) || (mode != RGN_COPY && !RegionIsLive(b)) ||
        mode < RGN_AND || mode > RGN_COPY)
        return RGN_ERROR;
    const HRGN__ first = *a;
    const HRGN__ second = mode == RGN_COPY ? HRGN__{} : *b;
    RECT box = first.box;
    if (mode == RGN_OR || mode == RGN_XOR)
    {
        if (second.box.right > second.box.left)
        {
            if (box.right <= box.left)
                box = second.box;
            else
                box = RECT{std::min(box.left, second.box.left), std::min(box.top, second.box.top),
                           std::max(box.right, second.box.right),
                           std::max(box.bottom, second.box.bottom)};
        }
    }
    ResetRegion(dest, box);
    const size_t width = size_t(dest->box.right - dest->box.left);
    for (LONG y = dest->box.top; y < dest->box.bottom; ++y)
    {
        for (LONG x = dest->box.left; x < dest->box.right; ++x)
        {
            const bool p = first.Has(x, y);
            const bool q = second.Has(x, y);
            bool in = p;
            switch (mode)
            {
            case RGN_AND:
                in = p && q;
                break;
            case RGN_OR:
                in = p || q;
                break;
            case RGN_XOR:
                in = p != q;
                break;
            case RGN_DIFF:
                in = p && !q;
                break;
            default:
                break;
            }
            dest->mask[size_t(y - dest->box.top) * width + size_t(x - dest->box.left)] = in;
        }
    }
    TrimRegion(dest);
    return RegionKind(dest);
}

int OffsetRgn(HRGN region, int dx, int dy)
{
    if (!RegionIsLive(region))
        return RGN_ERROR;
    if (region->box.right > region->box.left)
    {
        region->box.left += dx;
        region->box.right += dx;
        region->box.top += dy;
        region->box.bottom += dy;
    }
    return RegionKind(region);
}

BOOL PtInRegion(HRGN region, int x, int y)
{
    return RegionIsLive(region) && region->Has(x, y);
}

int GetRgnBox(HRGN region, RECT* box)
{
    if (!RegionIsLive(region) || box == nullptr)
        return RGN_ERROR;
    *box = region->box;
    return RegionKind(region);
}

BOOL IsRegionObject(HGDIOBJ object)
{
    return RegionIsLive(static_cast<HRGN>(object));
}

BOOL DeleteRegionObject(HGDIOBJ object)
{
    auto region = static_cast<HRGN>(object);
    {
        std::lock_guard<std::mutex> guard(RegionLock());
        if (region == nullptr || LiveRegions().erase(region) == 0)
            return FALSE;
    }
    delete region;
    return TRUE;
}

long zr::RegionPixelCount(HRGN region)
{
    if (region == nullptr)
        return 0;
    long count = 0;
    for (unsigned char m : region->mask)
        count += m != 0;
    return count;
}
