// Scope: the point tool's dialog bar (template 2869) and the distance tool's bar (2866) under
// Xvfb: the controls made on them, the values shown, the coordinate choice and the offset
// field shown on request, typed offsets that OK takes, and read-only step and angle fields.
#include "ProcTestFakes.h"
#include "UimsTestFixture.h"
#include "WxTestEnvironment.h"
#include "ZRProcGetDistance.h"
#include "ZRProcPointBase.h"
#include "Gui/ZRProcButton.h"
#include "Gui/ZRProcEdit.h"
#include "Gui/ZRProcNaviControl.h"

#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <memory>

namespace zr_pointbar_test
{
const auto* const g_pointBarEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

class PointBarTest : public zr::test::UimsFixture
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

    std::unique_ptr<zr::test::TestApp> app;
    std::unique_ptr<zr::test::TestFrame> frame;
    std::unique_ptr<zr::test::TestView> view;
};

TEST_F(PointBarTest, BarCarriesTheControlsWithTheToolsValues)
{
    ZRProcPointBase tool(-1);
    tool.Create();
    ASSERT_TRUE(tool.IsDisplayOn());
    EXPECT_NE(dynamic_cast<ZRProcNaviControl*>(tool.GetDlgItem(2094)), nullptr);
    for (int id : {2283, 2282, 2284, 2285, 2281})
        EXPECT_NE(dynamic_cast<ZRProcEdit*>(tool.GetDlgItem(id)), nullptr) << id;
    EXPECT_NE(dynamic_cast<ZROKButton*>(tool.GetDlgItem(IDOK)), nullptr);
    EXPECT_NE(dynamic_cast<ZRCancelButton*>(tool.GetDlgItem(IDCANCEL)), nullptr);
    EXPECT_NE(dynamic_cast<ZRHelpButton*>(tool.GetDlgItem(9)), nullptr);
    double step = 0;
    ASSERT_TRUE(tool.GetValues(2283, &step, PROC_DOUBLE));
    EXPECT_DOUBLE_EQ(step, 100.0);
    // The coordinate choice and the offset are hidden unless asked for.
    for (int id : {2168, 2718, 3887, 2281, 2555})
        EXPECT_FALSE(Shown(tool, id)) << id;
    tool.EnableOffset(true);
    tool.SetOffset(12.5);
    EXPECT_TRUE(Shown(tool, 2281));
    EXPECT_TRUE(Shown(tool, 2555));
    EXPECT_DOUBLE_EQ(tool.GetOffset(), 12.5);
    tool.Terminate();

    ZRProcPointBase choice(-1);
    choice.EnableMaskState(PROC_MASK_COORDINATE_CHOICE);
    choice.Create();
    for (int id : {2168, 2718, 3887})
        EXPECT_TRUE(Shown(choice, id)) << id;
    auto* cartesian = dynamic_cast<wxRadioButton*>(choice.GetDlgItem(2718)->m_pWxWindow);
    ASSERT_NE(cartesian, nullptr);
    EXPECT_TRUE(cartesian->GetValue());
    // The step field goes read-only and back.
    auto* stepText = dynamic_cast<wxTextCtrl*>(choice.GetDlgItem(2283)->m_pWxWindow);
    ASSERT_NE(stepText, nullptr);
    choice.EnableStep(false);
    EXPECT_FALSE(stepText->IsEditable());
    choice.EnableStep(true);
    EXPECT_TRUE(stepText->IsEditable());
    choice.Terminate();
}

TEST_F(PointBarTest, TypedOffsetsPlaceThePointThatOkTakes)
{
    ZRProcPointBase tool(-1);
    tool.Create();
    ZRProcManager& manager = app->GetProcManager();
    manager.CreateEvent(new ZREventPoint(ZRPoint2D(100, 200), view->ViewInfo()));
    ASSERT_EQ(tool.Count(), 1);
    const double dx = 30.0;
    const double dy = -40.0;
    ASSERT_TRUE(tool.SetValues(2284, &dx, PROC_DOUBLE));
    ASSERT_TRUE(tool.SetValues(2285, &dy, PROC_DOUBLE));
    manager.CreateEvent(new ZREventNotify(ZR_NOTIFY_POINT_TYPED, 2285));
    EXPECT_EQ(tool.GetActiveViewPoint(), ZRPoint2D(130, 160));
    EXPECT_EQ(tool.GetInputMode(), 2);
    // The OK button's notification.
    manager.CreateEvent(new ZREventNotify(66, 0));
    EXPECT_EQ(tool.GetState(), PROC_STATE_CONFIRMED);
    ASSERT_EQ(tool.Count(), 2);
    EXPECT_EQ(tool.GetPointsView(1), ZRPoint2D(130, 160));
    tool.Terminate();
}

TEST_F(PointBarTest, DistanceToolsBarHasItsButtons)
{
    ZRProcGetDistance tool;
    tool.Create();
    ASSERT_TRUE(tool.IsDisplayOn());
    EXPECT_NE(dynamic_cast<ZROKButton*>(tool.GetDlgItem(IDOK)), nullptr);
    EXPECT_NE(dynamic_cast<ZRCancelButton*>(tool.GetDlgItem(IDCANCEL)), nullptr);
    EXPECT_EQ(tool.GetDlgItem(2283), nullptr);
    CString caption;
    tool.GetDisplay()->GetWindowText(caption);
    EXPECT_EQ(std::string(caption), "Abstand abgreifen");
    tool.Terminate();
}
} // namespace zr_pointbar_test
