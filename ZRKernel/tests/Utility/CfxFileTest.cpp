// Scope: the Cfx file functions: names and extensions, tests, deletes, renames, folders,
// standard folders, outside programs, code pages and escaped line breaks.
#include "CfxFile.h"

#include "TestRegistryStore.h"
#include "WinModules.h"
#include "ZRFileSystem.h"
#include "ZRString.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace
{

class CfxFileTest : public zr::test::RegistryStoreTest
{
protected:
    ZRString At(const std::string& rel) const { return ZRString((Folder() + rel).c_str()); }
    void Touch(const std::string& rel) const { std::ofstream(Folder() + rel) << "x"; }
};

TEST(CfxNames, ExtensionsAndNames)
{
    struct Case
    {
        const char* in;
        const char* removed;
    };
    const Case cases[] = {
        {"abc.txt", "abc"},          {"x.jpeg", "x.jpeg"},       {"a.bc", "a.bc"},
        {"file.tar.gz", "file.tar"}, {"ab.c\\def", "ab.c\\def"}, {"ab.c/de", "ab.c/de"},
    };
    for (const Case& c : cases)
    {
        ZRString s(c.in);
        ZRRemoveFileExt(s);
        EXPECT_EQ(CString(c.removed), s) << c.in;
        char buf[32];
        std::strcpy(buf, c.in);
        ZRRemoveFileExt(buf);
        EXPECT_STREQ(c.removed, buf) << c.in;
    }

    ZRString stream("C:\\cat.pob;Bitmaps\\obj_BMP");
    EXPECT_EQ(CString("BMP"), CfxGetFileExtension(stream));
    EXPECT_TRUE(CfxRemoveFileExt(stream));
    EXPECT_EQ(CString("C:\\cat.pob;Bitmaps\\obj"), stream);
    EXPECT_EQ(CString("txt"), CfxGetFileExtension("plan.txt"));
    ZRString none("plan");
    EXPECT_FALSE(CfxRemoveFileExt(none));

    EXPECT_EQ(CString("C:\\a"), CfxExtractDirName("C:\\a\\b.txt"));
    EXPECT_EQ(CString("/a"), CfxExtractDirName("/a/b.txt"));
    EXPECT_EQ(CString(""), CfxExtractFileName("bare.txt"));
    EXPECT_EQ(CString("b.txt"), CfxExtractFileName("C:\\a/b.txt"));
    EXPECT_EQ(CString("C:\\a"), CfxRemoveLastSlash("C:\\a\\\\/"));
    EXPECT_EQ(CString("C:\\a\\"), CfxAddLastSlash("C:\\a"));
    EXPECT_EQ(CString("/a/"), CfxAddLastSlash("/a"));
    EXPECT_EQ(CString("/a/"), CfxAddLastSlash("/a/"));
    EXPECT_EQ(CString("/"), CfxAddLastSlash(""));
    EXPECT_TRUE(CfxCheckForValidFilename("Plan 1 (Küche).t3d"));
    for (const char* bad : {"", "a/b", "a\\b", "c:", "*", "?", "\"", "<", ">", "|"})
        EXPECT_FALSE(CfxCheckForValidFilename(bad)) << bad;
}

TEST_F(CfxFileTest, StoredPathsReachExistingEntriesWithoutRegardToCase)
{
    fs::create_directories(Folder() + "/dat/logs");
    Touch("/dat/logs/Log_1.txt");
    EXPECT_TRUE(CfxFileExists(At("\\Dat\\Logs\\LOG_1.TXT")));
    EXPECT_TRUE(CfxFileExists(At("\\DAT\\logs\\log_*.txt")));
    EXPECT_FALSE(CfxFileExists(At("\\dat\\logs\\*.bmp")));
    EXPECT_TRUE(CfxIsDirectory(At("\\Dat\\Logs")));
    EXPECT_FALSE(CfxIsDirectory(At("\\Dat\\Logs\\Log_1.txt")));
    EXPECT_FALSE(CfxIsDirectoryEmpty(At("\\Dat\\Logs")));
    EXPECT_TRUE(CfxIsDirectoryEmpty(At("\\Missing")));
    EXPECT_FALSE(CfxFileExists(""));
}

TEST_F(CfxFileTest, CreateDeleteRenameReplace)
{
    EXPECT_TRUE(CfxCreateDirectory(At("\\x\\y\\z\\")));
    EXPECT_TRUE(fs::is_directory(Folder() + "/x/y/z"));
    EXPECT_TRUE(CfxCreateDirectory(At("/X/Y"))); // exists, found without regard to case
    Touch("/x/file");
    SetLastError(0);
    EXPECT_FALSE(CfxCreateDirectory(At("/x/file")));
    EXPECT_EQ(DWORD(ERROR_FILE_EXISTS), GetLastError());

    // Read-only files are deleted only when the caller allows it.
    Touch("/x/ro");
    ASSERT_TRUE(CfxSetFileAttributes(At("/x/ro"), false, true, false, FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(CfxDeleteFile(At("/x/ro"), false));
    EXPECT_TRUE(fs::exists(Folder() + "/x/ro"));
    EXPECT_TRUE(CfxDeleteFile(At("\\X\\RO"), true));
    EXPECT_FALSE(fs::exists(Folder() + "/x/ro"));

    // Rename never replaces; replace does, in one step, keeping the target's attributes.
    Touch("/x/a");
    Touch("/x/b");
    EXPECT_FALSE(CfxRenameFile(At("/x/a"), At("/x/b"), false));
    EXPECT_TRUE(CfxRenameFile(At("/x/a"), At("/x/c"), false));
    std::ofstream(Folder() + "/x/new") << "new";
    ASSERT_TRUE(CfxSetFileAttributes(At("/x/b"), false, true, false, FILE_ATTRIBUTE_READONLY));
    EXPECT_TRUE(CfxReplaceFile(At("/x/b"), At("/x/new")));
    std::ifstream in(Folder() + "/x/b");
    std::string content;
    in >> content;
    EXPECT_EQ("new", content);
    EXPECT_EQ(DWORD(FILE_ATTRIBUTE_READONLY), GetFileAttributes((Folder() + "/x/b").c_str()));
    EXPECT_FALSE(CfxReplaceFile(At("/x/c"), At("/x/missing")));
    EXPECT_TRUE(fs::exists(Folder() + "/x/c")); // the target survives a failed replace
}

TEST_F(CfxFileTest, DeleteDirectoryStaysInsideItsTree)
{
    fs::create_directories(Folder() + "/tree/sub/deeper");
    fs::create_directories(Folder() + "/outside");
    Touch("/outside/keep");
    Touch("/tree/a");
    Touch("/tree/sub/b");
    fs::create_directory_symlink(Folder() + "/outside", Folder() + "/tree/link");
    ASSERT_TRUE(CfxSetFileAttributes(At("/tree"), true, true, false, FILE_ATTRIBUTE_READONLY));

    // Contents only, without subfolders: files (and the link) go, the folders stay.
    EXPECT_FALSE(CfxDeleteDirectory(At("/tree"), false, false, true)); // read-only files
    EXPECT_FALSE(CfxDeleteDirectory(At("/tree"), false, true, true));  // "sub" is no file
    EXPECT_TRUE(fs::exists(Folder() + "/tree/sub/b"));
    EXPECT_FALSE(fs::exists(Folder() + "/tree/a"));

    EXPECT_TRUE(CfxDeleteDirectory(At("\\Tree"), true, true, false));
    EXPECT_FALSE(fs::exists(Folder() + "/tree"));
    EXPECT_TRUE(fs::exists(Folder() + "/outside/keep")); // the link was not followed
    EXPECT_EQ(DWORD(FILE_ATTRIBUTE_DIRECTORY), GetFileAttributes((Folder() + "/outside").c_str()));
    EXPECT_FALSE(CfxDeleteDirectory("C:\\", true, true, true));

    fs::create_directories(Folder() + "/p/q");
    EXPECT_TRUE(CfxRemoveDirectory(At("/p/q")));
    EXPECT_FALSE(fs::exists(Folder() + "/p")); // the parent went too, being empty
    EXPECT_FALSE(CfxRemoveDirectory(At("/p")));
}

TEST_F(CfxFileTest, StandardFolders)
{
    EXPECT_EQ(CString(zr::ProgramFolder().c_str()), CfxGetMainInstallationPath());
    EXPECT_EQ(CString(zr::ProgramPath().c_str()), CfxGetExeFileName());

    // A test run may move the installation folder; outside test runs the variable is ignored.
    const char* testRun = std::getenv("ZR_TEST");
    const std::string savedTestRun = testRun ? testRun : "";
    setenv("ZR_INSTALLATION", (Folder() + "/inst/").c_str(), 1);
    setenv("ZR_TEST", "1", 1);
    EXPECT_EQ(CString((Folder() + "/inst").c_str()), CfxGetMainInstallationPath());
    unsetenv("ZR_TEST");
    EXPECT_EQ(CString(zr::ProgramFolder().c_str()), CfxGetMainInstallationPath());
    if (testRun)
        setenv("ZR_TEST", savedTestRun.c_str(), 1);
    unsetenv("ZR_INSTALLATION");

    setenv("TEMP", Folder().c_str(), 1);
    ZRString temp = CfxGetTempPath();
    EXPECT_EQ(0, temp.Find(Folder().c_str()));
    struct stat st;
    ASSERT_EQ(0, stat(temp, &st));
    EXPECT_EQ(0700u, st.st_mode & 0777); // private to the process
    EXPECT_EQ(temp, CfxGetTempPath());
    ZRString tmp1 = CfxGetTempFileName(), tmp2 = CfxGetTempFileName();
    EXPECT_NE(tmp1, tmp2);
    EXPECT_EQ(0, CfxExtractFileName(tmp1).Find("TMP"));
    EXPECT_TRUE(fs::is_regular_file(tmp1.GetString()));
    unsetenv("TEMP");

    setenv("XDG_CACHE_HOME", (Folder() + "/cache").c_str(), 1);
    setenv("XDG_DATA_HOME", (Folder() + "/data").c_str(), 1);
    EXPECT_EQ(CString((Folder() + "/cache/TavrimoCAD").c_str()), CfxGetCachePath());
    EXPECT_TRUE(fs::is_directory(Folder() + "/cache/TavrimoCAD"));
    EXPECT_EQ(CString((Folder() + "/data/TavrimoCAD/Projects").c_str()), CfxGetProjectPath());
    RegistryInfo reg;
    CString stored;
    EXPECT_TRUE(reg.GetValue("Common\\Directories", "Cache", stored, "", false));
    EXPECT_TRUE(reg.GetValue("Common\\Directories", "Scene", stored, "", false));
    EXPECT_TRUE(reg.GetValue("Common\\Directories", "Temp", stored, "x", false));
    EXPECT_TRUE(stored.IsEmpty());

    // A setting wins over the defaults; an empty cache setting falls back to the temp folder.
    ASSERT_TRUE(reg.SetValue("Common\\Directories", "Scene", (Folder() + "/proj/").c_str()));
    EXPECT_EQ(CString((Folder() + "/proj").c_str()), CfxGetProjectPath());
    ASSERT_TRUE(reg.SetValue("Common\\Directories", "Cache", ""));
    EXPECT_EQ(CfxGetTempPath(), CfxGetCachePath());
    unsetenv("XDG_CACHE_HOME");
    unsetenv("XDG_DATA_HOME");
}

TEST_F(CfxFileTest, ProgramsRunWithArgumentsAndReportHowTheyEnded)
{
    // The argument text is split, never given to a shell: ";" and "$" arrive as text.
    std::string script = Folder() + "/check.sh";
    std::ofstream(script) << "#!/bin/sh\n[ \"$1\" = 'a b' ] && [ \"$2\" = ';x$HOME' ] || exit 4\n"
                             "exit 0\n";
    fs::permissions(script, fs::perms::owner_all);
    int status = -2;
    EXPECT_TRUE(CfxExecuteProcess(script.c_str(), "\"a b\" ;x$HOME", 10, &status));
    EXPECT_EQ(0, status);
    EXPECT_FALSE(CfxExecuteProcess(script.c_str(), "wrong", 10, &status));
    EXPECT_EQ(4, status);
    EXPECT_FALSE(CfxExecuteProcess((Folder() + "/missing").c_str(), "", 1, &status));
    EXPECT_EQ(-1, status);

    std::ofstream(script) << "#!/bin/sh\nexec sleep 3 >/dev/null 2>&1\n";
    EXPECT_FALSE(CfxExecuteProcess(script.c_str(), "", 1, &status));
    EXPECT_EQ(DWORD(WAIT_TIMEOUT), GetLastError());
}

TEST(CfxText, Utf8Detection)
{
    struct Case
    {
        const char* text;
        bool utf8, bom;
    };
    const Case cases[] = {
        {"plain ASCII", false, false},
        {"Gr\xC3\xB6\xC3\x9F"
         "e",
         true, false}, // UTF-8 umlauts
        {"Gr\xF6\xDF"
         "e",
         false, false},                // the same in Windows-1252
        {"ends in \xC3", true, false}, // cut off by the end
        {"\xEF\xBB\xBF", true, true},
        {"", false, false},
        {"\xC0\x80x", false, false},   // overlong lead
        {"\xE2\x82\xAC", true, false}, // euro
        {"\x80", false, false},
    };
    for (const Case& c : cases)
    {
        bool bom = !c.bom;
        EXPECT_EQ(c.utf8, CfxCheckForUTF8(c.text, bom)) << c.text;
        EXPECT_EQ(c.bom, bom) << c.text;
    }
    bool bom = true;
    EXPECT_FALSE(CfxCheckForUTF8(nullptr, bom));
    EXPECT_FALSE(bom);
}

TEST(CfxText, ConversionsAtTheFileBoundary)
{
    ZRString out("old");
    EXPECT_TRUE(CfxANSIToUTF8("a", out, true));
    EXPECT_EQ(CString("\xEF\xBB\xBF"
                      "a"),
              out);
    EXPECT_TRUE(CfxANSIToUTF8("\x80\x80", out, false)); // the euro needs three bytes each
    EXPECT_EQ(CString("\xE2\x82\xAC\xE2\x82\xAC"), out);
    EXPECT_TRUE(CfxANSIToUTF8("K\xC3\xBC"
                              "che",
                              out, false)); // program text stays as it is
    EXPECT_EQ(CString("K\xC3\xBC"
                      "che"),
              out);
    EXPECT_FALSE(CfxANSIToUTF8(nullptr, out, false));
    EXPECT_TRUE(out.IsEmpty());

    EXPECT_TRUE(CfxUTF8ToANSI("\xEF\xBB\xBFK\xC3\xBC"
                              "che",
                              out, false));
    EXPECT_EQ(CString("K\xC3\xBC"
                      "che"),
              out);
    EXPECT_TRUE(CfxUTF8ToANSI("K\xFC"
                              "che",
                              out, true)); // not UTF-8: the older code page
    EXPECT_EQ(CString("K\xC3\xBC"
                      "che"),
              out);
    EXPECT_TRUE(CfxUTF8ToANSI("", out, true));
    EXPECT_FALSE(CfxUTF8ToANSI(nullptr, out, true));

    char* cp = CfxUnicodeToCodePage(1252, L"K\u00fcche \u20ac");
    ASSERT_NE(nullptr, cp);
    EXPECT_STREQ("K\xFC"
                 "che \x80",
                 cp);
    delete[] cp;
    cp = CfxUnicodeToCodePage(65001, L"");
    ASSERT_NE(nullptr, cp);
    EXPECT_STREQ("", cp);
    delete[] cp;
    EXPECT_EQ(nullptr, CfxUnicodeToCodePage(1252, nullptr));
    EXPECT_EQ(nullptr, CfxUnicodeToCodePage(437, L"x"));
    wchar_t* w = CfxCodePageToUnicode(1252, "K\xFC"
                                            "che \x80");
    ASSERT_NE(nullptr, w);
    EXPECT_STREQ(L"K\u00fcche \u20ac", w);
    delete[] w;
    w = CfxCodePageToUnicode(0, "\xF0\x9F\x98\x80"); // beyond 16 bits
    ASSERT_NE(nullptr, w);
    EXPECT_EQ(wchar_t(0x1F600), w[0]);
    delete[] w;
}

TEST(CfxText, LineBreaksEscapedAndBack)
{
    ZRString out;
    ZRConvertFromNewline("a\r\nb\nc", out);
    EXPECT_EQ(CString("a\\nb\\nc"), out);
    ZRString back;
    ZRConvertToNewline(out, back);
    EXPECT_EQ(CString("a\r\nb\r\nc"), back);
}

} // namespace
