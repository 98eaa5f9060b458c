// Scope: edge attributes of bodies (by index, end points, plane, angle, whole set), rounding
// and bevelling of faces and edges with their messages, checked for sound topology, the
// analytic circle of a rounded band and CGAL's volume of the result.
#include "BodyFixture.h"
#include "CgalMesh.h"

#include "GMath.h"
#include "TestRegistryStore.h"
#include "ZRAngle.h"
#include "ZRCube.h"
#include "ZRMessage.h"
#include "ZRModmat.h"
#include "ZRPlane.h"
#include "ZRResourceTable.h"

#include <CGAL/Polygon_mesh_processing/measure.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

using namespace solidtest;
namespace PMP = CGAL::Polygon_mesh_processing;

namespace
{
// Records the texts of the messages shown and answers OK.
class RecordingService : public zr::MessageService
{
public:
    zr::MessageAnswer Show(const zr::MessageRequest& request) override
    {
        texts.push_back(request.text.GetString());
        return zr::MessageAnswer{};
    }
    std::vector<std::string> texts;
};

std::string Text(unsigned id)
{
    std::string text;
    EXPECT_TRUE(zr::FindStringResource(id, text)) << id;
    return text;
}

class EdgeTest : public zr::test::RegistryStoreTest
{
protected:
    void SetUp() override
    {
        RegistryStoreTest::SetUp();
        m_previous = zr::SetMessageService(&messages);
    }
    void TearDown() override
    {
        zr::SetMessageService(m_previous);
        RegistryStoreTest::TearDown();
    }

    static std::unique_ptr<ZRGeoBody> Box(double x, double y, double z)
    {
        auto b = std::make_unique<ZRGeoBody>();
        b->BuildSolid(ZRCube(ZRPoint3D(0, 0, 0), ZRPoint3D(x, y, z)));
        b->Update();
        return b;
    }
    static std::unique_ptr<ZRGeoBody> Cylinder(int n)
    {
        std::vector<ZRPoint3D> pts;
        for (int i = 0; i < n; ++i)
            pts.emplace_back(std::cos(2 * GMath::Pi * i / n), std::sin(2 * GMath::Pi * i / n), 0);
        auto b = std::make_unique<ZRGeoBody>();
        b->BuildSolid(pts.data(), n, 2.0, ZRPoint3D(), ZRPoint3D(0, 0, 1));
        b->Update();
        return b;
    }
    static ZRFace* FaceFacing(const ZRGeoBody& b, const ZRPoint3D& n)
    {
        for (ZRShel* s = b.shels.first; s; s = s->next)
            for (ZRFace* f = s->faces.first; f; f = f->next)
                if ((f->plane.Normal() - n).Length() < 1e-9)
                    return f;
        return nullptr;
    }
    static std::vector<ZRPoint3D> Points(const ZRGeoBody& b)
    {
        std::vector<ZRPoint3D> pts;
        for (ZRShel* s = b.shels.first; s; s = s->next)
            for (ZRVert* v = s->verts.first; v; v = v->next)
                pts.push_back(v->point);
        return pts;
    }
    static int Faces(const ZRGeoBody& b)
    {
        int n = 0;
        for (ZRShel* s = b.shels.first; s; s = s->next)
            n += s->faces.count;
        return n;
    }
    // The index of the edge between the two points (after Index()).
    static unsigned EdgeAt(ZRGeoBody& b, const ZRPoint3D& p, const ZRPoint3D& q)
    {
        b.Index();
        ZREdge* e = b.PickEdge(p, q);
        EXPECT_NE(e, nullptr);
        return e ? e->id : 0;
    }
    static void ExpectCgalVolume(const ZRGeoBody& b)
    {
        CgalMesh mesh;
        ASSERT_TRUE(ToCgalMesh(b, mesh));
        const double reference = PMP::volume(mesh);
        EXPECT_LE(std::abs(b.Volume() - reference), 1e-9 * std::abs(reference));
    }

    RecordingService messages;

private:
    zr::MessageService* m_previous = nullptr;
};

TEST_F(EdgeTest, FlagsByIndexPlanePointsAndTheWholeSet)
{
    auto box = Box(2, 3, 4);
    box->SetEdgeAttrib(std::bitset<32>(0x55));
    box->SetEdgeFlag(static_cast<unsigned>(-1), static_cast<ZREdgeFlags>(-1));
    for (ZREdge* e = box->shels.first->edges.first; e; e = e->next)
        EXPECT_TRUE(e->attribs.none());
    EXPECT_FALSE(box->IsGenerated());

    // By index: exactly that edge, only the bit asked for.
    const unsigned top = EdgeAt(*box, ZRPoint3D(0, 0, 4), ZRPoint3D(2, 0, 4));
    box->SetEdgeFlag(top, ZREdgeOnEdge);
    int marked = 0;
    for (ZREdge* e = box->shels.first->edges.first; e; e = e->next)
        marked += e->attribs.any();
    EXPECT_EQ(marked, 1);
    EXPECT_EQ(box->PickEdge(ZRPoint3D(0, 0, 4), ZRPoint3D(2, 0, 4))->attribs.to_ulong(), 4ul);

    // By plane, in the frame m places the body in: the four edges of the top at z = 5.
    ZRModmat up;
    up.Translate(0, 0, 1, false);
    box->SetEdgeFlag(ZRPlane(0, 0, 1, -5), up, ZREdgeProfile);
    marked = 0;
    for (ZREdge* e = box->shels.first->edges.first; e; e = e->next)
        marked += e->IsEdgeProfile();
    EXPECT_EQ(marked, 4);

    // By end points in either order; only the first match with firstOnly.
    box->SetEdgeFlag(ZRPoint3D(2, 3, 1), ZRPoint3D(2, 3, 5), up, ZREdgeInvisible, 1e-9, true);
    EXPECT_TRUE(box->PickEdge(ZRPoint3D(2, 3, 0), ZRPoint3D(2, 3, 4))->IsEdgeInvisible());

    // The last edge's set.
    std::bitset<32> last(0xFF);
    EXPECT_TRUE(box->CalcEdgeAttrib(last));
    EXPECT_EQ(last, box->shels.first->edges.last->attribs);
    ZRGeoBody empty;
    std::bitset<32> untouched(0x3);
    EXPECT_TRUE(empty.CalcEdgeAttrib(untouched));
    EXPECT_EQ(untouched.to_ulong(), 3ul);

    // A bit outside the set changes nothing.
    const std::bitset<32> before = box->shels.first->edges.first->attribs;
    try
    {
        box->SetEdgeFlag(static_cast<unsigned>(-1), static_cast<ZREdgeFlags>(32));
        ADD_FAILURE() << "no error for bit 32";
    }
    catch (const std::out_of_range& e)
    {
        EXPECT_STREQ(e.what(), "invalid bitset<32> position");
    }
    EXPECT_EQ(box->shels.first->edges.first->attribs, before);
}

TEST_F(EdgeTest, FlagsByAngleMarkOnlyFlatTransitions)
{
    const ZRAngle thirty = ZRAngle().SetDeg(30, false);
    auto box = Box(1, 1, 1);
    box->SetEdgeFlag(thirty, ZREdgeProfile);
    for (ZREdge* e = box->shels.first->edges.first; e; e = e->next)
        EXPECT_FALSE(e->IsEdgeProfile());

    auto cyl = Cylinder(24);
    cyl->SetEdgeFlag(thirty, ZREdgeProfile);
    int sides = 0;
    for (ZREdge* e = cyl->shels.first->edges.first; e; e = e->next)
    {
        const bool vertical = std::abs(e->half1->vert->point.z - e->half2->vert->point.z) > 1.0;
        EXPECT_EQ(e->IsEdgeProfile(), vertical);
        sides += vertical;
    }
    EXPECT_EQ(sides, 24);
}

TEST_F(EdgeTest, FilletFaceRoundsTheTopOfABox)
{
    auto box = Box(10, 8, 5);
    const double volume = box->Volume();
    ZRFace* top = FaceFacing(*box, ZRPoint3D(0, 0, 1));
    ASSERT_NE(top, nullptr);
    ASSERT_TRUE(box->FilletFace(top, 1.0, 1e8, 8));
    EXPECT_TRUE(messages.texts.empty());
    // Seven steps of four faces each.
    EXPECT_EQ(Faces(*box), 6 + 7 * 4);
    ExpectSound(*box);
    ExpectCgalVolume(*box);
    // The top keeps its plane and is 1 smaller on every side.
    ZRFace* after = FaceFacing(*box, ZRPoint3D(0, 0, 1));
    ASSERT_NE(after, nullptr);
    ZRCube topBox;
    for (ZRHalf* h : after->loops.first->Halves())
        topBox.Update(h->vert->point);
    EXPECT_NEAR(topBox.min.x, 1, 1e-12);
    EXPECT_NEAR(topBox.min.y, 1, 1e-12);
    EXPECT_NEAR(topBox.max.x, 9, 1e-12);
    EXPECT_NEAR(topBox.max.y, 7, 1e-12);
    EXPECT_NEAR(topBox.max.z, 5, 1e-12);
    // Every vertex of the band lies on the circle of radius 1 whose centre line runs 1 inside
    // the top and 1 inside the side face next to it.
    int band = 0;
    for (const ZRPoint3D& p : Points(*box))
    {
        if (p.z < 4 - 1e-9)
            continue;
        ++band;
        const double dz = p.z - 4;
        const double dx = p.x < 5 ? 1 - p.x : p.x - 9;
        const double dy = p.y < 4 ? 1 - p.y : p.y - 7;
        EXPECT_NEAR(std::hypot(dx, dz), 1.0, 1e-9);
        EXPECT_NEAR(std::hypot(dy, dz), 1.0, 1e-9);
    }
    EXPECT_EQ(band, 4 * 8);
    // The round is smooth, its ends too; the vertical box edges stay hard.
    EXPECT_TRUE(box->PickEdge(ZRPoint3D(10, 0, 0), ZRPoint3D(10, 0, 4))->IsEdgeHard());
    int smooth = 0;
    for (ZREdge* e = box->shels.first->edges.first; e; e = e->next)
        smooth += e->IsEdgeProfile();
    EXPECT_EQ(smooth, 4 * 8 + 4 * 7);
    EXPECT_LT(box->Volume(), volume);
    EXPECT_FALSE(box->IsGenerated());
}

TEST_F(EdgeTest, FilletFaceAdaptsTheStepsToTheDeviation)
{
    auto box = Box(10, 8, 5);
    ASSERT_TRUE(box->FilletFace(FaceFacing(*box, ZRPoint3D(0, 0, 1)), 1.0, 0.01, 8));
    EXPECT_EQ(Faces(*box), 6 + 159 * 4);
    ExpectSound(*box);
    ExpectCgalVolume(*box);
}

TEST_F(EdgeTest, FilletFaceByIndicesFindsTheCommonFace)
{
    auto box = Box(4, 4, 2);
    unsigned edges[2] = {EdgeAt(*box, ZRPoint3D(0, 0, 2), ZRPoint3D(4, 0, 2)),
                         EdgeAt(*box, ZRPoint3D(4, 0, 2), ZRPoint3D(4, 4, 2))};
    ASSERT_TRUE(box->FilletFace(0.5, 1e8, 3, edges, 2));
    EXPECT_EQ(Faces(*box), 6 + 2 * 4);
    ExpectSound(*box);
    ExpectCgalVolume(*box);
    // The mode of FilletEdges that rounds the whole face.
    auto other = Box(4, 4, 2);
    unsigned more[2] = {EdgeAt(*other, ZRPoint3D(0, 0, 0), ZRPoint3D(4, 0, 0)),
                        EdgeAt(*other, ZRPoint3D(0, 0, 0), ZRPoint3D(0, 4, 0))};
    ASSERT_TRUE(other->FilletEdges(0.5, 1e8, 3, more, 2, 1));
    EXPECT_EQ(Faces(*other), 6 + 2 * 4);
    EXPECT_NE(FaceFacing(*other, ZRPoint3D(0, 0, -1)), nullptr);
    ExpectSound(*other);
}

TEST_F(EdgeTest, FilletFaceRefusalsLeaveTheBodyAlone)
{
    struct Case
    {
        const char* what;
        double radius, deviation;
    } cases[] = {
        {"radius beyond the side faces", 2.0, 1e8},
        {"radius beyond the middle of the face", 0.9, 1e8},
        {"deviation of zero", 0.5, 0.0},
        {"negative deviation", 0.5, -1.0},
    };
    for (const Case& c : cases)
    {
        messages.texts.clear();
        auto box = Box(c.radius < 1 ? 1.5 : 10, 10, 1);
        const std::vector<ZRPoint3D> before = Points(*box);
        EXPECT_FALSE(
            box->FilletFace(FaceFacing(*box, ZRPoint3D(0, 0, 1)), c.radius, c.deviation, 8))
            << c.what;
        ASSERT_EQ(messages.texts.size(), 1u) << c.what;
        EXPECT_EQ(messages.texts[0], Text(3139)) << c.what;
        EXPECT_EQ(Faces(*box), 6) << c.what;
        const std::vector<ZRPoint3D> after = Points(*box);
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < after.size(); ++i)
            EXPECT_EQ(after[i], before[i]) << c.what;
    }
}

TEST_F(EdgeTest, SelectionsWithoutACommonFaceAreRefused)
{
    auto box = Box(2, 2, 2);
    unsigned edges[2] = {EdgeAt(*box, ZRPoint3D(0, 0, 2), ZRPoint3D(2, 0, 2)),
                         EdgeAt(*box, ZRPoint3D(0, 2, 0), ZRPoint3D(2, 2, 0))};
    const std::vector<ZRPoint3D> before = Points(*box);
    EXPECT_FALSE(box->ChamferEdges(0.2, 0.2, edges, 2, false));
    EXPECT_FALSE(box->FilletEdges(0.2, 1e8, 2, edges, 2, 0));
    EXPECT_FALSE(box->FilletFace(0.2, 1e8, 2, edges, 2));
    EXPECT_FALSE(box->ChamferFace(0.2, 0.2, edges, 2));
    ASSERT_EQ(messages.texts.size(), 4u);
    for (const std::string& t : messages.texts)
        EXPECT_EQ(t, Text(3517));
    EXPECT_EQ(Faces(*box), 6);
    EXPECT_EQ(Points(*box), before);
    // Every edge of the body has no face in common either.
    messages.texts.clear();
    unsigned all = static_cast<unsigned>(-1);
    EXPECT_FALSE(box->FilletEdges(0.2, 1e8, 2, &all, 1, 0));
    EXPECT_EQ(messages.texts.size(), 1u);
}

TEST_F(EdgeTest, ChamferAndFilletSingleEdges)
{
    auto box = Box(4, 4, 2);
    unsigned edges[2] = {EdgeAt(*box, ZRPoint3D(0, 0, 2), ZRPoint3D(4, 0, 2)),
                         EdgeAt(*box, ZRPoint3D(0, 4, 2), ZRPoint3D(4, 4, 2))};
    ASSERT_TRUE(box->ChamferEdges(0.5, 0.5, edges, 2, false));
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_EQ(Faces(*box), 8);
    ExpectSound(*box);
    EXPECT_NEAR(box->Volume(), 32 - 2 * 0.125 * 4, 1e-9);
    ExpectCgalVolume(*box);

    auto round = Box(4, 4, 2);
    unsigned one = EdgeAt(*round, ZRPoint3D(0, 0, 2), ZRPoint3D(4, 0, 2));
    ASSERT_TRUE(round->FilletEdges(0.5, 1e8, 3, &one, 1, 0));
    EXPECT_EQ(Faces(*round), 6 + 3);
    ExpectSound(*round);
    ExpectCgalVolume(*round);
    // The facets touch the quarter circle from outside: a little less comes off than the
    // round would take.
    const double corner = 0.25 - GMath::Pi * 0.25 / 4;
    EXPECT_GT(round->Volume(), 32 - 4 * corner);
    EXPECT_LT(round->Volume(), 32 - 3 * corner);

    // Two edges of the top: both rounded alike.
    auto both = Box(4, 4, 2);
    unsigned pair[2] = {EdgeAt(*both, ZRPoint3D(0, 0, 2), ZRPoint3D(4, 0, 2)),
                        EdgeAt(*both, ZRPoint3D(0, 4, 2), ZRPoint3D(4, 4, 2))};
    ASSERT_TRUE(both->FilletEdges(0.5, 1e8, 3, pair, 2, 0));
    EXPECT_EQ(Faces(*both), 6 + 2 * 3);
    ExpectSound(*both);
    EXPECT_NEAR(32 - both->Volume(), 2 * (32 - round->Volume()), 1e-9);

    // An edge whose cut does not fit its faces.
    messages.texts.clear();
    auto small = Box(1, 1, 1);
    unsigned e = EdgeAt(*small, ZRPoint3D(0, 0, 1), ZRPoint3D(1, 0, 1));
    EXPECT_FALSE(small->ChamferEdges(2.0, 2.0, &e, 1, false));
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0], Text(3119));
    e = EdgeAt(*small, ZRPoint3D(0, 0, 1), ZRPoint3D(1, 0, 1));
    EXPECT_FALSE(small->FilletEdges(2.0, 1e8, 2, &e, 1, 0));
    ASSERT_EQ(messages.texts.size(), 2u);
    EXPECT_EQ(messages.texts[1], Text(3216));
    EXPECT_EQ(Faces(*small), 6);
}

TEST_F(EdgeTest, ChamferFaceBevelsTheOutline)
{
    auto box = Box(4, 4, 2);
    unsigned edges[2] = {EdgeAt(*box, ZRPoint3D(0, 0, 2), ZRPoint3D(4, 0, 2)),
                         EdgeAt(*box, ZRPoint3D(4, 0, 2), ZRPoint3D(4, 4, 2))};
    ASSERT_TRUE(box->ChamferEdges(0.5, 0.5, edges, 2, true));
    EXPECT_EQ(Faces(*box), 10);
    ExpectSound(*box);
    ExpectCgalVolume(*box);
    // 4 x 4 x 1.5 below the bevel, the frustum from 4 x 4 to 3 x 3 in 0.5 above.
    EXPECT_NEAR(box->Volume(), 24 + 0.5 / 3 * (16 + 9 + 12), 1e-9);

    struct Case
    {
        const char* what;
        double inset, depth;
        unsigned message;
    } cases[] = {
        {"inset past the middle", 3.0, 0.5, 3264},
        {"depth past the bottom", 0.5, 3.0, 3847},
    };
    for (const Case& c : cases)
    {
        messages.texts.clear();
        auto b = Box(4, 4, 2);
        unsigned e2[2] = {EdgeAt(*b, ZRPoint3D(0, 0, 2), ZRPoint3D(4, 0, 2)),
                          EdgeAt(*b, ZRPoint3D(4, 0, 2), ZRPoint3D(4, 4, 2))};
        const std::vector<ZRPoint3D> before = Points(*b);
        EXPECT_FALSE(b->ChamferFace(c.inset, c.depth, e2, 2)) << c.what;
        ASSERT_EQ(messages.texts.size(), 1u) << c.what;
        EXPECT_EQ(messages.texts[0], Text(c.message)) << c.what;
        EXPECT_EQ(Points(*b), before) << c.what;
    }
}

TEST_F(EdgeTest, ConstructorsRoundTheirCaps)
{
    // A prism with both caps rounded and a section stack with a rounded top.
    const ZRPoint3D square[4] = {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}};
    ZRGeoBody prism(nullptr, square, 4, 2.0, ZRPoint3D(), ZRPoint3D(0, 0, 1), false,
                    static_cast<ZREdgeFlags>(-1), 0.5, 0.5, 1e8, 4, 1e8, 4);
    EXPECT_EQ(Faces(prism), 6 + 2 * 3 * 4);
    ExpectSound(prism);
    ExpectCgalVolume(prism);

    const ZRPolygon s0 = Rect(0, 0, 3, 3), s1 = Rect(0, 0, 3, 3);
    double heights[2] = {0, 2};
    double top = 0.5, bottom = 0;
    ZRGeoBody stack(nullptr, {&s0, &s1}, heights, ZRPoint3D(), top, bottom, ZRPoint3D(0, 0, 1),
                    false, static_cast<ZREdgeFlags>(-1), 1e8, 3, 0, 0, true);
    EXPECT_EQ(top, 0.5);
    EXPECT_EQ(Faces(stack), 6 + 2 * 4);
    ExpectSound(stack);
    ExpectCgalVolume(stack);

    // A radius the cap cannot take comes back 0, the body as built.
    double big = 5, none = 0;
    ZRGeoBody failed(nullptr, {&s0, &s1}, heights, ZRPoint3D(), big, none, ZRPoint3D(0, 0, 1),
                     false, static_cast<ZREdgeFlags>(-1), 1e8, 3, 0, 0, true);
    EXPECT_EQ(big, 0);
    EXPECT_EQ(Faces(failed), 6);
    EXPECT_NEAR(failed.Volume(), 18, 1e-9);
}
} // namespace
