// The polyline band: taking points into the outline, the element of each mode, the prompts,
// the erase by a repaint and the outline's replacement by a picked face.
#include "ZRMPolyDrag.h"

#include "CWnd.h"
#include "GMath.h"
#include "PolylineElements.h"
#include "ZRBaseApplication.h"
#include "ZRBaseView.h"
#include "ZRMPolyProc.h"
#include "ZRMPolylineElement.h"
#include "ZRPoint3D.h"
#include "ZRViewInfo.h"

namespace
{
// The prompts of a mode: start point still to come, start point taken, elements taken; then,
// while the auxiliary point is still to come, without and with elements (0: none).
struct PolyDragPrompts
{
    int mode;
    UINT ids[5];
};

constexpr PolyDragPrompts kPolyDragPrompts[] = {
    {zr::POLYMODE_LINE, {3538, 3539, 3540, 0, 0}},
    {zr::POLYMODE_SPLINE, {3549, 3550, 3551, 0, 0}},
    {zr::POLYMODE_TANGENT_ARC, {3552, 3553, 3554, 0, 0}},
    {zr::POLYMODE_RADIUS_ARC, {3546, 3547, 3548, 0, 0}},
    {zr::POLYMODE_OFFSET_ARC, {3524, 3525, 3526, 0, 0}},
    {zr::POLYMODE_THREE_POINT_ARC, {3527, 3528, 3529, 3530, 3531}},
    {zr::POLYMODE_CENTRE_ARC, {3541, 3542, 3543, 3544, 3545}},
    {zr::POLYMODE_START_ANGLE_ARC, {3535, 3536, 3536, 0, 0}},
    {zr::POLYMODE_CIRCLE, {3533, 3534, 3534, 0, 0}}};

bool PolyDragAuxMode(int mode)
{
    return mode == zr::POLYMODE_THREE_POINT_ARC || mode == zr::POLYMODE_CENTRE_ARC;
}

ZRPoint3D PolyDragFlat(const ZRPoint2D& p)
{
    return ZRPoint3D(p.x, p.y, 0.0);
}
} // namespace

ZRMPolyDrag::ZRMPolyDrag(ZRDisplayInterface* display, ZRMPolyProc* tool)
    : ZRDragLine(display), m_pTool(tool)
{
    if (m_pTool != nullptr)
        m_pTool->EnableMaskState(PROC_MASK_POINT_DRAG_RESTART);
}

ZRMPolyDrag::~ZRMPolyDrag() = default;

bool ZRMPolyDrag::XFormPointView2World(const ZRPoint2D& view, ZRPoint3D& world) const
{
    if (m_pView == nullptr)
        return false;
    world = m_pView->XFormPointView2World(view, ZRViewInfo::PROJECT_CPLANE);
    return true;
}

ZRPoint2D ZRMPolyDrag::LastPoint() const
{
    const int n = m_Outline.GetNumKnots();
    const ZRPoint3D& p = m_Outline.GetKnot(n - 1);
    return ZRPoint2D(p.x, p.y);
}

void ZRMPolyDrag::Init(const ZRPoint2D& p)
{
    if (m_pTool != nullptr)
    {
        ZRPointArray<ZRPoint2D>& align = m_pTool->GetAlignmentPoints();
        bool known = false;
        for (std::ptrdiff_t i = 0; i < align.GetSize() && !known; ++i)
            known = align[i].Dist(p) <= GMath::Loose;
        if (!known)
            align.Add(p);
    }
    if (m_bEmpty)
    {
        m_Outline.SetStartPoint(PolyDragFlat(p));
        m_bEmpty = false;
    }
    else if (LastPoint().Dist(p) > GMath::Loose)
    {
        // The element follows from the preview at the taken point, whether or not the band
        // could be drawn there.
        DisplayCurrent(p, nullptr);
        if (m_bWaitAux)
        {
            m_ptAux = p;
            m_bWaitAux = false;
        }
        else
            ClickService(p);
    }
    // A repetition of the last point adds no element of no length (the tool drops it too).
    UpdateMessage();
    if (m_pTool != nullptr)
        m_pTool->UpdateControls();
    ZRBaseApplication* app = ZRApp();
    ZRBaseView* active = app != nullptr ? app->GetActiveView() : nullptr;
    Erase(active != nullptr ? active->ViewInfo() : nullptr);
}

void ZRMPolyDrag::Erase(ZRViewInfo* view)
{
    if (view == nullptr)
        return;
    if (CWnd* wnd = view->GetWnd())
        wnd->Invalidate(TRUE);
}

void ZRMPolyDrag::ClickService(const ZRPoint2D& p)
{
    if (m_pTool == nullptr)
        return;
    Erase(m_pView);
    const int toolMode = m_pTool->GetMode();
    const int mode = m_bStraightFallback ? int(zr::POLYMODE_LINE) : toolMode;
    ZRMPolylineElement element(&m_Outline);
    element.SetKnot(PolyDragFlat(p));
    element.SetBulge(1.0);
    element.SetNSeg(m_pTool->m_nSeg);
    switch (mode)
    {
    case zr::POLYMODE_LINE:
    case zr::POLYMODE_ANGLE_LINE:
        element.SetType(POLYLINE_ELEMENTTYPE_LINE);
        element.SetNSeg(1);
        element.SetBulge(0.0);
        ZRDragLine::Init(p);
        // A degenerate arc of these modes leaves the next element waiting for its own point.
        if (PolyDragAuxMode(toolMode))
            m_bWaitAux = true;
        break;
    case zr::POLYMODE_SPLINE:
        element.SetType(POLYLINE_ELEMENTTYPE_SPLINE);
        element.SetStiff(m_pTool->m_dStiff);
        ZRDragLine::Init(p);
        break;
    case zr::POLYMODE_TANGENT_ARC:
    case zr::POLYMODE_RADIUS_ARC:
    case zr::POLYMODE_OFFSET_ARC:
    case zr::POLYMODE_THREE_POINT_ARC:
    case zr::POLYMODE_CENTRE_ARC:
    case zr::POLYMODE_START_ANGLE_ARC:
    {
        if (PolyDragAuxMode(mode))
            m_bWaitAux = true;
        const ZRPoint2D end = m_CurArc.QueryEndPnt();
        element.SetType(POLYLINE_ELEMENTTYPE_ARC);
        element.SetKnot(PolyDragFlat(end));
        element.SetBulge(m_CurArc.QueryBulge());
        ZRDragLine::Init(end);
        m_pTool->m_ptCurView = end;
        if (m_pTool->m_pInputView != nullptr)
            m_pTool->m_ptCurWorld =
                m_pTool->m_pInputView->XFormPointView2World(end, ZRViewInfo::PROJECT_CPLANE);
        break;
    }
    case zr::POLYMODE_CIRCLE:
    {
        // Only the circle's two halves: nothing else is appended.
        if (m_pTool->m_nSeg % 2 != 0)
            ++m_pTool->m_nSeg;
        const ZRPoint3D s = m_Outline.GetStartPoint();
        ZRMPolyline circle;
        if (zr::PolylineCircle(circle, ZRPoint2D(s.x, s.y), m_dRadius, ZRPoint2D(0.0, 1.0), false,
                               m_pTool->m_nSeg / 2))
        {
            m_Outline = circle;
            m_Outline.ClosePolyline();
            m_pTool->m_bClosed = true;
            m_pTool->SetState(PROC_STATE_CONFIRMED);
        }
        UpdateMessage();
        return;
    }
    default:
        return;
    }
    m_Outline.AddKnot(element, -1);
    m_bStraightFallback = false;
    m_pTool->RemoceCircleMode();
    UpdateMessage();
}

void ZRMPolyDrag::UpdateMessage()
{
    if (m_pTool == nullptr)
        return;
    const int mode = m_pTool->GetMode();
    const int state = m_bEmpty ? 0 : (m_Outline.GetNumKnots() == 0 ? 1 : 2);
    for (const PolyDragPrompts& prompts : kPolyDragPrompts)
    {
        if (prompts.mode != mode)
            continue;
        UINT id = prompts.ids[state];
        if (m_bWaitAux && state > 0 && prompts.ids[3] != 0)
            id = prompts.ids[state + 2];
        m_pTool->SetMessageList(1, &id, true);
        return;
    }
}

void ZRMPolyDrag::Clear()
{
    m_Outline = ZRMPolyline();
    m_bEmpty = true;
}

void ZRMPolyDrag::TakePicked(const ZRMPolyline& outline)
{
    m_Outline = outline;
    ZRPoint3D start = m_Outline.GetStartPoint();
    start.z = 0.0;
    m_Outline.SetStartPoint(start);
    for (int i = 0; i < m_Outline.GetNumKnots(); ++i)
    {
        ZRPoint3D knot = m_Outline.GetKnot(i);
        knot.z = 0.0;
        m_Outline.SetKnot(i, knot);
    }
    if (!m_Outline.IsClosed())
        m_Outline.ClosePolyline();
    m_bEmpty = false;
    m_bWaitAux = false;
}
