// Scope: the point tool's dialog bar (template 2869) under Xvfb: the controls made on it with
// the tool's values, a zero step read back as the default, a point typed as an offset from the
// reference point (the fields emptied afterwards), the coordinate choice and the offset field.
#include "ProcTestFakes.h"
#include "UimsTestFixture.h"
#include "WxTestEnvironment.h"
#include "ZRProcPoint.h"
#include "Gui/ZRProcButton.h"
#include "Gui/ZRProcEdit.h"
#include "Gui/ZRProcNaviControl.h"

#include <wx/radiobut.h>

#include <memory>
#include <string>

namespace zr_pointtoolbar_test
{
const auto* const g_pointToolBarEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

class PointToolBarTest : public zr::test::UimsFixture
{
protected:
    void SetUp() override
    {
        zr::test::UimsFixture::SetUp();
        zr::InputBackend::Install(nullptr);
        app = std::make_unique<zr::test::TestApp>();
        frame = std::make_unique<zr::test::TestFrame>();
        ASSERT_TRUE(frame->Create("Punkte"));
        app->m_pMainWnd = frame.get();
        view = std::make_unique<zr::test::TestView>(ZRViewInfo::VIEW_PLAN);
        view->Make(frame.get());
        // The tools take their points in the active view (the frame is never shown here, and
        // only a view on the screen activates itself).
        app->SetActiveView(view.get());
    }
    void TearDown() override
    {
        view.reset();
        app->m_pMainWnd = nullptr;
        frame->DestroyWindow();
        frame.reset();
        app.reset();
        zr::test::Settle(20);
        zr::test::UimsFixture::TearDown();
    }

    static bool Shown(ZRProcBase& tool, int id)
    {
        CWnd* control = tool.GetDlgItem(id);
        return control != nullptr && control->IsWindowVisible();
    }
    static std::string Text(ZRProcBase& tool, int id)
    {
        CString text;
        tool.GetDlgItem(id)->GetWindowText(text);
        return std::string(text);
    }

    std::unique_ptr<zr::test::TestApp> app;
    std::unique_ptr<zr::test::TestFrame> frame;
    std::unique_ptr<zr::test::TestView> view;
};

TEST_F(PointToolBarTest, BarCarriesTheControlsAndAZeroStepReadsAsTheDefault)
{
    ZRProcPoint tool(0);
    tool.Create();
    ASSERT_TRUE(tool.IsDisplayOn());
    EXPECT_NE(dynamic_cast<ZRProcNaviControl*>(tool.GetDlgItem(2094)), nullptr);
    for (int id : {2283, 2282, 2284, 2285, 2281})
        EXPECT_NE(dynamic_cast<ZRProcEdit*>(tool.GetDlgItem(id)), nullptr) << id;
    EXPECT_EQ(dynamic_cast<ZRProcEdit*>(tool.GetDlgItem(2283))->GetButtonType(),
              ZRProcEdit::eDistance);
    EXPECT_EQ(dynamic_cast<ZRProcEdit*>(tool.GetDlgItem(2282))->GetButtonType(),
              ZRProcEdit::eAngle);
    EXPECT_NE(dynamic_cast<ZROKButton*>(tool.GetDlgItem(IDOK)), nullptr);
    EXPECT_NE(dynamic_cast<ZRCancelButton*>(tool.GetDlgItem(IDCANCEL)), nullptr);
    EXPECT_NE(dynamic_cast<ZRHelpButton*>(tool.GetDlgItem(9)), nullptr);
    double step = 0;
    ASSERT_TRUE(tool.GetValues(2283, &step, PROC_DOUBLE));
    EXPECT_DOUBLE_EQ(step, 100.0);
    for (int id : {2168, 2718, 2281, 2555})
        EXPECT_FALSE(Shown(tool, id)) << id;

    ZRProcManager& manager = app->GetProcManager();
    const double zero = 0.0;
    ASSERT_TRUE(tool.SetValues(2283, &zero, PROC_DOUBLE));
    manager.CreateEvent(new ZREventNotify(ZR_NOTIFY_STEP_ANGLE, 2283));
    EXPECT_EQ(tool.GetStep(), 100.0);
    ASSERT_TRUE(tool.GetValues(2283, &step, PROC_DOUBLE));
    EXPECT_DOUBLE_EQ(step, 100.0);

    // The angle typed into its field reaches the tool and the navigation control.
    const double angle = 30.0;
    ASSERT_TRUE(tool.SetValues(2282, &angle, PROC_DOUBLE));
    manager.CreateEvent(new ZREventNotify(ZR_NOTIFY_STEP_ANGLE, 2282));
    EXPECT_DOUBLE_EQ(tool.GetAngle(), 30.0);
    auto* navi = dynamic_cast<ZRProcNaviControl*>(tool.GetDlgItem(2094));
    EXPECT_NEAR(navi->GetAngle().Rad(), M_PI / 6, 1e-9);
    tool.Terminate();
}

TEST_F(PointToolBarTest, TypedOffsetTakesThePointFromTheReferenceAndEmptiesTheFields)
{
    ZRProcPoint tool(2);
    tool.Create();
    ZRProcManager& manager = app->GetProcManager();
    manager.CreateEvent(new ZREventPoint(ZRPoint2D(100, 200), view->ViewInfo()));
    ASSERT_EQ(tool.Count(false), 1);
    EXPECT_EQ(tool.GetReferencePoint(), ZRPoint2D(100, 200));
    const double dx = 30.0;
    const double dy = -40.0;
    ASSERT_TRUE(tool.SetValues(2284, &dx, PROC_DOUBLE));
    ASSERT_TRUE(tool.SetValues(2285, &dy, PROC_DOUBLE));
    manager.CreateEvent(new ZREventNotify(ZR_NOTIFY_POINT_TYPED, 2285));
    ASSERT_EQ(tool.Count(false), 2);
    EXPECT_EQ(tool(1), ZRPoint2D(130, 160));
    EXPECT_EQ(Text(tool, 2284), "");
    EXPECT_EQ(Text(tool, 2285), "");
    // The second of two points confirms the tool.
    EXPECT_EQ(tool.GetState(), PROC_STATE_CONFIRMED);
    tool.Terminate();
}

TEST_F(PointToolBarTest, CoordinateChoiceAndOffsetFieldShowOnRequest)
{
    ZRProcPoint tool(0);
    tool.EnableMaskState(PROC_MASK_COORDINATE_CHOICE);
    tool.ShowOffsetControl(true);
    tool.SetOffset(12.5);
    tool.Create();
    for (int id : {2168, 2718, 2281, 2555})
        EXPECT_TRUE(Shown(tool, id)) << id;
    EXPECT_DOUBLE_EQ(tool.GetOffset(), 12.5);
    auto* off = dynamic_cast<wxRadioButton*>(tool.GetDlgItem(2718)->m_pWxWindow);
    ASSERT_NE(off, nullptr);
    EXPECT_TRUE(off->GetValue());
    app->GetProcManager().CreateEvent(new ZREventNotify(2168, 0));
    EXPECT_TRUE(tool.IsPCS());
    auto* on = dynamic_cast<wxRadioButton*>(tool.GetDlgItem(2168)->m_pWxWindow);
    EXPECT_TRUE(on->GetValue());
    tool.ShowOffsetControl(false);
    EXPECT_FALSE(Shown(tool, 2281));
    tool.Terminate();
}
} // namespace zr_pointtoolbar_test
