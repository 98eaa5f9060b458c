// The face pick tool.
#include "ZRPickFaceProc.h"

#include "Gui/ZRProcButton.h"
#include "InputApi.h"
#include "SelectionRules.h"
#include "ZRDispListMap.h"
#include "ZRDisplayInterface.h"
#include "ZRFaceSelectNode.h"
#include "ZRModel.h"
#include "ZRProcManager.h"
#include "ZRObject.h"
#include "ZRSelectList.h"
#include "ZRViewInfo.h"

ZRPickFaceProc::ZRPickFaceProc(ZRModel* model, bool multiple)
    : ZRProcInputBase(1, const_cast<UINT*>(&PromptId)), m_pModel(model), m_bMultiple(multiple)
{
    SetDisplay(ToolBarId, 0);
    SetCaption(CaptionId);
}

ZRPickFaceProc::~ZRPickFaceProc()
{
    for (ZRPickFaceInfo* record : m_arrFaces)
        delete record;
}

int ZRPickFaceProc::Initialize()
{
    ZRProcInputBase::Initialize();
    if (IsDisplayOn())
    {
        SubClass(IDOK, new ZROKButton);
        SubClass(IDCANCEL, new ZRCancelButton);
        if (!m_bMultiple)
            ShowControl(MultipleControlId, false);
    }
    if (m_pModel != nullptr)
        m_pModel->SelectList().Clear(true);
    return 1;
}

bool ZRPickFaceProc::Execute()
{
    ZRDisplayInterface* display = m_pProcManager->DisplayInterface();
    if (display == nullptr && m_pModel != nullptr)
        display = m_pModel->DisplayInterface();
    const SELECTION_MODE previous = display != nullptr ? display->SetSelectionMode(5) : 0;
    const bool result = ZRProcInputBase::Execute();
    if (display != nullptr)
        display->SetSelectionMode(previous);
    if (m_pModel == nullptr)
        return result;
    ZRSelectList& selection = m_pModel->SelectList();
    for (ZRBaseNode* node : selection)
        if (auto* faces = dynamic_cast<ZRFaceSelectNode*>(node))
            for (ZRBaseFace* face : faces->GetBaseFaceList())
                m_arrFaces.push_back(new ZRPickFaceInfo(faces->RefObject(), face));
    selection.Clear(true);
    return result;
}

bool ZRPickFaceProc::GetMenuStatus(UINT command)
{
    if (command == 32890 || command == 32891)
        return false;
    return ZRProcInputBase::GetMenuStatus(command);
}

bool ZRPickFaceProc::OnEventLBDown(const ZREventLBDown& e)
{
    const bool shift = (e.m_nFlags & MK_SHIFT) != 0 || ::GetKeyState(VK_SHIFT) < 0;
    if (m_pModel != nullptr && !(shift && m_bMultiple))
        m_pModel->SelectList().Clear(true);
    ZRProcInputBase::OnEventLBDown(e);
    ZRDisplayInterface* display =
        m_pViewInfo != nullptr ? m_pViewInfo->GetDisplayInterface() : nullptr;
    if (m_pView == nullptr || display == nullptr || m_pModel == nullptr)
        return true;
    display->DoSelection(m_ptDownScreen, m_ptDownView, m_pViewInfo, this,
                         ZRDispListMap::DEFLAYER_NAME, false);
    m_pModel->SelectList().FilterPolygonOffset();
    Invalidate(0);
    return true;
}

bool ZRPickFaceProc::OnEventLBUp(const ZREventLBUp& e)
{
    return ZRProcInputBase::OnEventLBUp(e);
}

ZRBaseNode* ZRPickFaceProc::CreateObjectNode(ZRBaseNode*, bool)
{
    return nullptr;
}

ZRBaseNode* ZRPickFaceProc::CreatePointNode(ZRBaseNode*, ZRPoint3D*, bool)
{
    return nullptr;
}

ZRBaseNode* ZRPickFaceProc::CreateEdgeNode(ZRBaseNode*, ZRBaseEdge*, bool)
{
    return nullptr;
}

ZRBaseNode* ZRPickFaceProc::CreateFaceNode(ZRBaseNode* node, ZRBaseFace* face, bool)
{
    ZRObject* object = zr::action::ObjectOfNode(node);
    if (object == nullptr || face == nullptr || m_pModel == nullptr)
        return nullptr;
    ZRSelectList& selection = m_pModel->SelectList();
    ZRSelectNode* listed = nullptr;
    if (selection.Find(object, &listed))
    {
        if (auto* faces = dynamic_cast<ZRFaceSelectNode*>(listed))
        {
            if (faces->Find(face))
                faces->Erase(face);
            else
                faces->Insert(face);
        }
        return listed;
    }
    auto* created = new ZRFaceSelectNode(object, face);
    selection.Append(created);
    return created;
}
