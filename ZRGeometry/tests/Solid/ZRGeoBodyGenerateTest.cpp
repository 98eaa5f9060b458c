// Scope: solid display generation built headless through the display interface and read back
// from the solid node (node flags, edge records, facet normals), the smoothed vertex normals
// and the visibility tests of line drawings.
#include "BodyFixture.h"

#include "GMath.h"
#include "ZRBaseEdge.h"
#include "ZRBaseFace.h"
#include "ZRBaseFacet.h"
#include "ZRCube.h"
#include "ZRDisplayInterface.h"
#include "ZRModmat.h"
#include "ZRSolidNode.h"

#include <cmath>
#include <memory>

using namespace solidtest;

namespace
{
constexpr unsigned kNone = 0xFFFFFFFFu;

class GenerateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        display.GLInitialize();
        m_smooth = ZRDisplayInterface::m_bSmoothShading;
    }
    void TearDown() override { ZRDisplayInterface::m_bSmoothShading = m_smooth; }

    ZRSolidNode* Build(ZRGeoBody& body, bool smooth)
    {
        ZRDisplayInterface::m_bSmoothShading = smooth;
        body.Generate(display, nullptr, ZRModmat(), 0.0, nullptr, false);
        return dynamic_cast<ZRSolidNode*>(body.GetDisplayNode());
    }

    static std::unique_ptr<ZRGeoBody> Box()
    {
        auto b = std::make_unique<ZRGeoBody>();
        b->BuildSolid(ZRCube(ZRPoint3D(0, 0, 0), ZRPoint3D(2, 3, 4)));
        b->Update();
        return b;
    }

    // A prism over a regular polygon of n corners of radius 1 about the z axis, 2 high.
    static std::unique_ptr<ZRGeoBody> Cylinder(int n)
    {
        std::vector<ZRPoint3D> pts;
        for (int i = 0; i < n; ++i)
        {
            const double a = 2 * GMath::Pi * i / n;
            pts.emplace_back(std::cos(a), std::sin(a), 0);
        }
        auto b = std::make_unique<ZRGeoBody>();
        b->BuildSolid(pts.data(), n, 2.0, ZRPoint3D(), ZRPoint3D(0, 0, 1));
        b->Update();
        return b;
    }

    static std::vector<ZRBaseEdge*> Edges(ZRSolidNode* node)
    {
        unsigned n = 0;
        ZRBaseEdge** edges = node->GetEdgeArray(n);
        return std::vector<ZRBaseEdge*>(edges, edges + n);
    }

    ZRDisplayInterface display;
    bool m_smooth = false;
};

TEST_F(GenerateTest, NodeMirrorsTheBodyAndTheBodyHoldsIt)
{
    auto box = Box();
    ZRSolidNode* node = Build(*box, false);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->RefCount(), 1);
    EXPECT_TRUE(box->IsGenerated());
    EXPECT_EQ(node->GetNoVerts(), 8u);
    EXPECT_EQ(node->GetNoFaces(), 6u);
    const auto edges = Edges(node);
    ASSERT_EQ(edges.size(), 12u);
    // Every record names its edge, its ends and the faces on both sides by their indices.
    ZRShel* s = box->shels.first;
    for (ZRBaseEdge* e : edges)
    {
        ZREdge* src = s->FindEdge(e->Key());
        ASSERT_NE(src, nullptr);
        EXPECT_EQ(e->Vert1Idx(), src->half1->vert->id);
        EXPECT_EQ(e->Vert2Idx(), src->half2->vert->id);
        EXPECT_EQ(e->Face1Idx(), src->half1->loop->face->id);
        EXPECT_EQ(e->Face2Idx(), src->half2->loop->face->id);
    }
    // A second generation replaces the node and releases the first.
    box->SetGenerated(false);
    ZRSolidNode* again = Build(*box, false);
    EXPECT_NE(again, nullptr);
    EXPECT_EQ(again->RefCount(), 1);
}

TEST_F(GenerateTest, LaminaNodesAreTwoSidedAndClosedSolidsAreNot)
{
    ZRGeoBody lamina(nullptr, Rect(0, 0, 2, 1));
    ASSERT_TRUE(lamina.IsLamina() && lamina.IsTwoSided());
    ZRSolidNode* sheet = Build(lamina, false);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->IsFlag(16));
    EXPECT_TRUE(sheet->IsFlag(21));

    const ZRPolygon s0 = Rect(0, 0, 3, 3), s1 = Rect(0, 0, 3, 3);
    double heights[2] = {0, 2};
    double top = 0, bottom = 0;
    ZRGeoBody stack(nullptr, {&s0, &s1}, heights, ZRPoint3D(), top, bottom, ZRPoint3D(0, 0, 1),
                    false, static_cast<ZREdgeFlags>(-1), 0, 0, 0, 0, true);
    ZRSolidNode* solid = Build(stack, false);
    ASSERT_NE(solid, nullptr);
    EXPECT_FALSE(solid->IsFlag(16));
    EXPECT_FALSE(solid->IsFlag(21));
}

TEST_F(GenerateTest, EdgesWithOneSideNameTheMissingFaceMinusOne)
{
    // One face with one-sided edges: the first half-edge is there, the second not.
    ZRGeoBody single;
    single.BuildSingleFaceBody(Rect(0, 0, 1, 1));
    single.Update();
    ZRShel* s = single.shels.first;
    // Turn one edge round so that only its second half-edge is left.
    ZREdge* turned = s->edges.first;
    ZRHalf* h = turned->half1;
    turned->half2 = h;
    turned->half1 = nullptr;

    ZRSolidNode* node = Build(single, false);
    ASSERT_NE(node, nullptr);
    const auto edges = Edges(node);
    ASSERT_EQ(edges.size(), 4u);
    for (ZRBaseEdge* e : edges)
    {
        ZREdge* src = s->FindEdge(e->Key());
        ASSERT_NE(src, nullptr);
        if (src == turned)
        {
            EXPECT_EQ(e->Face1Idx(), kNone);
            EXPECT_EQ(e->Face2Idx(), h->loop->face->id);
            EXPECT_EQ(e->Vert1Idx(), h->next->vert->id);
            EXPECT_EQ(e->Vert2Idx(), h->vert->id);
        }
        else
        {
            EXPECT_EQ(e->Face1Idx(), src->half1->loop->face->id);
            EXPECT_EQ(e->Face2Idx(), kNone);
            EXPECT_EQ(e->Vert1Idx(), src->half1->vert->id);
            EXPECT_EQ(e->Vert2Idx(), src->half1->prev->vert->id);
        }
    }
    turned->half1 = h;
    turned->half2 = nullptr;
}

TEST_F(GenerateTest, SmoothShadingSendsNormalsOnlyWhenOn)
{
    auto box = Box();
    ZRSolidNode* flat = Build(*box, false);
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(flat->GetNoNormals(), 0u);
    for (unsigned f = 0; f < flat->GetNoFaces(); ++f)
    {
        ZRBaseFace* face = flat->GetFace(f);
        for (int i = 0; i < face->GetNoFacetVerts(); ++i)
            EXPECT_EQ(face->GetFacetVert(i)->m_nNormalIdx, kNone);
    }

    // A box corner: the other faces meet at 90 degrees, so every corner keeps its face's own
    // normal.
    box->SetGenerated(false);
    ZRSolidNode* smooth = Build(*box, true);
    ASSERT_NE(smooth, nullptr);
    ASSERT_GT(smooth->GetNoNormals(), 0u);
    for (unsigned f = 0; f < smooth->GetNoFaces(); ++f)
    {
        ZRBaseFace* face = smooth->GetFace(f);
        const ZRPoint3D& n = face->GetNormal();
        ASSERT_GT(face->GetNoFacetVerts(), 0);
        for (int i = 0; i < face->GetNoFacetVerts(); ++i)
        {
            const unsigned k = face->GetFacetVert(i)->m_nNormalIdx;
            ASSERT_LT(k, smooth->GetNoNormals());
            const ZRPoint3Df& got = smooth->GetNormArr()[k];
            EXPECT_NEAR(got.x, n.x, 1e-6);
            EXPECT_NEAR(got.y, n.y, 1e-6);
            EXPECT_NEAR(got.z, n.z, 1e-6);
        }
    }
}

TEST_F(GenerateTest, CylinderSideCornersGetTheRadialDirection)
{
    const int n = 24;
    auto cyl = Cylinder(n);
    ZRShel* s = cyl->shels.first;
    int checked = 0;
    for (ZRFace* f = s->faces.first; f; f = f->next)
    {
        if (std::abs(f->plane.Normal().z) > 0.5)
        {
            // Cap corners: the side faces stand at 90 degrees and stay out.
            for (ZRHalf* h : f->loops.first->Halves())
            {
                const ZRPoint3D v = h->VertNormal();
                EXPECT_NEAR(v.x, f->plane.Normal().x, 1e-12);
                EXPECT_NEAR(v.z, f->plane.Normal().z, 1e-12);
            }
            continue;
        }
        for (ZRHalf* h : f->loops.first->Halves())
        {
            // Analytic: the corner lies on the circle, its normal points away from the axis.
            const ZRPoint3D& p = h->vert->point;
            const double len = std::hypot(p.x, p.y);
            const ZRPoint3D v = h->VertNormal();
            EXPECT_NEAR(v.x, p.x / len, 1e-12);
            EXPECT_NEAR(v.y, p.y / len, 1e-12);
            EXPECT_NEAR(v.z, 0.0, 1e-12);
            ++checked;
        }
    }
    EXPECT_EQ(checked, 4 * n);

    // The node carries them (as floats).
    ZRSolidNode* node = Build(*cyl, true);
    ASSERT_NE(node, nullptr);
    for (unsigned f = 0; f < node->GetNoFaces(); ++f)
    {
        ZRBaseFace* face = node->GetFace(f);
        if (std::abs(face->GetNormal().z) > 0.5)
            continue;
        for (int i = 0; i < face->GetNoFacetVerts(); ++i)
        {
            const ZRBaseFacetVert* fv = face->GetFacetVert(i);
            const ZRPoint3D& p = *node->GetVert(fv->m_nVertIdx);
            const ZRPoint3Df& got = node->GetNormArr()[fv->m_nNormalIdx];
            const double len = std::hypot(p.x, p.y);
            EXPECT_NEAR(got.x, p.x / len, 1e-6);
            EXPECT_NEAR(got.y, p.y / len, 1e-6);
        }
    }
}

TEST_F(GenerateTest, OpenCornersKeepTheFaceNormal)
{
    ZRGeoBody single;
    single.BuildSingleFaceBody(Poly({{0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {0, 1, 1}}));
    single.Update();
    ZRFace* f = single.shels.first->faces.first;
    for (ZRHalf* h : f->loops.first->Halves())
    {
        const ZRPoint3D v = h->VertNormal();
        EXPECT_NEAR(v.x, f->plane.Normal().x, 1e-15);
        EXPECT_NEAR(v.y, f->plane.Normal().y, 1e-15);
        EXPECT_NEAR(v.z, f->plane.Normal().z, 1e-15);
    }
}

TEST_F(GenerateTest, SurfaceNormalsAverageOnlyAcrossSmoothEdges)
{
    auto cyl = Cylinder(24);
    ZRShel* s = cyl->shels.first;
    ZRHalf* side = nullptr;
    for (ZRFace* f = s->faces.first; f && !side; f = f->next)
        if (std::abs(f->plane.Normal().z) < 0.5)
            side = f->loops.first->firstHalf;
    ASSERT_NE(side, nullptr);
    // Hard edges: the face's own normal.
    const ZRPoint3D own = side->loop->face->plane.Normal();
    ZRPoint3D n = side->SurfNormal();
    EXPECT_NEAR((n - own).Length(), 0.0, 1e-15);
    // The side edges smooth: the average of the side faces at the corner, radial.
    cyl->SetEdgeFlag(ZRAngle().SetDeg(30, false), ZREdgeProfile);
    for (ZRHalf* h : side->loop->Halves())
    {
        n = h->SurfNormal();
        const ZRPoint3D& p = h->vert->point;
        const double len = std::hypot(p.x, p.y);
        EXPECT_NEAR(n.x, p.x / len, 1e-12);
        EXPECT_NEAR(n.y, p.y / len, 1e-12);
        EXPECT_NEAR(n.z, 0.0, 1e-12);
    }
}

TEST_F(GenerateTest, FacingAndVisibilityInLineDrawings)
{
    auto box = Box();
    ZRShel* s = box->shels.first;
    const ZRModmat view; // looking down the z axis
    int back = 0, front = 0;
    for (ZRFace* f = s->faces.first; f; f = f->next)
    {
        const bool isBack = f->IsBackPlane(view, false);
        // Edge-on faces (the four sides) count as back planes.
        if (f->plane.Normal().z > 0.5)
            EXPECT_FALSE(isBack);
        else
            EXPECT_TRUE(isBack);
        (isBack ? back : front)++;
    }
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 5);
    // With the view planes: the same answer from the faces' planes in view coordinates.
    ZRModmat turned;
    turned.Translate(0, 0, 5, false);
    box->UpdateZPlanes(turned);
    for (ZRFace* f = s->faces.first; f; f = f->next)
        EXPECT_EQ(f->IsBackPlane(turned, true), f->IsBackPlane(turned, false));

    ZREdge* e = s->edges.first;
    EXPECT_TRUE(e->IsVisible(&view, false));
    EXPECT_FALSE(e->IsVisible(&view, false));
    box->FlipSysFlags(1, false);
    EXPECT_TRUE(e->IsVisible(&view, false));

    // A smooth edge shows only as a silhouette: between two side faces seen edge-on it is none.
    auto cyl = Cylinder(24);
    cyl->SetEdgeFlag(ZRAngle().SetDeg(30, false), ZREdgeProfile);
    int smooth = 0;
    for (ZREdge* x = cyl->shels.first->edges.first; x; x = x->next)
        if (x->IsEdgeProfile())
        {
            ++smooth;
            EXPECT_FALSE(x->IsSilouhette(view, false));
            EXPECT_FALSE(x->IsVisible(&view, false));
            EXPECT_FALSE(x->IsVisible(nullptr, false)); // visited already
        }
    EXPECT_EQ(smooth, 24);
    // Without a transform every smooth edge shows.
    cyl->FlipSysFlags(1, false);
    for (ZREdge* x = cyl->shels.first->edges.first; x; x = x->next)
        EXPECT_TRUE(x->IsVisible(nullptr, false));
}

TEST_F(GenerateTest, EdgesOnOtherSolidsKeepTheNodeOutOfDate)
{
    // An edge lying on another solid's edge makes the node depend on its neighbours: the
    // body stays marked for a new generation.
    auto box = Box();
    box->SetEdgeFlag(0u, ZREdgeOnEdge);
    ZRSolidNode* node = Build(*box, false);
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->IsFlag(17));
    EXPECT_FALSE(box->IsGenerated());
    int marked = 0;
    for (ZRBaseEdge* e : Edges(node))
        marked += e->IsEdgeOnEdge();
    EXPECT_EQ(marked, 1);
}
} // namespace
