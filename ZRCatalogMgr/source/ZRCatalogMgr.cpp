// ZRCatalogMgr: construction, lookups by catalogue name, and loading, adding and deleting
// catalogue objects.
#include "ZRCatalogMgr.h"

#include "AfxMessageBox.h"
#include "CatalogServices.h"
#include "RegistryInfo.h"
#include "ZRCatalogDir.h"
#include "ZRCatalogFile.h"
#include "ZRCatalogObjectHeader.h"
#include "ZRFileString.h"
#include "ZRGeoEntity.h"
#include "ZRLogManager.h"
#include "ZRUndoManager.h"
#include "ZRWinError.h"

#include <strings.h>

IMPLEMENT_DYNAMIC(ZRCatalogMgr, ZRModel)

namespace
{
// A catalogue name that stays below its root: relative, without a drive and without "..".
bool StaysBelowRoot(const ZRString& name)
{
    const std::string text(static_cast<const char*>(name));
    if (text.empty() || text[0] == '\\' || text[0] == '/' || text.find(':') != std::string::npos)
        return false;
    size_t start = 0;
    while (start <= text.size())
    {
        const size_t end = text.find_first_of("\\/", start);
        const std::string part = text.substr(start, end == std::string::npos ? end : end - start);
        if (part == "..")
            return false;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return true;
}
} // namespace

ZRCatalogMgr::ZRCatalogMgr()
{
    ReadCatalogsInfo();
    PrepareScratchModel();
}

ZRCatalogMgr::~ZRCatalogMgr()
{
    ClearAll();
}

void ZRCatalogMgr::PrepareScratchModel()
{
    DeleteAll();
    ZRModel::Initialize(nullptr);
    if (UndoManager())
        UndoManager()->Enable(false);
}

void ZRCatalogMgr::Initialize()
{
    m_bFamilyCacheLoaded = false;
    m_bFamilyCacheEnabled = true;
    m_bErrorReporting = true;
    ReadCatalogsInfo();
    PrepareScratchModel();
}

void ZRCatalogMgr::Reset()
{
    ClearAll();
    Initialize();
}

void ZRCatalogMgr::ClearAll()
{
    m_cFamilyCache.Clear();
    m_bFamilyCacheLoaded = false;
    m_cCatalogs.ClearAll();
    DeleteAll();
    m_aRoots.clear();
}

bool ZRCatalogMgr::IsUseSameDir()
{
    bool use = false;
    RegistryInfo().GetValue(ObjectBrowserKey, "UseSameDir", use, false, true);
    return use;
}

void ZRCatalogMgr::SetUseSameDir(bool use)
{
    RegistryInfo().SetValue(ObjectBrowserKey, "UseSameDir", use);
}

CatalogIterator ZRCatalogMgr::EnumCatalogs()
{
    return CatalogIterator(&m_cCatalogs);
}

ZRCatalogDir* ZRCatalogMgr::FindCatalogDir(const ZRString& name)
{
    if (name.IsEmpty())
        return nullptr;
    auto it = m_cCatalogs.find(std::string(static_cast<const char*>(name)));
    return it == m_cCatalogs.end() ? nullptr : dynamic_cast<ZRCatalogDir*>(it->second);
}

namespace
{
ZRCatalog* Lookup(ZRCatalogMap& map, const ZRString& name)
{
    auto it = map.find(std::string(static_cast<const char*>(name)));
    return it == map.end() ? nullptr : it->second;
}
} // namespace

ZRString ZRCatalogMgr::GetCatlogDir(const ZRString& name)
{
    ZRCatalog* catalog = Lookup(m_cCatalogs, name);
    return catalog ? catalog->PathName() : ZRString();
}

ZRString ZRCatalogMgr::GetCatlogLabel(const ZRString& name)
{
    ZRCatalog* catalog = Lookup(m_cCatalogs, name);
    return catalog ? catalog->Label() : ZRString();
}

bool ZRCatalogMgr::GetCatlogReadOnly(const ZRString& name)
{
    ZRCatalog* catalog = Lookup(m_cCatalogs, name);
    return catalog && catalog->IsReadOnly();
}

bool ZRCatalogMgr::GetCatlogPresent(const ZRString& name)
{
    ZRCatalog* catalog = Lookup(m_cCatalogs, name);
    return catalog && catalog->IsPresent();
}

bool ZRCatalogMgr::GetCatlogAttributes(const ZRString& name, ZRString& path, ZRString& label,
                                       bool& readOnly, bool& present)
{
    ZRCatalog* catalog = name.IsEmpty() ? nullptr : Lookup(m_cCatalogs, name);
    if (!catalog)
        return false;
    if (!catalog->IsLoaded())
        catalog->Load();
    path = catalog->PathName();
    label = catalog->Label();
    readOnly = catalog->IsReadOnly();
    present = catalog->IsPresent();
    return true;
}

bool ZRCatalogMgr::SplitPath(const ZRString& path, ZRString& root, ZRString& catalogName,
                             ZRString& fileName)
{
    const ZRString* found = nullptr;
    for (const ZRString& candidate : m_aRoots)
        if (candidate.GetLength() < path.GetLength() &&
            ::strncasecmp(candidate, path, size_t(candidate.GetLength())) == 0)
        {
            found = &candidate;
            break;
        }
    if (!found)
        return false;
    root = path.Left(found->GetLength());
    ZRFileString rest(ZRString(path.Mid(found->GetLength() + 1)));
    if (!rest.GetExt().IsEmpty())
    {
        catalogName = rest.GetPath();
        fileName = rest.GetFile();
        return true;
    }
    fileName.Empty();
    catalogName = rest.GetPath();
    if (!catalogName.IsEmpty())
        catalogName += "\\";
    catalogName += rest.GetFile();
    return true;
}

bool ZRCatalogMgr::AddCatlog(ZRCatalog* catalog)
{
    if (!catalog)
        return false;
    if (!m_cCatalogs.emplace(std::string(static_cast<const char*>(catalog->Name())), catalog)
             .second)
    {
        SetLastError(ZRCatalog::ErrorInvalidHandle);
        return false;
    }
    return true;
}

ZRCatalogDir* ZRCatalogMgr::LoadCatalogDir(const ZRString& name, const ZRString& root)
{
    ZRCatalog* catalog = Lookup(m_cCatalogs, name);
    ZRCatalogDir* folder = dynamic_cast<ZRCatalogDir*>(catalog);
    if (!catalog)
    {
        if (name.IsEmpty() || !StaysBelowRoot(name))
            return nullptr;
        folder = CreateCatalogDir(name, root.IsEmpty() ? m_strMainRoot : root, "", true, false);
    }
    if (folder)
        folder->Load();
    return folder;
}

ZRCatalogFile* ZRCatalogMgr::LoadCatalogFile(const ZRString& catalogName, const ZRString& fileName)
{
    ZRCatalogDir* folder = LoadCatalogDir(catalogName, "");
    return folder ? folder->LoadCatalogFile(fileName, "", false) : nullptr;
}

bool ZRCatalogMgr::SaveCatlog(const ZRString& name)
{
    ZRCatalog* catalog = Lookup(m_cCatalogs, name);
    if (!catalog)
        return false;
    catalog->Save();
    return true;
}

bool ZRCatalogMgr::CloseCatlog(const ZRString& name, bool save)
{
    ZRCatalog* catalog = Lookup(m_cCatalogs, name);
    if (!catalog)
        return true;
    if (save && !catalog->Save())
        return false;
    return catalog->Close();
}

bool ZRCatalogMgr::SaveCatalogs()
{
    return true;
}

bool ZRCatalogMgr::DeleteCatalogDir(const ZRString& name, bool deleteFiles)
{
    SetLastError(0);
    auto it = m_cCatalogs.find(std::string(static_cast<const char*>(name)));
    if (it == m_cCatalogs.end())
    {
        SetLastError(ZRCatalog::ErrorTooManyOpenFiles);
        return false;
    }
    ZRCatalog* catalog = it->second;
    catalog->Load();
    if (deleteFiles)
    {
        if (catalog->IsReadOnly())
        {
            SetLastError(ZRCatalog::ErrorInvalidFunction);
            return false;
        }
        if (!catalog->IsPresent())
        {
            SetLastError(ZRCatalog::ErrorPathNotFound);
            return false;
        }
        if (!catalog->Delete())
            return false;
    }
    m_cCatalogs.erase(it);
    delete catalog;
    return true;
}

ZRGeoEntity* ZRCatalogMgr::LoadObject(const ZRString& catalogName, const ZRString& fileName,
                                      const ZRString& objectName, ZRModel* model)
{
    ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_INFO, "LoadObject: Cat: %s  File :%s  Object: %s ",
                      static_cast<const char*>(catalogName), static_cast<const char*>(fileName),
                      static_cast<const char*>(objectName));
    ZRString path;
    ZRString label;
    bool readOnly = false;
    bool present = false;
    if (!GetCatlogAttributes(catalogName, path, label, readOnly, present))
        return nullptr;
    if (label.IsEmpty())
    {
        label = ZRString(NoLabelText);
        if (label.IsEmpty())
            label = "(no label)";
    }
    while (!present)
    {
        bool again = false;
        if (m_bErrorReporting)
        {
            ZRString prompt(InsertMediumText, static_cast<const char*>(catalogName),
                            static_cast<const char*>(label));
            if (prompt.IsEmpty())
                prompt.Format("The catalogue %s (%s) is not available. Insert the medium or "
                              "connect the drive that holds it.",
                              static_cast<const char*>(catalogName),
                              static_cast<const char*>(label));
            again = AfxMessageBox(prompt, MB_OKCANCEL | MB_ICONINFORMATION) == IDOK;
        }
        if (!again)
        {
            SetLastError(ZRCatalog::ErrorPathNotFound);
            break;
        }
        // The folder is looked at again: it was missing when it was scanned last.
        if (ZRCatalogDir* folder = LoadCatalogDir(catalogName, ""))
            folder->Reload();
        present = GetCatlogPresent(catalogName);
    }
    ZRCatalogFile* file = LoadCatalogFile(catalogName, fileName);
    ZRGeoEntity* object = file ? file->LoadObject(objectName, model ? model : this) : nullptr;
    if (!object)
        return nullptr;
    object->SetCatalogName(catalogName);
    object->SetCatalogFileName(fileName);
    if (model)
    {
        object->ResetStreamName();
        object->SetCatalogName(catalogName);
        object->SetCatalogFileName(fileName);
    }
    return object;
}

const ZRCatalogObjectHeader* ZRCatalogMgr::LoadCatalogObject(const ZRString& catalogName,
                                                             const ZRString& fileName,
                                                             const ZRString& objectName)
{
    ZRCatalogFile* file = LoadCatalogFile(catalogName, fileName);
    return file ? file->LoadObject(objectName) : nullptr;
}

bool ZRCatalogMgr::AddObject(const ZRString& catalogName, const ZRString& objectPath,
                             ZRGeoEntity* object, ZRModel* model)
{
    ZRCatalog* catalog = Lookup(m_cCatalogs, catalogName);
    return catalog && catalog->AddObject(objectPath, object, model, false, true, true);
}

bool ZRCatalogMgr::AddObject(const ZRString&, ZRGeoEntity*, ZRModel*)
{
    return false;
}

bool ZRCatalogMgr::SaveObject(ZRGeoEntity* object, const ZRString& catalogName,
                              const ZRString& objectPath, const ZRString&, bool)
{
    ZRCatalog* catalog = Lookup(m_cCatalogs, catalogName);
    return catalog && object &&
           catalog->AddObject(objectPath, object, object->Model(), true, true, true);
}

bool ZRCatalogMgr::DeleteObject(const ZRString& catalogName, const ZRString& fileName,
                                const ZRString& objectName)
{
    ZRCatalogFile* file = LoadCatalogFile(catalogName, fileName);
    LoadCatalogDir(catalogName, "");
    if (!file)
        return false;
    if (!file->DeleteObject(objectName))
        return false;
    return file->Save();
}

bool ZRCatalogMgr::RenameObject(const ZRString&, const ZRString&, const ZRString&, const ZRString&)
{
    return false;
}

bool ZRCatalogMgr::ReplaceObject(const ZRString&, const ZRString&, const ZRString&, ZRGeoEntity*)
{
    return false;
}
