// ZRCatalogFile, one ".pob" catalogue file: a compound file with the catalogue's description,
// one header per object and, per object, its data, preview picture and attachment streams.
#pragma once

#include "ZRCatalog.h"
#include "ZRCatalogMgrExport.h"
#include "ZRFamilyMaps.h"

#include <ctime>
#include <memory>
#include <set>
#include <string>

class ZRArchive;

// Streams of the file: "\ModelInfo" (the texts "Tavrimo CAD Ver : ", the program version,
// "Catlog Ver : " and the catalogue version), "\StandardAttributes" (an int32 count and the
// entry headers in key order; older files call it "\StandardAttribs"), "Objects\<name>" (an
// entry's object), "Bitmaps\<name>_BMP" (its preview picture) and the attachments below
// "Multimedia\". No file stays open between calls.
class ZRCATALOGMGR_API ZRCatalogFile : public ZRCatalog
{
    DECLARE_SERIAL(ZRCatalogFile)

public:
    ZRCatalogFile();
    // Deletes the family index (which leaves the family cache) and the entries.
    ~ZRCatalogFile() override;

    CatalogObjectIterator EnumObjects() override;
    unsigned CountObjects() override;
    ZRCatalogObjectHeader* FindObject(const ZRString& name) override;
    // Loaded: the present flag of the load; otherwise whether the file exists.
    bool IsPresent() const override;
    // Reads the headers once. A missing file stays unloaded; an unreadable one too (the failure
    // is shown when error reporting is on) and keeps no entry of it.
    void Load() override;
    // Writes the headers and the objects of changed entries; nothing when unmodified (true).
    // The file is written beside and put in place of the old one once complete, so a failure
    // (false, shown when reporting) leaves the previous file as it was. A file on disk that has
    // not been read yet is read first, so that saving never drops its entries.
    bool Save() override;
    // Save, then every entry gives up its cached object.
    bool Flush() override;
    // Forgets every entry; the next use reads the file again.
    bool Close() override;
    const ZRCatalogObjectHeader* LoadObject(const ZRString& name) override;
    // The object of the entry read into the model; null for a missing entry or file and after a
    // failure (shown when reporting).
    ZRGeoEntity* LoadObject(const ZRString& name, ZRModel* model) override;
    // The first entry in key order of the family and family index (case ignored), read into the
    // model; `name` is only the folder's routing.
    ZRGeoEntity* LoadFamilyObject(const ZRString& name, const ZRString& familyName,
                                  const ZRString& familyIndexName, ZRModel* model) override;

    // Editing. Failures give false or null with the reason as last error: 1 read-only file
    // (AddObject, with message 61861 when reporting), 11 empty object name (AddObject with
    // message 3059 when reporting).
    //
    // Files the object under its own name, trimmed (the object is renamed to it); `name` is
    // only the folder's routing. A name in use is replaced when `overwrite` is set, error
    // reporting is off or the user agrees (message 3092); otherwise null. With `save` the file
    // is saved at once and the entry gives up the object (deleted unless someone else holds
    // it); null when the save fails.
    ZRCatalogObjectHeader* AddObject(const ZRString& name, ZRGeoEntity* object, ZRModel* model,
                                     bool overwrite, bool save, bool createPreview) override;
    // Deletes the entry's object and preview streams from the file on disk (written beside and
    // put in place) and forgets the entry; the header list changes with the next Save. False
    // for a read-only file, an entry not filed (the file is not loaded for this) and when the
    // file cannot be changed (the entry then stays).
    bool DeleteObject(const ZRString& name) override;
    // Gives the entry and its object the new name (trimmed) and saves the file with a new
    // preview. The same name is true at once; a name of another entry is refused. False when
    // the save fails; the entry then keeps its name.
    bool RenameObject(const ZRString& oldName, const ZRString& newName, ZRModel* model) override;
    // Renames the ".pob" file and its companion pictures (".jpg", ".bmp", ".tga", ".tif", found
    // without regard to case) to `newName` in the same folder. Last errors: 5 read-only, 4 no
    // file, 7 a file of the new name exists, 8 the rename failed, 11 not a valid file name. The
    // file's families are filed in the manager's cache again in every case.
    bool Rename(const ZRString& newName) override;
    // Deletes the ".pob" file. Last errors: 4 no file, 5 read-only or not deletable. The node
    // stays in its folder until the folder's RemoveFile.
    bool Delete() override;
    // Changes the texts of an entry and its object (and the entry's name to `newName`,
    // trimmed) and saves the file keeping its preview picture. False as RenameObject.
    virtual bool ChangeObjectAtributes(const ZRString& oldName, const ZRString& newName,
                                       const ZRString& articleNo, const ZRString& declText,
                                       const ZRString& explText, const ZRString& familyGroup,
                                       const ZRString& familyName, const ZRString& familyIndexName,
                                       const ZRString& dllName, const ZRString& manufacturer,
                                       const ZRString& countFlag, ZRModel* model);
    // Trims the name in place; false with last error 11 when nothing is left.
    static bool CorrectObjectName(ZRString& name);

    // Families. AddToFamilyCache (re)builds the file's index from its entries (loading the
    // file) and files it under "<folder name>\<file name>", or, when no entry belongs to a
    // family, drops the index. The queries only look at the index as it is.
    bool AddToFamilyCache(ZRFamilyCache& cache) override;
    bool HasFamily() override;
    // An empty group asks for the group "EMPTY".
    bool HasFamilyGroup(const ZRString& group) override;
    // With a group: whether the index has that group; else true without index names, or when
    // a family of that name has every wanted index name. False without a (non-empty) index.
    bool IsFamilyRelevant(const ZRString& familyName, const ZRString& familyGroup,
                          const std::set<ZRString>* indexNames) const;
    // As IsFamilyRelevant, for any family of the file.
    bool IsFileRelevant(const ZRString& familyGroup, const std::set<ZRString>* indexNames) const;
    // The index; null when the file holds no family (or was not indexed yet).
    const ZRFamilyGroupInfoMap* FamilyIndex() const { return m_pFamilyIndex.get(); }
    // Replaces the index (the previous one is deleted).
    void SetFamilyIndex(std::unique_ptr<ZRFamilyGroupInfoMap> index);

    // The stream name ("file;stream") of the first entry's preview picture, read from the file
    // without loading the entries; empty for a file without entries or one that cannot be read
    // (shown only when both reportErrors and error reporting are on).
    virtual ZRString IconFileName(bool reportErrors);
    // Whether the first entry in key order has a family name.
    virtual bool IsFamilySet();

    // The file's last modification time; 0 when it is missing.
    std::time_t Date() const;
    // The second text of "\ModelInfo" as read.
    const ZRString& ProgramVersion() const { return m_strProgramVersion; }

protected:
    // False when present is empty or smaller than wanted; else true for an empty wanted set,
    // otherwise whether present holds every wanted name.
    static bool CompareFamilyIndices(const std::set<ZRString>& wanted,
                                     const std::set<ZRString>& present);
    // Files a header under the upper-case name of its object; false (nothing filed) when that
    // name is taken. The header's parent and error reporting become this file's.
    bool FileHeader(ZRCatalogObjectHeader* header);
    // Reads the "\ModelInfo" texts and opens the attributes stream (the new name first).
    void ReadModelInfo(ZRArchive& archive);
    static ZRString AttributesStreamName(ZRArchive& archive);

    ZRString m_strProgramVersion;
    ZRString m_strIconFileName;
    ZRCatalogObjectMap m_cObjects;
    std::unique_ptr<ZRFamilyGroupInfoMap> m_pFamilyIndex;

private:
    // The entry filed under the upper-case name, loading the file first; null when absent.
    ZRCatalogObjectHeader* FiledHeader(const ZRString& name);
    // Files the header under the upper-case form of its (new) name instead of `oldKey`.
    void RefileHeader(ZRCatalogObjectHeader* header, const std::string& oldKey);
    // The object of the entry loaded into the model for an edit, carrying the entry's
    // attributes when its record brought none.
    ZRGeoEntity* LoadForEdit(ZRCatalogObjectHeader* header, const ZRString& name, ZRModel* model);
};
