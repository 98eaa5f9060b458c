// ZREntity: tree links, reference counting, flags and dirty propagation.
#include "ZREntity.h"

#include <stdexcept>

IMPLEMENT_SERIAL(ZREntity, ZRBaseObject, VERSIONABLE_SCHEMA | 1)

namespace
{
// The file version of the current project format, which a new entity's data conforms to.
constexpr int kCurrentFileVersion = 81;
constexpr unsigned short kDirtyBit = 1;
constexpr unsigned short kSaveGeoEntityBit = 2;

void CheckBit(unsigned short n)
{
    // The text that callers of the original compare against.
    if (n >= 32)
        throw std::out_of_range("invalid bitset<N> position");
}
} // namespace

ZREntity::ZREntity() : m_nVersion(kCurrentFileVersion)
{
    m_flags.set(kDirtyBit);
}

ZREntity::ZREntity(ZREntity* parent) : ZREntity()
{
    m_pParent = parent;
    if (parent)
        parent->Insert(this, nullptr, true);
}

ZREntity::ZREntity(ZREntity* parent, const ZREntity* other) : ZREntity()
{
    // Without an original this is a new entity under the parent.
    if (other)
    {
        m_nVersion = other->m_nVersion;
        m_flags = other->m_flags;
    }
    m_pParent = parent;
    SetDirty(true);
    if (parent)
        parent->Insert(this, nullptr, true);
}

ZREntity::~ZREntity()
{
    if (m_pParent)
        m_pParent->Remove(this, true);
}

void ZREntity::Serialize(ZRArchive&, ZRIOStream&)
{
    // The entity record (version and flag word) is written and read by the project archive,
    // which joins the kernel with the typed stream encoding; until then there is nothing to do.
}

int ZREntity::_GetSize() const
{
    return 0;
}

int ZREntity::GetSize() const
{
    return _GetSize() + int(sizeof(ZREntity));
}

ZREntity* ZREntity::Duplicate(ZREntity*) const
{
    return nullptr;
}

bool ZREntity::Insert(ZREntity*, ZREntity*, bool)
{
    return false;
}

bool ZREntity::Remove(ZREntity*, bool)
{
    return false;
}

void ZREntity::SetDirty(bool dirty)
{
    if (!dirty)
    {
        m_flags.reset(kDirtyBit);
        return;
    }
    m_flags.set(kDirtyBit);
    // Climb until an ancestor that is already dirty; each level may override SetDirty.
    if (m_pParent && !m_pParent->IsDirty())
        m_pParent->SetDirty(true);
}

int ZREntity::Version() const
{
    return m_nVersion;
}

int ZREntity::AddRef()
{
    return ++m_nRefCount;
}

int ZREntity::Release()
{
    return --m_nRefCount;
}

int ZREntity::RefCount() const
{
    return m_nRefCount;
}

ZREntity* ZREntity::ParentEnt() const
{
    return m_pParent;
}

void ZREntity::SetParentEnt(ZREntity* parent)
{
    m_pParent = parent;
}

std::bitset<32> ZREntity::Flags() const
{
    return m_flags;
}

bool ZREntity::Flag(unsigned short n) const
{
    CheckBit(n);
    return m_flags.test(n);
}

void ZREntity::SetFlag(unsigned short n, bool value)
{
    CheckBit(n);
    m_flags.set(n, value);
}

bool ZREntity::IsDirty() const
{
    return m_flags.test(kDirtyBit);
}

void ZREntity::SetSaveGeoEntity(bool save)
{
    m_flags.set(kSaveGeoEntityBit, save);
}

bool ZREntity::IsSaveGeoEntity() const
{
    return m_flags.test(kSaveGeoEntityBit);
}

void ZREntity::Update() {}
