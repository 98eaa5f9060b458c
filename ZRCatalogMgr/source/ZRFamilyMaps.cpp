// The family maps and the family cache: ownership and the links between indexes and the cache.
#include "ZRFamilyMaps.h"

ZRFamilyInfoMap::~ZRFamilyInfoMap() = default;

ZRFamilyGroupInfoMap::~ZRFamilyGroupInfoMap()
{
    if (m_pCache)
        m_pCache->Detach(this);
}

const ZRFamilyInfo* ZRFamilyGroupInfoMap::FindFamily(const ZRString& name) const
{
    for (const auto& group : *this)
    {
        auto family = group.second->find(name);
        if (family != group.second->end())
            return family->second.get();
    }
    return nullptr;
}

ZRFamilyCache::~ZRFamilyCache()
{
    Clear();
}

void ZRFamilyCache::Erase(EntryMap::iterator entry)
{
    ZRFamilyGroupInfoMap* index = entry->second;
    m_cEntries.erase(entry);
    if (!index)
        return;
    index->m_pCache = nullptr;
    index->m_strCacheKey.Empty();
    if (index->m_bOwnedByCache)
    {
        index->m_bOwnedByCache = false;
        delete index;
    }
}

void ZRFamilyCache::Detach(ZRFamilyGroupInfoMap* index)
{
    auto entry = m_cEntries.find(index->m_strCacheKey);
    if (entry != m_cEntries.end() && entry->second == index)
        m_cEntries.erase(entry);
    index->m_pCache = nullptr;
    index->m_strCacheKey.Empty();
    index->m_bOwnedByCache = false;
}

void ZRFamilyCache::Set(const ZRString& key, ZRFamilyGroupInfoMap* index)
{
    auto entry = m_cEntries.find(key);
    if (entry != m_cEntries.end() && entry->second == index)
        return;
    bool owned = false;
    if (index && index->m_pCache)
    {
        // Ownership moves with the index; taken off its entry, it is not deleted.
        owned = index->m_bOwnedByCache;
        index->m_bOwnedByCache = false;
        index->m_pCache->Detach(index);
    }
    entry = m_cEntries.find(key);
    if (entry != m_cEntries.end())
        Erase(entry);
    if (!index)
        return;
    m_cEntries.emplace(key, index);
    index->m_pCache = this;
    index->m_strCacheKey = key;
    index->m_bOwnedByCache = owned;
}

void ZRFamilyCache::Adopt(const ZRString& key, std::unique_ptr<ZRFamilyGroupInfoMap> index)
{
    ZRFamilyGroupInfoMap* adopted = index.release();
    Set(key, adopted);
    if (adopted)
        adopted->m_bOwnedByCache = true;
}

std::unique_ptr<ZRFamilyGroupInfoMap> ZRFamilyCache::Release(const ZRString& key)
{
    auto entry = m_cEntries.find(key);
    if (entry == m_cEntries.end() || !entry->second || !entry->second->m_bOwnedByCache)
        return nullptr;
    entry->second->m_bOwnedByCache = false;
    return std::unique_ptr<ZRFamilyGroupInfoMap>(entry->second);
}

bool ZRFamilyCache::Remove(const ZRString& key)
{
    auto entry = m_cEntries.find(key);
    if (entry == m_cEntries.end())
        return false;
    Erase(entry);
    return true;
}

void ZRFamilyCache::Clear()
{
    while (!m_cEntries.empty())
        Erase(m_cEntries.begin());
}

ZRFamilyGroupInfoMap* ZRFamilyCache::Find(const ZRString& key) const
{
    auto entry = m_cEntries.find(key);
    return entry == m_cEntries.end() ? nullptr : entry->second;
}
