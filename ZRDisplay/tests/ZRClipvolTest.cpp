// Clip volumes: plane bookkeeping, point, segment and polygon clipping and the stored record.
#include "ZRClipvol.h"

#include "ZRArchive.h"
#include "ZRIOStream.h"
#include "ZRLine3D.h"
#include "ZRPoint3D.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{

TEST(ZRClipvol, InitialVolumeKeepsEverything)
{
    ZRClipvol volume;
    EXPECT_EQ(volume.QueryNumTotalPlanes(), 12);
    EXPECT_EQ(volume.QueryNumActivePlanes(), 0);
    EXPECT_EQ(volume.QueryEpsilon(), 1e-11);
    for (const ZRPoint3D& p : {ZRPoint3D(), ZRPoint3D(-1e9, 5, 1e9), ZRPoint3D(3, -4, 0.5)})
        EXPECT_TRUE(volume.Clipvol(p));
    for (int i = 0; i < 12; ++i)
        EXPECT_FALSE(volume.QueryPlaneStatus(i));
}

TEST(ZRClipvol, PlaneCounts)
{
    ZRClipvol volume;
    volume.SetPlane(ZRPlane(1, 0, 0, 0), 2, true);
    volume.SetPlane(ZRPlane(0, 1, 0, 0), 5, true);
    EXPECT_EQ(volume.QueryNumActivePlanes(), 2);
    volume.EnablePlane(2, false);
    EXPECT_EQ(volume.QueryNumActivePlanes(), 1);
    volume.EnableAllPlanes(true);
    EXPECT_EQ(volume.QueryNumActivePlanes(), 12);
    volume.EnableAllPlanes(false);
    EXPECT_EQ(volume.QueryNumActivePlanes(), 0);

    ZRPlane planes[2] = {ZRPlane(1, 0, 0, 1), ZRPlane(0, 0, 1, 2)};
    bool flags[2] = {true, false};
    volume.SetPlane(ZRPlane(0, 1, 0, 3), 7, true);
    volume.SetPlane(2, planes, flags);
    EXPECT_EQ(volume.QueryNumActivePlanes(), 1);
    EXPECT_EQ(volume.QueryPlane(1).Depth(), 2.0);
    // Later planes become zero planes and keep their flags.
    EXPECT_EQ(volume.QueryPlane(7).Normal().y, 0.0);
    EXPECT_EQ(volume.QueryPlane(7).Depth(), 0.0);
    EXPECT_TRUE(volume.QueryPlaneStatus(7));
}

TEST(ZRClipvol, SegmentsAgainstOnePlane)
{
    struct Case
    {
        ZRPlane plane;
        ZRLine3D segment;
        bool kept;
        ZRLine3D expected;
    } cases[] = {
        {ZRPlane(1, 0, 0, 0), ZRLine3D(ZRPoint3D(-1, 0, 0), ZRPoint3D(1, 0, 0)), true,
         ZRLine3D(ZRPoint3D(0, 0, 0), ZRPoint3D(1, 0, 0))},
        {ZRPlane(1, 0, 0, 0), ZRLine3D(ZRPoint3D(1, 0, 0), ZRPoint3D(-1, 0, 0)), true,
         ZRLine3D(ZRPoint3D(1, 0, 0), ZRPoint3D(0, 0, 0))},
        {ZRPlane(1, 0, 0, -2), ZRLine3D(ZRPoint3D(-1, 0, 0), ZRPoint3D(1, 0, 0)), false,
         ZRLine3D(ZRPoint3D(-1, 0, 0), ZRPoint3D(1, 0, 0))},
        // Parallel and outside: gone; parallel and inside: passed.
        {ZRPlane(1, 0, 0, 0), ZRLine3D(ZRPoint3D(-1, 0, 0), ZRPoint3D(-1, 5, 0)), false,
         ZRLine3D(ZRPoint3D(-1, 0, 0), ZRPoint3D(-1, 5, 0))},
        {ZRPlane(1, 0, 0, 0), ZRLine3D(ZRPoint3D(1, 0, 0), ZRPoint3D(1, 5, 0)), true,
         ZRLine3D(ZRPoint3D(1, 0, 0), ZRPoint3D(1, 5, 0))},
    };
    for (const Case& c : cases)
    {
        ZRClipvol volume;
        volume.SetPlane(c.plane, 0, true);
        ZRLine3D segment = c.segment;
        EXPECT_EQ(volume.Clipvol(segment), c.kept);
        EXPECT_TRUE(segment.start == c.expected.start) << segment.start.x;
        EXPECT_TRUE(segment.end == c.expected.end) << segment.end.x;
    }
}

TEST(ZRClipvol, ParallelOutsidePlaneEndsTheClipAtOnce)
{
    ZRClipvol volume;
    // Plane 0 would shorten the segment; plane 1 runs parallel to it with the segment outside.
    volume.SetPlane(ZRPlane(1, 0, 0, 0), 0, true);
    volume.SetPlane(ZRPlane(0, 1, 0, -1), 1, true);
    ZRLine3D segment(ZRPoint3D(-1, 0, 0), ZRPoint3D(1, 0, 0));
    EXPECT_FALSE(volume.Clipvol(segment));
    EXPECT_EQ(segment.start.x, -1.0);
}

TEST(ZRClipvol, SquareClippedByOnePlane)
{
    ZRClipvol volume;
    volume.SetPlane(ZRPlane(1, 0, 0, -1), 0, true);
    ZRPoint3D points[5] = {ZRPoint3D(0, 0, 0), ZRPoint3D(2, 0, 0), ZRPoint3D(2, 2, 0),
                           ZRPoint3D(0, 2, 0)};
    bool flags[5] = {};
    short count = 4;
    ASSERT_TRUE(volume.Clipvol(points, flags, count));
    ASSERT_EQ(count, 4);
    const ZRPoint3D expected[4] = {ZRPoint3D(1, 0, 0), ZRPoint3D(2, 0, 0), ZRPoint3D(2, 2, 0),
                                   ZRPoint3D(1, 2, 0)};
    const bool expectedFlags[4] = {true, false, false, true};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_TRUE(points[i] == expected[i]) << i << ": " << points[i].x << " " << points[i].y;
        EXPECT_EQ(flags[i], expectedFlags[i]) << i;
    }
}

TEST(ZRClipvol, PolygonOutsideOrWithoutPlanes)
{
    ZRPoint3D points[5] = {ZRPoint3D(0, 0, 0), ZRPoint3D(2, 0, 0), ZRPoint3D(2, 2, 0),
                           ZRPoint3D(0, 2, 0)};
    bool flags[5] = {};
    short count = 4;
    ZRClipvol open;
    EXPECT_TRUE(open.Clipvol(points, flags, count));
    EXPECT_EQ(count, 4);
    ZRClipvol volume;
    volume.SetPlane(ZRPlane(1, 0, 0, -5), 0, true);
    EXPECT_FALSE(volume.Clipvol(points, flags, count));
    EXPECT_EQ(count, 4);
    EXPECT_EQ(points[1].x, 2.0);
}

TEST(ZRClipvol, NonConvexResultThatWouldOverflowIsRefused)
{
    // A comb with three teeth crossing the line x = 1: one plane cuts it into a polygon of
    // 4 + 6 points, more than the 7 + 1 the arrays hold.
    ZRPoint3D points[8] = {ZRPoint3D(0, 0, 0), ZRPoint3D(2, 0, 0), ZRPoint3D(0, 1, 0),
                           ZRPoint3D(2, 2, 0), ZRPoint3D(0, 3, 0), ZRPoint3D(2, 4, 0),
                           ZRPoint3D(0, 5, 0)};
    bool flags[8] = {};
    short count = 7;
    ZRClipvol volume;
    volume.SetPlane(ZRPlane(1, 0, 0, -1), 0, true);
    EXPECT_FALSE(volume.Clipvol(points, flags, count));
    EXPECT_EQ(count, 7);
    EXPECT_EQ(points[2].x, 0.0);
    EXPECT_EQ(points[2].y, 1.0);
    for (bool f : flags)
        EXPECT_FALSE(f);
}

class ClipvolArchiveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/zrclipvolXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        file = folder + "/view.t3d";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string folder;
    std::string file;
};

TEST_F(ClipvolArchiveTest, RecordWithSixPlanesReadsBackAllTwelve)
{
    // A record as stored by a view that used six planes: every slot is written whatever the
    // total.
    {
        ZRArchive archive(file.c_str(), 0, true, false);
        ZRIOStream stream("ClipVolume", archive, 0);
        stream << static_cast<short>(6);
        for (int i = 0; i < 12; ++i)
            stream << static_cast<double>(i) << -1.0 * i << 0.5 * i << 100.0 + i;
        for (int i = 0; i < 12; ++i)
            stream << (i % 3 == 0);
        stream << static_cast<short>(2) << 0.125;
    }
    ZRClipvol read;
    {
        ZRArchive archive(file.c_str(), 9, false, false);
        ZRIOStream stream("ClipVolume", archive, 9);
        EXPECT_EQ(stream.GetLength(), 408u);
        read.Serialize(archive, stream);
    }
    EXPECT_EQ(read.QueryNumTotalPlanes(), 6);
    EXPECT_EQ(read.QueryNumActivePlanes(), 2);
    EXPECT_EQ(read.QueryEpsilon(), 0.125);
    for (int i = 0; i < 12; ++i)
    {
        EXPECT_EQ(read.QueryPlane(i)[0], i);
        EXPECT_EQ(read.QueryPlane(i)[1], -i);
        EXPECT_EQ(read.QueryPlane(i)[2], 0.5 * i);
        EXPECT_EQ(read.QueryPlane(i)[3], 100.0 + i);
        EXPECT_EQ(read.QueryPlaneStatus(i), i % 3 == 0) << i;
    }

    // Written again, the record is the same 408 bytes.
    std::string second = folder + "/again.t3d";
    {
        ZRArchive archive(second.c_str(), 0, true, false);
        ZRIOStream stream("ClipVolume", archive, 0);
        read.Serialize(archive, stream);
    }
    ZRClipvol again;
    {
        ZRArchive archive(second.c_str(), 9, false, false);
        ZRIOStream stream("ClipVolume", archive, 9);
        EXPECT_EQ(stream.GetLength(), 408u);
        again.Serialize(archive, stream);
    }
    EXPECT_EQ(again.QueryNumTotalPlanes(), 6);
    EXPECT_EQ(again.QueryPlane(11)[3], 111.0);
    EXPECT_TRUE(again.QueryPlaneStatus(9));
}

} // namespace
