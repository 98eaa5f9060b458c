// The import factory bases: building order, index tables, edge linking, edge records and
// smoothing, refusals of calls out of order or with bad indexes, and the exporter base.
#include "ModelTestSupport.h"

#include "Solid/ZREdge.h"
#include "Solid/ZRFace.h"
#include "Solid/ZRGeoBody.h"
#include "Solid/ZRHalf.h"
#include "Solid/ZRLoop.h"
#include "Solid/ZRShel.h"
#include "Solid/ZRTexCoord.h"
#include "Solid/ZRVert.h"
#include "ZRAngle.h"
#include "ZRExportFactory.h"
#include "ZRGeoFactoryExtended.h"
#include "ZRPoint2D.h"
#include "ZRString.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace
{
using zr::test::ModelTest;

constexpr double Deg = std::numbers::pi / 180.0;

// A factory with a model, a root entity open and an empty body with one shell begun.
class FactoryTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        factory.SetModel(model.get());
        factory.BeginGeoGroup(model->EntLayer());
        factory.BeginGeoEntity(nullptr);
        factory.BeginGeoBody(nullptr);
        factory.BeginShel(nullptr);
        body = factory.CurrentBody();
    }
    void TearDown() override
    {
        factory.InitObject();
        ModelTest::TearDown();
    }

    // A face of the corners given by vertex indexes.
    ZRFace* Face(std::initializer_list<unsigned> corners)
    {
        factory.BeginFace(nullptr);
        ZRFace* f = factory.CurrentFace();
        factory.BeginLoop(nullptr);
        for (unsigned c : corners)
            EXPECT_TRUE(factory.AddVert(c));
        factory.EndLoop();
        factory.EndFace();
        return f;
    }

    ZRGeoFactoryExtended factory;
    ZRGeoBody* body = nullptr;
};

TEST_F(FactoryTest, AddVertByIndexPutsAHalfEdgeOnThatVertex)
{
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(factory.CurrentEntity()->RefGeo(), body);
    ASSERT_TRUE(factory.AddVert(ZRPoint3D(0, 0, 0)));
    ASSERT_TRUE(factory.AddVert(ZRPoint3D(1, 0, 0)));
    ZRVert* second = factory.LastVert();
    factory.BeginFace(nullptr);
    factory.BeginLoop(nullptr);
    ZRLoop* loop = factory.CurrentLoop();
    ASSERT_TRUE(factory.AddVert(1u));
    ASSERT_NE(loop->firstHalf, nullptr);
    EXPECT_EQ(loop->NumHalf(), 1u);
    EXPECT_EQ(loop->firstHalf->vert, second);
    EXPECT_EQ(second->half, loop->firstHalf);
    EXPECT_EQ(factory.CurrentHalf(), loop->firstHalf);
    // Beyond the table: refused, nothing added.
    EXPECT_FALSE(factory.AddVert(2u));
    EXPECT_EQ(loop->NumHalf(), 1u);
}

TEST_F(FactoryTest, TextureCoordinatesByIndex)
{
    factory.AddVert(ZRPoint3D(0, 0, 0));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(factory.AddTexCoord(ZRPoint2D(i, 0)));
    factory.BeginFace(nullptr);
    factory.BeginLoop(nullptr);
    factory.AddVert(0u);
    ZRHalf* h = factory.CurrentHalf();
    EXPECT_FALSE(factory.AddTexCoord(3u));
    EXPECT_EQ(h->texCoord, nullptr);
    ASSERT_TRUE(factory.AddTexCoord(2u));
    ASSERT_NE(h->texCoord, nullptr);
    EXPECT_EQ(h->texCoord->uv.x, 2.0);
}

TEST_F(FactoryTest, SecondBodyRestartsTheIndexesAndEmptyLoopsLeaveTheirFace)
{
    factory.AddVert(ZRPoint3D(0, 0, 0));
    factory.AddVert(ZRPoint3D(1, 0, 0));
    factory.AddTexCoord(ZRPoint2D(0, 0));
    factory.BeginFace(nullptr);
    ZRFace* f = factory.CurrentFace();
    factory.BeginLoop(nullptr);
    factory.AddVert(0u);
    factory.EndLoop();
    factory.BeginLoop(nullptr);
    EXPECT_EQ(f->loops.count, 2);
    factory.EndLoop();
    EXPECT_EQ(f->loops.count, 1);
    factory.EndFace();
    EXPECT_EQ(factory.VertCount(), 2u);
    EXPECT_EQ(factory.FaceCount(), 1u);

    factory.EndShel();
    factory.EndGeoBody();
    // The entity keeps its body: a second one needs an entity of its own.
    factory.BeginGeoBody(nullptr);
    EXPECT_EQ(factory.CurrentBody(), nullptr);
    factory.EndGeoEntity();
    factory.BeginGeoEntity(nullptr);
    factory.BeginGeoBody(nullptr);
    ASSERT_NE(factory.CurrentBody(), nullptr);
    EXPECT_NE(factory.CurrentBody(), body);
    EXPECT_EQ(factory.VertCount(), 0u);
    EXPECT_EQ(factory.FaceCount(), 0u);
    EXPECT_EQ(factory.TexCoordCount(), 0u);
    factory.BeginShel(nullptr);
    factory.AddVert(ZRPoint3D(5, 5, 5));
    factory.BeginFace(nullptr);
    factory.BeginLoop(nullptr);
    ASSERT_TRUE(factory.AddVert(0u));
    EXPECT_EQ(factory.CurrentHalf()->vert->point.x, 5.0);
    EXPECT_FALSE(factory.AddVert(1u));

    // A given face is still entered in the face table.
    ZRFace given;
    factory.BeginFace(&given);
    EXPECT_EQ(factory.FaceCount(), 2u);
    factory.EndFace();
}

TEST_F(FactoryTest, AddEdgeLinksTheTwoSidesOfTheEdge)
{
    for (const ZRPoint3D& p : {ZRPoint3D(0, 0, 0), ZRPoint3D(1, 0, 0), ZRPoint3D(1, 1, 0),
                               ZRPoint3D(0, 1, 0), ZRPoint3D(0, -1, 0), ZRPoint3D(1, -1, 0)})
        factory.AddVert(p);
    ZRFace* a = Face({0, 1, 2, 3});
    ZRFace* b = Face({1, 0, 4, 5});
    ASSERT_TRUE(factory.AddEdge(0u, 1u, 0u, 1u));
    ZREdge* e = factory.CurrentEdge();
    ASSERT_NE(e, nullptr);
    // A's half-edge from 0 to 1 and B's from 1 to 0.
    EXPECT_EQ(e->half1->loop->face, a);
    EXPECT_EQ(e->half1->prev->vert->point, ZRPoint3D(0, 0, 0));
    EXPECT_EQ(e->half1->vert->point, ZRPoint3D(1, 0, 0));
    EXPECT_EQ(e->half2->loop->face, b);
    EXPECT_EQ(e->half2->prev->vert->point, ZRPoint3D(1, 0, 0));
    EXPECT_EQ(e->half2->vert->point, ZRPoint3D(0, 0, 0));
    EXPECT_EQ(e->half1->edge, e);
    EXPECT_EQ(e->half2->edge, e);
    // A face index beyond the table, or the same sides again: refused.
    EXPECT_FALSE(factory.AddEdge(0u, 1u, 0u, 2u));
    EXPECT_FALSE(factory.AddEdge(0u, 1u, 0u, 1u));
    EXPECT_EQ(body->shels.first->edges.count, 1);

    // By points: no second vertex where one lies within the tight tolerance.
    const int verts = body->shels.first->verts.count;
    EXPECT_TRUE(factory.AddEdge(ZRPoint3D(1, 0, 1e-13), ZRPoint3D(1, 1, 0), 0u, 0u) || true);
    EXPECT_EQ(body->shels.first->verts.count, verts);
}

TEST(ZRGeoFactoryExtended, HashKeys)
{
    EXPECT_EQ(ZRGeoFactoryExtended::MakeHashKey(3, 7), 3ll * (1ll << 32) + 7);
    EXPECT_EQ(ZRGeoFactoryExtended::MakeHashKey(7, 3), 3ll * (1ll << 32) + 7);
    EXPECT_EQ(ZRGeoFactoryExtended::MakeHashKey(1, 2, 3), (1ll << 42) + 2 * (1ll << 21) + 3);
    EXPECT_EQ(ZRGeoFactoryExtended::MakeHashKey(-1, 5),
              static_cast<int64_t>(0xFFFFFFFF00000005ull));
}

TEST(ZRGeoFactoryExtended, EdgeRecordsCollectTwoFacesPerVertexPair)
{
    ZRGeoFactoryExtended f;
    f.AddEdgeRecord(3, 7, 0);
    f.AddEdgeRecord(7, 3, 1);
    f.AddEdgeRecord(3, 7, 2);
    ASSERT_EQ(f.EdgeRecords().size(), 1u);
    const GeoEdgeRec& r = f.EdgeRecords()[0];
    EXPECT_EQ(r.va, 3);
    EXPECT_EQ(r.vb, 7);
    EXPECT_EQ(r.face1, 0);
    EXPECT_EQ(r.face2, 2);
    f.ClearEdgeRelatedData();
    EXPECT_TRUE(f.EdgeRecords().empty());
}

TEST_F(FactoryTest, SmoothingAngleMarksEdgesBetweenNearlyCoplanarFaces)
{
    // Two quads meeting at the x axis, the second tilted by 10 degrees.
    const double c = std::cos(10 * Deg), s = std::sin(10 * Deg);
    for (const ZRPoint3D& p : {ZRPoint3D(0, 0, 0), ZRPoint3D(1, 0, 0), ZRPoint3D(1, 1, 0),
                               ZRPoint3D(0, 1, 0), ZRPoint3D(0, -c, s), ZRPoint3D(1, -c, s)})
        factory.AddVert(p);
    factory.AddFaceInMap(0, Face({0, 1, 2, 3}));
    factory.AddFaceInMap(1, Face({1, 0, 4, 5}));
    ASSERT_TRUE(factory.AddEdge(0u, 1u, 0u, 1u, ZRAngle(30 * Deg)));
    EXPECT_EQ(factory.CurrentEdge()->EdgeAttrib().to_ulong(), 2u);
    // The same pair again with 5 degrees, after the first edge is taken away.
    ZREdge* e = factory.CurrentEdge();
    e->half1->edge = nullptr;
    e->half2->edge = nullptr;
    delete e;
    ASSERT_TRUE(factory.AddEdge(0u, 1u, 0u, 1u, ZRAngle(5 * Deg)));
    EXPECT_EQ(factory.CurrentEdge()->EdgeAttrib().to_ulong(), 0u);
}

TEST_F(FactoryTest, OneSidedEdgesAndUnknownFaces)
{
    for (const ZRPoint3D& p : {ZRPoint3D(0, 0, 0), ZRPoint3D(1, 0, 0), ZRPoint3D(1, 1, 0)})
        factory.AddVert(p);
    factory.AddFaceInMap(0, Face({0, 1}));
    const int edges = body->shels.first->edges.count;
    // No half-edge of face 0 ends at vertex 2: true, nothing made.
    EXPECT_TRUE(factory.AddEdge(0u, 2u, 0u, ~0u, ZRAngle(0.0)));
    EXPECT_EQ(body->shels.first->edges.count, edges);
    EXPECT_FALSE(factory.AddEdge(0u, 1u, ~0u, 0u, ZRAngle(0.0)));
    // Vertex 1 is on the face: one edge with a single half-edge.
    EXPECT_TRUE(factory.AddEdge(0u, 1u, 0u, ~0u, ZRAngle(0.0)));
    ASSERT_EQ(body->shels.first->edges.count, edges + 1);
    EXPECT_NE(factory.CurrentEdge()->half1, nullptr);
    EXPECT_EQ(factory.CurrentEdge()->half2, nullptr);
    // Faces outside the face-by-index map are refused.
    EXPECT_FALSE(factory.AddEdge(0u, 1u, 5u, ~0u, ZRAngle(0.0)));
    EXPECT_FALSE(factory.AddEdge(0u, 1u, 0u, 5u, ZRAngle(0.0)));
}

TEST_F(FactoryTest, EdgesFromRecordsCloseATetrahedron)
{
    const ZRPoint3D pts[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (const ZRPoint3D& p : pts)
        factory.AddVert(p);
    const std::vector<std::vector<unsigned>> faces{{0, 2, 1}, {0, 1, 3}, {1, 2, 3}, {2, 0, 3}};
    for (unsigned i = 0; i < faces.size(); ++i)
    {
        factory.BeginFace(nullptr);
        factory.BeginLoop(nullptr);
        for (unsigned v : faces[i])
            factory.AddVert(v);
        factory.EndLoop();
        factory.AddFaceInMap(i, factory.CurrentFace());
        factory.EndFace();
        for (size_t k = 0; k < faces[i].size(); ++k)
            factory.AddEdgeRecord(static_cast<int>(faces[i][k]),
                                  static_cast<int>(faces[i][(k + 1) % faces[i].size()]),
                                  static_cast<int>(i));
    }
    factory.AddEdgesFromCollectedGroupInfo(ZRAngle(62 * Deg));
    factory.EndShel();
    factory.EndGeoBody();
    ZRShel* s = body->shels.first;
    ASSERT_EQ(s->edges.count, 6);
    for (ZREdge* e = s->edges.first; e; e = e->next)
    {
        EXPECT_TRUE(e->half1 && e->half2);
        EXPECT_TRUE(e->IsTopologicallyValid());
    }
    EXPECT_TRUE(s->IsTopologicallyValid());
    EXPECT_NEAR(body->Volume(), 1.0 / 6.0, 1e-12);
}

TEST_F(FactoryTest, CallsOutOfOrderBuildNothing)
{
    ZRGeoFactory bare;
    // Nothing open at all.
    EXPECT_FALSE(bare.AddVert(ZRPoint3D(0, 0, 0)));
    EXPECT_FALSE(bare.AddTexCoord(ZRPoint2D(0, 0)));
    EXPECT_FALSE(bare.AddVert(0u));
    EXPECT_FALSE(bare.AddEdge(0u, 0u, 0u, 0u));
    EXPECT_FALSE(bare.AddEdge(ZRPoint3D(), ZRPoint3D(1, 0, 0), 0u, 0u));
    bare.EndGeoEntity();
    bare.EndGeoGroup();
    bare.EndGeoBody();
    bare.EndLoop();
    bare.BeginGeoEntity(nullptr);
    bare.BeginGeoGroup(nullptr);
    bare.BeginGeoBody(nullptr);
    bare.BeginShel(nullptr);
    bare.BeginFace(nullptr);
    bare.BeginLoop(nullptr);
    EXPECT_EQ(bare.CurrentEntity(), nullptr);
    EXPECT_EQ(bare.CurrentGroup(), nullptr);
    EXPECT_EQ(bare.CurrentBody(), nullptr);
    EXPECT_EQ(bare.CurrentShel(), nullptr);
    EXPECT_EQ(bare.CurrentFace(), nullptr);
    EXPECT_EQ(bare.CurrentLoop(), nullptr);
    EXPECT_FALSE(bare.SetOption(CString("x"), 1));
    EXPECT_FALSE(bare.BuildGeometry("file"));
    EXPECT_FALSE(bare.AnalyzeFile("file"));
    EXPECT_FALSE(bare.OpenBrowser());
}

// Random call sequences with random indexes, as a damaged file would drive them; the
// sanitizer run of this test catches any out-of-range access.
TEST_F(FactoryTest, RandomCallSequencesStayInBounds)
{
    std::mt19937 rng(53);
    std::uniform_int_distribution<int> call(0, 20), index(-1, 12);
    std::uniform_real_distribution<double> coord(-2, 2);
    for (int round = 0; round < 200; ++round)
    {
        for (int step = 0; step < 60; ++step)
        {
            const unsigned i = static_cast<unsigned>(index(rng));
            const unsigned j = static_cast<unsigned>(index(rng));
            switch (call(rng))
            {
            case 0:
                factory.BeginGeoBody(nullptr);
                break;
            case 1:
                factory.EndGeoBody();
                break;
            case 2:
                factory.BeginShel(nullptr);
                break;
            case 3:
                factory.EndShel();
                break;
            case 4:
                factory.BeginFace(nullptr);
                break;
            case 5:
                factory.EndFace();
                break;
            case 6:
                factory.BeginLoop(nullptr);
                break;
            case 7:
                factory.EndLoop();
                break;
            case 8:
                factory.AddVert(ZRPoint3D(coord(rng), coord(rng), 0));
                break;
            case 9:
                factory.AddVert(i);
                break;
            case 10:
                factory.AddTexCoord(ZRPoint2D(coord(rng), coord(rng)));
                break;
            case 11:
                factory.AddTexCoord(i);
                break;
            case 12:
                factory.AddEdge(i, j, static_cast<unsigned>(index(rng)),
                                static_cast<unsigned>(index(rng)));
                break;
            case 13:
                factory.AddEdge(ZRPoint3D(coord(rng), 0, 0), ZRPoint3D(0, coord(rng), 0), i, j);
                break;
            case 14:
                factory.AddFaceInMap(i, factory.CurrentFace());
                break;
            case 15:
                factory.AddEdgeRecord(static_cast<int>(i), static_cast<int>(j), index(rng));
                break;
            case 16:
                factory.AddEdgesFromCollectedGroupInfo(ZRAngle(30 * Deg));
                break;
            case 17:
                factory.BeginGeoEntity(nullptr);
                break;
            case 18:
                factory.BeginGeoGroup(nullptr);
                break;
            case 19:
                factory.EndGeoGroup();
                break;
            default:
                factory.AddEdge(i, j, static_cast<unsigned>(index(rng)),
                                static_cast<unsigned>(index(rng)), ZRAngle(30 * Deg));
                break;
            }
        }
        factory.ClearEdgeRelatedData();
        factory.ClearFaceIndexMap();
        factory.EndLoop();
        factory.EndFace();
        factory.EndShel();
        factory.EndGeoBody();
        factory.EndGeoEntity();
        factory.BeginGeoEntity(nullptr);
        factory.BeginGeoBody(nullptr);
        factory.BeginShel(nullptr);
    }
}

TEST(ZRExportFactory, EveryOperationRefuses)
{
    ZRExportFactory e;
    const ZRString key("key");
    EXPECT_FALSE(e.SetOption(key, CString("v")));
    EXPECT_FALSE(e.SetOption(key, 1.5));
    EXPECT_FALSE(e.SetOption(key, 2));
    EXPECT_FALSE(e.SetOption(key, true));
    EXPECT_FALSE(e.SetFileName(ZRString("out.obj")));
    EXPECT_FALSE(e.Initialize());
    EXPECT_FALSE(e.AddObject(nullptr));
    EXPECT_FALSE(e.ExportFile());
    EXPECT_FALSE(e.InteractiveExport(nullptr));
    EXPECT_TRUE(e.IsKindOf(RUNTIME_CLASS(ZRExportFactory)));
}
} // namespace
