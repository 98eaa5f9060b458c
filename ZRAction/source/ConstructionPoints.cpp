// The shared parts of the construction point tools.
#include "ConstructionPoints.h"

#include "CWnd.h"
#include "InputApi.h"
#include "ZRColor.h"
#include "ZRDisplayInterface.h"
#include "ZRDrawBase.h"
#include "ZREvent.h"
#include "ZRLine2D.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"
#include "ZRProcBase.h"
#include "ZRProcManager.h"
#include "ZRRect.h"
#include "ZRSnapManager.h"
#include "ZRViewInfo.h"

#include <cmath>

namespace zr::action
{
unsigned long ViewSnapFlag(const ZRViewInfo* vi)
{
    const bool planar = vi != nullptr && (vi->IsPlan() || vi->IsFront());
    return planar ? kSnapConstructPlanar : kSnapConstructDepth;
}

void PublishConstructedPoint(ZRProcBase& tool, ZRViewInfo* vi, const ZRPoint2D& screen,
                             const ZRPoint2D& view, const ZRPoint3D& world, unsigned long flags)
{
    if (ZRProcManager* manager = tool.ProcManager())
        manager->CreateEvent(new ZREventPoint(screen, view, world));
    MoveCursorToPoint(vi, screen);
    StoreConstructedPoint(tool, screen, view, world, flags);
}

void MoveCursorToPoint(ZRViewInfo* vi, const ZRPoint2D& screen)
{
    CWnd* wnd = vi != nullptr ? vi->GetWnd() : nullptr;
    if (wnd == nullptr)
        return;
    POINT cursor{int(std::lround(screen.x)), int(std::lround(screen.y))};
    if (wnd->GetSafeHwnd() != nullptr)
        ::ClientToScreen(wnd->GetSafeHwnd(), &cursor);
    ::SetCursorPos(cursor.x, cursor.y);
}

void StoreConstructedPoint(ZRProcBase& tool, const ZRPoint2D& screen, const ZRPoint2D& view,
                           const ZRPoint3D& world, unsigned long flags)
{
    if (ZRSnapManager* snap = tool.SnapManager())
    {
        snap->m_dwSnapped = DWORD(flags);
        snap->m_ptSnapScreen = screen;
        snap->m_ptSnapView = view;
        snap->m_ptSnapWorld = world;
    }
}

void ClearConstructedPoint(ZRProcBase& tool)
{
    if (ZRSnapManager* snap = tool.SnapManager())
        snap->m_dwSnapped = 0;
}

void DrawConstructionWash(ZRDrawBase& draw, ZRViewInfo* vi)
{
    if (vi == nullptr)
        return;
    draw.SetCoordinateMode(ZRDrawBase::COORDINATES_VIEW);
    draw.SetColor(ZRColorValues::m_SnapProcessBlend);
    ZRRect area = vi->GetViewArea();
    draw.DrawFilledRect(area.Order());
}

void DrawConstructionCross(ZRDrawBase& draw, ZRViewInfo* vi, const ZRLine2D& line,
                           const ZRPoint2D& at)
{
    if (vi == nullptr || line.Length() <= 0.0)
        return;
    const double reach = vi->CalcSizeScreen2View(ZRDisplayInterface::m_nDefAperture);
    const ZRPoint2D along = line.UnitVec() * reach;
    const ZRPoint2D across = line.Normal() * reach;
    draw.SetColor(ZRColor(0.0f, 0.0f, 0.0f, 1.0f));
    draw.DrawLine(at - across, at + across);
    draw.DrawLine(at - along, at + along);
}
} // namespace zr::action
