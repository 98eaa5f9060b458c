// The standard folders: installation, the process's private temporary folder, cache, projects.
#include "CfxFile.h"

#include "RegistryInfo.h"
#include "WinModules.h"
#include "ZRFileSystem.h"
#include "ZRString.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

const char* const DirectoriesKey = "Common\\Directories";

std::string Environment(const char* name)
{
    const char* v = std::getenv(name);
    return v ? v : "";
}

std::string Home()
{
    std::string home = Environment("HOME");
    return home.empty() ? std::string("/tmp") : home;
}

// An XDG base folder: the variable when it holds an absolute path, else the fallback below
// the home folder.
std::string XdgFolder(const char* variable, const char* fallback)
{
    std::string v = Environment(variable);
    return !v.empty() && v.front() == '/' ? v : Home() + "/" + fallback;
}

// The private temporary folders this process made, removed when it ends. Everything in them
// is the process's own, so removing them whole deletes nothing of anyone else's.
struct PrivateFolders
{
    std::mutex lock;
    std::string base;
    std::string current;
    std::vector<std::string> made;
    pid_t owner = 0;
};

PrivateFolders& Private()
{
    static PrivateFolders* folders = []
    {
        auto* f = new PrivateFolders;
        f->owner = getpid();
        std::atexit(
            []
            {
                PrivateFolders& p = Private();
                if (getpid() != p.owner)
                    return;
                std::error_code ec;
                for (const std::string& folder : p.made)
                    std::filesystem::remove_all(folder, ec);
            });
        return f;
    }();
    return *folders;
}

std::string MakePrivateFolder(const std::string& base)
{
    std::string pattern = base + "/TavrimoCAD-XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    return mkdtemp(buf.data()) ? std::string(buf.data()) : std::string();
}

ZRString FromStd(const std::string& s)
{
    return ZRString(s.c_str(), static_cast<int>(s.size()));
}

} // namespace

ZRString CfxGetMainInstallationPath()
{
    // A test run (ZR_TEST set) may name a temporary folder in ZR_INSTALLATION, so that tests
    // never create data folders below build/bin; outside test runs the variable is ignored.
    if (!Environment("ZR_TEST").empty())
    {
        std::string folder = Environment("ZR_INSTALLATION");
        while (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
        if (!folder.empty())
            return FromStd(folder);
    }
    // The program's own folder: build/bin when run from the build. A stored path could only
    // point at another build or installation.
    return FromStd(zr::ProgramFolder());
}

ZRString CfxGetExeFileName()
{
    return FromStd(zr::ProgramPath());
}

ZRString CfxGetTempPath()
{
    RegistryInfo reg;
    CString setting;
    reg.GetValue(DirectoriesKey, "Temp", setting, "", true);
    setting.Trim();
    std::string base = setting.GetString();
    if (base.empty())
        base = Environment("TEMP");
    if (base.empty())
        base = Environment("TMPDIR");
    if (base.empty())
        base = "/tmp";
    base = zr::NativePath(base);

    PrivateFolders& p = Private();
    std::lock_guard<std::mutex> guard(p.lock);
    if (p.owner != getpid())
    {
        // A forked child makes its own folder and never removes the parent's.
        p.owner = getpid();
        p.made.clear();
        p.current.clear();
    }
    if (p.current.empty() || p.base != base || !std::filesystem::is_directory(p.current))
    {
        std::string folder = MakePrivateFolder(base);
        if (folder.empty() && base != "/tmp")
            folder = MakePrivateFolder("/tmp"); // the setting names no usable folder
        if (folder.empty())
            return ZRString();
        p.base = base;
        p.current = folder;
        p.made.push_back(folder);
    }
    return FromStd(p.current);
}

ZRString CfxGetTempFileName()
{
    ZRString folder = CfxGetTempPath();
    if (folder.IsEmpty())
        return ZRString();
    std::string pattern = std::string(folder.GetString()) + "/TMPXXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    int fd = mkstemp(buf.data());
    if (fd < 0)
        return ZRString();
    close(fd);
    return ZRString(buf.data());
}

ZRString CfxGetCachePath()
{
    std::string fallback = XdgFolder("XDG_CACHE_HOME", ".cache") + "/TavrimoCAD";
    RegistryInfo reg;
    CString setting;
    reg.GetValue(DirectoriesKey, "Cache", setting, fallback.c_str(), true);
    ZRString path = setting;
    if (path.IsEmpty())
        path = CfxGetTempPath();
    path = CfxRemoveLastSlash(path);
    CfxCreateDirectory(path);
    return path;
}

ZRString CfxGetProjectPath()
{
    std::string fallback = XdgFolder("XDG_DATA_HOME", ".local/share") + "/TavrimoCAD/Projects";
    RegistryInfo reg;
    CString setting;
    reg.GetValue(DirectoriesKey, "Scene", setting, fallback.c_str(), true);
    ZRString path = setting;
    int n = path.GetLength();
    if (n >= 4 && (path[n - 1] == '\\' || path[n - 1] == '/'))
        path = ZRString(path.GetString(), n - 1);
    return path;
}
