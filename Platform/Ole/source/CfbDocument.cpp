// One compound file on disk while it is open: its lock, its source and its saving.
#include "CfbDocument.h"

#include "CfbFormat.h"
#include "CfbSource.h"
#include "CfbWriter.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <new>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zr::cfb
{

HRESULT ErrnoResult(int error, HRESULT fallback)
{
    switch (error)
    {
    case ENOENT:
        return STG_E_FILENOTFOUND;
    case ENOTDIR:
        return STG_E_PATHNOTFOUND;
    case EACCES:
    case EPERM:
    case EISDIR:
        return STG_E_ACCESSDENIED;
    case EROFS:
        return STG_E_DISKISWRITEPROTECTED;
    case EMFILE:
    case ENFILE:
        return STG_E_TOOMANYOPENFILES;
    case ENOSPC:
    case EDQUOT:
        return STG_E_MEDIUMFULL;
    case ENOMEM:
        return STG_E_INSUFFICIENTMEMORY;
    case ENAMETOOLONG:
        return STG_E_INVALIDNAME;
    default:
        return fallback;
    }
}

namespace
{

bool Exclusive(DWORD mode)
{
    DWORD share = mode & 0x70;
    return (mode & 3) != STGM_READ || share == STGM_SHARE_EXCLUSIVE ||
           share == STGM_SHARE_DENY_READ;
}

// Opens and locks the file at path, making sure the lock holds on the file that is at the
// path now (a writer may have just put a new one in its place).
HRESULT OpenLocked(const std::string& path, int flags, bool exclusive, std::shared_ptr<CfbFd>& out)
{
    for (int attempt = 0; attempt < 5; ++attempt)
    {
        int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
        if (fd < 0)
            return ErrnoResult(errno, STG_E_READFAULT);
        auto handle = std::make_shared<CfbFd>(fd);
        struct stat st;
        if (::fstat(fd, &st) != 0)
            return STG_E_READFAULT;
        if (!S_ISREG(st.st_mode))
            return STG_E_ACCESSDENIED;
        if (::flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0)
            return errno == EWOULDBLOCK ? STG_E_SHAREVIOLATION : STG_E_LOCKVIOLATION;
        struct stat now;
        if (::stat(path.c_str(), &now) == 0 && now.st_dev == st.st_dev && now.st_ino == st.st_ino)
        {
            out = std::move(handle);
            return S_OK;
        }
    }
    return STG_E_SHAREVIOLATION;
}

// The path with links resolved, so that saving replaces the file and not the link.
std::string Resolve(const char* path)
{
    char buffer[PATH_MAX];
    if (::realpath(path, buffer))
        return buffer;
    return path;
}

// Folder and file name of a path.
void SplitPath(const std::string& path, std::string& folder, std::string& base)
{
    folder = ".";
    base = path;
    if (auto slash = path.rfind('/'); slash != std::string::npos)
    {
        folder = slash == 0 ? "/" : path.substr(0, slash);
        base = path.substr(slash + 1);
    }
}

// Whether `name` is a hidden save file of `base`: "." + base + "." + six letters or digits,
// the form mkostemp gives the file a save writes beside the project.
bool IsSaveFileOf(const char* name, const std::string& base)
{
    const std::size_t n = std::strlen(name);
    if (n != base.size() + 8 || name[0] != '.' ||
        base.compare(0, base.size(), name + 1, base.size()) != 0 || name[base.size() + 1] != '.')
        return false;
    for (const char* p = name + base.size() + 2; *p; ++p)
        if (!((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') || (*p >= '0' && *p <= '9')))
            return false;
    return true;
}

// When this process started, as a wall-clock time; zero when it cannot be told. Read anew
// each time, since a forked process has a start of its own. The kernel gives the start in
// clock ticks since boot; the boot moment is taken from the two clocks now, which is exact
// where the boot time in /proc/stat is rounded to whole seconds.
struct timespec ProcessStart()
{
    struct timespec none = {0, 0};
    unsigned long long ticks = 0;
    FILE* f = std::fopen("/proc/self/stat", "r");
    if (!f)
        return none;
    char line[1024];
    const bool ok = std::fgets(line, sizeof line, f) != nullptr;
    std::fclose(f);
    // Field 22 is the start time; the command name (field 2) may hold spaces and ends at the
    // last ')'.
    const char* p = ok ? std::strrchr(line, ')') : nullptr;
    if (!p)
        return none;
    int field = 2;
    for (; *p && field < 22; ++p)
        if (*p == ' ')
            ++field;
    ticks = std::strtoull(p, nullptr, 10);
    const long hz = ::sysconf(_SC_CLK_TCK);
    struct timespec wall, boot;
    if (hz <= 0 || ticks == 0 || ::clock_gettime(CLOCK_REALTIME, &wall) != 0 ||
        ::clock_gettime(CLOCK_BOOTTIME, &boot) != 0)
        return none;
    const long long sinceBootNs = static_cast<long long>(ticks / hz) * 1000000000ll +
                                  static_cast<long long>(ticks % hz) * (1000000000ll / hz);
    const long long bootNs = (static_cast<long long>(wall.tv_sec) - boot.tv_sec) * 1000000000ll +
                             wall.tv_nsec - boot.tv_nsec;
    const long long startNs = bootNs + sinceBootNs;
    struct timespec start;
    start.tv_sec = static_cast<time_t>(startNs / 1000000000ll);
    start.tv_nsec = static_cast<long>(startNs % 1000000000ll);
    return start;
}

bool Before(const struct timespec& a, const struct timespec& b)
{
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// A save that was killed or crashed leaves its hidden file beside the project. Such files of
// this project are removed when they are older than this process and no live writer holds
// their lock (a save in progress keeps its file locked from creation to rename); nothing but
// files of that exact name pattern is ever touched.
void RemoveStaleSaveFiles(const std::string& path)
{
    std::string folder, base;
    SplitPath(path, folder, base);
    DIR* d = ::opendir(folder.c_str());
    if (!d)
        return;
    struct timespec start = {0, 0};
    bool startKnown = false;
    while (struct dirent* e = ::readdir(d))
    {
        if (!IsSaveFileOf(e->d_name, base))
            continue;
        if (!startKnown)
        {
            start = ProcessStart();
            startKnown = true;
        }
        if (start.tv_sec == 0)
            break;
        const std::string candidate = folder + "/" + e->d_name;
        int fd = ::open(candidate.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat st;
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            Before(st.st_mtim, start) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        {
            // Still the same file at that name: only then is it removed.
            struct stat now;
            if (::lstat(candidate.c_str(), &now) == 0 && now.st_dev == st.st_dev &&
                now.st_ino == st.st_ino)
                ::unlink(candidate.c_str());
        }
        ::close(fd);
    }
    ::closedir(d);
}

} // namespace

uint64_t CfbDocument::Now() const
{
    // FILETIME: 100 ns steps since 1601-01-01.
    using namespace std::chrono;
    auto since1970 = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return static_cast<uint64_t>(since1970 / 100) + 116444736000000000ull;
}

uint64_t CfbDocument::MaxStreamSize() const
{
    return m_shift == 12 ? kMaxStreamSizeV4 : kMaxStreamSizeV3;
}

HRESULT CfbDocument::Open(const char* path, DWORD mode, std::shared_ptr<CfbDocument>& doc,
                          std::shared_ptr<CfbNode>& root)
{
    auto d = std::make_shared<CfbDocument>();
    d->m_path = Resolve(path);
    d->m_writable = (mode & 3) != STGM_READ;
    HRESULT hr =
        OpenLocked(d->m_path, d->m_writable ? O_RDWR : O_RDONLY, Exclusive(mode), d->m_lock);
    if (FAILED(hr))
        return hr;
    RemoveStaleSaveFiles(d->m_path);
    hr = CfbSource::Load(d->m_lock, d->m_source, root);
    if (FAILED(hr))
        return hr;
    d->m_shift = d->m_source->SectorShift();
    d->m_files.push_back(d->m_lock);
    doc = std::move(d);
    return S_OK;
}

HRESULT CfbDocument::Create(const char* path, DWORD mode, unsigned sectorShift,
                            std::shared_ptr<CfbDocument>& doc, std::shared_ptr<CfbNode>& root)
{
    auto d = std::make_shared<CfbDocument>();
    d->m_path = Resolve(path);
    d->m_writable = true;
    d->m_shift = sectorShift;
    auto tree = std::make_shared<CfbNode>();
    tree->type = STGTY_STORAGE;
    tree->mtime = d->Now();

    int fd = ::open(d->m_path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0)
    {
        d->m_lock = std::make_shared<CfbFd>(fd);
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        {
            ::unlink(d->m_path.c_str());
            return STG_E_SHAREVIOLATION;
        }
        HRESULT hr = CfbWriter::Write(fd, *tree, sectorShift);
        if (FAILED(hr))
        {
            ::unlink(d->m_path.c_str());
            return hr;
        }
    }
    else if (errno == EEXIST)
    {
        if (!(mode & STGM_CREATE))
            return STG_E_FILEALREADYEXISTS;
        HRESULT hr = OpenLocked(d->m_path, O_RDWR, true, d->m_lock);
        if (FAILED(hr))
            return hr;
        // The old content is replaced by the first save.
        d->dirty = true;
    }
    else
        return ErrnoResult(errno, STG_E_WRITEFAULT);
    d->m_files.push_back(d->m_lock);
    root = std::move(tree);
    doc = std::move(d);
    return S_OK;
}

HRESULT CfbDocument::Save(const CfbNode& root)
{
    if (!m_writable)
        return STG_E_ACCESSDENIED;
    std::string folder, base;
    SplitPath(m_path, folder, base);
    RemoveStaleSaveFiles(m_path);
    std::string temp = folder + "/." + base + ".XXXXXX";
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return ErrnoResult(errno, STG_E_WRITEFAULT);
    auto handle = std::make_shared<CfbFd>(fd);
    auto fail = [&](HRESULT hr)
    {
        ::unlink(name.data());
        return hr;
    };
    // Locked before it takes the old file's place, so no other opener slips in between.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return fail(STG_E_LOCKVIOLATION);
    HRESULT hr = S_OK;
    try
    {
        hr = CfbWriter::Write(fd, root, m_shift);
    }
    catch (const std::bad_alloc&)
    {
        hr = STG_E_INSUFFICIENTMEMORY;
    }
    catch (...)
    {
        ::unlink(name.data());
        throw;
    }
    if (FAILED(hr))
        return fail(hr);
    if (::fsync(fd) != 0)
        return fail(ErrnoResult(errno, STG_E_WRITEFAULT));
    struct stat st;
    if (::fstat(m_lock->fd, &st) == 0)
        ::fchmod(fd, st.st_mode & 07777);
    if (::rename(name.data(), m_path.c_str()) != 0)
        return fail(ErrnoResult(errno, STG_E_WRITEFAULT));
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0)
    {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    // Streams not rewritten keep reading the old file through its own descriptor.
    m_lock = std::move(handle);
    m_files.push_back(m_lock);
    dirty = false;
    return S_OK;
}

void CfbDocument::Close()
{
    for (auto& file : m_files)
    {
        if (file->fd >= 0)
            ::close(file->fd);
        file->fd = -1;
    }
    m_files.clear();
    m_lock.reset();
    m_source.reset();
}

} // namespace zr::cfb
