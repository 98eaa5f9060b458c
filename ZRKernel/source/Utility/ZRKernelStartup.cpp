// The kernel's start-up: its global values set in a fixed order at load, released at unload.
#include "ZRKernelStartup.h"

#include "ZRColor.h"
#include "ZRException.h"
#include "ZRPicture.h"

#include <Magick++/Functions.h>

// The order of the start-up, with what each global is and who sets it:
//   image library shut-down   registered first so that it runs last (the destructor below)
//   Lua wrapper classes       empty list, made on first use (ZRLuaWrapperClasses.cpp)
//   GMath::Angcompare, Sqrt2, Sqrt3                  constant data (GMath.h)
//   RegistryInfo::BASE_KEY_NAME                      constant-initialised empty name
//   ZRCOLOR_* constants                              constant data (ZRColor.cpp)
//   ZRColorValues defaults, values in use, the rest  ZRColorValues::Initialise       (here)
//   ZRDll's class cache       empty map, made on first use (ZRDll.cpp)
//   error contexts, "CTX" first                      ZRException::Initialise         (here)
//   OpenGL deletion lists     constant-initialised empty lists
//   log file name and lock    constant-initialised
//   memory-manager pools      empty list, made on first use (ZRMemManager.cpp)
//   ZRString::NullStr         constant-initialised
//   ZRUnitDef factors         constant data (ZRUnitDef.h)
//   image library             zr::StartImageLibrary, through EnsureImageLibrary (here)
// Run-time classes enter the class list through their own IMPLEMENT_ records; that needs
// nothing above.
namespace zr
{
namespace
{
bool g_imageLibraryStarted = false;

class KernelStartup
{
public:
    KernelStartup()
    {
        ZRColorValues::Initialise();
        ZRException::Initialise();
        StartImageLibrary();
    }

    ~KernelStartup()
    {
        ZRException::Release();
        EndImageLibrary();
    }

    KernelStartup(const KernelStartup&) = delete;
    KernelStartup& operator=(const KernelStartup&) = delete;
};

// The first static object of the library to be made and so the last to be destroyed: every
// other static initialiser of the kernel, and of each library loaded after it, finds the
// globals set, and every static destructor of the kernel still finds them.
KernelStartup s_kernelStartup __attribute__((init_priority(101)));
} // namespace

void StartImageLibrary()
{
    // Started with an empty path, so the library finds its configuration in the system's own
    // places, not beside the program. Pictures that are read later find it started.
    EnsureImageLibrary();
    g_imageLibraryStarted = true;
}

void EndImageLibrary()
{
    if (!g_imageLibraryStarted)
        return;
    g_imageLibraryStarted = false;
    Magick::TerminateMagick();
}
} // namespace zr
