// The catalogue index: roots from the settings, walking the roots, the cache file and loading
// materials by name.
#include "ZRParFileManager.h"

#include "CArchive.h"
#include "CException.h"
#include "CMemFile.h"
#include "CfxFile.h"
#include "MaterialPaths.h"
#include "RegistryInfo.h"
#include "ZRFileSystem.h"
#include "ZRLogManager.h"
#include "ZRMaterial.h"
#include "ZRParFile.h"
#include "ZRProgressBar.h"
#include "ZRAppHooks.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
constexpr unsigned kParRootNameText = 3345;
constexpr unsigned kParIndexingText = 3485;

// Whether the name ends with the extension (ASCII, so comparing bytes without case is the
// same as comparing folded names).
bool ParNameEndsWith(const char* name, size_t length, const char* ext)
{
    const size_t n = std::strlen(ext);
    if (length < n)
        return false;
    for (size_t i = 0; i < n; ++i)
    {
        char c = name[length - n + i];
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        if (c != ext[i])
            return false;
    }
    return true;
}

ZRString ParRemoveTrailingSeparator(const ZRString& path)
{
    int n = path.GetLength();
    if (n > 1 && (path[n - 1] == '\\' || path[n - 1] == '/'))
        --n;
    return path.Left(n);
}

bool ParReadWholeFile(const std::string& native, std::string& bytes)
{
    FILE* f = std::fopen(native.c_str(), "rb");
    if (!f)
        return false;
    bytes.clear();
    char chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0)
        bytes.append(chunk, n);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    return !failed;
}
} // namespace

ZRParFileManager::ZRParFileManager() = default;

ZRParFileManager::~ZRParFileManager()
{
    // The name table points into the catalogues: clear it first.
    m_cMaterialDirectory.clear();
    m_cParFileDirectory.DeleteContent();
}

ZRString ZRParFileManager::GetParFileMainRoot()
{
    RegistryInfo reg;
    CString path;
    reg.GetValue("Common\\Installation", "Path", path, "", true);
    if (path.IsEmpty())
        return ZRString();
    ZRString def(path);
    if (def[def.GetLength() - 1] != '\\' && def[def.GetLength() - 1] != '/')
        def += "\\";
    def += "Dat\\Texture\\Par";
    CString root;
    reg.GetValue("Common\\Directories", "ParMainRoot", root, def.GetString(), true);
    return ParRemoveTrailingSeparator(ZRString(root));
}

ZRString ZRParFileManager::GetCacheFileName()
{
    ZRString root = GetParFileMainRoot();
    // Without a main root the cache goes to the cache folder, never to the file system's root.
    if (root.IsEmpty())
        root = ParRemoveTrailingSeparator(CfxGetCachePath());
    const ZRString def = root + "/MaterialCache.dat";
    RegistryInfo reg;
    CString name;
    reg.GetValue("Common\\Files\\MaterialServer", "CacheFileName", name, def.GetString(), true);
    return ZRString(name);
}

bool ZRParFileManager::IsDefaultName(const ZRString& name)
{
    return zr::FoldCase(name.GetString()) == "default";
}

ZRString ZRParFileManager::GetParFileRootPath(int index) const
{
    if (index < 0 || index >= int(m_aRoots.size()))
        return ZRString();
    return m_aRoots[size_t(index)].first;
}

ZRString ZRParFileManager::GetParFileRootName(int index) const
{
    if (index < 0 || index >= int(m_aRoots.size()))
        return ZRString();
    return m_aRoots[size_t(index)].second;
}

void ZRParFileManager::GetParFileRoots()
{
    const ZRString mainRoot = GetParFileMainRoot();
    RegistryInfo reg;
    CString value;
    reg.GetValue("Common\\Directories", "ParFiles", value, mainRoot.GetString(), true);
    const ZRString list(value);
    m_aRoots.clear();
    const int count = list.GetFieldCount(';');
    for (int i = 0; i < count; ++i)
    {
        const ZRString field = list.GetField(';', i);
        if (field.IsEmpty())
            continue;
        const ZRString path = ParRemoveTrailingSeparator(field.GetField('#', 0));
        if (path.IsEmpty())
            continue;
        ZRString name = field.GetField('#', 1);
        if (name.IsEmpty())
            name = ZRString(kParRootNameText);
        m_aRoots.emplace_back(path, name);
    }
}

bool ZRParFileManager::TraverseParFiles(const ZRString& root, ZRParFileDirectory& files, int mode,
                                        unsigned& counter, ZRProgressBar* bar)
{
    if (root.IsEmpty())
        return false;
    m_aWalkedFolders.clear();
    // A root that is, or lies in, another root (through a link or as written) keeps the paths
    // of that root, so that no catalogue is indexed twice.
    std::string native = zr::NativePath(root.GetString());
    std::string stored(root.GetString());
    RealWalkPath(native, stored);
    return WalkParFolder(native, stored, files, mode, counter, bar);
}

void ZRParFileManager::RealWalkPath(std::string& native, std::string& stored) const
{
    std::error_code ec;
    const fs::path real = fs::canonical(native, ec);
    if (ec)
        return;
    // Roots written without links come first: their paths are real paths.
    for (const bool direct : {true, false})
        for (const auto& root : m_aRoots)
        {
            const fs::path place = zr::matpath::Resolved(root.first);
            const bool isDirect =
                place == fs::path(zr::NativePath(root.first.GetString())).lexically_normal();
            if (isDirect != direct || place.empty() ||
                (real != place && !zr::matpath::IsInside(real, place)))
                continue;
            native = real.string();
            stored = root.first.GetString();
            if (real != place)
                stored += "/" + real.lexically_relative(place).generic_string();
            return;
        }
}

bool ZRParFileManager::WalkParFolder(const std::string& native, const std::string& stored,
                                     ZRParFileDirectory& files, int mode, unsigned& counter,
                                     ZRProgressBar* bar)
{
    DIR* dir = ::opendir(native.c_str());
    if (!dir)
        return false;
    // A folder reached a second time (through a link back up the tree) is not walked again,
    // so a loop of links cannot keep the walk going for ever.
    struct stat self;
    if (::fstat(::dirfd(dir), &self) != 0 ||
        !m_aWalkedFolders.emplace(uint64_t(self.st_dev), uint64_t(self.st_ino)).second)
    {
        ::closedir(dir);
        return false;
    }
    bool changed = false;
    while (const dirent* entry = ::readdir(dir))
    {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        const size_t length = std::strlen(name);
        std::string childNative = native + (native == "/" ? "" : "/") + name;
        std::string childStored = stored + "/" + name;
        bool isDir = entry->d_type == DT_DIR;
        bool isFile = entry->d_type == DT_REG;
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK)
        {
            struct stat st;
            if (::lstat(childNative.c_str(), &st) != 0)
                continue;
            // What a link leads to is indexed at its real place when a root holds that place,
            // once, whichever way the walk reaches it first.
            if (S_ISLNK(st.st_mode))
            {
                if (::stat(childNative.c_str(), &st) != 0)
                    continue;
                RealWalkPath(childNative, childStored);
            }
            isDir = S_ISDIR(st.st_mode);
            isFile = S_ISREG(st.st_mode);
        }
        if (isDir)
        {
            // The texture and preview folders of catalogues hold pictures only.
            if (ParNameEndsWith(name, length, ".tex") || ParNameEndsWith(name, length, ".prv"))
                continue;
            if (WalkParFolder(childNative, childStored, files, mode, counter, bar))
                changed = true;
        }
        else if (isFile && ParNameEndsWith(name, length, ".par"))
        {
            if (IndexParFile(childNative, childStored, files, mode, counter, bar))
                changed = true;
        }
    }
    ::closedir(dir);
    return changed;
}

bool ZRParFileManager::IndexParFile(const std::string& native, const std::string& stored,
                                    ZRParFileDirectory& files, int mode, unsigned& counter,
                                    ZRProgressBar* bar)
{
    ++counter;
    if (mode == TRAVERSE_COUNT)
        return false;
    if (counter % 10 == 0 && bar)
        bar->Step(1);
    const ZRString path(stored.c_str());
    switch (mode)
    {
    case TRAVERSE_CREATE:
    {
        auto file = std::make_unique<ZRParFile>(path);
        if (!file->LoadDirectory(false) || !files.AddParFile(file.get()))
            return false;
        file.release();
        return true;
    }
    case TRAVERSE_UPDATE:
    {
        auto it = files.FindParFile(path);
        if (it == files.end())
        {
            // A file without the header is indexed with no names.
            auto file = std::make_unique<ZRParFile>(path);
            file->LoadDirectory(false);
            file->SetVisited(true);
            if (files.AddParFile(file.get()))
                file.release();
            return true;
        }
        ZRParFile* file = it->second;
        // The cache holds the folded path; file operations need the spelling on disk.
        file->SetPath(path);
        file->SetVisited(true);
        struct stat st;
        if (::stat(native.c_str(), &st) == 0 && int64_t(st.st_mtime) == file->GetTimeStamp())
            return false;
        file->CleanUpDirectory();
        file->LoadDirectory(false);
        return true;
    }
    case TRAVERSE_ADD:
    {
        if (files.FindParFile(path) != files.end())
            return false;
        auto file = std::make_unique<ZRParFile>(path);
        if (file->LoadDirectory(false) && files.AddParFile(file.get()))
        {
            ZRParFile* added = file.release();
            if (&files == &m_cParFileDirectory)
                m_cMaterialDirectory.AddParFile(added);
            added->CleanUpDirectory();
        }
        return false;
    }
    default:
        return false;
    }
}

unsigned ZRParFileManager::CountParFiles()
{
    unsigned counter = 0;
    for (const auto& root : m_aRoots)
        TraverseParFiles(root.first, m_cParFileDirectory, TRAVERSE_COUNT, counter, nullptr);
    return counter;
}

bool ZRParFileManager::CreateParFileTable(ZRProgressBar* bar)
{
    m_cMaterialDirectory.clear();
    m_cParFileDirectory.DeleteContent();
    unsigned counter = 0;
    bool changed = false;
    for (const auto& root : m_aRoots)
        if (TraverseParFiles(root.first, m_cParFileDirectory, TRAVERSE_CREATE, counter, bar))
            changed = true;
    return changed;
}

bool ZRParFileManager::UpdateParFileTable(ZRProgressBar* bar)
{
    unsigned counter = 0;
    bool changed = false;
    for (const auto& root : m_aRoots)
        if (TraverseParFiles(root.first, m_cParFileDirectory, TRAVERSE_UPDATE, counter, bar))
            changed = true;
    m_cMaterialDirectory.clear();
    m_cParFileDirectory.DeleteNotVisited();
    return changed;
}

ZRString ZRParFileManager::CacheFilePath() const
{
    return m_strCacheFileName.IsEmpty() ? GetCacheFileName() : m_strCacheFileName;
}

bool ZRParFileManager::LoadParFileTable()
{
    m_cMaterialDirectory.clear();
    m_cParFileDirectory.DeleteContent();
    const ZRString path = CacheFilePath();
    std::string bytes;
    if (path.IsEmpty() || !ParReadWholeFile(zr::NativePath(path.GetString()), bytes))
        return false;
    try
    {
        CMemFile file(reinterpret_cast<BYTE*>(bytes.data()), UINT(bytes.size()));
        CArchive archive(&file, CArchive::load, 4096);
        archive.m_strFileName = path;
        m_cParFileDirectory.Serialize(archive);
        return true;
    }
    catch (const CException&)
    {
    }
    catch (const std::exception&)
    {
    }
    // A damaged cache counts as missing: the caller indexes every catalogue anew.
    ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_WARNING,
                      "material cache \"%s\" is damaged and is rebuilt", path.GetString());
    m_cParFileDirectory.DeleteContent();
    return false;
}

bool ZRParFileManager::SaveParFileTable()
{
    const ZRString path = CacheFilePath();
    if (path.IsEmpty())
        return false;
    // Grown in large steps: the cache of a large installation holds megabytes.
    CMemFile memory(1u << 20);
    try
    {
        CArchive archive(&memory, CArchive::store, 4096);
        m_cParFileDirectory.Serialize(archive);
        archive.Close();
    }
    catch (const CException&)
    {
        return false;
    }
    const std::string native = zr::NativePath(path.GetString());
    CfxCreateDirectory(CfxExtractDirName(ZRString(native.c_str())));
    // Written beside the cache and moved over it, so a failed write keeps the old cache.
    std::string temp = native + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return false;
    const ULONGLONG size = memory.GetLength();
    BYTE* data = memory.Detach();
    bool ok = true;
    for (ULONGLONG done = 0; ok && done < size;)
    {
        const ssize_t n = ::write(fd, data + done, size_t(size - done));
        ok = n > 0;
        done += ok ? ULONGLONG(n) : 0;
    }
    std::free(data);
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (ok)
    {
        ::chmod(temp.c_str(), 0644);
        ok = CfxReplaceFile(ZRString(native.c_str()), ZRString(temp.c_str()));
    }
    if (!ok)
        ::unlink(temp.c_str());
    return ok;
}

bool ZRParFileManager::BuildMaterialDirectory(ZRProgressBar* bar)
{
    m_cMaterialDirectory.Build(m_cParFileDirectory, bar);
    return true;
}

bool ZRParFileManager::CleanupParFileTable()
{
    m_cParFileDirectory.CleanUp();
    return true;
}

bool ZRParFileManager::Update(bool rebuild)
{
    GetParFileRoots();
    // The settings are read once for the loading and the saving of this update.
    m_strCacheFileName = GetCacheFileName();
    ZRDisplayStatusbarMessage(kParIndexingText);
    const unsigned count = CountParFiles();
    ZRClearStatusbarMessage();
    ZRProgressBar bar(kParIndexingText, int(count / 10), 0.0, 0.5);
    // A rebuild does not need the cache: the walk in create mode starts from nothing.
    if (rebuild || !LoadParFileTable())
    {
        if (CreateParFileTable(&bar))
            SaveParFileTable();
    }
    else if (UpdateParFileTable(&bar))
        SaveParFileTable();
    BuildMaterialDirectory(&bar);
    CleanupParFileTable();
    m_strCacheFileName.Empty();
    return true;
}

ZRParFile* ZRParFileManager::GetParFile(const ZRString& path)
{
    auto it = m_cParFileDirectory.FindParFile(path);
    return it == m_cParFileDirectory.end() ? nullptr : it->second;
}

bool ZRParFileManager::LoadDefinition(ZRMaterial& material, const ZRString& name, uint32_t offset,
                                      ZRParFile* file)
{
    ZRString definition;
    if (file->LoadMaterialDefinition(name, offset, definition, m_bFreeBuffer) != ZRParFile::LOAD_OK)
        return false;
    material.SetDefinition(definition);
    // A definition that does not read still gives the material with what could be read.
    material.ParseDefinition();
    material.ResolveRelativeFileNames(file->GetPath());
    material.SetParFile(file);
    return true;
}

ZRMaterial* ZRParFileManager::GetMaterial(const ZRString& name, ZRParFile* file)
{
    auto it = m_cMaterialDirectory.Find(name, file, true);
    if (it == m_cMaterialDirectory.end())
        return nullptr;
    auto material = std::make_unique<ZRMaterial>();
    if (!LoadDefinition(*material, name, it->second.m_nOffset, it->second.m_pParFile))
        return nullptr;
    return material.release();
}

bool ZRParFileManager::ReloadMaterial(ZRMaterial* material, ZRParFile* file)
{
    if (!material)
        return false;
    const ZRString name = material->GetName();
    auto it = m_cMaterialDirectory.Find(name, file, false);
    if (it == m_cMaterialDirectory.end())
        return false;
    return LoadDefinition(*material, name, it->second.m_nOffset, it->second.m_pParFile);
}

void ZRParFileManager::BeginGetMaterials()
{
    m_bFreeBuffer = false;
}

void ZRParFileManager::EndGetMaterials()
{
    m_cParFileDirectory.CleanUp();
    m_bFreeBuffer = true;
}

bool ZRParFileManager::MaterialExists(const ZRString& name, ZRString* parFilePath) const
{
    auto it = m_cMaterialDirectory.find(name);
    if (it == m_cMaterialDirectory.end())
        return false;
    if (parFilePath && it->second.m_pParFile)
        *parFilePath = it->second.m_pParFile->GetPath();
    return true;
}

bool ZRParFileManager::GetAllMaterialInstances(const ZRString& name,
                                               std::vector<ZRParFile*>& files) const
{
    auto [first, last] = m_cMaterialDirectory.equal_range(name);
    for (auto it = first; it != last; ++it)
        files.push_back(it->second.m_pParFile);
    return !files.empty();
}
