// Scope: the kernel's start-up - its global values and the image library as the program and a
// plug-in see them while their own static objects are made, the values of the table, and a clean
// shut-down at exit.
#include "GMath.h"
#include "RegistryInfo.h"
#include "WinModules.h"
#include "ZRColor.h"
#include "ZRDll.h"
#include "ZREntity.h"
#include "ZRException.h"
#include "ZRString.h"
#include "ZRUnitDef.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include <dlfcn.h>

namespace
{
// Words of the display colours that the start-up sets (RGBQuad 0xAABBGGRR).
constexpr unsigned long kObjectSelected = 0xFFAA8700ul; // 0, 135, 170, alpha 1
constexpr unsigned long kEdgeOnEdge = 0x00008080ul;     // dark yellow, alpha 0

// Two unrelated roots count as one kind only while their codes are both still unset.
bool CodesDrawn()
{
    return !CTX.IsKindOf(&CTX_TEST) && !CTX_TEST.IsKindOf(&CTX);
}

// Whether the image library reports itself started; looked up by name, since only the kernel
// links it.
bool ImageLibraryStarted()
{
    auto instantiated =
        reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "IsMagickCoreInstantiated"));
    return instantiated != nullptr && instantiated() != 0;
}

// Taken while this program's static objects are made: the program links the kernel, so the
// kernel has loaded and started before.
struct SeenAtStaticInit
{
    bool codesDrawn = CodesDrawn();
    unsigned long objectSelected = ZRColorValues::m_ObjectSelected.RGBQuad();
    unsigned long edgeOnEdge = ZRColorValues::m_EdgeOnEdge.RGBQuad();
    unsigned long lightRed = ZRCOLOR_LIGHTRED.RGBQuad();
    bool nullStrEmpty = ZRString::NullStr.Len() == 0;
    bool imageLibraryStarted = ImageLibraryStarted();
};
const SeenAtStaticInit g_seen;

bool WithinOneUlp(double value, double expected)
{
    return value == expected || std::nextafter(expected, value) == value;
}
} // namespace

TEST(ZRKernelStartup, GlobalsAreSetBeforeTheProgramsStaticObjects)
{
    EXPECT_TRUE(g_seen.codesDrawn);
    EXPECT_EQ(kObjectSelected, g_seen.objectSelected);
    EXPECT_EQ(kEdgeOnEdge, g_seen.edgeOnEdge);
    EXPECT_EQ(0x008080FFul, g_seen.lightRed);
    EXPECT_TRUE(g_seen.nullStrEmpty);
    EXPECT_TRUE(g_seen.imageLibraryStarted);
}

TEST(ZRKernelStartup, PlugInLoadedAfterTheKernelSeesItsGlobalsAndIsCreatableByName)
{
    HMODULE plugin = LoadLibrary("ZRTestPlugin.dll");
    ASSERT_NE(nullptr, plugin);
    // Through void (*)(): the one function pointer type that casts to any other unwarned.
    auto seenAtLoad = reinterpret_cast<void (*)(bool*, unsigned long*, unsigned long*)>(
        reinterpret_cast<void (*)()>(GetProcAddress(plugin, "ZRTestPluginSeenAtLoad")));
    ASSERT_NE(nullptr, seenAtLoad);
    bool codesDrawn = false;
    unsigned long objectSelected = 0;
    unsigned long edgeOnEdge = 0;
    seenAtLoad(&codesDrawn, &objectSelected, &edgeOnEdge);
    EXPECT_TRUE(codesDrawn);
    EXPECT_EQ(kObjectSelected, objectSelected);
    EXPECT_EQ(kEdgeOnEdge, edgeOnEdge);

    // Once loaded, its class is found by name alone, like the kernel's own.
    std::unique_ptr<CObject> object(
        ZRDll::CreateObject(ZRString(""), ZRString("ZRTestPluginObject"), nullptr));
    ASSERT_NE(nullptr, object);
    EXPECT_STREQ("ZRTestPluginObject", object->GetRuntimeClass()->m_lpszClassName);
    EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(ZREntity)));
    std::unique_ptr<CObject> entity(
        ZRDll::CreateObject(ZRString(""), ZRString("ZREntity"), nullptr));
    ASSERT_NE(nullptr, entity);
    EXPECT_EQ(RUNTIME_CLASS(ZREntity), entity->GetRuntimeClass());
}

TEST(ZRKernelStartup, ValuesOfTheTable)
{
    EXPECT_EQ(GMath::Degree / 1000.0, GMath::Angcompare);
    EXPECT_TRUE(WithinOneUlp(GMath::Sqrt2 * GMath::Sqrt2, 2.0));
    EXPECT_TRUE(WithinOneUlp(GMath::Sqrt3 * GMath::Sqrt3, 3.0));
    EXPECT_DOUBLE_EQ(0.0254, ZRUnitDef::Inch);
    EXPECT_DOUBLE_EQ(0.3048, ZRUnitDef::Foot);
    EXPECT_TRUE(RegistryInfo::GetBaseKeyName().IsEmpty());

    // The values in use start as copies of the defaults.
    const ZRColor* pairs[][2] = {
        {&ZRColorValues::m_Background, &ZRColorValues::m_DefaultBackground},
        {&ZRColorValues::m_Foreground, &ZRColorValues::m_DefaultForeground},
        {&ZRColorValues::m_ObjectActive, &ZRColorValues::m_DefaultObjectActive},
        {&ZRColorValues::m_ObjectSelected, &ZRColorValues::m_DefaultObjectSelected},
        {&ZRColorValues::m_ObjectHover, &ZRColorValues::m_DefaultObjectHover},
        {&ZRColorValues::m_BoundingBox, &ZRColorValues::m_DefaultBoundingBox},
        {&ZRColorValues::m_Handle, &ZRColorValues::m_DefaultHandle},
        {&ZRColorValues::m_HandleObject, &ZRColorValues::m_DefaultHandleObject},
        {&ZRColorValues::m_EdgeInvisible, &ZRColorValues::m_DefaultEdgeInvisible},
        {&ZRColorValues::m_EdgeProfile, &ZRColorValues::m_DefaultEdgeProfile},
        {&ZRColorValues::m_EdgeOnEdge, &ZRColorValues::m_DefaultEdgeOnEdge}};
    for (const auto& pair : pairs)
    {
        EXPECT_EQ(pair[1]->RGBQuad(), pair[0]->RGBQuad());
        EXPECT_EQ(pair[1]->a, pair[0]->a);
    }
}

TEST(ZRKernelStartup, ShutDownAtExitRunsCleanly)
{
    // The releases run at exit after every other static object of the kernel and the program;
    // a signalled context, a context made at run time and a changed colour must not upset
    // them.
    EXPECT_EXIT(
        {
            try
            {
                CTX_SOLID_EULER.Signal("at exit");
            }
            catch (const zr::StructuredException&)
            {
            }
            static const ZRException local("CTX_LOCAL", "made at run time", &CTX,
                                           ZRException::NewCode());
            ZRColorValues::m_Background = ZRCOLOR_BLACK;
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
