// ZRLayer: the root objects of one layer and how they join and leave it.
#include "ZRLayer.h"

#include "ZRProgressBar.h"
#include "ZRGeoEntity.h"
#include "ZRGeoLayer.h"
#include "ZRModel.h"
#include "ZRObject.h"

IMPLEMENT_SERIAL(ZRLayer, ZREntity, VERSIONABLE_SCHEMA | 1)

ZRLayer::ZRLayer() = default;

ZRLayer::ZRLayer(ZREntity* parent)
{
    m_pParent = parent;
}

ZRLayer::ZRLayer(ZRModel* model, const char* name) : m_strName(name)
{
    m_pParent = model;
}

ZRLayer::ZRLayer(ZREntity* parent, const ZRLayer* source)
{
    m_pParent = parent ? parent : (source ? source->m_pParent : nullptr);
    if (!source)
        return;
    for (ZRObject* object = source->m_pFirst; object; object = object->NextObj())
        object->Duplicate(this, true);
}

ZRLayer::~ZRLayer()
{
    DelChildren();
    // The model keeps its layers in a map of its own; a layer never asks it to let go.
    m_pParent = nullptr;
}

ZRString ZRLayer::SetName(const char* name)
{
    ZRString previous = m_strName;
    m_strName = name;
    return previous;
}

ZRObject* ZRLayer::FindObj(const ZRString& name) const
{
    for (ZRObject* object = m_pFirst; object; object = object->NextObj())
        if (object->GetName() == name)
            return object;
    return nullptr;
}

void ZRLayer::DelChildren()
{
    while (m_pFirst)
        delete m_pFirst; // its destructor has the layer remove it
}

ZRModel* ZRLayer::Model() const
{
    return m_pParent && m_pParent->IsKindOf(RUNTIME_CLASS(ZRModel))
               ? static_cast<ZRModel*>(m_pParent)
               : nullptr;
}

bool ZRLayer::Insert(ZREntity* child, ZREntity* before, bool update)
{
    if (!child)
        return false;
    if (child->next || child->prev || child == m_pFirst)
        return false;
    child->SetParentEnt(this);
    if (child->IsKindOf(RUNTIME_CLASS(ZRObject)))
    {
        auto* object = static_cast<ZRObject*>(child);
        object->SetRoot(object);
        ZRGeoEntity* entity = object->Geo();
        ZRModel* model = Model();
        ZRGeoLayer* entities = model ? model->EntLayer() : nullptr;
        if (entity && entity->RefCount() == 1 && entities && entity->ParentEnt() != entities)
        {
            if (entity->ParentEnt())
                entity->ParentEnt()->Remove(entity, true);
            entities->Insert(entity, nullptr, update);
        }
    }
    auto* at = static_cast<ZRObject*>(before);
    if (at && at->ParentEnt() != this)
        at = nullptr;
    auto* object = static_cast<ZRObject*>(child);
    if (!at)
    {
        child->prev = m_pLast;
        if (m_pLast)
            m_pLast->next = child;
        else
            m_pFirst = object;
        m_pLast = object;
    }
    else
    {
        child->next = at;
        child->prev = at->prev;
        if (at->prev)
            at->prev->next = child;
        else
            m_pFirst = object;
        at->prev = child;
    }
    ++m_nCount;
    return true;
}

bool ZRLayer::Remove(ZREntity* child, bool update)
{
    if (!child || child->ParentEnt() != this)
        return false;
    child->SetParentEnt(nullptr);
    if (child->IsKindOf(RUNTIME_CLASS(ZRObject)))
    {
        ZRGeoEntity* entity = static_cast<ZRObject*>(child)->Geo();
        if (entity && entity->RefCount() == 1 && entity->ParentEnt())
        {
            entity->ParentEnt()->Remove(entity, update);
            entity->SetParentEnt(nullptr);
        }
    }
    if (child->prev)
        child->prev->next = child->next;
    else
        m_pFirst = static_cast<ZRObject*>(child->next);
    if (child->next)
        child->next->prev = child->prev;
    else
        m_pLast = static_cast<ZRObject*>(child->prev);
    child->next = nullptr;
    child->prev = nullptr;
    --m_nCount;
    return true;
}

ZREntity* ZRLayer::Duplicate(ZREntity* parent, bool deep) const
{
    if (!parent)
        parent = m_pParent;
    return deep ? new ZRLayer(parent, this) : new ZRLayer(parent);
}

void ZRLayer::Generate(ZRDisplayInterface& display, const char* layer, const ZRModmat& m)
{
    ZRProgressBar bar(ZRModel::ResourceText(ZRModel::LayerProgressResource), int(m_nCount));
    for (ZRObject* object = m_pFirst; object; object = object->NextObj())
    {
        object->Generate(display, layer, m, 0.0, false);
        bar.Step(1);
    }
}
