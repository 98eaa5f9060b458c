// The common base of the topology classes: flags, the dirty state and the parent link.
#include "ZRPHDBase.h"

#include "ShellOwner.h"

#include <stdexcept>
#include <string>

IMPLEMENT_SERIAL(ZRPHDBase, ZRBaseObject, VERSIONABLE_SCHEMA | 1)

ZRPHDBase::ZRPHDBase()
{
    sysFlags.set(0);
}

ZRPHDBase::ZRPHDBase(ZRGeoBase* p) : parent(p)
{
    sysFlags.set(0);
}

ZRPHDBase::ZRPHDBase(ZRGeoBase* p, const ZRPHDBase* source) : parent(p)
{
    if (source)
    {
        sysFlags = source->sysFlags;
        usrFlags = source->usrFlags;
        id = source->id;
    }
    sysFlags.set(0);
}

ZRPHDBase::~ZRPHDBase() = default;

void ZRPHDBase::Serialize(ZRArchive&, ZRIOStream&) {}

void ZRPHDBase::CheckBit(unsigned bit, unsigned size)
{
    if (bit >= size)
        throw std::out_of_range("invalid bitset<" + std::to_string(size) + "> position");
}

bool ZRPHDBase::SysFlag(unsigned bit) const
{
    CheckBit(bit, 16);
    return sysFlags[bit];
}

void ZRPHDBase::SetSysFlag(unsigned bit)
{
    CheckBit(bit, 16);
    sysFlags.set(bit);
}

void ZRPHDBase::FlipSysFlag(unsigned bit, bool on)
{
    CheckBit(bit, 16);
    sysFlags.set(bit, on);
}

void ZRPHDBase::ClearSysFlag(unsigned bit)
{
    CheckBit(bit, 16);
    sysFlags.reset(bit);
}

bool ZRPHDBase::UsrFlag(unsigned bit) const
{
    CheckBit(bit, 16);
    return usrFlags[bit];
}

void ZRPHDBase::SetUsrFlag(unsigned bit)
{
    CheckBit(bit, 16);
    usrFlags.set(bit);
}

void ZRPHDBase::FlipUsrFlag(unsigned bit, bool on)
{
    CheckBit(bit, 16);
    usrFlags.set(bit, on);
}

void ZRPHDBase::ClearUsrFlag(unsigned bit)
{
    CheckBit(bit, 16);
    usrFlags.reset(bit);
}

void ZRPHDBase::SetDirty(bool dirty)
{
    if (zr::ShellOwner* b = OwnerBody())
        b->SetDirty(dirty);
}

bool ZRPHDBase::IsDirty() const
{
    const zr::ShellOwner* b = OwnerBody();
    return b && b->IsDirty();
}
