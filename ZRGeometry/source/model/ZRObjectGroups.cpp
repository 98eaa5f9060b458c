// ZRObject: placement in the tree, and making, filling and exploding groups.
#include "ZRObject.h"

#include "GMath.h"
#include "ZRAngle.h"
#include "ZRGeoEntity.h"
#include "ZRGeoGroup.h"
#include "ZRHandleCollection.h"
#include "ZRLayer.h"
#include "ZRModel.h"
#include "ZRSelectList.h"
#include "ZRSelectNode.h"
#include "ZRViewInfo.h"

#include <cmath>

namespace
{
// Angles at or below this are taken as no turn at all.
constexpr double kNoTurn = 1e-4;
} // namespace

bool ZRObject::MakeGroup(ZRSelectList& selection, ZRViewInfo* view)
{
    std::vector<ZRObject*> objects;
    for (ZRBaseNode* node : selection)
    {
        ZRObject* object = ZRSelectList::ObjectOf(node);
        if (!object)
            break;
        objects.push_back(object);
    }
    double angle = 0.0;
    if (view)
    {
        ZRPoint3D horizontal;
        ZRPoint3D vertical;
        ZRPoint3D depth;
        view->GetViewNormals(horizontal, vertical, depth);
        angle = GMath::Atan2pi(horizontal.y, horizontal.x);
    }
    const ZRPoint3D origin = objects.empty() ? ZRPoint3D() : objects.front()->GetLocation();
    return MakeGroup(origin, GMath::UnitZ, ZRAngle(angle), objects.data(), int(objects.size()));
}

bool ZRObject::MakeGroup(const ZRPoint3D& origin, const ZRPoint3D& axis, ZRAngle angle,
                         ZRObject** objects, int count)
{
    if (!m_pGeo && m_pModel)
        SetZRGeo(
            static_cast<ZRGeoEntity*>(m_pModel->GetDefaultGeoEntity()->Duplicate(nullptr, true)));
    if (!m_pGeo)
        return false;
    // An entity that the undo states still hold keeps its geometry: this object takes a copy.
    DuplicateSuperTree();
    *m_pGeo = new ZRGeoGroup(m_pModel ? static_cast<ZREntity*>(m_pModel->GeoLayer()) : nullptr);
    const bool turn = std::fabs(angle.Rad()) > kNoTurn;
    for (int i = 0; i < count; ++i)
    {
        ZRObject* object = objects[i];
        if (!object)
            continue;
        object->DuplicateSuperTree();
        if (turn)
            object->Rotate(ZRAngle(-angle.Rad()), axis, &origin, false, 0, nullptr, false);
        object->SetLocation(object->GetLocation() - origin, false);
        if (!Insert(object, nullptr, true))
            return false;
    }
    SetLocation(origin, false);
    if (turn)
        Rotate(angle, axis, &origin, false, 0, nullptr, false);
    m_pRoot->Update(true);
    return true;
}

bool ZRObject::AddToGroup(ZRObject* object, bool keepLocal, ZRObject* before)
{
    return AddToGroup(&object, 1, keepLocal, before);
}

bool ZRObject::AddToGroup(ZRObject** objects, int count, bool keepLocal, ZRObject* before)
{
    const ZRModmat group = GetTotalTransform();
    const ZRModmat inverse(!group);
    for (int i = 0; i < count; ++i)
    {
        ZRObject* object = objects[i];
        if (!object || object == this)
            continue;
        const ZRModmat world = object->GetTotalTransform();
        ZRObject* oldParent = object->Parent();
        if (object->m_pParent)
            object->m_pParent->Remove(object, true);
        if (!keepLocal && object->m_pGeo)
        {
            if (oldParent)
            {
                oldParent->DuplicateSuperTree();
                oldParent->DuplicateSubTree(1);
            }
            // A shared entity is copied without a parent: the group takes the copy in.
            if (object->m_pGeo->RefCount() >= 2)
                object->SetZRGeo(new ZRGeoEntity(nullptr, object->m_pGeo));
            object->m_pGeo->SetTransform(ZRModmat(world * inverse));
            object->Update(false);
        }
        Insert(object, before, true);
    }
    return true;
}

bool ZRObject::RemoveFromGroup(ZRObject* child, bool update)
{
    if (!child || (child->m_pParent && child->m_pParent->IsKindOf(RUNTIME_CLASS(ZRLayer))))
        return true;
    const ZRModmat chain = child->GetAncestorChain();
    DuplicateSubTree(1);
    Remove(child, true);
    child->XForm(chain, false, 0, nullptr, true);
    if (m_pModel && m_pModel->CurrentLayer())
        m_pModel->CurrentLayer()->Insert(child, nullptr, true);
    if (update)
    {
        m_pRoot->Update(true);
        child->Update(true);
    }
    return true;
}

bool ZRObject::ExplodeGroup(ZRSelectList& selection, bool dropVirtual)
{
    if (!m_pFirst)
    {
        selection.Append(new ZRObjectSelectNode(this));
        return false;
    }
    if (m_pGeo && m_pGeo->RefGeo() && m_pGeo->RefGeo()->RefCount() >= 2)
    {
        *m_pGeo = m_pGeo->RefGeo()->Duplicate(nullptr, true);
        RepointChildren();
    }
    const ZRModmat own = m_pGeo ? m_pGeo->Transformation() : ZRModmat();
    while (ZRObject* child = m_pFirst)
    {
        Remove(child, true);
        child->Update(false);
        if (m_pParent)
            m_pParent->Insert(child, nullptr, true);
        child->XForm(own, false, 0, nullptr, true);
        child->Update(false);
        const bool pure = child->m_pGeo && child->m_pGeo->IsPureVirtual();
        const bool isVirtual = child->m_pGeo && child->m_pGeo->IsVirtual();
        if (pure || (dropVirtual && isVirtual))
            delete child;
        else
            selection.Append(new ZRObjectSelectNode(child));
    }
    return true;
}

void ZRObject::CompactGroupTree()
{
    if (!m_pFirst)
        return;
    if (m_nCount >= 2)
    {
        for (ZRObject* child = m_pFirst; child; child = child->NextObj())
            child->CompactGroupTree();
        return;
    }
    ZRObject* k = m_pFirst;
    if (k->m_pFirst)
    {
        RemoveFromGroup(k, false);
        ZRHandleCollection* handles = k->m_pGeo ? k->m_pGeo->GetHandleCollection() : nullptr;
        while (ZRObject* child = k->m_pFirst)
        {
            k->RemoveFromGroup(child, true);
            AddToGroup(child, false, nullptr);
        }
        if (handles && m_pGeo)
            m_pGeo->AddHandleCollection(handles);
        delete k;
        CompactGroupTree();
        return;
    }
    if (!m_pGeo || !k->m_pGeo)
        return;
    const ZRModmat m = k->m_pGeo->Transformation();
    RemoveFromGroup(k, false);
    // K's entity has left the group geometry now; hold it while K goes.
    ZRGeoEntity* absorbed = k->m_pGeo;
    absorbed->AddRef();
    DuplicateSuperTree();
    // This object takes K's frame (m after its own placement): its own handles move into that
    // frame so that every handle keeps its place, and K's handles fit as they are.
    if (m_pGeo->GetHandleCollection())
    {
        m_pGeo->DuplicateHandleCollection();
        m_pGeo->GetHandleCollection()->XForm(ZRModmat(!m));
    }
    if (absorbed->GetHandleCollection())
        m_pGeo->AddHandleCollection(absorbed->GetHandleCollection());
    m_pGeo->SetUseMaterial(absorbed->IsUseMaterial());
    m_pGeo->SetMaterialName(absorbed->MaterialName());
    m_pGeo->SetColor(absorbed->Color());
    m_pGeo->SetFlag(ZRGeoBase::FlagTextureCoords, absorbed->Flag(ZRGeoBase::FlagTextureCoords));
    m_pGeo->SetTransform(ZRModmat(m * m_pGeo->Transformation()));
    *m_pGeo = absorbed->RefGeo();
    if (absorbed->Release() <= 0)
        delete absorbed;
    delete k;
    Update(true);
}
