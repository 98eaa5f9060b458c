// Scope: ZRFileString and ZRPath: splitting stored paths into parts and rebuilding them.
#include "ZRFileString.h"
#include "ZRPath.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

TEST(ZRFileString, SplitsWindowsAndNativePaths)
{
    struct Case
    {
        const char* text;
        const char *drive, *path, *file, *ext, *drivePathSlash;
    };
    const Case cases[] = {
        {"C:\\a\\b.txt", "C:", "\\a", "b", "txt", "C:\\a\\"},
        {"/home/u/plan.t3d", "", "/home/u", "plan", "t3d", "/home/u/"},
        {"Dat\\Logs\\Log_1.txt", "", "Dat\\Logs", "Log_1", "txt", "Dat\\Logs\\"},
        {"file.tar.gz", "", "", "file.tar", "gz", "/"},
        {"noext", "", "", "noext", "", "/"},
    };
    for (const Case& c : cases)
    {
        ZRFileString f(c.text);
        EXPECT_EQ(CString(c.drive), f.GetDrive()) << c.text;
        EXPECT_EQ(CString(c.path), f.GetPath()) << c.text;
        EXPECT_EQ(CString(c.file), f.GetFile()) << c.text;
        EXPECT_EQ(CString(c.ext), f.GetExt()) << c.text;
        EXPECT_EQ(CString(c.drivePathSlash), f.GetDrivePathSlash()) << c.text;
    }
    ZRFileString f("C:\\a\\b.txt");
    EXPECT_EQ(CString("C:\\a"), f.GetDrivePath());
    EXPECT_EQ(CString("C:\\a\\b"), f.GetDrivePathFile());
    EXPECT_EQ(CString("b.txt"), f.GetFileDotExt());
    EXPECT_EQ(CString(".txt"), f.GetDotExt());
}

TEST(ZRFileString, SettersRebuildTheWholeText)
{
    ZRFileString f("C:\\a\\b.txt");
    f.SetExt("");
    EXPECT_EQ(CString("C:\\a\\b."), f); // both separators are always written
    f.SetFile("  plan ");
    f.SetExt(" t3d");
    EXPECT_EQ(CString("C:\\a\\plan.t3d"), f);
    f.SetPath("\\x\\y");
    f.SetDrive("D:");
    EXPECT_EQ(CString("D:\\x\\y\\plan.t3d"), f);

    ZRFileString n("/data/a.txt");
    n.SetFile("b");
    EXPECT_EQ(CString("/data/b.txt"), n);

    // The parts are always split from the current text, never from a stale cache.
    ZRFileString g("/x/one.a");
    EXPECT_EQ(CString("one"), g.GetFile());
    static_cast<ZRString&>(g) = "/y/two.b";
    EXPECT_EQ(CString("two"), g.GetFile());
    ZRFileString copy(g);
    EXPECT_EQ(CString("/y"), copy.GetPath());
}

TEST(ZRFileString, AppendingJoinsWithOneSeparator)
{
    ZRFileString a("C:\\a\\");
    a += ZRString("\\b");
    EXPECT_EQ(CString("C:\\a\\b"), a);
    ZRFileString n("/home/u//");
    n += ZRFileString("//Dat/x.txt");
    EXPECT_EQ(CString("/home/u/Dat/x.txt"), n);
    ZRFileString e;
    e += ZRString("rel");
    EXPECT_EQ(CString("/rel"), e);
}

TEST(ZRPath, SplitsIntoArraysAndJoins)
{
    ZRPath p("C:\\dir\\sub\\name.ext");
    EXPECT_STREQ("C:", p.m_drive);
    EXPECT_STREQ("\\dir\\sub\\", p.m_dir);
    EXPECT_STREQ("name", p.m_fname);
    EXPECT_STREQ(".ext", p.m_ext);
    CString s;
    p.GetPath(s);
    EXPECT_EQ(CString("C:\\dir\\sub\\name.ext"), s);
    p.GetDirPath(s);
    EXPECT_EQ(CString("C:\\dir\\sub\\"), s);
    p.GetFullFileName(s);
    EXPECT_EQ(CString("name.ext"), s);

    p.SetFileExtension(".txt");
    p.SetFileExtension(CString('x', 256)); // too long: ignored
    p.GetFileExtension(s);
    EXPECT_EQ(CString(".txt"), s);

    ZRPath q;
    q.SetPath(nullptr);
    q = CString("/a/b");
    q.GetFileName(s);
    EXPECT_EQ(CString("b"), s);
    ZRPath r(q);
    r.GetPath(s);
    EXPECT_EQ(CString("/a/b"), s);

    ZRPath longName((CString("/d/") + CString('n', 300) + ".e").GetString());
    EXPECT_EQ(255u, std::strlen(longName.m_fname));
}

} // namespace
