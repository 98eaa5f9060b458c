// The restart handshake through a file lock of the two instances.
#include "ZRRestart.h"

#include "AfxMessageBox.h"
#include "ZRProcess.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace
{
constexpr unsigned kWaitNoticeText = 3696;
const char kSwitch[] = "--Restart";
const char kLockName[] = "TAVRIMOCAD-RESTART.lock";

int g_lockFd = -1;
int g_restarted = 0;
unsigned g_waitSeconds = 120;

// A folder that only this user can use: a directory (not a link) owned by the user, with no
// rights for group and others.
bool IsPrivateFolder(const std::string& path)
{
    struct stat info
    {
    };
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() &&
           (info.st_mode & 077) == 0;
}

std::string LockFolder()
{
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        runtime != nullptr && runtime[0] == '/' && IsPrivateFolder(runtime))
        return runtime;
    const char* temp = std::getenv("TMPDIR");
    std::string base = temp != nullptr && temp[0] == '/' ? temp : "/tmp";
    const std::string folder = base + "/orsental-" + std::to_string(getuid());
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return "";
    return IsPrivateFolder(folder) ? folder : "";
}

int OpenLock()
{
    const std::string path = zr::RestartLockPath();
    if (path.empty())
        return -1;
    return open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
}

// Takes the lock, waiting at most the limit; false when it is still held by another.
bool LockWithin(int fd, unsigned seconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
        if (errno != EWOULDBLOCK && errno != EINTR)
            return false;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

std::vector<std::string> OwnArguments()
{
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> arguments;
    std::string::size_type start = 0;
    while (start < all.size())
    {
        const std::string::size_type end = all.find('\0', start);
        arguments.push_back(all.substr(start, end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return arguments;
}

std::string OwnProgram()
{
    char path[PATH_MAX] = {};
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, size_t(length)) : std::string();
}
} // namespace

int RA_ActivateRestartProcess()
{
    // The lock is this process's already: a restart is under way.
    if (g_lockFd >= 0)
        return 0;
    const int fd = OpenLock();
    if (fd < 0)
        return 0;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
        // Another restart is under way: wait for it, then leave the lock free again.
        if (LockWithin(fd, g_waitSeconds))
            flock(fd, LOCK_UN);
        close(fd);
        return 0;
    }
    g_lockFd = fd;
    // The running program's own file, also when its path has changed since it started.
    const std::string program = OwnProgram();
    return zr::StartProcess("/proc/self/exe",
                            {program.empty() ? "/proc/self/exe" : program, kSwitch})
               ? 1
               : 0;
}

int RA_DoRestartProcessFinish()
{
    // The descriptor stays open (it is closed on exec): the lock ends with the process.
    g_lockFd = -1;
    return 0;
}

int RA_CheckForRestartProcessStart()
{
    return zr::HasRestartSwitch(OwnArguments()) ? 1 : 0;
}

int RA_WaitForPreviousProcessFinish()
{
    const int fd = OpenLock();
    if (fd < 0)
        return 1;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0)
    {
        flock(fd, LOCK_UN);
        close(fd);
        return 1;
    }
    const unsigned limit = g_waitSeconds;
    if (LockWithin(fd, limit))
    {
        flock(fd, LOCK_UN);
        g_restarted = 1;
    }
    else
    {
        // A previous instance that hangs must not keep this one from starting for ever.
        AfxMessageBox(ZRString(kWaitNoticeText, limit), MB_OK | MB_ICONWARNING);
    }
    close(fd);
    return 1;
}

int RA_CheckProcessWasRestarted()
{
    return g_restarted;
}

namespace zr
{
std::string RestartLockPath()
{
    const std::string folder = LockFolder();
    return folder.empty() ? folder : folder + "/" + kLockName;
}

bool HasRestartSwitch(const std::vector<std::string>& arguments)
{
    for (std::size_t i = 1; i < arguments.size(); ++i)
    {
        if (arguments[i] == kSwitch)
            return true;
    }
    return false;
}

unsigned SetRestartWaitLimit(unsigned seconds)
{
    const unsigned previous = g_waitSeconds;
    g_waitSeconds = seconds;
    return previous;
}
} // namespace zr
