// Scope: creating objects by library and class name: the plug-in's classes, the program's own,
// the fallback, the cache and refused library names.
#include "AfxClassRegistry.h"
#include "PlatformLog.h"
#include "ZRDll.h"
#include "ZREntity.h"
#include "ZRString.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class ZRTestProgramObject : public ZRBaseObject
{
    DECLARE_SERIAL(ZRTestProgramObject)
};
IMPLEMENT_SERIAL(ZRTestProgramObject, ZRBaseObject, VERSIONABLE_SCHEMA | 1)

class ZRTestNotCreatable : public ZRBaseObject
{
    DECLARE_DYNAMIC(ZRTestNotCreatable)
};
IMPLEMENT_DYNAMIC(ZRTestNotCreatable, ZRBaseObject)

namespace
{
// The class name of the created object ("null" for none); the object is deleted.
std::string Create(const char* library, const char* className, CRuntimeClass* fallback)
{
    std::unique_ptr<CObject> object(
        ZRDll::CreateObject(ZRString(library), ZRString(className), fallback));
    return object ? object->GetRuntimeClass()->m_lpszClassName : "null";
}

std::vector<std::string> g_lines;
void Collect(const std::string& line)
{
    g_lines.push_back(line);
}
} // namespace

TEST(ZRDll, CreatesThePlugInsClassFromItsLibrary)
{
    std::unique_ptr<CObject> object(ZRDll::CreateObject(
        ZRString("zrtestplugin.DLL"), ZRString("ZRTestPluginObject"), RUNTIME_CLASS(ZREntity)));
    ASSERT_NE(nullptr, object);
    EXPECT_STREQ("ZRTestPluginObject", object->GetRuntimeClass()->m_lpszClassName);
    EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(ZREntity)));
    HMODULE plugin = GetModuleHandle("ZRTestPlugin.dll");
    ASSERT_NE(nullptr, plugin);
    EXPECT_EQ(plugin, zr::ModuleFromAddress(object->GetRuntimeClass()));
}

TEST(ZRDll, LibraryWithoutTheClassGivesTheFallbackAndCachesNothing)
{
    EXPECT_EQ("ZREntity",
              Create("ZRTestPlugin.dll", "ZRTestProgramObject", RUNTIME_CLASS(ZREntity)));
    EXPECT_EQ("null", Create("ZRTestPlugin.dll", "ZRTestProgramObject", nullptr));
    // Had the fallback been remembered, this would create a ZREntity.
    EXPECT_EQ("ZRTestProgramObject", Create("", "ZRTestProgramObject", nullptr));
}

TEST(ZRDll, MissingLibraryFindsTheProgramsOwnClass)
{
    EXPECT_EQ("ZRTestProgramObject", Create("ZRNoSuchLibrary.dll", "ZRTestProgramObject", nullptr));
}

TEST(ZRDll, EmptyLibraryNameSearchesLibrariesAndProgram)
{
    EXPECT_EQ("ZREntity", Create("", "ZREntity", nullptr));
    EXPECT_EQ("ZRTestProgramObject", Create("", "ZRTestProgramObject", RUNTIME_CLASS(ZREntity)));
    EXPECT_EQ("ZRBaseObject", Create("", "ZRNoSuchClass", RUNTIME_CLASS(ZRBaseObject)));
    EXPECT_EQ("null", Create("", "ZRNoSuchClass", nullptr));
}

TEST(ZRDll, NamesDifferingOnlyInCaseAreNotFound)
{
    for (const char* name : {"zrtestprogramobject", "ZRTESTPROGRAMOBJECT", "zrEntity"})
    {
        EXPECT_EQ("null", Create("", name, nullptr)) << name;
        EXPECT_EQ("ZRBaseObject", Create("", name, RUNTIME_CLASS(ZRBaseObject))) << name;
    }
}

TEST(ZRDll, ClassFoundOnceComesFromTheCacheWhateverLibraryIsNamed)
{
    ASSERT_EQ("ZRTestPluginObject", Create("ZRTestPlugin.dll", "ZRTestPluginObject", nullptr));
    EXPECT_EQ("ZRTestPluginObject", Create("", "ZRTestPluginObject", nullptr));
    // The kernel library loads but lacks the class: only the cache can give the plug-in's.
    EXPECT_EQ("ZRTestPluginObject",
              Create("ZRKernel.dll", "ZRTestPluginObject", RUNTIME_CLASS(ZREntity)));
}

TEST(ZRDll, ClassThatCannotCreateObjectsGivesNull)
{
    EXPECT_EQ("null", Create("", "ZRTestNotCreatable", RUNTIME_CLASS(ZREntity)));
}

TEST(ZRDll, LibraryNameWithAFolderIsRefusedAndGivesTheFallback)
{
    if (GetModuleHandle("ZRTestPlugin.dll"))
        GTEST_SKIP() << "the plug-in is already loaded in this process; run one test per process";
    const std::string folder = zr::ProgramFolder();
    zr::SetPlatformLogSink(Collect);
    for (const std::string& name :
         {folder + "/ZRTestPlugin.dll", folder + "/libZRTestPlugin.so",
          std::string("../bin/ZRTestPlugin.dll"), std::string("bin/ZRTestPlugin.dll"),
          std::string("..\\bin\\ZRTestPlugin.dll"), std::string("./ZRTestPlugin.dll")})
    {
        g_lines.clear();
        EXPECT_EQ("ZRBaseObject",
                  Create(name.c_str(), "ZRTestPluginObject", RUNTIME_CLASS(ZRBaseObject)))
            << name;
        EXPECT_EQ(1u, g_lines.size()) << name;
    }
    zr::SetPlatformLogSink(nullptr);
    EXPECT_EQ(nullptr, GetModuleHandle("ZRTestPlugin.dll"));
}
