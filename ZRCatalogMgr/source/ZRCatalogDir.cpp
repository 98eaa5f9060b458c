// ZRCatalogDir: the folder scan, catalogue files by name, routing and deleting the folder.
#include "ZRCatalogDir.h"

#include "CatalogServices.h"
#include "CfxFile.h"
#include "ZRCatalogFile.h"
#include "ZRCatalogMgr.h"
#include "ZRDll.h"
#include "ZRFileSystem.h"
#include "ZRWinError.h"

#include "AfxMessageBox.h"

#include <strings.h>

IMPLEMENT_SERIAL(ZRCatalogDir, ZRCatalog, 1)

namespace
{
constexpr unsigned kInvalidNameText = 3058;
constexpr const char* kCatalogExtension = ".pob";

bool HasCatalogExtension(const std::string& name)
{
    const size_t n = std::char_traits<char>::length(kCatalogExtension);
    return name.size() > n && ::strcasecmp(name.c_str() + name.size() - n, kCatalogExtension) == 0;
}
} // namespace

ZRCatalogDir::ZRCatalogDir() = default;

ZRCatalogDir::~ZRCatalogDir() = default;

CatalogIterator ZRCatalogDir::EnumCatalogs()
{
    Load();
    return CatalogIterator(&m_cFiles);
}

unsigned ZRCatalogDir::CountCatalogs()
{
    Load();
    return unsigned(m_cFiles.size());
}

ZRCatalog* ZRCatalogDir::FindCatalog(const ZRString& name)
{
    Load();
    auto it = m_cFiles.find(zr::CatalogKey(name));
    return it == m_cFiles.end() ? nullptr : it->second;
}

void ZRCatalogDir::Load()
{
    if (m_bLoaded)
        return;
    // The stored path is resolved once: roots are kept in lower case, and finding their
    // spelling on disk takes a listing of the folder above them.
    const ZRString folder(m_strPathName);
    const std::string native =
        folder.IsEmpty() ? std::string() : zr::NativePath(static_cast<const char*>(folder));
    const DWORD attributes =
        native.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributes(native.c_str());
    m_bPresent = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
    if (m_bPresent)
    {
        if (!m_bReadOnly)
            m_bReadOnly = (attributes & FILE_ATTRIBUTE_READONLY) != 0;
        // Name order, so that of two names that differ in case the same one is filed on every
        // system, whatever order the folder lists them in.
        for (const zr::CatalogFolderEntry& entry : zr::ListCatalogFolder(native.c_str()))
        {
            if (entry.folder || !HasCatalogExtension(entry.name))
                continue;
            const ZRString name(entry.name.c_str());
            CreateCatalogFile(name, name, m_strLabel, m_bReadOnly, m_bHidden);
        }
    }
    m_bLoaded = true;
}

bool ZRCatalogDir::Reload()
{
    if (m_bLoaded && !m_bPresent)
    {
        m_cFiles.ClearAll();
        m_bLoaded = false;
    }
    Load();
    return m_bPresent;
}

bool ZRCatalogDir::Save()
{
    return false;
}

bool ZRCatalogDir::SaveAs(const ZRString&)
{
    return false;
}

bool ZRCatalogDir::Close()
{
    return false;
}

bool ZRCatalogDir::Rename(const ZRString& name)
{
    return ZRCatalog::Rename(name);
}

bool ZRCatalogDir::Flush()
{
    return ZRCatalog::Flush();
}

bool ZRCatalogDir::Delete()
{
    for (CatalogIterator it = EnumCatalogs(); *it;)
    {
        ZRCatalog* file = *it;
        it.Remove();
        delete file;
    }
    if (!CfxDeleteDirectory(m_strPathName, true, true, false))
    {
        SetLastError(ErrorInvalidAccess);
        return false;
    }
    return true;
}

ZRCatalogObjectHeader* ZRCatalogDir::AddObject(const ZRString& path, ZRGeoEntity* object,
                                               ZRModel* model, bool, bool, bool)
{
    if (m_bReadOnly)
        return nullptr;
    ZRString catalogName;
    ZRString objectName;
    ZRCatalog* file = GetChildCatalog(path, catalogName, objectName);
    if (!file)
        file = CreateCatalogFile(catalogName, catalogName + kCatalogExtension, m_strLabel, false,
                                 false);
    // The file always saves and renders the preview: a folder has no unsaved state to keep.
    return file ? file->AddObject(objectName, object, model, false, true, true) : nullptr;
}

bool ZRCatalogDir::DeleteObject(const ZRString& path)
{
    ZRString catalogName;
    ZRString objectName;
    ZRCatalog* file = GetChildCatalog(path, catalogName, objectName);
    if (!file)
        return false;
    const bool deleted = file->DeleteObject(objectName);
    const bool saved = file->Save();
    return deleted && saved;
}

bool ZRCatalogDir::RenameObject(const ZRString&, const ZRString&, ZRModel*)
{
    return false;
}

const ZRCatalogObjectHeader* ZRCatalogDir::LoadObject(const ZRString& path)
{
    ZRString catalogName;
    ZRString objectName;
    ZRCatalog* file = GetChildCatalog(path, catalogName, objectName);
    return file ? file->LoadObject(objectName) : nullptr;
}

ZRGeoEntity* ZRCatalogDir::LoadObject(const ZRString& path, ZRModel* model)
{
    ZRString catalogName;
    ZRString objectName;
    ZRCatalog* file = GetChildCatalog(path, catalogName, objectName);
    return file ? file->LoadObject(objectName, model) : nullptr;
}

ZRGeoEntity* ZRCatalogDir::LoadFamilyObject(const ZRString& path, const ZRString& familyName,
                                            const ZRString& familyIndexName, ZRModel* model)
{
    ZRString catalogName;
    ZRString objectName;
    ZRCatalog* file = GetChildCatalog(path, catalogName, objectName);
    return file ? file->LoadFamilyObject(objectName, familyName, familyIndexName, model) : nullptr;
}

SubCatalogIterator ZRCatalogDir::EnumSubCatalogs()
{
    ZRCatalogMgr* manager = zr::ApplicationCatalogMgr();
    return SubCatalogIterator(manager ? manager->CatalogMap() : nullptr, m_strName);
}

unsigned ZRCatalogDir::CountSubCatalogs()
{
    unsigned count = 0;
    for (SubCatalogIterator it = EnumSubCatalogs(); *it; ++it)
        ++count;
    return count;
}

ZRCatalogFile* ZRCatalogDir::CreateCatalogFile(const ZRString& name, const ZRString& pathName,
                                               const ZRString& label, bool readOnly, bool hidden)
{
    ZRString fileName(name);
    ZRRemoveFileExt(fileName);
    fileName.TrimAll();
    if (!CfxCheckForValidFilename(fileName))
    {
        SetLastError(ErrorBadFormat);
        if (m_bErrorReporting)
            zr::ShowCatalogMessage(kInvalidNameText, "\"%s\" is not a valid catalogue name.",
                                   MB_OK | MB_ICONERROR, fileName);
        return nullptr;
    }
    const std::string key = zr::CatalogKey(fileName);
    auto filed = m_cFiles.find(key);
    if (filed != m_cFiles.end())
        return static_cast<ZRCatalogFile*>(filed->second);
    CObject* made = ZRDll::CreateObject("", "ZRCatalogFile", nullptr);
    auto* file = dynamic_cast<ZRCatalogFile*>(made);
    if (!file)
    {
        delete made;
        return nullptr;
    }
    file->Init(fileName, pathName, label, readOnly, hidden, this);
    file->EnableErrorReporting(m_bErrorReporting);
    m_cFiles.emplace(key, file);
    return file;
}

ZRCatalogFile* ZRCatalogDir::LoadCatalogFile(const ZRString& name, const ZRString& pathName,
                                             bool create)
{
    auto it = m_cFiles.find(zr::CatalogKey(name));
    if (it != m_cFiles.end())
    {
        auto* file = static_cast<ZRCatalogFile*>(it->second);
        file->Load();
        return file;
    }
    if (create && !m_bReadOnly)
        return CreateCatalogFile(name, pathName, m_strLabel, false, false);
    return nullptr;
}

ZRCatalog* ZRCatalogDir::GetChildCatalog(const ZRString& path, ZRString& catalogName,
                                         ZRString& objectName)
{
    ZRString rest(path);
    while (!rest.IsEmpty() && rest[0] == '\\')
        rest = rest.Mid(1);
    objectName.Empty();
    const int separator = rest.Find('\\');
    if (separator < 0)
        catalogName = rest;
    else
    {
        catalogName = rest.Left(separator);
        objectName = rest.Mid(separator + 1);
    }
    auto it = m_cFiles.find(zr::CatalogKey(catalogName));
    return it == m_cFiles.end() ? nullptr : it->second;
}

void ZRCatalogDir::RemoveFile(const ZRString& name)
{
    Load();
    auto it = m_cFiles.find(zr::CatalogKey(name));
    if (it == m_cFiles.end())
        return;
    ZRCatalog* file = it->second;
    m_cFiles.erase(it);
    delete file;
}

bool ZRCatalogDir::RenameFile(const ZRString& oldName, ZRCatalog* file)
{
    auto it = m_cFiles.find(zr::CatalogKey(oldName));
    if (!file || it == m_cFiles.end() || it->second != file)
        return false;
    const std::string key = zr::CatalogKey(file->Name());
    auto taken = m_cFiles.find(key);
    if (taken != m_cFiles.end() && taken->second != file)
        return false;
    m_cFiles.erase(it);
    m_cFiles.emplace(key, file);
    return true;
}

bool ZRCatalogDir::AddToFamilyCache(ZRFamilyCache& cache)
{
    Load();
    for (auto& entry : m_cFiles)
        entry.second->AddToFamilyCache(cache);
    return true;
}

std::vector<ZRCatalogDir*> ZRCatalogDir::Descendants() const
{
    std::vector<ZRCatalogDir*> below;
    ZRCatalogMgr* manager = zr::ApplicationCatalogMgr();
    if (!manager || m_strName.IsEmpty())
        return below;
    // Names below this folder begin with its name and a backslash, so they sort together.
    const std::string prefix = std::string(static_cast<const char*>(m_strName)) + "\\";
    ZRCatalogMap* map = manager->CatalogMap();
    for (auto it = map->lower_bound(prefix); it != map->end(); ++it)
    {
        if (it->first.compare(0, prefix.size(), prefix) != 0)
            break;
        if (auto* folder = dynamic_cast<ZRCatalogDir*>(it->second))
            below.push_back(folder);
    }
    return below;
}

bool ZRCatalogDir::FindFamily()
{
    for (auto& entry : m_cFiles)
        if (entry.second->HasFamily())
            return true;
    return false;
}

bool ZRCatalogDir::FindFamilyGroup(const ZRString& group)
{
    for (auto& entry : m_cFiles)
        if (entry.second->HasFamilyGroup(group))
            return true;
    return false;
}

bool ZRCatalogDir::FindIndexes(const ZRString& familyGroup, const std::set<ZRString>* indexNames)
{
    for (auto& entry : m_cFiles)
    {
        auto* file = dynamic_cast<ZRCatalogFile*>(entry.second);
        if (file && file->IsFileRelevant(familyGroup, indexNames))
            return true;
    }
    return false;
}

bool ZRCatalogDir::HasFamily()
{
    if (FindFamily())
        return true;
    for (ZRCatalogDir* folder : Descendants())
        if (folder->FindFamily())
            return true;
    return false;
}

bool ZRCatalogDir::HasFamilyGroup(const ZRString& group)
{
    if (FindFamilyGroup(group))
        return true;
    for (ZRCatalogDir* folder : Descendants())
        if (folder->FindFamilyGroup(group))
            return true;
    return false;
}

bool ZRCatalogDir::IsDirRelevant(const ZRString& familyGroup, const std::set<ZRString>* indexNames)
{
    if (FindIndexes(familyGroup, indexNames))
        return true;
    for (ZRCatalogDir* folder : Descendants())
        if (folder->FindIndexes(familyGroup, indexNames))
            return true;
    return false;
}
