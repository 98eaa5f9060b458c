// Stream names and ZRStreamFile: splitting and building names, copying streams and files,
// and the writability test.
#include "ArchiveTestUtil.h"
#include "TestRegistryStore.h"
#include "ZRArchive.h"
#include "AfxMessageBox.h"
#include "ZRIOStream.h"
#include "ZRStreamFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

using namespace zr::test;

namespace
{
std::vector<std::string> g_boxes;
int CollectBox(const char* text, UINT)
{
    g_boxes.push_back(text);
    return IDOK;
}
} // namespace

TEST(StreamNameTest, ParseMakeAndVerify)
{
    ZRString file("old"), stream("old");
    EXPECT_TRUE(CfxParseStreamName(" a.pob ; Objects\\x ", file, stream));
    EXPECT_EQ(file, ZRString("a.pob"));
    EXPECT_EQ(stream, ZRString("Objects\\x"));
    EXPECT_FALSE(CfxParseStreamName("a.pob;", file, stream));
    EXPECT_TRUE(file.IsEmpty() && stream.IsEmpty());
    file = "keep";
    EXPECT_FALSE(CfxParseStreamName("a.pob", file, stream));
    EXPECT_EQ(file, ZRString("keep"));
    EXPECT_TRUE(CfxIsStreamName("f;s"));
    EXPECT_FALSE(CfxIsStreamName(" ;s"));

    ZRString name("unchanged");
    EXPECT_FALSE(CfxMakeStreamName(name, "  ", "s"));
    EXPECT_FALSE(CfxMakeStreamName(name, "", "s"));
    EXPECT_EQ(name, ZRString("unchanged"));
    EXPECT_TRUE(CfxMakeStreamName(name, " f.pob ", " s "));
    EXPECT_EQ(name, ZRString("f.pob;s"));

    const char* cases[][2] = {{"f.pob;Chair", "f.pob;Bitmaps\\Chair"},
                              {"f.pob;Bitmaps\\Chair", "f.pob;Bitmaps\\Chair"},
                              {"f.pob", "f.pob"},
                              {"f.pob;bitmaps\\Chair", "f.pob;Bitmaps\\bitmaps\\Chair"}};
    for (auto& c : cases)
    {
        ZRString n(c[0]);
        EXPECT_TRUE(CfxVerifyBitmapStreamName(n));
        EXPECT_EQ(n, ZRString(c[1])) << c[0];
    }
}

TEST(StreamFileTest, CopiesStreamsAndFiles)
{
    TempFolder dir;
    const std::string catalogue = dir.File("cat.pob");
    WriteStreams(catalogue, {{"pic", Text("PICTURE")}});
    const std::string out = dir.File("deep/er/pic.bmp");
    EXPECT_TRUE(CfxCopyStreamFile(ZRString((catalogue + ";pic").c_str()), out.c_str()));
    EXPECT_EQ(FileBytes(out), Text("PICTURE"));

    const std::string copy = dir.File("other/copy.bmp");
    EXPECT_TRUE(CfxCopyStreamFile(out.c_str(), copy.c_str()));
    EXPECT_EQ(FileBytes(copy), Text("PICTURE"));
    // The same path in other letter case copies nothing.
    ZRString upper(out.c_str());
    upper.MakeUpper();
    EXPECT_TRUE(CfxCopyStreamFile(out.c_str(), upper));
    EXPECT_FALSE(CfxCopyStreamFile(dir.File("missing").c_str(), copy.c_str()));
    EXPECT_FALSE(CfxCopyStreamFile(out.c_str(), ""));

    const std::string project = dir.File("p.t3d");
    {
        ZRArchive archive(project.c_str(), 0, true, false);
        ZRStreamFile source(out.c_str());
        EXPECT_TRUE(source.CopyFileToArchive(archive, "Bitmaps\\pic", true));
        // Not overwritten, even from a source that does not exist.
        ZRStreamFile missing(dir.File("missing").c_str());
        EXPECT_TRUE(missing.CopyFileToArchive(archive, "Bitmaps\\pic", false));
        EXPECT_FALSE(missing.CopyFileToArchive(archive, "Bitmaps\\other", true));
    }
    EXPECT_EQ(ReadStreamBytes(project, "Bitmaps\\pic"), Text("PICTURE"));
}

TEST(StreamFileTest, MissingSourceFailsQuietlyWhileDebuggingIsOff)
{
    TempFolder dir;
    g_boxes.clear();
    auto old = zr::SetMessageBoxHandler(CollectBox);
    ZRStreamFile missing(ZRString((dir.File("none.pob") + ";s").c_str()));
    EXPECT_FALSE(missing.Instanciate(dir.File("out").c_str()));
    ZRStreamFile plain(dir.File("none.bmp").c_str());
    EXPECT_FALSE(plain.Instanciate(dir.File("out").c_str()));
    zr::SetMessageBoxHandler(old);
    EXPECT_TRUE(g_boxes.empty());
}

TEST(StreamFileTest, Writability)
{
    TempFolder dir;
    const std::string readOnly = dir.File("ro.txt");
    WriteFileBytes(readOnly, Text("x"));
    chmod(readOnly.c_str(), 0444);
    EXPECT_FALSE(CfxIsFileWritable(readOnly.c_str(), false));
    EXPECT_FALSE(CfxIsFileWritable(readOnly.c_str(), true));

    const std::string writable = dir.File("rw.txt");
    WriteFileBytes(writable, Text("keep"));
    EXPECT_TRUE(CfxIsFileWritable(writable.c_str(), true));
    EXPECT_EQ(FileBytes(writable), Text("keep"));

    const std::string fresh = dir.File("new.txt");
    EXPECT_TRUE(CfxIsFileWritable(fresh.c_str(), true));
    EXPECT_FALSE(std::filesystem::exists(fresh));
    EXPECT_FALSE(CfxIsFileWritable(dir.File("no/such/folder/f").c_str(), true));
    EXPECT_FALSE(CfxIsFileWritable(dir.File("").c_str(), false));
}

class StreamFileDebugTest : public zr::test::RegistryStoreTest
{
};

TEST_F(StreamFileDebugTest, ReportsWhileTheDebugSwitchIsOn)
{
    TempFolder dir;
    ZRStreamFile missing(dir.File("none.bmp").c_str());
    g_boxes.clear();
    auto old = zr::SetMessageBoxHandler(CollectBox);
    EXPECT_FALSE(missing.Instanciate(dir.File("out").c_str()));
    EXPECT_TRUE(g_boxes.empty());
    // The switch is read on every report; the first read stored its default.
    unsigned long stored = 7;
    RegistryInfo registry;
    EXPECT_TRUE(
        registry.GetValue("Velmora\\Settings\\Debug", "StreamFileDebug", stored, 7ul, false));
    EXPECT_EQ(stored, 0ul);
    registry.SetValue("Velmora\\Settings\\Debug", "StreamFileDebug", 1ul);
    EXPECT_FALSE(missing.Instanciate(dir.File("out").c_str()));
    zr::SetMessageBoxHandler(old);
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0],
              "StreamFile Debugging Message:\nLoad Error:\n" + dir.File("none.bmp") + "\n");
}
