// ZRTexCoord, a texture coordinate pair owned by a shell and used by the corners of half-edges.
#pragma once

#include "OwnerList.h"
#include "ZRFastListItem.h"
#include "ZRPHDBase.h"
#include "ZRPoint2D.h"

class ZRShel;
class ZRHalf;

class ZRGEOMETRY_API ZRTexCoord : public ZRPHDBase, public ZRFastListItem<ZRTexCoord>
{
    DECLARE_SERIAL(ZRTexCoord)

public:
    ZRTexCoord();
    explicit ZRTexCoord(ZRShel* s);
    ZRTexCoord(ZRShel* s, const ZRPoint2D& p);
    // A copy of the pair, flags and id, appended to s; `half` stays unset.
    ZRTexCoord(ZRShel* s, ZRTexCoord* source);
    ~ZRTexCoord() override;

    virtual ZRTexCoord* Duplicate(ZRShel* s);
    using ZRBaseObject::Duplicate;

    using ZRPHDBase::Serialize;
    // The pair.
    void Serialize(ZRArchive& archive, ZRIOStream& stream) override;

    void Set(ZRShel* s);
    void Set(ZRHalf* h) { half = h; }
    void Relink(ZRShel* s);
    void MapTopology();
    void ClearMap() { map = nullptr; }
    ZRTexCoord* Map() const { return map; }
    zr::ShellOwner* OwnerBody() const override;
    unsigned long GetSize() const { return sizeof(ZRTexCoord); }
    unsigned long _GetSize() const { return 0; }

    ZRShel* shel = nullptr;
    ZRHalf* half = nullptr;
    ZRPoint2D uv;
    ZRTexCoord* map = nullptr;
};
