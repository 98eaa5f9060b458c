// Scope: CStdioFile open modes, text mode (CR LF, Windows-1252) against binary mode, and the
// message-box fallback without a window layer.
#include "CStdioFile.h"

#include "AfxMessageBox.h"
#include "ByteHelpers.h"
#include "CException.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{

class CStdioFileTest : public ::testing::Test
{
protected:
    static std::string Bytes(const std::string& path) { return zr::test::FileText(path); }
    zr::test::TempFolder m_temp{"zr-stdio"};
    const std::string m_folder = m_temp.Path();
};

TEST_F(CStdioFileTest, OpenModes)
{
    std::string path = m_folder + "/f.txt";
    CStdioFile f;
    CFileException error;
    EXPECT_FALSE(f.Open(path.c_str(), CStdioFile::modeWrite, &error)); // no modeCreate
    EXPECT_EQ(CFileException::fileNotFound, error.m_cause);
    ASSERT_TRUE(f.Open(path.c_str(), CStdioFile::modeCreate | CStdioFile::modeWrite));
    f.WriteString("abc\n");
    f.Close();
    ASSERT_TRUE(f.Open(path.c_str(), CStdioFile::modeCreate | CStdioFile::modeNoTruncate |
                                         CStdioFile::modeWrite));
    EXPECT_EQ(5u, f.GetLength()); // kept
    f.SeekToEnd();
    f.WriteString("d");
    f.Close();
    EXPECT_EQ("abc\r\nd", Bytes(path));
    ASSERT_TRUE(f.Open((m_folder + "\\F.TXT").c_str(), CStdioFile::modeRead));
    CString line;
    EXPECT_TRUE(f.ReadString(line));
    EXPECT_EQ(CString("abc"), line);
    EXPECT_TRUE(f.ReadString(line));
    EXPECT_EQ(CString("d"), line);
    EXPECT_FALSE(f.ReadString(line));
    EXPECT_THROW(CStdioFile((m_folder + "/none").c_str(), CStdioFile::modeRead), CFileException);
}

TEST_F(CStdioFileTest, BinaryModeMovesBytesUnchanged)
{
    std::string path = m_folder + "/b.bin";
    {
        CStdioFile f(path.c_str(),
                     CStdioFile::modeCreate | CStdioFile::modeWrite | CStdioFile::typeBinary);
        f.WriteString("\xC3\xA4\n");
        f.Write("\x80", 1);
    }
    EXPECT_EQ("\xC3\xA4\n\x80", Bytes(path));
    CStdioFile f(path.c_str(), CStdioFile::modeRead | CStdioFile::typeBinary);
    char buf[8];
    EXPECT_EQ(4u, f.Read(buf, sizeof buf));
}

TEST(AfxMessageBox, WithoutAWindowLayerTheAnswerChangesNothing)
{
    zr::MessageBoxHandler previous = zr::SetMessageBoxHandler(nullptr);
    EXPECT_EQ(IDOK, AfxMessageBox("test message", MB_OK));
    EXPECT_EQ(IDNO, AfxMessageBox("test question", MB_YESNO));
    EXPECT_EQ(IDCANCEL, AfxMessageBox("test question", MB_YESNOCANCEL));
    zr::SetMessageBoxHandler([](const char*, UINT) { return IDYES; });
    EXPECT_EQ(IDYES, AfxMessageBox("asked", MB_YESNO));
    zr::SetMessageBoxHandler(previous);
}

} // namespace
