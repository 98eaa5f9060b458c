// ZRObject: the edit protocol and undo recording, the intelligence hooks of plug-in classes,
// persistence of parameters, class change, replacement and copying into another model.
#include "ZRObject.h"

#include "ObjectQueries.h"
#include "CString.h"
#include "ZRExtMaterialServer.h"
#include "ZRGeoEntity.h"
#include "ZRGeoGroup.h"
#include "ZRLayer.h"
#include "ZRMaterial.h"
#include "ZRModel.h"
#include "ZRStdAttribs.h"
#include "ZRUndoManager.h"

#include <vector>

namespace
{
constexpr const char* kPlainClass = "ZRObject";

// Deletes the parameter collection of the entity's class (a plain object has none).
void DropClassParameters(ZRGeoEntity* entity)
{
    const ZRString className = entity->ClassName();
    if (className != kPlainClass && entity->FindPropCollection(className))
        entity->DeletePropertyCollection(className);
}

using zr::IsVirtualObject;

// Deletes the virtual and pure virtual children of `object`; with `deep` also those below
// the children that stay.
void DropVirtualChildren(ZRObject* object, bool deep)
{
    for (ZRObject* child = object->FirstChild(); child;)
    {
        ZRObject* next = child->NextObj();
        if (IsVirtualObject(child))
            delete child;
        else if (deep)
            DropVirtualChildren(child, true);
        child = next;
    }
}

// The plain-class reset of MakeDumb on one object.
void RevertToPlainClass(ZRObject* object)
{
    ZREditInfo info(22, ZRUNDO_REMOVED);
    object->PreEdit(info, false);
    ZRGeoEntity* entity = object->Geo();
    if (!entity)
        return;
    DropClassParameters(entity);
    entity->SetDllName(ZRString());
    entity->SetClassName(ZRString(kPlainClass));
}

void RevertDescendants(ZRObject* object)
{
    for (ZRObject* child = object->FirstChild(); child; child = child->NextObj())
    {
        RevertToPlainClass(child);
        RevertDescendants(child);
    }
}

// Steps 6 to 8 of a class change: the undo record, the new object in the old one's place (the
// old one deleted) and its geometry made its own.
ZRObject* TakePlace(ZRObject* old, ZRObject* made)
{
    ZRModel* model = old->Model();
    ZRUndoManager* undo = model ? model->UndoManager() : nullptr;
    if (undo && undo->ReplaceUndoAction(old, ZRUNDO_REMOVED))
        made->SaveState(ZRUNDO_ADDED, false, nullptr, nullptr);
    if (made->ParentEnt())
        made->ParentEnt()->Remove(made, true);
    if (ZREntity* parent = old->ParentEnt())
    {
        parent->Insert(made, old, true);
        parent->Remove(old, true);
    }
    delete old;
    made->DuplicateSuperTree();
    made->DuplicateSubTree(0);
    return made;
}
} // namespace

bool ZRObject::PreEdit(ZREditInfo& info, bool record)
{
    if (record)
        SaveState(info.undoAction, false, nullptr, nullptr);
    DuplicateSuperTree();
    return true;
}

bool ZRObject::PreNotifyParent(ZREditInfo& info, ZRObject*)
{
    ZRObject* parent = Parent();
    return parent ? parent->PreNotifyParent(info, this) : true;
}

bool ZRObject::PreNotifyChild(ZREditInfo& info, ZRObject*)
{
    bool answer = true;
    for (ZRObject* child = m_pFirst; child; child = child->NextObj())
        answer = child->PreNotifyChild(info, this) && answer;
    return answer;
}

bool ZRObject::PostNotifyParent(ZREditInfo& info, ZRObject*)
{
    ZRObject* parent = Parent();
    return parent ? parent->PostNotifyParent(info, this) : true;
}

bool ZRObject::PostNotifyChild(ZREditInfo& info, ZRObject*)
{
    bool answer = true;
    for (ZRObject* child = m_pFirst; child; child = child->NextObj())
        answer = child->PostNotifyChild(info, this) && answer;
    return answer;
}

void ZRObject::SaveState(ZRUndoAction action, bool newState, const char* label, const char* command)
{
    ZRUndoManager* undo = m_pModel ? m_pModel->UndoManager() : nullptr;
    if (undo)
        undo->AddUndoNode(action, this, newState, label, command);
}

ZRObjectAction ZRObject::InteractiveCreate(ZRModel*, int)
{
    return ZRObjectAction(2);
}

ZRObjectAction ZRObject::DragCreate(ZRModel*)
{
    return ZRObjectAction(2);
}

ZRObjectAction ZRObject::EditIntelligence()
{
    return ZRObjectAction(0);
}

ZRObjectAction ZRObject::RunIntelligence()
{
    return ZRObjectAction(0);
}

bool ZRObject::IsMultipleIntelligence() const
{
    return false;
}

ZRObjectAction ZRObject::RunMultipleIntelligence(ZRSelectList&)
{
    return ZRObjectAction(0);
}

bool ZRObject::UpdateIntelligence(bool flag, int mode)
{
    bool answer = true;
    for (ZRObject* child = m_pFirst; child; child = child->NextObj())
        answer = child->UpdateIntelligence(flag, mode) && answer;
    return answer;
}

void ZRObject::OpenInEditor(ZRBaseDocument*) {}

void ZRObject::CloseInEditor(ZRBaseDocument*) {}

bool ZRObject::RunScript(const ZRString&, ZRString&)
{
    return false;
}

void ZRObject::PrepareForBOM() {}

bool ZRObject::GetMessageString(CString&, int) const
{
    return false;
}

void ZRObject::GetTranslation(std::map<ZRString, ZRString>&) {}

void ZRObject::SetTranslation(const std::map<ZRString, ZRString>&) {}

bool ZRObject::DXFExportPreparationRequired()
{
    return false;
}

void ZRObject::DXFExportBegin() {}

void ZRObject::DXFExportEnd() {}

void ZRObject::CreateIntelligence()
{
    if (m_pGeo && !m_pGeo->RefGeo())
    {
        *m_pGeo = new ZRGeoGroup(m_pModel ? static_cast<ZREntity*>(m_pModel->GeoLayer()) : nullptr);
        m_pGeo->Update();
    }
    EditIntelligence();
}

bool ZRObject::CheckIntelligence()
{
    return true;
}

ZRObjectAction ZRObject::GetMenuStatus(unsigned)
{
    return ZRObjectAction(5);
}

bool ZRObject::GetIntelligenceIcon(CBitmap&, ZRString&, bool&, bool)
{
    return false;
}

bool ZRObject::GotoCatalog()
{
    return false;
}

bool ZRObject::IsIntelligent() const
{
    return GetRuntimeClass() && ZRString(GetRuntimeClass()->m_lpszClassName) != kPlainClass;
}

void ZRObject::SaveProperties()
{
    for (ZRObject* child = m_pFirst; child; child = child->NextObj())
        child->SaveProperties();
}

void ZRObject::ReadProperties()
{
    for (ZRObject* child = m_pFirst; child; child = child->NextObj())
        child->ReadProperties();
}

void ZRObject::MakeCompatible(unsigned version)
{
    if (version < 5)
        RemoveLocalScales(true);
}

void ZRObject::PreSaveObject(bool flag)
{
    for (ZRObject* child = m_pFirst; child; child = child->NextObj())
        child->PreSaveObject(flag);
}

void ZRObject::PostSaveObject(bool flag)
{
    for (ZRObject* child = m_pFirst; child; child = child->NextObj())
        child->PostSaveObject(flag);
}

void ZRObject::SetSaveGeoEntity()
{
    if (m_pGeo)
        m_pGeo->SetSaveGeoEntity(true);
    for (ZRObject* child = m_pFirst; child; child = child->NextObj())
        child->SetSaveGeoEntity();
}

void ZRObject::Serialize(ZRArchive& archive, ZRIOStream& stream)
{
    ZREntity::Serialize(archive, stream);
    for (ZRObject* child = m_pFirst; child; child = child->NextObj())
        child->Serialize(archive, stream);
}

ZRObject* ZRObject::ChangeObjectClass(ZRObject* obj, const ZRString& className,
                                      const ZRString& dllName, bool dropVirtual)
{
    if (!obj || !obj->m_pGeo)
        return nullptr;
    ZREditInfo info(22, ZRUNDO_REMOVED);
    obj->PreEdit(info, false);
    ZRGeoEntity* entity = obj->m_pGeo;
    DropClassParameters(entity);
    entity->SetDllName(dllName);
    entity->SetClassName(className);
    ZRObject* made = entity->CreateZRObject(obj->m_pModel, nullptr);
    if (!made)
        return nullptr;
    made->ReadProperties();
    TakePlace(obj, made);
    if (dropVirtual)
        DropVirtualChildren(made, false);
    made->m_pRoot->Update(true);
    return made;
}

ZRObject* ZRObject::MakeDumb(ZRObject* obj, bool recursive, bool dropVirtual)
{
    if (!obj || !obj->m_pGeo)
        return nullptr;
    RevertToPlainClass(obj);
    if (recursive)
        RevertDescendants(obj);
    ZRObject* made = obj->m_pGeo->CreateZRObject(obj->m_pModel, nullptr);
    if (!made)
        return nullptr;
    if (!recursive)
        made->ReadProperties();
    TakePlace(obj, made);
    if (dropVirtual)
        DropVirtualChildren(made, recursive);
    made->m_pRoot->Update(true);
    return made;
}

bool ZRObject::CanReplace(ZRObject*, bool)
{
    return true;
}

ZRObject* ZRObject::DoReplace(ZRObject*, bool& keepPlacement)
{
    keepPlacement = true;
    return this;
}

bool ZRObject::Replace(ZRObject* obj, ZRObject*& other)
{
    if (!obj || !other || !obj->CanReplace(other, true) || !other->CanReplace(obj, false))
        return false;
    ZREditInfo replaced(15, ZRUNDO_REMOVED, other);
    if (!obj->PreEdit(replaced, true))
        return false;
    ZREditInfo replacing(16, ZRUNDO_ADDED, obj);
    if (!other->PreEdit(replacing, false))
        return false;
    bool keep = true;
    ZRObject* made = other->DoReplace(obj, keep);
    if (made != other)
    {
        delete other;
        other = made;
    }
    if (!made)
        return false;
    obj->DuplicateSubTree(0);
    if (keep && obj->IsTransformed())
    {
        made->DuplicateSuperTree();
        made->m_pGeo->SetTransform(ZRModmat(made->GetTransform() * obj->GetTransform()));
        made->Update(false);
    }
    if (made->m_pParent)
        made->m_pParent->Remove(made, true);
    if (ZREntity* parent = obj->m_pParent)
    {
        parent->Insert(made, obj, true);
        parent->Remove(obj, true);
    }
    delete obj;
    made->SaveState(ZRUNDO_ADDED, false, nullptr, nullptr);
    return true;
}

ZRObject* ZRObject::CopyToModel(ZRModel* target, bool resetPlacement)
{
    if (!target || !m_pGeo)
        return nullptr;
    SaveProperties();
    auto* copy = static_cast<ZRGeoEntity*>(m_pGeo->Duplicate(target->EntLayer(), true));
    if (resetPlacement)
        copy->SetTransform(ZRModmat());
    std::map<ZRGeoBase*, ZRGeoBase*> copies;
    CopyToModelHelper(copy, target, copies);
    ZRObject* object = copy->CreateZRObject(target, nullptr);
    if (!object)
    {
        if (copy->RefCount() <= 0)
            delete copy;
        return nullptr;
    }
    object->ReadProperties();
    object->Update(true);
    return object;
}

void ZRObject::CopyToModelHelper(ZRGeoEntity* entity, ZRModel* target,
                                 std::map<ZRGeoBase*, ZRGeoBase*>& copies)
{
    entity->InitModel(target);
    if (ZRMaterial* material = entity->GetMaterialPtr())
    {
        // The clone is taken before the reference goes: the source may delete the material.
        ZRExtMaterialServer& server = target->DisplayInterface()->GetMaterialServer();
        ZRMaterial* found = nullptr;
        if (!server.IsMaterialInCache(material->GetName(), &found) || !found)
        {
            found = material->Clone();
            server.AddMaterialToCache(found);
        }
        found->AddRef();
        entity->DropMaterial();
        entity->SetMaterialPtr(found);
    }
    ZRGeoBase* geometry = entity->RefGeo();
    if (!geometry)
        return;
    auto it = copies.find(geometry);
    if (it != copies.end())
    {
        *entity = it->second;
        return;
    }
    ZRGeoBase* copy = geometry->Duplicate(target->GeoLayer(), true);
    copy->InitModel(target);
    copies[geometry] = copy;
    *entity = copy;
    if (auto* group = dynamic_cast<ZRGeoGroup*>(copy))
        for (ZRGeoBase* member = group->FirstGeo(); member; member = member->NextGeo())
            if (auto* child = dynamic_cast<ZRGeoEntity*>(member))
                CopyToModelHelper(child, target, copies);
}
