// ZRExtMaterialServer, the server that hands out materials by name from its cache and the
// catalogue index, exports them into catalogues and keeps a project's own materials, with the
// material paths, families and groups around the names.
#pragma once

#include "ZRMaterialDirectory.h"
#include "ZRMaterialGroup.h"
#include "ZRMaterialServerExport.h"
#include "ZRString.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class COleDateTime;
class ZRArchive;
class ZRMaterial;
class ZRParFile;
class ZRParFileManager;

// Materials are reference counted: each one delivered carries a new reference for the caller,
// who gives it back with ZRMaterial::Release; the last release deletes it from the cache. The
// cache owns its materials and may hold several entries of one name (catalogues, the
// project's own materials) and null entries for names that no catalogue holds. Not copyable:
// a copy would delete the shared materials a second time.
class ZRMATERIALSERVER_API ZRExtMaterialServer
{
public:
    using MaterialCache = std::multimap<ZRString, ZRMaterial*>;

    // The index is not owned; with history the recently used materials are kept.
    explicit ZRExtMaterialServer(ZRParFileManager* index = nullptr, bool history = false);
    virtual ~ZRExtMaterialServer();
    ZRExtMaterialServer(const ZRExtMaterialServer&) = delete;
    ZRExtMaterialServer& operator=(const ZRExtMaterialServer&) = delete;

    MaterialCache& GetMaterialCache() { return m_cMaterialCache; }
    ZRParFileManager* GetParFileManager() const { return m_pParFileManager; }
    int GetParFileRootCount() const;
    ZRString GetParFileRootDir(int index) const;
    ZRString GetParFileRootName(int index) const;

    // Lookups: true when a material was delivered (with one new reference, bitmaps loaded as
    // asked, this server set); the out pointer is null otherwise. An empty name stands for
    // "NoName"; invalid names (IsMaterialNameValid) give false without a search.
    bool GetMaterial(ZRMaterial** material, const ZRString& name, bool loadTexture,
                     bool loadPreview);
    // Appends the material, or every member of a compacted family name ("Tile*") in name
    // order; true only when every lookup delivered.
    bool GetMaterial(std::vector<ZRMaterial*>* materials, const ZRString& name, bool loadTexture,
                     bool loadPreview);
    // The material, or the first member of a compacted family name.
    bool GetMaterialInstance(ZRMaterial** material, const ZRString& name, bool loadTexture,
                             bool loadPreview);
    // The material of that name from that catalogue (found by path in the index's table).
    bool GetParFileMaterial(ZRMaterial** material, const ZRString& name, ZRParFile* file,
                            bool loadTexture, bool loadPreview);
    bool GetParFileMaterial(ZRMaterial** material, const ZRString& name, const ZRString& path,
                            bool loadTexture, bool loadPreview);
    // Every material of the catalogue, names in order without regard to case.
    bool GetParFileMaterials(std::vector<ZRMaterial*>* materials, const ZRString& path,
                             bool loadTexture, bool loadPreview);
    bool GetAllMaterialInstances(const ZRString& name, std::vector<ZRParFile*>& files) const;
    // Whether the index holds the name; the first catalogue's path when asked.
    bool MaterialExists(const ZRString& name, ZRString* path) const;
    bool IsMaterialInCache(const ZRString& name, ZRMaterial** material) const;
    bool IsMaterialInCache(const ZRMaterial* material) const;

    // Cache maintenance. Adding fills a remembered failed lookup of the name; adding a
    // material already first under its name gives false. Reference counts do not change.
    bool AddMaterialToCache(ZRMaterial* material);
    // Destroys the material and removes its entry; false when it is not cached under its name.
    bool DeleteMaterial(ZRMaterial* material);
    void DeleteAllLoadedMaterials();
    // The first cached material (key order) with equal attributes within the tolerance and
    // the same collection base name; no new reference.
    bool FindSimilarMaterialInCache(const ZRMaterial* material, ZRMaterial** found,
                                    double tolerance) const;

    // Export into a new catalogue (written beside and moved into place).
    bool BeginExportMaterialToParFile(const ZRString& path, bool withPictures);
    bool ExportMaterialToParFile(const ZRString& name);
    bool EndExportMaterialToParFile();
    bool ExportListOfMaterialToParFile(const std::set<ZRString>& names, const ZRString& path,
                                       bool withPictures);

    // The project's stream "\Materials": writes the named materials, or reads materials that
    // become local and are found first under their names. A damaged stream keeps what was read
    // and logs a warning naming the project; a project without the stream stays silent.
    void Serialize(ZRArchive& archive, const std::set<ZRString>& names, bool serializeTextures,
                   const ZRString& projectPath);

    // Catalogue paths ("catalogue>name") and their display form.
    static bool SplitMatDirectory(ZRString path, ZRString* catalogue, ZRString* name);
    static ZRString MakeMatDirectory(const ZRString& catalogue, const ZRString& name);
    // "<root name> > <folders> > <Catalogue>" below the first matching root; empty without.
    ZRString GetDirectoryTreePath(const ZRString& path) const;

    // Families: members "Base/007", the family "Base*".
    static bool IsExpandedPolyName(const ZRString& name, ZRString* base, ZRString* number);
    static bool CompactPolyName(ZRString& name);
    static bool IsCompactedPolyName(const ZRString& name, ZRString* base);
    static bool ExpandPolyName(ZRString& name, int number);
    static bool MakePolyName(ZRString& name, int number);
    static bool IncreaseMaterialName(ZRString& name);
    static bool IsMaterialNameValid(const ZRString& name);
    // The member names of a family path (optionally "catalogue>family"), in name order.
    bool GetPolyMaterialNames(const ZRString& familyPath, std::vector<ZRString>& names) const;
    bool GetRandomPolyMaterialName(ZRString& name, const ZRString& familyPath) const;

    // Material groups from the group table text.
    ZRString GetMatGroupInternalName(const ZRString& displayName) const;
    ZRString GetMatGroupDisplayName(const ZRString& internalName) const;
    ZRString GetMatGroupDisplayName(int index) const;
    int GetMatGroupDisplayNameCount() const { return int(m_cMaterialGroups.size()); }
    int GetMatGroupOrder(const ZRString& internalName) const;
    void GetMatGroupOrderVector(std::vector<int>& orders) const;

    // Catalogue files and folders for the material browser. A path names a catalogue file or
    // folder; a ">name" part is cut off where noted. Changes are refused on write-protected
    // catalogues and leave the file work to the index.

    // True unless the path and every folder above it up to a catalogue root exist and are
    // writable; paths outside every root are read-only (">name" cut off).
    bool IsCatalogFileReadOnly(ZRString path) const;
    // The same with the hidden mark: true when the path or a folder above it up to a root is
    // missing or hidden, or when it lies outside every root.
    bool IsCatalogHidden(ZRString path) const;
    // "bold" of the folder's "info.ini" begins with "1"; false for a ".par" path or without
    // the file.
    bool IsCatalogBold(ZRString path) const;
    // "version" of the folder's "info.ini"; false for a ".par" path or without the file.
    bool GetCatalogVersion(ZRString path, ZRString& version) const;
    // Sets or clears read-only on the path and everything below it; false when it is missing.
    bool SetCatalogFileReadOnly(const ZRString& path, bool readOnly);
    // Sets or clears hidden on a folder and every folder below it; false for anything else.
    bool SetCatalogHidden(const ZRString& path, bool hidden);
    // Writes "bold" into the folder's "info.ini" (made when missing); false for a ".par" path.
    bool SetCatalogBold(const ZRString& path, bool bold);
    // A ".par" path that is indexed, or exists and gets indexed.
    bool CheckParFile(const ZRString& path);
    // A new catalogue holding the header only, indexed; false when the path exists.
    bool CreateNewParFile(const ZRString& path);
    // A new folder (with missing parents); false when the path exists.
    bool CreateNewCatalog(const ZRString& path);
    // Deletes a catalogue through the index, or a folder with its catalogues, subfolders,
    // "info.ini" and "icon.jpg"; false when write-protected or when anything failed.
    bool DeleteCatalogFile(const ZRString& path);
    // Copies or moves a catalogue (".par") or a folder through the index; after a move the
    // cached materials are read anew from where their catalogues now lie.
    bool MoveCatalogFile(const ZRString& from, const ZRString& to, bool copy);
    bool AddParFileMaterial(ZRMaterial* material, const ZRString& path, bool unused = false);
    bool DeleteParFileMaterial(const ZRString& name, const ZRString& path);
    // On success the old material takes the new one's values, keeping its server and
    // references, so that everybody holding it sees them.
    bool ReplaceParFileMaterial(ZRMaterial* oldMaterial, ZRMaterial* newMaterial,
                                const ZRString& path);
    // "catalogue>name" to "catalogue>name"; with copy the source stays and may be
    // write-protected. Cached materials of the source name are read anew from the target.
    bool MoveParFileMaterial(const ZRString& from, const ZRString& to, bool copy);
    // The user's own catalogue folder below the main root.
    ZRString GetPersonalParFolder() const;
    // Up to n ".par" paths below the folder, depth first, each folder's in order without regard
    // to case; the number in the vector.
    static int FindNParFiles(const ZRString& folder, std::vector<ZRString>& files, int n);

    // Search over the index's name table in slices: SearchBegin prepares the words, each
    // SearchNext examines up to `step` entries (0: all) and delivers at most one material
    // (with a reference for the caller, or null when the slice found none); false once the
    // table is done. The index must not change during a search.
    void SearchBegin(const ZRString& text, unsigned step);
    unsigned SearchGetRange() const;
    bool SearchNext(ZRMaterial** material, unsigned& counter);

    // The recently used materials, oldest first, at most 100, kept in the settings.
    bool LoadHistoryList();
    bool SaveHistoryList();
    bool AddToHistory(ZRMaterial* material);
    int GetHistoryListSize() const { return int(m_aHistory.size()); }
    // False for an index outside the list or an entry without time.
    bool GetHistoryEntry(int index, ZRString& name, ZRString& catalogue, COleDateTime& time) const;
    void ClearHistory();

protected:
    // Every search word is found in some word of the candidate.
    bool SearchMatch(ZRString candidate) const;
    // The whole text matches the pattern, "*" matching any run; without case sensitivity A-Z
    // equal a-z; a stop character other than 0 ends both like the end of the text.
    static bool SearchWild(const char* text, const char* pattern, bool caseSensitive, char stop);

private:
    struct SearchToken
    {
        ZRString text;
        bool wildcard = false;
        int length = 0;
    };

    // Every search word is found in some word of a candidate already lower-cased and with its
    // letters replaced.
    bool SearchMatchPrepared(std::string_view candidate) const;
    // The name table's names lower-cased, letters replaced, in table order in one text; entry
    // i is [offsets[i], offsets[i + 1]). Made again when the table changed.
    void PrepareSearchText();
    // Whether the entry at the position matches (its name, or else its catalogue's path).
    bool SearchEntryMatches(size_t position);

    // Shared walk of IsCatalogFileReadOnly and IsCatalogHidden.
    bool IsCatalogMarked(ZRString path, unsigned long attribute) const;
    // Whether the path is one of the catalogue roots.
    bool IsCatalogRoot(const ZRString& path) const;

    // Sets the out pointer to null and gives the name to look up; false for an invalid one.
    static bool PrepareLookup(ZRMaterial** material, const ZRString& name, ZRString& lookup);
    // Reference, bitmaps and server of a delivered material.
    void Deliver(ZRMaterial* material, bool loadTexture, bool loadPreview);
    void InitMaterialGroups();
    void SerializeStore(ZRArchive& archive, const std::set<ZRString>& names, bool serializeTextures,
                        const ZRString& projectPath);
    void SerializeLoad(ZRArchive& archive, const ZRString& project);

    ZRParFileManager* m_pParFileManager;
    MaterialCache m_cMaterialCache;
    std::map<ZRString, ZRMaterialGroup> m_cMaterialGroups;
    std::vector<ZRString> m_aHistory;
    ZRString m_strSearchText;
    unsigned m_nSearchStep = 0;
    std::vector<SearchToken> m_aSearchTokens;
    // The position in the name table.
    size_t m_nSearchPosition = 0;
    // Whether each catalogue's path matched, so that a path is split once per search.
    std::unordered_map<const ZRParFile*, bool> m_cSearchPathMatches;
    // Catalogues whose paths match: their entries match whatever their names.
    bool m_bSearchAnyPathMatches = false;
    // The longest text that every matching name holds (some piece of one search word), or
    // empty when there is none to look for.
    std::string m_strSearchKey;
    std::string m_strSearchNames;
    std::vector<uint32_t> m_aSearchOffsets;
    uint64_t m_nSearchTextGeneration = ~uint64_t(0);
    bool m_bSearching = false;
    bool m_bHistoryEnabled;
    std::set<ZRString> m_cExportList;
    ZRString m_strExportPath;
    bool m_bExportWithPictures = false;
};
