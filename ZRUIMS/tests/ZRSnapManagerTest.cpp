// Scope: the snap manager: the kinds of snapped points, their order, flags and cursors in the
// view types, the grid snap against a brute-force search, the tools' own points, the object
// and face queries, the snap ribbon tab and the saved cursor.
#include "DisplayHandles.h"
#include "GMath.h"
#include "ProcTestFakes.h"
#include "RegistryInfo.h"
#include "RibbonCategoryHost.h"
#include "SettingsStore.h"
#include "ZRBaseEdge.h"
#include "ZRBaseFace.h"
#include "ZRDispListMap.h"
#include "ZREntity.h"
#include "ZRLooseLineNode.h"
#include "ZRNodeInfo.h"
#include "ZRSnapManager.h"
#include "ZRSolidNode.h"
#include "ZRTransformNode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{
using zr::test::ProcFixture;
using zr::test::RecordingTool;
using zr::test::TestDocument;
using zr::test::TestFrame;
using zr::test::TestView;
using zr::test::TestViewInfo;

const char* const kHandles = ZRDispListMap::HANDLELAYER_NAME;
const char* const kScene = ZRDispListMap::DEFLAYER_NAME;

// A display without GL whose pick hands the snap manager the geometry given per layer: points
// in mode 7, edges in mode 6, faces in mode 5 and object nodes in the object modes, each under
// the placement node when one is set.
class SnapDisplay : public ZRDisplayInterface
{
public:
    struct Layer
    {
        std::vector<ZRPoint3D> points;
        std::vector<ZRLine3D> edges;
        std::vector<ZRBaseNode*> objects;
        // Faces: one node per face (its entity's key), normal and a triangle.
        struct Face
        {
            ZRBaseNode* node;
            ZRPoint3D normal;
            ZRPoint3D corners[3];
        };
        std::vector<Face> faces;
    };
    struct Pick
    {
        std::string layer;
        SELECTION_MODE mode;
        bool all;
    };

    std::map<std::string, Layer> layers;
    ZRTransformNode* placement = nullptr;
    std::vector<Pick> picks;

    int DoSelection(const ZRPoint2D&, const ZRPoint2D&, ZRViewInfo*, ZRBaseSelFactory* factory,
                    const char* layer, bool all) override
    {
        picks.push_back(Pick{layer, GetSelectionMode(), all});
        const Layer& l = layers[layer];
        switch (GetSelectionMode())
        {
        case 7:
            for (ZRPoint3D p : l.points)
                factory->CreatePointNode(placement, &p, all);
            break;
        case 6:
            for (ZRBaseEdge* e : Edges(l))
                factory->CreateEdgeNode(placement, e, all);
            break;
        case 5:
            for (const Layer::Face& f : l.faces)
                factory->CreateFaceNode(f.node, Face(f), all);
            break;
        default:
            for (ZRBaseNode* node : l.objects)
                factory->CreateObjectNode(node, all);
        }
        return 0;
    }

private:
    std::vector<ZRBaseEdge*> Edges(const Layer& l)
    {
        auto node = std::make_unique<ZRLooseLineNode>();
        node->BeginNode();
        for (const ZRLine3D& e : l.edges)
        {
            node->AddVert(e.start);
            node->AddVert(e.end);
        }
        node->EndVertList();
        node->BeginEdgeList();
        std::vector<ZRBaseEdge*> edges;
        for (unsigned i = 0; i < l.edges.size(); ++i)
        {
            ZREdgeInfo info(i, 2 * i, 2 * i + 1, ZRBaseEdge::NoFace, ZRBaseEdge::NoFace, 0);
            edges.push_back(new ZRBaseEdge(node.get(), &info));
            node->AddEdge(edges.back());
        }
        node->EndEdgeList();
        node->EndNode();
        m_nodes.push_back(std::move(node));
        return edges;
    }

    ZRBaseFace* Face(const Layer::Face& f)
    {
        auto node = std::make_unique<ZRSolidNode>();
        node->BeginNode();
        for (const ZRPoint3D& p : f.corners)
            node->AddVert(p);
        node->EndVertList();
        node->BeginFaceList();
        ZRFaceInfo info(1, 0xFFFFFFFFu, &f.normal);
        auto* face = new ZRBaseFace(node.get(), &info);
        node->AddFace(face);
        face->BeginFace();
        face->BeginLoop();
        for (unsigned i = 0; i < 3; ++i)
            face->AddVert(i, nullptr);
        face->EndLoop();
        face->EndFace();
        node->EndFaceList();
        node->BeginEdgeList();
        node->EndEdgeList();
        node->EndNode();
        m_solids.push_back(std::move(node));
        return face;
    }

    std::vector<std::unique_ptr<ZRLooseLineNode>> m_nodes;
    std::vector<std::unique_ptr<ZRSolidNode>> m_solids;
};

// A windowless view state with the display and a camera for its type: the plan view looks
// down (view x, y = world x, y), the front view along +y (view x, y = world x, z), the
// axonometric view from (1, -1, 1); the working plane is z = 0. 200 x 100 pixels show
// 2000 x 1000 view units.
class SnapViewInfo : public TestViewInfo
{
public:
    SnapViewInfo(CWnd* wnd, EViewType type, ZRDisplayInterface* di, const ZRRect& area)
        : TestViewInfo(wnd, type, ZRRect(0, 0, 200, 100), area)
    {
        m_pDisplayInterface = di;
        const ZRPoint3D origin(0, 0, 0);
        if (type == VIEW_PLAN)
            SetView(ZRPoint3D(0, 0, 1000), origin, ZRPoint3D(0, 1, 0), 1.0, 10000.0);
        else if (type == VIEW_FRONT)
            SetView(ZRPoint3D(0, -1000, 0), origin, ZRPoint3D(0, 0, 1), 1.0, 10000.0);
        else
            SetView(ZRPoint3D(1000, -1000, 1000), origin, ZRPoint3D(0, 0, 1), 10.0, 10000.0);
        SetCPlaneMat(ZRModmat(), true);
        SetViewArea(area, false);
    }
};

class SnapView : public TestView
{
public:
    SnapView(ZRViewInfo::EViewType type, ZRDisplayInterface* di, const ZRRect& area)
        : TestView(type), m_di(di), m_area(area)
    {
    }

protected:
    ZRViewInfo* CreateViewInfo() override
    {
        return new SnapViewInfo(this, m_eViewType, m_di, m_area);
    }

private:
    ZRDisplayInterface* m_di;
    ZRRect m_area;
};

// A document with the test display and a workspace rectangle (none when empty).
class SnapDocument : public TestDocument
{
public:
    SnapDisplay* display = nullptr;
    ZRRect workspace;
    bool hasWorkspace = true;

    ZRDisplayInterface* DisplayInterface() override { return display; }
    bool GetWorkSpaceViewRect(ZRViewInfo*, ZRRect& out) const override
    {
        out = workspace;
        return hasWorkspace;
    }
};

// A main frame whose ribbon records the category calls.
class RibbonFrame : public TestFrame
{
public:
    std::vector<std::string> calls;
    CBCGPRibbonCategory* active = nullptr;

    void ShowCategory(int index, bool show) override
    {
        calls.push_back("category " + std::to_string(index) + (show ? " on" : " off"));
    }
    void ShowContextCategories(UINT id, bool show) override
    {
        calls.push_back("context " + std::to_string(id) + (show ? " on" : " off"));
    }
    void ActivateContextCategory(UINT id) override
    {
        calls.push_back("activate context " + std::to_string(id));
    }
    CBCGPRibbonCategory* GetActiveCategory() override { return active; }
    void SetActiveCategory(CBCGPRibbonCategory* category) override
    {
        calls.push_back(category == active ? "activate saved" : "activate other");
    }
    void RecalcRibbonLayout() override { calls.push_back("layout"); }
};

// A tool that offers its own snap point and hands the snap manager its own vertices.
class SnapTool : public RecordingTool
{
public:
    bool offers = false;
    ZRPoint2D offerView;
    ZRPoint3D offerWorld;
    std::vector<ZRPoint3D> vertices;
    int asked = 0;

    bool GetProcessSnap(ZRViewInfo*, const ZRPoint2D&, ZRPoint2D& view, ZRPoint3D& world) override
    {
        ++asked;
        view = offerView;
        world = offerWorld;
        return offers;
    }
    void GetProcessSnapPoints(ZRViewInfo*, const ZRPoint2D&, ZRBaseSelFactory* factory) override
    {
        for (ZRPoint3D p : vertices)
            factory->CreatePointNode(nullptr, &p, false);
    }
};

HICON Cursor(UINT id)
{
    return LoadCursor(nullptr, MAKEINTRESOURCE(id));
}

class ZRSnapManagerTest : public ProcFixture
{
protected:
    void SetUp() override
    {
        ProcFixture::SetUp();
        m_store = std::make_unique<zr::test::SettingsStore>();
        ASSERT_TRUE(RegistryInfo::SetBaseKey("Software\\TavrimoCAD"));
        app->m_pMainWnd = nullptr;
        auto ribbonFrame = std::make_unique<RibbonFrame>();
        ribbon = ribbonFrame.get();
        frame = std::move(ribbonFrame);
        frame->CreateHandle();
        app->m_pMainWnd = frame.get();
        doc.display = &display;
        ZRSnapManager::s_EndpointDistance = 0.0;
    }

    void TearDown() override
    {
        snap().SetSnapModes(0);
        snap().m_dwSnapped = 0;
        for (SnapTool* tool : m_tools)
            Manager().ForgetProc(tool);
        m_tools.clear();
        display.GetViewInfoMap().clear();
        app->SetActiveView(nullptr);
        ProcFixture::TearDown();
        ZRViewInfo::s_dGridSpacing = 10.0;
        RegistryInfo::BASE_KEY = HKEY_CURRENT_USER;
        RegistryInfo::BASE_KEY_NAME.Empty();
        m_store.reset();
    }

    ZRSnapManager& snap() { return *Manager().SnapManager(); }

    // A view of the document, active in the frame and the application, with a running tool
    // in it on top of the stack.
    ZRViewInfo* Open(ZRViewInfo::EViewType type, const ZRRect& area = ZRRect(0, 0, 2000, 1000))
    {
        auto view = std::make_unique<SnapView>(type, &display, area);
        view->Make(frame.get(), &doc);
        frame->SetActiveView(view.get());
        app->SetActiveView(view.get());
        ZRViewInfo* vi = view->ViewInfo();
        display.GetViewInfoMap()[view.get()] = vi;
        views.push_back(std::move(view));
        Push(vi);
        return vi;
    }

    SnapTool* Push(ZRViewInfo* vi)
    {
        m_ownedTools.push_back(std::make_unique<SnapTool>());
        SnapTool* tool = m_ownedTools.back().get();
        tool->TakeView(vi);
        Manager().GetProcList().push_front(tool);
        m_tools.push_back(tool);
        return tool;
    }

    // The pixel point of a world point, moved by pixels.
    static ZRPoint2D ScreenOf(ZRViewInfo* vi, const ZRPoint3D& world, double dx = 0, double dy = 0)
    {
        const ZRPoint2D s = vi->XFormPointWorld2Screen(world);
        return ZRPoint2D(s.x + dx, s.y + dy);
    }

    struct Snapped
    {
        bool ok;
        ZRPoint2D view;
        ZRPoint3D world;
        HICON cursor;
    };
    Snapped SnapAt(const ZRPoint2D& screen)
    {
        Snapped s{false, {}, {}, nullptr};
        s.ok = snap().GetSnappedPoint(screen, s.view, s.world, s.cursor);
        return s;
    }

    SnapDisplay display;
    SnapDocument doc;
    RibbonFrame* ribbon = nullptr;

private:
    std::unique_ptr<zr::test::SettingsStore> m_store;
    std::vector<std::unique_ptr<SnapTool>> m_ownedTools;
    std::vector<SnapTool*> m_tools;
};

void ExpectNear(const ZRPoint3D& a, const ZRPoint3D& b, double tol = 1e-6)
{
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

void ExpectNear(const ZRPoint2D& a, const ZRPoint2D& b, double tol = 1e-6)
{
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
}

TEST_F(ZRSnapManagerTest, NothingSnapsWithoutModesOrInPerspectiveAndTheStateStays)
{
    ZRViewInfo* plan = Open(ZRViewInfo::VIEW_PLAN);
    display.layers[kHandles].points = {ZRPoint3D(500, 500, 0)};
    snap().m_dwSnapped = 0x4001;
    snap().m_ptSnapView = ZRPoint2D(1, 2);
    snap().SetSnapModes(0);
    EXPECT_FALSE(SnapAt(ScreenOf(plan, ZRPoint3D(500, 500, 0))).ok);
    EXPECT_TRUE(display.picks.empty());

    Open(ZRViewInfo::VIEW_PERSP);
    snap().SetSnapModes(SNAP_HANDLE | SNAP_GRID);
    EXPECT_FALSE(SnapAt(ZRPoint2D(50, 50)).ok);
    EXPECT_TRUE(display.picks.empty());
    EXPECT_EQ(snap().m_dwSnapped, 0x4001u);
    ExpectNear(snap().m_ptSnapView, ZRPoint2D(1, 2));
}

// A handle and a vertex at the same place: the handle wins; plan results lie on the working
// plane with planar flags and cursors, axonometric results keep the model's depth.
TEST_F(ZRSnapManagerTest, HandlesAndVerticesByViewType)
{
    struct Case
    {
        ZRViewInfo::EViewType type;
        bool handle;
        DWORD flags;
        UINT cursor;
        double z;
    };
    const Case cases[] = {
        {ZRViewInfo::VIEW_AXONO, true, 0x8001, 2490, 250},
        {ZRViewInfo::VIEW_PLAN, true, 0x4001, 2505, 0},
        {ZRViewInfo::VIEW_AXONO, false, 0x8002, 2487, 250},
        {ZRViewInfo::VIEW_PLAN, false, 0x4002, 2502, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(int(c.flags));
        ZRViewInfo* vi = Open(c.type);
        const ZRPoint3D corner(400, 300, 250);
        display.layers[kHandles].points = {};
        if (c.handle)
            display.layers[kHandles].points = {corner};
        display.layers[kScene].points = {ZRPoint3D(-50, 0, 0), corner};
        snap().SetSnapModes(SNAP_HANDLE | SNAP_VERTEX);
        const Snapped s = SnapAt(ScreenOf(vi, corner, 2, -1));
        ASSERT_TRUE(s.ok);
        EXPECT_EQ(snap().m_dwSnapped, c.flags);
        EXPECT_EQ(s.cursor, Cursor(c.cursor));
        EXPECT_NE(s.cursor, nullptr);
        ExpectNear(s.world, ZRPoint3D(corner.x, corner.y, c.z));
        ExpectNear(s.view, vi->XFormPointWorld2View(corner));
        ExpectNear(snap().m_ptSnapScreen, ScreenOf(vi, corner));
        ExpectNear(snap().m_ptSnapWorld, s.world);
    }
}

TEST_F(ZRSnapManagerTest, PointsPickedUnderAPlacementAndNearestWins)
{
    ZRViewInfo* plan = Open(ZRViewInfo::VIEW_PLAN);
    ZRModmat shift;
    shift.Translate(100, 0, 0, false);
    ZRTransformNode placement(0, shift, 0.0, nullptr, nullptr, ZRColor());
    display.placement = &placement;
    display.layers[kScene].points = {ZRPoint3D(400, 300, 0), ZRPoint3D(390, 300, 0)};
    snap().SetSnapModes(SNAP_VERTEX);
    const Snapped s = SnapAt(ScreenOf(plan, ZRPoint3D(501, 300, 0)));
    ASSERT_TRUE(s.ok);
    ExpectNear(s.world, ZRPoint3D(500, 300, 0));
    ASSERT_FALSE(display.picks.empty());
    EXPECT_EQ(display.picks.back().mode, 7);
    EXPECT_EQ(display.GetSelectionMode(), 0);
    display.placement = nullptr;
}

// Edges: the foot inside the segment, beyond its end (then only the perpendicular foot of the
// last point), the midpoint, and the end distance from the nearer or the other end.
TEST_F(ZRSnapManagerTest, EdgeKinds)
{
    ZRViewInfo* plan = Open(ZRViewInfo::VIEW_PLAN);
    struct Case
    {
        const char* name;
        DWORD modes;
        double endDistance;
        ZRLine3D edge;
        ZRPoint3D cursor;
        DWORD flags; // 0: nothing snaps
        UINT cursorId;
        ZRPoint3D result;
    };
    const ZRLine3D wall(ZRPoint3D(0, 500, 0), ZRPoint3D(300, 500, 0));
    const ZRLine3D shortWall(ZRPoint3D(0, 500, 0), ZRPoint3D(50, 500, 0));
    const Case cases[] = {
        {"edge", SNAP_EDGE, 0, wall, ZRPoint3D(120, 530, 0), 0x4004, 2501, ZRPoint3D(120, 500, 0)},
        {"beyond", SNAP_EDGE, 0, wall, ZRPoint3D(330, 530, 0), 0, 0, {}},
        {"perpendicular beyond", SNAP_EDGE | SNAP_PERPENDICULAR, 0, wall, ZRPoint3D(330, 530, 0),
         0x4040, 2508, ZRPoint3D(320, 500, 0)},
        {"midpoint", SNAP_MIDPOINT, 0, wall, ZRPoint3D(140, 520, 0), 0x4008, 2507,
         ZRPoint3D(150, 500, 0)},
        {"end distance", SNAP_ENDDISTANCE, 10, shortWall, ZRPoint3D(5, 520, 0), 0x4010, 2503,
         ZRPoint3D(10, 500, 0)},
        {"end distance from the other end", SNAP_ENDDISTANCE, 30, shortWall, ZRPoint3D(5, 520, 0),
         0x4010, 2503, ZRPoint3D(20, 500, 0)},
    };
    snap().m_ptLastPoint = ZRPoint3D(320, 900, 0);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        display.layers[kScene].edges = {c.edge};
        ZRSnapManager::s_EndpointDistance = c.endDistance;
        snap().SetSnapModes(c.modes);
        const Snapped s = SnapAt(ScreenOf(plan, c.cursor));
        EXPECT_EQ(s.ok, c.flags != 0);
        EXPECT_EQ(snap().m_dwSnapped, c.flags);
        if (!s.ok)
        {
            EXPECT_EQ(s.cursor, nullptr);
            ExpectNear(snap().m_ptSnapWorld, c.cursor);
            continue;
        }
        EXPECT_EQ(s.cursor, Cursor(c.cursorId));
        ExpectNear(s.world, c.result);
    }
}

// In an axonometric view the edge kinds keep the model's depth.
TEST_F(ZRSnapManagerTest, AxonometricEdgeKeepsDepth)
{
    ZRViewInfo* axono = Open(ZRViewInfo::VIEW_AXONO);
    const ZRLine3D top(ZRPoint3D(0, 0, 250), ZRPoint3D(300, 0, 250));
    display.layers[kScene].edges = {top};
    snap().SetSnapModes(SNAP_MIDPOINT);
    const Snapped s = SnapAt(ScreenOf(axono, ZRPoint3D(150, 0, 250), 1, 1));
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(snap().m_dwSnapped, 0x8008u);
    EXPECT_EQ(s.cursor, Cursor(2492));
    ExpectNear(s.world, ZRPoint3D(150, 0, 250));
}

// The two nearest edges meet within the aperture; a duplicate of the nearest and a zero-length
// edge do not count; in an axonometric view the point nearer the viewer is taken.
TEST_F(ZRSnapManagerTest, Intersections)
{
    ZRViewInfo* plan = Open(ZRViewInfo::VIEW_PLAN);
    const ZRLine3D a(ZRPoint3D(0, 500, 0), ZRPoint3D(1000, 500, 0));
    const ZRLine3D b(ZRPoint3D(600, 0, 0), ZRPoint3D(600, 900, 0));
    const ZRLine3D dot(ZRPoint3D(610, 510, 0), ZRPoint3D(610, 510, 0));
    display.layers[kScene].edges = {a, a, dot, b,
                                    ZRLine3D(ZRPoint3D(0, 0, 0), ZRPoint3D(1, 950, 0))};
    snap().SetSnapModes(SNAP_INTERSECTION);
    Snapped s = SnapAt(ScreenOf(plan, ZRPoint3D(630, 520, 0)));
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(snap().m_dwSnapped, 0x4020u);
    EXPECT_EQ(s.cursor, Cursor(2506));
    ExpectNear(s.world, ZRPoint3D(600, 500, 0));

    // 60 units off in x: outside the aperture of 5 pixels (50 units).
    EXPECT_FALSE(SnapAt(ScreenOf(plan, ZRPoint3D(660, 520, 0))).ok);

    ZRViewInfo* axono = Open(ZRViewInfo::VIEW_AXONO);
    const ZRLine3D low(ZRPoint3D(-300, 0, 0), ZRPoint3D(300, 0, 0));
    // A vertical edge nearer the viewer whose view line crosses the low one: its point
    // (200, -100, 100) lies on the view ray of (100, 0, 0).
    const ZRLine3D high(ZRPoint3D(200, -100, 0), ZRPoint3D(200, -100, 400));
    display.layers[kScene].edges = {low, high};
    s = SnapAt(ScreenOf(axono, ZRPoint3D(100, 0, 0), 2, 2));
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(snap().m_dwSnapped, 0x4020u);
    ExpectNear(s.view, axono->XFormPointWorld2View(ZRPoint3D(100, 0, 0)));
    ExpectNear(s.world, ZRPoint3D(200, -100, 100));
    display.layers[kScene].edges = {high, low};
    s = SnapAt(ScreenOf(axono, ZRPoint3D(100, 0, 0), 2, 2));
    ASSERT_TRUE(s.ok);
    ExpectNear(s.world, ZRPoint3D(200, -100, 100));
}

// Tools from the top down: the first whose point is better is taken; the tools also hand the
// snap manager their own vertices.
TEST_F(ZRSnapManagerTest, ToolPoints)
{
    ZRViewInfo* plan = Open(ZRViewInfo::VIEW_PLAN);
    SnapTool* lower = dynamic_cast<SnapTool*>(Manager().GetActiveProc());
    SnapTool* top = Push(plan);
    lower->offers = true;
    lower->offerView = ZRPoint2D(505, 500);
    top->offers = true;
    top->offerView = ZRPoint2D(530, 500);
    top->offerWorld = ZRPoint3D(530, 500, 77);
    snap().SetSnapModes(SNAP_VERTEX);
    const Snapped s = SnapAt(ScreenOf(plan, ZRPoint3D(500, 500, 0)));
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(snap().m_dwSnapped, 0x5000u);
    EXPECT_EQ(s.cursor, Cursor(2509));
    ExpectNear(s.view, ZRPoint2D(530, 500));
    ExpectNear(s.world, ZRPoint3D(530, 500, 0));
    EXPECT_EQ(lower->asked, 0);
    EXPECT_NE(snap().GetSnapModes() & SNAP_PROCESS, 0u);

    top->offers = false;
    top->vertices = {ZRPoint3D(502, 500, 0)};
    const Snapped v = SnapAt(ScreenOf(plan, ZRPoint3D(500, 500, 0)));
    ASSERT_TRUE(v.ok);
    EXPECT_EQ(snap().m_dwSnapped, 0x4002u);
    ExpectNear(v.world, ZRPoint3D(502, 500, 0));
}

// The grid point of GetNearGrid against the nearest of all grid points near the view (the
// grid turned about its origin), counted only within the aperture in x and in y.
TEST_F(ZRSnapManagerTest, GridSnapMatchesBruteForce)
{
    ZRViewInfo* plan = Open(ZRViewInfo::VIEW_PLAN);
    doc.workspace = ZRRect(0, 0, 2000, 1000);
    std::mt19937 random(56);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double aperture = plan->CalcSizeScreen2View(ZRDisplayInterface::m_nDefAperture);
    int snapped = 0, missed = 0;
    for (int round = 0; round < 20; ++round)
    {
        const double s = 20.0 + 120.0 * unit(random);
        const ZRPoint2D origin(2000 * unit(random) - 500, 1000 * unit(random) - 500);
        const double angle = 2 * M_PI * unit(random) - M_PI;
        ZRViewInfo::s_dGridSpacing = s;
        plan->SetGridOrigin(origin);
        plan->SetGridAngle(ZRAngle(angle));
        const int reach = int(4000 / s) + 2;
        for (int k = 0; k < 25; ++k)
        {
            const ZRPoint2D screen(200 * unit(random), 100 * unit(random));
            const ZRPoint2D v = plan->XFormPointScreen2View(screen);
            ZRPoint2D best;
            double bestDist = 1e300;
            for (int i = -reach; i <= reach; ++i)
                for (int j = -reach; j <= reach; ++j)
                {
                    const ZRPoint2D g(origin.x + s * (i * std::cos(angle) - j * std::sin(angle)),
                                      origin.y + s * (i * std::sin(angle) + j * std::cos(angle)));
                    const double d = g.DistSqr(v);
                    if (d < bestDist)
                    {
                        bestDist = d;
                        best = g;
                    }
                }
            const bool inside =
                std::fabs(best.x - v.x) < aperture && std::fabs(best.y - v.y) < aperture;
            ZRPoint2D view;
            ZRPoint3D world;
            const bool got = snap().GetNearGrid(plan, screen, view, world);
            ASSERT_EQ(got, inside) << "round " << round << " cursor " << k;
            if (got)
            {
                ExpectNear(view, best, 1e-6);
                ExpectNear(world, ZRPoint3D(best.x, best.y, 0), 1e-6);
            }
            (got ? snapped : missed)++;
        }
    }
    EXPECT_GT(snapped, 20);
    EXPECT_GT(missed, 20);

    // Through GetSnappedPoint: planar flags and the grid cursor.
    ZRViewInfo::s_dGridSpacing = 100;
    plan->SetGridOrigin(ZRPoint2D(0, 0));
    plan->SetGridAngle(ZRAngle(0.0));
    snap().SetSnapModes(SNAP_GRID);
    const Snapped g = SnapAt(plan->XFormPointView2Screen(ZRPoint2D(710, 290)));
    ASSERT_TRUE(g.ok);
    EXPECT_EQ(snap().m_dwSnapped, 0x4800u);
    EXPECT_EQ(g.cursor, Cursor(2504));
    ExpectNear(g.world, ZRPoint3D(700, 300, 0));
}

// Far from the origin the grid index passes 32767 steps and still snaps to the nearest point;
// outside the workspace, without one, or without a document's workspace nothing snaps.
TEST_F(ZRSnapManagerTest, GridFarAwayAndOutsideTheWorkspace)
{
    ZRViewInfo* far = Open(ZRViewInfo::VIEW_PLAN, ZRRect(399000, 0, 401000, 1000));
    doc.workspace = ZRRect(0, 0, 500000, 1000);
    ZRViewInfo::s_dGridSpacing = 10;
    ZRPoint2D view;
    ZRPoint3D world;
    ASSERT_TRUE(
        snap().GetNearGrid(far, far->XFormPointView2Screen(ZRPoint2D(400004, 503)), view, world));
    ExpectNear(view, ZRPoint2D(400000, 500));

    doc.workspace = ZRRect(0, 0, 399500, 1000);
    EXPECT_FALSE(
        snap().GetNearGrid(far, far->XFormPointView2Screen(ZRPoint2D(400004, 503)), view, world));
    doc.hasWorkspace = false;
    EXPECT_FALSE(
        snap().GetNearGrid(far, far->XFormPointView2Screen(ZRPoint2D(399004, 503)), view, world));
}

// The axonometric view takes the workspace through the plan view's construction plane.
TEST_F(ZRSnapManagerTest, GridInAnAxonometricView)
{
    Open(ZRViewInfo::VIEW_PLAN);
    ZRViewInfo* axono = Open(ZRViewInfo::VIEW_AXONO, ZRRect(-1000, -500, 1000, 500));
    doc.workspace = ZRRect(0, 0, 2000, 1000);
    ZRViewInfo::s_dGridSpacing = 50;
    ZRPoint2D view;
    ZRPoint3D world;
    ASSERT_TRUE(snap().GetNearGrid(axono, ScreenOf(axono, ZRPoint3D(152, 198, 0)), view, world));
    ExpectNear(world, ZRPoint3D(150, 200, 0));
    EXPECT_FALSE(snap().GetNearGrid(axono, ScreenOf(axono, ZRPoint3D(-152, 198, 0)), view, world));
}

TEST_F(ZRSnapManagerTest, NestedSnapTabShowsOnceAndTheLastRestoreHidesIt)
{
    Open(ZRViewInfo::VIEW_PLAN);
    SnapView* view = dynamic_cast<SnapView*>(views.back().get());
    CBCGPRibbonCategory* home = reinterpret_cast<CBCGPRibbonCategory*>(0x10);
    ribbon->active = home;

    // No "Mask" yet: the permanent modes are 1 and the default is written back.
    snap().SetSnapModes(0x24);
    EXPECT_EQ(snap().InitializeSnapToolBar(), 0x24u);
    EXPECT_EQ(snap().GetSnapModes(), 1u);
    unsigned int stored = 0;
    RegistryInfo registry;
    EXPECT_TRUE(registry.GetValue("Velmora\\Settings\\Snap", "Mask", stored, 0u, false));
    EXPECT_EQ(stored, 1u);
    registry.SetValue("Velmora\\Settings\\Snap", "Mask", 0x805);
    EXPECT_EQ(snap().InitializeSnapToolBar(), 1u);
    EXPECT_EQ(snap().GetSnapModes(), 0x805u);
    EXPECT_EQ(snap().GetSnapToolbarLevel(), 2);
    const std::vector<std::string> shown = {"category 11 on", "context 33312 on",
                                            "activate context 33312"};
    EXPECT_EQ(ribbon->calls, shown);

    view->SetCursor(Cursor(2505));
    snap().RestoreSnapToolBar(1);
    EXPECT_EQ(ribbon->calls, shown);
    EXPECT_EQ(view->GetCurrentCursor(), Cursor(2505));
    snap().RestoreSnapToolBar(0x24);
    EXPECT_EQ(snap().GetSnapModes(), 0x24u);
    std::vector<std::string> all = shown;
    all.insert(all.end(), {"activate saved", "context 33312 off", "layout"});
    EXPECT_EQ(ribbon->calls, all);
    EXPECT_EQ(view->GetCurrentCursor(), nullptr);

    // An unmatched restore takes the modes but leaves the tab and the nesting alone.
    snap().RestoreSnapToolBar(0x3);
    EXPECT_EQ(snap().GetSnapModes(), 0x3u);
    EXPECT_EQ(snap().GetSnapToolbarLevel(), 0);
    EXPECT_EQ(ribbon->calls, all);
    snap().InitializeSnapToolBar();
    EXPECT_EQ(ribbon->calls.size(), all.size() + 3);
    snap().RestoreSnapToolBar(0);
}

TEST_F(ZRSnapManagerTest, ClearSnappedPointRestoresTheSavedCursor)
{
    Open(ZRViewInfo::VIEW_PLAN);
    SnapView* view = dynamic_cast<SnapView*>(views.back().get());
    view->SetCursor(Cursor(2490));
    snap().SetSavedCursor(Cursor(2504));
    snap().ClearSnappedPoint();
    EXPECT_EQ(view->GetCurrentCursor(), Cursor(2490));
    EXPECT_EQ(snap().GetSavedCursor(), Cursor(2504));

    snap().m_dwSnapped = 0x4001;
    snap().ClearSnappedPoint();
    EXPECT_EQ(snap().m_dwSnapped, 0u);
    EXPECT_EQ(view->GetCurrentCursor(), Cursor(2504));
    EXPECT_EQ(snap().GetSavedCursor(), nullptr);
    snap().m_dwSnapped = 0x4002;
    snap().ClearSnappedPoint();
    EXPECT_EQ(view->GetCurrentCursor(), nullptr);
}

TEST_F(ZRSnapManagerTest, ObjectsUnderTheCursor)
{
    ZRViewInfo* plan = Open(ZRViewInfo::VIEW_PLAN);
    ZREntity entities[3];
    std::vector<std::unique_ptr<ZRTransformNode>> nodes;
    for (ZREntity& e : entities)
    {
        nodes.push_back(std::make_unique<ZRTransformNode>(
            zrdisplay::DisplayHandles::Acquire(&e), ZRModmat(), 0.0, nullptr, nullptr, ZRColor()));
        display.layers[kScene].objects.push_back(nodes.back().get());
    }
    display.SetSelectionMode(1);
    ZREntity* found[3] = {nullptr, nullptr, nullptr};
    int count = -1;
    EXPECT_TRUE(snap().GetNearObject(plan, ZRPoint2D(50, 50), "HandleLayer", found, 1, count, 3));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(found[0], &entities[0]);
    EXPECT_EQ(found[1], nullptr);
    EXPECT_EQ(display.picks.back().layer, kScene);
    EXPECT_EQ(display.picks.back().mode, 3);
    EXPECT_FALSE(display.picks.back().all);
    EXPECT_EQ(display.GetSelectionMode(), 1);

    EXPECT_TRUE(snap().GetNearObject(plan, ZRPoint2D(50, 50), nullptr, found, 3, count, 2));
    EXPECT_EQ(count, 3);
    EXPECT_EQ(found[2], &entities[2]);
    EXPECT_TRUE(display.picks.back().all);

    display.layers[kScene].objects.clear();
    EXPECT_FALSE(snap().GetNearObject(plan, ZRPoint2D(50, 50), nullptr, found, 3, count, 2));
    EXPECT_EQ(count, 0);
    for (ZREntity& e : entities)
        zrdisplay::DisplayHandles::Release(&e);
}

// Faces: the entities, the planes of faces under placements, and where the cursor's view line
// meets each plane (a plane along the line: no point).
TEST_F(ZRSnapManagerTest, FacesUnderTheCursorWithPlanesAndHits)
{
    ZRViewInfo* plan = Open(ZRViewInfo::VIEW_PLAN);
    ZREntity floor, wall;
    ZRModmat up;
    up.Translate(0, 0, 40, false);
    ZRTransformNode floorNode(zrdisplay::DisplayHandles::Acquire(&floor), up, 0.0, nullptr, nullptr,
                              ZRColor());
    ZRTransformNode wallNode(zrdisplay::DisplayHandles::Acquire(&wall), ZRModmat(), 0.0, nullptr,
                             nullptr, ZRColor());
    display.layers[kScene].faces = {
        {&floorNode, ZRPoint3D(0, 0, 1), {{0, 0, 10}, {100, 0, 10}, {0, 100, 10}}},
        {&wallNode, ZRPoint3D(1, 0, 0), {{5, 0, 0}, {5, 100, 0}, {5, 0, 100}}}};
    std::vector<ZREntity*> found;
    std::vector<ZRPlane> planes;
    std::vector<ZRPoint3D> hits = {ZRPoint3D(9, 9, 9)};
    const ZRPoint2D screen = ScreenOf(plan, ZRPoint3D(300, 200, 0));
    EXPECT_TRUE(snap().GetNearObject(plan, screen, "x", &found, &planes, &hits, true));
    EXPECT_EQ(found, (std::vector<ZREntity*>{&floor, &wall}));
    ASSERT_EQ(planes.size(), 2u);
    ASSERT_EQ(hits.size(), 2u);
    ExpectNear(hits[0], ZRPoint3D(300, 200, 50));
    EXPECT_EQ(hits[1].x, GMath::Infinity3D.x);
    EXPECT_EQ(hits[1].z, GMath::Infinity3D.z);
    EXPECT_EQ(display.picks.back().mode, 5);
    EXPECT_TRUE(display.picks.back().all);

    EXPECT_FALSE(snap().GetNearObject(plan, screen, "x", nullptr, &planes, &hits, false));
    zrdisplay::DisplayHandles::Release(&floor);
    zrdisplay::DisplayHandles::Release(&wall);
}
} // namespace
