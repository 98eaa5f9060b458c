// ZRUndoNode: holding the saved entity, the reverse of a change and applying it.
#include "ZRUndoNode.h"

#include "ZRGeoEntity.h"
#include "ZRGeoGroup.h"
#include "ZRModel.h"
#include "ZRObject.h"
#include "ZRSelectList.h"
#include "ZRUndoManager.h"

namespace
{
void ReleaseEntity(ZRGeoEntity* entity)
{
    if (entity && entity->Release() <= 0)
        delete entity;
}

// Deletes an object that undo or redo takes away; the model's selection lets go of it (and of
// its descendants) first, so that no selection node is left naming a deleted object.
void DeleteObject(ZRObject* object)
{
    if (ZRModel* model = object->Model())
    {
        ZRSelectList& selection = model->SelectList();
        ZRObject* listed = nullptr;
        for (int match = selection.FindMatch(object, &listed); match == 1 || match == 2;
             match = selection.FindMatch(object, &listed))
            selection.Remove(listed, true);
    }
    delete object;
}
} // namespace

ZRUndoNode::ZRUndoNode(ZRUndoManager* manager, ZRUndoAction action, ZRObject* object)
    : m_pManager(manager), m_nAction(action), m_pObject(object)
{
}

ZRUndoNode::~ZRUndoNode()
{
    SetEntity(nullptr);
}

void ZRUndoNode::AddDeep(ZRGeoEntity* entity)
{
    if (!entity)
        return;
    entity->AddRef();
    if (auto* group = dynamic_cast<ZRGeoGroup*>(entity->RefGeo()))
        for (ZRGeoBase* member = group->FirstGeo(); member; member = member->NextGeo())
            if (auto* child = dynamic_cast<ZRGeoEntity*>(member))
                AddDeep(child);
}

void ZRUndoNode::ReleaseDeep(ZRGeoEntity* entity)
{
    // Exactly the references AddDeep took; nothing is deleted here, the plain hold (or the
    // group that owns a member) decides that.
    if (!entity)
        return;
    entity->Release();
    if (auto* group = dynamic_cast<ZRGeoGroup*>(entity->RefGeo()))
        for (ZRGeoBase* member = group->FirstGeo(); member; member = member->NextGeo())
            if (auto* child = dynamic_cast<ZRGeoEntity*>(member))
                ReleaseDeep(child);
}

void ZRUndoNode::SetAction(ZRUndoAction action)
{
    const bool wasDeep = m_nAction != ZRUNDO_ADDED;
    const bool deep = action != ZRUNDO_ADDED;
    if (m_pEntity && wasDeep && !deep)
        ReleaseDeep(m_pEntity);
    if (m_pEntity && !wasDeep && deep)
        AddDeep(m_pEntity);
    m_nAction = action;
}

void ZRUndoNode::SetEntity(ZRGeoEntity* entity)
{
    if (entity == m_pEntity)
        return;
    const bool deep = m_nAction != ZRUNDO_ADDED;
    if (entity)
    {
        entity->AddRef();
        if (deep)
            AddDeep(entity);
    }
    if (m_pEntity)
    {
        if (deep)
            ReleaseDeep(m_pEntity);
        ReleaseEntity(m_pEntity);
    }
    m_pEntity = entity;
}

ZRUndoNode* ZRUndoNode::MakeReverse() const
{
    ZRUndoAction action = m_nAction;
    ZRGeoEntity* entity = m_pEntity;
    const auto current = [this](ZRUndoAction edit) -> ZRGeoEntity*
    {
        if (!m_pObject)
            return nullptr;
        ZREditInfo info(50, edit);
        m_pObject->PreEdit(info, false);
        m_pObject->SaveProperties();
        return m_pObject->Geo();
    };
    switch (m_nAction)
    {
    case ZRUNDO_ADDED:
        action = ZRUNDO_REMOVED;
        entity = current(ZRUNDO_REMOVED);
        break;
    case ZRUNDO_REMOVED:
        action = ZRUNDO_ADDED;
        break;
    case ZRUNDO_CHANGED:
        entity = current(ZRUNDO_CHANGED);
        break;
    case ZRUNDO_GEOREPLACED:
        // Redo gives back the geometry the object has when the undo takes it away, not the
        // saved one that the undo restores.
        if (m_pObject && m_pObject->Geo())
            entity = m_pObject->Geo();
        break;
    }
    auto* reverse = new ZRUndoNode(m_pManager, action, m_pObject);
    reverse->SetEntity(entity);
    return reverse;
}

void ZRUndoNode::Apply()
{
    if (m_nAction == ZRUNDO_ADDED || m_nAction == ZRUNDO_CHANGED)
        m_pManager->NotifyDocument(m_pObject, ZRUNDO_REMOVED);
    switch (m_nAction)
    {
    case ZRUNDO_ADDED:
        if (m_pObject)
        {
            ZREditInfo info(21, ZRUNDO_REMOVED);
            m_pObject->PreEdit(info, false);
            DeleteObject(m_pObject);
            m_pObject = nullptr;
        }
        break;
    case ZRUNDO_REMOVED:
        Rebuild();
        break;
    case ZRUNDO_CHANGED:
    {
        ZRGeoEntity* held = m_pObject ? m_pObject->Geo() : nullptr;
        if (held)
            held->AddRef();
        if (m_pObject)
            DeleteObject(m_pObject);
        Rebuild();
        ReleaseEntity(held);
        break;
    }
    case ZRUNDO_GEOREPLACED:
        if (m_pObject && m_pEntity && m_pObject->Geo() != m_pEntity)
            m_pObject->SetZRGeo(m_pEntity);
        break;
    }
    if (m_nAction == ZRUNDO_REMOVED || m_nAction == ZRUNDO_CHANGED)
        m_pManager->NotifyDocument(m_pObject, ZRUNDO_ADDED);
}

void ZRUndoNode::Rebuild()
{
    ZRModel* model = m_pManager->Model();
    if (!m_pEntity)
        return;
    ZRObject* object = m_pEntity->CreateZRObject(model, nullptr);
    if (!object)
        return;
    object->ReadProperties();
    ZREditInfo info(52, m_nAction);
    object->PreEdit(info, false);
    object->Update(false);
    // The new instance takes the old one's place in every state; states that named another
    // deleted object that lived at the new address keep an identity of their own.
    ZRObject* old = m_pObject;
    m_pManager->ReplaceObjectInStates(object, nullptr, nullptr);
    m_pManager->ReplaceObjectInStates(old, object, nullptr);
    m_pManager->ReplaceObjectInStates(nullptr, old, nullptr);
    m_pObject = object;
    if (model)
        object->Generate(*model->DisplayInterface(), nullptr, ZRModmat(), 0.0, false);
}
