// Scope: the view base without a window of the toolkit: its view information only with a
// document, rectangle zoom (thin rectangles, the margin setting, clipping), zoom steps and
// restore through the command map, sizes that do nothing and the first size's work-space fit,
// view-type names, activation refused by a running tool or by a view outside its frame, and
// the cursor and freezing without a picture.
#include "ProcTestFakes.h"
#include "RegistryInfo.h"
#include "SettingsStore.h"
#include "ZRResourceTable.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using zr::test::ProcFixture;
using zr::test::RecordingTool;
using zr::test::TestDocument;
using zr::test::TestView;

// Stand-ins for the main program's view names.
const zr::StringResource kViewNames[] = {
    {3615, "Grundriss"}, {3245, "Ansicht"}, {3047, "Axonometrie"}, {3610, "Perspektive"}};
const zr::StringTableRegistration g_viewNames("ZRUIMSTests", kViewNames, 4);

// A document whose work space the views fit first.
class WorkSpaceDocument : public TestDocument
{
public:
    bool GetWorkSpaceViewRect(ZRViewInfo*, ZRRect& out) const override
    {
        out = ZRRect(0, 0, 1000, 500);
        return true;
    }
};

class ZRBaseViewTest : public ProcFixture
{
protected:
    void SetUp() override
    {
        ProcFixture::SetUp();
        store = std::make_unique<zr::test::SettingsStore>();
        ASSERT_TRUE(RegistryInfo::SetBaseKey("Software\\TavrimoCAD"));
        previousAnimation = ZRViewInfo::s_eAnimationMode;
        ZRViewInfo::s_eAnimationMode = ZRViewInfo::ANIMATION_OFF;
    }
    void TearDown() override
    {
        ZRViewInfo::s_eAnimationMode = previousAnimation;
        ProcFixture::TearDown();
        RegistryInfo::BASE_KEY = HKEY_CURRENT_USER;
        RegistryInfo::BASE_KEY_NAME.Empty();
        store.reset();
    }
    // A 200 x 100 pixel view showing 2000 x 1000 (or the area given) at the desktop origin.
    TestView* AddPlanView(CDocument* doc = nullptr, const ZRRect& area = ZRRect(0, 0, 2000, 1000))
    {
        auto view = std::make_unique<TestView>(ZRViewInfo::VIEW_PLAN, ZRRect(0, 0, 200, 100), area);
        view->Make(frame.get(), doc);
        input->Place(view->GetSafeHwnd(), RECT{0, 0, 200, 100}, frame->GetSafeHwnd());
        views.push_back(std::move(view));
        return views.back().get();
    }
    static void Command(CWnd* wnd, UINT id)
    {
        EXPECT_TRUE(wnd->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr)) << id;
    }

    std::unique_ptr<zr::test::SettingsStore> store;
    ZRViewInfo::EAnimationMode previousAnimation = ZRViewInfo::ANIMATION_ADAPTIVE;
};

void ExpectArea(const ZRRect& r, double x0, double y0, double x1, double y1)
{
    EXPECT_NEAR(r.min.x, x0, 1e-9);
    EXPECT_NEAR(r.min.y, y0, 1e-9);
    EXPECT_NEAR(r.max.x, x1, 1e-9);
    EXPECT_NEAR(r.max.y, y1, 1e-9);
}

TEST_F(ZRBaseViewTest, AViewWithoutADocumentHasNoViewInformationAndIgnoresRequests)
{
    TestView view(ZRViewInfo::VIEW_PLAN);
    view.Create(frame.get(), nullptr);
    view.OnInitialUpdate();
    EXPECT_EQ(view.ViewInfo(), nullptr);
    EXPECT_EQ(view.GetEventFactory(), nullptr);
    view.ZoomToWindow(ZRRect(0, 0, 10, 10), true, false, true, false);
    EXPECT_FALSE(view.IsZoomApplied());
    Command(&view, 32900);
    view.OnRedrawView();
    view.Freeze(true);
    EXPECT_FALSE(view.IsFrozen());
    EXPECT_EQ(view.GetViewTypeName(), ZRString("Grundriss"));
}

TEST_F(ZRBaseViewTest, ThinRectanglesOnlyStoreTheZoomAndTheMarginComesFromTheSettings)
{
    TestView* view = AddPlanView();
    ZRViewInfo* vi = view->ViewInfo();
    // Not wider or higher than 2.5e-4: the current zoom is stored, nothing else.
    view->ZoomToWindow(ZRRect(10, 10, 10.00025, 500), true, false, true, false);
    view->ZoomToWindow(ZRRect(10, 10, 500, 9.99975), true, false, true, false);
    ExpectArea(vi->GetViewArea(), 0, 0, 2000, 1000);
    ExpectArea(view->GetStoredZoom(), 0, 0, 2000, 1000);
    EXPECT_FALSE(view->IsZoomApplied());

    // With "ZoomFactor" missing, 0.05 is written and a width of 100 becomes 110 (the
    // rectangle has the window's proportions, so the fit keeps it); corners come in any order.
    view->ZoomToWindow(ZRRect(300, 250, 200, 200), true, false, false, false);
    ExpectArea(vi->GetViewArea(), 195, 197.5, 305, 252.5);
    EXPECT_TRUE(view->IsZoomApplied());
    RegistryInfo registry;
    double factor = 0.0;
    EXPECT_TRUE(registry.GetValue("Velmora\\Settings\\Display", "ZoomFactor", factor, -1.0, false));
    EXPECT_EQ(factor, 0.05);
    registry.SetValue("Velmora\\Settings\\Display", "ZoomFactor", 0.1);
    view->ZoomToWindow(ZRRect(200, 200, 300, 250), true, false, false, false);
    ExpectArea(vi->GetViewArea(), 190, 195, 310, 255);
    // Without the margin the rectangle is taken as it is.
    view->ZoomToWindow(ZRRect(200, 200, 300, 250), false, false, false, false);
    ExpectArea(vi->GetViewArea(), 200, 200, 300, 250);
}

TEST_F(ZRBaseViewTest, ZoomStepsScaleTheAreaAndRestoreReturnsToTheZoomBefore)
{
    TestView* view = AddPlanView();
    ZRViewInfo* vi = view->ViewInfo();
    // Nothing is stored yet: restore changes nothing.
    Command(view, 32899);
    ExpectArea(vi->GetViewArea(), 0, 0, 2000, 1000);
    const unsigned invalidations = vi->GetInvalidateCount();

    Command(view, 32900); // up: 1.25 times closer
    ExpectArea(vi->GetViewArea(), 200, 100, 1800, 900);
    EXPECT_GT(vi->GetInvalidateCount(), invalidations);
    Command(view, 32899);
    ExpectArea(vi->GetViewArea(), 0, 0, 2000, 1000);
    // Restoring again returns to the zoom before the first restore.
    Command(view, 32899);
    ExpectArea(vi->GetViewArea(), 200, 100, 1800, 900);

    vi->SetViewArea(ZRRect(0, 0, 2000, 1000), false);
    Command(view, 32901); // down: 0.75
    ExpectArea(vi->GetViewArea(), 1000 - 1000 / 0.75, 500 - 500 / 0.75, 1000 + 1000 / 0.75,
               500 + 500 / 0.75);
    // A stored area with a corner at the origin is restored all the same.
    Command(view, 32899);
    ExpectArea(vi->GetViewArea(), 0, 0, 2000, 1000);
}

TEST_F(ZRBaseViewTest, AClippedZoomIsStoredAsItsRectangleAndAStepEndsIt)
{
    TestView* view = AddPlanView();
    ZRViewInfo* vi = view->ViewInfo();
    view->ZoomToWindow(ZRRect(200, 200, 600, 400), false, true, true, false);
    EXPECT_TRUE(vi->IsClipped());
    ExpectArea(vi->GetViewArea(), 200, 200, 600, 400);
    ExpectArea(vi->m_cScissorRect, 0, 0, 200, 100);
    // The stored zoom of a clipped view is its clip rectangle, and it restores clipped.
    view->StoreCurrentZoom();
    ExpectArea(view->GetStoredZoom(), 200, 200, 600, 400);
    EXPECT_TRUE(view->IsStoredZoomClipped());
    Command(view, 32900);
    EXPECT_FALSE(vi->IsClipped());
    Command(view, 32899);
    EXPECT_TRUE(vi->IsClipped());
    ExpectArea(vi->GetClipRect(), 200, 200, 600, 400);
}

TEST_F(ZRBaseViewTest, SizesOfOnePixelDoNothingAndTheFirstSizeFitsTheWorkSpace)
{
    WorkSpaceDocument doc;
    // An area never set: the first size fits the document's work space with the margin.
    TestView* view = AddPlanView(&doc, ZRRect());
    ZRViewInfo* vi = view->ViewInfo();
    ASSERT_FALSE(vi->GetViewArea().IsSet());
    const unsigned invalidations = vi->GetInvalidateCount();
    view->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(1, 100));
    view->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(200, 1));
    EXPECT_FALSE(vi->GetViewArea().IsSet());
    EXPECT_EQ(vi->GetInvalidateCount(), invalidations);

    view->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(200, 100));
    ExpectArea(vi->GetViewArea(), -50, -25, 1050, 525);
    EXPECT_GT(vi->GetInvalidateCount(), invalidations);
    // The fit stores no zoom.
    EXPECT_EQ(view->GetStoredZoom().Width(), 0.0);

    // Nothing either while the main frame is in print preview.
    vi->SetViewArea(ZRRect(), false);
    frame->m_bPrintPreview = true;
    view->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(200, 100));
    EXPECT_FALSE(vi->GetViewArea().IsSet());
    frame->m_bPrintPreview = false;
    views.clear();
}

TEST_F(ZRBaseViewTest, ViewTypeNamesComeFromTheStringsOfTheTypes)
{
    struct Case
    {
        int type;
        const char* name;
    };
    for (const Case& c : {Case{0, ""}, Case{1, "Grundriss"}, Case{2, "Ansicht"},
                          Case{3, "Axonometrie"}, Case{4, "Perspektive"}, Case{5, ""}})
    {
        TestView view(ZRViewInfo::EViewType(c.type));
        EXPECT_EQ(view.GetViewTypeName(), ZRString(c.name)) << c.type;
    }
}

TEST_F(ZRBaseViewTest, ActivationIsRefusedByAToolAndForAViewOutsideItsFrame)
{
    TestView* plan = AddPlanView();
    auto front = std::make_unique<TestView>(ZRViewInfo::VIEW_FRONT, ZRRect(0, 0, 200, 100));
    front->Make(frame.get(), nullptr);
    input->Place(front->GetSafeHwnd(), RECT{0, 200, 200, 300}, frame->GetSafeHwnd());
    plan->SetActive();
    EXPECT_EQ(app->GetActiveView(), plan);
    EXPECT_EQ(frame->GetActiveView(), plan);

    // A running tool that works in plan views only keeps the front view inactive.
    RecordingTool tool;
    tool.SetProcAllowedViews(PROC_VIEW_PLAN);
    tool.Create();
    front->SetActive();
    EXPECT_EQ(app->GetActiveView(), plan);
    tool.SetProcAllowedViews(PROC_VIEW_ALL);
    front->SetActive();
    EXPECT_EQ(app->GetActiveView(), front.get());
    EXPECT_EQ(frame->GetActiveView(), front.get());
    EXPECT_EQ(tool.GetView(), front.get());
    tool.Terminate();

    // A view that does not lie inside its frame's window is not activated by a click.
    auto stray = std::make_unique<TestView>(ZRViewInfo::VIEW_PLAN);
    stray->Make(frame.get(), nullptr);
    front->SetActive();
    EXPECT_EQ(stray->SendMessage(WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(frame->GetSafeHwnd()),
                                 MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)),
              MA_NOACTIVATE);
    EXPECT_EQ(app->GetActiveView(), front.get());
    stray.reset();
    front.reset();
}

TEST_F(ZRBaseViewTest, TheCursorGivesTheOneBeforeAndFreezingWithoutAPictureFails)
{
    TestView* view = AddPlanView();
    const HCURSOR cross = ::LoadCursor(nullptr, IDC_CROSS);
    EXPECT_EQ(view->SetCursor(cross), nullptr);
    EXPECT_EQ(view->GetCursor(), cross);
    EXPECT_EQ(view->SetCursor(nullptr), cross);
    EXPECT_EQ(view->GetCursor(), nullptr);
    // The view information of the test draws no picture: the view stays live.
    view->Freeze(true);
    EXPECT_FALSE(view->IsFrozen());
    EXPECT_TRUE(view->GetFrozenPicture().IsEmpty());
    EXPECT_EQ(view->GetViewFrame(), nullptr);
    EXPECT_EQ(view->GetParentFrame(), frame.get());
}
} // namespace
