// Scope: polylines and line entities: point collection and capacity, indexing, extents, plane
// split, mirror and stretch, drawing as loose lines, and the stream form with damaged records.
#include "GeoStreamSupport.h"

#include "CException.h"
#include "ZRBaseEdge.h"
#include "ZRDisplayInterface.h"
#include "ZRGeoLine.h"
#include "ZRLooseLineNode.h"
#include "ZRModmat.h"
#include "ZRPlane.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using zr::test::Bytes;

namespace
{
std::vector<ZRPoint3D> PointsOf(const ZRPolyLine3D& p)
{
    return std::vector<ZRPoint3D>(p.Points(), p.Points() + std::max(p.Count(), 0));
}

TEST(ZRPolyLine3D, CollectsPointsInStepsOfFive)
{
    ZRGeoLine line;
    line.PolyLineStart();
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(line.AddPoint(ZRPoint3D(i, 0, 0)));
    ASSERT_NE(line.PendingPolyLine(), nullptr);
    EXPECT_EQ(line.PendingPolyLine()->Count(), 6);
    EXPECT_EQ(line.PendingPolyLine()->Capacity(), 10);
    line.PolyLineEnd(true);
    EXPECT_EQ(line.PendingPolyLine(), nullptr);
    ASSERT_EQ(line.LineList().GetCount(), 1u);
    const ZRPolyLine3D& p = line.LineList().Front();
    EXPECT_EQ(p.Count(), 6);
    EXPECT_EQ(p.Capacity(), 6);
    EXPECT_TRUE(p.IsClosed());
    EXPECT_EQ(p.Size(), 16 + 24 * 6);

    // Out-of-range indices give the last point.
    EXPECT_EQ(p[-1], ZRPoint3D(5, 0, 0));
    EXPECT_EQ(p[6], ZRPoint3D(5, 0, 0));
    EXPECT_EQ(p[2], ZRPoint3D(2, 0, 0));
    ZRPolyLine3D fresh;
    EXPECT_EQ(fresh.Count(), -1);
    EXPECT_EQ(fresh[0], ZRPoint3D(0, 0, 0));
    // A copy takes the points in use only.
    const ZRPolyLine3D copy(p);
    EXPECT_EQ(PointsOf(copy), PointsOf(p));
    EXPECT_EQ(copy.Capacity(), 6);
}

TEST(ZRGeoLine, CurveAndSurfaceKindsAreCreatedByName)
{
    const std::pair<const char*, const char*> kinds[] = {
        {"ZRGeoArc", "ZRGeoCircle"},         {"ZRGeoCircle", "ZRGeoBase"},
        {"ZRGeoEllipse", "ZRGeoBase"},       {"ZRGeoLine", "ZRGeoBase"},
        {"ZRGeoPlanarSurface", "ZRGeoBase"}, {"ZRGeoPoint", "ZRGeoBase"},
        {"ZRGeoSpline", "ZRGeoBase"},        {"ZRGeoSplineSurface", "ZRGeoBase"}};
    for (const auto& [name, base] : kinds)
    {
        CRuntimeClass* cls = CRuntimeClass::FromName(name);
        ASSERT_NE(cls, nullptr) << name;
        ASSERT_NE(cls->m_pBaseClass, nullptr) << name;
        EXPECT_STREQ(cls->m_pBaseClass->m_lpszClassName, base) << name;
        std::unique_ptr<CObject> made(cls->CreateObject());
        auto* geo = dynamic_cast<ZRGeoBase*>(made.get());
        ASSERT_NE(geo, nullptr) << name;
        EXPECT_STREQ(geo->GetRuntimeClass()->m_lpszClassName, name);
    }
}

TEST(ZRGeoLine, ExtentsOfNoneSomeAndEmptyPolylines)
{
    ZRGeoLine none;
    const ZRCube& zero = none.CalcExtents();
    EXPECT_TRUE(zero.IsSet());
    EXPECT_EQ(zero.min, ZRPoint3D(0, 0, 0));
    EXPECT_EQ(zero.max, ZRPoint3D(0, 0, 0));

    const ZRPoint3D pts[3] = {{1, 2, 3}, {-1, 5, 0}, {4, 0, 2}};
    ZRGeoLine line(nullptr, 3, pts, nullptr, false);
    const ZRCube& box = line.CalcExtents();
    EXPECT_EQ(box.min, ZRPoint3D(-1, 0, 0));
    EXPECT_EQ(box.max, ZRPoint3D(4, 5, 3));
    // The origin form stores the points relative to it.
    const ZRPoint3D origin(1, 1, 1);
    ZRGeoLine moved(nullptr, 3, pts, &origin, true);
    EXPECT_EQ(moved.LineList().Front()[0], ZRPoint3D(0, 1, 2));
    EXPECT_TRUE(moved.LineList().Front().IsClosed());
}

TEST(ZRGeoLine, SplitByAPlane)
{
    const ZRPlane x4(1, 0, 0, -4); // x = 4, positive beyond
    const ZRModmat identity;
    struct Case
    {
        int side;
        bool first, second;
    } cases[] = {{0, true, true}, {1, false, true}, {-1, true, false}};
    for (const Case& c : cases)
    {
        ZRGeoLine line;
        line.AddLine(ZRPoint3D(0, 0, 0), ZRPoint3D(10, 0, 0));
        ZRGeoBase* first = nullptr;
        ZRGeoBase* second = nullptr;
        ASSERT_TRUE(line.Split(x4, first, second, c.side, identity));
        std::unique_ptr<ZRGeoBase> a(first), b(second);
        ASSERT_EQ(first != nullptr, c.first) << c.side;
        ASSERT_EQ(second != nullptr, c.second) << c.side;
        if (first)
        {
            auto* l = dynamic_cast<ZRGeoLine*>(first);
            ASSERT_NE(l, nullptr);
            ASSERT_EQ(l->LineList().GetCount(), 1u);
            EXPECT_EQ(PointsOf(l->LineList().Front()),
                      (std::vector<ZRPoint3D>{{4, 0, 0}, {10, 0, 0}}));
            EXPECT_FALSE(l->IsGenerated());
        }
        if (second)
        {
            auto* l = dynamic_cast<ZRGeoLine*>(second);
            ASSERT_NE(l, nullptr);
            EXPECT_EQ(PointsOf(l->LineList().Front()),
                      (std::vector<ZRPoint3D>{{0, 0, 0}, {4, 0, 0}}));
        }
    }

    // A placed zigzag: segments in the plane go to both sides, consecutive segments join.
    ZRModmat shift;
    shift.Translate(1, 0, 0, false); // the points land 1 further in +x
    const ZRPoint3D zig[5] = {{0, 0, 0}, {3, 0, 0}, {3, 1, 0}, {5, 1, 0}, {1, 2, 0}};
    ZRGeoLine line(nullptr, 5, zig, nullptr, false);
    ZRGeoBase* first = nullptr;
    ZRGeoBase* second = nullptr;
    ASSERT_TRUE(line.Split(x4, first, second, 0, shift));
    std::unique_ptr<ZRGeoBase> a(first), b(second);
    const auto& pos = static_cast<ZRGeoLine*>(first)->LineList();
    const auto& neg = static_cast<ZRGeoLine*>(second)->LineList();
    ASSERT_EQ(pos.GetCount(), 1u);
    EXPECT_EQ(PointsOf(pos.Front()),
              (std::vector<ZRPoint3D>{{3, 0, 0}, {3, 1, 0}, {5, 1, 0}, {3, 1.5, 0}}));
    ASSERT_EQ(neg.GetCount(), 2u);
    EXPECT_EQ(PointsOf(neg.Front()), (std::vector<ZRPoint3D>{{0, 0, 0}, {3, 0, 0}, {3, 1, 0}}));
    EXPECT_EQ(PointsOf(neg.Back()), (std::vector<ZRPoint3D>{{3, 1.5, 0}, {1, 2, 0}}));
}

TEST(ZRGeoLine, MirrorAndStretchInThePlacedFrame)
{
    ZRModmat up;
    up.Translate(0, 0, 2, false);
    const ZRPoint3D pts[3] = {{0, 0, 0}, {0, 0, 1}, {0, 0, 3}};
    ZRGeoLine line(nullptr, 3, pts, nullptr, false);
    line.SetGenerated(true);
    // Mirror in z = 3 (placed): z' = 6 - (z + 2) - 2.
    EXPECT_TRUE(line.Mirror(ZRPlane(0, 0, 1, -3), up, 0));
    EXPECT_EQ(PointsOf(line.LineList().Front()),
              (std::vector<ZRPoint3D>{{0, 0, 2}, {0, 0, 1}, {0, 0, -1}}));
    EXPECT_FALSE(line.IsGenerated());
    // Stretch what lies at or above z = 3.0001 (placed), within the loose tolerance: the point
    // at 3 moves too.
    EXPECT_TRUE(line.Stretch(ZRPlane(0, 0, 1, -3.0001), ZRPoint3D(1, 0, 0), up));
    EXPECT_EQ(PointsOf(line.LineList().Front()),
              (std::vector<ZRPoint3D>{{1, 0, 2}, {1, 0, 1}, {0, 0, -1}}));
    EXPECT_EQ(line.CalcExtents().max, ZRPoint3D(1, 0, 2));
}

TEST(ZRGeoLine, DrawsItsPolylinesAsLooseLines)
{
    ZRDisplayInterface display;
    display.GLInitialize();
    ZRGeoLine line;
    const ZRPoint3D square[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    line.AddPolyLine(4, square, true);
    line.AddLine(ZRPoint3D(5, 5, 5), ZRPoint3D(6, 5, 5));
    ZRModmat far;
    far.Translate(100, 0, 0, false);
    line.Generate(display, nullptr, far, 0.0, nullptr, false);
    auto* node = dynamic_cast<ZRLooseLineNode*>(line.GetDisplayNode());
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(line.IsGenerated());
    // The points as stored (the transform node places them).
    ASSERT_EQ(node->GetNoVerts(), 6u);
    EXPECT_EQ(*node->GetVert(2), ZRPoint3D(1, 1, 0));
    unsigned n = 0;
    ZRBaseEdge** edges = node->GetEdgeArray(n);
    ASSERT_EQ(n, 5u);
    const unsigned expected[5][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}};
    for (unsigned i = 0; i < n; ++i)
    {
        EXPECT_EQ(edges[i]->Vert1Idx(), expected[i][0]);
        EXPECT_EQ(edges[i]->Vert2Idx(), expected[i][1]);
        EXPECT_EQ(edges[i]->Face1Idx(), ZRBaseEdge::NoFace);
    }
}

TEST(ZRGeoLine, StreamRoundTripIsByteForByte)
{
    ZRGeoLine line;
    line.PolyLineStart();
    line.PolyLineEnd(false); // no points
    const ZRPoint3D one(1.5, -2, 3);
    line.AddPolyLine(1, &one, false);
    const ZRPoint3D five[5] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 1e-300}, {-7, 3, 2}};
    line.AddPolyLine(5, five, true);

    zr::test::GeoStreamFile file;
    const Bytes bytes = file.Store(line);
    // Prefix 12, count 4, then (4 + 1 + 24 n) per polyline.
    EXPECT_EQ(bytes.size(), 12u + 4 + (5 + 0) + (5 + 24) + (5 + 120));
    EXPECT_EQ(bytes[12], 3);

    ZRGeoLine back;
    back.SetGenerated(true);
    file.Load(back);
    EXPECT_FALSE(back.IsGenerated());
    ASSERT_EQ(back.LineList().GetCount(), 3u);
    auto it = back.LineList().begin();
    EXPECT_EQ((*it)->Count(), 0);
    EXPECT_FALSE((*it)->IsClosed());
    ++it;
    EXPECT_EQ(PointsOf(**it), std::vector<ZRPoint3D>{one});
    ++it;
    EXPECT_EQ(PointsOf(**it), std::vector<ZRPoint3D>(five, five + 5));
    EXPECT_EQ((*it)->Capacity(), 5);
    EXPECT_TRUE((*it)->IsClosed());
    EXPECT_EQ(back.CalcExtents().min, ZRPoint3D(-7, -2, 0));

    zr::test::GeoStreamFile again;
    EXPECT_EQ(again.Store(back), bytes);
}

TEST(ZRGeoLine, DamagedRecordsGiveAStreamErrorAndAnEmptyLine)
{
    ZRGeoLine line;
    const ZRPoint3D two[2] = {{0, 0, 0}, {1, 1, 1}};
    line.AddPolyLine(2, two, false);
    zr::test::GeoStreamFile file;
    const Bytes good = file.Store(line);
    auto with = [&](size_t at, std::vector<uint8_t> patch)
    {
        Bytes b = good;
        std::copy(patch.begin(), patch.end(), b.begin() + at);
        return b;
    };
    struct Case
    {
        const char* what;
        Bytes bytes;
        int cause;
    } cases[] = {
        {"polyline count beyond the bytes", with(12, {0xFF, 0xFF, 0xFF, 0x0F}),
         CArchiveException::endOfFile},
        {"negative polyline count", with(12, {0xFE, 0xFF, 0xFF, 0xFF}),
         CArchiveException::genericException},
        {"point count beyond the bytes", with(16, {0x00, 0x00, 0x00, 0x40}),
         CArchiveException::endOfFile},
        {"negative point count", with(16, {0xFF, 0xFF, 0xFF, 0xFF}),
         CArchiveException::genericException},
        {"cut short", Bytes(good.begin(), good.end() - 7), CArchiveException::endOfFile},
    };
    for (const Case& c : cases)
    {
        file.Put(c.bytes);
        ZRGeoLine target;
        target.AddLine(ZRPoint3D(9, 9, 9), ZRPoint3D(8, 8, 8));
        try
        {
            file.Load(target);
            ADD_FAILURE() << c.what;
        }
        catch (const CArchiveException& e)
        {
            EXPECT_EQ(e.m_cause, c.cause) << c.what;
        }
        EXPECT_TRUE(target.LineList().IsEmpty()) << c.what;
    }
}
} // namespace
