// The process-wide register of run-time classes, kept per module, and the lock that guards it.
//
// Registration: the IMPLEMENT_ macros of CObject.h define a zr::ClassRegistration per class at
// namespace scope, so each module (the program or a shared library) registers its classes when
// it is loaded, before any of its code can be called, and removes them when it is unloaded.
// A class belongs to the module that holds its CRuntimeClass record: the registration asks the
// dynamic loader which mapped file contains the record's address (zr::ModuleFromAddress, the
// same handle LoadLibrary and GetModuleHandle give for that file). The records of the program
// itself form the program's list; those of each library form one list per library, the
// libraries in the order their first class registered (their load order).
#pragma once

#include "CObject.h"
#include "PlatformAfxExport.h"
#include "WinModules.h"

#include <vector>

// The framework's global locks; CRIT_RUNTIMECLASSLIST guards the run-time class lists.
// The locks are recursive: the thread that holds one may take it again.
enum
{
    CRIT_RUNTIMECLASSLIST = 0,
    CRIT_MAX = 8
};
PLATFORM_AFX_API void AfxLockGlobals(int nLockType);
PLATFORM_AFX_API void AfxUnlockGlobals(int nLockType);

namespace zr
{
// The run-time classes of one library, in the order they registered.
struct ClassModule
{
    HMODULE module;
    std::vector<CRuntimeClass*> classes;
};

// Holds the lock of the run-time class lists for its lifetime.
class ClassListLock
{
public:
    ClassListLock() { AfxLockGlobals(CRIT_RUNTIMECLASSLIST); }
    ~ClassListLock() { AfxUnlockGlobals(CRIT_RUNTIMECLASSLIST); }
    ClassListLock(const ClassListLock&) = delete;
    ClassListLock& operator=(const ClassListLock&) = delete;
};

// The loaded libraries that registered classes, in load order. Use only under ClassListLock.
PLATFORM_AFX_API const std::vector<ClassModule>& LibraryClassModules();

// The classes that the program itself registered. Use only under ClassListLock.
PLATFORM_AFX_API const std::vector<CRuntimeClass*>& ProgramClasses();

// The first class of the list whose name is exactly `name` (case counts), or null.
PLATFORM_AFX_API CRuntimeClass* FindClassByName(const std::vector<CRuntimeClass*>& classes,
                                                const char* name);
} // namespace zr
