// Scope: the outline tool base's dialog bar (template 2870) under Xvfb: its controls and pick
// buttons, the circle's segment count through the mode combo box and the count kept, even
// counts in circle mode, a mode that is not offered, the undo button while a first click
// waits, and the value field of each mode.
#include "ProcTestFakes.h"
#include "RegistryInfo.h"
#include "UimsTestFixture.h"
#include "WxTestEnvironment.h"
#include "ZRPolyProcBase.h"
#include "Gui/ZRProcButton.h"
#include "Gui/ZRProcComboCtrl.h"
#include "Gui/ZRProcEdit.h"
#include "Gui/ZRProcNaviControl.h"
#include "Gui/ZRProcSliderCtrl.h"

#include <cmath>
#include <memory>
#include <string>

namespace zr_outlinebar_test
{
const auto* const g_outlineBarEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

class OutlineBarTest : public zr::test::UimsFixture
{
protected:
    void SetUp() override
    {
        zr::test::UimsFixture::SetUp();
        zr::InputBackend::Install(nullptr);
        app = std::make_unique<zr::test::TestApp>();
        frame = std::make_unique<zr::test::TestFrame>();
        ASSERT_TRUE(frame->Create("Kontur"));
        app->m_pMainWnd = frame.get();
        view = std::make_unique<zr::test::TestView>(ZRViewInfo::VIEW_PLAN);
        view->Make(frame.get());
        view->ViewInfo()->SetCPlane(ZRPlane(short(2), 0.0), true);
        app->SetActiveView(view.get());
        tool = std::make_unique<ZRPolyProcBase>();
    }
    void TearDown() override
    {
        if (tool->GetState() != 0)
            tool->Terminate();
        tool.reset();
        view.reset();
        app->m_pMainWnd = nullptr;
        frame->DestroyWindow();
        frame.reset();
        app.reset();
        zr::test::Settle(20);
        zr::test::UimsFixture::TearDown();
    }
    // The bar of Execute, on a tool that is pushed rather than run modally.
    void Start()
    {
        tool->Create();
        ASSERT_TRUE(tool->IsDisplayOn());
    }

    void Notify(UINT code) { app->GetProcManager().CreateEvent(new ZREventNotify(code, 0)); }
    void Take(double x, double y)
    {
        app->GetProcManager().CreateEvent(new ZREventPoint(ZRPoint2D(x, y), view->ViewInfo()));
    }
    void Choose(int mode)
    {
        ASSERT_TRUE(tool->SetValues(IDC_ZR_OUTLINE_MODE, &mode, PROC_INT));
        Notify(IDC_ZR_OUTLINE_MODE);
    }
    void Type(int id, int value, UINT code)
    {
        ASSERT_TRUE(tool->SetValues(id, &value, PROC_INT));
        Notify(code);
    }
    bool Shown(int id) const
    {
        CWnd* control = tool->GetDlgItem(id);
        return control != nullptr && control->IsWindowVisible();
    }
    bool Enabled(int id) const
    {
        CWnd* control = tool->GetDlgItem(id);
        return control != nullptr && control->IsWindowEnabled();
    }
    int Read(int id) const
    {
        int value = -1;
        EXPECT_TRUE(tool->GetValues(id, &value, PROC_INT)) << id;
        return value;
    }

    std::unique_ptr<zr::test::TestApp> app;
    std::unique_ptr<zr::test::TestFrame> frame;
    std::unique_ptr<zr::test::TestView> view;
    std::unique_ptr<ZRPolyProcBase> tool;
};

TEST_F(OutlineBarTest, BarCarriesTheControlsAndThePickButtonsLeaveWithTheFirstPoint)
{
    Start();
    EXPECT_NE(dynamic_cast<ZRProcNaviControl*>(tool->GetDlgItem(IDC_ZR_INPUT_ANGLE_ENTRY)),
              nullptr);
    for (int id : {IDC_ZR_OUTLINE_UNDO, IDC_ZR_OUTLINE_PICK_FACE, IDC_ZR_OUTLINE_PICK_PLANE,
                   IDC_ZR_OUTLINE_CLOSE})
        EXPECT_NE(dynamic_cast<ZRProcButton*>(tool->GetDlgItem(id)), nullptr) << id;
    EXPECT_NE(dynamic_cast<ZRProcComboCtrl*>(tool->GetDlgItem(IDC_ZR_OUTLINE_MODE)), nullptr);
    for (int id : {IDC_ZR_OUTLINE_STIFF_SLIDER, IDC_ZR_OUTLINE_NSEG_SLIDER})
        EXPECT_NE(dynamic_cast<ZRProcSliderCtrl*>(tool->GetDlgItem(id)), nullptr) << id;
    for (int id : {IDC_ZR_OUTLINE_VALUE, IDC_ZR_OUTLINE_STIFF, IDC_ZR_OUTLINE_NSEG,
                   IDC_ZR_INPUT_STEP, IDC_ZR_POINT_DX, IDC_ZR_POINT_OFFSET})
        EXPECT_NE(dynamic_cast<ZRProcEdit*>(tool->GetDlgItem(id)), nullptr) << id;
    for (int id : {IDC_ZR_OUTLINE_VALUE, IDC_ZR_OUTLINE_STIFF, IDC_ZR_OUTLINE_NSEG,
                   IDC_ZR_OUTLINE_NSEG_SLIDER})
        EXPECT_FALSE(Shown(id)) << id;
    EXPECT_TRUE(Shown(IDC_ZR_OUTLINE_PICK_FACE));
    EXPECT_TRUE(Shown(IDC_ZR_OUTLINE_PICK_PLANE));
    EXPECT_TRUE(Shown(IDC_ZR_OUTLINE_CLOSE));
    EXPECT_TRUE(Shown(IDC_ZR_POINT_OFFSET));
    EXPECT_FALSE(Enabled(IDC_ZR_OUTLINE_UNDO));
    Take(100, 100);
    EXPECT_FALSE(Shown(IDC_ZR_OUTLINE_PICK_FACE));
    EXPECT_FALSE(Shown(IDC_ZR_OUTLINE_PICK_PLANE));
    EXPECT_TRUE(Enabled(IDC_ZR_OUTLINE_UNDO));
}

TEST_F(OutlineBarTest, CircleThroughTheComboTriplesTheCountAndKeepsTheUntripledOne)
{
    Start();
    EXPECT_EQ(tool->GetSegments(), 20);
    Choose(9);
    EXPECT_EQ(tool->GetMode(), 9);
    EXPECT_EQ(tool->GetSegments(), 60);
    EXPECT_EQ(Read(IDC_ZR_OUTLINE_NSEG), 60);
    EXPECT_EQ(Read(IDC_ZR_OUTLINE_NSEG_SLIDER), 300) << "the slider's end";
    // The radius and count fields come with the centre.
    EXPECT_FALSE(Shown(IDC_ZR_OUTLINE_NSEG));
    Take(500, 500);
    EXPECT_TRUE(Shown(IDC_ZR_OUTLINE_NSEG));
    EXPECT_TRUE(Shown(IDC_ZR_OUTLINE_VALUE));
    EXPECT_FALSE(Shown(IDC_ZR_OUTLINE_CLOSE));
    tool->Terminate();
    RegistryInfo registry;
    int stored = 0;
    registry.GetValue("Velmora\\Settings\\Interaction", "PolylineNSeg", stored, 0, false);
    EXPECT_EQ(stored, 20);
}

TEST_F(OutlineBarTest, CircleCountsStayEven)
{
    Start();
    Choose(9);
    Type(IDC_ZR_OUTLINE_NSEG, 7, ZR_NOTIFY_OUTLINE_NSEG);
    EXPECT_EQ(tool->GetSegments(), 8);
    EXPECT_EQ(Read(IDC_ZR_OUTLINE_NSEG), 8);
    Type(IDC_ZR_OUTLINE_NSEG_SLIDER, 130, IDC_ZR_OUTLINE_NSEG_SLIDER);
    EXPECT_EQ(tool->GetSegments(), 14);
    EXPECT_EQ(Read(IDC_ZR_OUTLINE_NSEG_SLIDER), 140);
    Choose(0);
    EXPECT_EQ(tool->GetSegments(), 4) << "a third again";
}

TEST_F(OutlineBarTest, ModeThatIsNotOfferedLeavesTheModeAsItWas)
{
    tool->EnableSplineMode(false);
    Start();
    Choose(3);
    Choose(2);
    EXPECT_EQ(tool->GetMode(), 3);
    EXPECT_EQ(Read(IDC_ZR_OUTLINE_MODE), 3);
    EXPECT_FALSE(Shown(IDC_ZR_OUTLINE_STIFF));
}

TEST_F(OutlineBarTest, UndoIsDisabledWhileTheFirstClickOfAThreePointArcWaits)
{
    Start();
    Choose(6);
    Take(100, 100);
    EXPECT_TRUE(Enabled(IDC_ZR_OUTLINE_UNDO));
    Take(300, 300);
    ASSERT_TRUE(tool->IsSecondClickPending());
    EXPECT_FALSE(Enabled(IDC_ZR_OUTLINE_UNDO));
    Take(500, 100);
    EXPECT_EQ(tool->GetOutline().GetNumKnots(), 1);
    EXPECT_TRUE(Enabled(IDC_ZR_OUTLINE_UNDO));
}

TEST_F(OutlineBarTest, ValueFieldShowsTheLabelValueAndUnitOfEachMode)
{
    Start();
    struct Case
    {
        int mode;
        UINT label;
        double value;
        ZRProcEdit::EButtonType button;
    };
    for (const Case& c :
         {Case{1, 3324, 90.0, ZRProcEdit::eNoButton}, Case{4, 3677, 20.0, ZRProcEdit::eDistance},
          Case{5, 3586, 20.0, ZRProcEdit::eDistance}, Case{8, 3010, 0.0, ZRProcEdit::eNoButton}})
    {
        SCOPED_TRACE(c.mode);
        Choose(c.mode);
        EXPECT_TRUE(Shown(IDC_ZR_OUTLINE_VALUE));
        CString label;
        CString expected;
        tool->GetDlgItem(IDC_ZR_OUTLINE_VALUE_LABEL)->GetWindowText(label);
        expected.LoadString(c.label);
        EXPECT_EQ(std::string(label), std::string(expected));
        double value = -1;
        ASSERT_TRUE(tool->GetValues(IDC_ZR_OUTLINE_VALUE, &value, PROC_DOUBLE));
        EXPECT_DOUBLE_EQ(value, c.value);
        auto* edit = dynamic_cast<ZRProcEdit*>(tool->GetDlgItem(IDC_ZR_OUTLINE_VALUE));
        EXPECT_EQ(edit->GetButtonType(), c.button);
    }
    const double offset = -35.0;
    ASSERT_TRUE(tool->SetValues(IDC_ZR_OUTLINE_VALUE, &offset, PROC_DOUBLE));
    Choose(5);
    ASSERT_TRUE(tool->SetValues(IDC_ZR_OUTLINE_VALUE, &offset, PROC_DOUBLE));
    Notify(IDC_ZR_OUTLINE_VALUE);
    EXPECT_DOUBLE_EQ(tool->GetArcOffset(), -35.0) << "no minimum";
    Choose(0);
    EXPECT_FALSE(Shown(IDC_ZR_OUTLINE_VALUE));
}
TEST_F(OutlineBarTest, DialogAngleFollowsTheLastElementWithinAQuarterTurn)
{
    Start();
    struct Case
    {
        double degrees;
        double angle;
    };
    for (const Case& c : {Case{30, 30}, Case{60, -30}, Case{135, 45}, Case{-100, -10}})
    {
        SCOPED_TRACE(c.degrees);
        Take(1000, 500);
        const double a = c.degrees * M_PI / 180.0;
        Take(1000 + 300 * std::cos(a), 500 + 300 * std::sin(a));
        EXPECT_NEAR(tool->GetAngleDegrees(), c.angle, 1e-9);
        double shown = 1e9;
        ASSERT_TRUE(tool->GetValues(IDC_ZR_INPUT_ANGLE, &shown, PROC_DOUBLE));
        EXPECT_NEAR(shown, c.angle, 1e-6);
        Notify(IDC_ZR_OUTLINE_UNDO);
        Notify(IDC_ZR_OUTLINE_UNDO);
        ASSERT_EQ(tool->Count(), 0);
    }
}

TEST_F(OutlineBarTest, TypedRadiusMakesTheCircleOnceTheCentreIsTaken)
{
    Start();
    Choose(9);
    const double radius = 50.0;
    // Before the centre the radius waits.
    ASSERT_TRUE(tool->SetValues(IDC_ZR_OUTLINE_VALUE, &radius, PROC_DOUBLE));
    Notify(IDC_ZR_OUTLINE_VALUE);
    EXPECT_EQ(tool->GetState(), PROC_STATE_RUNNING);
    Take(500, 500);
    ASSERT_TRUE(tool->SetValues(IDC_ZR_OUTLINE_VALUE, &radius, PROC_DOUBLE));
    Notify(IDC_ZR_OUTLINE_VALUE);
    EXPECT_EQ(tool->GetState(), PROC_STATE_CONFIRMED);
    ASSERT_EQ(tool->GetOutline().GetNumKnots(), 2);
    EXPECT_NEAR(tool->GetOutline().CalcLength(), 2 * M_PI * 50, 1e-6);
    EXPECT_NEAR(tool->GetOutline().GetStartPoint().x, 450, 1e-9);
}
} // namespace zr_outlinebar_test
