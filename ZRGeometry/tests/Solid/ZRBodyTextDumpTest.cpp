// The body text dump: the regression setting, the save hook, the leaves written and the exact
// text layout of a box.
#include "../ModelTestSupport.h"

#include "RegistryInfo.h"
#include "Solid/ZRBodyTextDump.h"
#include "Solid/ZRGeoBody.h"
#include "TempFolder.h"
#include "ZRCube.h"

#include <gtest/gtest.h>

#include <clocale>
#include <fstream>
#include <regex>
#include <sstream>

namespace
{
using zr::test::ModelTest;

int g_dumpHookCalls = 0;
std::string g_dumpHookPath;

bool DumpHookReturnsPath(const char* filter, const char* ext, CString& path)
{
    ++g_dumpHookCalls;
    EXPECT_STREQ(filter, "Text Files (*.txt)|*.txt");
    EXPECT_STREQ(ext, "txt");
    path = g_dumpHookPath.c_str();
    return true;
}

bool DumpHookCancels(const char*, const char*, CString&)
{
    ++g_dumpHookCalls;
    return false;
}

class BodyTextDumpTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        g_dumpHookCalls = 0;
        g_dumpHookPath = folder.File("body-dump.txt");
        previous = ZRBodyTextDump::SetSaveDialogHook(&DumpHookReturnsPath);
    }
    void TearDown() override
    {
        ZRBodyTextDump::SetSaveDialogHook(previous);
        ModelTest::TearDown();
    }
    void SetRegression(bool on)
    {
        RegistryInfo().SetValue("Velmora\\GSS\\RegressionMode", "RegressionMode", on);
    }
    ZRObject* BoxObject(const char* name, ZRObject* parent = nullptr)
    {
        ZRObject* o = Leaf(name, parent);
        auto* body = new ZRGeoBody(model->GeoLayer());
        body->BuildSolid(ZRCube(ZRPoint3D(0, 0, 0), ZRPoint3D(1, 2, 3)));
        *o->Geo() = body;
        return o;
    }
    std::string Written() const
    {
        std::ifstream in(g_dumpHookPath, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    static int Occurrences(const std::string& text, const std::string& what)
    {
        int n = 0;
        for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1))
            ++n;
        return n;
    }

    ZRBodyTextDump::SaveDialogHook previous = nullptr;
    zr::test::TempFolder folder{"bodydump"};
};

TEST_F(BodyTextDumpTest, SettingOffOrMissingOpensNoDialog)
{
    ZRObject* box = BoxObject("box");
    bool value = true;
    // Missing: read as false and written back.
    ZRBodyTextDump::Dump(box);
    EXPECT_EQ(g_dumpHookCalls, 0);
    ASSERT_TRUE(RegistryInfo().GetValue("Velmora\\GSS\\RegressionMode", "RegressionMode", value,
                                        true, false));
    EXPECT_FALSE(value);
    SetRegression(false);
    ZRBodyTextDump::Dump(box);
    EXPECT_EQ(g_dumpHookCalls, 0);
    // On, but the user cancels: nothing written.
    SetRegression(true);
    ZRBodyTextDump::SetSaveDialogHook(&DumpHookCancels);
    ZRBodyTextDump::Dump(box);
    EXPECT_EQ(g_dumpHookCalls, 1);
    EXPECT_TRUE(Written().empty());
    ZRBodyTextDump::Dump(nullptr);
    EXPECT_EQ(g_dumpHookCalls, 1);
}

TEST_F(BodyTextDumpTest, BoxIsWrittenWithTheExactLayout)
{
    SetRegression(true);
    // A decimal comma in the process locale must not reach the file.
    const std::string old = std::setlocale(LC_NUMERIC, nullptr);
    bool comma = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_AT.utf8", "de_AT.UTF-8"})
        if (!comma)
            comma = std::setlocale(LC_NUMERIC, name) != nullptr;
    ZRBodyTextDump::Dump(BoxObject("box"));
    std::setlocale(LC_NUMERIC, old.c_str());
    if (!comma)
        GTEST_LOG_(INFO) << "no German locale here: the decimal comma case is not exercised";
    ASSERT_EQ(g_dumpHookCalls, 1);
    const std::string text = Written();
    const std::string head = " Body Count : 1 \n"
                             " Body Detail : 1 \n"
                             "{\n"
                             "\tShel Count  : 1 \n"
                             "\tShel Detail : 1 \n"
                             "\t{\n"
                             "\t\tFaces\n"
                             "\t\t{\n"
                             "\t\t\tFace Count : 6 \n"
                             "\t\t\tFace Detail: 1 \n"
                             "\t\t\t{\n"
                             "\t\t\t\tLoops Count : 1 \n"
                             "\t\t\t\tHalf Edge Count : 4 \n"
                             "\t\t\t\tEdge Id : ";
    EXPECT_EQ(text.substr(0, head.size()), head);
    EXPECT_EQ(Occurrences(text, "\t\t\t\tLoops Count : 1 \n"), 6);
    EXPECT_EQ(Occurrences(text, "\t\t\t\tHalf Edge Count : 4 \n"), 6);
    EXPECT_EQ(Occurrences(text, "\t\tEdges\n\t\t{\n\t\t\tEdge Count : 12 \n"), 1);
    EXPECT_EQ(Occurrences(text, "\t\t\tEdge Detail: 12 \n"), 1);
    EXPECT_EQ(Occurrences(text, "\t\t\t\tFirst  Adjacent Face Id : "), 12);
    EXPECT_EQ(Occurrences(text, "\t\t\t\tSecond End Vertex Id    : "), 12);
    EXPECT_EQ(
        Occurrences(text,
                    "\t\tVertices\n\t\t{\n\t\t\tVertex Count: 8 \n\t\t\tVertex Detail\n\t\t\t{\n"),
        1);
    EXPECT_EQ(Occurrences(text, " -1 \n"), 0);
    // Every half-edge line carries its point; the vertex block has one line per vertex.
    const std::regex point("\t\t\t\tX  = +-?[0-9]+\\.[0-9]{6}\t\t\t\tY  = +-?[0-9]+\\.[0-9]{6}"
                           "\t\t\t\tZ  = +-?[0-9]+\\.[0-9]{6}\n");
    const auto count = std::distance(std::sregex_iterator(text.begin(), text.end(), point),
                                     std::sregex_iterator());
    EXPECT_EQ(count, 24 + 8);
    EXPECT_NE(
        text.find(
            "\t\t\t\tX  =      1.000000\t\t\t\tY  =      2.000000\t\t\t\tZ  =      3.000000\n"),
        std::string::npos);
    EXPECT_EQ(text.find(','), std::string::npos);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    const std::string tail = "\t\t\t}\n\t\t}\n\t}\n}\n";
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST_F(BodyTextDumpTest, LeavesWithoutABodyCountButWriteNoDetail)
{
    SetRegression(true);
    ZRObject* parent = Group("parent");
    Leaf("empty", parent);
    BoxObject("box", parent);
    ZRBodyTextDump::Dump(parent);
    const std::string text = Written();
    const std::string head = " Body Count : 2 \n Body Detail : 1 \n{\n";
    EXPECT_EQ(text.substr(0, head.size()), head);
    EXPECT_EQ(Occurrences(text, " Body Detail : "), 1);
}
} // namespace
