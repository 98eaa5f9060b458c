// The edge intersection and edge centre construction tools.
#include "ZRProc2EdgeIntersection.h"

#include "ActionMessages.h"
#include "CString.h"
#include "CWnd.h"
#include "CWinThread.h"
#include "ConstructionPoints.h"
#include "GMath.h"
#include "MsgTypes.h"
#include "ZRBaseEdge.h"
#include "ZRColor.h"
#include "ZRDrawSelectEdge.h"
#include "ZRLine2D.h"
#include "ZRProcPointBase.h"
#include "ZRSnapManager.h"
#include "ZRTransformNode.h"
#include "ZRViewInfo.h"

ZRProc2EdgeConstruction::ZRProc2EdgeConstruction(bool centre, const UINT prompts[2], UINT caption)
    : ZRProcEdgeSelectEx(0, nullptr), m_pHoverDraw(new ZRDrawSelectEdge),
      m_pFirstDraw(new ZRDrawSelectEdge), m_pSecondDraw(new ZRDrawSelectEdge),
      m_bCentre(centre), m_nPrompts{prompts[0], prompts[1]}
{
    SetDisplay(IDD_ZR_DISTANCE_ANGLE, 0);
    SetCaption(caption);
    EnableMaskState(PROC_MASK_RESTRICT_VIEW);
    SetDrawAllowedViews(GetProcAllowedViews());
    AddDrawObject(static_cast<ZRDrawBase*>(this));
    AddDrawObject(m_pHoverDraw);
    AddDrawObject(m_pFirstDraw);
    AddDrawObject(m_pSecondDraw);
    SetMessageList(2, m_nPrompts, true);
}

ZRProc2EdgeConstruction::~ZRProc2EdgeConstruction()
{
    ZRDrawBase* const self = this;
    RemoveDrawObject(self);
    for (ZRDrawSelectEdge* draw : {m_pHoverDraw, m_pFirstDraw, m_pSecondDraw})
    {
        ZRDrawBase* const overlay = draw;
        RemoveDrawObject(overlay);
        delete draw;
    }
}

bool ZRProc2EdgeConstruction::GetMessageString(CString& text, int index)
{
    if (index != 0)
        return false;
    text.LoadString(m_nPrompts[m_pFirstEdge == nullptr ? 0 : 1]);
    return true;
}

bool ZRProc2EdgeConstruction::OnEventMouseMove(const ZREventMouseMove& e)
{
    ZRProcInputBase::OnEventMouseMove(e);
    if (m_pView == nullptr || !PickEdge())
        return true;
    m_pHoverDraw->m_pNode = m_pNode;
    m_pHoverDraw->m_pEdge = m_pEdge;
    Invalidate(0);
    return true;
}

bool ZRProc2EdgeConstruction::OnEventLBDown(const ZREventLBDown& e)
{
    ZRProcEdgeSelectEx::OnEventLBDown(e);
    return true;
}

bool ZRProc2EdgeConstruction::OnEventLBUp(const ZREventLBUp& e)
{
    ZRProcEdgeSelectEx::OnEventLBUp(e);
    if (m_pEdge == nullptr)
        return true;
    if (m_pFirstEdge == nullptr)
    {
        m_pFirstEdge = m_pEdge;
        m_pFirstNode = m_pNode;
        m_pFirstDraw->m_pNode = m_pNode;
        m_pFirstDraw->m_pEdge = m_pEdge;
    }
    else if (m_pSecondEdge == nullptr)
    {
        m_pSecondEdge = m_pEdge;
        m_pSecondNode = m_pNode;
        m_pSecondDraw->m_pNode = m_pNode;
        m_pSecondDraw->m_pEdge = m_pEdge;
    }
    Invalidate(0);
    if (CWnd* main = AfxGetMainWnd(); main != nullptr && main->GetSafeHwnd() != nullptr)
        main->SendMessage(WM_SETMESSAGESTRING, 0xE001, 0);
    if (m_pFirstEdge != nullptr && m_pSecondEdge != nullptr && GetState(PROC_STATE_RUNNING))
        m_nState = PROC_STATE_CONFIRMED;
    return true;
}

ZRLine2D ZRProc2EdgeConstruction::ConstructionLine(ZRViewInfo* vi, ZRBaseNode* node,
                                                   ZRBaseEdge* edge) const
{
    const auto* placement = dynamic_cast<const ZRTransformNode*>(node);
    const ZRLine2D line(vi->XFormPointWorld2View(edge->Vert1(placement)),
                        vi->XFormPointWorld2View(edge->Vert2(placement)));
    if (!m_bCentre)
        return line;
    const ZRPoint2D middle = line.Mean();
    return ZRLine2D(middle, middle + line.Normal());
}

bool ZRProc2EdgeConstruction::Execute()
{
    const bool picked = ZRProcEdgeSelectEx::Execute();
    ZRViewInfo* vi = m_pViewInfo;
    if (!picked || m_pFirstEdge == nullptr || m_pSecondEdge == nullptr || vi == nullptr ||
        vi->GetWnd() == nullptr)
    {
        zr::action::ClearConstructedPoint(*this);
        return false;
    }
    ZRPoint2D view;
    if (!GMath::Intersect(ConstructionLine(vi, m_pFirstNode, m_pFirstEdge),
                          ConstructionLine(vi, m_pSecondNode, m_pSecondEdge), view, GMath::Tight))
    {
        zr::action::ShowStringMessage(ParallelMessageId);
        zr::action::ClearConstructedPoint(*this);
        return false;
    }
    ZRPoint3D world;
    if (ZRSnapManager* snap = SnapManager())
        world = snap->m_ptLastPoint;
    vi->XFormPointView2World(view, world, ZRViewInfo::PROJECT_CPLANE_THROUGH_POINT);
    const ZRPoint2D screen = vi->XFormPointView2Screen(view);
    const unsigned long kind =
        m_bCentre ? zr::action::kSnapConstructCentre : zr::action::kSnapConstructIntersection;
    zr::action::PublishConstructedPoint(*this, vi, screen, view, world,
                                        zr::action::ViewSnapFlag(vi) | kind);
    return true;
}

void ZRProc2EdgeConstruction::Draw(ZRViewInfo* vi)
{
    zr::action::DrawConstructionWash(*this, vi);
    if (vi == nullptr)
        return;
    SetColor(ZRColor(0.0f, 0.0f, 0.0f, 0.3f));
    ZRLine2D first, second;
    if (m_pFirstEdge != nullptr)
    {
        first = ConstructionLine(vi, m_pFirstNode, m_pFirstEdge);
        DrawInfiniteLine(vi, first);
    }
    if (m_pSecondEdge != nullptr)
    {
        second = ConstructionLine(vi, m_pSecondNode, m_pSecondEdge);
        DrawInfiniteLine(vi, second);
    }
    ZRPoint2D meet;
    if (m_pFirstEdge != nullptr && m_pSecondEdge != nullptr &&
        GMath::Intersect(first, second, meet, GMath::Tight))
        zr::action::DrawConstructionCross(*this, vi, first, meet);
}

ZRProc2EdgeIntersection::ZRProc2EdgeIntersection()
    : ZRProc2EdgeConstruction(false, PromptIds, CaptionId)
{
}

ZRProc2EdgeCenter::ZRProc2EdgeCenter() : ZRProc2EdgeConstruction(true, PromptIds, CaptionId) {}
