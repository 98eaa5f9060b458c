// Scope: drag and drop between windows without toolkit windows: registrations, the order of
// handler calls while moving between targets, children that are no targets, Escape, refusing
// targets that still get the drop, and a lost capture; the frame feeds the controller through
// the message layer.
#include "CImageList.h"
#include "CWnd.h"
#include "InputApi.h"
#include "InputBackend.h"
#include "ZRDragController.h"
#include "ZRDragData.h"
#include "ZRDragFeedback.h"
#include "ZRDragHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> g_log;

class LoggingHandler : public ZRDragHandler
{
public:
    explicit LoggingHandler(std::string name) : m_name(std::move(name)) {}
    bool accept = true;

    bool OnDragOver(CWnd*, UINT, CPoint, ZRDragData*, UINT, CImageList*) override
    {
        g_log.push_back(m_name + ".over");
        return accept;
    }
    bool OnDrop(CWnd*, UINT, CPoint, ZRDragData*, UINT, CImageList*) override
    {
        g_log.push_back(m_name + ".drop");
        return true;
    }
    bool OnDragEnter(CWnd*, UINT, CPoint, ZRDragData*, UINT, CImageList*) override
    {
        g_log.push_back(m_name + ".enter");
        return true;
    }
    bool OnDragLeave(CWnd*, UINT, CPoint, ZRDragData*, UINT, CImageList*) override
    {
        g_log.push_back(m_name + ".leave");
        return true;
    }

private:
    std::string m_name;
};

class RecordingFeedback : public ZRDragFeedback
{
public:
    std::vector<bool> cursors;
    int moves = 0;
    bool shown = false;
    void BeginImage(CImageList*, CPoint, CPoint) override { shown = true; }
    void MoveImage(CPoint) override { ++moves; }
    void EndImage() override { shown = false; }
    void ShowCursor(bool accept) override { cursors.push_back(accept); }
};

// The main frame's part: it lies at the desktop origin, so client points are screen points.
class DragFrame : public CWnd, public ZRDragController
{
public:
    DragFrame() : ZRDragController(this) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        const CPoint p(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        if (message == WM_MOUSEMOVE)
            OnDrag(UINT(wParam), p);
        else if (message == WM_LBUTTONUP)
            OnDrop(UINT(wParam), p);
        else if (message == WM_CAPTURECHANGED)
            OnLooseCapture();
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class DragTest : public ::testing::Test
{
protected:
    std::shared_ptr<zr::ScriptedInput> input = std::make_shared<zr::ScriptedInput>();
    std::shared_ptr<RecordingFeedback> feedback = std::make_shared<RecordingFeedback>();
    DragFrame frame;
    CWnd left, right, child, elsewhere;
    LoggingHandler leftHandler{"left"}, rightHandler{"right"};
    ZRDragData data;

    void SetUp() override
    {
        zr::InputBackend::Install(input);
        for (CWnd* w : {static_cast<CWnd*>(&frame), &left, &right, &child, &elsewhere})
            ASSERT_TRUE(w->CreateHandle());
        input->Place(frame, RECT{0, 0, 400, 200});
        input->Place(left, RECT{0, 0, 200, 200}, frame);
        input->Place(right, RECT{200, 0, 400, 200}, frame);
        input->Place(child, RECT{150, 150, 200, 200}, left);
        ASSERT_TRUE(frame.RegisterDragHandler(&leftHandler, &left, 1));
        ASSERT_TRUE(frame.RegisterDragHandler(&rightHandler, &right, 1));
        frame.SetDragFeedback(feedback);
        g_log.clear();
    }
    void TearDown() override
    {
        frame.StopDragging();
        zr::InputBackend::Install(nullptr);
    }

    void Start() { frame.StartDragging(new CImageList, CPoint(0, 0), &data, 1); }
    void Move(int x, int y) { frame.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y)); }
};

TEST_F(DragTest, RegistrationIsByWindowAndType)
{
    LoggingHandler other("other");
    EXPECT_FALSE(frame.RegisterDragHandler(&other, &left, 1));
    EXPECT_TRUE(frame.RegisterDragHandler(&other, &left, 2));
    EXPECT_TRUE(frame.UnregisterDragHandler(nullptr, &left, 2));
    EXPECT_FALSE(frame.UnregisterDragHandler(&other, &left, 2));
}

TEST_F(DragTest, MovingBetweenTargetsLeavesThenEntersAndStayingOnlyDragsOver)
{
    Start();
    EXPECT_EQ(input->CapturedWindow(), frame.GetSafeHwnd());
    Move(10, 10);
    Move(20, 10);
    Move(250, 10);
    EXPECT_EQ(g_log, (std::vector<std::string>{"left.enter", "left.over", "left.over", "left.leave",
                                               "right.enter", "right.over"}));
    EXPECT_EQ(feedback->moves, 3);
    frame.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(250, 10));
    EXPECT_EQ(g_log.back(), "right.drop") << "no leave before the drop";
    EXPECT_FALSE(frame.IsDragging());
    EXPECT_FALSE(feedback->shown);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(DragTest, AChildOfATargetIsNoTarget)
{
    Start();
    Move(160, 160);
    EXPECT_TRUE(g_log.empty());
    EXPECT_EQ(feedback->cursors.back(), false);
    frame.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(160, 160));
    EXPECT_TRUE(g_log.empty());
    EXPECT_FALSE(frame.IsDragging());
}

TEST_F(DragTest, EscapeOverNoTargetKeepsTheDragButIsSwallowed)
{
    Start();
    Move(500, 500);
    MSG escape{};
    escape.hwnd = frame.GetSafeHwnd();
    escape.message = WM_KEYDOWN;
    escape.wParam = VK_ESCAPE;
    EXPECT_EQ(frame.DragTranslateMessage(&escape), 1);
    EXPECT_TRUE(frame.IsDragging());

    Move(10, 10);
    EXPECT_EQ(frame.DragTranslateMessage(&escape), 1);
    EXPECT_FALSE(frame.IsDragging());
    EXPECT_EQ(g_log.back(), "left.leave");
    EXPECT_EQ(frame.DragTranslateMessage(&escape), 0) << "no drag, nothing swallowed";
}

TEST_F(DragTest, ARefusingTargetShowsTheRefuseCursorAndStillGetsTheDrop)
{
    rightHandler.accept = false;
    Start();
    Move(250, 10);
    EXPECT_EQ(feedback->cursors.back(), false);
    Move(10, 10);
    EXPECT_EQ(feedback->cursors.back(), true);
    Move(250, 10);
    frame.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(250, 10));
    EXPECT_EQ(g_log.back(), "right.drop");
}

TEST_F(DragTest, ALostCaptureEndsTheDragAtTheNextMoveWithoutHandlerCalls)
{
    // A controller that is not told of the capture change notices it at the next move.
    CWnd owner;
    ASSERT_TRUE(owner.CreateHandle());
    ZRDragController controller(&owner);
    ASSERT_TRUE(controller.RegisterDragHandler(&leftHandler, &left, 1));
    controller.StartDragging(new CImageList, CPoint(0, 0), &data, 1);
    controller.OnDrag(0, CPoint(10, 10));
    g_log.clear();
    SetCapture(elsewhere);
    controller.OnDrag(0, CPoint(20, 10));
    EXPECT_FALSE(controller.IsDragging());
    EXPECT_TRUE(g_log.empty());
    EXPECT_EQ(GetCapture(), elsewhere.GetSafeHwnd()) << "the other window keeps its capture";
    ReleaseCapture();
}
} // namespace
