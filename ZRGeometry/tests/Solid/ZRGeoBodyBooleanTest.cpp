// The solid Boolean: containment answers and codes, the general road on touching and
// coplanar boxes, open shells, the planar road of single-face bodies and the lamina road.
#include "BodyFixture.h"

#include "Solid/BoolPolySet.h"
#include "Solid/ZRGeoBody.h"
#include "ZRContour2D.h"
#include "ZRCube.h"
#include "ZRException.h"
#include "ZRGeoGroup.h"
#include "ZRAngle.h"
#include "ZRModmat.h"

#include <memory>
#include <string>

using namespace solidtest;

namespace
{
std::unique_ptr<ZRGeoBody> Box(double x0, double y0, double z0, double x1, double y1, double z1)
{
    auto b = std::make_unique<ZRGeoBody>();
    b->BuildSolid(ZRCube(ZRPoint3D(x0, y0, z0), ZRPoint3D(x1, y1, z1)));
    b->Update();
    return b;
}

// A box without its top face: an open shell of five faces.
std::unique_ptr<ZRGeoBody> LidlessBox(double x0, double y0, double z0, double x1, double y1,
                                      double z1)
{
    const ZRPoint3D c[8] = {{x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0},
                            {x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}};
    const int faces[5][4] = {{3, 2, 1, 0}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
    zr::boolpoly::PolySet set;
    for (const auto& f : faces)
    {
        zr::boolpoly::Poly p;
        for (int k : f)
            p.pts.push_back(c[k]);
        zr::boolpoly::PlaneOf(p.pts, p.n, p.w);
        set.push_back(p);
    }
    auto b = std::make_unique<ZRGeoBody>();
    zr::boolpoly::Build(*b, set, 1e-7);
    b->Update();
    return b;
}

int BoolRun(ZRGeoBody& a, ZRGeoBody& b, BOOLEANOP op, bool* ok = nullptr)
{
    int code = 0;
    const ZRModmat id;
    const bool answer = a.Boolean(&b, op, code, id, id);
    if (ok)
        *ok = answer;
    return code;
}

int ShellCount(const ZRGeoBody& b)
{
    int n = 0;
    for (ZRShel* s = b.shels.first; s; s = s->next)
        ++n;
    return n;
}

bool SameCube(const ZRCube& x, const ZRCube& y)
{
    return (x.min - y.min).Length() < 1e-9 && (x.max - y.max).Length() < 1e-9;
}
} // namespace

TEST(ZRGeoBodyBoolean, ContainmentRoadCodesAndResults)
{
    {
        // Apart: addition and subtraction change nothing (3812), intersection empties (3810).
        const BOOLEANOP ops[3] = {BOOLEANOP_UNION, BOOLEANOP_INTERSECTION, BOOLEANOP_SUBTRACTION};
        const int codes[3] = {3812, 3810, 3812};
        for (int i = 0; i < 3; ++i)
        {
            auto a = Box(0, 0, 0, 1, 1, 1), b = Box(3, 0, 0, 4, 1, 1);
            bool ok = false;
            EXPECT_EQ(BoolRun(*a, *b, ops[i], &ok), codes[i]);
            EXPECT_TRUE(ok);
            EXPECT_NEAR(a->Volume(), 1.0, 1e-12);
            EXPECT_TRUE(SameCube(a->CalcExtents(), ZRCube(ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1))));
        }
    }
    {
        // A inside a larger B.
        auto a = Box(1, 1, 1, 2, 2, 2), b = Box(0, 0, 0, 4, 4, 4);
        EXPECT_EQ(BoolRun(*a, *b, BOOLEANOP_UNION), 0);
        EXPECT_NEAR(a->Volume(), 64.0, 1e-9);
        auto c = Box(1, 1, 1, 2, 2, 2);
        EXPECT_EQ(BoolRun(*c, *b, BOOLEANOP_INTERSECTION), 0);
        EXPECT_NEAR(c->Volume(), 1.0, 1e-12);
        auto d = Box(1, 1, 1, 2, 2, 2);
        EXPECT_EQ(BoolRun(*d, *b, BOOLEANOP_SUBTRACTION), 3810);
    }
    {
        // A small box strictly inside, subtracted: a second, everted shell.
        auto a = Box(0, 0, 0, 4, 4, 4), b = Box(1, 1, 1, 2, 3, 2);
        bool ok = false;
        EXPECT_EQ(BoolRun(*a, *b, BOOLEANOP_SUBTRACTION, &ok), 0);
        EXPECT_TRUE(ok);
        EXPECT_EQ(ShellCount(*a), 2);
        EXPECT_NEAR(a->Volume(), 64.0 - 2.0, 1e-9);
        ExpectSound(*a);
        EXPECT_EQ(a->Contain(ZRPoint3D(1.5, 2, 1.5)), -1);
        EXPECT_EQ(a->Contain(ZRPoint3D(3.5, 3.5, 3.5)), 1);
    }
    {
        // Inside, touching the outside at one corner: nothing to do.
        auto c = Box(0, 0, 0, 4, 4, 4), d = Box(-1, -1, -1, 0, 0, 0);
        bool ok = false;
        EXPECT_EQ(BoolRun(*c, *d, BOOLEANOP_SUBTRACTION, &ok), 3812);
        EXPECT_NEAR(c->Volume(), 64.0, 1e-9);
    }
}

TEST(ZRGeoBodyBoolean, OpenShellsFollowTheirRules)
{
    auto a = LidlessBox(0, 0, 0, 2, 2, 2), b = LidlessBox(1, 1, 1, 3, 3, 3);
    ASSERT_TRUE(a->shels.first && a->shels.first->IsOpen());
    bool ok = true;
    EXPECT_EQ(BoolRun(*a, *b, BOOLEANOP_UNION, &ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_NE(std::string(ZRException::Get_Report())
                  .find("aBDYOPBOOLEAN::Boolean - Addition of open shell(s) is not supported."),
              std::string::npos);
    EXPECT_EQ(a->shels.first->faces.count, 5);
    BoolRun(*a, *b, BOOLEANOP_INTERSECTION, &ok);
    EXPECT_FALSE(ok);
    EXPECT_NE(std::string(ZRException::Get_Report())
                  .find("aBDYOPBOOLEAN::Boolean - Intersection of two open shells is not "
                        "possible."),
              std::string::npos);
    BoolRun(*a, *b, BOOLEANOP_SUBTRACTION, &ok);
    EXPECT_TRUE(ok);
    // The corner of the first box inside the second is cut away: its faces lose a 1x1 square
    // each on the three sides that meet at (2, 2, 2)... of which the top is open.
    EXPECT_NEAR(a->SurfaceArea(), 5 * 4.0 - 2 * 1.0, 1e-9);
}

namespace
{
struct GeneralCase
{
    const char* name;
    ZRCube b;
    double vUnion, vInter, vDiff;
    int shellsUnion;
    int genusDiff;
};
} // namespace

TEST(ZRGeoBodyBoolean, GeneralRoadOnTouchingAndCoplanarBoxes)
{
    // A is the box 0..2 in every axis.
    const GeneralCase cases[] = {
        {"corner overlap", ZRCube(ZRPoint3D(1, 1, 1), ZRPoint3D(3, 3, 3)), 15, 1, 7, 1, 0},
        {"through a face", ZRCube(ZRPoint3D(0.5, 0.5, 1), ZRPoint3D(1.5, 1.5, 3)), 9, 1, 7, 1, 0},
        {"through the body", ZRCube(ZRPoint3D(0.5, 0.5, -1), ZRPoint3D(1.5, 1.5, 3)), 10, 2, 6, 1, 1},
        {"shared face", ZRCube(ZRPoint3D(2, 0, 0), ZRPoint3D(4, 2, 2)), 16, 0, 8, 1, 0},
        {"shared part of a face", ZRCube(ZRPoint3D(2, 0.5, 0.5), ZRPoint3D(3, 1.5, 1.5)), 9, 0, 8, 1, 0},
        {"shared edge", ZRCube(ZRPoint3D(2, 2, 0), ZRPoint3D(4, 4, 2)), 16, 0, 8, 2, 0},
        {"coplanar sides, same way", ZRCube(ZRPoint3D(1, 0, 0), ZRPoint3D(3, 2, 1)), 10, 2, 6, 1, 0},
        {"coplanar step", ZRCube(ZRPoint3D(1, 1, 0), ZRPoint3D(3, 3, 1)), 11, 1, 7, 1, 0},
        {"flush slot", ZRCube(ZRPoint3D(0.5, -1, 1), ZRPoint3D(1.5, 3, 2)), 10, 2, 6, 1, 0},
        {"notch at an edge", ZRCube(ZRPoint3D(1, 1, -1), ZRPoint3D(3, 3, 3)), 22, 2, 6, 1, 0},
    };
    for (const GeneralCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const BOOLEANOP ops[3] = {BOOLEANOP_UNION, BOOLEANOP_INTERSECTION, BOOLEANOP_SUBTRACTION};
        const double volumes[3] = {c.vUnion, c.vInter, c.vDiff};
        for (int i = 0; i < 3; ++i)
        {
            SCOPED_TRACE(i);
            auto a = Box(0, 0, 0, 2, 2, 2);
            auto b = Box(c.b.min.x, c.b.min.y, c.b.min.z, c.b.max.x, c.b.max.y, c.b.max.z);
            bool ok = false;
            const int code = BoolRun(*a, *b, ops[i], &ok);
            EXPECT_TRUE(ok);
            if (volumes[i] == 0.0)
            {
                // Touching without overlap: the intersection is empty.
                EXPECT_EQ(code, 3810);
                continue;
            }
            EXPECT_NEAR(a->Volume(), volumes[i], 1e-9);
            ExpectSound(*a, i == 2 ? c.genusDiff : 0);
            if (i == 0)
            {
                EXPECT_EQ(ShellCount(*a), c.shellsUnion);
            }
            // The operand is untouched.
            EXPECT_NEAR(b->Volume(), (c.b.max.x - c.b.min.x) * (c.b.max.y - c.b.min.y) *
                                         (c.b.max.z - c.b.min.z),
                        1e-12);
        }
    }
}

TEST(ZRGeoBodyBoolean, CornerToCornerContactIsApart)
{
    // Touching at one corner only: nothing overlaps, so nothing changes (or nothing is left).
    const BOOLEANOP ops[3] = {BOOLEANOP_UNION, BOOLEANOP_INTERSECTION, BOOLEANOP_SUBTRACTION};
    const int codes[3] = {3812, 3810, 3812};
    for (int i = 0; i < 3; ++i)
    {
        auto a = Box(0, 0, 0, 2, 2, 2), b = Box(2, 2, 2, 3, 3, 3);
        bool ok = false;
        EXPECT_EQ(BoolRun(*a, *b, ops[i], &ok), codes[i]);
        EXPECT_TRUE(ok);
        EXPECT_NEAR(a->Volume(), 8.0, 1e-12);
        ExpectSound(*a);
    }
}

TEST(ZRGeoBodyBoolean, ResultsAreInThisBodysOwnCoordinates)
{
    // This body placed 10 along x; the other given in world coordinates.
    auto a = Box(0, 0, 0, 2, 2, 2), b = Box(11, 1, 1, 13, 3, 3);
    ZRModmat own;
    own.Translate(10, 0, 0, false);
    const ZRModmat id;
    int code = 0;
    ASSERT_TRUE(a->Boolean(b.get(), BOOLEANOP_INTERSECTION, code, own, id));
    const ZRCube& e = a->CalcExtents();
    EXPECT_TRUE(SameCube(e, ZRCube(ZRPoint3D(1, 1, 1), ZRPoint3D(2, 2, 2))));
}

TEST(ZRGeoBodyBoolean, PlanarRoadKeepsFractionsAndThePlane)
{
    // Two single-face bodies in the plane z = 3 overlapping in a square.
    auto a = std::make_unique<ZRGeoBody>(), b = std::make_unique<ZRGeoBody>();
    a->BuildSingleFaceBody(Rect(0, 0, 12.5, 12.5, 3));
    b->BuildSingleFaceBody(Rect(6.25, 6.25, 20, 20, 3));
    a->Update();
    b->Update();
    ASSERT_EQ(BoolRun(*a, *b, BOOLEANOP_UNION), 0);
    ASSERT_TRUE(a->IsSingleFaceBody());
    ZRFace* f = a->shels.first->faces.first;
    ASSERT_EQ(f->loops.count, 1);
    std::vector<ZRPoint3D> pts;
    for (ZRHalf* h : f->loops.first->Halves())
        pts.push_back(h->vert->point);
    EXPECT_EQ(pts.size(), 8u);
    bool has125 = false;
    for (const ZRPoint3D& p : pts)
    {
        EXPECT_EQ(p.z, 3.0);
        has125 = has125 || (p.x == 12.5 && p.y == 6.25);
    }
    EXPECT_TRUE(has125);
}

TEST(ZRGeoBodyBoolean, LaminaRoadInTheLaminasPlane)
{
    // Tilted laminas: the unit squares at the origin and at (0.5, 0.5) in a rotated plane.
    ZRModmat tilt;
    tilt.Rotate(ZRPoint3D(1, 2, 3), ZRAngle(0.7), false);
    tilt.Translate(100000, -3, 7, true);
    auto make = [&tilt](double x0, double y0, double x1, double y1)
    {
        auto b = std::make_unique<ZRGeoBody>(nullptr, Rect(x0, y0, x1, y1));
        b->XForm(tilt, true);
        b->Update();
        return b;
    };
    const BOOLEANOP ops[3] = {BOOLEANOP_UNION, BOOLEANOP_INTERSECTION, BOOLEANOP_SUBTRACTION};
    const double areas[3] = {1.75, 0.25, 0.75};
    for (int i = 0; i < 3; ++i)
    {
        auto a = make(0, 0, 1, 1), b = make(0.5, 0.5, 1.5, 1.5);
        bool ok = false;
        BoolRun(*a, *b, ops[i], &ok);
        ASSERT_TRUE(ok);
        EXPECT_TRUE(a->IsLamina());
        // Both faces of the sheet count.
        EXPECT_NEAR(a->SurfaceArea(), 2 * areas[i], 1e-8);
        // Corners of the sources come back exactly.
        ZRPoint3D corner;
        tilt.XFormPnt(ZRPoint3D(0, 0, 0), corner);
        if (i != 1)
        {
            EXPECT_TRUE(a->shels.first->FindVert(corner) != nullptr);
        }
        for (ZRShel* s = a->shels.first; s; s = s->next)
            for (ZRVert* v = s->verts.first; v; v = v->next)
            {
                ZRPoint3D local;
                ZRModmat(!tilt).XFormPnt(v->point, local);
                EXPECT_NEAR(local.z, 0.0, 1e-8);
            }
    }
    {
        // Apart laminas do not unite.
        auto a = make(0, 0, 1, 1), b = make(3, 3, 4, 4);
        bool ok = true;
        BoolRun(*a, *b, BOOLEANOP_UNION, &ok);
        EXPECT_FALSE(ok);
        EXPECT_NEAR(a->SurfaceArea(), 2.0, 1e-9);
    }
}

TEST(ZRGeoBodyBoolean, LaminaMinusACrossingSolid)
{
    auto a = std::make_unique<ZRGeoBody>(nullptr, Rect(0, 0, 4, 4, 1));
    a->Update();
    auto b = Box(1, 1, 0, 2, 3, 2);
    bool ok = false;
    BoolRun(*a, *b, BOOLEANOP_SUBTRACTION, &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(a->IsLamina());
    EXPECT_NEAR(a->SurfaceArea(), 2 * (16.0 - 2.0), 1e-9);
    auto c = std::make_unique<ZRGeoBody>(nullptr, Rect(0, 0, 4, 4, 1));
    c->Update();
    BoolRun(*c, *b, BOOLEANOP_INTERSECTION, &ok);
    ASSERT_TRUE(ok);
    EXPECT_NEAR(c->SurfaceArea(), 2 * 2.0, 1e-9);
}

TEST(ZRGeoBodyBoolean, RefusalsLeaveBothBodiesAsTheyWere)
{
    {
        // Marked broken without the two-sided flag: refused.
        auto a = Box(0, 0, 0, 2, 2, 2), b = Box(1, 1, 1, 3, 3, 3);
        a->SetFlag(ZRGeoBody::FlagBroken, true);
        bool ok = true;
        EXPECT_EQ(BoolRun(*a, *b, BOOLEANOP_UNION, &ok), 0);
        EXPECT_FALSE(ok);
        EXPECT_NEAR(a->Volume(), 8.0, 1e-12);
        // Broken and two-sided with a clean scan: carried out.
        a->SetFlag(ZRGeoBody::FlagTwoSided, true);
        EXPECT_EQ(BoolRun(*a, *b, BOOLEANOP_UNION, &ok), 0);
        EXPECT_TRUE(ok);
        EXPECT_NEAR(a->Volume(), 15.0, 1e-9);
    }
    {
        // An empty body, a lamina second operand of a solid, and other geometry are refused.
        auto a = Box(0, 0, 0, 2, 2, 2);
        ZRGeoBody empty;
        bool ok = true;
        BoolRun(*a, empty, BOOLEANOP_UNION, &ok);
        EXPECT_FALSE(ok);
        ZRGeoBody sheet(nullptr, Rect(0, 0, 1, 1, 1));
        BoolRun(*a, sheet, BOOLEANOP_SUBTRACTION, &ok);
        EXPECT_FALSE(ok);
        EXPECT_NEAR(a->Volume(), 8.0, 1e-12);
        ZRGeoBase other;
        int code = 0;
        const ZRModmat id;
        EXPECT_FALSE(a->Boolean(&other, BOOLEANOP_UNION, code, id, id));
    }
}

TEST(ZRGeoBodyBoolean, GroupChildrenInTurnUntilACode)
{
    // Two boxes cut in turn; a third child apart would report 3812 and stop there.
    auto a = Box(0, 0, 0, 4, 2, 2);
    ZRGeoGroup group;
    group.Insert(Box(-1, -1, 1, 1, 3, 3).release(), nullptr, false);
    group.Insert(Box(3, -1, 1, 5, 3, 3).release(), nullptr, false);
    group.Insert(Box(10, 10, 10, 11, 11, 11).release(), nullptr, false);
    group.Insert(Box(1.5, -1, -1, 2.5, 3, 3).release(), nullptr, false);
    int code = 0;
    const ZRModmat id;
    EXPECT_TRUE(a->Boolean(&group, BOOLEANOP_SUBTRACTION, code, id, id));
    EXPECT_EQ(code, 3812);
    EXPECT_NEAR(a->Volume(), 16.0 - 2.0 - 2.0, 1e-9);
    ExpectSound(*a);
}

TEST(ZRGeoBodyBoolean, EdgesKeepTheirAttributesAndCutsHaveNone)
{
    // Every edge of A carries bit 3; B's edges and the cut lines carry nothing.
    auto a = Box(0, 0, 0, 2, 2, 2), b = Box(1, 1, 1, 3, 3, 3);
    for (ZREdge* e = a->shels.first->edges.first; e; e = e->next)
        e->SetEdgeAttrib(3);
    ASSERT_EQ(BoolRun(*a, *b, BOOLEANOP_UNION), 0);
    int flagged = 0, plain = 0;
    for (ZREdge* e = a->shels.first->edges.first; e; e = e->next)
        (e->EdgeAttrib(3) ? flagged : plain) += 1;
    // A's nine untouched edges and the three shortened at the corner inside B.
    EXPECT_EQ(flagged, 12);
    // B's nine edges outside A, three shortened ones, and six cut lines.
    EXPECT_EQ(plain, 18);
    EXPECT_EQ(a->PickEdge(ZRPoint3D(2, 1, 1), ZRPoint3D(2, 1, 2))->EdgeAttrib(3), false);
    EXPECT_EQ(a->PickEdge(ZRPoint3D(0, 0, 0), ZRPoint3D(2, 0, 0))->EdgeAttrib(3), true);
}

TEST(ZRGeoBodyBoolean, OptimiseKeepsFineArcsAndSmallSteps)
{
    // The vertices of a finely divided circle are no collinear points.
    std::vector<ZRPoint3D> pts;
    for (int i = 0; i < 1024; ++i)
    {
        const double t = 2.0 * 3.141592653589793 * i / 1024.0;
        pts.emplace_back(10 * std::cos(t), 10 * std::sin(t), 0);
    }
    ZRGeoBody cylinder;
    cylinder.BuildSolid(pts.data(), 1024, 5, ZRPoint3D(), ZRPoint3D(0, 0, 1));
    cylinder.Optimize();
    EXPECT_EQ(cylinder.shels.first->verts.count, 2048);
    // A step of 2e-6 between two long faces keeps its corners: every face stays planar.
    auto a = Box(0, 0, 0, 20, 20, 20), b = Box(-2e-6, 3, 2, 20 - 2e-6, 23, 22);
    ASSERT_EQ(BoolRun(*a, *b, BOOLEANOP_UNION), 0);
    EXPECT_TRUE(a->IsAllFacesPlanar(1e-9));
    ExpectSound(*a);
}
