// Scope: ZRTextFile: open modes, the error message, whole-file read, and the Windows text form
// (CR LF, Windows-1252) at the file's boundary.
#include "ZRTextFile.h"

#include "AfxMessageBox.h"
#include "CException.h"
#include "ZRString.h"

#include "ByteHelpers.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace
{

std::string g_lastMessage;

int CaptureMessage(const char* text, UINT)
{
    g_lastMessage = text;
    return IDOK;
}

class ZRTextFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = zr::SetMessageBoxHandler(CaptureMessage);
        g_lastMessage.clear();
    }
    void TearDown() override { zr::SetMessageBoxHandler(m_previous); }
    std::string Bytes(const std::string& name) const
    {
        return zr::test::FileText(m_temp.File(name));
    }

    zr::test::TempFolder m_temp{"zr-textfile"};
    const std::string m_folder = m_temp.Path();
    zr::MessageBoxHandler m_previous = nullptr;
};

TEST_F(ZRTextFileTest, WritesWindowsTextAndReadsItBack)
{
    std::string path = m_folder + "/out.txt";
    {
        ZRTextFile file;
        ASSERT_TRUE(file.Open(path.c_str(), ZRTextFile::eWrite, true));
        file.WriteString("Gr\xC3\xB6\xC3\x9F"
                         "e\n2 \xE2\x82\xAC\n");
    }
    EXPECT_EQ("Gr\xF6\xDF"
              "e\r\n2 \x80\r\n",
              Bytes("out.txt"));
    {
        ZRTextFile file;
        ASSERT_TRUE(file.Open(path.c_str(), ZRTextFile::eAppend, true));
        file.WriteString("drei\n");
    }
    ZRTextFile file;
    ASSERT_TRUE(file.Open(path.c_str(), ZRTextFile::eRead));
    ZRString text;
    ASSERT_TRUE(file.ReadFile(text));
    EXPECT_EQ(CString("Gr\xC3\xB6\xC3\x9F"
                      "e\n2 \xE2\x82\xAC\ndrei\n"),
              text);

    file.SeekToBegin();
    CString line;
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(CString("Gr\xC3\xB6\xC3\x9F"
                      "e"),
              line);
    ASSERT_TRUE(file.ReadString(line));
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(CString("drei"), line);
    EXPECT_FALSE(file.ReadString(line));

    // A file saved as UTF-8 by another program reads as well.
    std::ofstream(m_folder + "/utf8.txt", std::ios::binary) << "K\xC3\xBC"
                                                               "che\r\n";
    ZRTextFile utf8;
    ASSERT_TRUE(utf8.Open((m_folder + "\\UTF8.TXT").c_str(), ZRTextFile::eRead));
    ASSERT_TRUE(utf8.ReadFile(text));
    EXPECT_EQ(CString("K\xC3\xBC"
                      "che\n"),
              text);
}

TEST_F(ZRTextFileTest, FailedOpenShowsItsMessageOnlyWhenAsked)
{
    ZRTextFile file;
    EXPECT_FALSE(file.Open(nullptr, ZRTextFile::eRead, true));
    EXPECT_FALSE(file.Open("", ZRTextFile::eRead, true));
    EXPECT_TRUE(g_lastMessage.empty());

    std::string missing = m_folder + "/missing.txt";
    EXPECT_FALSE(file.Open(missing.c_str(), ZRTextFile::eRead, false));
    EXPECT_TRUE(g_lastMessage.empty());
    EXPECT_FALSE(file.Open(missing.c_str(), ZRTextFile::eRead, true));
    EXPECT_NE(std::string::npos, g_lastMessage.find(missing));
    g_lastMessage.clear();
    std::string noFolder = m_folder + "/no/such/folder.txt";
    EXPECT_FALSE(file.Open(noFolder.c_str(), ZRTextFile::eWrite, true));
    EXPECT_NE(std::string::npos, g_lastMessage.find(noFolder));
    EXPECT_NE(g_lastMessage.find("geschrieben"), std::string::npos);

    ZRString text;
    EXPECT_FALSE(file.ReadFile(text));
    EXPECT_THROW(ZRTextFile(missing.c_str(), CStdioFile::modeRead), CFileException);
}

} // namespace
