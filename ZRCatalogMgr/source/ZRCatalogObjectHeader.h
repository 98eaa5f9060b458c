// ZRCatalogObjectHeader, one object entry of a catalogue file: its standard attributes, the
// names of its streams, its preview settings and, after a change, the object itself.
#pragma once

#include "ZRBaseObject.h"
#include "ZRCatalogMgrExport.h"
#include "ZRStdAttribs.h"
#include "ZRString.h"

class ZRArchive;
class ZRCatalog;
class ZRCube;
class ZRGeoEntity;
class ZRIOStream;
class ZRModel;

// The stored record (class schema 3): the archive version of the entry (an int32, or the two
// int16 values 3 and 0 for version 73), the name of the object's stream below "Objects\", a
// reserved text, the user-group byte, the automatic-preview flag and mode (int32), the two
// preview angles (doubles) and the standard attributes record. In the stored attributes the
// catalogue name, catalogue-file name and icon file name are empty; a loaded entry gets them
// back from where its file lies.
class ZRCATALOGMGR_API ZRCatalogObjectHeader : public ZRBaseObject
{
    DECLARE_SERIAL(ZRCatalogObjectHeader)

public:
    // Entries above this archive version are never loaded.
    static constexpr int NewestFileVersion = 81;
    // Size in pixels of the preview pictures rendered when an entry is saved.
    static constexpr int PreviewSize = 140;

    // An entry being read: the version catalogue files are written with now.
    ZRCatalogObjectHeader();
    // A new entry; with both object and model, Set(object, model).
    ZRCatalogObjectHeader(int fileVersion, ZRCatalog* parent, ZRGeoEntity* object, ZRModel* model);
    // Releases the cached object (deleted when no other holder is left).
    ~ZRCatalogObjectHeader() override;
    ZRCatalogObjectHeader(const ZRCatalogObjectHeader&) = delete;
    ZRCatalogObjectHeader& operator=(const ZRCatalogObjectHeader&) = delete;

    // Caches the object (one reference held) for the model; with an object, the attributes
    // become a copy of its standard attributes and its automatic-preview flag and mode are
    // taken over.
    void Set(ZRGeoEntity* object, ZRModel* model);
    // Releases the cached object and forgets the model.
    void DropObject();
    ZRGeoEntity* CachedObject() const { return m_pObject; }
    ZRModel* CachedModel() const { return m_pModel; }

    // Reads the object of the entry into the model (or hands out the cached one, or a copy of
    // it for another model); null for entries older than version 3 and newer than 81 (message
    // 3206 with error reporting on), for a stream that holds no geometry entity or none of a
    // registered kind. Archive failures pass on to the caller.
    ZRGeoEntity* LoadObject(ZRModel* model, ZRArchive& archive);
    // The cached object for its own model, or a copy of it placed in another model; null when
    // nothing is cached.
    ZRGeoEntity* LoadCachedObject(ZRModel* model);
    // Deletes the object and preview streams of the entry; false for entries older than 3.
    bool DeleteObject(ZRArchive& archive);
    using ZRBaseObject::Serialize;
    // Reading takes the record; writing also writes the cached object with its preview picture
    // and attachment.
    void Serialize(ZRArchive& archive, ZRIOStream& stream) override;

    const ZRString& Name() const { return m_cAttribs.Name(); }
    const ZRString& DeclText() const { return m_cAttribs.DeclText(); }
    const ZRString& ExplText() const { return m_cAttribs.ExplText(); }
    const ZRString& DllName() const { return m_cAttribs.DllName(); }
    const ZRString& ClassName() const { return m_cAttribs.ClassName(); }
    const ZRString& CatalogName() const { return m_cAttribs.CatalogName(); }
    const ZRString& CatalogFileName() const { return m_cAttribs.CatalogFileName(); }
    const ZRString& IconFileName() const { return m_cAttribs.IconFileName(); }
    const ZRString& HelpFileName() const { return m_cAttribs.HelpFileName(); }
    const ZRString& Key() const { return m_cAttribs.Key(); }
    const ZRString& FamilyName() const { return m_cAttribs.FamilyName(); }
    const ZRString& FamilyIndexName() const { return m_cAttribs.FamilyIndexName(); }
    const ZRCube& ExtentsOriginal() const { return m_cAttribs.ExtentsOriginal(); }
    const ZRStdAttribs& Attribs() const { return m_cAttribs; }
    ZRString FamilyGroup() const { return m_cAttribs.FamilyGroup(); }
    ZRString ManufacturerName() const { return m_cAttribs.ManufacturerName(); }
    bool IsFamilySet() const { return !m_cAttribs.FamilyName().IsEmpty(); }
    const ZRString& GeoFileName() const { return m_strGeoFileName; }
    bool IsUserGroup() const { return m_bUserGroup; }
    int AutoBitmap() const { return m_nAutoBitmap; }
    int AutoBitmapMode() const { return m_nAutoBitmapMode; }
    double XAngle() const { return m_dXAngle; }
    double ZAngle() const { return m_dZAngle; }
    int FileVersion() const { return m_nFileVersion; }
    ZRCatalog* Parent() const { return m_pParent; }
    bool IsErrorReportingEnabled() const { return m_bErrorReporting; }
    bool IsFutureVersion() const { return m_nFileVersion > NewestFileVersion; }
    bool IsCreatePreview() const { return m_bCreatePreview; }

    // Each setter marks the parent catalogue modified first.
    void SetName(const ZRString& v);
    void SetDeclText(const ZRString& v);
    void SetExplText(const ZRString& v);
    void SetDllName(const ZRString& v);
    void SetClassName(const ZRString& v);
    void SetCatalogName(const ZRString& v);
    void SetCatalogFileName(const ZRString& v);
    void SetIconFileName(const ZRString& v);
    void SetKey(const ZRString& v);
    void SetFamilyGroup(const ZRString& v);
    void SetFamilyName(const ZRString& v);
    void SetFamilyIndexName(const ZRString& v);
    void SetHelpFileName(const ZRString& v);
    void SetManufacturerName(const ZRString& v);
    void SetExtentsOriginal(const ZRCube& v);
    void SetUserGroup(bool v);
    void SetGeoFileName(const ZRString& v);
    void SetAutoBitmap(int v);
    void SetAutoBitmapMode(int v);
    void SetXAngle(double v);
    void SetZAngle(double v);
    void SetAttribs(const ZRStdAttribs& v);
    void SetParentModified();
    void SetParent(ZRCatalog* parent) { m_pParent = parent; }
    void EnableErrorReporting(bool enable) { m_bErrorReporting = enable; }
    void SetCreatePreview(bool create) { m_bCreatePreview = create; }
    // The absolute path of the entry's catalogue file; empty without a parent.
    void GetAbsPath(ZRString& path) const;

    // Plain files that saving may copy into catalogue files. An object's icon or help file
    // name that is a plain path is embedded only when the user chose that file in this run:
    // the dialogs that let the user pick a picture or an attachment register it here. A path
    // that came with an object out of another file is never read.
    static void AllowEmbedding(const ZRString& path);
    static bool IsEmbeddingAllowed(const ZRString& path);

private:
    // The writing part of the record that concerns the cached object: preview picture,
    // attachment and extents; failures are reported and the saving goes on.
    void StoreObjectFiles(ZRArchive& archive);
    void StorePreview(ZRArchive& archive, const ZRString& ownIcon);
    void StoreAttachment(ZRArchive& archive);
    // After a load: icon and help names that point into a catalogue file name this archive;
    // plain paths read from the file are dropped.
    void AdoptStreamNames(ZRGeoEntity& object, const ZRArchive& archive) const;

    ZRCatalog* m_pParent = nullptr;
    int m_nFileVersion;
    ZRStdAttribs m_cAttribs;
    ZRModel* m_pModel = nullptr;
    ZRGeoEntity* m_pObject = nullptr;
    ZRString m_strGeoFileName;
    ZRString m_strReserved;
    bool m_bUserGroup = false;
    int m_nAutoBitmap = 0;
    int m_nAutoBitmapMode = 0;
    double m_dXAngle = 0.0;
    double m_dZAngle = 0.0;
    bool m_bErrorReporting = true;
    bool m_bCreatePreview = true;
};
