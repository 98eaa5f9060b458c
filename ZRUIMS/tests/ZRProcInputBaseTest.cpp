// Scope: the zoom and input tool bases driven by scripted window messages into windowless views
// of the four types: wheel zoom, middle-button pan and camera pan, cursor tracking with clamp
// and angle lock, arrow-key offsets, the dialog-bar notifications, views the tool does not
// allow, manipulators taking presses, the mask of a new input tool and the kept settings.
#include "ProcTestFakes.h"

#include "AfxMessageBox.h"
#include "CString.h"
#include "RegistryInfo.h"
#include "SettingsStore.h"
#include "ZRDrawCrossCursor.h"
#include "ZRDrawDisableView.h"
#include "ZRProcInputBase.h"
#include "ZRDrawGrid.h"
#include "ZRProcZoomBase.h"
#include "ZRSnapManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
using zr::test::ProcFixture;
using zr::test::RecordingTool;
using zr::test::TestView;

// Perspective views take a tool's input only while it accepts command 3610.
bool AcceptsPerspectiveInput(UINT command)
{
    return command == 3610;
}

struct ZoomTool : ZRProcZoomBase
{
    bool GetMenuStatus(UINT c) override
    {
        return AcceptsPerspectiveInput(c) || ZRProcZoomBase::GetMenuStatus(c);
    }
};

struct InputTool : ZRProcInputBase
{
    bool GetMenuStatus(UINT c) override
    {
        return AcceptsPerspectiveInput(c) || ZRProcInputBase::GetMenuStatus(c);
    }
    UINT Mask() const { return m_dwMaskState; }
    using ZRProcInputBase::m_bLockOriginSet;
    using ZRProcInputBase::m_dAngle;
    using ZRProcInputBase::m_dAngleLockDistance;
    using ZRProcInputBase::m_dLockAngle;
    using ZRProcInputBase::m_dStep;
    using ZRProcInputBase::m_nInputMode;
    using ZRProcInputBase::m_ptCurScreen;
    using ZRProcInputBase::m_ptCurView;
    using ZRProcInputBase::m_ptKeyOffset;
    using ZRProcInputBase::m_ptLockOrigin;
};

// A view that records the camera calls of perspective navigation.
class CameraView : public TestView
{
public:
    using TestView::TestView;
    std::vector<std::string> calls;
    std::vector<ZRPoint2D> offsets;
    HICON BeginCameraMove() override { return Record("begin move"); }
    HICON CameraMove(ZRPoint2D d, bool) override { return Record("move", d); }
    void EndCameraMove() override { Record("end move"); }
    HICON BeginCameraPan() override { return Record("begin pan"); }
    HICON CameraPan(ZRPoint2D d, bool) override { return Record("pan", d); }
    void EndCameraPan() override { Record("end pan"); }
    void ZoomToExtents() override { Record("extents"); }

private:
    HICON Record(const char* what, ZRPoint2D d = ZRPoint2D())
    {
        calls.push_back(what);
        offsets.push_back(d);
        return nullptr;
    }
};

// A manipulator that takes presses when asked to.
class Grip : public ZRModifierBase
{
public:
    Grip() { SetDrawAllowedViews(PROC_VIEW_ALL); }
    bool take = true;
    int ups = 0;
    bool OnMouseLBDown(const ZRPoint2D&, const ZRPoint3D&) override
    {
        SetPressed(take);
        return take;
    }
    void OnMouseLBUp(const ZRPoint2D& v, const ZRPoint3D& w) override
    {
        ++ups;
        ZRModifierBase::OnMouseLBUp(v, w);
    }
    bool GetMessageString(CString& text, int index) override
    {
        if (index != 4)
            return false;
        text = "Griff ziehen";
        return true;
    }
};

// An input tool that offers one point of its own for snapping.
struct PointOfferingTool : InputTool
{
    ZRPoint2D offered{5, 5};
    bool GetProcessSnap(ZRViewInfo* vi, const ZRPoint2D&, ZRPoint2D& view,
                        ZRPoint3D& world) override
    {
        view = offered;
        vi->XFormPointView2World(view, world, ZRViewInfo::PROJECT_CPLANE);
        return true;
    }
};

// A document with views of its own and a grid overlay.
class ViewsDocument : public zr::test::TestDocument
{
public:
    ZRBaseView* plan = nullptr;
    ZRBaseView* front = nullptr;
    ZRDrawGrid grid;
    ZRBaseView* PlanView() override { return plan; }
    ZRBaseView* FrontView() override { return front; }
    ZRDrawGrid* GetDrawGrid() override { return &grid; }
};

std::vector<std::string>& ShownBoxes()
{
    static std::vector<std::string> boxes;
    return boxes;
}

int RecordBox(const char* text, UINT)
{
    ShownBoxes().push_back(text);
    return IDOK;
}

class InputBaseTest : public ProcFixture
{
protected:
    void SetUp() override
    {
        ProcFixture::SetUp();
        store = std::make_unique<zr::test::SettingsStore>();
        ASSERT_TRUE(RegistryInfo::SetBaseKey("Software\\TavrimoCAD"));
        ShownBoxes().clear();
        previousBoxHandler = zr::SetMessageBoxHandler(&RecordBox);
        previousAnimation = ZRViewInfo::s_eAnimationMode;
        // View areas change at once, as they do when animations are switched off.
        ZRViewInfo::s_eAnimationMode = ZRViewInfo::ANIMATION_OFF;
    }
    void TearDown() override
    {
        ZRViewInfo::s_eAnimationMode = previousAnimation;
        zr::SetMessageBoxHandler(previousBoxHandler);
        ProcFixture::TearDown();
        RegistryInfo::BASE_KEY = HKEY_CURRENT_USER;
        RegistryInfo::BASE_KEY_NAME.Empty();
        store.reset();
    }

    // A view of the frame at the desktop rectangle showing the view area.
    template <class View = TestView>
    View* AddView(ZRViewInfo::EViewType type, const RECT& screen, const ZRRect& area,
                  CDocument* doc = nullptr)
    {
        auto view = std::make_unique<View>(
            type,
            ZRRect(0, 0, double(screen.right - screen.left), double(screen.bottom - screen.top)),
            area);
        view->Make(frame.get(), doc);
        input->Place(view->GetSafeHwnd(), screen, frame->GetSafeHwnd());
        View* raw = view.get();
        views.push_back(std::move(view));
        return raw;
    }
    // The message as the tool manager's pump sees it.
    void Send(CWnd* view, UINT message, WPARAM wParam, LPARAM lParam)
    {
        MSG msg{view->GetSafeHwnd(), message, wParam, lParam, 0, POINT{0, 0}};
        Manager().PreDispatch(msg);
    }
    void Mouse(CWnd* view, UINT message, int x, int y, UINT keys = 0)
    {
        Send(view, message, keys, MAKELPARAM(x, y));
    }

    std::unique_ptr<zr::test::SettingsStore> store;
    zr::MessageBoxHandler previousBoxHandler = nullptr;
    ZRViewInfo::EAnimationMode previousAnimation = ZRViewInfo::ANIMATION_ADAPTIVE;
};

void ExpectArea(const ZRRect& r, double x0, double y0, double x1, double y1)
{
    EXPECT_NEAR(r.min.x, x0, 1e-9);
    EXPECT_NEAR(r.min.y, y0, 1e-9);
    EXPECT_NEAR(r.max.x, x1, 1e-9);
    EXPECT_NEAR(r.max.y, y1, 1e-9);
}

TEST_F(InputBaseTest, WheelScalesTheAreaAboutTheCursorPointAndIgnoresPointsOutsideIt)
{
    // 10 view units per pixel; the desktop point (150, 150) is the client point (50, 50), the
    // view point (500, 500).
    const ZRRect start(0, 0, 2000, 1000);
    TestView* view = AddView(ZRViewInfo::VIEW_PLAN, RECT{100, 100, 300, 200}, start);
    RecordingTool below;
    below.Create();
    ZoomTool zoom;
    zoom.Create();
    struct Case
    {
        short delta;
        double f;
    };
    for (const Case& c : {Case{120, 110.0 / 120.0}, Case{-120, 120.0 / 110.0}, Case{40, 1.0 / 1.1},
                          Case{-40, 1.1}, Case{240, 110.0 / 240.0}})
    {
        view->ViewInfo()->SetViewArea(start, false);
        Send(view, WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(c.delta)), MAKELPARAM(150, 150));
        ExpectArea(view->ViewInfo()->GetViewArea(), 500 - 500 * c.f, 500 - 500 * c.f,
                   500 + 1500 * c.f, 500 + 500 * c.f);
        EXPECT_DOUBLE_EQ(zr::WheelZoomFactor(c.delta), c.f) << c.delta;
    }
    EXPECT_TRUE(below.events.empty());

    // Outside the view's area the wheel is left to the tools below.
    view->ViewInfo()->SetViewArea(start, false);
    Send(view, WM_MOUSEWHEEL, MAKEWPARAM(0, 120), MAKELPARAM(500, 150));
    ExpectArea(view->ViewInfo()->GetViewArea(), 0, 0, 2000, 1000);
    EXPECT_EQ(below.events, std::vector<std::string>{"wheel"});

    // A notch during a running zoom continues from the area that zoom is heading for.
    ZRViewInfo::s_eAnimationMode = ZRViewInfo::ANIMATION_ALWAYS;
    Send(view, WM_MOUSEWHEEL, MAKEWPARAM(0, 120), MAKELPARAM(100, 100));
    Send(view, WM_MOUSEWHEEL, MAKEWPARAM(0, 120), MAKELPARAM(100, 100));
    ExpectArea(view->ViewInfo()->GetViewArea(), 0, 0, 2000, 1000);
    const double f = (110.0 / 120.0) * (110.0 / 120.0);
    ExpectArea(view->ViewInfo()->GetViewAreaAnimation().GetFinalViewArea(), 0, 1000 - 1000 * f,
               2000 * f, 1000);
    ZRViewInfo::s_eAnimationMode = ZRViewInfo::ANIMATION_OFF;
    zoom.Terminate();
    below.Terminate();
}

TEST_F(InputBaseTest, MiddleButtonPansParallelViewsOnlyAndTheInputBaseMovesThePerspectiveCamera)
{
    const ZRRect start(0, 0, 2000, 1000);
    for (auto type : {ZRViewInfo::VIEW_PLAN, ZRViewInfo::VIEW_FRONT, ZRViewInfo::VIEW_AXONO,
                      ZRViewInfo::VIEW_PERSP})
    {
        CameraView* view = AddView<CameraView>(type, RECT{0, 0, 200, 100}, start);
        const bool persp = type == ZRViewInfo::VIEW_PERSP;
        // The press at view point (500, 500) stays under the cursor moved to (600, 600).
        const auto pan = [&](ZRProcBase& tool)
        {
            view->ViewInfo()->SetViewArea(start, false);
            tool.Create();
            Mouse(view, WM_MBUTTONDOWN, 50, 50, MK_MBUTTON);
            Mouse(view, WM_MOUSEMOVE, 60, 40, MK_MBUTTON);
            Mouse(view, WM_MBUTTONUP, 60, 40);
            tool.Terminate();
        };
        ZoomTool zoom;
        pan(zoom);
        if (persp)
            ExpectArea(view->ViewInfo()->GetViewArea(), 0, 0, 2000, 1000);
        else
            ExpectArea(view->ViewInfo()->GetViewArea(), -100, -100, 1900, 900);
        EXPECT_TRUE(view->calls.empty());

        InputTool inputTool;
        pan(inputTool);
        if (persp)
        {
            ExpectArea(view->ViewInfo()->GetViewArea(), 0, 0, 2000, 1000);
            EXPECT_EQ(view->calls, (std::vector<std::string>{"begin pan", "pan", "end pan"}));
            EXPECT_EQ(view->offsets[1], ZRPoint2D(10, -10));
        }
        else
        {
            ExpectArea(view->ViewInfo()->GetViewArea(), -100, -100, 1900, 900);
            EXPECT_TRUE(view->calls.empty());
        }
    }
}

TEST_F(InputBaseTest, AngleLockFollowsTheFirstClickWhileAltIsHeldAndTheViewIsClamped)
{
    // One pixel is a tenth of a view unit.
    TestView* view = AddView(ZRViewInfo::VIEW_PLAN, RECT{0, 0, 200, 100}, ZRRect(0, 0, 20, 10));
    InputTool tool;
    tool.Create();
    Mouse(view, WM_LBUTTONDOWN, 100, 50, MK_LBUTTON);
    Mouse(view, WM_LBUTTONUP, 100, 50);
    EXPECT_TRUE(tool.m_bLockOriginSet);
    EXPECT_EQ(tool.m_ptLockOrigin, ZRPoint2D(10, 5));
    EXPECT_FALSE(tool.GetMaskState(PROC_MASK_SET_LOCK_ORIGIN));

    // (4.0, 2.4) from the origin: 31 degrees and 4.66 lock to 22.5 degrees and 4.
    Mouse(view, WM_MOUSEMOVE, 140, 26);
    EXPECT_FALSE(tool.IsAngleLocked());
    EXPECT_NEAR(tool.m_ptCurView.x, 14.0, 1e-9);
    input->SetKeyDown(VK_MENU, true);
    Mouse(view, WM_MOUSEMOVE, 140, 26);
    EXPECT_TRUE(tool.IsAngleLocked());
    EXPECT_DOUBLE_EQ(tool.m_dLockAngle, 22.5);
    const double a = 22.5 * M_PI / 180.0;
    EXPECT_NEAR(tool.m_ptCurView.x, 10 + 4 * std::cos(a), 1e-9);
    EXPECT_NEAR(tool.m_ptCurView.y, 5 + 4 * std::sin(a), 1e-9);
    EXPECT_EQ(view->GetCurrentCursor(),
              ::LoadCursor(nullptr, MAKEINTRESOURCE(IDC_ZR_ANGLE_LOCK_CURSOR)));
    EXPECT_NE(view->GetCurrentCursor(), nullptr);
    input->SetKeyDown(VK_MENU, false);

    // Clamped to the screen area.
    Mouse(view, WM_MOUSEMOVE, -20, 500);
    EXPECT_EQ(tool.m_ptCurScreen, ZRPoint2D(0, 100));
    tool.Terminate();
}

TEST_F(InputBaseTest, AngleLockPointSnapsToStepsOffsetByTheKeyboardAngle)
{
    InputTool tool;
    struct Case
    {
        double keyboardAngle;
        double distanceStep;
        double angle;
        double distance;
        double lockedAngle;
        double lockedDistance;
    };
    const Case cases[] = {{0, 1, 31, 4.7, 22.5, 4.0},  {10, 1, 5, 2.5, 10, 2},
                          {10, 1, 30, 2.5, 32.5, 2},   {10, 1, 50, 2.5, 55, 2},
                          {0, 1, -100, 3.99, -90, 3},  {0, 0, 31, 4.7, 22.5, 4.7},
                          {0, 2.5, 180, 7.4, 180, 5.0}};
    for (const Case& c : cases)
    {
        tool.m_dAngle = c.keyboardAngle;
        tool.m_dAngleLockDistance = c.distanceStep;
        tool.m_ptLockOrigin = ZRPoint2D(1, 2);
        const double r = c.angle * M_PI / 180.0;
        ZRPoint2D locked;
        ASSERT_TRUE(tool.GetAngleLockPoint(
            ZRPoint2D(1 + c.distance * std::cos(r), 2 + c.distance * std::sin(r)), locked));
        EXPECT_NEAR(tool.m_dLockAngle, c.lockedAngle, 1e-9) << c.angle;
        const double l = c.lockedAngle * M_PI / 180.0;
        EXPECT_NEAR(locked.x, 1 + c.lockedDistance * std::cos(l), 1e-9) << c.angle;
        EXPECT_NEAR(locked.y, 2 + c.lockedDistance * std::sin(l), 1e-9) << c.angle;
    }
}

TEST_F(InputBaseTest, ArrowKeysGiveOffsetsOfStepTimesRepeatCountInTheKeyboardDirection)
{
    TestView* view = AddView(ZRViewInfo::VIEW_PLAN, RECT{0, 0, 200, 100}, ZRRect(0, 0, 20, 10));
    InputTool tool;
    tool.Create();
    struct Case
    {
        UINT key;
        UINT repeat;
        double angle;
        ZRPoint2D offset;
    };
    const Case cases[] = {{VK_UP, 1, 0, {0, 100}},    {VK_UP, 3, 0, {0, 300}},
                          {VK_RIGHT, 1, 0, {100, 0}}, {VK_LEFT, 2, 0, {-200, 0}},
                          {VK_DOWN, 1, 0, {0, -100}}, {VK_RIGHT, 1, 90, {0, 100}}};
    for (const Case& c : cases)
    {
        tool.m_dAngle = c.angle;
        tool.m_nInputMode = 0;
        Send(view, WM_KEYDOWN, c.key, c.repeat);
        EXPECT_NEAR(tool.m_ptKeyOffset.x, c.offset.x, 1e-9) << c.key << " " << c.repeat;
        EXPECT_NEAR(tool.m_ptKeyOffset.y, c.offset.y, 1e-9) << c.key << " " << c.repeat;
        EXPECT_EQ(tool.m_nInputMode, 2);
        EXPECT_FALSE(tool.m_bLockOriginSet);
    }
    tool.Terminate();
}

TEST_F(InputBaseTest, StepAndAngleNotificationsStopAtZero)
{
    InputTool tool;
    tool.Create();
    struct Case
    {
        UINT code;
        double step, angle;
        double stepAfter, angleAfter;
    };
    const Case cases[] = {{53258, 100, 0, 100, 0}, {53257, 0, 5, 0, 5},
                          {53258, 100, 5, 100, 4}, {53257, 100, 5, 50, 5},
                          {53255, 100, 5, 200, 5}, {53256, 100, 5, 100, 6}};
    for (const Case& c : cases)
    {
        tool.m_dStep = c.step;
        tool.m_dAngle = c.angle;
        Manager().CreateEvent(new ZREventNotify(c.code, 0));
        EXPECT_DOUBLE_EQ(tool.m_dStep, c.stepAfter) << c.code;
        EXPECT_DOUBLE_EQ(tool.m_dAngle, c.angleAfter) << c.code;
    }
    // Other codes are the base's: 2 cancels.
    Manager().CreateEvent(new ZREventNotify(2, 0));
    EXPECT_EQ(tool.GetState(), PROC_STATE_CANCELLED);
    tool.Terminate();
}

TEST_F(InputBaseTest, NewInputToolHasItsMaskAndMovingIntoAViewItDoesNotAllowCancelsIt)
{
    InputTool fresh;
    EXPECT_EQ(fresh.Mask(), 0x2F1C000u);

    TestView* plan = AddView(ZRViewInfo::VIEW_PLAN, RECT{0, 0, 200, 100}, ZRRect(0, 0, 20, 10));
    TestView* front = AddView(ZRViewInfo::VIEW_FRONT, RECT{0, 200, 200, 300}, ZRRect(0, 0, 20, 10));
    InputTool tool;
    tool.SetProcAllowedViews(PROC_VIEW_PLAN);
    tool.Create();
    // The veil covers the three other view types.
    ASSERT_NE(tool.GetDisableView(), nullptr);
    EXPECT_EQ(tool.GetDisableView()->GetDrawAllowedViews(), 0xE000u);
    Manager().NotifyViewChange(plan->ViewInfo(), plan);
    EXPECT_EQ(tool.GetState(), PROC_STATE_RUNNING);
    EXPECT_TRUE(ShownBoxes().empty());

    Manager().NotifyViewChange(front->ViewInfo(), front);
    EXPECT_EQ(tool.GetState(), PROC_STATE_CANCELLED);
    CString text;
    text.LoadString(3859);
    EXPECT_FALSE(text.IsEmpty());
    EXPECT_EQ(ShownBoxes(), std::vector<std::string>{std::string(text)});
    tool.Terminate();
}

TEST_F(InputBaseTest, PressTakenByAManipulatorSetsInputModeOneUntilTheRelease)
{
    TestView* view = AddView(ZRViewInfo::VIEW_PLAN, RECT{0, 0, 200, 100}, ZRRect(0, 0, 20, 10));
    InputTool tool;
    Grip grip;
    tool.AddDrawObject(&grip);
    tool.Create();
    EXPECT_EQ(tool.m_nInputMode, 2);
    Mouse(view, WM_LBUTTONDOWN, 10, 10, MK_LBUTTON);
    EXPECT_EQ(tool.m_nInputMode, 1);
    EXPECT_TRUE(grip.IsPressed());
    Mouse(view, WM_LBUTTONUP, 10, 10);
    EXPECT_EQ(tool.m_nInputMode, 2);
    EXPECT_EQ(grip.ups, 1);

    grip.take = false;
    Mouse(view, WM_LBUTTONDOWN, 10, 10, MK_LBUTTON);
    EXPECT_EQ(tool.m_nInputMode, 0);
    Mouse(view, WM_LBUTTONUP, 10, 10);
    EXPECT_EQ(tool.m_nInputMode, 0);
    EXPECT_EQ(grip.ups, 1);
    tool.RemoveDrawObject(static_cast<ZRDrawBase* const&>(&grip));
    tool.Terminate();
}

TEST_F(InputBaseTest, CrossHairLeavesTheListWhileSuspendedAndReturnsOnTop)
{
    InputTool tool;
    tool.Create();
    ZRDrawCrossCursor* cross = tool.GetCrossCursor();
    ASSERT_NE(cross, nullptr);
    EXPECT_TRUE(tool.IsDrawObjectActive(cross));
    RecordingTool above;
    above.Create();
    EXPECT_FALSE(tool.IsDrawObjectActive(cross));
    above.Terminate();
    ASSERT_TRUE(tool.IsDrawObjectActive(cross));
    EXPECT_EQ(tool.GetDrawObjects().back(), cross);
    tool.Terminate();
}

TEST_F(InputBaseTest, StepAngleAndChoiceSurviveBetweenRuns)
{
    RegistryInfo registry;
    ASSERT_TRUE(registry.SetValue("Velmora\\Temp\\GetPoint", "Angle", 10.0));
    ASSERT_TRUE(registry.SetValue("Velmora\\Settings\\Interaction", "AngleLockStep", 15.0));
    {
        InputTool tool;
        tool.Create();
        EXPECT_DOUBLE_EQ(tool.m_dAngle, 10.0);
        Manager().CreateEvent(new ZREventNotify(53255, 0));
        Manager().CreateEvent(new ZREventNotify(IDC_ZR_INPUT_PCS_ON, 0));
        tool.Terminate();
    }
    double step = 0.0;
    bool pcs = false;
    double threshold = 0.0;
    EXPECT_TRUE(registry.GetValue("Velmora\\Temp\\GetPoint", "Step", step, 0.0, false));
    EXPECT_DOUBLE_EQ(step, 200.0);
    EXPECT_TRUE(registry.GetValue("Velmora\\Temp\\GetPoint", "PCS", pcs, false, false));
    EXPECT_TRUE(pcs);
    EXPECT_TRUE(
        registry.GetValue("Velmora\\Settings\\Snap", "MouseThreshold", threshold, 0.0, false));
    EXPECT_DOUBLE_EQ(threshold, 2.0);

    InputTool next;
    next.Create();
    EXPECT_DOUBLE_EQ(next.m_dStep, 200.0);
    next.m_ptLockOrigin = ZRPoint2D(0, 0);
    ZRPoint2D locked;
    // Steps of 15 degrees from the kept keyboard angle: 22 degrees locks to 25.
    const double at = 22.0 * M_PI / 180.0;
    next.GetAngleLockPoint(ZRPoint2D(std::cos(at), std::sin(at)), locked);
    EXPECT_NEAR(next.m_dLockAngle, 25.0, 1e-9);
    next.Terminate();
}
} // namespace

namespace
{
TEST_F(InputBaseTest, PerspectiveViewsMoveTheCameraWithTheLeftButtonAndDoubleClickZoomsToExtents)
{
    CameraView* view =
        AddView<CameraView>(ZRViewInfo::VIEW_PERSP, RECT{0, 0, 200, 100}, ZRRect(0, 0, 20, 10));
    InputTool tool;
    tool.SetProcAllowedViews(PROC_VIEW_ALL);
    tool.Create();
    Mouse(view, WM_LBUTTONDOWN, 50, 50, MK_LBUTTON);
    Mouse(view, WM_MOUSEMOVE, 55, 70, MK_LBUTTON);
    Mouse(view, WM_LBUTTONUP, 55, 70);
    Send(view, WM_MBUTTONDBLCLK, MK_MBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(view->calls, (std::vector<std::string>{"begin move", "move", "end move", "extents"}));
    EXPECT_EQ(view->offsets[1], ZRPoint2D(5, 20));
    // No lock origin is taken in a perspective view.
    EXPECT_FALSE(tool.m_bLockOriginSet);
    tool.Terminate();
}

TEST_F(InputBaseTest, ToolPointsSnapOutsidePerspectiveViewsAndTheAngleLockLeavesThem)
{
    TestView* plan = AddView(ZRViewInfo::VIEW_PLAN, RECT{0, 0, 200, 100}, ZRRect(0, 0, 20, 10));
    TestView* persp = AddView(ZRViewInfo::VIEW_PERSP, RECT{0, 200, 200, 300}, ZRRect(0, 0, 20, 10));
    ZRSnapManager* snap = Manager().SnapManager();
    PointOfferingTool tool;
    tool.SetProcAllowedViews(PROC_VIEW_ALL);
    tool.Create();

    // Modes 0: nothing snaps.
    snap->SetSnapModes(0);
    Mouse(plan, WM_LBUTTONDOWN, 0, 0, MK_LBUTTON);
    Mouse(plan, WM_LBUTTONUP, 0, 0);
    Mouse(plan, WM_MOUSEMOVE, 140, 26);
    EXPECT_EQ(tool.m_ptCurView, ZRPoint2D(14, 7.4));

    snap->SetSnapModes(SNAP_PROCESS);
    tool.m_bLockOriginSet = true;
    tool.m_ptLockOrigin = ZRPoint2D(0, 0);
    input->SetKeyDown(VK_MENU, true);
    Mouse(plan, WM_MOUSEMOVE, 140, 26);
    EXPECT_EQ(tool.m_ptCurView, ZRPoint2D(5, 5));
    EXPECT_EQ(tool.m_ptCurScreen, ZRPoint2D(50, 50));
    EXPECT_FALSE(tool.IsAngleLocked());
    EXPECT_EQ(plan->GetCurrentCursor(),
              ::LoadCursor(nullptr, MAKEINTRESOURCE(SNAP_CURSOR_PROCESS_PLANAR)));
    input->SetKeyDown(VK_MENU, false);

    Mouse(persp, WM_LBUTTONDOWN, 0, 0, MK_LBUTTON);
    Mouse(persp, WM_LBUTTONUP, 0, 0);
    Mouse(persp, WM_MOUSEMOVE, 140, 26);
    EXPECT_EQ(tool.m_ptCurView, ZRPoint2D(14, 7.4));
    snap->SetSnapModes(0);
    tool.Terminate();
}

TEST_F(InputBaseTest, RestrictViewOptionKeepsTheClickedViewTypeAndVeilsTheOthers)
{
    TestView* front = AddView(ZRViewInfo::VIEW_FRONT, RECT{0, 0, 200, 100}, ZRRect(0, 0, 20, 10));
    InputTool tool;
    tool.EnableMaskState(PROC_MASK_RESTRICT_VIEW);
    tool.Create();
    EXPECT_EQ(tool.GetDisableView()->GetDrawAllowedViews(), 0u);
    Mouse(front, WM_LBUTTONDOWN, 10, 10, MK_LBUTTON);
    Mouse(front, WM_LBUTTONUP, 10, 10);
    EXPECT_EQ(tool.GetProcAllowedViews(), UINT(PROC_VIEW_FRONT));
    EXPECT_FALSE(tool.GetMaskState(PROC_MASK_RESTRICT_VIEW));
    EXPECT_EQ(tool.GetDisableView()->GetDrawAllowedViews(), 0x16000u);
    tool.Terminate();
}

TEST_F(InputBaseTest, StartActivatesTheFirstAllowedViewFadesTheGridAndShowsTheSnapTab)
{
    ViewsDocument doc;
    TestView* plan =
        AddView(ZRViewInfo::VIEW_PLAN, RECT{0, 0, 200, 100}, ZRRect(0, 0, 20, 10), &doc);
    TestView* front =
        AddView(ZRViewInfo::VIEW_FRONT, RECT{0, 200, 200, 300}, ZRRect(0, 0, 20, 10), &doc);
    doc.plan = plan;
    doc.front = front;
    frame->SetActiveView(plan, FALSE);
    ZRSnapManager* snap = Manager().SnapManager();
    snap->SetSnapModes(SNAP_GRID);

    InputTool tool;
    tool.SetProcAllowedViews(PROC_VIEW_FRONT);
    tool.EnableMaskState(PROC_MASK_SNAP_TOOLBAR);
    tool.Create();
    EXPECT_EQ(app->GetActiveView(), front);
    EXPECT_EQ(tool.GetView(), front);
    EXPECT_EQ(snap->GetSnapToolbarLevel(), 1);
    tool.Terminate();
    EXPECT_EQ(snap->GetSnapToolbarLevel(), 0);
    EXPECT_EQ(snap->GetSnapModes(), SNAP_GRID);

    // Grid snapping on at the start fades the grid in; off at the end fades it out.
    InputTool gridTool;
    gridTool.Create();
    EXPECT_DOUBLE_EQ(doc.grid.GetAlpha(), 1.0);
    gridTool.Terminate();
    EXPECT_DOUBLE_EQ(doc.grid.GetAlpha(), 1.0);
    InputTool next;
    next.Create();
    snap->SetSnapModes(0);
    next.Terminate();
    EXPECT_DOUBLE_EQ(doc.grid.GetAlpha(), 0.0);
    frame->SetActiveView(nullptr, FALSE);
}

TEST_F(InputBaseTest, PromptsComeFromTheToolThenFromItsManipulators)
{
    UINT ids[] = {3859};
    struct PromptTool : InputTool
    {
        explicit PromptTool(UINT* ids) { SetMessageList(1, ids, false); }
    } tool(ids);
    Grip grip;
    tool.AddDrawObject(&grip);
    CString text;
    EXPECT_TRUE(tool.GetMessageString(text, 0));
    EXPECT_FALSE(text.IsEmpty());
    EXPECT_TRUE(tool.GetMessageString(text, 4));
    EXPECT_EQ(std::string(text), "Griff ziehen");
    EXPECT_FALSE(tool.GetMessageString(text, 5));
    tool.RemoveDrawObject(static_cast<ZRDrawBase* const&>(&grip));
}
} // namespace
