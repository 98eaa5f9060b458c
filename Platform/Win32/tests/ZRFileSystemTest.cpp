// Scope: stored Windows paths resolved against the file system, and file attributes.
#include "ZRFileSystem.h"

#include "TempFolder.h"
#include "WinModules.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{

class ZRFileSystem : public ::testing::Test
{
protected:
    zr::test::TempFolder m_temp{"zr-fstest"};
    const std::string m_folder = m_temp.Path();
};

TEST_F(ZRFileSystem, StoredPathsFindExistingEntriesWithoutRegardToCase)
{
    std::filesystem::create_directories(m_folder + "/dat/logs");
    std::filesystem::create_directories(m_folder + "/Bäder");
    struct Case
    {
        std::string in, out;
    };
    const Case cases[] = {
        {m_folder + "\\Dat\\Logs\\x.txt", m_folder + "/dat/logs/x.txt"},
        {m_folder + "/DAT//LOGS/", m_folder + "/dat/logs"},
        {m_folder + "\\BÄDER\\Neu\\Dat", m_folder + "/Bäder/Neu/Dat"}, // the rest stays as written
        {"C:\\" + m_folder.substr(1) + "\\dat", m_folder + "/dat"},
        {"C:\\", "/"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.out, zr::NativePath(c.in)) << c.in;

    // An exact match wins over one that differs in case only.
    std::filesystem::create_directories(m_folder + "/DAT");
    EXPECT_EQ(m_folder + "/DAT", zr::NativePath(m_folder + "\\DAT"));
    EXPECT_EQ(m_folder + "/dat", zr::NativePath(m_folder + "\\dat"));
}

TEST_F(ZRFileSystem, PathKeysFoldWhatNativePathFindsAlike)
{
    std::filesystem::create_directories(m_folder + "/Stein/Bäder");
    // Every spelling of an existing path has the key of the path as the disk spells it.
    for (const std::string& spelling :
         {m_folder + "\\STEIN\\bÄder", m_folder + "/stein//BÄDER/", "c:" + m_folder + "/Stein/Bäder"})
    {
        EXPECT_EQ(zr::FoldCase(zr::NativePath(spelling)), zr::PathKey(spelling)) << spelling;
        EXPECT_EQ(zr::PathKey(m_folder + "/Stein/Bäder"), zr::PathKey(spelling)) << spelling;
    }
    EXPECT_EQ("/x/marble.par", zr::PathKey("C:\\X\\Marble.PAR"));
    EXPECT_EQ("rel/a", zr::PathKey("Rel\\\\A\\"));
    EXPECT_EQ("/", zr::PathKey("\\"));
    EXPECT_NE(zr::PathKey("/a/b"), zr::PathKey("a/b"));

    struct Case
    {
        const char* path;
        const char* root;
        long length;
    };
    const Case cases[] = {
        {"C:\\Data\\Par\\wood\\oak.par", "c:/data/par", 11},
        {"C:\\Data\\Par", "c:\\data\\par\\", 11},
        {"/data//par/x", "/DATA/PAR", 10},
        {"/data/parx/y", "/data/par", -1}, // a name that only begins like the root's
        {"/data", "/data/par", -1},
        {"data/par", "/data", -1},
        {"/data/par", "", -1},
        {"/data/par", "/", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.length, zr::PathPrefixLength(c.path, c.root)) << c.path << " " << c.root;
}

TEST_F(ZRFileSystem, ReadOnlyMapsToWritePermission)
{
    std::string file = m_folder + "/a.txt";
    std::ofstream(file) << "x";
    EXPECT_EQ(DWORD(FILE_ATTRIBUTE_NORMAL), GetFileAttributes(file.c_str()));
    EXPECT_EQ(DWORD(FILE_ATTRIBUTE_DIRECTORY), GetFileAttributes(m_folder.c_str()));
    ASSERT_TRUE(SetFileAttributes(file.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(DWORD(FILE_ATTRIBUTE_READONLY), GetFileAttributes((m_folder + "\\A.TXT").c_str()));
    ASSERT_TRUE(SetFileAttributes(file.c_str(), FILE_ATTRIBUTE_NORMAL));
    auto perms = std::filesystem::status(file).permissions();
    EXPECT_NE(std::filesystem::perms::none, perms & std::filesystem::perms::owner_write);
    EXPECT_EQ(std::filesystem::perms::none, perms & std::filesystem::perms::others_write);

    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributes((m_folder + "/missing").c_str()));
    EXPECT_EQ(DWORD(ERROR_FILE_NOT_FOUND), GetLastError());
}

TEST_F(ZRFileSystem, HiddenIsADotOrALineOfTheFoldersHiddenList)
{
    std::filesystem::create_directories(m_folder + "/Holz");
    std::filesystem::create_directories(m_folder + "/.git");
    const std::string holz = m_folder + "/Holz";
    EXPECT_EQ(DWORD(FILE_ATTRIBUTE_DIRECTORY), GetFileAttributes(holz.c_str()));
    ASSERT_TRUE(SetFileAttributes(holz.c_str(), FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN));
    EXPECT_EQ(DWORD(FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN),
              GetFileAttributes((m_folder + "\\HOLZ").c_str()));
    std::ifstream list(m_folder + "/.hidden");
    std::string line;
    ASSERT_TRUE(std::getline(list, line));
    EXPECT_EQ("Holz", line);
    // Read-only changes keep the mark; clearing it removes the line and nothing else.
    std::ofstream(m_folder + "/.hidden", std::ios::app) << "Other\n";
    ASSERT_TRUE(SetFileAttributes(holz.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(DWORD(FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY),
              GetFileAttributes(holz.c_str()));
    ASSERT_TRUE(SetFileAttributes(holz.c_str(), FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(DWORD(FILE_ATTRIBUTE_DIRECTORY), GetFileAttributes(holz.c_str()));
    std::ifstream rest(m_folder + "/.hidden");
    std::string all((std::istreambuf_iterator<char>(rest)), std::istreambuf_iterator<char>());
    EXPECT_EQ("Other\n", all);
    // A dot name cannot be made visible.
    const std::string git = m_folder + "/.git";
    ASSERT_TRUE(SetFileAttributes(git.c_str(), FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(DWORD(FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN), GetFileAttributes(git.c_str()));
}

TEST(ZRProgramFolder, IsTheFolderOfTheRunningProgram)
{
    std::string folder = zr::ProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(folder + "/PlatformWin32Tests", zr::ProgramPath());
}

} // namespace
