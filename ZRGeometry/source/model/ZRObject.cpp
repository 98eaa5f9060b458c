// ZRObject: construction, the object tree, copies that share geometry and the copy-on-write
// of geometry before edits.
#include "ZRObject.h"

#include "ZRGeoEntity.h"
#include "ZRGeoGroup.h"
#include "ZRGeoLayer.h"
#include "ZRGroupNode.h"
#include "ZRLayer.h"
#include "ZRModel.h"
#include "DisplayHandles.h"

IMPLEMENT_SERIAL(ZRObject, ZREntity, VERSIONABLE_SCHEMA | 1)

bool ZRObject::s_bUseMaterialAsArtNo = false;

namespace
{
void ReleaseEntity(ZRGeoEntity* geo)
{
    if (geo && geo->Release() <= 0)
        delete geo;
}

ZRGeoGroup* GroupOf(const ZRGeoEntity* geo)
{
    return geo ? dynamic_cast<ZRGeoGroup*>(geo->RefGeo()) : nullptr;
}
} // namespace

ZRObject::ZRObject() : m_pRoot(this), m_pDisplayNode(new ZRGroupNode()) {}

ZRObject::ZRObject(ZREntity* parent) : m_pRoot(this), m_pDisplayNode(new ZRGroupNode())
{
    // The parent takes the object in once its own members exist.
    m_pParent = parent;
    if (parent)
        parent->Insert(this, nullptr, true);
}

ZRObject::ZRObject(ZREntity* parent, const ZRObject* other)
    : ZREntity(nullptr, other), m_pRoot(this), m_pDisplayNode(new ZRGroupNode())
{
    m_pParent = parent;
    if (parent)
    {
        SetDirty(true);
        parent->Insert(this, nullptr, true);
    }
    if (other)
        Init(other);
}

ZRObject::ZRObject(ZRModel* model, ZREntity* parent, ZRGeoEntity* geo, const char* name,
                   bool update)
    : m_pRoot(this), m_pModel(model), m_pDisplayNode(new ZRGroupNode())
{
    if (!geo && model && model->GetDefaultGeoEntity())
        geo = static_cast<ZRGeoEntity*>(model->GetDefaultGeoEntity()->Duplicate(nullptr, true));
    SetZRGeo(geo);
    if (!parent && model)
        parent = model->CurrentLayer();
    if (parent)
        parent->Insert(this, nullptr, update);
    if (name)
        SetName(name);
}

ZRObject::~ZRObject()
{
    NotifyObservers(EObserverCode(0));
    if (m_pParent)
        m_pParent->Remove(this, true);
    m_pParent = nullptr;
    while (ZRObject* child = m_pFirst)
    {
        Unlink(child);
        child->m_pParent = nullptr;
        child->SetRoot(child);
        if (child->m_pGeo && child->m_pGeo->RefCount() == 1 && child->m_pGeo->ParentEnt())
            child->m_pGeo->ParentEnt()->Remove(child->m_pGeo, false);
        delete child;
    }
    if (m_pModel)
        DeleteDisplayNode(*m_pModel->DisplayInterface(), false);
    // Nodes still in the group belong to the display layers that filed them (a display other
    // than the model's); the group only forgets them, so that nothing is deleted twice.
    m_pDisplayNode->Clear();
    delete m_pDisplayNode;
    zrdisplay::DisplayHandles::Release(this);
    SetZRGeo(nullptr);
}

void ZRObject::Init(const ZRObject* other)
{
    SetZRGeo(other->m_pGeo);
    if (other->IsRoot())
    {
        m_pModel = other->m_pModel;
        SetRoot(this);
    }
    else
        SetRoot(other->m_pRoot);
    if (!other->m_pFirst)
        return;
    ZRGeoGroup* group = GroupOf(m_pGeo);
    ZRGeoBase* member = group ? group->FirstGeo() : nullptr;
    for (ZRObject* child = other->m_pFirst; child; child = child->NextObj())
    {
        auto* copy = static_cast<ZRObject*>(child->Duplicate(this, true));
        copy->SetRoot(m_pRoot);
        if (auto* entity = dynamic_cast<ZRGeoEntity*>(member))
            copy->SetZRGeo(entity);
        if (member)
            member = member->NextGeo();
    }
}

ZRObject& ZRObject::operator=(const ZRObject& other)
{
    SetZRGeo(other.m_pGeo);
    return *this;
}

ZRObject& ZRObject::operator=(ZRGeoEntity* geo)
{
    SetZRGeo(geo);
    return *this;
}

void ZRObject::SetZRGeo(ZRGeoEntity* geo)
{
    if (geo == m_pGeo)
        return;
    if (geo)
        geo->AddRef();
    ReleaseEntity(m_pGeo);
    m_pGeo = geo;
}

ZRObject* ZRObject::Parent() const
{
    if (IsRoot() || !m_pParent || !m_pParent->IsKindOf(RUNTIME_CLASS(ZRObject)))
        return nullptr;
    return static_cast<ZRObject*>(m_pParent);
}

void ZRObject::SetModel(ZRModel* model)
{
    m_pModel = model;
    if (!m_pGeo && model)
        SetZRGeo(model->GetDefaultGeoEntity());
}

void ZRObject::SetRoot(ZRObject* root)
{
    m_pRoot = root ? root : this;
    m_pModel = m_pRoot == this ? m_pModel : m_pRoot->m_pModel;
    for (ZRObject* child = m_pFirst; child; child = child->NextObj())
        child->SetRoot(m_pRoot);
}

void ZRObject::Unlink(ZRObject* child)
{
    if (child->prev)
        child->prev->next = child->next;
    else
        m_pFirst = child->NextObj();
    if (child->next)
        child->next->prev = child->prev;
    else
        m_pLast = child->PrevObj();
    child->next = nullptr;
    child->prev = nullptr;
    --m_nCount;
}

bool ZRObject::Insert(ZREntity* child, ZREntity* before, bool update)
{
    if (!child || child == this)
        return false;
    if (child->ParentEnt() && child->ParentEnt() != this)
        child->ParentEnt()->Remove(child, update);
    // A child still linked into a sibling list would tear both lists apart.
    if (child->next || child->prev || child == m_pFirst)
        return false;
    auto* at = static_cast<ZRObject*>(before);
    if (at && at->ParentEnt() != this)
        at = nullptr;
    child->SetParentEnt(this);
    if (!at)
    {
        child->prev = m_pLast;
        if (m_pLast)
            m_pLast->next = child;
        else
            m_pFirst = static_cast<ZRObject*>(child);
        m_pLast = static_cast<ZRObject*>(child);
    }
    else
    {
        child->next = at;
        child->prev = at->prev;
        if (at->prev)
            at->prev->next = child;
        else
            m_pFirst = static_cast<ZRObject*>(child);
        at->prev = child;
    }
    ++m_nCount;
    if (!child->IsKindOf(RUNTIME_CLASS(ZRObject)))
        return true;
    auto* object = static_cast<ZRObject*>(child);
    object->SetRoot(m_pRoot);
    ZRGeoEntity* entity = object->m_pGeo;
    ZRGeoBase* group = m_pGeo ? m_pGeo->RefGeo() : nullptr;
    if (entity && entity->RefCount() == 1 && group)
    {
        if (entity->ParentEnt())
            entity->ParentEnt()->Remove(entity, false);
        ZRGeoEntity* beforeGeo = at ? at->m_pGeo : nullptr;
        if (!group->Insert(
                entity, beforeGeo && beforeGeo->ParentEnt() == group ? beforeGeo : nullptr, update))
            return false;
    }
    if (update)
    {
        if (group)
            group->Update();
        if (m_pGeo)
            m_pGeo->Update();
        Update(false);
        if (m_pRoot != this)
            m_pRoot->Update(false);
    }
    return true;
}

bool ZRObject::Remove(ZREntity* child, bool update)
{
    if (!child || child->ParentEnt() != this)
        return false;
    child->SetParentEnt(nullptr);
    auto* object =
        child->IsKindOf(RUNTIME_CLASS(ZRObject)) ? static_cast<ZRObject*>(child) : nullptr;
    if (object)
        object->SetRoot(object);
    Unlink(static_cast<ZRObject*>(child));
    if (object && object->m_pGeo && object->m_pGeo->RefCount() == 1)
    {
        ZREntity* holder = object->m_pGeo->ParentEnt();
        if (holder && !holder->Remove(object->m_pGeo, update))
            return false;
    }
    if (update)
    {
        if (m_pGeo && m_pGeo->RefGeo())
            m_pGeo->RefGeo()->Update();
        if (m_pGeo)
            m_pGeo->Update();
        Update(false);
        if (m_pRoot != this)
            m_pRoot->Update(false);
    }
    return true;
}

ZREntity* ZRObject::Duplicate(ZREntity* parent, bool deep) const
{
    if (!parent)
        parent = m_pParent;
    if (!deep)
    {
        CObject* made = GetRuntimeClass()->CreateObject();
        auto* object = made ? dynamic_cast<ZRObject*>(made) : nullptr;
        if (!object)
        {
            delete made;
            object = new ZRObject();
        }
        if (parent)
            parent->Insert(object, nullptr, true);
        return object;
    }
    return new ZRObject(parent, this);
}

ZRGeoBase* ZRObject::FindGeo(const ZRString& name, bool flag) const
{
    return m_pGeo ? m_pGeo->FindGeo(name, flag) : nullptr;
}

ZRObject* ZRObject::FindObj(const ZRString& name, bool recursive, bool ignoreCase, bool skipVirtual,
                            bool skipHidden, bool skipPureVirtual) const
{
    for (ZRObject* child = m_pFirst; child; child = child->NextObj())
    {
        const bool isVirtual = child->m_pGeo && child->m_pGeo->IsVirtual();
        const bool isPure = child->m_pGeo && child->m_pGeo->IsPureVirtual();
        const bool isHidden = child->m_flags.test(FlagHidden);
        bool compare = false;
        if (!isHidden && !isVirtual && !isPure)
            compare = true;
        else if (isVirtual && !skipVirtual)
            compare = true;
        else if (isPure && !skipPureVirtual)
            compare = true;
        else if (isHidden && !isVirtual && !isPure && !skipHidden)
            compare = true;
        if (compare && child->m_pGeo)
        {
            const ZRString& own = child->m_pGeo->Name();
            if (ignoreCase ? own.CompareNoCase(name) == 0 : own == name)
                return child;
        }
        if (recursive)
            if (ZRObject* found = child->FindObj(name, recursive, ignoreCase, skipVirtual,
                                                 skipHidden, skipPureVirtual))
                return found;
    }
    return nullptr;
}

void ZRObject::ReplaceEntityByCopy()
{
    if (m_pGeo && m_pGeo->RefCount() >= 2)
        SetZRGeo(static_cast<ZRGeoEntity*>(m_pGeo->Duplicate(nullptr, true)));
}

void ZRObject::RepointChildren()
{
    ZRGeoGroup* group = GroupOf(m_pGeo);
    ZRGeoBase* member = group ? group->FirstGeo() : nullptr;
    for (ZRObject* child = m_pFirst; child && member; child = child->NextObj())
    {
        if (auto* entity = dynamic_cast<ZRGeoEntity*>(member))
            child->SetZRGeo(entity);
        member = member->NextGeo();
    }
}

bool ZRObject::DuplicateSuperTree()
{
    if (IsRoot() || !Parent())
    {
        ReplaceEntityByCopy();
        return true;
    }
    Parent()->DuplicateSuperTree();
    Parent()->DuplicateSubTree(1);
    return true;
}

bool ZRObject::DuplicateSubTree(int depth)
{
    ReplaceEntityByCopy();
    if (m_pGeo && m_pGeo->RefGeo() && m_pGeo->RefGeo()->RefCount() >= 2)
    {
        *m_pGeo = m_pGeo->RefGeo()->Duplicate(nullptr, true);
        if (m_pFirst)
            RepointChildren();
    }
    if (depth != 1)
        for (ZRObject* child = m_pFirst; child; child = child->NextObj())
            child->DuplicateSubTree(depth - 1);
    return true;
}

ZRObject* ZRObject::Clone() const
{
    auto* copy = static_cast<ZRObject*>(Duplicate(nullptr, true));
    copy->DuplicateSubTree(0);
    // Identifiers stay unique: the copy and everything below it get none of the source's.
    struct Clear
    {
        static void Walk(ZRObject* object)
        {
            if (object->m_pGeo && object->m_pGeo->HasUUID())
                object->m_pGeo->ClearUUID();
            for (ZRObject* child = object->m_pFirst; child; child = child->NextObj())
                Walk(child);
        }
    };
    Clear::Walk(copy);
    return copy;
}

bool ZRObject::IsGroup() const
{
    return GroupOf(m_pGeo) != nullptr;
}

bool ZRObject::IsUserGroup() const
{
    ZRGeoGroup* group = GroupOf(m_pGeo);
    return group && !group->IsGroupNotEditable();
}

void ZRObject::MakeUserGroup(bool user)
{
    if (m_pGeo && m_pGeo->RefGeo())
        m_pGeo->RefGeo()->SetGroupNotEditable(!user);
}

bool ZRObject::IsHidden() const
{
    return m_flags.test(FlagHidden) || (m_pGeo && (m_pGeo->IsVirtual() || m_pGeo->IsPureVirtual()));
}

const ZRString& ZRObject::GetName() const
{
    static const ZRString empty;
    return m_pGeo ? m_pGeo->Name() : empty;
}

void ZRObject::SetName(const ZRString& name)
{
    if (m_pGeo)
        m_pGeo->SetName(name);
}

int ZRObject::_GetSize() const
{
    return 0;
}
