// The snap manager's grid query.
#include "ZRSnapManager.h"

#include "ZRBaseDocument.h"
#include "ZRBaseView.h"
#include "ZRDisplayInterface.h"
#include "ZRProcManager.h"
#include "ZRRect.h"
#include "ZRViewInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{
// Grid indices beyond this are not snapped: a double no longer holds the grid point exactly
// there, and the index would not fit a 64-bit integer much further out.
constexpr double kSnapGridMaxIndex = 1e15;

// The plan view's state, for the grid area of axonometric views.
ZRViewInfo* SnapGridPlanView(ZRBaseDocument* doc)
{
    if (ZRDisplayInterface* di = doc->DisplayInterface())
    {
        if (ZRViewInfo* plan = di->GetPlanViewInfo())
            return plan;
    }
    ZRBaseView* plan = doc->PlanView();
    return plan != nullptr ? plan->ViewInfo() : nullptr;
}
} // namespace

bool ZRSnapManager::GetNearGrid(ZRViewInfo* vi, const ZRPoint2D& screen, ZRPoint2D& view,
                                ZRPoint3D& world)
{
    ZRBaseDocument* doc = m_pProcManager != nullptr ? m_pProcManager->ActiveDocument() : nullptr;
    ZRRect area;
    if (vi == nullptr || doc == nullptr || !doc->GetWorkSpaceViewRect(vi, area))
        return false;
    ZRViewInfo* areaView = vi->IsAxono() ? SnapGridPlanView(doc) : vi;
    if (areaView == nullptr)
        return false;

    const ZRPoint2D v = vi->XFormPointScreen2View(screen);
    ZRPoint3D c;
    vi->XFormPointView2Cst(v, c);
    // The grid area in construction-plane coordinates: the box round its four corners.
    const ZRPoint2D corners[4] = {area.min, area.max, ZRPoint2D(area.min.x, area.max.y),
                                  ZRPoint2D(area.max.x, area.min.y)};
    double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
    for (int i = 0; i < 4; ++i)
    {
        ZRPoint3D k;
        areaView->XFormPointView2Cst(corners[i], k);
        minX = i == 0 ? k.x : std::min(minX, k.x);
        maxX = i == 0 ? k.x : std::max(maxX, k.x);
        minY = i == 0 ? k.y : std::min(minY, k.y);
        maxY = i == 0 ? k.y : std::max(maxY, k.y);
    }
    if (c.x < minX || c.x > maxX || c.y < minY || c.y > maxY)
        return false;

    // Into grid coordinates (the grid turned by its angle about its origin), each coordinate
    // rounded to the nearest grid line, and back.
    const double s = ZRViewInfo::s_dGridSpacing;
    if (!(s > 0.0))
        return false;
    const ZRPoint2D& origin = vi->GetGridOrigin();
    const double a = vi->GetGridAngle().Rad();
    const double cosA = std::cos(a);
    const double sinA = std::sin(a);
    const double dx = c.x - origin.x;
    const double dy = c.y - origin.y;
    const double ix = (cosA * dx + sinA * dy) / s;
    const double iy = (-sinA * dx + cosA * dy) / s;
    if (!(std::fabs(ix) < kSnapGridMaxIndex && std::fabs(iy) < kSnapGridMaxIndex))
        return false;
    // Halves away from zero, in a 64-bit index: far grid points do not wrap.
    const double gx = double(std::llround(ix)) * s;
    const double gy = double(std::llround(iy)) * s;
    const ZRPoint3D grid(cosA * gx - sinA * gy + origin.x, sinA * gx + cosA * gy + origin.y, 0.0);

    ZRPoint2D l;
    vi->XFormPointCst2View(grid, l);
    const double aperture = vi->CalcSizeScreen2View(ZRDisplayInterface::m_nDefAperture);
    if (!(std::fabs(v.x - l.x) < aperture && std::fabs(v.y - l.y) < aperture))
        return false;
    view = l;
    vi->XFormPointView2World(l, world, ZRViewInfo::PROJECT_CPLANE);
    return true;
}
