// Scope: DxfFile: the constant part and end of the file, LINE entities and point groups, the C
// locale for numbers, the code page of names, failures, the replacement of an earlier file and
// a cross-check with an independent DXF reader.
#include "DxfFile.h"

#include "ByteHelpers.h"
#include "CException.h"
#include "CrossCheck.h"
#include "TempFolder.h"
#include "ZRLine2D.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"
#include "ZRString.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{
class DxfFileTest : public ::testing::Test
{
protected:
    std::string File(const char* name) const { return m_temp.File(name); }

    zr::test::TempFolder m_temp{"zrdxf"};
    const std::string m_dir = m_temp.Path();
};

using zr::test::FileText;
using zr::test::RunProgram;

std::string ReadAll(const std::string& path)
{
    return FileText(path);
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

const char* const ConstPart = " 0\nSECTION\n 2\nHEADER\n 0\nENDSEC\n 0\nSECTION\n 2\nTABLES\n"
                              " 0\nTABLE\n 2\nLTYPE\n 70\n1\n 0\nENDTAB\n"
                              " 0\nTABLE\n 2\nLAYER\n 70\n1\n 0\nLAYER\n 2\n0\n 70\n0\n 62\n7\n"
                              " 6\nCONTINUOUS\n 0\nENDTAB\n"
                              " 0\nTABLE\n 2\nSTYLE\n 70\n1\n 0\nSTYLE\n 2\nSTANDARD\n 70\n0\n"
                              " 40\n0.500000\n 41\n1.000000\n 50\n30.000000\n 71\n0\n"
                              " 42\n0.500000\n 3\ntxt\n 4\n\n 0\nENDTAB\n 0\nENDSEC\n"
                              " 0\nSECTION\n 2\nENTITIES\n";
const char* const Tail = " 0\nENDSEC\n 0\nEOF\n";
} // namespace

TEST_F(DxfFileTest, EmptyDrawingIsTheConstantPartAndTheEnd)
{
    {
        DxfFile dxf(ZRString(File("empty.dxf").c_str()));
    }
    const std::string text = ReadAll(File("empty.dxf"));
    EXPECT_EQ(std::string(ConstPart) + Tail, text);
    EXPECT_EQ(74u, Lines(text).size());
    // Nothing but the finished file is left in the folder.
    EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(m_dir),
                               std::filesystem::directory_iterator()));
}

TEST_F(DxfFileTest, LineEntitiesAndPoints)
{
    {
        DxfFile dxf(ZRString(File("lines.dxf").c_str()));
        dxf.WriteLine(ZRLine2D(1.5, 2, 3, 4.25), 5, ZRString("Walls"), ZRString("DASHED"));
        dxf.WriteLine(ZRLine2D(-1, 0, 1e-7, 12345.6789), 256, ZRString(), ZRString());
        dxf.WritePoint(ZRPoint3D(1, -2, 3), 100);
        dxf.WritePoint(ZRPoint2D(0.25, 0.5), 0);
    }
    const std::string text = ReadAll(File("lines.dxf"));
    const std::string expected = std::string(ConstPart) +
                                 " 0\nLINE\n 8\nWalls\n 6\nDASHED\n 62\n5\n"
                                 " 10\n1.500000\n 20\n2.000000\n 30\n0.000000\n"
                                 " 11\n3.000000\n 21\n4.250000\n 31\n0.000000\n"
                                 " 0\nLINE\n 8\n0\n 6\nCONTINUOUS\n 62\n256\n"
                                 " 10\n-1.000000\n 20\n0.000000\n 30\n0.000000\n"
                                 " 11\n0.000000\n 21\n12345.678900\n 31\n0.000000\n"
                                 " 110\n1.000000\n 120\n-2.000000\n 130\n3.000000\n"
                                 " 10\n0.250000\n 20\n0.500000\n 30\n0.000000\n" +
                                 Tail;
    EXPECT_EQ(expected, text);
}

TEST_F(DxfFileTest, NumbersInTheCLocaleAndNamesInTheCodePage)
{
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "no German locale";
    {
        DxfFile dxf(ZRString(File("locale.dxf").c_str()));
        dxf.WriteLine(ZRLine2D(0.5, 0, 1, 2), 1, ZRString("W\xc3\xa4nde"), ZRString());
    }
    std::setlocale(LC_ALL, previous.c_str());
    const std::string text = ReadAll(File("locale.dxf"));
    EXPECT_NE(std::string::npos, text.find(" 10\n0.500000\n"));
    EXPECT_NE(std::string::npos, text.find(" 8\nW\xe4nde\n"));
    EXPECT_EQ(std::string::npos, text.find(','));
}

TEST_F(DxfFileTest, EarlierFileIsReplacedOnlyWhenTheNewOneIsFinished)
{
    const std::string path = File("drawing.dxf");
    std::ofstream(path) << "old";
    {
        DxfFile dxf(ZRString(path.c_str()));
        dxf.WriteLine(ZRLine2D(0, 0, 1, 1), 3, ZRString(), ZRString());
        EXPECT_EQ("old", ReadAll(path));
    }
    EXPECT_NE(std::string::npos, ReadAll(path).find("LINE"));
}

TEST_F(DxfFileTest, FileThatCannotBeCreatedThrows)
{
    const std::string path = File("missing/drawing.dxf");
    try
    {
        DxfFile dxf(ZRString(path.c_str()));
        FAIL() << "no exception";
    }
    catch (const CFileException& e)
    {
        EXPECT_EQ(CFileException::badPath, e.m_cause);
        EXPECT_EQ(path, e.m_strFileName);
    }
    EXPECT_THROW(DxfFile{ZRString()}, CFileException);
}

TEST_F(DxfFileTest, IndependentReaderSeesTheSameLines)
{
    const std::string path = File("check.dxf");
    {
        DxfFile dxf(ZRString(path.c_str()));
        dxf.WriteLine(ZRLine2D(1.5, 2, 3, 4.25), 5, ZRString("Walls"), ZRString());
        dxf.WriteLine(ZRLine2D(-10, 0.125, 7, -3), 1, ZRString("T\xc3\xbcren"), ZRString());
    }
    int status = 0;
    const std::string out =
        RunProgram({zr::test::Python(), zr::test::Script("dxf_check.py"), path}, status);
    ASSERT_EQ(0, status) << out;
    EXPECT_EQ("Walls\tCONTINUOUS\t5\t1.500000\t2.000000\t0.000000\t3.000000\t4.250000\t0.000000\n"
              "T\xc3\xbcren\tCONTINUOUS\t1\t-10.000000\t0.125000\t0.000000\t7.000000\t-3.000000\t"
              "0.000000\n",
              out);
}

// Coordinates that are no numbers are refused with an error and leave no trace; names with
// line breaks cannot end a section; huge values stay readable.
TEST_F(DxfFileTest, BadValuesNeverBreakTheFile)
{
    const std::string path = File("hostile.dxf");
    const double nan = std::nan(""), inf = HUGE_VAL;
    {
        DxfFile dxf(ZRString(path.c_str()));
        dxf.WriteLine(ZRLine2D(0, 0, 1, 1), 1, ZRString("A"), ZRString());
        for (const ZRLine2D& bad : {ZRLine2D(nan, 0, 1, 1), ZRLine2D(0, 0, 1, -inf)})
            EXPECT_THROW(dxf.WriteLine(bad, 1, ZRString("B"), ZRString()), CInvalidArgException);
        EXPECT_THROW(dxf.WritePoint(ZRPoint3D(1, 2, nan), 0), CInvalidArgException);
        dxf.WriteLine(ZRLine2D(0, 0, 1, 1), 2, ZRString("Layer\n 0\nEOF"), ZRString("x\r\ny"));
        dxf.WriteLine(ZRLine2D(-1e300, 0, 2.5e18, 1), 3, ZRString("Far"), ZRString());
    }
    const std::string text = ReadAll(path);
    EXPECT_EQ(std::string::npos, text.find("nan"));
    EXPECT_EQ(std::string::npos, text.find("inf"));
    EXPECT_NE(std::string::npos, text.find("\n-1.000000000000000E+300\n"));
    EXPECT_NE(std::string::npos, text.find("\n2.500000000000000E+18\n"));
    int status = 0;
    const std::string out =
        RunProgram({zr::test::Python(), zr::test::Script("dxf_check.py"), path}, status);
    ASSERT_EQ(0, status) << out;
    char far[400];
    std::snprintf(far, sizeof far, "%.6f", -1e300);
    EXPECT_EQ(std::string("A\tCONTINUOUS\t1\t0.000000\t0.000000\t0.000000\t1.000000\t1.000000\t"
                          "0.000000\n"
                          "Layer_ 0_EOF\tx__y\t2\t0.000000\t0.000000\t0.000000\t1.000000\t"
                          "1.000000\t0.000000\n"
                          "Far\tCONTINUOUS\t3\t") +
                  far +
                  +"\t0.000000\t0.000000\t2500000000000000000.000000\t"
                   "1.000000\t0.000000\n",
              out);
}

TEST_F(DxfFileTest, StoredPathsReachTheFileSystem)
{
    std::filesystem::create_directory(File("Export"));
    {
        DxfFile dxf(ZRString((m_dir + "\\export\\View.dxf").c_str()));
    }
    EXPECT_EQ(std::string(ConstPart) + Tail, ReadAll(File("Export/View.dxf")));
}
