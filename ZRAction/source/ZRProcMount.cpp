// The mount tool: the choice and the checks of the target face.
#include "ZRProcMount.h"

#include "AfxMessageBox.h"
#include "CString.h"
#include "DragCorrections.h"
#include "GMath.h"
#include "Solid/ZRFace.h"
#include "ZRBaseDocument.h"
#include "ZRDisplayInterface.h"
#include "ZRFaceSelectNode.h"
#include "ZRGeoEntity.h"
#include "ZRMessage.h"
#include "ZRModel.h"
#include "ZRObject.h"
#include "ZRPlane.h"
#include "ZRProcManager.h"
#include "SelectionRules.h"

namespace
{
// The names of the tool objects that make a mounted object fit any face of its target.
bool IsMountingTool(const ZRObject* object)
{
    const ZRGeoEntity* geo = object->Geo();
    if (geo == nullptr || !(geo->IsVirtual() || geo->IsPureVirtual()))
        return false;
    const ZRString& name = object->GetName();
    return name.CompareNoCase("MOUNTTOOL") == 0 || name.CompareNoCase("HOLE") == 0;
}

bool CarriesMountingTool(ZRObject* object)
{
    for (ZRModel::TreeIterator it(object, false); *it != nullptr; ++it)
        if (IsMountingTool(*it))
            return true;
    return false;
}

// The plane shifted along its normal by d in its d term.
ZRPlane Shifted(const ZRPlane& plane, double d)
{
    return ZRPlane(plane.Normal().x, plane.Normal().y, plane.Normal().z, plane.Depth() + d);
}
} // namespace

ZRProcMount::ZRProcMount(ZRModel* model)
    : ZRProcSelectEx(false, false, 1, const_cast<UINT*>(&PromptId)),
      ZRDrawHighlightObject(&m_cSelList, false, false, false), m_pModel(model)
{
    SetCaption(CaptionId);
    DisableMaskState(PROC_MASK_CROSS_CURSOR);
    SetSelectionType(ESelectionType(4));
    if (m_pModel != nullptr && m_pModel->GetDocument() != nullptr)
        m_pModel->GetDocument()->AddDrawObject(static_cast<ZRDrawHighlightObject*>(this));
}

ZRProcMount::~ZRProcMount()
{
    Unregister();
}

void ZRProcMount::Unregister()
{
    ZRDrawBase* const overlay = static_cast<ZRDrawHighlightObject*>(this);
    if (m_pModel != nullptr && m_pModel->GetDocument() != nullptr)
        m_pModel->GetDocument()->RemoveDrawObject(overlay);
}

ZRBaseNode* ZRProcMount::CreateFaceNode(ZRBaseNode* node, ZRBaseFace* face, bool)
{
    return zr::action::ApplyFaceRule(m_cSelList, node, face);
}

bool ZRProcMount::GetSelection(ZRObject*& object, ZRFace*& face) const
{
    object = m_pTarget;
    face = m_pFace;
    return m_pTarget != nullptr && m_pFace != nullptr;
}

bool ZRProcMount::ExamineFace(ZRObject* picked, ZRFace* face, bool& stopNode)
{
    ZRSelectList& mounted = m_pModel->SelectList();
    const std::vector<ZRObject*> objects = zr::action::DraggedObjects(mounted);
    ZRObject* target = picked->Root();
    if (objects.size() == 1)
        m_strMountName = objects.front()->GetName();
    else
        m_strMountName = ZRModel::ResourceText(UndefinedNameId);
    m_strTargetName = target->GetName();

    if (mounted.FindMatch(picked, nullptr) != 0)
    {
        ZRMessage(MessageOwnObject, TextOwnObject)
            .ShowMessage(MB_OK | MB_ICONWARNING, static_cast<const char*>(m_strTargetName));
        stopNode = true;
        return false;
    }
    bool inside = false;
    for (ZRObject* object : objects)
        inside = inside || target->Contain(object) >= 0;
    if (!inside)
    {
        ZRMessage(MessageNotInside, TextNotInside)
            .ShowMessage(MB_OK | MB_ICONWARNING, static_cast<const char*>(m_strMountName),
                         static_cast<const char*>(m_strTargetName));
        stopNode = true;
        return false;
    }
    if (face == nullptr)
        return false;
    for (ZRObject* object : objects)
        if (CarriesMountingTool(object))
            return true;
    ZRPlane plane = face->plane;
    plane.XForm(picked->GetTotalTransform());
    const ZRPlane above = Shifted(plane, GMath::Loose);
    const ZRPlane below = Shifted(plane, -GMath::Loose);
    for (ZRObject* object : objects)
        if (object->Contain(above, false) == 0 || object->Contain(below, false) == 0)
            return true;
    ZRMessage(MessageNotTouching, TextNotTouching)
        .ShowMessage(MB_OK | MB_ICONWARNING, static_cast<const char*>(m_strTargetName),
                     static_cast<const char*>(m_strMountName));
    stopNode = true;
    return false;
}

bool ZRProcMount::Execute()
{
    ZRDisplayInterface* display = m_pProcManager->DisplayInterface();
    if (display == nullptr && m_pModel != nullptr)
        display = m_pModel->DisplayInterface();
    const SELECTION_MODE previous = display != nullptr ? display->SetSelectionMode(5) : 0;
    const bool result = ZRProcSelectEx::Execute();
    if (display != nullptr)
        display->SetSelectionMode(previous);

    if (m_pModel != nullptr)
    {
        for (ZRBaseNode* node : m_cSelList)
        {
            auto* faces = dynamic_cast<ZRFaceSelectNode*>(node);
            if (faces == nullptr || faces->RefObject() == nullptr)
                continue;
            for (ZRBaseFace* picked : faces->GetBaseFaceList())
            {
                m_pTarget = nullptr;
                m_pFace = nullptr;
                bool stopNode = false;
                ZRFace* solid = faces->GetFace(picked);
                if (ExamineFace(faces->RefObject(), solid, stopNode))
                {
                    m_pTarget = faces->RefObject();
                    m_pFace = solid;
                }
                if (stopNode)
                    break;
            }
        }
        if (m_pTarget != nullptr && m_pFace != nullptr)
        {
            const int answer = ZRMessage(MessageConfirm, TextConfirm, IDOK, 0, ConfirmHelpId)
                                   .ShowMessage(MB_OKCANCEL | MB_ICONWARNING,
                                                static_cast<const char*>(m_strMountName),
                                                static_cast<const char*>(m_strTargetName));
            if (answer != IDOK)
            {
                m_pTarget = nullptr;
                m_pFace = nullptr;
            }
        }
    }
    Unregister();
    return result;
}
