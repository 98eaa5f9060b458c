// The click and rubber-band selection tool on the input tool base.
#include "ZRProcSelectEx.h"

#include "CWnd.h"
#include "InputApi.h"
#include "ObjectChoiceService.h"
#include "SelectionRules.h"
#include "ZRBaseView.h"
#include "ZRDispListMap.h"
#include "ZRDisplayInterface.h"
#include "ZRDrawSelect.h"
#include "ZRObject.h"
#include "ZRProcPointBase.h"
#include "ZRRect.h"
#include "ZRViewInfo.h"

namespace
{
// A drag of this many window pixels or fewer is a click.
constexpr double kClickDistance = 10.0;
} // namespace

ZRProcSelectEx::ZRProcSelectEx(bool rubberBand, bool subgroupDialog, int count, UINT* ids)
    : ZRProcInputBase(count, ids), m_bSubgroupDialog(subgroupDialog), m_bRubberBand(rubberBand)
{
    SetDisplay(IDD_ZR_DISTANCE_ANGLE, 0);
}

ZRProcSelectEx::~ZRProcSelectEx()
{
    m_cIgnoreList.Clear(true);
    DeleteRubberBand();
}

void ZRProcSelectEx::AddIgnoreObject(ZRObject* object)
{
    if (object != nullptr)
        m_cIgnoreList.Insert(object);
}

void ZRProcSelectEx::AddIgnoreObjects(ZRSelectList& list)
{
    for (auto it = list.EnumObjects(); *it != nullptr; ++it)
        m_cIgnoreList.Insert(*it);
}

void ZRProcSelectEx::ResetIgnoreObjects()
{
    m_cIgnoreList.Clear(true);
}

void ZRProcSelectEx::DeleteRubberBand()
{
    if (m_pDrawSelect == nullptr)
        return;
    ZRDrawBase* band = m_pDrawSelect;
    m_pDrawSelect = nullptr;
    RemoveDrawObject(band);
    delete band;
}

bool ZRProcSelectEx::OnEventLBDown(const ZREventLBDown& e)
{
    const bool result = ZRProcInputBase::OnEventLBDown(e);
    if (!HasCurrentView())
        return result;
    if (ZRDisplayInterface* display = m_pViewInfo->GetDisplayInterface())
    {
        const zr::action::PickIndex index(m_cSelList, m_cIgnoreList, m_pPickIndex);
        display->DoSelection(m_ptDownScreen, m_ptDownView, m_pViewInfo, this,
                             ZRDispListMap::DEFLAYER_NAME, false);
    }
    m_cSelList.FilterPolygonOffset();
    Invalidate(0);

    ZRObject* first = ZRSelectList::ObjectOf(m_cSelList.empty() ? nullptr : *m_cSelList.begin());
    if (m_eSelectionType == eSelectSubObjects && m_bSubgroupDialog && first != nullptr &&
        !first->IsRoot())
    {
        ShowSubgroupDlg(CPoint(int(m_ptLastMouse.x), int(m_ptLastMouse.y)));
        m_bLButtonDown = false;
        ::ReleaseCapture();
        return true;
    }
    if (m_bRubberBand)
    {
        DeleteRubberBand();
        m_pDrawSelect = new ZRDrawSelect(m_pViewInfo);
        m_pDrawSelect->Init(m_ptCurView, m_ptCurWorld);
        AddDrawObject(m_pDrawSelect);
    }
    Invalidate(0);
    return result;
}

bool ZRProcSelectEx::OnEventMouseMove(const ZREventMouseMove& e)
{
    const bool result = ZRProcInputBase::OnEventMouseMove(e);
    if (!HasCurrentView())
        return result;
    if (!m_bModifierActive && m_pDrawSelect != nullptr)
        m_pDrawSelect->Update(m_ptCurView, m_ptCurWorld);
    Invalidate(0);
    return true;
}

bool ZRProcSelectEx::OnEventLBUp(const ZREventLBUp& e)
{
    const bool result = ZRProcInputBase::OnEventLBUp(e);
    if (!HasCurrentView())
        return result;
    ZRDisplayInterface* display = m_pViewInfo->GetDisplayInterface();
    if (m_bRubberBand && !m_bSubgroupDialogShown && display != nullptr &&
        (m_ptUpScreen - m_ptDownScreen).Length() > kClickDistance)
    {
        // The rectangle's hits replace those of the click.
        m_cSelList.Clear(true);
        const zr::action::PickIndex index(m_cSelList, m_cIgnoreList, m_pPickIndex);
        display->DoSelection(ZRRect(m_ptDownScreen, m_ptUpScreen), ZRRect(m_ptDownView, m_ptUpView),
                             m_pViewInfo, this, ZRDispListMap::DEFLAYER_NAME, true);
    }
    DeleteRubberBand();
    Invalidate(0);
    if (GetState(PROC_STATE_RUNNING))
        m_nState = PROC_STATE_CONFIRMED;
    return result;
}

void ZRProcSelectEx::ShowSubgroupDlg(CPoint point)
{
    if (!HasCurrentView() || m_pView->GetSafeHwnd() == nullptr)
        return;
    ::ClientToScreen(m_pView->GetSafeHwnd(), &point);
    const bool tree = zr::action::UseSubgroupPickTree();
    zr::action::ObjectChoiceService::Get().ChooseSubgroup(
        tree, point, &m_cSelList, m_pViewInfo->GetDisplayInterface(), m_bIgnoreUsergroup);
    m_bSubgroupDialogShown = true;
}

ZRBaseNode* ZRProcSelectEx::CreateObjectNode(ZRBaseNode* node, bool rect)
{
    if (!HasCurrentView())
        return nullptr;
    return zr::action::ApplyObjectRule(Rules(), node, rect);
}

zr::action::PickRules ZRProcSelectEx::Rules()
{
    zr::action::PickRules rules(m_cSelList, m_cIgnoreList, m_eSelectionType, m_bIgnoreUsergroup,
                                m_bIgnoreSelect, m_pViewInfo, m_ptDownView, m_ptUpView);
    rules.index = m_pPickIndex;
    return rules;
}

ZRBaseNode* ZRProcSelectEx::CreatePointNode(ZRBaseNode*, ZRPoint3D*, bool)
{
    return nullptr;
}

ZRBaseNode* ZRProcSelectEx::CreateEdgeNode(ZRBaseNode* node, ZRBaseEdge* edge, bool rect)
{
    if (!HasCurrentView())
        return nullptr;
    return zr::action::ApplyEdgeRule(Rules(), node, edge, rect);
}

ZRBaseNode* ZRProcSelectEx::CreateFaceNode(ZRBaseNode* node, ZRBaseFace* face, bool)
{
    return zr::action::ApplyFaceRule(m_cSelList, node, face);
}
