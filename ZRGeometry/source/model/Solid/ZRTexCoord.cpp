// Texture coordinates: list membership in their shell and copying.
#include "ZRTexCoord.h"

#include "ZRHalf.h"
#include "ZRShel.h"

IMPLEMENT_SERIAL(ZRTexCoord, ZRPHDBase, VERSIONABLE_SCHEMA | 1)

ZRTexCoord::ZRTexCoord() = default;

ZRTexCoord::ZRTexCoord(ZRShel* s) : ZRPHDBase(s ? s->Parent() : nullptr)
{
    if (s)
        Set(s);
}

ZRTexCoord::ZRTexCoord(ZRShel* s, const ZRPoint2D& p) : ZRTexCoord(s)
{
    uv = p;
}

ZRTexCoord::ZRTexCoord(ZRShel* s, ZRTexCoord* source)
    : ZRPHDBase(s ? s->Parent() : nullptr, source), uv(source->uv)
{
    if (s)
        Set(s);
}

ZRTexCoord::~ZRTexCoord()
{
    if (shel)
        shel->texCoords.Remove(this);
}

ZRTexCoord* ZRTexCoord::Duplicate(ZRShel* s)
{
    return new ZRTexCoord(s, this);
}

void ZRTexCoord::Set(ZRShel* s)
{
    shel = s;
    parent = s->Parent();
    id = static_cast<uint32_t>(s->texCoords.count);
    if (!s->texCoords.Holds(this))
        s->texCoords.Append(this);
}

void ZRTexCoord::Relink(ZRShel* s)
{
    if (shel)
        shel->texCoords.Remove(this);
    id = static_cast<uint32_t>(s->texCoords.count);
    s->texCoords.Append(this);
    shel = s;
}

void ZRTexCoord::MapTopology()
{
    if (map)
        map->half = half ? half->map : nullptr;
}

zr::ShellOwner* ZRTexCoord::OwnerBody() const
{
    return shel ? shel->body : nullptr;
}
