// The tool that picks one object of given classes.
#include "ZRProcObjSelect.h"

#include "ActionMessages.h"
#include "CObject.h"
#include "InputApi.h"
#include "ObjectChoiceService.h"
#include "SelectionRules.h"
#include "ZRDisplayInterface.h"
#include "ZRObject.h"
#include "ZRProcManager.h"
#include "ZRViewInfo.h"

#include <algorithm>

ZRProcObjSelect::ZRProcObjSelect(CRuntimeClass* cls, UINT msgId, UINT noHitMsgId,
                                 ZRObject* excluded, const char* layer)
    : ZRProcPoint(-1, msgId == UINT(-1) ? 0 : 1, &msgId), m_pOneClass(cls)
{
    Init(&m_pOneClass, 1, msgId, noHitMsgId, excluded, layer);
}

ZRProcObjSelect::ZRProcObjSelect(CRuntimeClass** classes, int count, UINT msgId, UINT noHitMsgId,
                                 ZRObject* excluded, const char* layer)
    : ZRProcPoint(-1, msgId == UINT(-1) ? 0 : 1, &msgId)
{
    Init(classes, count, msgId, noHitMsgId, excluded, layer);
}

ZRProcObjSelect::~ZRProcObjSelect() = default;

void ZRProcObjSelect::Init(CRuntimeClass** classes, int count, UINT msgId, UINT noHitMsgId,
                           ZRObject* excluded, const char* layer)
{
    if (msgId != UINT(-1))
        SetMessageList(1, &msgId, false);
    m_ppClasses = classes;
    m_nClasses = classes != nullptr ? count : 0;
    m_nNoHitMsgId = noHitMsgId;
    m_pExcluded = excluded;
    m_pszLayer = layer;
    m_pSelected = nullptr;
}

int ZRProcObjSelect::PostSelect()
{
    m_arrCandidates.clear();
    m_pSelected = nullptr;
    if (const int result = ZRProcPoint::PostSelect(); result != 0)
        return result;
    ZRViewInfo* vi = m_pProcManager->ViewInfo();
    ZRDisplayInterface* display = vi != nullptr ? vi->GetDisplayInterface() : nullptr;
    if (display != nullptr)
    {
        const ZRPoint2D screen = vi->XFormPointView2Screen(m_ptCurView);
        const SELECTION_MODE previous = display->SetSelectionMode(1);
        display->DoSelection(screen, m_ptCurView, vi, this, m_pszLayer, true);
        display->SetSelectionMode(previous);
    }
    if (m_arrCandidates.size() > 1)
    {
        POINT cursor{0, 0};
        ::GetCursorPos(&cursor);
        m_pSelected = zr::action::ObjectChoiceService::Get().ChooseObject(
            zr::action::UseSubgroupPickTree(), CPoint(cursor.x, cursor.y), display, CaptionId,
            m_arrCandidates);
    }
    if (m_pSelected != nullptr)
        m_nState = PROC_STATE_CONFIRMED;
    else
        zr::action::ShowStringMessage(m_nNoHitMsgId);
    return 0;
}

ZRBaseNode* ZRProcObjSelect::CreateObjectNode(ZRBaseNode* node, bool)
{
    for (ZRObject* object = zr::action::ObjectOfNode(node); object != nullptr;
         object = object->Parent())
    {
        const bool placeable =
            object->IsRoot() || (object->Parent() != nullptr && object->Parent()->IsUserGroup());
        for (int i = 0; i < m_nClasses; ++i)
        {
            if (m_ppClasses[i] == nullptr || !object->IsKindOf(m_ppClasses[i]) || !placeable ||
                object == m_pExcluded)
                continue;
            if (std::find(m_arrCandidates.begin(), m_arrCandidates.end(), object) ==
                m_arrCandidates.end())
                m_arrCandidates.push_back(object);
            m_pSelected = object;
        }
    }
    return nullptr;
}

ZRBaseNode* ZRProcObjSelect::CreatePointNode(ZRBaseNode*, ZRPoint3D*, bool)
{
    return nullptr;
}

ZRBaseNode* ZRProcObjSelect::CreateEdgeNode(ZRBaseNode*, ZRBaseEdge*, bool)
{
    return nullptr;
}

ZRBaseNode* ZRProcObjSelect::CreateFaceNode(ZRBaseNode*, ZRBaseFace*, bool)
{
    return nullptr;
}
