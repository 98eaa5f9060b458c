// The click and rubber-band selection tool on the point-drag tool.
#include "ZRProcSelect.h"

#include "CWnd.h"
#include "GMath.h"
#include "InputApi.h"
#include "ObjectChoiceService.h"
#include "SelectionRules.h"
#include "ZRBaseDocument.h"
#include "ZRBaseView.h"
#include "ZRDispListMap.h"
#include "ZRDisplayInterface.h"
#include "ZRObject.h"
#include "ZRProcDragGL.h"
#include "ZRProcManager.h"
#include "ZRProcPointBase.h"
#include "ZRRect.h"
#include "ZRViewInfo.h"

ZRProcSelect::ZRProcSelect(ZRDisplayInterface*, bool drag, int count, UINT* ids,
                           bool subgroupDialog)
    : ZRProcPointDrag(drag, count, ids), m_bSubgroupDialog(subgroupDialog)
{
}

ZRProcSelect::~ZRProcSelect()
{
    m_cIgnoreList.Clear(true);
}

void ZRProcSelect::AddIgnoreObject(ZRObject* object)
{
    if (object != nullptr)
        m_cIgnoreList.Insert(object);
}

void ZRProcSelect::AddIgnoreObjects(ZRSelectList& list)
{
    for (auto it = list.EnumObjects(); *it != nullptr; ++it)
        m_cIgnoreList.Insert(*it);
}

void ZRProcSelect::ResetIgnoreObjects()
{
    m_cIgnoreList.Clear(true);
}

int ZRProcSelect::Initialize()
{
    ZRProcPointDrag::Initialize();
    SetDisplay(IDD_ZR_DISTANCE_ANGLE, 0);
    return 1;
}

ZRViewInfo* ZRProcSelect::PickView() const
{
    return m_pProcManager != nullptr ? m_pProcManager->ViewInfo() : nullptr;
}

bool ZRProcSelect::OnEventLBDown(const ZREventLBDown& e)
{
    m_bSubgroupDialogShown = false;
    const bool result = ZRProcPointDrag::OnEventLBDown(e);
    const ZRPoint2D pixel(e.m_point.x, e.m_point.y);
    m_cPickRect = ZRRect(pixel, pixel);
    ZRViewInfo* vi = PickView();
    if (vi != nullptr && vi->GetDisplayInterface() != nullptr)
    {
        const zr::action::PickIndex index(m_cSelList, m_cIgnoreList, m_pPickIndex);
        vi->GetDisplayInterface()->DoSelection(pixel, m_ptCurView, vi, this,
                                               ZRDispListMap::DEFLAYER_NAME, false);
    }
    if (ZRBaseDocument* doc = m_pProcManager->ActiveDocument())
        doc->UpdateAllViews(nullptr);

    ZRObject* first = ZRSelectList::ObjectOf(m_cSelList.empty() ? nullptr : *m_cSelList.begin());
    if (m_eSelectionType == eSelectSubObjects && m_bSubgroupDialog && first != nullptr &&
        !first->IsRoot())
    {
        if (ZRProcDragGL* band = SetDrag(nullptr, false))
        {
            band->DrawEnd(m_pInputView);
            delete band;
        }
        ShowSubgroupDlg(e.m_point);
        m_nState = PROC_STATE_CONFIRMED;
    }
    return result;
}

bool ZRProcSelect::OnEventLBUp(const ZREventLBUp& e)
{
    const bool result = ZRProcPointDrag::OnEventLBUp(e);
    const ZRPoint2D pixel(e.m_point.x, e.m_point.y);
    m_cPickRect.max = pixel;
    ZRViewInfo* vi = PickView();
    if (GetMaskState(PROC_MASK_POINT_DRAG_SELECT) && !m_bSubgroupDialogShown && vi != nullptr &&
        vi->GetDisplayInterface() != nullptr && !m_ptCurView.IsNear(m_ptEndView, GMath::Tight))
    {
        // The rectangle's hits replace those of the click.
        m_cSelList.Clear(true);
        const zr::action::PickIndex index(m_cSelList, m_cIgnoreList, m_pPickIndex);
        vi->GetDisplayInterface()->DoSelection(m_cPickRect, ZRRect(m_ptCurView, m_ptEndView), vi,
                                               this, ZRDispListMap::DEFLAYER_NAME, true);
    }
    return result;
}

void ZRProcSelect::ShowSubgroupDlg(CPoint point)
{
    ZRBaseView* view = m_pProcManager->View();
    if (view != nullptr && view->GetSafeHwnd() != nullptr)
        ::ClientToScreen(view->GetSafeHwnd(), &point);
    const bool tree = zr::action::UseSubgroupPickTree();
    zr::action::ObjectChoiceService::Get().ChooseSubgroup(
        tree, point, &m_cSelList, m_pProcManager->DisplayInterface(), m_bIgnoreUsergroup);
    m_bSubgroupDialogShown = true;
}

ZRBaseNode* ZRProcSelect::CreateObjectNode(ZRBaseNode* node, bool rect)
{
    return zr::action::ApplyObjectRule(Rules(), node, rect);
}

zr::action::PickRules ZRProcSelect::Rules()
{
    zr::action::PickRules rules(m_cSelList, m_cIgnoreList, m_eSelectionType, m_bIgnoreUsergroup,
                                m_bIgnoreSelect, PickView(), m_ptCurView, m_ptEndView);
    rules.index = m_pPickIndex;
    return rules;
}

ZRBaseNode* ZRProcSelect::CreatePointNode(ZRBaseNode*, ZRPoint3D*, bool)
{
    return nullptr;
}

ZRBaseNode* ZRProcSelect::CreateEdgeNode(ZRBaseNode* node, ZRBaseEdge* edge, bool rect)
{
    return zr::action::ApplyEdgeRule(Rules(), node, edge, rect);
}

ZRBaseNode* ZRProcSelect::CreateFaceNode(ZRBaseNode* node, ZRBaseFace* face, bool)
{
    return zr::action::ApplyFaceRule(m_cSelList, node, face);
}
