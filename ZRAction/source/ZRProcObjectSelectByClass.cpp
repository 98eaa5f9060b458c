// The tool that picks an object of a class named by text, with the picked point on its face.
#include "ZRProcObjectSelectByClass.h"

#include "ActionMessages.h"
#include "CObject.h"
#include "GMath.h"
#include "SelectionRules.h"
#include "ZRBaseFace.h"
#include "ZRDispListMap.h"
#include "ZRDisplayInterface.h"
#include "Solid/ZRFace.h"
#include "ZRFaceSelectNode.h"
#include "ZRLine3D.h"
#include "ZRModmat.h"
#include "ZRObject.h"
#include "ZRPlane.h"
#include "ZRViewInfo.h"

#include <cstring>

namespace
{
// The plane of the picked face in world coordinates: the solid face's own plane when the
// object is a solid, else the display face's normal through its first vertex.
bool PickedFacePlane(ZRFaceSelectNode& node, ZRBaseFace* face, ZRPlane& plane)
{
    if (ZRFace* solid = node.GetFace(face))
        plane = solid->plane;
    else if (face != nullptr)
        plane = ZRPlane(face->GetNormal(), face->GetOrigin());
    else
        return false;
    if (ZRObject* object = node.RefObject())
        plane.XForm(object->GetTotalTransform());
    return true;
}
} // namespace

ZRProcObjectSelectByClass::ZRProcObjectSelectByClass(const ZRString& className, UINT msgId,
                                                     UINT noHitMsgId)
    : ZRProcInputBase(msgId == UINT(-1) ? 0 : 1, &msgId), m_nNoHitMsgId(noHitMsgId),
      m_strClassName(className)
{
}

ZRProcObjectSelectByClass::~ZRProcObjectSelectByClass()
{
    delete m_pFaceNode;
}

bool ZRProcObjectSelectByClass::OnEventLBDown(const ZREventLBDown& e)
{
    ZRProcInputBase::OnEventLBDown(e);
    ZRDisplayInterface* display =
        m_pViewInfo != nullptr ? m_pViewInfo->GetDisplayInterface() : nullptr;
    if (display == nullptr)
        return true;
    const SELECTION_MODE previous = display->SetSelectionMode(5);
    display->DoSelection(m_ptCurScreen, m_ptCurView, m_pViewInfo, this,
                         ZRDispListMap::DEFLAYER_NAME, false);
    display->SetSelectionMode(previous);
    if (m_pSelected != nullptr && !m_pViewInfo->IsPersp())
    {
        ZRPoint3D right, up, direction;
        m_pViewInfo->GetViewNormals(right, up, direction);
        ZRPlane plane;
        ZRPoint3D hit;
        const ZRLine3D line(m_ptCurWorld, m_ptCurWorld + direction);
        if (m_pFaceNode != nullptr && PickedFacePlane(*m_pFaceNode, m_pFace, plane) &&
            GMath::Intersect(plane, line, hit, GMath::Tight))
            m_ptSelected = hit;
        else
            m_ptSelected = ZRPoint3D(0, 0, 0);
    }
    else if (m_pSelected == nullptr)
        zr::action::ShowStringMessage(m_nNoHitMsgId);
    delete m_pFaceNode;
    m_pFaceNode = nullptr;
    return true;
}

bool ZRProcObjectSelectByClass::OnEventLBUp(const ZREventLBUp& e)
{
    ZRProcInputBase::OnEventLBUp(e);
    if (m_pSelected != nullptr)
        m_nState = PROC_STATE_CONFIRMED;
    return true;
}

ZRBaseNode* ZRProcObjectSelectByClass::CreateObjectNode(ZRBaseNode*, bool)
{
    return nullptr;
}

ZRBaseNode* ZRProcObjectSelectByClass::CreatePointNode(ZRBaseNode*, ZRPoint3D*, bool)
{
    return nullptr;
}

ZRBaseNode* ZRProcObjectSelectByClass::CreateEdgeNode(ZRBaseNode*, ZRBaseEdge*, bool)
{
    return nullptr;
}

ZRBaseNode* ZRProcObjectSelectByClass::CreateFaceNode(ZRBaseNode* node, ZRBaseFace* face, bool)
{
    ZRObject* picked = zr::action::ObjectOfNode(node);
    for (ZRObject* object = picked; object != nullptr; object = object->Parent())
    {
        const CRuntimeClass* cls = object->GetRuntimeClass();
        if (cls == nullptr || std::strcmp(cls->m_lpszClassName, m_strClassName) != 0)
            continue;
        m_pSelected = object;
        m_pFace = face;
        delete m_pFaceNode;
        m_pFaceNode = new ZRFaceSelectNode(picked, face);
        break;
    }
    return nullptr;
}
