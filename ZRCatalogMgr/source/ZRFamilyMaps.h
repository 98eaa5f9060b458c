// The family index of catalogue files and the manager's family cache: family records, the maps
// of families and family groups, and the cache from catalogue-file key to index.
#pragma once

#include "ZRCatalogMgrExport.h"
#include "ZRString.h"

#include <cstddef>
#include <map>
#include <memory>
#include <set>

class ZRFamilyCache;

// One family within one catalogue file: its name and the index names of its members (both in
// upper case) and the icon file name of the first member met.
struct ZRFamilyInfo
{
    ZRString name;
    std::set<ZRString> indexes;
    ZRString icon;
};

// Family name (upper case) to record; owns the records. Keys compare byte by byte.
class ZRCATALOGMGR_API ZRFamilyInfoMap : public std::map<ZRString, std::unique_ptr<ZRFamilyInfo>>
{
public:
    ZRFamilyInfoMap() = default;
    ZRFamilyInfoMap(const ZRFamilyInfoMap&) = delete;
    ZRFamilyInfoMap& operator=(const ZRFamilyInfoMap&) = delete;
    virtual ~ZRFamilyInfoMap();
};

// Family group (upper case; "EMPTY" for members without a group) to its families: the family
// index of one catalogue file. An index filed in a family cache leaves it when it is destroyed,
// so the cache never points to an index that is gone.
class ZRCATALOGMGR_API ZRFamilyGroupInfoMap
    : public std::map<ZRString, std::unique_ptr<ZRFamilyInfoMap>>
{
public:
    // The group key of members without a family group.
    static constexpr const char* EmptyGroup = "EMPTY";

    ZRFamilyGroupInfoMap() = default;
    ZRFamilyGroupInfoMap(const ZRFamilyGroupInfoMap&) = delete;
    ZRFamilyGroupInfoMap& operator=(const ZRFamilyGroupInfoMap&) = delete;
    virtual ~ZRFamilyGroupInfoMap();

    // The family of that name in any group; null when there is none.
    const ZRFamilyInfo* FindFamily(const ZRString& name) const;
    // The cache that files this index and its key there; null and empty when it is in none.
    ZRFamilyCache* Cache() const { return m_pCache; }
    const ZRString& CacheKey() const { return m_strCacheKey; }

private:
    friend class ZRFamilyCache;
    ZRFamilyCache* m_pCache = nullptr;
    ZRString m_strCacheKey;
    bool m_bOwnedByCache = false;
};

// Catalogue-file key (catalogue name, a backslash, file name) to the family index of that file.
// The index belongs to its catalogue file, which the cache only points to; an index read from
// the cache file belongs to the cache until a catalogue file takes it over (Release). Each index
// is filed under one key at most.
class ZRCATALOGMGR_API ZRFamilyCache
{
public:
    using EntryMap = std::map<ZRString, ZRFamilyGroupInfoMap*>;

    ZRFamilyCache() = default;
    ZRFamilyCache(const ZRFamilyCache&) = delete;
    ZRFamilyCache& operator=(const ZRFamilyCache&) = delete;
    // Clear.
    ~ZRFamilyCache();

    // Files the index (which stays its owner's) under the key. The entry there before is
    // replaced (its index deleted when the cache owns it), and the index leaves the entry or
    // cache it was filed in before. Null removes the entry.
    void Set(const ZRString& key, ZRFamilyGroupInfoMap* index);
    // As Set, the cache owning the index.
    void Adopt(const ZRString& key, std::unique_ptr<ZRFamilyGroupInfoMap> index);
    // Hands an index the cache owns over to the caller; it stays filed. Null when the key is not
    // filed or its index is someone else's.
    std::unique_ptr<ZRFamilyGroupInfoMap> Release(const ZRString& key);
    // Removes the entry (deleting an index the cache owns); false when there is none.
    bool Remove(const ZRString& key);
    // Removes every entry.
    void Clear();

    ZRFamilyGroupInfoMap* Find(const ZRString& key) const;
    std::size_t Size() const { return m_cEntries.size(); }
    bool IsEmpty() const { return m_cEntries.empty(); }
    // The entries in ascending key order.
    const EntryMap& Entries() const { return m_cEntries; }
    EntryMap::const_iterator begin() const { return m_cEntries.begin(); }
    EntryMap::const_iterator end() const { return m_cEntries.end(); }

private:
    friend class ZRFamilyGroupInfoMap;
    // Takes the index off its entry without deleting it.
    void Detach(ZRFamilyGroupInfoMap* index);
    void Erase(EntryMap::iterator entry);

    EntryMap m_cEntries;
};
