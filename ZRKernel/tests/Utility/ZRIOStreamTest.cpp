// ZRIOStream: the byte layouts of values, strings and counts, lines, code-page conversion,
// checked lengths, and streams opened by name.
#include "ArchiveTestUtil.h"
#include "CException.h"
#include "CRect.h"
#include "OleTypes.h"
#include "PlatformLog.h"
#include "ZRArchive.h"
#include "ZRColor.h"
#include "ZRIOStream.h"
#include "ZRIOStreamValues.h"
#include "ZRStorage.h"
#include "ZRStream.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zr::test;

namespace
{
class IOStreamTest : public ::testing::Test
{
protected:
    // The bytes that `write` puts into a stream.
    Bytes Written(const std::function<void(ZRIOStream&)>& write)
    {
        {
            ZRArchive archive(file.c_str(), 0, true, false);
            ZRIOStream stream("s", archive, 0);
            write(stream);
        }
        return ReadStreamBytes(file, "s");
    }
    // Reads from a stream that holds `bytes`.
    void ReadFrom(const Bytes& bytes, const std::function<void(ZRIOStream&)>& read)
    {
        WriteStreams(file, {{"s", bytes}});
        ZRArchive archive(file.c_str(), 9, false, false);
        ZRIOStream stream("s", archive, 9);
        read(stream);
    }

    TempFolder dir;
    std::string file = dir.File("io.t3d");
};

std::vector<std::string> g_logLines;
void CollectLog(const std::string& line)
{
    g_logLines.push_back(line);
}
} // namespace

TEST_F(IOStreamTest, StringPrefixes)
{
    const std::string text300(300, 'x');
    const std::string text65534(65534, 'y');
    struct Case
    {
        std::string text;
        Bytes prefix;
    } cases[] = {
        {"", {0x00}},
        {"abc", {0x03}},
        {std::string(254, 'z'), {0xFE}},
        {std::string(255, 'z'), {0xFF, 0xFF, 0x00}},
        {text300, {0xFF, 0x2C, 0x01}},
        {std::string(65533, 'w'), {0xFF, 0xFD, 0xFF}},
        {text65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
    };
    for (const Case& c : cases)
    {
        const Bytes bytes = Written([&](ZRIOStream& s) { s << ZRString(c.text.c_str()); });
        EXPECT_EQ(bytes, Concat({c.prefix, Text(c.text)})) << c.text.size();
        ZRString back("unchanged");
        ReadFrom(bytes, [&](ZRIOStream& s) { s >> back; });
        EXPECT_EQ(std::string(back), c.text);
    }
}

TEST_F(IOStreamTest, CountsAndValues)
{
    EXPECT_EQ(Written([](ZRIOStream& s) { s.WriteCount(65534); }), (Bytes{0xFE, 0xFF}));
    EXPECT_EQ(Written([](ZRIOStream& s) { s.WriteCount(65535); }),
              (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}));
    EXPECT_EQ(Written([](ZRIOStream& s) { s << true << false; }), (Bytes{0x01, 0x00}));
    EXPECT_EQ(Written([](ZRIOStream& s) { s << CRect(1, 2, 3, 4); }),
              (Bytes{3, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 4, 0, 0, 0}));
    // long is four bytes whatever the platform's long is.
    EXPECT_EQ(Written([](ZRIOStream& s) { s << short(-2) << long(-3) << 0x01020304u; }),
              (Bytes{0xFE, 0xFF, 0xFD, 0xFF, 0xFF, 0xFF, 4, 3, 2, 1}));
    EXPECT_EQ(Written([](ZRIOStream& s) { s << 1.0 << 2.0f; }),
              (Bytes{0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0, 0, 0, 0x40}));
    GUID guid{0x11223344, 0x5566, 0x7788, {1, 2, 3, 4, 5, 6, 7, 8}};
    EXPECT_EQ(Written([&](ZRIOStream& s) { s << guid; }),
              (Bytes{0x44, 0x33, 0x22, 0x11, 0x66, 0x55, 0x88, 0x77, 1, 2, 3, 4, 5, 6, 7, 8}));

    ReadFrom({0x02, 0x01, 0xFF, 0xFF, 0x05, 0x00, 0x00, 0x00, 3, 0,    0,    0,    2,    0,    0,
              0,    1,    0,    0,    0,    4,    0,    0,    0, 0x44, 0x33, 0x22, 0x11, 0x66, 0x55,
              0x88, 0x77, 1,    2,    3,    4,    5,    6,    7, 8,    0xFD, 0xFF, 0xFF, 0xFF},
             [&](ZRIOStream& s)
             {
                 bool two = true, one = false;
                 s >> two >> one;
                 EXPECT_FALSE(two);
                 EXPECT_TRUE(one);
                 EXPECT_EQ(s.ReadCount(), 5ul);
                 CRect rect;
                 s >> rect;
                 EXPECT_EQ(rect, CRect(1, 2, 3, 4));
                 GUID back;
                 s >> back;
                 EXPECT_EQ(back, guid);
                 long value = 0;
                 s >> value;
                 EXPECT_EQ(value, -3);
             });
}

TEST_F(IOStreamTest, TextIsWindows1252OnDisk)
{
    const Bytes bytes = Written([](ZRIOStream& s) { s << ZRString("Maße €"); });
    EXPECT_EQ(bytes, (Bytes{0x06, 'M', 'a', 0xDF, 'e', ' ', 0x80}));
    ZRString back;
    ReadFrom(bytes, [&](ZRIOStream& s) { s >> back; });
    EXPECT_EQ(back, ZRString("Maße €"));

    g_logLines.clear();
    zr::SetPlatformLogSink(CollectLog);
    const Bytes lost = Written([](ZRIOStream& s) { s << ZRString("a\u2603\u2603b"); });
    zr::SetPlatformLogSink(nullptr);
    EXPECT_EQ(lost, (Bytes{0x04, 'a', '?', '?', 'b'}));
    EXPECT_EQ(g_logLines.size(), 1u);
}

TEST_F(IOStreamTest, WideStringsAreReadAsText)
{
    ZRString back;
    ReadFrom({0xFF, 0xFE, 0xFF, 0x03, 'h', 0, 0xE4, 0, 0xAC, 0x20},
             [&](ZRIOStream& s) { s >> back; });
    EXPECT_EQ(back, ZRString("hä€"));
}

TEST_F(IOStreamTest, LengthsBeyondTheStreamFailBeforeAllocating)
{
    const Bytes damaged[] = {
        {0x05, 'a', 'b'},
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},
        {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
        {0xFF, 0x10},
    };
    for (const Bytes& bytes : damaged)
        ReadFrom(bytes,
                 [](ZRIOStream& s)
                 {
                     ZRString text;
                     try
                     {
                         s >> text;
                         FAIL() << "no error";
                     }
                     catch (const CArchiveException& e)
                     {
                         EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
                     }
                 });
    ReadFrom({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 1, 2},
             [](ZRIOStream& s) { EXPECT_THROW(s.ReadCount(4), CArchiveException); });
    ReadFrom({0x03, 0x00, 1, 2},
             [](ZRIOStream& s)
             {
                 int value = 7;
                 s.ReadCount();
                 EXPECT_THROW(s >> value, CArchiveException);
                 EXPECT_EQ(value, 7);
             });
}

TEST_F(IOStreamTest, Lines)
{
    const Bytes text = Text("one\r\ntwo\nthr\xE9"
                            "e\r\n" +
                            std::string(300, 'L') + "\nlast");
    ReadFrom(text,
             [](ZRIOStream& s)
             {
                 ZRString line;
                 std::vector<std::string> lines;
                 while (s.ReadString(line))
                     lines.push_back(std::string(line));
                 EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "thr\u00e9e",
                                                            std::string(300, 'L'), "last"}));
                 EXPECT_EQ(s.ReadString(line), 0);
                 EXPECT_TRUE(line.IsEmpty());
             });
    ReadFrom(Text("ab\r\ncd"),
             [](ZRIOStream& s)
             {
                 char buffer[16];
                 EXPECT_STREQ(s.ReadString(buffer, unsigned(-10)), "ab\n");
                 EXPECT_STREQ(s.ReadString(buffer, 1), "c");
                 EXPECT_STREQ(s.ReadString(buffer, 10), "d");
                 EXPECT_EQ(s.ReadString(buffer, 10), nullptr);
             });
    EXPECT_EQ(Written([](ZRIOStream& s) { s.WriteString("x\u00e4\n"); }), (Bytes{'x', 0xE4, '\n'}));
}

TEST_F(IOStreamTest, NamedStreamWritesNothingUntilBegun)
{
    ZRArchive archive(file.c_str(), 0, true, false);
    ZRIOStream stream("Later\\s", archive);
    EXPECT_EQ(stream.GetStream(), nullptr);
    stream << 5 << ZRString("dropped");
    stream.WriteCount(3);
    bool flag = true;
    stream >> flag;
    EXPECT_FALSE(flag);
    // A colour reads as all components 0 (not the white it starts as).
    ZRColor colour;
    stream >> colour;
    EXPECT_EQ(colour, ZRColor(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(stream.Read(&flag, 1), 0xFFFFFFFFu);
    EXPECT_EQ(archive.GetRoot()->GetCount(), 0);
    ASSERT_TRUE(stream.BeginStream());
    stream << 7;
    {
        // A copy owns a reference of its own and ends it once.
        ZRIOStream copy(stream);
        EXPECT_EQ(stream.GetStream()->GetRefCount(), 2u);
    }
    EXPECT_EQ(stream.GetStream()->GetRefCount(), 1u);
}

TEST_F(IOStreamTest, StreamOutlivingItsArchiveIsClosedNotDangling)
{
    auto archive = std::make_unique<ZRArchive>(file.c_str(), 0, true, false);
    ZRIOStream stream("A\\s", *archive, 0);
    stream << 1;
    EXPECT_TRUE(archive->Close());
    archive.reset();
    EXPECT_FALSE(stream.GetStream()->IsOpen());
    EXPECT_THROW(stream << 2, COleException);
    EXPECT_EQ(ReadStreamBytes(file, "A\\s"), (Bytes{1, 0, 0, 0}));
}

TEST_F(IOStreamTest, AnObjectWhoseReadingFailsIsDeleted)
{
    // A node with two leaves inside, its last bytes (the partner) cut off.
    auto* node = new ArchiveTestNode;
    for (int i = 0; i < 2; ++i)
    {
        auto* leaf = new ArchiveTestLeaf;
        leaf->number = i;
        node->children.push_back(leaf);
    }
    Bytes bytes = Written([node](ZRIOStream& s) { s << node; });
    ArchiveTestNode::DeleteAll();
    bytes.resize(bytes.size() - 2);
    ReadFrom(bytes,
             [](ZRIOStream& s)
             { EXPECT_THROW(s.ReadObject(nullptr), CArchiveException); });
    // The leaves were handed to the node, which their owner would free; the node itself,
    // which nobody received, is gone.
    EXPECT_EQ(2u, ArchiveTestNode::Count());
    ArchiveTestNode::DeleteAll();
}
