// The owning catalogue maps: deleting their values.
#include "ZRCatalogMaps.h"

#include "ZRCatalog.h"
#include "ZRCatalogMultimediaHeader.h"
#include "ZRCatalogObjectHeader.h"

namespace
{
// Empties the map first, so that a value's destructor never finds itself still mapped.
template <class Map> void DeleteValues(Map& map)
{
    Map taken;
    taken.swap(map);
    for (auto& entry : taken)
        delete entry.second;
}
} // namespace

ZRCatalogMap::~ZRCatalogMap()
{
    ClearAll();
}

void ZRCatalogMap::ClearAll()
{
    DeleteValues(static_cast<std::map<std::string, ZRCatalog*>&>(*this));
}

ZRCatalogObjectMap::~ZRCatalogObjectMap()
{
    ClearAll();
}

void ZRCatalogObjectMap::ClearAll()
{
    DeleteValues(static_cast<std::map<std::string, ZRCatalogObjectHeader*>&>(*this));
}

ZRCatalogMultimediaMap::~ZRCatalogMultimediaMap()
{
    ClearAll();
}

void ZRCatalogMultimediaMap::ClearAll()
{
    DeleteValues(static_cast<std::map<std::string, ZRCatalogMultimediaHeader*>&>(*this));
}
