// Changing catalogues through the index: materials added, replaced and deleted; catalogue files
// indexed, copied, moved and deleted; catalogue folders copied and moved.
#include "ZRParFileManager.h"

#include "CException.h"
#include "CfxFile.h"
#include "MaterialPaths.h"
#include "ZRAppHooks.h"
#include "ZRFileSystem.h"
#include "ZRLogManager.h"
#include "ZRMaterial.h"
#include "ZRMessage.h"
#include "ZRParFile.h"
#include "ZRTextFile.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// Message and text of the question before a copy replaces an existing file.
constexpr unsigned kCatalogReplaceQuestion = 23101;
constexpr int kCatalogAnswerYes = 6;
constexpr unsigned kCatalogStyleYesNo = 0x4 | 0x20;

ZRString CatalogWithoutTrailingSeparator(const ZRString& path)
{
    int n = path.GetLength();
    while (n > 1 && (path[n - 1] == '\\' || path[n - 1] == '/'))
        --n;
    return path.Left(n);
}

bool CatalogEndsWithPar(const ZRString& path)
{
    return path.GetLength() >= 4 && zr::FoldCase(path.Right(4).GetString()) == ".par";
}

// Copies the folder's tree into the target folder: folders are made without asking, the user
// is asked before an existing file is replaced, and symbolic links are copied as links.
bool CatalogCopyTree(const fs::path& from, const fs::path& to)
{
    std::error_code ec;
    fs::create_directories(to, ec);
    if (ec)
    {
        ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_ERROR, "Cannot make folder %s: %s", to.c_str(),
                          ec.message().c_str());
        return false;
    }
    bool ok = true;
    fs::directory_iterator it(from, ec), end;
    if (ec)
        return false;
    for (; it != end; it.increment(ec))
    {
        const fs::path source = it->path();
        const fs::path target = to / source.filename();
        std::error_code e;
        if (it->is_symlink(e))
        {
            if (fs::exists(fs::symlink_status(target, e)))
                ok = false;
            else
            {
                fs::copy_symlink(source, target, e);
                ok = !e && ok;
            }
        }
        else if (it->is_directory(e))
            ok = CatalogCopyTree(source, target) && ok;
        else
        {
            if (fs::exists(target, e))
            {
                ZRMessage question(kCatalogReplaceQuestion, kCatalogReplaceQuestion,
                                   kCatalogAnswerYes);
                if (question.ShowMessage(kCatalogStyleYesNo, target.c_str()) != kCatalogAnswerYes)
                {
                    ok = false;
                    continue;
                }
            }
            fs::copy_file(source, target, fs::copy_options::overwrite_existing, e);
            if (e)
                ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_ERROR, "Copying %s failed: %s",
                                  source.c_str(), e.message().c_str());
            ok = !e && ok;
        }
    }
    return !ec && ok;
}
} // namespace

void ZRParFileManager::RefreshParFile(ZRParFile* file)
{
    m_cMaterialDirectory.RemoveParFile(file);
    file->CleanUpDirectory();
    file->LoadDirectory(false);
    m_cMaterialDirectory.AddParFile(file);
    file->CleanUpDirectory();
}

void ZRParFileManager::ForgetParFile(ZRParFile* file)
{
    m_cMaterialDirectory.RemoveParFile(file);
    for (auto it = m_cParFileDirectory.begin(); it != m_cParFileDirectory.end(); ++it)
        if (it->second == file)
        {
            m_cParFileDirectory.erase(it);
            break;
        }
    delete file;
}

bool ZRParFileManager::AddMaterial(ZRMaterial* material, const ZRString& path)
{
    if (!material || path.IsEmpty())
        return false;
    ZRParFile* file = GetParFile(path);
    if (!file)
    {
        // A catalogue that does not exist yet starts with the header alone.
        ZRTextFile text;
        if (!text.Open(zr::NativePath(path.GetString()).c_str(), ZRTextFile::eWrite, true))
            return false;
        bool written = true;
        try
        {
            text.WriteString("Vireo_Software_Unified_Fileformat Version V0401\n\n");
            text.Flush();
            written = std::ferror(text.m_pStream) == 0;
        }
        catch (const CException&)
        {
            written = false;
        }
        text.Close();
        if (!written || !AddParFile(path))
            return false;
        return AddMaterial(material, path);
    }
    // The names of the index leave DEFAULT out: the catalogue reads all of them for the change.
    file->CleanUpDirectory();
    if (!file->AddMaterial(material))
    {
        file->CleanUpDirectory();
        return false;
    }
    RefreshParFile(file);
    ZRUpdateParIndexer(path);
    return true;
}

bool ZRParFileManager::ReplaceMaterial(ZRMaterial* oldMaterial, ZRMaterial* newMaterial,
                                       const ZRString& path)
{
    ZRParFile* file = GetParFile(path);
    if (!file || !oldMaterial || !newMaterial)
        return false;
    file->CleanUpDirectory();
    // The catalogue looks for a clash of the new name before it removes the old material.
    if (!file->ReplaceMaterial(oldMaterial, newMaterial))
    {
        RefreshParFile(file);
        return false;
    }
    RefreshParFile(file);
    ZRUpdateParIndexer(path);
    return true;
}

bool ZRParFileManager::DeleteMaterial(const ZRString& name, const ZRString& path)
{
    ZRParFile* file = GetParFile(path);
    if (!file)
        return false;
    file->CleanUpDirectory();
    if (!file->DeleteMaterial(name, nullptr))
    {
        file->CleanUpDirectory();
        return false;
    }
    RefreshParFile(file);
    ZRUpdateParIndexer(path);
    return true;
}

bool ZRParFileManager::AddParFile(const ZRString& path)
{
    if (path.IsEmpty() || GetParFile(path))
        return false;
    auto file = std::make_unique<ZRParFile>(path);
    // A missing or foreign file is indexed with no names.
    file->LoadDirectory(false);
    if (!m_cParFileDirectory.AddParFile(file.get()))
        return false;
    ZRParFile* added = file.release();
    m_cMaterialDirectory.AddParFile(added);
    added->CleanUpDirectory();
    return true;
}

bool ZRParFileManager::UpdateParFile(const ZRString& path)
{
    ZRParFile* file = GetParFile(path);
    if (!file)
        return false;
    RefreshParFile(file);
    return true;
}

bool ZRParFileManager::UpdateParFile(ZRParFile* file)
{
    if (!file)
        return false;
    RefreshParFile(file);
    return true;
}

bool ZRParFileManager::CopyParFile(const ZRString& source, const ZRString& target)
{
    ZRParFile* file = GetParFile(source);
    if (!file)
        return false;
    std::unique_ptr<ZRParFile> copy(file->Copy(target));
    file->CleanUpDirectory();
    if (!copy || !copy->LoadDirectory(false))
        return false;
    // A catalogue indexed at the target was replaced by the copy: its entries are read anew.
    if (ZRParFile* existing = GetParFile(target))
    {
        RefreshParFile(existing);
        return true;
    }
    ZRParFile* added = copy.get();
    if (!m_cParFileDirectory.AddParFile(added))
        return false;
    copy.release();
    m_cMaterialDirectory.AddParFile(added);
    added->CleanUpDirectory();
    return true;
}

bool ZRParFileManager::MoveParFile(const ZRString& source, const ZRString& target)
{
    ZRParFile* file = GetParFile(source);
    if (!file)
        return false;
    const ZRString oldPath = file->GetPath();
    file->CleanUpDirectory();
    if (!file->Move(target))
        return false;
    // A catalogue indexed at the target was replaced by this one.
    ZRParFile* replaced = GetParFile(target);
    if (replaced && replaced != file)
        ForgetParFile(replaced);
    RefreshParFile(file);
    m_cParFileDirectory.UpdateParFile(file, oldPath);
    return true;
}

bool ZRParFileManager::DeleteParFile(const ZRString& path)
{
    ZRParFile* file = GetParFile(path);
    if (!file)
        return false;
    const ZRString catalogue = file->GetPath();
    std::set<ZRString> folders;
    file->GetRelatedBitmapDirectories(folders);
    file->CleanUpDirectory();
    // Only the catalogue's own picture folders are emptied: a catalogue may name any folder,
    // and emptying those would delete other catalogues' or the user's files.
    const ZRString own[] = {zr::matpath::Companion(catalogue, "tex"),
                            zr::matpath::Companion(catalogue, "prv")};
    for (const ZRString& folder : folders)
    {
        const fs::path resolved = zr::matpath::Resolved(folder);
        const ZRString* match = nullptr;
        for (const ZRString& each : own)
            if (!resolved.empty() && zr::matpath::Resolved(each) == resolved)
                match = &each;
        std::error_code ec;
        const std::string native = zr::NativePath(match ? match->GetString() : "");
        if (!match || fs::is_symlink(native, ec))
        {
            ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_WARNING,
                              "Picture folder %s of %s is not the catalogue's own; kept",
                              folder.GetString(), catalogue.GetString());
            continue;
        }
        for (fs::directory_iterator it(native, ec), end; !ec && it != end; it.increment(ec))
        {
            std::error_code e;
            if (it->is_symlink(e) || !it->is_directory(e))
                CfxDeleteFile(ZRString(it->path().c_str()), true);
        }
        if (CfxIsDirectoryEmpty(ZRString(native.c_str())))
            CfxDeleteDirectory(ZRString(native.c_str()), false, true, false);
    }
    CfxDeleteFile(ZRString(zr::NativePath(catalogue.GetString()).c_str()), true);
    const ZRString picture = zr::matpath::Companion(catalogue, "jpg");
    if (CfxFileExists(picture) && !CfxIsDirectory(picture))
        CfxDeleteFile(ZRString(zr::NativePath(picture.GetString()).c_str()), true);
    ForgetParFile(file);
    return true;
}

bool ZRParFileManager::CopyCatalog(const ZRString& source, const ZRString& target)
{
    const ZRString from = CatalogWithoutTrailingSeparator(source);
    const ZRString to = CatalogWithoutTrailingSeparator(target);
    if (from.IsEmpty() || to.IsEmpty() || !CfxIsDirectory(from))
        return false;
    const fs::path resolvedFrom = zr::matpath::Resolved(from);
    const fs::path resolvedTo = zr::matpath::Resolved(to);
    // A copy into itself would never end.
    if (resolvedFrom == resolvedTo || zr::matpath::IsInside(resolvedTo, resolvedFrom))
        return false;
    if (!CatalogCopyTree(fs::path(zr::NativePath(from.GetString())),
                         fs::path(zr::NativePath(to.GetString()))))
        return false;
    unsigned counter = 0;
    m_aWalkedFolders.clear();
    WalkParFolder(zr::NativePath(to.GetString()), std::string(to.GetString()), m_cParFileDirectory,
                  TRAVERSE_ADD, counter, nullptr);
    return true;
}

bool ZRParFileManager::MoveCatalog(const ZRString& source, const ZRString& target)
{
    const ZRString from = CatalogWithoutTrailingSeparator(source);
    const ZRString to = CatalogWithoutTrailingSeparator(target);
    if (from.IsEmpty() || to.IsEmpty() || CatalogEndsWithPar(from) || !CfxIsDirectory(from))
        return false;
    const std::string nativeFrom = zr::NativePath(from.GetString());
    const std::string nativeTo = zr::NativePath(to.GetString());
    const fs::path resolvedFrom = zr::matpath::Resolved(from);
    const fs::path resolvedTo = zr::matpath::Resolved(to);
    std::error_code ec;
    // The folder goes to the target path itself, which must be free; a folder cannot go into
    // itself. A change of case only is a rename of the same entry.
    const bool sameEntry = zr::PathKey(from.GetString()) == zr::PathKey(to.GetString());
    if (resolvedFrom.empty() || resolvedTo.empty() ||
        zr::matpath::IsInside(resolvedTo, resolvedFrom) ||
        (!sameEntry && fs::exists(fs::symlink_status(nativeTo, ec))))
    {
        ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_WARNING, "Cannot move %s to %s",
                          from.GetString(), to.GetString());
        return false;
    }
    fs::create_directories(fs::path(nativeTo).parent_path(), ec);
    ec.clear();
    // The last name as the caller spells it: the native form of a change of case finds the old
    // spelling.
    const std::string destination =
        sameEntry
            ? (fs::path(nativeFrom).parent_path() / CfxExtractFileName(to).GetString()).string()
            : nativeTo;
    fs::rename(nativeFrom, destination, ec);
    if (ec == std::errc::cross_device_link)
    {
        ec.clear();
        if (CatalogCopyTree(nativeFrom, destination))
            CfxDeleteDirectory(ZRString(nativeFrom.c_str()), true, true, false);
        else
            ec = std::make_error_code(std::errc::io_error);
    }
    if (ec)
    {
        ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_ERROR, "Moving %s to %s failed: %s",
                          from.GetString(), to.GetString(), ec.message().c_str());
        return false;
    }
    // Every catalogue below the folder is keyed where it now lies; the name table refers to
    // the catalogues themselves and stays.
    std::vector<std::pair<ZRParFile*, long>> moved;
    for (const auto& entry : m_cParFileDirectory)
    {
        const ZRString& path = entry.second->GetPath();
        const long length = zr::PathPrefixLength(path.GetString(), from.GetString());
        if (length >= 0 && length < path.GetLength())
            moved.emplace_back(entry.second, length);
    }
    for (const auto& [file, length] : moved)
    {
        const ZRString oldPath = file->GetPath();
        file->SetPath(to + oldPath.Mid(int(length)));
        m_cParFileDirectory.UpdateParFile(file, oldPath);
    }
    return true;
}
