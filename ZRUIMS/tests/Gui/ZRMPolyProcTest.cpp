// Scope: the polyline tool's dialog bar (template 2870) under Xvfb: its controls, the circle
// leaving the mode combo box with the first element, the circle's segment count through the
// combo box, the segment field and slider, the bounds of typed segment counts and stiffness,
// the undo button and the close check box, and the parameter field of each mode.
#include "ProcTestFakes.h"
#include "UimsTestFixture.h"
#include "WxTestEnvironment.h"
#include "ZRMPolyDrag.h"
#include "ZRMPolyProc.h"
#include "Gui/ZRProcButton.h"
#include "Gui/ZRProcComboCtrl.h"
#include "Gui/ZRProcEdit.h"
#include "Gui/ZRProcSliderCtrl.h"

#include <wx/checkbox.h>

#include <memory>
#include <string>

namespace zr_polytoolbar_test
{
const auto* const g_polyToolBarEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

class PolyToolBarTest : public zr::test::UimsFixture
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
        app->SetActiveView(view.get());
        tool = std::make_unique<ZRMPolyProc>(true, 0, nullptr);
        tool->SetDrag(new ZRMPolyDrag(nullptr, tool.get()), true);
        // The bar of Execute, on a tool that is pushed rather than run modally.
        tool->SetDisplay(IDD_ZR_POLYLINE_TOOL, 0);
        tool->Create();
        ASSERT_TRUE(tool->IsDisplayOn());
    }
    void TearDown() override
    {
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

    void Notify(UINT code) { app->GetProcManager().CreateEvent(new ZREventNotify(code, 0)); }
    void Take(double x, double y)
    {
        app->GetProcManager().CreateEvent(new ZREventPoint(ZRPoint2D(x, y), view->ViewInfo()));
    }
    void Choose(int mode)
    {
        ASSERT_TRUE(tool->SetValues(IDC_ZR_POLY_MODE, &mode, PROC_INT));
        Notify(IDC_ZR_POLY_MODE);
    }
    // A value entered into a field, and its notification.
    void Type(int id, int value, UINT code)
    {
        ASSERT_TRUE(tool->SetValues(id, &value, PROC_INT));
        Notify(code);
    }
    void Type(int id, double value, UINT code)
    {
        ASSERT_TRUE(tool->SetValues(id, &value, PROC_DOUBLE));
        Notify(code);
    }
    bool Shown(int id) const
    {
        CWnd* control = tool->GetDlgItem(id);
        return control != nullptr && control->IsWindowVisible();
    }
    int Read(int id) const
    {
        int value = -1;
        EXPECT_TRUE(tool->GetValues(id, &value, PROC_INT)) << id;
        return value;
    }
    int Entries() const
    {
        auto* combo = dynamic_cast<CComboBox*>(tool->GetDlgItem(IDC_ZR_POLY_MODE));
        return combo != nullptr ? combo->GetCount() : -1;
    }

    std::unique_ptr<zr::test::TestApp> app;
    std::unique_ptr<zr::test::TestFrame> frame;
    std::unique_ptr<zr::test::TestView> view;
    std::unique_ptr<ZRMPolyProc> tool;
};

TEST_F(PolyToolBarTest, BarCarriesTheToolsControlsAndTheFirstElementTakesTheCircleAway)
{
    EXPECT_NE(dynamic_cast<ZRProcButton*>(tool->GetDlgItem(IDC_ZR_POLY_UNDO)), nullptr);
    EXPECT_NE(dynamic_cast<ZRProcButton*>(tool->GetDlgItem(IDC_ZR_POLY_PICK_FACE)), nullptr);
    EXPECT_NE(dynamic_cast<ZRProcButton*>(tool->GetDlgItem(IDC_ZR_POLY_CLOSE)), nullptr);
    EXPECT_NE(dynamic_cast<ZRProcComboCtrl*>(tool->GetDlgItem(IDC_ZR_POLY_MODE)), nullptr);
    for (int id : {IDC_ZR_POLY_STIFF_SLIDER, IDC_ZR_POLY_NSEG_SLIDER})
        EXPECT_NE(dynamic_cast<ZRProcSliderCtrl*>(tool->GetDlgItem(id)), nullptr) << id;
    for (int id : {IDC_ZR_POLY_PARAMETER, IDC_ZR_POLY_STIFF, IDC_ZR_POLY_NSEG, 2283, 2284})
        EXPECT_NE(dynamic_cast<ZRProcEdit*>(tool->GetDlgItem(id)), nullptr) << id;
    // Lines: no parameter, no spline or segment fields; the face pick is offered.
    EXPECT_EQ(Entries(), 10);
    EXPECT_EQ(Read(IDC_ZR_POLY_MODE), 0);
    for (int id :
         {IDC_ZR_POLY_PARAMETER, IDC_ZR_POLY_STIFF, IDC_ZR_POLY_NSEG, IDC_ZR_POLY_NSEG_SLIDER})
        EXPECT_FALSE(Shown(id)) << id;
    EXPECT_TRUE(Shown(IDC_ZR_POLY_PICK_FACE));
    EXPECT_TRUE(Shown(IDC_ZR_POLY_CLOSE));
    EXPECT_FALSE(tool->GetDlgItem(IDC_ZR_POLY_UNDO)->IsWindowEnabled());

    Take(100, 100);
    EXPECT_EQ(Entries(), 10) << "a start point alone keeps the circle";
    EXPECT_TRUE(tool->GetDlgItem(IDC_ZR_POLY_UNDO)->IsWindowEnabled());
    Take(300, 100);
    EXPECT_EQ(Entries(), 9);
    Take(300, 300);
    EXPECT_EQ(Entries(), 9) << "once";
}

TEST_F(PolyToolBarTest, CircleModeThroughTheComboTriplesAndKeepsTheCountEven)
{
    Choose(9);
    EXPECT_EQ(tool->GetMode(), 9);
    EXPECT_EQ(tool->GetSegments(), 60);
    EXPECT_EQ(Read(IDC_ZR_POLY_NSEG), 60);
    EXPECT_EQ(Read(IDC_ZR_POLY_NSEG_SLIDER), 300) << "the slider's end";
    EXPECT_TRUE(Shown(IDC_ZR_POLY_PARAMETER));
    EXPECT_TRUE(Shown(IDC_ZR_POLY_NSEG));

    Type(IDC_ZR_POLY_NSEG, 7, ZR_NOTIFY_POLY_NSEG);
    EXPECT_EQ(tool->GetSegments(), 8);
    EXPECT_EQ(Read(IDC_ZR_POLY_NSEG), 8);
    const int position = 130;
    ASSERT_TRUE(tool->SetValues(IDC_ZR_POLY_NSEG_SLIDER, &position, PROC_INT));
    Notify(IDC_ZR_POLY_NSEG_SLIDER);
    EXPECT_EQ(tool->GetSegments(), 14) << "13 raised to even";
    EXPECT_EQ(Read(IDC_ZR_POLY_NSEG_SLIDER), 140);

    Type(IDC_ZR_POLY_NSEG, 2, ZR_NOTIFY_POLY_NSEG);
    Choose(0);
    EXPECT_EQ(tool->GetSegments(), 1) << "a third of 2, never below 1";
    EXPECT_FALSE(Shown(IDC_ZR_POLY_NSEG));
    Choose(2);
    EXPECT_TRUE(Shown(IDC_ZR_POLY_STIFF));
    EXPECT_TRUE(Shown(IDC_ZR_POLY_NSEG));
    EXPECT_EQ(tool->GetSegments(), 1);
}

TEST_F(PolyToolBarTest, EnteredSegmentCountsAndStiffnessesAreBroughtToTheirBounds)
{
    Choose(2);
    struct Case
    {
        int id;
        double entered;
        double kept;
        int slider;
    };
    for (const Case& c : {Case{IDC_ZR_POLY_NSEG, 0, 1, 0}, Case{IDC_ZR_POLY_NSEG, 5000, 1000, 0},
                          Case{IDC_ZR_POLY_STIFF, -1, 0, 0}, Case{IDC_ZR_POLY_STIFF, 3, 2, 20},
                          Case{IDC_ZR_POLY_STIFF, 1.55, 1.55, 15}})
    {
        SCOPED_TRACE(c.entered);
        const bool segments = c.id == IDC_ZR_POLY_NSEG;
        if (segments)
            Type(c.id, int(c.entered), ZR_NOTIFY_POLY_NSEG);
        else
            Type(c.id, c.entered, ZR_NOTIFY_POLY_STIFF);
        EXPECT_EQ(segments ? double(tool->GetSegments()) : tool->GetStiffness(), c.kept);
        if (segments)
        {
            EXPECT_EQ(Read(IDC_ZR_POLY_NSEG), int(c.kept)) << "written back";
        }
        else
        {
            EXPECT_EQ(Read(IDC_ZR_POLY_STIFF_SLIDER), c.slider) << "ten times, truncated";
        }
    }
}

TEST_F(PolyToolBarTest, UndoToTheStartUnchecksClosedAndDisablesTheUndoButton)
{
    Take(100, 100);
    Take(300, 100);
    Take(300, 300);
    Notify(ZR_NOTIFY_POLY_CLOSE);
    auto* check = dynamic_cast<wxCheckBox*>(tool->GetDlgItem(IDC_ZR_POLY_CLOSE)->m_pWxWindow);
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->GetValue());
    Notify(IDC_ZR_POLY_UNDO);
    EXPECT_FALSE(check->GetValue());
    EXPECT_FALSE(tool->IsClose());
    EXPECT_TRUE(tool->GetDlgItem(IDC_ZR_POLY_UNDO)->IsWindowEnabled());
    Notify(IDC_ZR_POLY_UNDO);
    Notify(IDC_ZR_POLY_UNDO);
    EXPECT_TRUE(tool->GetPolyDrag()->IsEmpty());
    EXPECT_FALSE(tool->GetDlgItem(IDC_ZR_POLY_UNDO)->IsWindowEnabled());
}

TEST_F(PolyToolBarTest, ParameterFieldShowsTheValueAndLabelOfEachMode)
{
    struct Case
    {
        int mode;
        UINT label;
        double value;
        ZRProcEdit::EButtonType button;
    };
    for (const Case& c :
         {Case{4, 3677, 20.0, ZRProcEdit::eDistance}, Case{5, 3586, 20.0, ZRProcEdit::eDistance},
          Case{8, 3010, 0.0, ZRProcEdit::eNoButton}})
    {
        SCOPED_TRACE(c.mode);
        Choose(c.mode);
        EXPECT_TRUE(Shown(IDC_ZR_POLY_PARAMETER));
        CString label, expected;
        tool->GetDlgItem(IDC_ZR_POLY_PARAMETER_LABEL)->GetWindowText(label);
        expected.LoadString(c.label);
        EXPECT_EQ(std::string(label), std::string(expected));
        double value = -1;
        ASSERT_TRUE(tool->GetValues(IDC_ZR_POLY_PARAMETER, &value, PROC_DOUBLE));
        EXPECT_DOUBLE_EQ(value, c.value);
        auto* edit = dynamic_cast<ZRProcEdit*>(tool->GetDlgItem(IDC_ZR_POLY_PARAMETER));
        EXPECT_EQ(edit->GetButtonType(), c.button);
    }
    // A typed start angle reaches the tool.
    Type(IDC_ZR_POLY_PARAMETER, 30.0, IDC_ZR_POLY_PARAMETER);
    EXPECT_DOUBLE_EQ(tool->GetStartAngle(), 30.0);
    Choose(0);
    EXPECT_FALSE(Shown(IDC_ZR_POLY_PARAMETER));
    EXPECT_FALSE(Shown(IDC_ZR_POLY_PARAMETER_LABEL));
}
} // namespace zr_polytoolbar_test
