// The kernel's start-up: its global values set in a fixed order at load, released at unload.
#include "ZRKernelStartup.h"

#include "ZRColor.h"
#include "ZRException.h"
#include "ZRPicture.h"

#include <Magick++/Functions.h>

// The kernel's globals in the order in which they are ready at load, and who makes them:
//   image library shut-down      registered first so that it runs last (destructor below)
//   Lua wrapper class list       empty; made on first use (ZRLuaWrapperClasses.cpp)
//   GMath::Angcompare, Sqrt2/3   constant data (GMath.h)
//   RegistryInfo::BASE_KEY_NAME  constant-initialised empty name
//   ZRCOLOR_* constants          constant data (ZRColor.cpp)
//   ZRColorValues                ZRColorValues::Initialise, here
//   ZRDll's class cache          empty; made on first use (ZRDll.cpp)
//   error contexts, CTX first    ZRException::Initialise, here
//   OpenGL deletion lists        constant-initialised empty lists
//   log file name and lock       constant-initialised
//   memory-manager pools         empty; made on first use (ZRMemManager.cpp)
//   ZRString::NullStr            constant-initialised
//   ZRUnitDef factors            constant data (ZRUnitDef.h)
//   image library                StartImageLibrary, here
// Run-time classes and string tables enter their lists through their own static records, which
// need nothing above.
namespace zr
{
namespace
{
constinit bool g_imageLibraryStarted = false;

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
