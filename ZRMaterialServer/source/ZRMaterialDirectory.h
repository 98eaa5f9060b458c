// ZRMaterialDirectory, every material name of the indexed catalogues with the catalogue and
// offset of its definition, and ZRPositionParFile, one such place.
#pragma once

#include "ZRMaterialServerExport.h"
#include "ZRString.h"

#include <cstdint>
#include <map>

class ZRParFile;
class ZRParFileDirectory;
class ZRProgressBar;

// Where a definition stands: the offset in the catalogue's text and the catalogue (not owned).
class ZRMATERIALSERVER_API ZRPositionParFile
{
public:
    ZRPositionParFile() = default;
    ZRPositionParFile(uint32_t offset, ZRParFile* file) : m_nOffset(offset), m_pParFile(file) {}

    uint32_t m_nOffset = 0;
    ZRParFile* m_pParFile = nullptr;
};

// Names in exact byte order; entries of one name stand in the order they were added.
class ZRMATERIALSERVER_API ZRMaterialDirectory : public std::multimap<ZRString, ZRPositionParFile>
{
public:
    // Empties itself and adds every catalogue in key order, one bar step each over 0.5 to 1.
    void Build(const ZRParFileDirectory& files, ZRProgressBar* bar);
    // One entry per name of the catalogue's loaded list, in list order.
    void AddParFile(ZRParFile* file);
    void RemoveParFile(ZRParFile* file);
    // With a catalogue: the entry of the name in that catalogue; without one there, end() when
    // `demand` is set, else the first entry of the name. Without a catalogue: the first entry.
    const_iterator Find(const ZRString& name, const ZRParFile* file, bool demand) const;
    // One line "name\toffset\tcatalogue path" per entry; nothing when the file cannot be made.
    void Dump(const ZRString& path) const;
};
