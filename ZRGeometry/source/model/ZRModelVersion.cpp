// ZRModelVersion: the file version of a model and its place in the model's stream.
#include "ZRModelVersion.h"

#include "ZRArchive.h"
#include "ZRIOStream.h"

IMPLEMENT_SERIAL(ZRModelVersion, ZREntity, VERSIONABLE_SCHEMA | 1)

ZRModelVersion::ZRModelVersion() = default;

ZRModelVersion::ZRModelVersion(ZREntity* parent)
{
    m_pParent = parent;
}

ZRModelVersion::ZRModelVersion(ZREntity* parent, const ZRModelVersion* source)
{
    m_pParent = parent;
    if (!source)
        return;
    m_nVersion = source->m_nVersion;
    m_flags = source->m_flags;
    m_nFileVersion = source->m_nFileVersion;
}

int ZRModelVersion::GetSize() const
{
    return _GetSize() + int(sizeof(ZRModelVersion));
}

ZREntity* ZRModelVersion::Duplicate(ZREntity* parent, bool copy) const
{
    if (!parent)
        parent = m_pParent;
    return copy ? new ZRModelVersion(parent, this) : new ZRModelVersion(parent);
}

void ZRModelVersion::Serialize(ZRArchive& archive, ZRIOStream& stream)
{
    if (archive.IsStoring())
        stream << m_nFileVersion << static_cast<unsigned long>(m_flags.to_ulong());
    else
    {
        unsigned long flags = static_cast<unsigned long>(m_flags.to_ulong());
        stream >> m_nFileVersion >> flags;
        m_flags = std::bitset<32>(flags & 0xFFFFFFFFul);
    }
    archive.SetFileVersion(unsigned(m_nFileVersion));
}
