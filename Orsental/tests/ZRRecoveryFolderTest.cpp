// The recovery folder: unique and stable copy names, dropping, listing order and moving a
// failed copy aside.
#include "ZRRecoveryFolder.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace
{
std::string Name(const ZRString& path)
{
    return fs::path(std::string(path.GetString())).filename().string();
}

TEST(ZRRecoveryFolderTest, ScenesOfOneTitleGetTheirOwnStableCopies)
{
    zr::test::TempFolder temp;
    ZRRecoveryFolder folder(ZRString(temp.File("Recovery").c_str()));
    fs::create_directory(temp.File("Recovery"));
    std::ofstream(temp.File("Recovery/Kitchen.t3d")); // left by another run

    const ZRString first = folder.CopyPathFor(1, ZRString("/home/u/Room.t3d"));
    const ZRString second = folder.CopyPathFor(2, ZRString("Room"));
    EXPECT_EQ(Name(first), "Room.t3d");
    EXPECT_EQ(Name(second), "Room (2).t3d");
    EXPECT_EQ(Name(folder.CopyPathFor(3, ZRString("Kitchen.t3d"))), "Kitchen (2).t3d");
    EXPECT_EQ(Name(folder.CopyPathFor(4, ZRString("a:b/../"))), "Untitled.t3d");
    EXPECT_EQ(Name(folder.CopyPathFor(5, ZRString("C:\\Plans\\Bath.t3d"))), "Bath.t3d");
    // The next tick writes to the same copy.
    EXPECT_STREQ(folder.CopyPathFor(1, ZRString("Room")).GetString(), first.GetString());

    std::ofstream(first.GetString()) << "scene";
    folder.Drop(1);
    EXPECT_FALSE(fs::exists(first.GetString()));
    EXPECT_EQ(Name(folder.CopyPathFor(6, ZRString("Room"))), "Room.t3d");
}

TEST(ZRRecoveryFolderTest, ListsCopiesWithoutRegardToCaseAndMovesFailedOnesAside)
{
    zr::test::TempFolder temp;
    for (const char* name : {"b.t3d", "A.T3D", "c.t3d", "notes.txt"})
        std::ofstream(temp.File(name)) << "x";
    fs::create_directory(temp.File("dir.t3d"));
    ZRRecoveryFolder folder(ZRString(temp.Path().c_str()));

    std::vector<std::string> names;
    for (const ZRString& copy : folder.Copies())
        names.push_back(Name(copy));
    EXPECT_EQ(names, (std::vector<std::string>{"A.T3D", "b.t3d", "c.t3d"}));

    const ZRString moved = folder.MoveAside(ZRString(temp.File("b.t3d").c_str()));
    EXPECT_EQ(std::string(moved.GetString()), temp.File("Failed/b.t3d"));
    EXPECT_TRUE(fs::exists(moved.GetString()));
    std::ofstream(temp.File("b.t3d")) << "again";
    EXPECT_EQ(Name(folder.MoveAside(ZRString(temp.File("b.t3d").c_str()))), "b (2).t3d");
    EXPECT_EQ(folder.Copies().size(), 2u);
    EXPECT_TRUE(folder.MoveAside(ZRString(temp.File("gone.t3d").c_str())).IsEmpty());
}
} // namespace
