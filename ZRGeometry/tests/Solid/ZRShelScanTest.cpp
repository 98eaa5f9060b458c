// Topology scans and mass properties: clean and broken links, free half-edges, degenerate
// loops, self-intersection, perimeters, areas, volumes and centroids.
#include "BodyFixture.h"

#include "ZRCube.h"

using namespace solidtest;

namespace
{
void AddBox(ZRGeoBody& b, const ZRPoint3D& lo, const ZRPoint3D& hi)
{
    b.BuildSolid(ZRCube(lo, hi));
    b.Update();
}
} // namespace

TEST(ZRShelScan, UnitCubeMassProperties)
{
    ZRGeoBody b;
    AddBox(b, ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1));
    EXPECT_NEAR(b.SurfaceArea(), 6, 1e-12);
    EXPECT_NEAR(b.shels.first->SurfaceArea(), 6, 1e-12);
    EXPECT_NEAR(b.Volume(), 1, 1e-12);
    EXPECT_NEAR(b.shels.first->Volume(), 1, 1e-12);
    EXPECT_NEAR(b.FaceArea(ZRPoint3D(0, 0, 1)), 1, 1e-12);
    ZRPoint3D g;
    ASSERT_TRUE(b.Centroid(g));
    EXPECT_LT(g.Dist(ZRPoint3D(0.5, 0.5, 0.5)), 1e-12);
    b.Evert();
    b.Update();
    EXPECT_NEAR(b.Volume(), -1, 1e-12);
}

TEST(ZRShelScan, PerimeterIsTheRootOfSquaredLengths)
{
    ZRGeoBody b(nullptr, Rect(0, 0, 1, 1));
    ZRFace* f = b.shels.first->faces.first;
    EXPECT_NEAR(f->loops.first->Perimeter(), 2, 1e-12);
    EXPECT_NEAR(std::abs(f->loops.first->Area()), 1, 1e-12);
}

TEST(ZRShelScan, TopologyScanCountsAndFreeHalfEdges)
{
    ZRGeoBody box;
    AddBox(box, ZRPoint3D(0, 0, 0), ZRPoint3D(1, 2, 3));
    ZRPhdScan scan;
    box.ScanTopology(scan);
    EXPECT_EQ(scan.totalErrors, 0u);
    EXPECT_EQ(scan.freeHalfEdges, 0u);
    EXPECT_EQ(scan.counts[ZRPhdScan::Body], 1u);
    EXPECT_EQ(scan.counts[ZRPhdScan::Shell], 1u);
    EXPECT_EQ(scan.counts[ZRPhdScan::Face], 6u);
    EXPECT_EQ(scan.counts[ZRPhdScan::Loop], 6u);
    EXPECT_EQ(scan.counts[ZRPhdScan::Edge], 12u);
    EXPECT_EQ(scan.counts[ZRPhdScan::Half], 24u);
    EXPECT_EQ(scan.counts[ZRPhdScan::Vert], 8u);
    EXPECT_EQ(scan.totalCount, 1u + 1 + 6 + 6 + 12 + 24 + 8);
    EXPECT_GT(scan.totalMemory, 0u);

    ZRGeoBody lamina(nullptr, Rect(0, 0, 1, 1));
    scan.Init(0);
    lamina.ScanTopology(scan);
    EXPECT_EQ(scan.totalErrors, 0u);
    EXPECT_EQ(scan.freeHalfEdges, 0u);

    // A single face: every one of its four border edges has one free side.
    ZRGeoBody open;
    open.BuildSingleFaceBody(Rect(0, 0, 1, 1));
    scan.Init(0);
    open.ScanTopology(scan);
    EXPECT_EQ(scan.freeHalfEdges, 4u);
    EXPECT_EQ(scan.totalErrors, 0u);
}

TEST(ZRShelScan, BrokenLinksAreCounted)
{
    ZRGeoBody box;
    AddBox(box, ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1));
    ZRShel* s = box.shels.first;
    // A half-edge that names the wrong loop, and an edge whose half-edge names another edge.
    ZRHalf* h = s->faces.first->loops.first->firstHalf;
    ZRLoop* own = h->loop;
    h->loop = s->faces.last->loops.first;
    ZRPhdScan scan(100);
    box.ScanTopology(scan);
    EXPECT_EQ(scan.errors[ZRPhdScan::Loop], 1u);
    EXPECT_EQ(scan.totalErrors, 1u);
    h->loop = own;

    ZREdge* e = s->edges.first;
    ZREdge* other = e->next;
    ZRHalf* h1 = e->half1;
    h1->edge = other;
    scan.Init(100);
    box.ScanTopology(scan);
    EXPECT_GE(scan.errors[ZRPhdScan::Edge], 1u);
    EXPECT_GE(scan.errors[ZRPhdScan::Loop], 1u);
    h1->edge = e;
    scan.Init(0);
    box.ScanTopology(scan);
    EXPECT_EQ(scan.totalErrors, 0u);
}

TEST(ZRShelScan, DegenerateLoopsAndEdges)
{
    ZRGeoBody wire;
    wire.BuildWire(Poly({{0, 0, 0}, {1, 0, 0}}));
    EXPECT_EQ(wire.ScanDegenLoops(), 1u);
    ZRGeoBody tri(nullptr, Poly({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
    EXPECT_EQ(tri.ScanDegenLoops(), 0u);
    EXPECT_EQ(tri.ScanDegenEdges(), 0u);
    EXPECT_EQ(tri.ScanDegenFaces(), 0u);
    EXPECT_EQ(tri.ScanNonPlanarFaces(), 0u);
    // The two faces of a sheet are coplanar across every edge.
    EXPECT_EQ(tri.ScanCoplanarFaces(), 3u);
    ZRGeoBody dup(nullptr, Poly({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
    EXPECT_EQ(dup.ScanDegenEdges(), 1u);
}

TEST(ZRShelScan, SelfIntersection)
{
    ZRGeoBody apart;
    AddBox(apart, ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1));
    AddBox(apart, ZRPoint3D(2, 0, 0), ZRPoint3D(3, 1, 1));
    EXPECT_EQ(apart.ScanSelfIntersect(), 0u);

    ZRGeoBody poking;
    AddBox(poking, ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1));
    AddBox(poking, ZRPoint3D(0.5, 0.5, 0.5), ZRPoint3D(1.5, 1.5, 1.5));
    EXPECT_EQ(poking.ScanSelfIntersect(), 1u);
}
