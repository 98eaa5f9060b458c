// ZRBaseObject, the root of every class that is stored in a project file or created by name.
#pragma once

#include "CObject.h"
#include "ZRKernelExport.h"

class ZRArchive;
class ZRIOStream;

class ZRKERNEL_API ZRBaseObject : public CObject
{
    DECLARE_SERIAL(ZRBaseObject)

public:
    constexpr ZRBaseObject() = default;
    ~ZRBaseObject() override;

    using CObject::Serialize;
    // Writes or reads the object's data in a project file; the base has none.
    virtual void Serialize(ZRArchive& archive, ZRIOStream& stream);
    // A new copy owned by the caller; the base gives null.
    virtual ZRBaseObject* Duplicate() const;
};
