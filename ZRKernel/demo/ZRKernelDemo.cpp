// Demonstration program of the kernel: prints its version and the classes it can create by
// name, or with the argument "archive" writes a small project file and reads it back.
#include "AfxClassRegistry.h"
#include "ArchiveDemo.h"
#include "ZRKernelInfo.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace
{
std::string ModuleName(HMODULE module)
{
    char path[4096];
    const DWORD n = GetModuleFileName(module, path, sizeof(path));
    const std::string file(path, n < sizeof(path) ? n : 0);
    return file.substr(file.rfind('/') + 1);
}

void PrintCreatable(const std::vector<CRuntimeClass*>& classes, const std::string& module)
{
    for (const CRuntimeClass* c : classes)
    {
        if (c->m_pfnCreateObject)
            std::printf("  %-24s %s\n", c->m_lpszClassName, module.c_str());
    }
}
} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "archive") == 0)
        return RunArchiveDemo();
    std::printf("ZRKernel %s\n", zr::KernelVersion());
    std::printf("Classes that can be created by name:\n");
    zr::ClassListLock lock;
    PrintCreatable(zr::ProgramClasses(), ModuleName(nullptr));
    for (const zr::ClassModule& library : zr::LibraryClassModules())
        PrintCreatable(library.classes, ModuleName(library.module));
    return 0;
}
