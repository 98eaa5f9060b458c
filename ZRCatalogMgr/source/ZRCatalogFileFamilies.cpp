// ZRCatalogFile: the family index built from the entries, and the questions family browsing
// asks of it.
#include "ZRCatalogFile.h"

#include "CatalogServices.h"
#include "ZRCatalogObjectHeader.h"

#include <algorithm>

void ZRCatalogFile::SetFamilyIndex(std::unique_ptr<ZRFamilyGroupInfoMap> index)
{
    m_pFamilyIndex = std::move(index);
}

bool ZRCatalogFile::AddToFamilyCache(ZRFamilyCache& cache)
{
    Load();
    if (m_pFamilyIndex)
        m_pFamilyIndex->clear();
    else
        m_pFamilyIndex = std::make_unique<ZRFamilyGroupInfoMap>();
    for (auto& entry : m_cObjects)
    {
        const ZRCatalogObjectHeader* header = entry.second;
        if (header->FamilyName().IsEmpty() || header->FamilyIndexName().IsEmpty())
            continue;
        ZRString group = zr::UpperCase(header->FamilyGroup());
        if (group.IsEmpty())
            group = ZRFamilyGroupInfoMap::EmptyGroup;
        const ZRString family = zr::UpperCase(header->FamilyName());
        std::unique_ptr<ZRFamilyInfoMap>& families = (*m_pFamilyIndex)[group];
        if (!families)
            families = std::make_unique<ZRFamilyInfoMap>();
        std::unique_ptr<ZRFamilyInfo>& record = (*families)[family];
        if (!record)
        {
            record = std::make_unique<ZRFamilyInfo>();
            record->name = family;
            record->icon = header->IconFileName();
        }
        record->indexes.insert(zr::UpperCase(header->FamilyIndexName()));
    }
    if (m_pFamilyIndex->empty())
    {
        // Deleting the index takes it out of any cache that files it.
        m_pFamilyIndex.reset();
        return true;
    }
    cache.Set(m_pParent ? ZRString(m_pParent->Name() + "\\" + m_strName) : m_strName,
              m_pFamilyIndex.get());
    return true;
}

bool ZRCatalogFile::HasFamily()
{
    return m_pFamilyIndex && !m_pFamilyIndex->empty();
}

bool ZRCatalogFile::HasFamilyGroup(const ZRString& group)
{
    const ZRString key =
        group.IsEmpty() ? ZRString(ZRFamilyGroupInfoMap::EmptyGroup) : zr::UpperCase(group);
    return m_pFamilyIndex && m_pFamilyIndex->count(key) != 0;
}

bool ZRCatalogFile::CompareFamilyIndices(const std::set<ZRString>& wanted,
                                         const std::set<ZRString>& present)
{
    if (present.empty() || present.size() < wanted.size())
        return false;
    return std::includes(present.begin(), present.end(), wanted.begin(), wanted.end());
}

bool ZRCatalogFile::IsFamilyRelevant(const ZRString& familyName, const ZRString& familyGroup,
                                     const std::set<ZRString>* indexNames) const
{
    if (!m_pFamilyIndex || m_pFamilyIndex->empty())
        return false;
    if (!familyGroup.IsEmpty())
        return m_pFamilyIndex->count(familyGroup) != 0;
    if (!indexNames)
        return true;
    for (const auto& group : *m_pFamilyIndex)
    {
        auto family = group.second->find(familyName);
        if (family != group.second->end() &&
            CompareFamilyIndices(*indexNames, family->second->indexes))
            return true;
    }
    return false;
}

bool ZRCatalogFile::IsFileRelevant(const ZRString& familyGroup,
                                   const std::set<ZRString>* indexNames) const
{
    if (!m_pFamilyIndex)
        return false;
    if (!familyGroup.IsEmpty())
        return m_pFamilyIndex->count(familyGroup) != 0;
    if (!indexNames)
        return true;
    for (const auto& group : *m_pFamilyIndex)
        for (const auto& family : *group.second)
            if (CompareFamilyIndices(*indexNames, family.second->indexes))
                return true;
    return false;
}
