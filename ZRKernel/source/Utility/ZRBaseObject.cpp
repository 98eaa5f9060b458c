// ZRBaseObject's run-time class and its empty defaults.
#include "ZRBaseObject.h"

IMPLEMENT_SERIAL(ZRBaseObject, CObject, VERSIONABLE_SCHEMA | 1)

ZRBaseObject::~ZRBaseObject() = default;

void ZRBaseObject::Serialize(ZRArchive&, ZRIOStream&) {}

ZRBaseObject* ZRBaseObject::Duplicate() const
{
    return nullptr;
}
