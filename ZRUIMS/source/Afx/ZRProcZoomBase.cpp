// The zoom tool base: middle-button pan and wheel zoom.
#include "ZRProcZoomBase.h"

#include "CWnd.h"
#include "GMath.h"
#include "InputApi.h"
#include "ZRRect.h"
#include "ZRViewInfo.h"

#include <cstdlib>

namespace
{
ZRPoint2D ZoomBaseViewPoint(ZRViewInfo* vi, const CPoint& pixel)
{
    return vi->XFormPointScreen2View(ZRPoint2D(double(pixel.x), double(pixel.y)));
}
} // namespace

ZRProcZoomBase::ZRProcZoomBase(int nMessages, UINT* pMessageIDs)
    : ZRProcBase(nMessages, pMessageIDs), m_ptPanStart(0.0, 0.0), m_ptPanCurrent(0.0, 0.0)
{
}

ZRProcZoomBase::~ZRProcZoomBase() = default;

bool ZRProcZoomBase::OnEventMBDown(const ZREventMBDown& e)
{
    ZRProcBase::OnEventMBDown(e);
    if (m_pViewInfo == nullptr || m_pViewInfo->IsPersp())
        return false;
    m_hCursor = zr::PanCursor();
    m_ptPanStart = ZoomBaseViewPoint(m_pViewInfo, e.m_point);
    return true;
}

bool ZRProcZoomBase::OnEventMouseMove(const ZREventMouseMove& e)
{
    m_hCursor = nullptr;
    if (m_pViewInfo == nullptr || (e.m_nFlags & MK_MBUTTON) == 0 || m_pViewInfo->IsPersp())
        return false;
    m_ptPanCurrent = ZoomBaseViewPoint(m_pViewInfo, e.m_point);
    m_pViewInfo->EnableScissor(false);
    // The area shifts so that the point taken at the press lies under the cursor again.
    m_pViewInfo->ViewAreaPan(m_ptPanCurrent - m_ptPanStart, true);
    m_hCursor = zr::PanCursor();
    return true;
}

bool ZRProcZoomBase::OnEventMBUp(const ZREventMBUp& e)
{
    ZRProcBase::OnEventMBUp(e);
    if (m_pViewInfo == nullptr || m_pViewInfo->IsPersp())
        return false;
    m_ptPanCurrent = ZoomBaseViewPoint(m_pViewInfo, e.m_point);
    m_pViewInfo->EnableScissor(false);
    return true;
}

bool ZRProcZoomBase::OnEventMouseWheel(const ZREventMouseWheel& e)
{
    return zr::ZoomViewByWheel(e);
}

double zr::WheelZoomFactor(short d)
{
    const double a = std::abs(int(d));
    if (a < 120.0)
        return d > 0 ? 1.0 / 1.1 : 1.1;
    return d > 0 ? 110.0 / a : a / 110.0;
}

bool zr::ZoomViewByWheel(const ZREventMouseWheel& e)
{
    ZRViewInfo* vi = e.m_pViewInfo;
    if (vi == nullptr || vi->GetWnd() == nullptr)
        return false;
    POINT client{e.m_point.x, e.m_point.y};
    ::ScreenToClient(vi->GetWnd()->GetSafeHwnd(), &client);
    const ZRPoint2D p = vi->XFormPointScreen2View(ZRPoint2D(double(client.x), double(client.y)));

    // A zoom during a running zoom continues from where that one is heading.
    ZRRect area = vi->GetViewArea();
    if (vi->FindAnimation(&vi->GetViewAreaAnimation()))
        area = vi->GetViewAreaAnimation().GetFinalViewArea();
    if (area.Contain(p, GMath::Tight) < 0)
        return false;

    const double f = WheelZoomFactor(e.m_zDelta);
    ZRRect r(p.x - (p.x - area.min.x) * f, p.y - (p.y - area.min.y) * f,
             p.x + (area.max.x - p.x) * f, p.y + (area.max.y - p.y) * f);
    if (vi->IsPersp())
        vi->LimitToPerspectiveMaxViewArea(r);
    vi->SetViewArea(r, true);
    vi->EnableScissor(false);
    return true;
}

HICON zr::PanCursor()
{
    return ::LoadCursor(nullptr, MAKEINTRESOURCE(IDC_ZR_PAN_CURSOR));
}
