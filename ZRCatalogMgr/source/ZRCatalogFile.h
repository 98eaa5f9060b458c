// ZRCatalogFile, one ".pob" catalogue file: a compound file with the catalogue's description,
// one header per object and, per object, its data, preview picture and attachment streams.
#pragma once

#include "ZRCatalog.h"
#include "ZRCatalogMgrExport.h"

#include <ctime>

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
    // Files a header under the upper-case name of its object; false (nothing filed) when that
    // name is taken. The header's parent and error reporting become this file's.
    bool FileHeader(ZRCatalogObjectHeader* header);
    // Reads the "\ModelInfo" texts and opens the attributes stream (the new name first).
    void ReadModelInfo(ZRArchive& archive);
    static ZRString AttributesStreamName(ZRArchive& archive);

    ZRString m_strProgramVersion;
    ZRString m_strIconFileName;
    ZRCatalogObjectMap m_cObjects;
};
