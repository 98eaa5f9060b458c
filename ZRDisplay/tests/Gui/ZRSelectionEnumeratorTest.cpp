// Scope: picking through the display interface in a 64 x 64 view: the pick area and the
// aperture setting, nearest and all-hits reports, depth keys of edges, records without part
// names, the choice of the selector in mode 1, and a cross-check of object picks against rays
// through random boxes computed on the processor.
#include "RenderModeFixture.h"

#include "RegistryInfo.h"
#include "ZRBaseEdge.h"
#include "ZRBaseFace.h"
#include "ZRModmat.h"
#include "ZRNodeInfo.h"
#include "ZRNodeTestSupport.h"
#include "ZRSelectionEnumerator.h"
#include "ZRSolidNode.h"

#include <functional>
#include <random>

namespace
{

using namespace rendermodetest;

struct Hit
{
    char kind;
    ZRBaseNode* node;
    const void* part;
    bool all;
};

class RecFactory : public ZRBaseSelFactory
{
public:
    ZRBaseNode* CreateObjectNode(ZRBaseNode* node, bool all) override
    {
        return Take('O', node, nullptr, all);
    }
    ZRBaseNode* CreatePointNode(ZRBaseNode* node, ZRPoint3D* point, bool all) override
    {
        return Take('P', node, point, all);
    }
    ZRBaseNode* CreateEdgeNode(ZRBaseNode* node, ZRBaseEdge* edge, bool all) override
    {
        return Take('E', node, edge, all);
    }
    ZRBaseNode* CreateFaceNode(ZRBaseNode* node, ZRBaseFace* face, bool all) override
    {
        return Take('F', node, face, all);
    }
    std::vector<ZRBaseNode*> Nodes() const
    {
        std::vector<ZRBaseNode*> nodes;
        for (const Hit& h : hits)
            nodes.push_back(h.node);
        return nodes;
    }

    std::vector<Hit> hits;
    std::function<void()> onHit;

private:
    ZRBaseNode* Take(char kind, ZRBaseNode* node, const void* part, bool all)
    {
        if (onHit)
            onHit();
        hits.push_back(Hit{kind, node, part, all});
        return node;
    }
};

ZRSolidNode* Square(double x0, double y0, double x1, double y1, double z)
{
    std::vector<ZRPoint3D> loop{{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}};
    return zrdisplaytest::BuildFaceNode({loop}, ZRPoint3D(0, 0, 1)).release();
}

ZRSolidNode* Edge(const ZRPoint3D& a, const ZRPoint3D& b)
{
    auto* node = new ZRSolidNode;
    node->BeginNode();
    node->AddVert(a);
    node->AddVert(b);
    node->EndVertList();
    node->BeginEdgeList();
    ZREdgeInfo info(1, 0, 1, ZRBaseEdge::NoFace, ZRBaseEdge::NoFace, 0);
    node->AddEdge(new ZRBaseEdge(node, &info));
    node->EndEdgeList();
    node->EndNode();
    return node;
}

class SelectionTest : public RenderModeTest
{
protected:
    void SetUp() override
    {
        RenderModeTest::SetUp();
        m_aperture = ZRDisplayInterface::m_nDefAperture;
        m_faceBased = ZRDisplayInterface::m_bFaceBasedSelection;
        ZRDisplayInterface::m_nDefAperture = 5;
    }
    void TearDown() override
    {
        m_list.Clear(false);
        m_nodes.clear();
        ZRDisplayInterface::m_nDefAperture = m_aperture;
        ZRDisplayInterface::m_bFaceBasedSelection = m_faceBased;
        RenderModeTest::TearDown();
    }

    ZRTransformNode* Place(ZRBaseReferencedNode* geo, const ZRModmat& m = ZRModmat())
    {
        m_nodes.push_back(
            std::make_unique<ZRTransformNode>(static_cast<unsigned>(m_nodes.size() + 1), m, 0.0,
                                              geo, nullptr, ZRColor(1.0f, 1.0f, 1.0f, 0.0f)));
        m_list.Append(m_nodes.back().get());
        return m_nodes.back().get();
    }

    // A pick at the window pixel corner (x, y), y downwards, with the selection mode.
    int PickAt(SELECTION_MODE mode, double x, double y, RecFactory& factory, bool all = false)
    {
        m_di->SetSelectionMode(mode);
        const ZRPoint2D screen(x, y);
        const ZRPoint2D view = m_view->XFormPointScreen2View(screen);
        return m_di->DoSelection(screen, view, m_view.get(), &factory, &m_list, all);
    }

    ZRSelectionEnumerator* Selector(SELECTION_MODE mode)
    {
        return dynamic_cast<ZRSelectionEnumerator*>(m_di->GetSelector(mode));
    }

    ZRNodeList m_list;
    std::vector<std::unique_ptr<ZRTransformNode>> m_nodes;
    int m_aperture = 5;
    bool m_faceBased = true;
};

TEST_F(SelectionTest, TheApertureSizesThePickAreaAndIsKeptInTheSettings)
{
    RegistryInfo reg;
    EXPECT_EQ(5, ZRDisplayInterface::GetApertureSize());
    int stored = 0;
    EXPECT_TRUE(reg.GetValue("Velmora\\Settings\\Snap", "Aperture", stored, 0, false));
    EXPECT_EQ(5, stored);

    // A square whose left side lies four pixels right of the cursor.
    Place(Square(0.125, -0.5, 0.9, 0.5, 0.0));
    RecFactory factory;
    EXPECT_EQ(1, PickAt(5, 32, 32, factory));
    EXPECT_EQ(10, Selector(5)->GetPickWidth());
    EXPECT_EQ(10, Selector(5)->GetPickHeight());

    ZRDisplayInterface::SetApertureSize(3);
    EXPECT_TRUE(reg.GetValue("Velmora\\Settings\\Snap", "Aperture", stored, 0, false));
    EXPECT_EQ(3, stored);
    EXPECT_EQ(0, PickAt(5, 32, 32, factory));
    EXPECT_EQ(6, Selector(5)->GetPickWidth());
    EXPECT_EQ(6, Selector(5)->GetPickHeight());

    // A rectangle without width takes the aperture's; its centre is the pick centre.
    m_di->SetSelectionMode(5);
    const ZRRect screen(20, 30, 20, 10);
    const ZRRect view(m_view->XFormPointScreen2View(screen.min),
                      m_view->XFormPointScreen2View(screen.max));
    m_di->DoSelection(screen, view, m_view.get(), &factory, &m_list, false);
    EXPECT_EQ(6, Selector(5)->GetPickWidth());
    EXPECT_EQ(20, Selector(5)->GetPickHeight());
    EXPECT_DOUBLE_EQ(20.0, Selector(5)->GetPickCenter().x);
    EXPECT_DOUBLE_EQ(20.0, Selector(5)->GetPickCenter().y);
}

TEST_F(SelectionTest, FacesAtTheSameNearestDepthAreAllReported)
{
    ZRTransformNode* left = Place(Square(-0.5, -0.5, 0.0, 0.5, 0.2));
    ZRTransformNode* right = Place(Square(0.0, -0.5, 0.5, 0.5, 0.2));
    Place(Square(-0.5, -0.5, 0.5, 0.5, -0.3)); // below both
    RecFactory factory;
    EXPECT_EQ(2, PickAt(5, 32, 32, factory));
    ASSERT_EQ(2u, factory.hits.size());
    EXPECT_EQ((std::vector<ZRBaseNode*>{left, right}), factory.Nodes());
    EXPECT_EQ('F', factory.hits[0].kind);
    EXPECT_EQ(static_cast<ZRSolidNode*>(left->RefGeoNode())->GetFace(0), factory.hits[0].part);
    EXPECT_EQ(static_cast<ZRSolidNode*>(right->RefGeoNode())->GetFace(0), factory.hits[1].part);
}

TEST_F(SelectionTest, AllHitsComeNearestFirstAndNearestModeKeepsTheNearest)
{
    ZRTransformNode* low = Place(Square(-0.5, -0.5, 0.5, 0.5, 0.1));
    ZRTransformNode* high = Place(Square(-0.5, -0.5, 0.5, 0.5, 0.5));
    ZRTransformNode* middle = Place(Square(-0.5, -0.5, 0.5, 0.5, 0.3));
    RecFactory all;
    EXPECT_EQ(3, PickAt(3, 32, 32, all, true));
    EXPECT_EQ((std::vector<ZRBaseNode*>{high, middle, low}), all.Nodes());
    EXPECT_TRUE(all.hits[0].all);
    RecFactory nearest;
    EXPECT_EQ(1, PickAt(3, 32, 32, nearest));
    EXPECT_EQ((std::vector<ZRBaseNode*>{high}), nearest.Nodes());
    EXPECT_FALSE(nearest.hits[0].all);
}

TEST_F(SelectionTest, APickFromInsideAPickAnswersZeroAndLeavesTheRunningOne)
{
    ZRTransformNode* low = Place(Square(-0.5, -0.5, 0.5, 0.5, 0.1));
    ZRTransformNode* high = Place(Square(-0.5, -0.5, 0.5, 0.5, 0.5));
    RecFactory inner, outer;
    std::vector<int> nested;
    outer.onHit = [&] { nested.push_back(PickAt(3, 32, 32, inner)); };
    EXPECT_EQ(2, PickAt(3, 32, 32, outer, true));
    EXPECT_EQ((std::vector<ZRBaseNode*>{high, low}), outer.Nodes());
    EXPECT_EQ((std::vector<int>{0, 0}), nested);
    EXPECT_TRUE(inner.hits.empty());
}

TEST_F(SelectionTest, AnEdgeRanksByTheDepthOfItsPlacedMidpoint)
{
    m_view->SetView(ZRPoint3D(0, 0, 0), -1000.0, 1000.0);
    m_view->SetViewArea(ZRRect(-100, -100, 100, 100), false);
    // Through the cursor at height 300, but its midpoint lies at 50.
    ZRTransformNode* steep = Place(Edge(ZRPoint3D(0, 0, 300), ZRPoint3D(90, 0, -200)));
    // At height 0, placed 100 higher.
    ZRModmat up;
    up.Translate(ZRPoint3D(0, 0, 100), false);
    ZRTransformNode* flat = Place(Edge(ZRPoint3D(0, -90, 0), ZRPoint3D(0, 90, 0)), up);
    RecFactory nearest;
    EXPECT_EQ(1, PickAt(6, 32, 32, nearest));
    ASSERT_EQ(1u, nearest.hits.size());
    EXPECT_EQ(flat, nearest.hits[0].node);
    EXPECT_EQ('E', nearest.hits[0].kind);
    // By the depth buffer the steep edge is the nearer one.
    RecFactory all;
    EXPECT_EQ(2, PickAt(6, 32, 32, all, true));
    EXPECT_EQ((std::vector<ZRBaseNode*>{steep, flat}), all.Nodes());
    // Objects by their edges rank the same way.
    RecFactory objects;
    EXPECT_EQ(1, PickAt(2, 32, 32, objects));
    EXPECT_EQ((std::vector<ZRBaseNode*>{flat}), objects.Nodes());
}

TEST_F(SelectionTest, PointsAreReportedWithTheirVertex)
{
    ZRTransformNode* placed = Place(Edge(ZRPoint3D(0, 0, 0), ZRPoint3D(0.9, 0.9, 0)));
    RecFactory factory;
    EXPECT_EQ(1, PickAt(7, 32, 32, factory));
    ASSERT_EQ(1u, factory.hits.size());
    EXPECT_EQ('P', factory.hits[0].kind);
    EXPECT_EQ(placed, factory.hits[0].node);
    EXPECT_EQ(static_cast<ZRSolidNode*>(placed->RefGeoNode())->GetVert(0), factory.hits[0].part);
}

TEST_F(SelectionTest, RecordsWithoutAPartNameAreIgnoredButObjectsTakeThem)
{
    // The test node draws faces, edges and points without names of their own.
    RecNode node(1);
    m_list.Append(&node);
    for (SELECTION_MODE mode : {5, 6, 7, 3})
    {
        RecFactory factory;
        const int hits = PickAt(mode, 32, 32, factory);
        EXPECT_EQ(mode == 3 ? 1 : 0, hits) << mode;
        EXPECT_EQ(mode == 3 ? 1u : 0u, factory.hits.size()) << mode;
    }
    m_list.Clear(false);
}

TEST_F(SelectionTest, ModeOneFollowsTheRenderModeAndAPickWithoutSelectorDrawsNothing)
{
    RecNode node(1);
    m_list.Append(&node);
    RecFactory factory;
    // Before any selector was chosen, mode 1 in render mode 7 has none.
    m_view->m_eRenderMode = 7;
    EXPECT_EQ(0, PickAt(1, 32, 32, factory));
    EXPECT_EQ(nullptr, m_di->GetCurrentSelector());
    EXPECT_TRUE(Calls().empty());
    struct Case
    {
        bool faceBased;
        RENDER_MODE render;
        SELECTION_MODE selector;
    };
    for (Case c : {Case{true, 3, 3}, Case{true, 14, 3}, Case{true, 1, 2}, Case{true, 0, 2},
                   Case{true, 2, 4}, Case{true, 4, 4}, Case{true, 10, 4}, Case{false, 3, 2}})
    {
        ZRDisplayInterface::m_bFaceBasedSelection = c.faceBased;
        m_view->m_eRenderMode = c.render;
        Calls().clear();
        EXPECT_EQ(1, PickAt(1, 32, 32, factory)) << c.render;
        EXPECT_EQ(m_di->GetSelector(c.selector), m_di->GetCurrentSelector()) << c.render;
        // Faces for kinds 1 and 2, edges for kinds 0 and 2.
        const bool faces = c.selector != 2, edges = c.selector != 3;
        EXPECT_EQ(faces, !Order('F').empty()) << c.render;
        EXPECT_EQ(edges, !Order('E').empty()) << c.render;
    }
    // Selection mode 0 picks nothing.
    Calls().clear();
    EXPECT_EQ(0, PickAt(0, 32, 32, factory));
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(0, m_di->SetSelectionMode(3));
    EXPECT_EQ(3, m_di->SetSelectionMode(1));
    // Without a view there is no pick.
    EXPECT_EQ(
        0, m_di->DoSelection(ZRPoint2D(1, 1), ZRPoint2D(0, 0), nullptr, &factory, &m_list, false));
    m_list.Clear(false);
}

TEST_F(SelectionTest, ThePickedObjectIsTheFirstBoxARayThroughThePixelHits)
{
    std::mt19937 random(4711);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    struct Box
    {
        ZRPoint3D min, max;
        ZRTransformNode* node;
    };
    std::vector<Box> boxes;
    for (int i = 0; i < 14; ++i)
    {
        const double x = -0.95 + 1.5 * unit(random), y = -0.95 + 1.5 * unit(random);
        const double z = -8.0 + 14.0 * unit(random);
        const ZRPoint3D min(x, y, z);
        const ZRPoint3D max(x + 0.1 + 0.5 * unit(random), y + 0.1 + 0.5 * unit(random),
                            z + 0.2 + 1.5 * unit(random));
        Box box{min, max, nullptr};
        box.node = Place(zrdisplaytest::BuildBoxNode(min, max).release());
        boxes.push_back(box);
    }
    int checked = 0, empty = 0;
    for (int i = 0; i < 200; ++i)
    {
        const int px = static_cast<int>(unit(random) * 64),
                  py = static_cast<int>(unit(random) * 64);
        // The ray through the pixel's centre, down the view's z axis.
        const double wx = -1.0 + (px + 0.5) / 32.0, wy = 1.0 - (py + 0.5) / 32.0;
        const double margin = 1.5 / 32.0;
        bool nearBorder = false;
        ZRTransformNode* expected = nullptr;
        double top = -1e300;
        for (const Box& b : boxes)
        {
            for (double edge : {b.min.x, b.max.x})
                nearBorder |=
                    std::fabs(wx - edge) < margin && wy > b.min.y - margin && wy < b.max.y + margin;
            for (double edge : {b.min.y, b.max.y})
                nearBorder |=
                    std::fabs(wy - edge) < margin && wx > b.min.x - margin && wx < b.max.x + margin;
            if (wx > b.min.x && wx < b.max.x && wy > b.min.y && wy < b.max.y && b.max.z > top)
            {
                top = b.max.z;
                expected = b.node;
            }
        }
        if (nearBorder)
            continue;
        const ZRRect screen(px, py, px + 1, py + 1);
        const ZRRect view(m_view->XFormPointScreen2View(screen.min),
                          m_view->XFormPointScreen2View(screen.max));
        RecFactory factory;
        m_di->SetSelectionMode(3);
        const int hits = m_di->DoSelection(screen, view, m_view.get(), &factory, &m_list, false);
        if (expected == nullptr)
        {
            EXPECT_EQ(0, hits) << px << ", " << py;
            ++empty;
            continue;
        }
        ++checked;
        ASSERT_EQ(1, hits) << px << ", " << py;
        EXPECT_EQ(expected, factory.hits[0].node) << px << ", " << py;
    }
    EXPECT_GT(checked, 10);
    EXPECT_GT(empty, 0);
}

} // namespace
