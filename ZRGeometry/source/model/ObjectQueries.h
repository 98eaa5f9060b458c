// Questions about scene objects that several model sources ask.
#pragma once

#include "ZRGeoEntity.h"
#include "ZRObject.h"

namespace zr
{
// True when the object's geometry entity is virtual or pure virtual (kept by an intelligent
// object for itself, not shown as an object of its own).
inline bool IsVirtualObject(const ZRObject* object)
{
    const ZRGeoEntity* entity = object->Geo();
    return entity && (entity->IsVirtual() || entity->IsPureVirtual());
}
} // namespace zr
