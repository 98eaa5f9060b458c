// ZRCatalogMgr, the application's one catalogue manager: the catalogue roots, the folder
// catalogues found below them, and objects loaded from catalogues into scenes.
#pragma once

#include "ZRCatalogMaps.h"
#include "ZRCatalogMgrExport.h"
#include "ZRFamilyMaps.h"
#include "ZRModel.h"
#include "ZRString.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

class CArchive;
class CWnd;
class ZRCatalog;
class ZRCatalogDir;
class ZRCatalogFile;
class ZRCatalogObjectHeader;
class ZRGeoEntity;
class CatalogIterator;

// A catalogue is a folder below one of the roots named by the settings "CatRoot" and
// "CatMainRoot" (in "Common\Directories"); its name is its path relative to the root with
// backslashes, in the case found on disk. The first root that supplies a name wins. The manager
// is itself a model: the scratch model that objects are loaded into when a caller names none
// (its undo recording is off).
class ZRCATALOGMGR_API ZRCatalogMgr : public ZRModel
{
    DECLARE_DYNAMIC(ZRCatalogMgr)

public:
    static constexpr const char* DirectoriesKey = "Common\\Directories";
    static constexpr const char* ObjectBrowserKey = "Velmora\\Settings\\Browsers\\ObjectBrowser";

    // Text resources the manager shows.
    static constexpr unsigned NoRootText = 3557;
    static constexpr unsigned CreatingProgressText = 3573;
    static constexpr unsigned ScanningProgressText = 3576;
    static constexpr unsigned NoLabelText = 3807;
    static constexpr unsigned InsertMediumText = 3446;

    // The family cache: where its file is named, where a rebuild is requested, and the texts
    // and user messages of a rebuild (28 before a forced one, 29 before a requested one).
    static constexpr const char* FamilyFilesKey = "Common\\Files\\FamilyBrowser";
    static constexpr const char* FamilyBrowserKey = "Velmora\\Settings\\Browsers\\FamilyBrowser";
    static constexpr unsigned RebuildWaitText = 3577;
    static constexpr unsigned ForcedRebuildText = 3837;
    static constexpr unsigned RebuildText = 3819;
    static constexpr unsigned ForcedRebuildMessage = 28;
    static constexpr unsigned RebuildMessage = 29;

    // Scans the roots and prepares the scratch model.
    ZRCatalogMgr();
    ~ZRCatalogMgr() override;

    // Forgets everything and scans again, with both switches back on.
    void Reset();
    using ZRModel::Initialize;

    void EnableFamilyCache(bool enable) { m_bFamilyCacheEnabled = enable; }
    bool IsFamilyCacheEnabled() const { return m_bFamilyCacheEnabled; }
    // Whether the cache holds what its file holds (or a complete rebuild).
    bool IsFamilyCacheLoaded() const { return m_bFamilyCacheLoaded; }
    const ZRFamilyCache& FamilyCache() const { return m_cFamilyCache; }

    // Makes the families of every catalogue known: loads the cache file when the cache is not
    // loaded, and rebuilds the cache when force is set, the file cannot be loaded or the
    // setting "RescanFamilies" asks for it, once the user agrees (message 28 or 29; a message
    // switched off agrees). A rebuild the user cancels puts the previous file back and loads
    // it. The last argument is not used. Always true.
    bool ScanForFamilies(CWnd* parent, bool force, bool);
    // Empties the cache and moves its file to the backup name (the previous backup is
    // deleted); false when there was no file to move.
    bool ResetFamilyCache();
    // Files the families of a saved catalogue file in the cache and writes the cache file;
    // false when the switch is off, the cache cannot be loaded or the file not be written.
    bool UpdateFamilyCacheFile(ZRCatalogFile* file);
    // Takes the catalogue file's index out of the cache (filed under "<catalogue>\<file>").
    // False for no file, the switch off, or an entry that is not the file's; true when the
    // file has no index or the cache is not loaded.
    bool RemoveFromFamilyCache(ZRCatalogFile* file);
    // Off: no message boxes and no prompts.
    void EnableErrorReporting(bool enable) { m_bErrorReporting = enable; }
    bool IsErrorReportingEnabled() const { return m_bErrorReporting; }
    ZRModel* Model() { return this; }
    ZRString GetMainRoot() const { return m_strMainRoot; }
    unsigned CountCatalogs() const { return unsigned(m_cCatalogs.size()); }
    // The validated roots in scan order, the main root first.
    const std::vector<ZRString>& GetRoots() const { return m_aRoots; }
    // "root\ -> name" for every folder passed over because an earlier root has its name.
    const std::vector<ZRString>& GetDuplicates() const { return m_aDuplicates; }
    // The map of catalogues (name to catalogue, byte order).
    ZRCatalogMap* CatalogMap() { return &m_cCatalogs; }

    // The setting "UseSameDir" of the object browser (false when missing).
    bool IsUseSameDir();
    void SetUseSameDir(bool use);

    CatalogIterator EnumCatalogs();
    // Lookups by exact name; an empty name or one not in the map gives null, "", false.
    ZRCatalogDir* FindCatalogDir(const ZRString& name);
    ZRString GetCatlogDir(const ZRString& name);
    ZRString GetCatlogLabel(const ZRString& name);
    bool GetCatlogReadOnly(const ZRString& name);
    bool GetCatlogPresent(const ZRString& name);
    // Loads the catalogue and gives its folder, label and flags; false for an unknown name.
    bool GetCatlogAttributes(const ZRString& name, ZRString& path, ZRString& label, bool& readOnly,
                             bool& present);
    // Splits a full path below a root into root (as spelt in the path), catalogue name and
    // catalogue-file name (empty when the path names a folder); false below no root.
    bool SplitPath(const ZRString& path, ZRString& root, ZRString& catalogName, ZRString& fileName);

    // A new folder catalogue "root\name"; null (and an entry in the duplicate list) when the
    // name is taken.
    ZRCatalogDir* CreateCatalogDir(const ZRString& name, const ZRString& root,
                                   const ZRString& label, bool readOnly, bool hidden);
    // Takes a catalogue the caller made; false with last error 6 when its name is taken.
    bool AddCatlog(ZRCatalog* catalog);
    // The catalogue of that name, loaded. A name not in the map gets a read-only entry below
    // the root (the main root when none is given), so that names from old documents still
    // resolve; names that would leave the root (absolute, with a drive or "..") give null.
    ZRCatalogDir* LoadCatalogDir(const ZRString& name, const ZRString& root);
    ZRCatalogFile* LoadCatalogFile(const ZRString& catalogName, const ZRString& fileName);
    bool SaveCatlog(const ZRString& name);
    bool CloseCatlog(const ZRString& name, bool save);
    // Always true: every catalogue file is saved when it changes.
    bool SaveCatalogs();
    // Forgets the catalogue and, with deleteFiles, deletes its folder first. Last errors: 4
    // unknown name, 1 read-only, 3 not present.
    bool DeleteCatalogDir(const ZRString& name, bool deleteFiles);

    // Reads the object into `model` (the manager's own model when null) and gives it the
    // catalogue and file names. A catalogue that is not present is asked for (insert the
    // medium, connect the drive) while the user answers OK; null with last error 3 when it
    // stays missing.
    ZRGeoEntity* LoadObject(const ZRString& catalogName, const ZRString& fileName,
                            const ZRString& objectName, ZRModel* model);
    // The entry without its object.
    const ZRCatalogObjectHeader* LoadCatalogObject(const ZRString& catalogName,
                                                   const ZRString& fileName,
                                                   const ZRString& objectName);
    bool AddObject(const ZRString& catalogName, const ZRString& objectPath, ZRGeoEntity* object,
                   ZRModel* model);
    // Without a catalogue name nothing is added.
    bool AddObject(const ZRString& objectPath, ZRGeoEntity* object, ZRModel* model);
    bool SaveObject(ZRGeoEntity* object, const ZRString& catalogName, const ZRString& objectPath,
                    const ZRString& text, bool flag);
    bool DeleteObject(const ZRString& catalogName, const ZRString& fileName,
                      const ZRString& objectName);
    // Offered for callers; they change nothing.
    bool RenameObject(const ZRString& catalogName, const ZRString& fileName,
                      const ZRString& objectName, const ZRString& newName);
    bool ReplaceObject(const ZRString& catalogName, const ZRString& fileName,
                       const ZRString& objectName, ZRGeoEntity* object);

protected:
    void Initialize();
    // Empties the family cache and then forgets every catalogue.
    void ClearAll();

    // The cache file: the setting "CacheFile", written back when missing as the main root
    // followed by "\FamilyCache.dat" (empty without a main root); with backup set, that path
    // with ".bak" in place of its extension.
    ZRString GetFamilyCacheFileName(bool backup);
    // Reads the cache file; false when it is missing, unreadable or damaged, or names a
    // catalogue file that a known catalogue lacks.
    bool LoadFamilyCache();
    // Writes the cache file beside the old one and puts it in place once complete.
    bool SaveFamilyCache();
    // Stores the cache, or loads it and gives every catalogue file found its index. Counts and
    // lengths are checked against the bytes that remain.
    bool SerializeFamilies(CArchive& archive);
    // Scans the catalogues again and files the families of every catalogue file, with a wait
    // dialog whose cancel button ends it (false, empty cache).
    bool RebuildFamilyCache(CWnd* parent);
    void ReadCatalogsInfo();
    void ValidateRoots();
    // Appends every folder below `folder` (depth first, name order) with its read-only and
    // hidden flags, inherited from the folders above; a folder beside a file of its name with
    // ".o96" is an old catalogue file and is passed over. Each folder is visited once, also
    // when links lead to it again. A cancel of the progress ends the folder's listing.
    void ScanCatPath(std::vector<ZRString>& paths, std::vector<bool>& readOnly,
                     std::vector<bool>& hidden, const ZRString& folder, bool topLevel,
                     bool parentReadOnly, bool parentHidden);

private:
    // Empties the scratch model and prepares it without a document, undo recording off.
    void PrepareScratchModel();
    // Notes the folder (its file-system form) as met in this scan; false when it was met
    // before or cannot be read.
    bool Visit(const std::string& native);
    // ScanCatPath with the folder's file-system form beside its stored form.
    void ScanFolder(std::vector<ZRString>& paths, std::vector<bool>& readOnly,
                    std::vector<bool>& hidden, const ZRString& folder, const std::string& native,
                    bool topLevel, bool parentReadOnly, bool parentHidden);

    // Declared first, so that it outlives the catalogue files whose indexes it points to.
    ZRFamilyCache m_cFamilyCache;
    bool m_bFamilyCacheLoaded = false;
    ZRCatalogMap m_cCatalogs;
    ZRString m_strMainRoot;
    bool m_bFamilyCacheEnabled = true;
    bool m_bErrorReporting = true;
    std::vector<ZRString> m_aRoots;
    std::vector<ZRString> m_aDuplicates;
    // Folders (device and inode) met during the current scan.
    std::set<std::pair<unsigned long long, unsigned long long>> m_cVisited;
};
