// ZRObject: selection and display: the display group node, generating and deleting the
// object's display nodes, their keys and state, and drawing edges, faces and handles.
#include "ZRObject.h"

#include "DisplayHandles.h"
#include "GeoSceneLink.h"
#include "ZRPoint2D.h"
#include "ZRDisplayInterface.h"
#include "ZRGeoEntity.h"
#include "ZRGroupNode.h"
#include "ZRHandleNode.h"
#include "ZRModel.h"
#include "ZRSelectList.h"
#include "ZRSelectNode.h"
#include "ZRViewInfo.h"

#include <vector>

namespace
{
// Object flag of an object that clip planes do not cut.
constexpr unsigned short kFlagNoClip = 12;
// Group render flags follow the entity's render bits in this order.
constexpr struct
{
    unsigned short entityBit;
    unsigned short nodeFlag;
} kRenderFlags[] = {{22, 7}, {23, 8}, {24, 9}, {30, 13}, {25, 10}, {26, 18}, {27, 19}};

// Whether the object's box, seen in the view, is big enough to carry handles.
bool BigEnoughForHandles(const ZRCube& extents, ZRViewInfo* view)
{
    if (!extents.IsSet())
        return false;
    ZRCube box = extents;
    box.XForm(view->GetViewMatrix());
    const double least = view->CalcSizeScreen2View(ZRDisplayInterface::m_nHandleSizeThreshold);
    return box.SizeX() > least || box.SizeY() > least;
}
} // namespace

void ZRObject::AddDisplayNode(ZRBaseNode* node)
{
    if (node)
        m_pDisplayNode->Insert(node);
}

unsigned ZRObject::DisplayKey() const
{
    return zrdisplay::DisplayHandles::Acquire(this);
}

bool ZRObject::Select(bool clearFirst)
{
    if (!m_pModel)
        return false;
    if (clearFirst)
        m_pModel->SelectList().Clear(true);
    m_pModel->SelectList().Append(new ZRObjectSelectNode(this));
    return true;
}

void ZRObject::Display(bool force)
{
    if (!m_pModel)
        return;
    Generate(*m_pModel->DisplayInterface(), nullptr, GetAncestorChain(), GetParentPolygonOffset(),
             force);
}

void ZRObject::Generate(ZRDisplayInterface& display, const char* layer, const ZRModmat& m,
                        double offset, bool force)
{
    DeleteDisplayNode(display, false);
    if (!m_pGeo || m_pGeo->IsVirtual() || m_pGeo->IsPureVirtual())
        return;
    // The entity places its geometry and, for a group, generates the child objects through the
    // group geometry, each into its own display group.
    m_pGeo->Generate(display, layer, m, offset, this, force);
    SetDisplayNodeAttributes();
}

void ZRObject::SetDisplayNodeAttributes()
{
    ZRGroupNode& node = *m_pDisplayNode;
    node.SetHidden(IsHidden());
    node.SetTransparent(m_pGeo && m_pGeo->IsTransparent());
    node.SetNoClip(m_flags.test(kFlagNoClip));
    if (!m_pGeo)
        return;
    for (const auto& flag : kRenderFlags)
        node.SetRenderFlag(flag.nodeFlag, m_pGeo->IsRenderFlag(flag.entityBit));
    if (m_pGeo->IsRenderFlag(26))
        node.SetLineColor(GetLineColor(nullptr, true));
    if (m_pGeo->IsRenderFlag(27))
        node.SetLineWidth(GetLineWidth(nullptr, true));
    if (m_pGeo->IsNotExtending())
        node.SetFlag(3, true);
}

void ZRObject::DeleteDisplayNode(ZRDisplayInterface& display, bool recursive)
{
    // The nodes are taken out of the group before the display deletes them, so that the
    // group never holds a freed node.
    std::vector<ZRBaseNode*> nodes(m_pDisplayNode->begin(), m_pDisplayNode->end());
    m_pDisplayNode->Clear();
    for (ZRBaseNode* node : nodes)
        display.GLDeleteNode(node);
    if (m_pHandleNode)
    {
        ZRHandleNode* handles = m_pHandleNode;
        m_pHandleNode = nullptr;
        display.GLDeleteNode(handles);
    }
    if (recursive)
        for (ZRObject* child = m_pFirst; child; child = child->NextObj())
            child->DeleteDisplayNode(display, true);
}

void ZRObject::SetKey()
{
    const unsigned key = DisplayKey();
    ZRGeoBase* geometry = m_pGeo ? m_pGeo->RefGeo() : nullptr;
    for (ZRBaseNode* node : *m_pDisplayNode)
    {
        node->SetKey(key);
        if (geometry)
            geometry->SetKey(node);
    }
    for (ZRObject* child = m_pFirst; child; child = child->NextObj())
        child->SetKey();
}

void ZRObject::DrawEdge(ZRViewInfo* view)
{
    m_pDisplayNode->Init();
    m_pDisplayNode->DrawEdge(2, view, nullptr, nullptr);
    for (ZRObject* child = m_pFirst; child; child = child->NextObj())
        child->DrawEdge(view);
}

void ZRObject::DrawFace(ZRViewInfo* view)
{
    ZREnumerator* renderer = nullptr;
    if (view && view->GetDisplayInterface())
        renderer = view->GetDisplayInterface()->GetRenderer(view->GetRenderMode());
    m_pDisplayNode->Init();
    m_pDisplayNode->DrawFace(2, view, nullptr, renderer);
    for (ZRObject* child = m_pFirst; child; child = child->NextObj())
        child->DrawFace(view);
}

void ZRObject::DrawHandles(ZRViewInfo* view)
{
    // Handles of objects smaller on screen than the threshold would cover the object.
    if (view && m_pHandleNode && !m_flags.test(FlagHidden) && m_pGeo && !m_pGeo->IsVirtual() &&
        !m_pGeo->IsPureVirtual() && BigEnoughForHandles(m_cExtents, view))
        m_pHandleNode->DrawHandle(view);
    for (ZRObject* child = m_pFirst; child; child = child->NextObj())
        child->DrawHandles(view);
}

void ZRObject::DrawInsertPoint(ZRViewInfo* view)
{
    if (!view || !m_pHandleNode || !BigEnoughForHandles(m_cExtents, view))
        return;
    const ZRPoint3D world = GetInsertPoint(true);
    const ZRPoint2D centre = view->XFormPointWorld2View(world);
    const double half = view->CalcSizeScreen2View(ZRDisplayInterface::m_nHandleSize);
    zr::GeoSceneLink::Get().DrawInsertPointSquare(view, centre, half);
}

void ZRObject::FadeOutAnimated(ZRViewInfo* view, double duration, bool recursive)
{
    m_pDisplayNode->FadeOutHideUnhide(view, duration);
    if (m_pHandleNode)
        m_pHandleNode->FadeOutHideUnhide(view, duration);
    if (recursive)
        for (ZRObject* child = m_pFirst; child; child = child->NextObj())
            child->FadeOutAnimated(view, duration, true);
}

void ZRObject::FadeInAnimated(ZRViewInfo* view, double duration, bool recursive)
{
    m_pDisplayNode->FadeInHideUnhide(view, duration);
    if (m_pHandleNode)
        m_pHandleNode->FadeInHideUnhide(view, duration);
    if (recursive)
        for (ZRObject* child = m_pFirst; child; child = child->NextObj())
            child->FadeInAnimated(view, duration, true);
}

double ZRObject::GetPolygonOffset() const
{
    return m_pGeo ? m_pGeo->GetPolygonOffset() : 0.0;
}

void ZRObject::SetPolygonOffset(double offset)
{
    if (m_pGeo)
        m_pGeo->SetPolygonOffset(offset);
}

double ZRObject::GetParentPolygonOffset() const
{
    const ZRObject* parent = Parent();
    return parent ? parent->GetParentPolygonOffset() + parent->GetPolygonOffset() : 0.0;
}
