// The iterators of the catalogue tree: over the catalogues of a map, over the object entries of
// a catalogue file, and over the direct sub-folders of one folder catalogue.
#pragma once

#include "ZRCatalogMaps.h"
#include "ZRCatalogMgrExport.h"
#include "ZRString.h"

namespace zr
{
// Steps through a map in key order. The current value is null at the end and without a map;
// stepping back from the first entry reaches the end, stepping on from the end stays there.
template <class Map, class Value> class CatalogMapCursor
{
public:
    explicit CatalogMapCursor(Map* map = nullptr) : m_pMap(map)
    {
        if (m_pMap)
            m_pos = m_pMap->begin();
    }

    Value* operator*() const { return m_pMap && m_pos != m_pMap->end() ? m_pos->second : nullptr; }
    // The current value without a test for the end.
    Value* operator->() const { return m_pos->second; }

    bool operator==(const CatalogMapCursor& other) const { return **this == *other; }
    bool operator!=(const CatalogMapCursor& other) const { return !(*this == other); }
    bool operator==(const Value* value) const { return **this == value; }
    bool operator!=(const Value* value) const { return !(*this == value); }

protected:
    void Next()
    {
        if (m_pMap && m_pos != m_pMap->end())
            ++m_pos;
    }
    void Previous()
    {
        if (!m_pMap)
            return;
        if (m_pos == m_pMap->begin())
            m_pos = m_pMap->end();
        else
            --m_pos;
    }

    Map* m_pMap;
    typename Map::iterator m_pos{};
};
} // namespace zr

// The catalogues of a ZRCatalogMap.
class CatalogIterator : public zr::CatalogMapCursor<ZRCatalogMap, ZRCatalog>
{
public:
    explicit CatalogIterator(ZRCatalogMap* map = nullptr) : CatalogMapCursor(map) {}

    CatalogIterator& operator++()
    {
        Next();
        return *this;
    }
    CatalogIterator operator++(int)
    {
        CatalogIterator before = *this;
        Next();
        return before;
    }
    CatalogIterator& operator--()
    {
        Previous();
        return *this;
    }
    CatalogIterator operator--(int)
    {
        CatalogIterator before = *this;
        Previous();
        return before;
    }

    // Steps to the next entry and takes the one it was on out of the map; the catalogue itself
    // is not deleted (it is the caller's now).
    void Remove()
    {
        if (!m_pMap || m_pos == m_pMap->end())
            return;
        m_pos = m_pMap->erase(m_pos);
    }
};

// The object entries of a catalogue file.
class CatalogObjectIterator : public zr::CatalogMapCursor<ZRCatalogObjectMap, ZRCatalogObjectHeader>
{
public:
    explicit CatalogObjectIterator(ZRCatalogObjectMap* map = nullptr) : CatalogMapCursor(map) {}

    CatalogObjectIterator& operator++()
    {
        Next();
        return *this;
    }
    CatalogObjectIterator operator++(int)
    {
        CatalogObjectIterator before = *this;
        Next();
        return before;
    }
    CatalogObjectIterator& operator--()
    {
        Previous();
        return *this;
    }
    CatalogObjectIterator operator--(int)
    {
        CatalogObjectIterator before = *this;
        Previous();
        return before;
    }
};

// The direct sub-folders of the folder catalogue `name` in the manager's map of folder
// catalogues: the keys that begin with the name (case ignored), go on with one backslash and
// hold no further one. The walk starts at the entry whose key is the name itself and ends at the
// first key that does not begin with it, so that "Bath Extra" and "Bathroom" are passed over
// and "Bath\Tubs\Acrylic" is not a direct sub-folder of "Bath".
class ZRCATALOGMGR_API SubCatalogIterator
{
public:
    SubCatalogIterator() = default;
    SubCatalogIterator(ZRCatalogMap* map, const ZRString& name);

    ZRCatalog* operator*() const;
    ZRCatalog* operator->() const { return m_pos->second; }
    SubCatalogIterator& operator++();
    SubCatalogIterator operator++(int);

    bool operator==(const SubCatalogIterator& other) const { return **this == *other; }
    bool operator!=(const SubCatalogIterator& other) const { return !(*this == other); }
    bool operator==(const ZRCatalog* catalog) const { return **this == catalog; }
    bool operator!=(const ZRCatalog* catalog) const { return !(*this == catalog); }

private:
    // Moves to the next direct sub-folder, or to the end.
    void Advance();

    ZRCatalogMap* m_pMap = nullptr;
    ZRString m_strPrefix;
    ZRCatalogMap::iterator m_pos{};
};
