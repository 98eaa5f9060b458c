// ZRCatalog, the node of the catalogue tree (a catalogue folder or a catalogue file), and the
// switch that chooses the format in which catalogue files are written.
#pragma once

#include "CObject.h"
#include "ZRCatalogIterators.h"
#include "ZRCatalogMgrExport.h"
#include "ZRString.h"

class ZRCatalogObjectHeader;
class ZRFamilyCache;
class ZRGeoEntity;
class ZRModel;

// Failures are reported through the calling thread's last error (GetLastError) together with a
// false or null result; with error reporting on they are also shown to the user. Names inside a
// node compare without regard to case by being filed under upper-case keys.
//
// The base supports nothing: every operation answers false, null, 0 or an empty iterator, and
// Save, SaveAs, Close, Delete, Rename and Flush also set the last error 9.
class ZRCATALOGMGR_API ZRCatalog : public CObject
{
    DECLARE_SERIAL(ZRCatalog)

public:
    // The last errors the catalogue classes set (platform numbers reused as reasons).
    enum LastError : unsigned
    {
        ErrorInvalidFunction = 1,
        ErrorPathNotFound = 3,
        ErrorTooManyOpenFiles = 4,
        ErrorAccessDenied = 5,
        ErrorInvalidHandle = 6,
        ErrorArenaTrashed = 7,
        ErrorNotEnoughMemory = 8,
        ErrorInvalidBlock = 9,
        ErrorBadFormat = 11,
        ErrorInvalidAccess = 12
    };

    // Modified, error reporting and material loading on; everything else empty or false.
    ZRCatalog();
    ~ZRCatalog() override;
    ZRCatalog(const ZRCatalog&) = delete;
    ZRCatalog& operator=(const ZRCatalog&) = delete;

    virtual bool HasFamilyGroup(const ZRString& group);
    virtual bool HasFamily();
    // Folder: the value "version" of the section "info" of the folder's "info.ini" (empty when
    // there is none; at most 255 characters), read on the first call after Init. File: the
    // catalogue version of its "\ModelInfo" once loaded.
    virtual const ZRString& Version() const;
    virtual CatalogIterator EnumCatalogs();
    virtual CatalogObjectIterator EnumObjects();
    virtual unsigned CountCatalogs();
    virtual unsigned CountObjects();
    virtual ZRCatalog* FindCatalog(const ZRString& name);
    virtual ZRCatalogObjectHeader* FindObject(const ZRString& name);
    // Once loaded the present flag of the load; before, whether a folder exists at the path.
    virtual bool IsPresent() const;
    virtual void Load();
    virtual bool Save();
    virtual bool SaveAs(const ZRString& name);
    virtual bool Close();
    virtual bool Delete();
    virtual bool Rename(const ZRString& name);
    virtual bool Flush();
    virtual ZRCatalogObjectHeader* AddObject(const ZRString& name, ZRGeoEntity* object,
                                             ZRModel* model, bool overwrite, bool save,
                                             bool createPreview);
    virtual bool DeleteObject(const ZRString& name);
    virtual bool RenameObject(const ZRString& oldName, const ZRString& newName, ZRModel* model);
    virtual const ZRCatalogObjectHeader* LoadObject(const ZRString& name);
    virtual ZRGeoEntity* LoadObject(const ZRString& name, ZRModel* model);
    virtual ZRGeoEntity* LoadFamilyObject(const ZRString& name, const ZRString& familyName,
                                          const ZRString& familyIndexName, ZRModel* model);
    virtual bool AddToFamilyCache(ZRFamilyCache& cache);

    // Sets the six fields, present and loaded false, modified true; the version is read anew
    // when it is first asked for.
    void Init(const ZRString& name, const ZRString& pathName, const ZRString& label, bool readOnly,
              bool hidden, ZRCatalog* parent);

    // Folder: the path relative to the catalogue root with backslashes. File: the file name
    // without extension.
    const ZRString& Name() const { return m_strName; }
    // Folder: the absolute folder path. File: the file name with ".pob" within its folder.
    const ZRString& PathName() const { return m_strPathName; }
    const ZRString& Label() const { return m_strLabel; }
    ZRCatalog* Parent() const { return m_pParent; }
    bool IsReadOnly() const { return m_bReadOnly; }
    bool IsHidden() const { return m_bHidden; }
    bool IsLoaded() const { return m_bLoaded; }
    bool IsModified() const { return m_bModified; }
    bool IsErrorReportingEnabled() const { return m_bErrorReporting; }
    bool IsLoadMaterialEnabled() const { return m_bLoadMaterial; }

    void SetName(const ZRString& name);
    void SetPathName(const ZRString& pathName);
    void SetLabel(const ZRString& label);
    void SetReadOnly(bool readOnly);
    void SetHidden(bool hidden);
    void SetModified(bool modified) { m_bModified = modified; }
    void EnableErrorReporting(bool enable) { m_bErrorReporting = enable; }
    void EnableLoadMaterial(bool enable) { m_bLoadMaterial = enable; }

    // With a parent: the parent's absolute path, a backslash and the path name; without: the
    // path name.
    void GetAbsPath(ZRString& path) const;
    // Creates the folder of the path name (one level) when missing and gives it the read-only
    // and hidden attributes the node asks for; false for an empty path or when it cannot be
    // made.
    bool MakePath();
    // Whether the path name (without one trailing separator) is an existing folder.
    bool IsDirectoryExists() const;

    // The catalogue format that catalogue files are written in: true writes the older format
    // (archive version 73, catalogue version "6.0"), false the current one (81, "8.0"). Only
    // catalogue files follow it; every other archive keeps writing the kernel's current version.
    static void SetSaveCatalogVersion7(bool older);
    static bool IsSaveCatalogVersion7();
    // The archive version that catalogue entries are written with now (81 or 73).
    static int SaveArchiveVersion();

protected:
    // As above; `attributes` receives the file-system attributes (all bits set when missing).
    bool IsDirectoryExists(unsigned long& attributes) const;

    ZRCatalog* m_pParent = nullptr;
    bool m_bModified = true;
    mutable ZRString m_strVersion;
    // Whether m_strVersion holds what Version gives (read from "info.ini" or the file).
    mutable bool m_bVersionKnown = false;
    ZRString m_strName;
    ZRString m_strPathName;
    ZRString m_strLabel;
    bool m_bReadOnly = false;
    bool m_bHidden = false;
    bool m_bPresent = false;
    bool m_bLoaded = false;
    bool m_bErrorReporting = true;
    bool m_bLoadMaterial = true;
};
