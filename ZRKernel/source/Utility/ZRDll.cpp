// Creation by library and class name over the per-module class register, with its cache.
#include "ZRDll.h"

#include "AfxClassRegistry.h"
#include "ZRString.h"

#include <map>
#include <string>

namespace
{
// Class name (case counts) to the class found for it; only grows, since loaded libraries are
// never unloaded and their records stay valid. Never destroyed, for the same reason.
std::map<std::string, CRuntimeClass*>& ClassCache()
{
    static auto* cache = new std::map<std::string, CRuntimeClass*>;
    return *cache;
}
} // namespace

CObject* ZRDll::CreateObject(const ZRString& library, const ZRString& className,
                             CRuntimeClass* fallback)
{
    const char* libraryName = library;
    const char* name = className;
    const std::string key = name ? name : "";
    CRuntimeClass* found = nullptr;
    {
        // The cache is read under the same lock that guards its entries, so a lookup never
        // meets another thread's insertion.
        zr::ClassListLock lock;
        auto cached = ClassCache().find(key);
        if (cached != ClassCache().end())
            found = cached->second;
    }
    if (!found)
    {
        // Loading runs the library's registrations, which take the lock themselves.
        HMODULE loaded = nullptr;
        if (libraryName && *libraryName)
            loaded = LoadLibrary(libraryName);
        zr::ClassListLock lock;
        for (const zr::ClassModule& module : zr::LibraryClassModules())
        {
            if (loaded && module.module != loaded)
                continue;
            found = zr::FindClassByName(module.classes, key.c_str());
            if (found)
                break;
        }
        // A library that loaded but lacks the class does not send the search to the program.
        if (!found && !loaded)
            found = zr::FindClassByName(zr::ProgramClasses(), key.c_str());
        // A fallback is never remembered, so a later call searches again.
        if (found)
            ClassCache().emplace(key, found);
    }
    CRuntimeClass* cls = found ? found : fallback;
    return cls ? cls->CreateObject() : nullptr;
}
