// ZRParFileDirectory, the catalogues of the index by folded path, owning their ZRParFile.
#pragma once

#include "ZRMaterialServerExport.h"
#include "ZRString.h"

#include <map>
#include <memory>
#include <string>

class CArchive;
class ZRParFile;

// Keys are the full paths by the one rule of path keys (zr::PathKey: either separator, letter
// case folded) in byte order; each ZRParFile keeps the path as spelt on disk for its file
// operations. Not copyable: the directory owns its catalogues.
class ZRMATERIALSERVER_API ZRParFileDirectory : public std::map<ZRString, ZRParFile*>
{
public:
    ZRParFileDirectory() = default;
    ~ZRParFileDirectory();
    ZRParFileDirectory(const ZRParFileDirectory&) = delete;
    ZRParFileDirectory& operator=(const ZRParFileDirectory&) = delete;

    // The key of a path (zr::PathKey).
    static ZRString MakeKey(const ZRString& path);

    // The entry of the path (compared folded); end() when there is none.
    iterator FindParFile(const ZRString& path);
    const_iterator FindParFile(const ZRString& path) const;
    // Inserts the catalogue under its folded path; false (nothing inserted, the catalogue
    // stays the caller's) when that key is present.
    bool AddParFile(ZRParFile* file);
    // Moves the catalogue from the key of `oldPath` (its own path when empty) to the key of
    // its current path; false without a catalogue, when the old key is unknown, or when
    // another catalogue holds the new key (this one then stays at the old key).
    bool UpdateParFile(ZRParFile* file, const ZRString& oldPath);
    // Deletes every catalogue and empties the map.
    void DeleteContent();
    // Drops every catalogue's names and text, keeping the catalogues.
    void CleanUp();
    // Deletes the catalogues not visited; clears the flag of the others.
    void DeleteNotVisited();
    // The cache file's layout: version 1, count, then one record per catalogue in key order.
    // Loading replaces the content, inserting each record under the key of its path.
    void Serialize(CArchive& archive);
    // Loads the content from the bytes of a cache file in one pass, as Serialize would from
    // an archive over them: every length and count is checked against the bytes left
    // (CArchiveException::endOfFile naming fileName otherwise, the content then empty). A
    // record whose names are all in the narrow form keeps them in `bytes` rather than in
    // strings (ZRParFile::SetCachedNames).
    void LoadCache(const std::shared_ptr<const std::string>& bytes, const std::string& fileName);
    // The bytes Serialize stores, made without an archive.
    std::string SaveCache() const;
};
