// The per-module lists of run-time classes, filled and emptied as modules load and unload.
#include "AfxClassRegistry.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace
{
struct Registry
{
    std::recursive_mutex locks[CRIT_MAX];
    std::vector<CRuntimeClass*> program;
    std::vector<zr::ClassModule> libraries;
};

// Never destroyed: libraries unload (and unregister their classes) during exit, possibly after
// this library's own static objects are gone.
Registry& TheRegistry()
{
    static Registry* registry = new Registry;
    return *registry;
}
} // namespace

void AfxLockGlobals(int nLockType)
{
    if (nLockType >= 0 && nLockType < CRIT_MAX)
        TheRegistry().locks[nLockType].lock();
}

void AfxUnlockGlobals(int nLockType)
{
    if (nLockType >= 0 && nLockType < CRIT_MAX)
        TheRegistry().locks[nLockType].unlock();
}

namespace zr
{
const std::vector<ClassModule>& LibraryClassModules()
{
    return TheRegistry().libraries;
}

const std::vector<CRuntimeClass*>& ProgramClasses()
{
    return TheRegistry().program;
}

CRuntimeClass* FindClassByName(const std::vector<CRuntimeClass*>& classes, const char* name)
{
    for (CRuntimeClass* c : classes)
    {
        if (std::strcmp(c->m_lpszClassName, name) == 0)
            return c;
    }
    return nullptr;
}

ClassRegistration::ClassRegistration(CRuntimeClass* pClass) : m_pClass(pClass)
{
    // The module is that of the record itself, whoever runs this constructor.
    const HMODULE module = ModuleFromAddress(pClass);
    Registry& registry = TheRegistry();
    ClassListLock lock;
    // A library that must register its classes in a set order registers them early from one
    // place; the registration of the class's own macro then finds it there and does nothing
    // (and removes nothing when it goes).
    auto known = [pClass](const std::vector<CRuntimeClass*>& classes)
    { return std::find(classes.begin(), classes.end(), pClass) != classes.end(); };
    if (module && module == GetModuleHandle(nullptr))
    {
        if (known(registry.program))
            m_pClass = nullptr;
        else
            registry.program.push_back(pClass);
        return;
    }
    auto it = std::find_if(registry.libraries.begin(), registry.libraries.end(),
                           [module](const ClassModule& m) { return m.module == module; });
    if (it == registry.libraries.end())
        registry.libraries.push_back(ClassModule{module, {pClass}});
    else if (known(it->classes))
        m_pClass = nullptr;
    else
        it->classes.push_back(pClass);
}

ClassRegistration::~ClassRegistration()
{
    if (!m_pClass)
        return;
    Registry& registry = TheRegistry();
    ClassListLock lock;
    auto& program = registry.program;
    program.erase(std::remove(program.begin(), program.end(), m_pClass), program.end());
    for (auto it = registry.libraries.begin(); it != registry.libraries.end(); ++it)
    {
        auto& classes = it->classes;
        auto found = std::find(classes.begin(), classes.end(), m_pClass);
        if (found == classes.end())
            continue;
        classes.erase(found);
        // A library without classes is being unloaded; it leaves the list.
        if (classes.empty())
            registry.libraries.erase(it);
        break;
    }
}
} // namespace zr
