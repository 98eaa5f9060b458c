// ZRParFileManager, the index of every material catalogue below the configured roots, kept in
// the cache file "MaterialCache.dat" so that a start rescans only what changed.
#pragma once

#include "ZRMaterialDirectory.h"
#include "ZRMaterialServerExport.h"
#include "ZRParFileDirectory.h"
#include "ZRString.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ZRMaterial;
class ZRParFile;
class ZRProgressBar;

// One index serves the process. Roots keep their spelling from the settings (backslashes and
// drive letters reach the file system through zr::NativePath); catalogue paths are the root
// followed by the names found on disk, and both are compared only in folded form. Not
// copyable: the index owns its catalogues.
class ZRMATERIALSERVER_API ZRParFileManager
{
public:
    // Walk modes of TraverseParFiles.
    enum ETraverseMode
    {
        TRAVERSE_CREATE = 0,
        TRAVERSE_UPDATE = 1,
        TRAVERSE_COUNT = 2,
        TRAVERSE_ADD = 3
    };

    ZRParFileManager();
    ~ZRParFileManager();
    ZRParFileManager(const ZRParFileManager&) = delete;
    ZRParFileManager& operator=(const ZRParFileManager&) = delete;

    // "ParMainRoot" (default: the installation "Path" with "Dat\Texture\Par") without a
    // trailing separator; empty when "Path" is empty.
    static ZRString GetParFileMainRoot();
    // "CacheFileName"; its default lies in the main root, or in the cache folder when the main
    // root is empty.
    static ZRString GetCacheFileName();
    // True for "DEFAULT" in any case.
    static bool IsDefaultName(const ZRString& name);

    int GetParFileRootCount() const { return int(m_aRoots.size()); }
    // Path and display name of a root; index from 0 to the count - 1 (empty beyond).
    ZRString GetParFileRootPath(int index) const;
    ZRString GetParFileRootName(int index) const;

    // Reads the roots, then loads the cache and rescans the catalogues that changed (or
    // indexes all anew when asked or when the cache cannot be read), rewrites the cache when
    // anything was indexed, and builds the name table. Always true.
    bool Update(bool rebuild);
    // Walks the folder (".tex" and ".prv" folders left out) in the given mode; true when a
    // catalogue was added or rescanned.
    bool TraverseParFiles(const ZRString& root, ZRParFileDirectory& files, int mode,
                          unsigned& counter, ZRProgressBar* bar = nullptr);
    unsigned CountParFiles();
    bool CreateParFileTable(ZRProgressBar* bar = nullptr);
    bool UpdateParFileTable(ZRProgressBar* bar = nullptr);
    // False when the cache cannot be opened or read to its end (the directory is then empty).
    bool LoadParFileTable();
    // Writes the cache beside its file and replaces it; false when that fails.
    bool SaveParFileTable();
    bool BuildMaterialDirectory(ZRProgressBar* bar);
    bool CleanupParFileTable();

    ZRParFile* GetParFile(const ZRString& path);
    // A new material (owned by the caller) from the first catalogue holding the name, or from
    // the given catalogue only; null when not found or its definition cannot be loaded.
    ZRMaterial* GetMaterial(const ZRString& name, ZRParFile* file = nullptr);
    // The material's definition anew, from the catalogue or else the first holding its name.
    bool ReloadMaterial(ZRMaterial* material, ZRParFile* file = nullptr);
    // Catalogue texts stay loaded from Begin to End; End drops every catalogue's names and
    // text.
    void BeginGetMaterials();
    void EndGetMaterials();
    bool MaterialExists(const ZRString& name, ZRString* parFilePath = nullptr) const;
    // Appends the catalogue of every entry of the name in table order; true when any.
    bool GetAllMaterialInstances(const ZRString& name, std::vector<ZRParFile*>& files) const;

    // Changing catalogues with the index kept in step. Paths name catalogue files or folders
    // as stored (either separator); a catalogue is found by its folded path. Every change of
    // materials tells the main window's search index (ZRUpdateParIndexer) with the catalogue's
    // path. Operations on catalogues that are not indexed give false and change nothing,
    // except AddMaterial, which creates the catalogue, and AddParFile.
    bool AddMaterial(ZRMaterial* material, const ZRString& path);
    // Fails before anything is removed when the new name belongs to another material.
    bool ReplaceMaterial(ZRMaterial* oldMaterial, ZRMaterial* newMaterial, const ZRString& path);
    bool DeleteMaterial(const ZRString& name, const ZRString& path);
    // Indexes the file (a missing or foreign one with no names); false when it is indexed.
    bool AddParFile(const ZRString& path);
    // Reads the catalogue's names anew into the name table; the cache is written by the next
    // Update, which finds the new time stamp.
    bool UpdateParFile(const ZRString& path);
    bool UpdateParFile(ZRParFile* file);
    bool CopyParFile(const ZRString& source, const ZRString& target);
    bool MoveParFile(const ZRString& source, const ZRString& target);
    // Deletes the catalogue, its picture, the files directly in its own ".tex" and ".prv"
    // folders when its materials name them, and those folders when they are empty then.
    bool DeleteParFile(const ZRString& path);
    // Copies the folder to the target folder (made when missing; the user is asked before a
    // file is replaced) and indexes the catalogues there.
    bool CopyCatalog(const ZRString& source, const ZRString& target);
    // Moves or renames the folder to the target path (which must not exist) and keys its
    // catalogues by their new paths.
    bool MoveCatalog(const ZRString& source, const ZRString& target);

    ZRParFileDirectory& GetParFileDirectory() { return m_cParFileDirectory; }
    const ZRParFileDirectory& GetParFileDirectory() const { return m_cParFileDirectory; }
    ZRMaterialDirectory& GetMaterialDirectory() { return m_cMaterialDirectory; }
    const ZRMaterialDirectory& GetMaterialDirectory() const { return m_cMaterialDirectory; }

protected:
    // Reads "ParFiles" (default: the main root): fields "path#name" separated by ";".
    void GetParFileRoots();

private:
    // A catalogue the count of an update found, in walk order: its path as the index keeps it
    // and its modification time (when its status could be read).
    struct WalkedParFile
    {
        std::string stored;
        int64_t stamp;
        bool statKnown;
    };

    // One folder of a walk: `native` is its file-system path, `stored` its path as the index
    // keeps it.
    bool WalkParFolder(const std::string& native, const std::string& stored,
                       ZRParFileDirectory& files, int mode, unsigned& counter, ZRProgressBar* bar);
    // For a place the walk reached through a link (or a root): its real place and, when a
    // root holds that place, its path below the first such root; unchanged otherwise.
    void RealWalkPath(std::string& native, std::string& stored) const;
    // One catalogue of a walk; `walked`, when given, holds its status read by the count.
    bool IndexParFile(const std::string& native, const std::string& stored,
                      ZRParFileDirectory& files, int mode, unsigned& counter, ZRProgressBar* bar,
                      const WalkedParFile* walked = nullptr);
    // Indexes the catalogues of the recorded walk in create mode, reading them on several
    // threads.
    bool CreateFromWalk(ZRProgressBar* bar);
    // Loads the definition of the entry into the material and reads it.
    bool LoadDefinition(ZRMaterial& material, const ZRString& name, uint32_t offset,
                        ZRParFile* file);

    // The catalogue's entries of the name table anew from its file.
    void RefreshParFile(ZRParFile* file);
    // Removes the catalogue from both tables and deletes it.
    void ForgetParFile(ZRParFile* file);

    // The cache file of the update running, else read from the settings.
    ZRString CacheFilePath() const;

    ZRParFileDirectory m_cParFileDirectory;
    ZRMaterialDirectory m_cMaterialDirectory;
    std::vector<std::pair<ZRString, ZRString>> m_aRoots;
    bool m_bFreeBuffer = true;
    // Device and inode of the folders of the walk running.
    std::set<std::pair<uint64_t, uint64_t>> m_aWalkedFolders;
    std::vector<WalkedParFile> m_aWalked;
    bool m_bRecordWalk = false;
    bool m_bRecordStatus = false;
    bool m_bWalkRecorded = false;
    // The catalogues of the index by key while an update walks.
    struct WalkKeys;
    const WalkKeys* m_pWalkKeys = nullptr;
    ZRString m_strCacheFileName;
};
