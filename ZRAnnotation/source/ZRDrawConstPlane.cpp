// The construction-plane manipulator's lines, arrows, hit test and dragging; its drawing is in
// Gui/ZRDrawConstPlaneDraw.cpp.
#include "ZRDrawConstPlane.h"

#include "CString.h"
#include "GMath.h"
#include "GdiObjects.h"
#include "ZRBaseApplication.h"
#include "ZRBaseDocument.h"
#include "ZRDisplayInterface.h"
#include "ZRFrontObject.h"
#include "ZRLine3D.h"
#include "ZRModel.h"
#include "ZRPoint3D.h"
#include "ZRProcInputBase.h"
#include "ZRProcManager.h"
#include "ZRViewInfo.h"
#include "ZRWorkSpaceObject.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kArrowLength = 5.0;

ZRWorkSpaceObject* WorkSpaceOf(ZRBaseDocument* document)
{
    return document != nullptr ? document->WorkSpace() : nullptr;
}

ZRFrontObject* ShownFront(ZRWorkSpaceObject* workSpace)
{
    return static_cast<ZRFrontObject*>(workSpace->ActiveAnnotation(ZRWorkSpaceObject::FrontList));
}

// The work-space view whose state is vi; the front view for a front-type state of no view.
ZRBaseView* FrontTypeView(ZRWorkSpaceObject* workSpace, ZRViewInfo* vi)
{
    ZRBaseView* view = workSpace->ViewOf(vi);
    return view != nullptr ? view : workSpace->FrontView();
}

void SetCursorUnlessSet(ZRProcBase* tool, UINT id)
{
    if (tool->GetCursor() == nullptr)
        tool->SetCursor(::LoadCursor(nullptr, MAKEINTRESOURCE(id)));
}
} // namespace

ZRDrawConstPlane::ZRDrawConstPlane(ZRBaseDocument* document) : m_pDocument(document)
{
    SetDrawAllowedViews(0x10000 | 0x8000);
}

ZRDrawConstPlane::~ZRDrawConstPlane() = default;

double ZRDrawConstPlane::SignedDistance(const ZRLine2D& line, const ZRPoint2D& point)
{
    ZRPoint2D foot;
    line.ProjectPoint(point, foot);
    const double length = point.Dist(foot);
    if (length < GMath::Tight)
        return 0.0;
    const ZRPoint2D n = line.Normal();
    const double side = (point.x - foot.x) * n.x + (point.y - foot.y) * n.y;
    return side >= 0.0 ? length : -length;
}

ZRProcBase* ZRDrawConstPlane::DefaultInputTool()
{
    ZRProcManager* manager = ZRProcMgr();
    ZRProcBase* tool = manager != nullptr ? manager->GetActiveProc() : nullptr;
    if (tool == nullptr || dynamic_cast<ZRProcInputBase*>(tool) == nullptr ||
        !tool->IsDefaultProcess())
        return nullptr;
    return tool;
}

bool ZRDrawConstPlane::GetViewLine(ZRViewInfo* vi, ZRLine2D& line, double& distance) const
{
    ZRWorkSpaceObject* workSpace = WorkSpaceOf(m_pDocument);
    if (vi == nullptr || workSpace == nullptr)
        return false;
    ZRLine3D world;
    if (vi->GetViewType() == ZRViewInfo::VIEW_PLAN)
    {
        distance = workSpace->CPlaneDist(workSpace->FrontView());
        if (!workSpace->GetCPlaneLine(world, workSpace->FrontView()))
            return false;
    }
    else if (vi->GetViewType() == ZRViewInfo::VIEW_FRONT)
    {
        distance = workSpace->CPlaneDist(workSpace->PlanView());
        if (!workSpace->GetBaseLine(world, FrontTypeView(workSpace, vi)))
            return false;
        world.start.z += distance;
        world.end.z += distance;
    }
    else
        return false;
    if (std::fabs(distance) < GMath::Tight)
        return false;
    line.start = vi->XFormPointWorld2View(world.start);
    line.end = vi->XFormPointWorld2View(world.end);
    if (line.end.x < line.start.x)
        std::swap(line.start, line.end);
    return true;
}

double ZRDrawConstPlane::SmallSize(ZRViewInfo* vi) const
{
    return vi != nullptr ? vi->CalcSizeScreen2View(m_dGapSize) : 0.0;
}

void ZRDrawConstPlane::GetArrows(ZRViewInfo* vi, const ZRLine2D& line, ZRLine2D& first,
                                 ZRLine2D& second) const
{
    const ZRPoint2D dir = line.UnitVec();
    const double length = kArrowLength * SmallSize(vi);
    first = ZRLine2D(line.start, line.start - dir * length);
    second = ZRLine2D(line.end, line.end + dir * length);
}

bool ZRDrawConstPlane::IsNearConstPlane(ZRViewInfo* vi, const ZRPoint2D& point) const
{
    ZRLine2D line;
    double distance = 0.0;
    if (!GetViewLine(vi, line, distance))
        return false;
    ZRLine2D first, second;
    GetArrows(vi, line, first, second);
    const double aperture = vi->CalcSizeScreen2View(ZRDisplayInterface::m_nDefAperture);
    return std::fabs(first.Dist(point, true)) < aperture ||
           std::fabs(second.Dist(point, true)) < aperture;
}

bool ZRDrawConstPlane::OnMouseLBDown(const ZRPoint2D& viewPoint, const ZRPoint3D&)
{
    m_bGrabbed = false;
    if (WorkSpaceOf(m_pDocument) == nullptr)
        return false;
    ZRProcBase* tool = DefaultInputTool();
    if (tool != nullptr && IsNearConstPlane(tool->GetViewInfo(), viewPoint))
    {
        m_bGrabbed = true;
        SetCursorUnlessSet(tool, IDC_ZR_CONST_PLANE_DRAG);
        if (ZRModel* model = m_pDocument->Model())
            model->SelectList().Clear(true);
    }
    return m_bGrabbed;
}

void ZRDrawConstPlane::OnMouseMove(const ZRPoint2D& viewPoint, const ZRPoint3D&)
{
    ZRWorkSpaceObject* workSpace = WorkSpaceOf(m_pDocument);
    ZRProcBase* tool = workSpace != nullptr ? DefaultInputTool() : nullptr;
    ZRViewInfo* vi = tool != nullptr ? tool->GetViewInfo() : nullptr;
    if (vi == nullptr)
        return;
    if (!m_bGrabbed)
    {
        m_bHovering = IsNearConstPlane(vi, viewPoint);
        if (m_bHovering)
            SetCursorUnlessSet(tool, IDC_ZR_CONST_PLANE_HOVER);
        return;
    }
    const bool plan = vi->GetViewType() == ZRViewInfo::VIEW_PLAN;
    if (!plan && vi->GetViewType() != ZRViewInfo::VIEW_FRONT)
        return;
    ZRLine3D world;
    ZRBaseView* baseView = plan ? workSpace->FrontView() : FrontTypeView(workSpace, vi);
    if (!workSpace->GetBaseLine(world, baseView))
        return;
    const ZRLine2D base(vi->XFormPointWorld2View(world.start),
                        vi->XFormPointWorld2View(world.end));
    const double e = SignedDistance(base, viewPoint);
    if (plan)
    {
        const ZRFrontObject* front = ShownFront(workSpace);
        const double depth = front != nullptr ? front->FrontSize().y : 0.0;
        workSpace->SetCPlaneDist(workSpace->FrontView(), std::clamp(e, 0.0, depth));
    }
    else
        workSpace->SetCPlaneDist(workSpace->PlanView(),
                                 std::clamp(-e, 0.0, workSpace->WorkSize().z));
    SetCursorUnlessSet(tool, IDC_ZR_CONST_PLANE_DRAG);
}

void ZRDrawConstPlane::OnMouseLBUp(const ZRPoint2D&, const ZRPoint3D&)
{
    m_bGrabbed = false;
}

bool ZRDrawConstPlane::GetMessageString(CString& text, int index)
{
    if (index != 0 || !m_bHovering)
        return false;
    CString prompt;
    prompt.LoadString(IDS_ZR_CONST_PLANE_COMMAND);
    const int lineFeed = prompt.Find('\n');
    text = lineFeed < 0 ? CString() : prompt.Mid(lineFeed + 1);
    text.MakeUpper();
    return true;
}
