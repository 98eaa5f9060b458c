// ZRCatalogDir, a catalogue folder: the ".pob" catalogue files in one folder below a catalogue
// root, and the routing of object paths to them.
#pragma once

#include "ZRCatalog.h"
#include "ZRCatalogMgrExport.h"

#include <set>
#include <vector>

class ZRCatalogFile;

// A folder catalogue owns its catalogue files, filed under their upper-case names. It is
// scanned once, on the first enumeration, count or lookup; sub-folders are catalogues of their
// own, which the catalogue manager keeps beside it under "<name>\<sub-folder>".
class ZRCATALOGMGR_API ZRCatalogDir : public ZRCatalog
{
    DECLARE_SERIAL(ZRCatalogDir)

public:
    ZRCatalogDir();
    ~ZRCatalogDir() override;

    CatalogIterator EnumCatalogs() override;
    unsigned CountCatalogs() override;
    ZRCatalog* FindCatalog(const ZRString& name) override;
    // Scans the folder once: present, the folder's read-only attribute (unless already
    // read-only), and one catalogue file per ".pob" file, in name order. Loaded also when the
    // folder is missing.
    void Load() override;
    bool Save() override;
    bool SaveAs(const ZRString& name) override;
    bool Close() override;
    // Forgets the catalogue files and deletes the folder with everything in it; false with last
    // error 12 when the folder cannot be deleted.
    bool Delete() override;
    bool Rename(const ZRString& name) override;
    bool Flush() override;

    // Routed operations: the path "file\object" names a catalogue file of this folder and an
    // object in it (leading backslashes are dropped; the object part may hold backslashes).
    // A read-only folder adds nothing; adding into a file that is not there yet creates it.
    ZRCatalogObjectHeader* AddObject(const ZRString& path, ZRGeoEntity* object, ZRModel* model,
                                     bool overwrite, bool save, bool createPreview) override;
    // The file's DeleteObject, then its Save; true when both succeed.
    bool DeleteObject(const ZRString& path) override;
    bool RenameObject(const ZRString& oldName, const ZRString& newName, ZRModel* model) override;
    const ZRCatalogObjectHeader* LoadObject(const ZRString& path) override;
    ZRGeoEntity* LoadObject(const ZRString& path, ZRModel* model) override;
    ZRGeoEntity* LoadFamilyObject(const ZRString& path, const ZRString& familyName,
                                  const ZRString& familyIndexName, ZRModel* model) override;

    // Families. AddToFamilyCache loads the folder and files each catalogue file's families
    // (sub-folders are catalogues of their own). The queries look at the catalogue files as
    // they are (the folder is not loaded for them), then at every folder below this one
    // ("<name>\...", any depth) in the application's catalogue manager.
    bool AddToFamilyCache(ZRFamilyCache& cache) override;
    bool HasFamily() override;
    bool HasFamilyGroup(const ZRString& group) override;

    // The direct sub-folders in the application's catalogue manager (empty without one).
    virtual SubCatalogIterator EnumSubCatalogs();
    virtual unsigned CountSubCatalogs();
    // Whether a catalogue file of this folder or of a folder below passes IsFileRelevant.
    virtual bool IsDirRelevant(const ZRString& familyGroup, const std::set<ZRString>* indexNames);

    // A new, unloaded catalogue file for `name` (extension removed, trimmed), filed under its
    // upper-case name; a name already filed gives the file filed first. Null with last error 11
    // (and message 3058 when reporting) for a name that is not a valid file name.
    ZRCatalogFile* CreateCatalogFile(const ZRString& name, const ZRString& pathName,
                                     const ZRString& label, bool readOnly, bool hidden);
    // The filed catalogue file, loaded; when not filed, a new one when `create` is set and the
    // folder is not read-only; else null. The folder is not scanned first.
    ZRCatalogFile* LoadCatalogFile(const ZRString& name, const ZRString& pathName, bool create);
    // Splits the path into catalogue-file name and object name and gives the filed file (null
    // when none). The folder is not scanned by this.
    ZRCatalog* GetChildCatalog(const ZRString& path, ZRString& catalogName, ZRString& objectName);
    // Forgets the catalogue file (after scanning the folder); the file on disk stays.
    void RemoveFile(const ZRString& name);
    // Files the catalogue file filed under `oldName` under its own name now (after the file
    // was renamed); false when it is not filed under `oldName` or its new name is taken.
    bool RenameFile(const ZRString& oldName, ZRCatalog* file);
    // Scans a folder again that was missing at its last scan (a drive connected since); true
    // when the folder is present now.
    bool Reload();

protected:
    ZRCatalogMap m_cFiles;

private:
    bool FindFamily();
    bool FindFamilyGroup(const ZRString& group);
    bool FindIndexes(const ZRString& familyGroup, const std::set<ZRString>* indexNames);
    // The folders below this one in the application's catalogue manager, in name order.
    std::vector<ZRCatalogDir*> Descendants() const;
};
