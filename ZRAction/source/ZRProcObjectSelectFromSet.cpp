// The tool that picks an object of a set the caller allows.
#include "ZRProcObjectSelectFromSet.h"

#include "ActionMessages.h"
#include "SelectionRules.h"
#include "ZRDispListMap.h"
#include "ZRDisplayInterface.h"
#include "ZRObject.h"
#include "ZRViewInfo.h"

ZRProcObjectSelectFromSet::ZRProcObjectSelectFromSet(std::set<ZRObject*>& objects, UINT msgId,
                                                     UINT noHitMsgId)
    : ZRProcInputBase(msgId == UINT(-1) ? 0 : 1, &msgId), m_nNoHitMsgId(noHitMsgId),
      m_objects(objects)
{
}

ZRProcObjectSelectFromSet::~ZRProcObjectSelectFromSet() = default;

bool ZRProcObjectSelectFromSet::OnEventLBDown(const ZREventLBDown& e)
{
    ZRProcInputBase::OnEventLBDown(e);
    ZRDisplayInterface* display =
        m_pViewInfo != nullptr ? m_pViewInfo->GetDisplayInterface() : nullptr;
    if (display == nullptr)
        return true;
    const SELECTION_MODE previous = display->SetSelectionMode(1);
    display->DoSelection(m_ptCurScreen, m_ptCurView, m_pViewInfo, this,
                         ZRDispListMap::DEFLAYER_NAME, false);
    display->SetSelectionMode(previous);
    if (m_pSelected == nullptr)
        zr::action::ShowStringMessage(m_nNoHitMsgId);
    return true;
}

bool ZRProcObjectSelectFromSet::OnEventLBUp(const ZREventLBUp& e)
{
    ZRProcInputBase::OnEventLBUp(e);
    if (m_pSelected != nullptr)
        m_nState = PROC_STATE_CONFIRMED;
    return true;
}

ZRBaseNode* ZRProcObjectSelectFromSet::CreateObjectNode(ZRBaseNode* node, bool)
{
    for (ZRObject* object = zr::action::ObjectOfNode(node); object != nullptr;
         object = object->Parent())
    {
        if (m_objects.count(object) != 0)
        {
            m_pSelected = object;
            break;
        }
    }
    return nullptr;
}

ZRBaseNode* ZRProcObjectSelectFromSet::CreatePointNode(ZRBaseNode*, ZRPoint3D*, bool)
{
    return nullptr;
}

ZRBaseNode* ZRProcObjectSelectFromSet::CreateEdgeNode(ZRBaseNode*, ZRBaseEdge*, bool)
{
    return nullptr;
}

ZRBaseNode* ZRProcObjectSelectFromSet::CreateFaceNode(ZRBaseNode*, ZRBaseFace*, bool)
{
    return nullptr;
}
