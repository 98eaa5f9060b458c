// ZRAnnotationObject: construction, copying and the stored version of every annotation.
#include "ZRAnnotationObject.h"

#include "ZRGeoEntity.h"
#include "ZRPropertyColl.h"

#include <new>

IMPLEMENT_SERIAL(ZRAnnotationObject, ZRObject, VERSIONABLE_SCHEMA | 1)

ZRAnnotationObject::ZRAnnotationObject() = default;

ZRAnnotationObject::ZRAnnotationObject(ZREntity* parent) : ZRObject(parent) {}

ZRAnnotationObject::ZRAnnotationObject(ZREntity* parent, const ZRAnnotationObject* source)
    : ZRObject(parent, source), m_bSnapable(source ? source->m_bSnapable : true)
{
}

ZRAnnotationObject::ZRAnnotationObject(ZRModel* model, ZREntity* parent, ZRGeoEntity* geo,
                                       const char* name)
    : ZRObject(model, parent, geo, name, true)
{
}

ZRAnnotationObject::~ZRAnnotationObject() = default;

ZRAnnotationObject& ZRAnnotationObject::operator=(const ZRAnnotationObject& other)
{
    ZRObject::operator=(other);
    m_bSnapable = other.m_bSnapable;
    return *this;
}

int ZRAnnotationObject::_GetSize() const
{
    return ZRObject::_GetSize();
}

int ZRAnnotationObject::GetSize() const
{
    return _GetSize() + int(sizeof(ZRAnnotationObject));
}

ZREntity* ZRAnnotationObject::Duplicate(ZREntity* parent, bool copyData) const
{
    if (!parent)
        parent = ParentEnt();
    try
    {
        if (copyData)
            return new ZRAnnotationObject(parent, this);
        return new ZRAnnotationObject(parent);
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}

void ZRAnnotationObject::SaveProperties()
{
    ZRObject::SaveProperties();
    if (ZRGeoEntity* geo = Geo())
        geo->AddPropCollection(CollectionName)->Add("ObjectVersion", 0);
}

void ZRAnnotationObject::ReadProperties()
{
    ZRObject::ReadProperties();
    if (ZRGeoEntity* geo = Geo())
        if (ZRPropertyColl* coll = geo->FindPropCollection(CollectionName))
        {
            int version = 0;
            coll->Get("ObjectVersion", version);
        }
}

void ZRAnnotationObject::SaveOwnCollection(const char* name)
{
    ZRAnnotationObject::SaveProperties();
    ZRGeoEntity* geo = Geo();
    if (!geo)
        return;
    ZRPropertyColl* coll = geo->AddPropCollection(name);
    coll->Add("ObjectVersion", 0);
    LocalSave(*coll);
}

void ZRAnnotationObject::ReadOwnCollection(const char* name)
{
    ZRAnnotationObject::ReadProperties();
    ZRGeoEntity* geo = Geo();
    if (!geo)
        return;
    if (ZRPropertyColl* coll = geo->FindPropCollection(name))
    {
        int version = 0;
        coll->Get("ObjectVersion", version);
        LocalRead(*coll, version);
    }
}

void ZRAnnotationObject::LocalSave(ZRPropertyColl&) {}

void ZRAnnotationObject::LocalRead(const ZRPropertyColl&, int) {}

void ZRAnnotationObject::Animate(ZRAnnotationObject*) {}
