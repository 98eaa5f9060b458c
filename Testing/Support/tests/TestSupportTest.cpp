// Scope: the test support itself: temporary folders under $TMPDIR removed also when a test
// throws, the private settings store and its variable, hex text, and programs run without a
// shell.
#include "ByteHelpers.h"
#include "CrossCheck.h"
#include "SettingsStore.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace
{
// Sets an environment variable for one scope and puts the previous value back.
class ScopedVariable
{
public:
    ScopedVariable(const char* name, const std::string& value) : m_name(name)
    {
        if (const char* previous = std::getenv(name))
            m_previous = previous;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable()
    {
        if (m_previous)
            setenv(m_name, m_previous->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_previous;
};
} // namespace

TEST(TempFolder, LivesUnderTmpdirAndGoesWithItsContentEvenWhenTheTestThrows)
{
    zr::test::TempFolder outer;
    ScopedVariable tmpdir("TMPDIR", outer.Path());
    std::string path;
    try
    {
        zr::test::TempFolder folder("probe");
        path = folder.Path();
        fs::create_directories(folder.File("a/b"));
        zr::test::WriteFileText(folder.File("a/b/c.txt"), "x");
        throw std::runtime_error("the test fails here");
    }
    catch (const std::runtime_error&)
    {
    }
    EXPECT_EQ(outer.Path() + "/probe-", path.substr(0, outer.Path().size() + 7));
    EXPECT_FALSE(fs::exists(path));
}

TEST(SettingsStore, PointsTheStoreIntoItsFolderAndRestoresTheVariable)
{
    ScopedVariable earlier("ZR_REGISTRY", "/nowhere/registry.db");
    std::string folder;
    {
        zr::test::SettingsStore store;
        folder = store.Folder().Path();
        EXPECT_EQ(store.File(), std::getenv("ZR_REGISTRY"));
        EXPECT_EQ(folder + "/registry.db", store.File());
    }
    EXPECT_STREQ("/nowhere/registry.db", std::getenv("ZR_REGISTRY"));
    EXPECT_FALSE(fs::exists(folder));
}

TEST(ByteHelpers, HexTextBothWays)
{
    EXPECT_EQ((zr::test::Bytes{0x0A, 0xFF, 0x00}), zr::test::FromHex("0aFF 00"));
    EXPECT_EQ("0aff00", zr::test::ToHex({0x0A, 0xFF, 0x00}));
    EXPECT_THROW(zr::test::FromHex("0g"), std::invalid_argument);
    EXPECT_THROW(zr::test::FromHex("abc"), std::invalid_argument);
}

TEST(CrossCheck, ProgramsRunWithTheirArgumentsAsGiven)
{
    int status = -2;
    // Quotes and spaces reach the program unchanged: no shell reads them.
    const std::string out = zr::test::RunProgram(
        {zr::test::Python(), "-c", "import sys; print(sys.argv[1:]); sys.exit(3)", "a b", "'c'"},
        status);
    EXPECT_EQ(3, status);
    EXPECT_EQ("['a b', \"'c'\"]\n", out);
    zr::test::RunProgram({"/nonexistent/program"}, status);
    EXPECT_EQ(127, status);
}
