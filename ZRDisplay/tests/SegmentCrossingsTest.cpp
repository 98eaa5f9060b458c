// Scope: the pairwise steps of hidden-line removal on projected segments: which of two
// coincident segments goes, which of two crossing segments is cut and where, dropping splits
// too close to the one before, and the pieces of a cut segment.
#include "SegmentCrossings.h"

#include "HLRSegment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

namespace
{

lumo::HLRSegment Segment(const ZRPoint3D& a, const ZRPoint3D& b)
{
    lumo::HLRSegment s;
    s.m_Start = a;
    s.m_End = b;
    s.m_nFlags = lumo::HLRSegment::Active;
    return s;
}

bool Active(const lumo::HLRSegment& s)
{
    return (s.m_nFlags & lumo::HLRSegment::Active) != 0;
}

TEST(SegmentCrossings, OnlyTheSegmentBehindIsCutUnlessTheyMeetInSpace)
{
    struct Case
    {
        const char* what;
        ZRPoint3D s0, s1, l0, l1;
        bool crosses;
        std::set<float> sSplits, lSplits;
    };
    const double tight = 1e-11;
    const Case cases[] = {
        {"s behind", {-1, 0, 0.5}, {1, 0, 0.5}, {0.5, -1, 0.1}, {0.5, 1, 0.1}, true, {0.75f}, {}},
        {"l behind", {-1, 0, 0.1}, {1, 0, 0.1}, {0.5, -1, 0.5}, {0.5, 1, 0.3}, true, {}, {0.5f}},
        {"meet in space", {-1, 0, 0.2}, {1, 0, 0.4}, {0, -1, 0.0}, {0, 3, 1.2}, true, {0.5f},
         {0.25f}},
        {"depths within Tight", {-1, 0, 0.3}, {1, 0, 0.3}, {0, -1, 0.3 + tight / 2},
         {0, 1, 0.3 + tight / 2}, true, {0.5f}, {0.5f}},
        {"depths just beyond Tight", {-1, 0, 0.3}, {1, 0, 0.3}, {0, -1, 0.3 + tight * 2},
         {0, 1, 0.3 + tight * 2}, true, {}, {0.5f}},
        {"end on the other (T)", {-1, 0, 0.5}, {0, 0, 0.5}, {0, -1, 0.1}, {0, 1, 0.1}, true,
         {1.0f}, {}},
        {"shared end point", {-1, 0, 0.5}, {0, 0, 0.5}, {0, 0, 0.1}, {1, 1, 0.1}, false, {}, {}},
        {"parallel", {-1, 0, 0.5}, {1, 0, 0.5}, {-1, 0.5, 0.1}, {1, 0.5, 0.1}, false, {}, {}},
        {"apart", {-1, 0, 0.5}, {-0.5, 0, 0.5}, {0, -1, 0.1}, {0, 1, 0.1}, false, {}, {}},
        // Within Tight beyond the end: a crossing, but no parameter outside [0, 1] is kept.
        {"just beyond an end", {-1, 0, 0.5}, {-tight / 4, 0, 0.5}, {0, -1, 0.1}, {0, 1, 0.1},
         true, {}, {}},
    };
    for (const Case& c : cases)
    {
        lumo::HLRSegment s = Segment(c.s0, c.s1);
        lumo::HLRSegment l = Segment(c.l0, c.l1);
        EXPECT_EQ(c.crosses, zrdisplay::CrossSegments(s, l)) << c.what;
        EXPECT_EQ(c.sSplits, s.m_Splits) << c.what;
        EXPECT_EQ(c.lSplits, l.m_Splits) << c.what;
    }
}

TEST(SegmentCrossings, OfCoincidentSegmentsTheOneBehindGoesUnlessBothLieAtOneDepth)
{
    struct Case
    {
        const char* what;
        ZRPoint3D r0, r1, p0, p1;
        bool rGoes;
    };
    const double medium = 1e-7;
    const Case cases[] = {
        {"r behind", {0, 0, 0.6}, {1, 0, 0.6}, {0, 0, 0.2}, {1, 0, 0.2}, true},
        {"r in front", {0, 0, 0.2}, {1, 0, 0.2}, {0, 0, 0.6}, {1, 0, 0.6}, false},
        {"one constant depth", {0, 0, 0.4}, {1, 0, 0.4}, {0, 0, 0.4}, {1, 0, 0.4}, false},
        {"reversed, r behind", {0, 0, 0.6}, {1, 0, 0.6}, {1, medium / 2, 0.2}, {0, 0, 0.2}, true},
        {"depth ranges overlap", {0, 0, 0.1}, {1, 0, 0.5}, {0, 0, 0.3}, {1, 0, 0.3}, true},
        {"other end points", {0, 0, 0.6}, {1, 0, 0.6}, {0, 0, 0.2}, {0.5, 0, 0.2}, false},
        {"apart by more than Medium", {0, 0, 0.6}, {1, 0, 0.6}, {0, 3 * medium, 0.2},
         {1, 3 * medium, 0.2}, false},
    };
    for (const Case& c : cases)
    {
        lumo::HLRSegment r = Segment(c.r0, c.r1);
        const lumo::HLRSegment p = Segment(c.p0, c.p1);
        EXPECT_EQ(c.rGoes, zrdisplay::ResolveDuplicate(r, p)) << c.what;
        EXPECT_EQ(!c.rGoes, Active(r)) << c.what;
    }
}

TEST(SegmentCrossings, SplitsCloserThanTightToTheOneBeforeAreDropped)
{
    // Screen length 2: a split within 5e-12 of the start, or of the split kept before it, goes.
    lumo::HLRSegment s = Segment({-1, 0, 0}, {1, 0, 0});
    s.m_Splits = {2e-12f, 0.25f, 0.5f};
    zrdisplay::PruneSplits(s);
    EXPECT_EQ((std::set<float>{0.25f, 0.5f}), s.m_Splits);

    // On a segment 1e-6 long, neighbouring floats lie closer than Tight along it.
    const float half = 0.5f;
    const float next = std::nextafter(half, 1.0f);
    lumo::HLRSegment tiny = Segment({0, 0, 0}, {1e-6, 0, 0});
    tiny.m_Splits = {half, next, 0.75f};
    zrdisplay::PruneSplits(tiny);
    EXPECT_EQ((std::set<float>{half, 0.75f}), tiny.m_Splits);
}

TEST(SegmentCrossings, ACutSegmentGivesItsPiecesInOrder)
{
    ZRTransformNode* node = reinterpret_cast<ZRTransformNode*>(std::uintptr_t(0x1000));
    lumo::HLRSegment s = Segment({-1, 0, 0.2}, {1, 2, 0.6});
    s.m_nId = 0x123456;
    s.m_pNode = node;
    s.m_nFlags |= lumo::HLRSegment::Visible;
    s.m_Splits = {0.25f, 0.5f};
    std::vector<lumo::HLRSegment> pieces;
    zrdisplay::SplitSegment(s, [&](const lumo::HLRSegment& p) { pieces.push_back(p); });
    ASSERT_EQ(3u, pieces.size());
    const ZRPoint3D ends[4] = {{-1, 0, 0.2}, {-0.5, 0.5, 0.3}, {0, 1, 0.4}, {1, 2, 0.6}};
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_NEAR(0.0, (pieces[i].m_Start - ends[i]).Length(), 1e-12) << i;
        EXPECT_NEAR(0.0, (pieces[i].m_End - ends[i + 1]).Length(), 1e-12) << i;
        EXPECT_EQ(0x123456u, pieces[i].m_nId);
        EXPECT_EQ(node, pieces[i].m_pNode);
        EXPECT_EQ(lumo::HLRSegment::Active, pieces[i].m_nFlags);
        EXPECT_TRUE(pieces[i].m_Splits.empty());
    }
    pieces.clear();
    s.m_Splits.clear();
    zrdisplay::SplitSegment(s, [&](const lumo::HLRSegment& p) { pieces.push_back(p); });
    EXPECT_TRUE(pieces.empty());
}

} // namespace
