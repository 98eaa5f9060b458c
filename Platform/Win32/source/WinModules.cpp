// Module handles and library loading on the dynamic loader, restricted to the program's folder.
#include "WinModules.h"

#include "PlatformLog.h"

#include <dirent.h>
#include <dlfcn.h>
#include <link.h>
#include <sys/auxv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

namespace
{
char FoldAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool EqualNoCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
    {
        if (FoldAscii(a[i]) != FoldAscii(b[i]))
            return false;
    }
    return true;
}

std::string FolderOf(const std::string& path)
{
    std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path)
{
    std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string CanonicalPath(const char* path)
{
    char resolved[PATH_MAX];
    if (!path || !realpath(path, resolved))
        return std::string();
    return resolved;
}

std::string ProgramPath()
{
    char buffer[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (n <= 0)
        return std::string();
    return std::string(buffer, std::size_t(n));
}

HMODULE ProgramModule()
{
    // The program headers lie in the first mapped page of the program's file.
    static const HMODULE module =
        zr::ModuleFromAddress(reinterpret_cast<const void*>(getauxval(AT_PHDR)));
    return module;
}

HMODULE ModuleOfHandle(void* handle)
{
    struct link_map* map = nullptr;
    if (!handle || dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || !map)
        return nullptr;
    return zr::ModuleFromAddress(map->l_ld);
}

// The file in the program's folder whose name matches `fileName`: the exact spelling if it is
// there, else the first match without regard to case in byte order. Empty when none is a file.
std::string FindInProgramFolder(const std::string& fileName)
{
    const std::string folder = zr::ProgramFolder();
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return std::string();
    std::string found;
    while (struct dirent* entry = readdir(dir))
    {
        const std::string name = entry->d_name;
        if (name == fileName)
        {
            found = name;
            break;
        }
        if (EqualNoCase(name, fileName) && (found.empty() || name < found))
            found = name;
    }
    closedir(dir);
    if (found.empty())
        return std::string();
    const std::string path = folder + "/" + found;
    struct stat info;
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::string();
    return path;
}

struct LoadedLibrary
{
    void* handle;
    int uses;
};

std::mutex& LoadedLock()
{
    static std::mutex lock;
    return lock;
}

// Libraries loaded through LoadLibrary, by module handle.
std::map<HMODULE, LoadedLibrary>& Loaded()
{
    static auto* loaded = new std::map<HMODULE, LoadedLibrary>;
    return *loaded;
}

struct PhdrSearch
{
    std::string fileName;
    std::string folder;
    HMODULE module = nullptr;
};

int MatchLoadedObject(struct dl_phdr_info* info, size_t, void* data)
{
    auto* search = static_cast<PhdrSearch*>(data);
    if (!info->dlpi_name || !*info->dlpi_name)
        return 0;
    const std::string path = CanonicalPath(info->dlpi_name);
    if (!EqualNoCase(BaseNameOf(path), search->fileName) || FolderOf(path) != search->folder)
        return 0;
    for (int i = 0; i < info->dlpi_phnum; ++i)
    {
        if (info->dlpi_phdr[i].p_type == PT_LOAD)
        {
            search->module = zr::ModuleFromAddress(
                reinterpret_cast<const void*>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr));
            return 1;
        }
    }
    return 0;
}
} // namespace

namespace zr
{
HMODULE ModuleFromAddress(const void* address)
{
    Dl_info info;
    if (!address || !dladdr(address, &info) || !info.dli_fbase)
        return nullptr;
    return static_cast<HMODULE>(info.dli_fbase);
}

std::string ProgramFolder()
{
    static const std::string folder = FolderOf(CanonicalPath(ProgramPath().c_str()));
    return folder;
}

std::string LibraryFileName(const std::string& libraryName)
{
    if (libraryName.empty() || libraryName.find("..") != std::string::npos)
        return std::string();
    for (char c : libraryName)
    {
        // Folder parts of either kind, drives and control characters make it more than a name.
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20)
            return std::string();
    }
    std::string stem = libraryName;
    if (stem.size() > 4 && EqualNoCase(stem.substr(stem.size() - 4), ".dll"))
        stem.resize(stem.size() - 4);
    if (stem.empty() || stem == ".")
        return std::string();
    return "lib" + stem + ".so";
}
} // namespace zr

HMODULE LoadLibrary(LPCSTR fileName)
{
    const std::string name = fileName ? fileName : "";
    const std::string file = zr::LibraryFileName(name);
    if (file.empty())
    {
        zr::PlatformLog("LoadLibrary: refused library name \"" + name +
                        "\": only a file name in the program's folder is accepted");
        return nullptr;
    }
    const std::string path = FindInProgramFolder(file);
    if (path.empty())
        return nullptr;
    // The full path keeps the loader from searching anywhere else; the library's own static
    // initialisers (class registration) run inside dlopen, so no lock of ours is held here.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
    {
        const char* error = dlerror();
        zr::PlatformLog("LoadLibrary: \"" + name + "\" does not load: " + (error ? error : ""));
        return nullptr;
    }
    HMODULE module = ModuleOfHandle(handle);
    if (!module)
    {
        dlclose(handle);
        return nullptr;
    }
    std::lock_guard<std::mutex> guard(LoadedLock());
    LoadedLibrary& entry = Loaded()[module];
    entry.handle = handle;
    ++entry.uses;
    return module;
}

FARPROC GetProcAddress(HMODULE module, LPCSTR procName)
{
    // Numbers in place of names (ordinals) are not supported.
    if (!module || reinterpret_cast<uintptr_t>(procName) < 0x10000)
        return nullptr;
    void* handle = nullptr;
    bool own = false;
    if (module == ProgramModule())
    {
        handle = dlopen(nullptr, RTLD_LAZY);
        own = true;
    }
    else
    {
        Dl_info info;
        if (!dladdr(module, &info) || info.dli_fbase != module)
            return nullptr;
        handle = dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
        own = true;
    }
    if (!handle)
        return nullptr;
    void* symbol = dlsym(handle, procName);
    if (own)
        dlclose(handle);
    // dlsym also searches the module's dependencies; only the module's own symbols count.
    if (!symbol || zr::ModuleFromAddress(symbol) != module)
        return nullptr;
    return reinterpret_cast<FARPROC>(symbol);
}

BOOL FreeLibrary(HMODULE module)
{
    void* handle = nullptr;
    {
        std::lock_guard<std::mutex> guard(LoadedLock());
        auto it = Loaded().find(module);
        if (it == Loaded().end())
            return FALSE;
        handle = it->second.handle;
        if (--it->second.uses == 0)
            Loaded().erase(it);
    }
    // Unloading runs the library's destructors, which may take locks of their own.
    dlclose(handle);
    return TRUE;
}

HMODULE GetModuleHandle(LPCSTR moduleName)
{
    if (!moduleName)
        return ProgramModule();
    PhdrSearch search;
    search.fileName = zr::LibraryFileName(moduleName);
    if (search.fileName.empty())
    {
        zr::PlatformLog(std::string("GetModuleHandle: refused library name \"") + moduleName +
                        "\"");
        return nullptr;
    }
    search.folder = zr::ProgramFolder();
    dl_iterate_phdr(MatchLoadedObject, &search);
    return search.module;
}

DWORD GetModuleFileName(HMODULE module, LPSTR fileName, DWORD size)
{
    std::string path;
    if (!module || module == ProgramModule())
        path = CanonicalPath(ProgramPath().c_str());
    else
    {
        Dl_info info;
        if (dladdr(module, &info) && info.dli_fbase == module)
            path = CanonicalPath(info.dli_fname);
    }
    if (path.empty() || !fileName || size == 0)
        return 0;
    if (path.size() >= size)
    {
        std::memcpy(fileName, path.data(), size - 1);
        fileName[size - 1] = '\0';
        return size;
    }
    std::memcpy(fileName, path.c_str(), path.size() + 1);
    return DWORD(path.size());
}

namespace
{
std::atomic<HINSTANCE> g_resourceHandle{nullptr};
} // namespace

HINSTANCE AfxGetResourceHandle()
{
    HINSTANCE handle = g_resourceHandle.load();
    return handle != nullptr ? handle : reinterpret_cast<HINSTANCE>(GetModuleHandle(nullptr));
}

void AfxSetResourceHandle(HINSTANCE hInstResource)
{
    g_resourceHandle.store(hInstResource);
}
