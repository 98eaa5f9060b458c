// The owning maps of the catalogue tree: catalogues, object entries and attachment headers,
// each ordered by a key of narrow characters.
#pragma once

#include "ZRCatalogMgrExport.h"

#include <map>
#include <string>

class ZRCatalog;
class ZRCatalogMultimediaHeader;
class ZRCatalogObjectHeader;

// Keys compare byte by byte. A map owns what it maps: ClearAll, and the destructor through it,
// delete every value. Maps are not copied, since a copy would own the same objects twice.
class ZRCATALOGMGR_API ZRCatalogMap : public std::map<std::string, ZRCatalog*>
{
public:
    ZRCatalogMap() = default;
    ZRCatalogMap(const ZRCatalogMap&) = delete;
    ZRCatalogMap& operator=(const ZRCatalogMap&) = delete;
    virtual ~ZRCatalogMap();
    void ClearAll();
};

// The object entries of one catalogue file, keyed by upper-case object name.
class ZRCATALOGMGR_API ZRCatalogObjectMap : public std::map<std::string, ZRCatalogObjectHeader*>
{
public:
    ZRCatalogObjectMap() = default;
    ZRCatalogObjectMap(const ZRCatalogObjectMap&) = delete;
    ZRCatalogObjectMap& operator=(const ZRCatalogObjectMap&) = delete;
    virtual ~ZRCatalogObjectMap();
    void ClearAll();
};

class ZRCATALOGMGR_API ZRCatalogMultimediaMap
    : public std::map<std::string, ZRCatalogMultimediaHeader*>
{
public:
    ZRCatalogMultimediaMap() = default;
    ZRCatalogMultimediaMap(const ZRCatalogMultimediaMap&) = delete;
    ZRCatalogMultimediaMap& operator=(const ZRCatalogMultimediaMap&) = delete;
    virtual ~ZRCatalogMultimediaMap();
    void ClearAll();
};
