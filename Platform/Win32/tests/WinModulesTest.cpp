// Scope: loading libraries by their Windows name from the program's folder, and module handles.
#include "WinModules.h"

#include "PlatformLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::vector<std::string> g_lines;

void Collect(const std::string& line)
{
    g_lines.push_back(line);
}

intptr_t AnswerOf(HMODULE module)
{
    FARPROC answer = GetProcAddress(module, "Win32TestModuleAnswer");
    return answer ? answer() : -1;
}

class WinModules : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_lines.clear();
        zr::SetPlatformLogSink(Collect);
    }
    void TearDown() override { zr::SetPlatformLogSink(nullptr); }
};
} // namespace

TEST_F(WinModules, LibraryNameMatchesFileWithoutRegardToCase)
{
    for (const char* name :
         {"Win32TestModule.dll", "WIN32TESTMODULE.DLL", "win32testmodule.Dll", "Win32TestModule"})
    {
        HMODULE module = LoadLibrary(name);
        ASSERT_NE(nullptr, module) << name;
        EXPECT_EQ(module, GetModuleHandle("win32TESTmodule.dll")) << name;
        EXPECT_EQ(42, AnswerOf(module)) << name;
        EXPECT_TRUE(FreeLibrary(module)) << name;
    }
    EXPECT_TRUE(g_lines.empty());
}

TEST_F(WinModules, NameWithFolderPartIsRefusedAndLogged)
{
    const std::string folder = zr::ProgramFolder();
    for (const std::string& name :
         {std::string(""), std::string(".."), std::string("../bin/Win32TestModule.dll"),
          std::string("./Win32TestModule.dll"), std::string("sub\\Win32TestModule.dll"),
          std::string("C:Win32TestModule.dll"), std::string("Win32TestModule..dll"),
          folder + "/libWin32TestModule.so", folder + "/Win32TestModule.dll"})
    {
        g_lines.clear();
        EXPECT_EQ(nullptr, LoadLibrary(name.c_str())) << name;
        ASSERT_EQ(1u, g_lines.size()) << name;
        EXPECT_NE(std::string::npos, g_lines[0].find("refused")) << g_lines[0];
    }
    EXPECT_EQ(nullptr, GetModuleHandle("Win32TestModule.dll"));
}

TEST_F(WinModules, OnlyTheProgramFolderIsSearched)
{
    // libm.so and libc.so are on the system's search path but not beside the program.
    EXPECT_EQ(nullptr, LoadLibrary("m.dll"));
    EXPECT_EQ(nullptr, LoadLibrary("c.dll"));
    EXPECT_EQ(nullptr, LoadLibrary("NoSuchLibrary.dll"));
}

TEST_F(WinModules, LibraryIsUnloadedAfterItsLastUse)
{
    HMODULE first = LoadLibrary("Win32TestModule.dll");
    HMODULE second = LoadLibrary("Win32TestModule.dll");
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(FreeLibrary(first));
    EXPECT_EQ(first, GetModuleHandle("Win32TestModule.dll"));
    EXPECT_TRUE(FreeLibrary(second));
    EXPECT_EQ(nullptr, GetModuleHandle("Win32TestModule.dll"));
    EXPECT_FALSE(FreeLibrary(first));
}

TEST_F(WinModules, ProcAddressIsTheModulesOwnSymbolOnly)
{
    HMODULE module = LoadLibrary("Win32TestModule.dll");
    ASSERT_NE(nullptr, module);
    EXPECT_EQ(nullptr, GetProcAddress(module, "malloc")); // from the C library it uses
    EXPECT_EQ(nullptr, GetProcAddress(module, "NoSuchFunction"));
    EXPECT_EQ(nullptr, GetProcAddress(nullptr, "Win32TestModuleAnswer"));
    FreeLibrary(module);
}

TEST_F(WinModules, HandlesAndFileNames)
{
    EXPECT_EQ(GetModuleHandle(nullptr), zr::ModuleFromAddress(&g_lines));
    EXPECT_EQ(GetModuleHandle("PlatformWin32.dll"),
              zr::ModuleFromAddress(reinterpret_cast<const void*>(&zr::ProgramFolder)));

    char path[4096];
    DWORD n = GetModuleFileName(nullptr, path, sizeof(path));
    EXPECT_EQ(zr::ProgramFolder() + "/PlatformWin32Tests", std::string(path, n));

    HMODULE module = LoadLibrary("WIN32TESTMODULE.dll");
    ASSERT_NE(nullptr, module);
    n = GetModuleFileName(module, path, sizeof(path));
    EXPECT_EQ(zr::ProgramFolder() + "/libWin32TestModule.so", std::string(path, n));

    // A path longer than the buffer is cut and terminated, and the size is returned.
    char small[8];
    EXPECT_EQ(8u, GetModuleFileName(module, small, sizeof(small)));
    EXPECT_EQ(std::string(path, 7), small);
    FreeLibrary(module);
}
