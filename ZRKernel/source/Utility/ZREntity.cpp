// ZREntity: tree links, reference counting, flags and dirty propagation.
#include "ZREntity.h"

#include "ZRArchive.h"
#include "ZRIOStream.h"

#include <stdexcept>

IMPLEMENT_SERIAL(ZREntity, ZRBaseObject, VERSIONABLE_SCHEMA | 1)

namespace
{
// The file version of the current project format, which a new entity's data conforms to.
constexpr int kCurrentFileVersion = 81;
// Entity records: versions from 80 on are file versions; 5 stands for the older forms, which
// are read as 73; a stored 6 leaves the archive's version as it is.
constexpr int kFirstRecordedFileVersion = 80;
constexpr int kOldFileVersion = 5;
constexpr int kUnchangedFileVersion = 6;
constexpr unsigned kOldFormsFileVersion = 73;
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

void ZREntity::Serialize(ZRArchive& archive, ZRIOStream& stream)
{
    if (!stream.GetStream())
        return;
    if (archive.IsStoring())
    {
        // Files older than the version that began to carry it hold 5 in its place.
        int version = int(archive.GetFileVersion());
        if (!archive.IsFileVersionValid() || version < kFirstRecordedFileVersion)
            version = kOldFileVersion;
        stream << version << static_cast<unsigned long>(m_flags.to_ulong());
        return;
    }
    int version = 0;
    unsigned long flags = 0;
    stream >> version >> flags;
    m_nVersion = version;
    m_flags = std::bitset<32>(flags & 0xFFFFFFFFul);
    // Data of the old forms is read as version 73 by the readers that consult the archive.
    if (version >= kFirstRecordedFileVersion)
        archive.SetFileVersion(unsigned(version));
    else if (version != kUnchangedFileVersion)
        archive.SetFileVersion(kOldFormsFileVersion);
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
