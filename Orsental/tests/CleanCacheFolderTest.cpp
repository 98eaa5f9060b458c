// Cleaning the cache folder: the ten-day limit, and links, sub-folders and protected folders
// left alone.
#include "CleanCacheFolder.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
constexpr std::time_t kNow = 2000000000;
constexpr std::time_t kDay = 86400;

// A file whose last change lies the given seconds before kNow.
void MakeFile(const std::string& path, std::time_t age)
{
    std::ofstream(path) << "x";
    struct timespec times[2] = {{kNow - age, 0}, {kNow - age, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
}

TEST(CleanCacheFolderTest, DeletesPlainFilesOlderThanTenWholeDays)
{
    zr::test::TempFolder cache;
    MakeFile(cache.File("ten"), 10 * kDay + kDay - 1);
    MakeFile(cache.File("eleven"), 11 * kDay);
    fs::create_directory(cache.File("old-folder"));
    MakeFile(cache.File("old-folder/inner"), 30 * kDay);

    EXPECT_EQ(CleanCacheFolder(ZRString(cache.Path().c_str()), kNow), 1);

    EXPECT_TRUE(fs::exists(cache.File("ten")));
    EXPECT_FALSE(fs::exists(cache.File("eleven")));
    EXPECT_TRUE(fs::exists(cache.File("old-folder/inner")));
}

TEST(CleanCacheFolderTest, LinksAreNeitherFollowedNorDeleted)
{
    zr::test::TempFolder cache;
    zr::test::TempFolder elsewhere;
    MakeFile(elsewhere.File("target"), 30 * kDay);
    fs::create_symlink(elsewhere.File("target"), cache.File("link"));
    struct timespec times[2] = {{kNow - 30 * kDay, 0}, {kNow - 30 * kDay, 0}};
    utimensat(AT_FDCWD, cache.File("link").c_str(), times, AT_SYMLINK_NOFOLLOW);
    // The cache folder itself given as a link to a folder of old files.
    fs::create_directory_symlink(elsewhere.Path(), cache.File("linked-folder"));

    EXPECT_EQ(CleanCacheFolder(ZRString(cache.Path().c_str()), kNow), 0);
    EXPECT_EQ(CleanCacheFolder(ZRString(cache.File("linked-folder").c_str()), kNow), 0);

    EXPECT_TRUE(fs::is_symlink(cache.File("link")));
    EXPECT_TRUE(fs::exists(elsewhere.File("target")));
}

TEST(CleanCacheFolderTest, TheHomeFolderIsNeverCleaned)
{
    zr::test::TempFolder home;
    MakeFile(home.File("old"), 30 * kDay);
    const char* previous = std::getenv("HOME");
    const std::string saved = previous ? previous : "";
    setenv("HOME", home.Path().c_str(), 1);

    EXPECT_EQ(CleanCacheFolder(ZRString(home.Path().c_str()), kNow), 0);
    EXPECT_EQ(CleanCacheFolder(ZRString("/"), kNow), 0);
    EXPECT_EQ(CleanCacheFolder(ZRString(""), kNow), 0);

    setenv("HOME", saved.c_str(), 1);
    EXPECT_TRUE(fs::exists(home.File("old")));
}
} // namespace
