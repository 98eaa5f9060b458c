// Catalogue files and folders of the material server: write protection, folder flags, new,
// deleted, copied and moved catalogues, and single materials changed in catalogues.
#include "ZRExtMaterialServer.h"

#include "CException.h"
#include "CfxFile.h"
#include "MaterialPaths.h"
#include "ProfileFile.h"
#include "ZRFileSystem.h"
#include "ZRLogManager.h"
#include "ZRMaterial.h"
#include "ZRParFile.h"
#include "ZRParFileManager.h"
#include "ZRTextFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <set>
#include <sys/stat.h>
#include <utility>

namespace
{
constexpr unsigned kPersonalFolderText = 3273;

std::string CatalogFolded(const ZRString& text)
{
    return zr::FoldCase(text.GetString());
}

bool CatalogEndsWith(const ZRString& path, const char* ext)
{
    const int n = int(std::char_traits<char>::length(ext));
    return path.GetLength() >= n && CatalogFolded(path.Right(n)) == ext;
}

ZRString CatalogWithoutSeparator(const ZRString& path)
{
    int n = path.GetLength();
    while (n > 1 && (path[n - 1] == '\\' || path[n - 1] == '/'))
        --n;
    return path.Left(n);
}

// The catalogue part of a catalogue-qualified material path, without trailing separators.
ZRString CatalogPathOnly(const ZRString& path)
{
    const int at = path.ReverseFind('>');
    return CatalogWithoutSeparator(at >= 0 ? path.Left(at) : path);
}

ZRString CatalogSettingsFile(const ZRString& folder)
{
    return folder + "/info.ini";
}

// A folder's entries: (name, is a folder that is no link, is a link).
struct CatalogEntry
{
    std::string name;
    bool folder = false;
    bool link = false;
};

std::vector<CatalogEntry> CatalogEntries(const std::string& native)
{
    std::vector<CatalogEntry> entries;
    DIR* dir = ::opendir(native.c_str());
    if (!dir)
        return entries;
    while (const dirent* e = ::readdir(dir))
    {
        if (!std::strcmp(e->d_name, ".") || !std::strcmp(e->d_name, ".."))
            continue;
        CatalogEntry entry;
        entry.name = e->d_name;
        struct stat st;
        const std::string child = native + "/" + entry.name;
        if (::lstat(child.c_str(), &st) == 0)
        {
            entry.link = S_ISLNK(st.st_mode);
            entry.folder = S_ISDIR(st.st_mode);
            if (entry.link && ::stat(child.c_str(), &st) == 0)
                entry.folder = S_ISDIR(st.st_mode);
        }
        entries.push_back(std::move(entry));
    }
    ::closedir(dir);
    return entries;
}

bool CatalogIsPictureFolder(const std::string& name)
{
    const ZRString text(name.c_str());
    return text.GetLength() >= 4 &&
           (CatalogEndsWith(text, ".tex") || CatalogEndsWith(text, ".prv"));
}

// Case-insensitive order of paths, then byte order so that the order is total.
bool CatalogLess(const ZRString& a, const ZRString& b)
{
    const std::string fa = CatalogFolded(a), fb = CatalogFolded(b);
    if (fa != fb)
        return fa < fb;
    return std::strcmp(a.GetString(), b.GetString()) < 0;
}

// Whether the path, its links followed, lies within the catalogue root that holds it: a
// folder reached through a link to a place outside the root is neither written nor emptied.
bool CatalogWithinItsRoot(const ZRExtMaterialServer& server, const ZRString& path)
{
    for (int i = 0; i < server.GetParFileRootCount(); ++i)
    {
        const ZRString root = server.GetParFileRootDir(i);
        if (zr::PathPrefixLength(path.GetString(), root.GetString()) >= 0)
        {
            if (zr::matpath::IsWithinResolved(path, root))
                return true;
            ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_WARNING,
                              "%s is left alone: through a link it lies outside the catalogue "
                              "root %s",
                              path.GetString(), root.GetString());
            return false;
        }
    }
    return false;
}

int CatalogFindNParFiles(const ZRString& folder, std::vector<ZRString>& files, int n,
                         std::set<std::pair<uint64_t, uint64_t>>& visited)
{
    const std::string native = zr::NativePath(folder.GetString());
    struct stat self;
    // A folder reached again through a link is not searched twice.
    if (::stat(native.c_str(), &self) != 0 ||
        !visited.emplace(uint64_t(self.st_dev), uint64_t(self.st_ino)).second)
        return int(files.size());
    const std::vector<CatalogEntry> entries = CatalogEntries(native);
    const ZRString base = CatalogWithoutSeparator(folder);
    for (const CatalogEntry& entry : entries)
    {
        const ZRString path = base + "/" + entry.name.c_str();
        if (path.GetLength() >= 4 && CatalogEndsWith(path, ".par"))
            files.push_back(path);
    }
    std::stable_sort(files.begin(), files.end(), CatalogLess);
    if (int(files.size()) < n)
    {
        std::vector<ZRString> folders;
        for (const CatalogEntry& entry : entries)
            if (entry.folder && !CatalogIsPictureFolder(entry.name))
                folders.push_back(base + "/" + entry.name.c_str());
        std::stable_sort(folders.begin(), folders.end(), CatalogLess);
        for (const ZRString& sub : folders)
            if (CatalogFindNParFiles(sub, files, n, visited) >= n)
                break;
    }
    if (int(files.size()) > n)
        files.resize(size_t(std::max(n, 0)));
    return int(files.size());
}
} // namespace

bool ZRExtMaterialServer::IsCatalogRoot(const ZRString& path) const
{
    const std::string wanted = zr::PathKey(path.GetString());
    for (int i = 0; i < GetParFileRootCount(); ++i)
        if (zr::PathKey(GetParFileRootDir(i).GetString()) == wanted)
            return true;
    return false;
}

bool ZRExtMaterialServer::IsCatalogMarked(ZRString path, unsigned long attribute) const
{
    // The real spelling is kept (the file system finds entries without regard to case), so
    // folders with capitals or umlauts keep their marks.
    path = CatalogPathOnly(path);
    for (;;)
    {
        if (path.IsEmpty() || path[path.GetLength() - 1] != ':')
        {
            const DWORD attributes = GetFileAttributes(path.GetString());
            if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & attribute))
                return true;
        }
        if (IsCatalogRoot(path))
            return false;
        const int cut = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
        if (cut < 0)
            return true;
        path = path.Left(cut);
    }
}

bool ZRExtMaterialServer::IsCatalogFileReadOnly(ZRString path) const
{
    return IsCatalogMarked(path, FILE_ATTRIBUTE_READONLY);
}

bool ZRExtMaterialServer::IsCatalogHidden(ZRString path) const
{
    return IsCatalogMarked(path, FILE_ATTRIBUTE_HIDDEN);
}

bool ZRExtMaterialServer::IsCatalogBold(ZRString path) const
{
    path = CatalogPathOnly(path);
    if (CatalogEndsWith(path, ".par"))
        return false;
    const ZRString settings = CatalogSettingsFile(path);
    if (!CfxFileExists(settings))
        return false;
    // Only the first character counts: "10" is bold too.
    const ZRString bold = zr::ProfileFile::Read(settings, "info", "bold", "0");
    return !bold.IsEmpty() && bold[0] == '1';
}

bool ZRExtMaterialServer::GetCatalogVersion(ZRString path, ZRString& version) const
{
    path = CatalogPathOnly(path);
    if (CatalogEndsWith(path, ".par"))
        return false;
    const ZRString settings = CatalogSettingsFile(path);
    if (!CfxFileExists(settings))
        return false;
    version = zr::ProfileFile::Read(settings, "info", "version", "").Left(255);
    return true;
}

bool ZRExtMaterialServer::SetCatalogFileReadOnly(const ZRString& path, bool readOnly)
{
    const ZRString target = CatalogPathOnly(path);
    if (target.IsEmpty() || !CfxFileExists(target) || !CatalogWithinItsRoot(*this, target))
        return false;
    return CfxSetFileAttributes(target, true, readOnly, false, FILE_ATTRIBUTE_READONLY);
}

bool ZRExtMaterialServer::SetCatalogHidden(const ZRString& path, bool hidden)
{
    const ZRString target = CatalogPathOnly(path);
    if (target.IsEmpty() || !CfxIsDirectory(target) || !CatalogWithinItsRoot(*this, target))
        return false;
    return CfxSetFileAttributes(target, true, hidden, true, FILE_ATTRIBUTE_HIDDEN);
}

bool ZRExtMaterialServer::SetCatalogBold(const ZRString& path, bool bold)
{
    const ZRString target = CatalogPathOnly(path);
    if (target.IsEmpty() || CatalogEndsWith(target, ".par"))
        return false;
    const ZRString settings = CatalogSettingsFile(target);
    if (!CatalogWithinItsRoot(*this, settings))
        return false;
    if (CfxFileExists(settings))
        CfxSetFileAttributes(settings, false, false, false, FILE_ATTRIBUTE_READONLY);
    return zr::ProfileFile::Write(settings, "info", "bold", bold ? "1" : "0");
}

bool ZRExtMaterialServer::CheckParFile(const ZRString& path)
{
    if (!m_pParFileManager || !CatalogEndsWith(path, ".par"))
        return false;
    if (m_pParFileManager->GetParFile(path))
        return true;
    if (!CfxFileExists(path) || CfxIsDirectory(path))
        return false;
    return m_pParFileManager->AddParFile(path);
}

bool ZRExtMaterialServer::CreateNewParFile(const ZRString& path)
{
    if (!m_pParFileManager || path.IsEmpty() || CfxFileExists(path))
        return false;
    ZRTextFile file;
    if (!file.Open(zr::NativePath(path.GetString()).c_str(), ZRTextFile::eWrite, true))
        return false;
    bool written = true;
    try
    {
        file.WriteString("Vireo_Software_Unified_Fileformat Version V0401\n\n");
        file.Flush();
        written = std::ferror(file.m_pStream) == 0;
    }
    catch (const CException&)
    {
        written = false;
    }
    file.Close();
    return written && m_pParFileManager->AddParFile(path);
}

bool ZRExtMaterialServer::CreateNewCatalog(const ZRString& path)
{
    if (path.IsEmpty() || CfxFileExists(path))
        return false;
    return CfxCreateDirectory(path);
}

bool ZRExtMaterialServer::DeleteCatalogFile(const ZRString& path)
{
    const ZRString target = CatalogPathOnly(path);
    if (!m_pParFileManager || target.IsEmpty() || IsCatalogFileReadOnly(target))
        return false;
    if (!CfxIsDirectory(target))
        return m_pParFileManager->DeleteParFile(target);
    if (!CatalogWithinItsRoot(*this, target))
        return false;
    const std::string native = zr::NativePath(target.GetString());
    bool ok = true;
    std::vector<ZRString> catalogues;
    for (const CatalogEntry& entry : CatalogEntries(native))
    {
        const ZRString child = target + "/" + entry.name.c_str();
        // A link is removed with the folder, never followed: what it points to lies outside.
        if (entry.folder && !entry.link)
        {
            if (!CatalogIsPictureFolder(entry.name))
                ok = DeleteCatalogFile(child) && ok;
        }
        else if (!entry.folder && CatalogEndsWith(child, ".par"))
            catalogues.push_back(child);
    }
    for (const char* name : {"info.ini", "icon.jpg"})
    {
        const ZRString file = target + "/" + name;
        if (CfxFileExists(file))
            ok = CfxDeleteFile(ZRString(zr::NativePath(file.GetString()).c_str()), true) && ok;
    }
    for (const ZRString& catalogue : catalogues)
        ok = DeleteCatalogFile(catalogue) && ok;
    ok = CfxDeleteDirectory(ZRString(native.c_str()), true, true, false) && ok;
    // Catalogues the index reached through links in the folder went with the links: their
    // entries go too. Only catalogues whose files are gone are dropped.
    std::vector<ZRString> gone;
    for (const auto& entry : m_pParFileManager->GetParFileDirectory())
    {
        const ZRString& file = entry.second->GetPath();
        const long length = zr::PathPrefixLength(file.GetString(), target.GetString());
        if (length >= 0 && length < file.GetLength() && !CfxFileExists(file))
            gone.push_back(file);
    }
    for (const ZRString& file : gone)
        m_pParFileManager->DeleteParFile(file);
    return ok;
}

bool ZRExtMaterialServer::MoveCatalogFile(const ZRString& from, const ZRString& to, bool copy)
{
    if (!m_pParFileManager)
        return false;
    const bool file = CatalogEndsWith(from, ".par");
    if (copy)
        return file ? m_pParFileManager->CopyParFile(from, to)
                    : m_pParFileManager->CopyCatalog(from, to);
    const bool moved =
        file ? m_pParFileManager->MoveParFile(from, to) : m_pParFileManager->MoveCatalog(from, to);
    if (!moved)
        return false;
    // Relative picture paths of the cached materials resolve against the new place.
    for (auto& entry : m_cMaterialCache)
        if (entry.second)
            m_pParFileManager->ReloadMaterial(entry.second, entry.second->GetParFile());
    return true;
}

bool ZRExtMaterialServer::AddParFileMaterial(ZRMaterial* material, const ZRString& path, bool)
{
    if (!m_pParFileManager || IsCatalogFileReadOnly(path))
        return false;
    return m_pParFileManager->AddMaterial(material, path);
}

bool ZRExtMaterialServer::DeleteParFileMaterial(const ZRString& name, const ZRString& path)
{
    if (!m_pParFileManager || IsCatalogFileReadOnly(path))
        return false;
    return m_pParFileManager->DeleteMaterial(name, path);
}

bool ZRExtMaterialServer::ReplaceParFileMaterial(ZRMaterial* oldMaterial, ZRMaterial* newMaterial,
                                                 const ZRString& path)
{
    if (!m_pParFileManager || !oldMaterial || !newMaterial || IsCatalogFileReadOnly(path))
        return false;
    const ZRString oldName = oldMaterial->GetName();
    if (!m_pParFileManager->ReplaceMaterial(oldMaterial, newMaterial, path))
        return false;
    // The old object takes the new values but stays this server's with its references.
    ZRExtMaterialServer* server = oldMaterial->GetServer();
    const unsigned long references = oldMaterial->RefCount();
    oldMaterial->Init(*newMaterial);
    oldMaterial->SetServer(nullptr);
    while (oldMaterial->RefCount() > 0)
        oldMaterial->Release();
    for (unsigned long i = 0; i < references; ++i)
        oldMaterial->AddRef();
    oldMaterial->SetServer(server);
    // A renamed material is found under its new name.
    if (oldName != oldMaterial->GetName())
    {
        auto [first, last] = m_cMaterialCache.equal_range(oldName);
        for (auto it = first; it != last; ++it)
            if (it->second == oldMaterial)
            {
                m_cMaterialCache.erase(it);
                m_cMaterialCache.emplace(oldMaterial->GetName(), oldMaterial);
                break;
            }
    }
    return true;
}

bool ZRExtMaterialServer::MoveParFileMaterial(const ZRString& from, const ZRString& to, bool copy)
{
    if (!m_pParFileManager)
        return false;
    ZRString fromCatalogue, fromName, toCatalogue, toName;
    if (!SplitMatDirectory(from, &fromCatalogue, &fromName) ||
        !SplitMatDirectory(to, &toCatalogue, &toName))
        return false;
    // A copy leaves the source as it is, but nothing is ever written into a protected target.
    if ((!copy && IsCatalogFileReadOnly(fromCatalogue)) || IsCatalogFileReadOnly(toCatalogue))
        return false;
    ZRParFile* source = m_pParFileManager->GetParFile(fromCatalogue);
    ZRParFile* target = m_pParFileManager->GetParFile(toCatalogue);
    if (!source || !target)
        return false;
    std::unique_ptr<ZRMaterial> fresh(m_pParFileManager->GetMaterial(fromName, source));
    if (!fresh)
        return false;
    fresh->SetName(toName);
    if (!m_pParFileManager->AddMaterial(fresh.get(), toCatalogue))
        return false;
    // Pictures that could not be placed beside the target are still named at the source:
    // the source keeps its entry and its pictures, and the move is only partly done.
    bool keepSource = false;
    for (const ZRString& path :
         {fresh->GetTexturePath(), fresh->GetPreviewPath(), fresh->GetPrmPath()})
        keepSource = keepSource || (!path.IsEmpty() && source->IsInOwnPictureFolders(path));
    if (!copy && keepSource)
        ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_WARNING,
                          "%s copied to %s, but kept: its pictures could not be moved", from.GetString(),
                          to.GetString());
    const bool result =
        copy || (!keepSource && m_pParFileManager->DeleteMaterial(fromName, fromCatalogue));
    fresh.reset();
    const std::string folded = CatalogFolded(fromName);
    for (auto& entry : m_cMaterialCache)
        if (entry.second && CatalogFolded(entry.second->GetName()) == folded)
            m_pParFileManager->ReloadMaterial(entry.second, target);
    return result;
}

ZRString ZRExtMaterialServer::GetPersonalParFolder() const
{
    ZRString root = ZRParFileManager::GetParFileMainRoot();
    int n = root.GetLength();
    while (n > 1 && (root[n - 1] == '\\' || root[n - 1] == '/'))
        --n;
    return root.Left(n) + "/" + ZRString(kPersonalFolderText);
}

int ZRExtMaterialServer::FindNParFiles(const ZRString& folder, std::vector<ZRString>& files, int n)
{
    std::set<std::pair<uint64_t, uint64_t>> visited;
    return CatalogFindNParFiles(folder, files, n, visited);
}
