// Scope: the hidden-line line store without a context: chaining segments into strokes and
// reading them back, colours from placements, closing, copying and moving, and the document
// record with its byte layout, round trip and damaged counts.
#include "ZRLineStorage.h"

#include "CException.h"
#include "TempFolder.h"
#include "ZRArchive.h"
#include "ZRDisplayInterface.h"
#include "ZRIOStream.h"
#include "ZRIOStreamValues.h"
#include "ZRLine2D.h"
#include "ZRModmat.h"
#include "ZRTransformNode.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{

ZRLineInfo* Polyline(std::initializer_list<std::pair<ZRPoint2D, bool>> points, long flags = 0,
                     const char* layer = "")
{
    auto* line = new ZRLineInfo;
    for (const auto& [p, draw] : points)
        line->AddPoint(p, draw);
    line->m_nFlags = flags;
    line->m_strLayer = layer;
    line->m_nKey = 5;
    return line;
}

class LineStorageArchiveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        temp = std::make_unique<zr::test::TempFolder>();
        file = temp->File("lines.t3d");
    }
    void Store(ZRLineStorage& store)
    {
        ZRArchive archive(file.c_str(), 0, true, false);
        ZRIOStream stream("Lines", archive, 0);
        store.Serialize(archive, stream);
    }
    void Write(const std::function<void(ZRIOStream&)>& write)
    {
        ZRArchive archive(file.c_str(), 0, true, false);
        ZRIOStream stream("Lines", archive, 0);
        write(stream);
    }
    // Loads into store; answers the stream's length.
    uint64_t Load(ZRLineStorage& store)
    {
        ZRArchive archive(file.c_str(), 9, false, false);
        ZRIOStream stream("Lines", archive, 9);
        const uint64_t length = stream.GetLength();
        store.Serialize(archive, stream);
        return length;
    }

    std::unique_ptr<zr::test::TempFolder> temp;
    std::string file;
};

} // namespace

TEST(LineInfoTest, SegmentsThatMeetChainIntoOneStrokeAndReadBackInOrder)
{
    ZRLineInfo line;
    line.AddPoint(ZRPoint2D(0, 0), false);
    line.AddPoint(ZRPoint2D(1, 0), true);
    line.AddPoint(ZRPoint2D(1, 0), false);
    line.AddPoint(ZRPoint2D(2, 0), true);
    ASSERT_EQ(line.m_Points.size(), 3u);
    EXPECT_EQ(line.m_Connected, std::vector<bool>({false, true, true}));

    ZRLine2D segment;
    unsigned index = 0;
    ASSERT_TRUE(line.GetNextLine(segment, index));
    EXPECT_EQ(segment.start, ZRPoint2D(0, 0));
    EXPECT_EQ(segment.end, ZRPoint2D(1, 0));
    ASSERT_TRUE(line.GetNextLine(segment, index));
    EXPECT_EQ(segment.start, ZRPoint2D(1, 0));
    EXPECT_EQ(segment.end, ZRPoint2D(2, 0));
    EXPECT_FALSE(line.GetNextLine(segment, index));
}

TEST(LineInfoTest, TwoMovesKeepTheSecondAndASinglePointHasNoLine)
{
    ZRLineInfo line;
    line.AddPoint(ZRPoint2D(0, 0), false);
    ZRLine2D segment;
    unsigned index = 0;
    EXPECT_FALSE(line.GetNextLine(segment, index));
    line.AddPoint(ZRPoint2D(3, 4), false);
    ASSERT_EQ(line.m_Points.size(), 1u);
    EXPECT_EQ(line.m_Points[0], ZRPoint2D(3, 4));
}

TEST(LineInfoTest, OwnColoursNearTheBackgroundAreComplemented)
{
    const ZRColor background = ZRColorValues::m_Background;
    const bool selfColor = ZRDisplayInterface::m_bUseSelfColor;
    ZRColorValues::m_Background = ZRColor(0.0f, 0.0f, 0.0f, 0.0f);
    ZRDisplayInterface::m_bUseSelfColor = true;
    const float cases[][2] = {{0.05f, 0.95f}, {0.1f, 0.1f}};
    for (const auto& c : cases)
    {
        ZRTransformNode placement(3, ZRModmat(), 0.0, nullptr, nullptr,
                                  ZRColor(c[0], c[0], c[0], 0.0f));
        ZRLineStorage store;
        store.AddPoint(ZRPoint2D(0, 0), false, &placement, true);
        store.AddPoint(ZRPoint2D(1, 0), true, &placement, true);
        store.Finalize();
        ASSERT_EQ(store.m_VisibleLines.size(), 1u);
        const ZRColor got = store.m_VisibleLines[0]->m_Color;
        EXPECT_NEAR(got.r, c[1], 1e-6);
        EXPECT_NEAR(got.b, c[1], 1e-6);
        EXPECT_EQ(store.m_VisibleLines[0]->m_nKey, 3u);
        EXPECT_TRUE(store.m_VisibleByNode.empty());
    }
    ZRColorValues::m_Background = background;
    ZRDisplayInterface::m_bUseSelfColor = selfColor;
}

TEST(LineStorageTest, CopyIsDeepAndMoveContentHandsOverOnlyTheLists)
{
    ZRLineStorage source;
    source.m_VisibleLines.push_back(Polyline({{{0, 0}, false}, {{1, 1}, true}}));
    source.m_HiddenLines.push_back(Polyline({{{0, 0}, false}, {{2, 2}, true}}));
    source.m_HiddenLines.push_back(Polyline({{{5, 0}, false}, {{2, 2}, true}}));
    ZRTransformNode placement(1, ZRModmat(), 0.0, nullptr, nullptr, ZRColor());
    source.AddPoint(ZRPoint2D(9, 9), false, &placement, false);

    ZRLineStorage copy;
    copy.Copy(source);
    EXPECT_EQ(copy.m_VisibleLines.size(), 1u);
    EXPECT_EQ(copy.m_HiddenLines.size(), 2u);
    EXPECT_NE(copy.m_HiddenLines[0], source.m_HiddenLines[0]);
    EXPECT_TRUE(copy.m_HiddenByNode.empty());

    {
        // Copies made by construction and assignment own their polylines too.
        ZRLineStorage constructed(source);
        ZRLineStorage assigned;
        assigned = source;
        EXPECT_NE(constructed.m_VisibleLines[0], source.m_VisibleLines[0]);
        EXPECT_EQ(assigned.m_HiddenLines.size(), 2u);
        constructed.Clear();
    }

    ZRLineStorage target;
    target.MoveContent(source);
    EXPECT_TRUE(source.IsEmpty());
    EXPECT_EQ(source.m_HiddenByNode.size(), 1u);
    EXPECT_EQ(target.m_HiddenLines.size(), 2u);
    EXPECT_EQ(target.m_VisibleLines.size(), 1u);
    EXPECT_FALSE(target.IsEmpty());
}

TEST_F(LineStorageArchiveTest, AnEmptyStoreIsThreeIntegersAndOneHiddenLineIs71Bytes)
{
    ZRLineStorage empty;
    Store(empty);
    {
        ZRArchive archive(file.c_str(), 9, false, false);
        ZRIOStream stream("Lines", archive, 9);
        int values[3] = {-1, -1, -1};
        EXPECT_EQ(stream.GetLength(), 12u);
        stream >> values[0] >> values[1] >> values[2];
        EXPECT_EQ(values[0], 1);
        EXPECT_EQ(values[1], 0);
        EXPECT_EQ(values[2], 0);
    }
    ZRLineStorage one;
    one.m_HiddenLines.push_back(Polyline({{{0, 0}, false}, {{1, 1}, true}}));
    Store(one);
    ZRLineStorage back;
    EXPECT_EQ(Load(back), 71u);
    ASSERT_EQ(back.m_HiddenLines.size(), 1u);
    EXPECT_TRUE(back.m_VisibleLines.empty());
}

TEST_F(LineStorageArchiveTest, ARoundTripKeepsOrderLayersFlagsAndDropsTheKey)
{
    ZRLineStorage store;
    store.m_HiddenLines.push_back(Polyline({{{0, 0}, false}, {{1, 1}, true}}, 4, "Walls"));
    store.m_VisibleLines.push_back(Polyline({{{2, 0}, false}, {{3, 1}, true}}, 8, "Doors"));
    store.m_VisibleLines.push_back(
        Polyline({{{4, 0}, false}, {{5, 1}, true}, {{6, 6}, false}, {{7, 7}, true}}, 16, ""));
    store.m_VisibleLines[1]->m_Color = ZRColor(1.0f, 0.0f, 0.0f, 0.0f);
    store.m_VisibleLines[1]->m_fWidth = 0.5f;
    Store(store);

    ZRLineStorage back;
    back.m_VisibleLines.push_back(Polyline({{{9, 9}, false}}));
    Load(back);
    ASSERT_EQ(back.m_HiddenLines.size(), 1u);
    ASSERT_EQ(back.m_VisibleLines.size(), 2u);
    const auto same = [](const ZRLineInfo* a, const ZRLineInfo* b) {
        EXPECT_EQ(a->m_Points, b->m_Points);
        EXPECT_EQ(a->m_Connected, b->m_Connected);
        EXPECT_EQ(a->m_strLayer, b->m_strLayer);
        EXPECT_EQ(a->m_nFlags, b->m_nFlags);
        EXPECT_EQ(b->m_nKey, 0u);
    };
    same(store.m_HiddenLines[0], back.m_HiddenLines[0]);
    same(store.m_VisibleLines[0], back.m_VisibleLines[0]);
    same(store.m_VisibleLines[1], back.m_VisibleLines[1]);
    EXPECT_FLOAT_EQ(back.m_VisibleLines[1]->m_Color.r, 1.0f);
    EXPECT_FLOAT_EQ(back.m_VisibleLines[1]->m_fWidth, 0.5f);
}

TEST_F(LineStorageArchiveTest, DamagedCountsRaiseTheStreamErrorAndLeaveTheStoreEmpty)
{
    // One polyline record up to its point count, then the given tail.
    const auto header = [](ZRIOStream& s) {
        s << int(1) << unsigned(1) << int(1) << ZRColor(0.0f, 0.0f, 0.0f, 0.0f) << 0.0f
          << ZRString("") << int(0);
    };
    const std::vector<std::pair<const char*, std::function<void(ZRIOStream&)>>> cases = {
        {"too many lines", [](ZRIOStream& s) { s << int(1) << unsigned(1000000); }},
        {"too many points", [&](ZRIOStream& s) { header(s); s << unsigned(0x10000000); }},
        {"pen flags differ from points",
         [&](ZRIOStream& s) {
             header(s);
             s << unsigned(1) << ZRPoint2D(0, 0) << unsigned(0) << unsigned(0);
         }},
        {"too many pen flags",
         [&](ZRIOStream& s) {
             header(s);
             s << unsigned(0) << unsigned(0xFFFFFFF0u);
         }},
        {"cut short", [&](ZRIOStream& s) { header(s); }},
    };
    for (const auto& [name, write] : cases)
    {
        Write(write);
        ZRLineStorage store;
        store.m_VisibleLines.push_back(Polyline({{{9, 9}, false}}));
        EXPECT_THROW(Load(store), CArchiveException) << name;
        EXPECT_TRUE(store.IsEmpty()) << name;
    }
}
