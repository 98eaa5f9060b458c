// Scope: the standard overlays as GL feedback in a plan view whose view units are window
// pixels: the pulsing selection rectangle and its size text, the highlighted edge without an
// edge, the cross hair, the grid's fade with zoom, its work space and its step count, the view
// veil, the material drag and the fade timings stepped by hand.
#include "OverlayTestSupport.h"

#include "CString.h"
#include "RegistryInfo.h"
#include "SettingsStore.h"
#include "ZRBaseApplication.h"
#include "ZRBaseEdge.h"
#include "ZRBaseDocument.h"
#include "ZRBaseFrameWnd.h"
#include "ZRBaseView.h"
#include "ZRDrawCrossCursor.h"
#include "ZRDrawDisableView.h"
#include "ZRDrawGrid.h"
#include "ZRDrawMaterialDrag.h"
#include "ZRDrawSelect.h"
#include "ZRDrawSelectEdge.h"
#include "ZRMaterial.h"
#include "ZRNodeInfo.h"
#include "ZRProcInputBase.h"
#include "ZRSolidNode.h"
#include "ZRUnits.h"

#include <cmath>
#include <memory>

using zrtest::Feedback;
using zrtest::FeedbackPrimitive;
using zrtest::IsLine;

namespace
{
// A view that shows a view state made elsewhere, in a document.
class HostView : public ZRBaseView
{
public:
    HostView(ZRViewInfo* vi, CDocument* doc)
    {
        m_pViewInfo = vi;
        m_pDocument = doc;
    }
    ~HostView() override { m_pViewInfo = nullptr; }
};

// A document with a plan view and a work space that records the view it was asked for.
class GridDocument : public ZRBaseDocument
{
public:
    ZRBaseView* plan = nullptr;
    bool workspace = true;
    ZRRect rect{0, 0, 100, 50};
    mutable ZRViewInfo* askedWith = nullptr;
    ZRBaseView* PlanView() override { return plan; }
    bool GetWorkSpaceViewRect(ZRViewInfo* vi, ZRRect& out) const override
    {
        askedWith = vi;
        out = rect;
        return workspace;
    }
};

struct PressedInputTool : ZRProcInputBase
{
    void Press(bool down) { m_bLButtonDown = down; }
    void Lock(const ZRPoint2D& origin, double angle)
    {
        m_ptLockOrigin = origin;
        m_dLockAngle = angle;
        m_bAngleLocked = true;
    }
};

class StandardOverlaysTest : public zrtest::OverlayViewTest
{
protected:
    void SetUp() override
    {
        zrtest::OverlayViewTest::SetUp();
        store = std::make_unique<zr::test::SettingsStore>();
        ASSERT_TRUE(RegistryInfo::SetBaseKey("Software\\TavrimoCAD"));
        app = std::make_unique<ZRBaseApplication>();
        frame = std::make_unique<ZRBaseFrameWnd>();
        // The selection overlay writes its size into the status bar's prompt pane.
        ASSERT_TRUE(frame->CreateStatusBar());
        app->m_pMainWnd = frame.get();
        host = std::make_unique<HostView>(view, &doc);
        doc.plan = host.get();
        frame->SetActiveView(host.get(), FALSE);
        savedSpacing = ZRViewInfo::s_dGridSpacing;
    }
    void TearDown() override
    {
        ZRViewInfo::s_dGridSpacing = savedSpacing;
        frame->SetActiveView(nullptr, FALSE);
        host.reset();
        app->m_pMainWnd = nullptr;
        frame.reset();
        app.reset();
        RegistryInfo::BASE_KEY = HKEY_CURRENT_USER;
        RegistryInfo::BASE_KEY_NAME.Empty();
        store.reset();
        zrtest::OverlayViewTest::TearDown();
    }
    std::vector<FeedbackPrimitive> Shown(ZRDrawBase& overlay, ZRViewInfo* vi = nullptr)
    {
        return Feedback([&] { overlay.Show(vi != nullptr ? vi : view); });
    }

    std::unique_ptr<zr::test::SettingsStore> store;
    std::unique_ptr<ZRBaseApplication> app;
    std::unique_ptr<ZRBaseFrameWnd> frame;
    GridDocument doc;
    std::unique_ptr<HostView> host;
    double savedSpacing = 10.0;
};

size_t Count(const std::vector<FeedbackPrimitive>& shown, bool lines)
{
    size_t n = 0;
    for (const FeedbackPrimitive& p : shown)
        n += IsLine(p) == lines && (lines || p.token == GL_POLYGON_TOKEN);
    return n;
}

TEST_F(StandardOverlaysTest, SelectionOutlinesInOrangeFillsWithThePulseAndShowsItsSize)
{
    ZRDrawSelect select(view);
    select.Init(ZRPoint2D(20, 10), ZRPoint3D());
    EXPECT_TRUE(view->FindAnimation(&select));
    select.Update(ZRPoint2D(60, 40), ZRPoint3D());
    select.Animate();
    select.Animate();
    const double phase = 2 * 25.0 * 2 * M_PI / 1000.0;
    EXPECT_NEAR(select.GetPhase(), phase, 1e-12);
    EXPECT_NEAR(select.GetAlpha(), std::sin(phase), 1e-12);
    EXPECT_FALSE(select.IsFinished());

    const auto shown = Shown(select);
    // The fill comes back from GL as two triangles.
    ASSERT_EQ(Count(shown, true), 4u);
    ASSERT_EQ(Count(shown, false), 2u);
    for (const FeedbackPrimitive& p : shown)
    {
        const auto& v = p.vertices[0];
        EXPECT_NEAR(v[3], 242.0 / 255.0, 1e-6);
        EXPECT_NEAR(v[4], 148.0 / 255.0, 1e-6);
        EXPECT_NEAR(v[5], 0.0, 1e-6);
        EXPECT_NEAR(v[6], IsLine(p) ? 1.0 : 0.5 + 0.15 * std::sin(phase), 1e-6);
        for (const auto& corner : p.vertices)
        {
            EXPECT_TRUE(std::fabs(corner[0] - 20) < 1e-3 || std::fabs(corner[0] - 60) < 1e-3);
            EXPECT_TRUE(std::fabs(corner[1] - 10) < 1e-3 || std::fabs(corner[1] - 40) < 1e-3);
        }
    }
    CString format;
    ASSERT_TRUE(format.LoadString(IDS_ZR_SELECT_SIZE));
    const auto expected = [&](double w, double h, double d)
    {
        CString text;
        text.Format(format, static_cast<const char*>(ZRConvertToUnit(w, false)),
                    static_cast<const char*>(ZRConvertToUnit(h, false)),
                    static_cast<const char*>(ZRConvertToUnit(d, false)));
        return std::string(text);
    };
    EXPECT_EQ(frame->GetMessageText(ID_ZR_MESSAGE_PANE), expected(40, 30, 50));

    // A rectangle of no size shows zeros.
    select.Init(ZRPoint2D(5, 5), ZRPoint3D());
    Shown(select);
    EXPECT_EQ(frame->GetMessageText(ID_ZR_MESSAGE_PANE), expected(0, 0, 0));
    EXPECT_EQ(std::string(ZRConvertToUnit(0, false)).substr(0, 1), "0");
}

TEST_F(StandardOverlaysTest, SelectedEdgeIsFramedAtTheGapAndNothingWithoutAnEdge)
{
    ZRDrawSelectEdge edge;
    EXPECT_TRUE(Shown(edge).empty());

    ZRSolidNode node;
    node.BeginNode();
    node.AddVert(ZRPoint3D(40, 50, 0));
    node.AddVert(ZRPoint3D(120, 50, 0));
    node.EndVertList();
    node.EndNode();
    ZREdgeInfo info(1, 0, 1, ZRBaseEdge::NoFace, ZRBaseEdge::NoFace, 0);
    ZRBaseEdge picked(&node, &info);
    edge.m_pNode = &node;
    edge.m_pEdge = &picked;
    const double savedGap = ZRDisplayInterface::m_dBBoxGapSize;
    ZRDisplayInterface::m_dBBoxGapSize = 3.0;
    const auto shown = Shown(edge);
    ZRDisplayInterface::m_dBBoxGapSize = savedGap;
    ASSERT_EQ(Count(shown, true), 5u);
    for (size_t i = 0; i < 4; ++i)
    {
        for (const auto& v : shown[i].vertices)
        {
            EXPECT_TRUE(std::fabs(v[0] - 37) < 1e-3 || std::fabs(v[0] - 123) < 1e-3);
            EXPECT_TRUE(std::fabs(v[1] - 47) < 1e-3 || std::fabs(v[1] - 53) < 1e-3);
            EXPECT_NEAR(v[3], ZRColorValues::m_BoundingBox.r, 1e-6);
            EXPECT_NEAR(v[6], 1.0, 1e-6);
        }
    }
    const auto& line = shown[4].vertices;
    EXPECT_NEAR(line[0][0], 40, 1e-3);
    EXPECT_NEAR(line[1][0], 120, 1e-3);
    EXPECT_NEAR(line[0][1], 50, 1e-3);
    EXPECT_NEAR(line[0][3], ZRColorValues::m_ObjectSelected.r, 1e-6);
    EXPECT_NEAR(line[0][4], ZRColorValues::m_ObjectSelected.g, 1e-6);
}

TEST_F(StandardOverlaysTest, CrossHairSpansTheViewAndFillsItsSquareWhileTheButtonIsHeld)
{
    const int savedAperture = ZRDisplayInterface::m_nDefAperture;
    ZRDisplayInterface::m_nDefAperture = 5;
    PressedInputTool tool;
    ZRDrawCrossCursor cross(&tool);
    cross.Update(ZRPoint2D(50, 40), ZRPoint3D(50, 40, 0));
    auto shown = Shown(cross);
    // Two hair lines across the view and the square's outline.
    ASSERT_EQ(Count(shown, true), 6u);
    EXPECT_EQ(Count(shown, false), 0u);
    EXPECT_NEAR(shown[0].vertices[0][6], 0.3, 1e-6);
    const auto& hair = shown[0].vertices;
    EXPECT_NEAR(std::fabs(hair[1][0] - hair[0][0]), 200.0, 1e-3);

    tool.Press(true);
    shown = Shown(cross);
    EXPECT_EQ(Count(shown, true), 2u);
    ASSERT_EQ(Count(shown, false), 2u);

    // The angle-lock guide runs through the base point and the cursor across the view.
    tool.Press(false);
    tool.Lock(ZRPoint2D(10, 40), 0.0);
    shown = Shown(cross);
    // After the hair lines and the square (the guide's text may follow).
    ASSERT_GE(Count(shown, true), 7u);
    ASSERT_TRUE(IsLine(shown[6]));
    const auto& guide = shown[6].vertices;
    EXPECT_NEAR(guide[0][1], 40.0, 1e-3);
    EXPECT_NEAR(guide[1][1], 40.0, 1e-3);
    EXPECT_NEAR(std::fabs(guide[1][0] - guide[0][0]), 200.0, 1e-3);
    ZRDisplayInterface::m_nDefAperture = savedAperture;
}

TEST_F(StandardOverlaysTest, AngleLockTextIsTheAngleToTheNearestHorizontal)
{
    const std::pair<double, double> cases[] = {{0, 0},    {135, 45}, {-30, 30}, {90, 90},
                                               {200, 20}, {350, 10}, {-135, 45}};
    for (const auto& [lock, shown] : cases)
        EXPECT_NEAR(ZRDrawCrossCursor::GuideText(lock) == ZRDrawCrossCursor::GuideText(shown)
                        ? ZRDrawCrossCursor::GuideAngle(lock)
                        : -1.0,
                    shown, 1e-9)
            << lock;
    EXPECT_EQ(std::string(ZRDrawCrossCursor::GuideText(135)), " 45.0\xC2\xB0 ");
    EXPECT_EQ(std::string(ZRDrawCrossCursor::GuideText(-30)), " 30.0\xC2\xB0 ");
}

TEST_F(StandardOverlaysTest, GridLinesFadeInBetweenFiveAndTwentyPixelsOfSpacing)
{
    ZRDrawGrid grid;
    grid.SetAlpha(0.8);
    struct Case
    {
        double spacing;
        double alpha;
    };
    for (const Case& c : {Case{4.0, 0.0}, Case{12.5, 0.08}, Case{20.0, 0.16}, Case{25.0, 0.16}})
    {
        ZRViewInfo::s_dGridSpacing = c.spacing;
        const auto shown = Shown(grid);
        if (c.alpha == 0.0)
        {
            EXPECT_TRUE(shown.empty()) << c.spacing;
            continue;
        }
        ASSERT_FALSE(shown.empty()) << c.spacing;
        size_t vertical = 0;
        for (const FeedbackPrimitive& p : shown)
        {
            ASSERT_TRUE(IsLine(p));
            EXPECT_NEAR(p.vertices[0][6], c.alpha, 1e-6) << c.spacing;
            // Every line lies on the grid and inside the work space (0, 0) to (100, 50).
            const auto& a = p.vertices[0];
            const auto& b = p.vertices[1];
            if (std::fabs(a[0] - b[0]) < 1e-3)
            {
                ++vertical;
                const double steps = a[0] / c.spacing;
                EXPECT_NEAR(steps, std::round(steps), 1e-4) << c.spacing;
                EXPECT_NEAR(std::fabs(b[1] - a[1]), 50.0, 1e-3);
            }
            else
            {
                EXPECT_NEAR(std::fabs(b[0] - a[0]), 100.0, 1e-3);
            }
            for (const auto& v : p.vertices)
            {
                EXPECT_GE(v[0], -1e-3);
                EXPECT_LE(v[0], 100 + 1e-3);
            }
        }
        EXPECT_GE(vertical, size_t(std::floor(100.0 / c.spacing)) - 1) << c.spacing;
    }
    ZRViewInfo::s_dGridSpacing = 20.0;
    grid.SetAlpha(GMath::Loose / 2);
    EXPECT_TRUE(Shown(grid).empty());
}

TEST_F(StandardOverlaysTest, GridTakesTheWorkSpaceOfThePlanViewInAxonometricViews)
{
    ZRViewInfo::s_dGridSpacing = 20.0;
    ZRDrawGrid grid;
    grid.SetAlpha(1.0);
    ZRViewInfo axono(nullptr, &di, ZRViewInfo::VIEW_AXONO, 4);
    axono.SetScreenArea(ZRRect(0, 0, kWidth, kHeight));
    axono.SetView(ZRPoint3D(0, 0, 100), ZRPoint3D(0, 0, 0), ZRPoint3D(0, 1, 0), -1000.0, 1000.0);
    axono.SetViewArea(ZRRect(0, 0, kWidth, kHeight), false);
    ASSERT_TRUE(axono.MakeCurrent());
    EXPECT_FALSE(Shown(grid, &axono).empty());
    EXPECT_EQ(doc.askedWith, view);
    ASSERT_TRUE(view->MakeCurrent());
    EXPECT_FALSE(Shown(grid).empty());
    EXPECT_EQ(doc.askedWith, view);

    // Without a work space, or without a plan view, nothing.
    doc.workspace = false;
    EXPECT_TRUE(Shown(grid).empty());
    doc.workspace = true;
    doc.rect = ZRRect(0, 0, 100, 0);
    EXPECT_TRUE(Shown(grid).empty());
    doc.rect = ZRRect(0, 0, 100, 50);
    doc.plan = nullptr;
    EXPECT_TRUE(Shown(grid).empty());
}

TEST_F(StandardOverlaysTest, GridStepCountsDoNotWrapBeyondSixteenBits)
{
    const std::pair<double, int64_t> cases[] = {
        {0.0, 0},    {24.9, 2},         {25.0, 3},         {-25.0, -3},
        {-24.9, -2}, {327670.0, 32767}, {350000.0, 35000}, {-400000.0, -40000}};
    for (const auto& [distance, steps] : cases)
        EXPECT_EQ(ZRDrawGrid::StepIndex(distance, 10.0), steps) << distance;
    EXPECT_EQ(ZRDrawGrid::StepIndex(1.0, 0.0), 0);
}

TEST_F(StandardOverlaysTest, FadesReachNinetyFourPercentAfterFourFramesAndEndAfterThirtySeven)
{
    ZRDrawGrid grid;
    grid.FadeIn(view);
    for (int frame = 1; frame <= 37; ++frame)
    {
        grid.Animate();
        if (frame == 4)
        {
            EXPECT_NEAR(grid.GetAlpha(), 0.9375, 1e-12);
        }
        EXPECT_EQ(grid.IsFinished(), frame == 37) << frame;
    }

    ZRMaterial material;
    ZRDrawMaterialDrag drag;
    drag.SetMaterial(&material);
    drag.SetAlpha(1.0);
    drag.Drop(view);
    EXPECT_DOUBLE_EQ(drag.GetAlpha(), 0.0);
    for (int frame = 1; frame <= 4; ++frame)
    {
        drag.Animate();
        EXPECT_EQ(drag.IsFinished(), frame == 4) << frame;
    }
}

TEST_F(StandardOverlaysTest, VeilCoversTheViewportAtAFifthOfItsFade)
{
    ZRDrawDisableView veil;
    veil.SetAlpha(0.5);
    const auto shown = Shown(veil);
    ASSERT_EQ(Count(shown, false), 2u);
    ASSERT_EQ(shown.size(), 2u);
    for (const FeedbackPrimitive& p : shown)
        for (const auto& v : p.vertices)
        {
            EXPECT_TRUE(std::fabs(v[0]) < 1e-3 || std::fabs(v[0] - kWidth) < 1e-3);
            EXPECT_TRUE(std::fabs(v[1]) < 1e-3 || std::fabs(v[1] - kHeight) < 1e-3);
            EXPECT_NEAR(v[6], 0.1, 1e-6);
        }
}

TEST_F(StandardOverlaysTest, MaterialDragShrinksWithItsDropAndNeedsAMaterial)
{
    ZRDrawMaterialDrag drag;
    drag.SetColor(ZRColor(1.0f, 0.0f, 0.0f, 1.0f));
    drag.Update(ZRPoint2D(100, 50), ZRPoint3D());
    EXPECT_TRUE(Shown(drag).empty());

    ZRMaterial material("Blau", ZRColor(0.0f, 0.0f, 1.0f, 1.0f));
    drag.SetMaterial(&material);
    drag.SetSize(20);
    drag.SetTransparency(0.6);
    for (const std::pair<double, double>& c : {std::pair{0.0, 10.0}, std::pair{0.5, 5.0}})
    {
        drag.SetAlpha(c.first);
        const auto shown = Shown(drag);
        ASSERT_EQ(Count(shown, false), 2u);
        ASSERT_EQ(shown.size(), 2u);
        for (const FeedbackPrimitive& p : shown)
            for (const auto& v : p.vertices)
            {
                EXPECT_NEAR(std::fabs(v[0] - 100), c.second, 1e-3);
                EXPECT_NEAR(std::fabs(v[1] - 50), c.second, 1e-3);
                EXPECT_NEAR(v[5], 1.0, 1e-6);
                EXPECT_NEAR(v[6], 0.6, 1e-6);
            }
    }
}
} // namespace
