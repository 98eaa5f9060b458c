// ZRCatalogMgr: the family cache, its file FamilyCache.dat with the backup, the rebuild over
// every catalogue and the updates after catalogue files change.
#include "ZRCatalogMgr.h"

#include "AfxMessageBox.h"
#include "CArchive.h"
#include "CException.h"
#include "CMemFile.h"
#include "CatalogServices.h"
#include "CfxFile.h"
#include "RegistryInfo.h"
#include "ZRCatalogDir.h"
#include "ZRCatalogFile.h"
#include "ZRFileSystem.h"
#include "ZRLogManager.h"
#include "ZRMessage.h"
#include "ZRWaitDialogService.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <new>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace
{
constexpr const char* kCacheFileName = "\\FamilyCache.dat";
constexpr const char* kBackupExtension = ".bak";
constexpr int kWrittenVersion = 1;
// The fewest bytes a stored entry, group, family and index name take: a string's length byte,
// and a count where one follows.
constexpr unsigned long long kMinEntryBytes = 1 + 4;
constexpr unsigned long long kMinGroupBytes = 1 + 4;
constexpr unsigned long long kMinFamilyBytes = 4 + 1 + 1;
constexpr unsigned long long kMinIndexBytes = 1;
// A cache file beyond this size is damage, not a catalogue collection.
constexpr std::uintmax_t kMaxCacheFileBytes = 512ull * 1024 * 1024;

std::string Native(const ZRString& path)
{
    return zr::NativePath(static_cast<const char*>(path));
}

// A count that the bytes left can hold; otherwise the file is damaged.
int ReadCount(CArchive& archive, unsigned long long minBytesEach)
{
    int count = 0;
    archive >> count;
    if (count < 0 || static_cast<unsigned long long>(count) * minBytesEach > archive.BytesLeft())
        throw CArchiveException(CArchiveException::badIndex,
                                std::string(static_cast<const char*>(archive.m_strFileName)));
    return count;
}

ZRString ReadText(CArchive& archive)
{
    CString text;
    archive >> text;
    return ZRString(text);
}

// Writes the bytes to a new file beside `target` and puts it in place of `target` once it is
// complete; the previous file stays when anything fails.
bool WriteBeside(const std::string& target, const void* bytes, size_t size)
{
    const std::filesystem::path path(target);
    std::string temp =
        (path.has_parent_path() ? path.parent_path().string() + "/" : std::string()) + "." +
        path.filename().string() + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return false;
    bool ok = true;
    const auto* data = static_cast<const char*>(bytes);
    for (size_t done = 0; ok && done < size;)
    {
        const ssize_t n = ::write(fd, data + done, size - done);
        ok = n > 0;
        done += ok ? size_t(n) : 0;
    }
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (ok)
    {
        // mkstemp makes the file private; the cache file gets the usual permissions.
        ::chmod(temp.c_str(), 0644);
        ok = std::rename(temp.c_str(), target.c_str()) == 0;
    }
    if (!ok)
        ::unlink(temp.c_str());
    return ok;
}

// Copies a file over another (beside, then in place); false when it cannot be read or written.
bool CopyOver(const std::string& from, const std::string& to)
{
    std::ifstream in(from, std::ios::binary);
    if (!in)
        return false;
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
    return !in.bad() && WriteBeside(to, bytes.data(), bytes.size());
}

bool RemoveFile(const std::string& path)
{
    std::error_code error;
    return std::filesystem::remove(path, error);
}
} // namespace

ZRString ZRCatalogMgr::GetFamilyCacheFileName(bool backup)
{
    CString path;
    if (m_strMainRoot.IsEmpty())
    {
        // Without a main root there is no place for a default; a set value is still used.
        RegistryInfo().GetValue(FamilyFilesKey, "CacheFile", path, "", false);
    }
    else
    {
        const ZRString fallback = m_strMainRoot + kCacheFileName;
        RegistryInfo().GetValue(FamilyFilesKey, "CacheFile", path,
                                static_cast<const char*>(fallback), true);
    }
    ZRString name(path);
    if (backup && !name.IsEmpty())
    {
        CfxRemoveFileExt(name);
        name += kBackupExtension;
    }
    return name;
}

bool ZRCatalogMgr::LoadFamilyCache()
{
    const ZRString name = GetFamilyCacheFileName(false);
    if (name.IsEmpty() || !zr::IsPlainFile(name))
        return false;
    const std::string native = Native(name);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(native, error);
    if (error || size > kMaxCacheFileBytes)
        return false;
    std::ifstream in(native, std::ios::binary);
    if (!in)
        return false;
    std::vector<BYTE> bytes(size_t(size) + 1);
    in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size));
    if (in.gcount() != std::streamsize(size))
        return false;
    CMemFile file(bytes.data(), UINT(size));
    CArchive archive(&file, CArchive::load);
    archive.m_strFileName = static_cast<const char*>(name);
    return SerializeFamilies(archive);
}

bool ZRCatalogMgr::SaveFamilyCache()
{
    const ZRString name = GetFamilyCacheFileName(false);
    if (name.IsEmpty())
        return false;
    CMemFile file;
    {
        CArchive archive(&file, CArchive::store);
        archive.m_strFileName = static_cast<const char*>(name);
        SerializeFamilies(archive);
        archive.Close();
    }
    const size_t size = size_t(file.GetLength());
    std::unique_ptr<BYTE, decltype(&std::free)> bytes(file.Detach(), &std::free);
    if (!WriteBeside(Native(name), bytes.get(), size))
    {
        ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_ERROR, "Family cache %s not written",
                          static_cast<const char*>(name));
        return false;
    }
    return true;
}

bool ZRCatalogMgr::SerializeFamilies(CArchive& archive)
{
    if (archive.IsStoring())
    {
        archive << kWrittenVersion << int(m_cFamilyCache.Size());
        for (const auto& [key, index] : m_cFamilyCache)
        {
            archive << CString(key) << int(index->size());
            for (const auto& [group, families] : *index)
            {
                archive << CString(group) << int(families->size());
                for (const auto& family : *families)
                {
                    const ZRFamilyInfo& record = *family.second;
                    archive << int(record.indexes.size());
                    for (const ZRString& indexName : record.indexes)
                        archive << CString(indexName);
                    archive << CString(record.name) << CString(record.icon);
                }
            }
        }
        return true;
    }

    m_cFamilyCache.Clear();
    m_bFamilyCacheLoaded = false;
    try
    {
        int version = 0;
        // Any version reads the same way.
        archive >> version;
        const int entries = ReadCount(archive, kMinEntryBytes);
        for (int e = 0; e < entries; ++e)
        {
            const ZRString key = ReadText(archive);
            auto index = std::make_unique<ZRFamilyGroupInfoMap>();
            const int groups = ReadCount(archive, kMinGroupBytes);
            for (int g = 0; g < groups; ++g)
            {
                const ZRString group = ReadText(archive);
                auto familyMap = std::make_unique<ZRFamilyInfoMap>();
                const int families = ReadCount(archive, kMinFamilyBytes);
                for (int f = 0; f < families; ++f)
                {
                    auto record = std::make_unique<ZRFamilyInfo>();
                    const int names = ReadCount(archive, kMinIndexBytes);
                    for (int n = 0; n < names; ++n)
                        record->indexes.insert(ReadText(archive));
                    record->name = ReadText(archive);
                    record->icon = ReadText(archive);
                    const ZRString familyName = record->name;
                    (*familyMap)[familyName] = std::move(record);
                }
                (*index)[group] = std::move(familyMap);
            }
            m_cFamilyCache.Adopt(key, std::move(index));
        }
    }
    catch (const CException& failure)
    {
        ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_WARNING, "Family cache %s: %s",
                          static_cast<const char*>(archive.m_strFileName), failure.what());
        return false;
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }

    // Each catalogue file that a known catalogue holds takes its index over. The keys are
    // taken first: a file given a second index drops its first, which leaves the cache.
    std::vector<ZRString> keys;
    for (const auto& entry : m_cFamilyCache)
        keys.push_back(entry.first);
    bool failed = false;
    for (const ZRString& key : keys)
    {
        const int separator = key.ReverseFind('\\');
        if (separator <= 0)
            continue;
        ZRCatalogDir* folder = FindCatalogDir(key.Left(separator));
        if (!folder)
            continue;
        auto* file = dynamic_cast<ZRCatalogFile*>(folder->FindCatalog(key.Mid(separator + 1)));
        if (!file)
        {
            failed = true;
            continue;
        }
        if (std::unique_ptr<ZRFamilyGroupInfoMap> index = m_cFamilyCache.Release(key))
            file->SetFamilyIndex(std::move(index));
    }
    m_bFamilyCacheLoaded = !failed;
    return !failed;
}

bool ZRCatalogMgr::RebuildFamilyCache(CWnd* parent)
{
    ZRString text(RebuildWaitText);
    if (text.IsEmpty())
        text = "Searching the catalogues for families ...";
    int cancel = 0;
    std::unique_ptr<zr::WaitDialog> dialog = zr::OpenWaitDialog(text, true, &cancel, parent);
    dialog->SetProgressRange(0, int(m_cCatalogs.size()));
    dialog->SetProgressPos(0);
    dialog->SetMessageText(text);
    dialog->Pump();

    Reset();
    m_cFamilyCache.Clear();
    m_bFamilyCacheLoaded = false;
    dialog->SetProgressRange(0, int(m_cCatalogs.size()));

    // By name: the messages the dialog lets through may change the catalogue map.
    std::vector<std::string> names;
    for (const auto& entry : m_cCatalogs)
        names.push_back(entry.first);
    int position = 0;
    for (const std::string& name : names)
    {
        if (cancel)
        {
            m_cFamilyCache.Clear();
            m_bFamilyCacheLoaded = false;
            return false;
        }
        auto catalog = m_cCatalogs.find(name);
        if (catalog != m_cCatalogs.end())
            catalog->second->AddToFamilyCache(m_cFamilyCache);
        dialog->SetProgressPos(position++);
        dialog->SetMessageText(text + "\n" + name.c_str());
        dialog->Pump();
    }
    RegistryInfo().SetValue(FamilyBrowserKey, "RescanFamilies", false);
    return true;
}

bool ZRCatalogMgr::ScanForFamilies(CWnd* parent, bool force, bool)
{
    const ZRString cacheFile = GetFamilyCacheFileName(false);
    const ZRString backupFile = GetFamilyCacheFileName(true);
    bool rescan = false;
    RegistryInfo().GetValue(FamilyBrowserKey, "RescanFamilies", rescan, false, true);
    const bool rebuild = force || (!m_bFamilyCacheLoaded && !LoadFamilyCache());
    if (!rescan && !rebuild)
        return true;

    ZRMessage question(force ? ForcedRebuildMessage : RebuildMessage,
                       force ? ForcedRebuildText : RebuildText, IDOK);
    const int answer =
        question.IsMessageOn() ? question.ShowMessage(MB_OKCANCEL | MB_ICONWARNING) : IDOK;
    if (answer != IDOK)
    {
        LoadFamilyCache();
        return true;
    }

    const bool haveFiles = !cacheFile.IsEmpty() && !backupFile.IsEmpty();
    if (haveFiles)
    {
        RemoveFile(Native(backupFile));
        if (zr::IsPlainFile(cacheFile))
            CopyOver(Native(cacheFile), Native(backupFile));
    }
    if (RebuildFamilyCache(parent))
    {
        m_bFamilyCacheLoaded = true;
        SaveFamilyCache();
    }
    else if (haveFiles && zr::IsPlainFile(backupFile))
    {
        // The previous cache comes back: a cancelled rebuild changes nothing on disk.
        CopyOver(Native(backupFile), Native(cacheFile));
        LoadFamilyCache();
    }
    return true;
}

bool ZRCatalogMgr::ResetFamilyCache()
{
    m_cFamilyCache.Clear();
    m_bFamilyCacheLoaded = false;
    const ZRString cacheFile = GetFamilyCacheFileName(false);
    const ZRString backupFile = GetFamilyCacheFileName(true);
    if (cacheFile.IsEmpty() || backupFile.IsEmpty())
        return false;
    RemoveFile(Native(backupFile));
    if (!zr::IsPlainFile(cacheFile))
        return false;
    std::error_code error;
    std::filesystem::rename(Native(cacheFile), Native(backupFile), error);
    return !error;
}

bool ZRCatalogMgr::UpdateFamilyCacheFile(ZRCatalogFile* file)
{
    if (!m_bFamilyCacheEnabled || !file)
        return false;
    if (!m_bFamilyCacheLoaded)
        LoadFamilyCache();
    if (!m_bFamilyCacheLoaded)
        return false;
    file->AddToFamilyCache(m_cFamilyCache);
    return SaveFamilyCache();
}

bool ZRCatalogMgr::RemoveFromFamilyCache(ZRCatalogFile* file)
{
    if (!file || !m_bFamilyCacheEnabled)
        return false;
    if (!file->FamilyIndex() || !m_bFamilyCacheLoaded)
        return true;
    const ZRString folder = file->Parent() ? file->Parent()->Name() : ZRString();
    const ZRString key = folder + "\\" + file->Name();
    if (m_cFamilyCache.Find(key) != file->FamilyIndex())
        return false;
    m_cFamilyCache.Remove(key);
    return true;
}
