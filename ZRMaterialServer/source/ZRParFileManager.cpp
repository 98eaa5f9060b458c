// The catalogue index: roots from the settings, walking the roots, the cache file and loading
// materials by name.
#include "ZRParFileManager.h"

#include "CException.h"
#include "CfxFile.h"
#include "MaterialPaths.h"
#include "RegistryInfo.h"
#include "ZRFileSystem.h"
#include "ZRLogManager.h"
#include "ZRMaterial.h"
#include "ZRParFile.h"
#include "ZRProgressBar.h"
#include "ZRAppHooks.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <system_error>
#include <thread>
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

// Threads that read catalogues for a rebuild: the processors there are, at most eight.
size_t ParReadThreads()
{
    const unsigned n = std::thread::hardware_concurrency();
    return std::clamp<size_t>(n, 1, 8);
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
    const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Sized from the file's status, so that a file read whole takes one call and no copy; a
    // file that grew meanwhile is read on to its end.
    struct stat st;
    bytes.clear();
    if (::fstat(fd, &st) == 0 && st.st_size > 0)
        bytes.resize(size_t(st.st_size));
    size_t done = 0;
    bool failed = false;
    char more[65536];
    for (;;)
    {
        char* into = done < bytes.size() ? bytes.data() + done : more;
        const size_t room = done < bytes.size() ? bytes.size() - done : sizeof more;
        const ssize_t n = ::read(fd, into, room);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
        {
            failed = n < 0;
            break;
        }
        if (into == more)
            bytes.append(more, size_t(n));
        done += size_t(n);
    }
    ::close(fd);
    bytes.resize(done);
    return !failed;
}
// The key of a path as the index makes it, in a buffer kept by the thread.
const std::string& ParFoldKey(const std::string& path)
{
    thread_local std::string key;
    key = zr::PathKey(path);
    return key;
}
} // namespace

// The catalogues of the index by key in an open-addressing table, for an update's walk.
struct ZRParFileManager::WalkKeys
{
    explicit WalkKeys(const ZRParFileDirectory& files)
    {
        size_t size = 16;
        while (size < files.size() * 2)
            size *= 2;
        slots.resize(size);
        for (const auto& entry : files)
        {
            const std::string_view key(entry.first.GetString(), size_t(entry.first.GetLength()));
            slots[Index(key)] = {key, entry.second};
        }
    }
    // The slot of the key, or the empty one where it would go.
    size_t Index(std::string_view key) const
    {
        const size_t mask = slots.size() - 1;
        for (size_t i = std::hash<std::string_view>()(key) & mask;; i = (i + 1) & mask)
            if (!slots[i].second || slots[i].first == key)
                return i;
    }
    ZRParFile* Find(std::string_view key) const { return slots[Index(key)].second; }

    std::vector<std::pair<std::string_view, ZRParFile*>> slots;
};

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
    const std::string nativeFolder = native == "/" ? native : native + "/";
    while (const dirent* entry = ::readdir(dir))
    {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        const size_t length = std::strlen(name);
        bool isDir = entry->d_type == DT_DIR;
        bool isFile = entry->d_type == DT_REG;
        const bool isPar = ParNameEndsWith(name, length, ".par");
        if (isFile && !isPar)
            continue;
        // The paths of the entry, set here when it is a link and otherwise below.
        std::string childNative;
        std::string childStored;
        struct stat st;
        bool statKnown = false;
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK)
        {
            if (::fstatat(::dirfd(dir), name, &st, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            // What a link leads to is indexed at its real place when a root holds that place,
            // once, whichever way the walk reaches it first.
            if (S_ISLNK(st.st_mode))
            {
                if (::fstatat(::dirfd(dir), name, &st, 0) != 0)
                    continue;
                childNative = nativeFolder + name;
                childStored = stored + "/" + name;
                RealWalkPath(childNative, childStored);
            }
            statKnown = true;
            isDir = S_ISDIR(st.st_mode);
            isFile = S_ISREG(st.st_mode);
        }
        if (!isDir && !(isFile && isPar))
            continue;
        if (childNative.empty())
        {
            childNative = nativeFolder + name;
            childStored = stored + "/" + name;
        }
        if (isDir)
        {
            // The texture and preview folders of catalogues hold pictures only.
            if (ParNameEndsWith(name, length, ".tex") || ParNameEndsWith(name, length, ".prv"))
                continue;
            if (WalkParFolder(childNative, childStored, files, mode, counter, bar))
                changed = true;
        }
        else if (isFile && isPar)
        {
            if (mode == TRAVERSE_COUNT)
            {
                ++counter;
                // An update's count keeps each catalogue with its file status, read here
                // through the open folder, for the update to compare.
                if (m_bRecordWalk)
                {
                    if (!statKnown && m_bRecordStatus)
                        statKnown = ::fstatat(::dirfd(dir), name, &st, 0) == 0;
                    m_aWalked.push_back(
                        WalkedParFile{childStored, statKnown ? int64_t(st.st_mtime) : 0,
                                      statKnown});
                }
                continue;
            }
            if (IndexParFile(childNative, childStored, files, mode, counter, bar))
                changed = true;
        }
    }
    ::closedir(dir);
    return changed;
}

bool ZRParFileManager::IndexParFile(const std::string& native, const std::string& stored,
                                    ZRParFileDirectory& files, int mode, unsigned& counter,
                                    ZRProgressBar* bar, const WalkedParFile* walked)
{
    ++counter;
    if (mode == TRAVERSE_COUNT)
        return false;
    if (counter % 10 == 0 && bar)
        bar->Step(1);
    switch (mode)
    {
    case TRAVERSE_CREATE:
    {
        auto file = std::make_unique<ZRParFile>(ZRString(stored.c_str()));
        if (!file->LoadDirectory(false) || !files.AddParFile(file.get()))
            return false;
        file.release();
        return true;
    }
    case TRAVERSE_UPDATE:
    {
        ZRParFile* file = nullptr;
        if (m_pWalkKeys && &files == &m_cParFileDirectory)
            file = m_pWalkKeys->Find(ParFoldKey(stored));
        else
        {
            const auto it = files.FindParFile(ZRString(stored.c_str()));
            file = it == files.end() ? nullptr : it->second;
        }
        if (!file)
        {
            // A file without the header is indexed with no names.
            auto added = std::make_unique<ZRParFile>(ZRString(stored.c_str()));
            added->LoadDirectory(false);
            added->SetVisited(true);
            if (files.AddParFile(added.get()))
                added.release();
            return true;
        }
        // The cache holds the folded path; file operations need the spelling on disk.
        if (std::strcmp(file->GetPath().GetString(), stored.c_str()) != 0)
            file->SetPath(ZRString(stored.c_str()));
        file->SetVisited(true);
        // The status read by the walk that found the file, or read now.
        struct stat st;
        const bool known = walked ? walked->statKnown : ::stat(native.c_str(), &st) == 0;
        const int64_t stamp = walked ? walked->stamp : known ? int64_t(st.st_mtime) : 0;
        if (known && stamp == file->GetTimeStamp())
            return false;
        file->CleanUpDirectory();
        file->LoadDirectory(false);
        return true;
    }
    case TRAVERSE_ADD:
    {
        const ZRString path(stored.c_str());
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
    if (m_bWalkRecorded)
        return CreateFromWalk(bar);
    unsigned counter = 0;
    bool changed = false;
    for (const auto& root : m_aRoots)
        if (TraverseParFiles(root.first, m_cParFileDirectory, TRAVERSE_CREATE, counter, bar))
            changed = true;
    return changed;
}

bool ZRParFileManager::UpdateParFileTable(ZRProgressBar* bar)
{
    // The catalogues are found through a hash of the index's keys rather than the ordered map.
    const WalkKeys keys(m_cParFileDirectory);
    m_pWalkKeys = &keys;
    unsigned counter = 0;
    bool changed = false;
    try
    {
        if (m_bWalkRecorded)
        {
            for (const WalkedParFile& found : m_aWalked)
                if (IndexParFile(std::string(), found.stored, m_cParFileDirectory,
                                 TRAVERSE_UPDATE, counter, bar, &found))
                    changed = true;
        }
        else
            for (const auto& root : m_aRoots)
                if (TraverseParFiles(root.first, m_cParFileDirectory, TRAVERSE_UPDATE, counter,
                                     bar))
                    changed = true;
    }
    catch (...)
    {
        m_pWalkKeys = nullptr;
        throw;
    }
    m_pWalkKeys = nullptr;
    m_cMaterialDirectory.clear();
    m_cParFileDirectory.DeleteNotVisited();
    return changed;
}

bool ZRParFileManager::CreateFromWalk(ZRProgressBar* bar)
{
    // The catalogues are read on worker threads, one task per catalogue taken in walk order.
    // This thread joins them to the index in that order as they are ready, with the progress
    // steps of the walk.
    const size_t n = m_aWalked.size();
    std::vector<std::unique_ptr<ZRParFile>> read(n);
    std::unique_ptr<std::atomic<uint8_t>[]> state(new std::atomic<uint8_t>[n]);
    for (size_t i = 0; i < n; ++i)
        state[i].store(0);
    std::atomic<size_t> next{0};
    auto readOne = [&](size_t i)
    {
        uint8_t result = 2;
        try
        {
            read[i] = std::make_unique<ZRParFile>(ZRString(m_aWalked[i].stored.c_str()));
            result = read[i]->LoadDirectory(false) ? 1 : 2;
        }
        catch (...)
        {
            read[i].reset();
        }
        state[i].store(result);
        state[i].notify_one();
    };
    auto work = [&]
    {
        for (size_t i = next++; i < n; i = next++)
            readOne(i);
    };
    // Joined however this function is left.
    struct Pool : std::vector<std::thread>
    {
        ~Pool()
        {
            for (std::thread& t : *this)
                t.join();
        }
    } pool;
    const size_t threads = std::min<size_t>(ParReadThreads(), (n + 15) / 16);
    try
    {
        for (size_t t = 0; t < threads; ++t)
            pool.emplace_back(work);
    }
    catch (const std::system_error&)
    {
        // Without threads this thread reads them all below.
    }
    unsigned counter = 0;
    bool changed = false;
    for (size_t i = 0; i < n; ++i)
    {
        if (pool.empty())
            readOne(next++);
        state[i].wait(0);
        ++counter;
        if (counter % 10 == 0 && bar)
            bar->Step(1);
        if (state[i].load() == 1 && m_cParFileDirectory.AddParFile(read[i].get()))
        {
            read[i].release();
            changed = true;
        }
    }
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
    auto bytes = std::make_shared<std::string>();
    if (path.IsEmpty() || !ParReadWholeFile(zr::NativePath(path.GetString()), *bytes))
        return false;
    try
    {
        // The catalogues keep their names in the file's bytes until they are asked for them.
        m_cParFileDirectory.LoadCache(std::move(bytes), path.GetString());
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
    // The bytes the archive would write, made in one buffer.
    std::string bytes;
    try
    {
        bytes = m_cParFileDirectory.SaveCache();
    }
    catch (const std::exception&)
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
    bool ok = true;
    for (size_t done = 0; ok && done < bytes.size();)
    {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        done += ok ? size_t(n) : 0;
    }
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
    // The count's walk keeps the catalogues it finds, and the index is brought up to date
    // from that list instead of walking the folders a second time.
    struct WalkList
    {
        ZRParFileManager& index;
        explicit WalkList(ZRParFileManager& index) : index(index) { index.m_aWalked.clear(); }
        ~WalkList()
        {
            index.m_bRecordWalk = false;
            index.m_bWalkRecorded = false;
            index.m_aWalked.clear();
            index.m_aWalked.shrink_to_fit();
        }
    } walkList(*this);
    m_bRecordWalk = true;
    // The status is compared by an update only.
    m_bRecordStatus = !rebuild;
    const unsigned count = CountParFiles();
    m_bRecordWalk = false;
    m_bWalkRecorded = true;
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
    m_bWalkRecorded = false;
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
    auto it = m_cMaterialDirectory.find(std::string_view(name.GetString(), size_t(name.GetLength())));
    if (it == m_cMaterialDirectory.end())
        return false;
    if (parFilePath && it->second.m_pParFile)
        *parFilePath = it->second.m_pParFile->GetPath();
    return true;
}

bool ZRParFileManager::GetAllMaterialInstances(const ZRString& name,
                                               std::vector<ZRParFile*>& files) const
{
    auto [first, last] =
        m_cMaterialDirectory.equal_range(std::string_view(name.GetString(), size_t(name.GetLength())));
    for (auto it = first; it != last; ++it)
        files.push_back(it->second.m_pParFile);
    return !files.empty();
}
