// The code editor's files: UTF-8 kept (and saved with the byte-order mark), Windows-1252 kept
// byte for byte, empty texts, text that Windows-1252 cannot hold, and failed saves that leave
// the old file whole.
#include "ZREditorTextFile.h"

#include "ByteHelpers.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace
{

const std::string kBom = "\xEF\xBB\xBF";
const std::string kUtf8Text = "<a>Ma\xC3\x9F" "e \xCE\xA9</a>\n"; // "Maße Ω"

std::string Bytes(const std::string& path)
{
    return zr::test::FileText(path);
}

void Put(const std::string& path, const std::string& bytes)
{
    zr::test::WriteFileText(path, bytes);
}

} // namespace

TEST(ZREditorTextFileTest, Utf8IsShownAsItIsAndSavedWithTheMark)
{
    zr::test::TempFolder dir;
    for (const std::string& prefix : {std::string(), kBom})
    {
        const std::string path = dir.File("u.xml");
        Put(path, prefix + kUtf8Text);
        ZRString text;
        bool utf8 = false;
        ASSERT_TRUE(ZREditorTextFile::Read(path.c_str(), text, utf8));
        EXPECT_TRUE(utf8);
        EXPECT_EQ(std::string(text.GetString()), kUtf8Text);
        ASSERT_TRUE(ZREditorTextFile::Write(path.c_str(), text, utf8));
        EXPECT_EQ(Bytes(path), kBom + kUtf8Text);
    }
}

TEST(ZREditorTextFileTest, WindowsFileStaysByteForByte)
{
    zr::test::TempFolder dir;
    const std::string path = dir.File("a.xml");
    // "Maße", a euro sign and a byte that Windows-1252 leaves undefined.
    const std::string ansi = "<a>Ma\xDF" "e \x80 \x81</a>\r\n";
    Put(path, ansi);
    ZRString text;
    bool utf8 = true;
    ASSERT_TRUE(ZREditorTextFile::Read(path.c_str(), text, utf8));
    EXPECT_FALSE(utf8);
    EXPECT_NE(std::string(text.GetString()).find("Ma\xC3\x9F" "e \xE2\x82\xAC"), std::string::npos);
    ASSERT_TRUE(ZREditorTextFile::Write(path.c_str(), text, utf8));
    EXPECT_EQ(Bytes(path), ansi);
    EXPECT_FALSE(utf8);

    // A character Windows-1252 cannot hold: the file becomes UTF-8 rather than lose it.
    ZRString edited = text;
    edited += "\xCE\xA9";
    ASSERT_TRUE(ZREditorTextFile::Write(path.c_str(), edited, utf8));
    EXPECT_TRUE(utf8);
    EXPECT_EQ(Bytes(path), kBom + std::string(edited.GetString()));
}

TEST(ZREditorTextFileTest, EmptyTextTruncatesTheFile)
{
    zr::test::TempFolder dir;
    const std::string path = dir.File("e.xml");
    for (bool utf8 : {true, false})
    {
        Put(path, kBom + kUtf8Text);
        ASSERT_TRUE(ZREditorTextFile::Write(path.c_str(), ZRString(), utf8));
        EXPECT_EQ(std::filesystem::file_size(path), 0u);
    }
    ZRString text("x");
    bool utf8 = true;
    ASSERT_TRUE(ZREditorTextFile::Read(path.c_str(), text, utf8));
    EXPECT_TRUE(text.IsEmpty());
}

TEST(ZREditorTextFileTest, FailedSavesKeepTheOldFile)
{
    zr::test::TempFolder dir;
    const std::string path = dir.File("keep.xml");
    Put(path, kUtf8Text);
    ::chmod(path.c_str(), 0444);
    bool utf8 = true;
    int error = 0;
    EXPECT_FALSE(ZREditorTextFile::Write(path.c_str(), ZRString("new"), utf8, &error));
    EXPECT_NE(error, 0);
    EXPECT_EQ(Bytes(path), kUtf8Text);

    // A folder that does not exist, and a folder in the target's place.
    EXPECT_FALSE(ZREditorTextFile::Write(dir.File("no/such/x.xml").c_str(), ZRString("x"), utf8));
    std::filesystem::create_directory(dir.File("sub"));
    EXPECT_FALSE(ZREditorTextFile::Write(dir.File("sub").c_str(), ZRString("x"), utf8));
    // Nothing is left beside the files.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path()))
        ++entries;
    EXPECT_EQ(entries, 2);

    // A file that cannot be read.
    ZRString text;
    EXPECT_FALSE(ZREditorTextFile::Read(dir.File("missing.xml").c_str(), text, utf8, &error));
    EXPECT_EQ(error, ENOENT);

    // A file with a zero byte (UTF-16 here) is not opened, so it cannot be saved cut off.
    const std::string wide = dir.File("wide.xml");
    Put(wide, std::string("\xFF\xFE<\0a\0>\0", 8));
    EXPECT_FALSE(ZREditorTextFile::Read(wide.c_str(), text, utf8, &error));
    EXPECT_EQ(error, EILSEQ);
}

TEST(ZREditorTextFileTest, NewFilesAndPermissionsOnReplace)
{
    zr::test::TempFolder dir;
    const std::string path = dir.File("n.xml");
    bool utf8 = false;
    ASSERT_TRUE(ZREditorTextFile::Write(path.c_str(), ZRString("<a/>"), utf8));
    EXPECT_EQ(Bytes(path), "<a/>");
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(ZREditorTextFile::Write(path.c_str(), ZRString("<b/>"), utf8));
    struct stat st{};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}
