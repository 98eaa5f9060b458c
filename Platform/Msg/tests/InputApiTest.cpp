// Scope: the input functions on the scripted backend: key state with its toggle bit, capture
// with WM_CAPTURECHANGED, focus, the window at a point and client-screen conversion.
#include "InputApi.h"
#include "InputBackend.h"
#include "MsgTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
class InputApiTest : public msgtest::ScriptedQueueTest
{
protected:
    void SetUp() override
    {
        ScriptedQueueTest::SetUp();
        input = std::make_shared<zr::ScriptedInput>();
        zr::InputBackend::Install(input);
        parent.CreateHandle();
        left.CreateHandle();
        right.CreateHandle();
        input->Place(parent.m_hWnd, RECT{100, 100, 500, 400});
        input->Place(left.m_hWnd, RECT{110, 120, 300, 380}, parent.m_hWnd);
        input->Place(right.m_hWnd, RECT{300, 120, 490, 380}, parent.m_hWnd);
    }

    void TearDown() override
    {
        ReleaseCapture();
        zr::InputBackend::Install(nullptr);
        ScriptedQueueTest::TearDown();
    }

    std::shared_ptr<zr::ScriptedInput> input;
    msgtest::RecordingWnd parent, left, right;
};

TEST_F(InputApiTest, KeyStateHasTheDownBitAndTheToggleBit)
{
    EXPECT_EQ(GetKeyState(VK_CAPITAL), 0);
    input->SetKeyDown(VK_CAPITAL, true);
    EXPECT_LT(GetKeyState(VK_CAPITAL), 0);
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 1);
    input->SetKeyDown(VK_CAPITAL, false);
    EXPECT_EQ(GetKeyState(VK_CAPITAL), 1);
    input->SetKeyDown(VK_CAPITAL, true);
    input->SetKeyDown(VK_CAPITAL, false);
    EXPECT_EQ(GetKeyState(VK_CAPITAL), 0);
    input->SetKeyDown(VK_SHIFT, true);
    EXPECT_LT(GetAsyncKeyState(VK_SHIFT), 0);
}

TEST_F(InputApiTest, WindowsAtPointsAndCoordinates)
{
    EXPECT_EQ(WindowFromPoint(POINT{150, 200}), left.m_hWnd);
    EXPECT_EQ(WindowFromPoint(POINT{300, 200}), right.m_hWnd);
    EXPECT_EQ(WindowFromPoint(POINT{105, 105}), parent.m_hWnd);
    EXPECT_EQ(WindowFromPoint(POINT{50, 50}), nullptr);
    EXPECT_TRUE(IsChild(parent.m_hWnd, left.m_hWnd));
    EXPECT_FALSE(IsChild(left.m_hWnd, parent.m_hWnd));
    EXPECT_FALSE(IsChild(left.m_hWnd, right.m_hWnd));

    POINT p{10, 5};
    ASSERT_TRUE(ClientToScreen(left.m_hWnd, &p));
    EXPECT_EQ(p.x, 120);
    EXPECT_EQ(p.y, 125);
    ASSERT_TRUE(ScreenToClient(right.m_hWnd, &p));
    EXPECT_EQ(p.x, -180);
    EXPECT_EQ(p.y, 5);
    msgtest::RecordingWnd unknown;
    unknown.CreateHandle();
    EXPECT_FALSE(ClientToScreen(unknown.m_hWnd, &p));
    EXPECT_FALSE(ClientToScreen(left.m_hWnd, nullptr));
}

TEST_F(InputApiTest, CaptureTellsTheWindowThatLosesIt)
{
    EXPECT_EQ(SetCapture(left.m_hWnd), nullptr);
    EXPECT_EQ(GetCapture(), left.m_hWnd);
    EXPECT_EQ(input->CapturedWindow(), left.m_hWnd);
    left.calls.clear();
    EXPECT_EQ(SetCapture(right.m_hWnd), left.m_hWnd);
    ASSERT_EQ(left.Messages(), std::vector<UINT>{WM_CAPTURECHANGED});
    EXPECT_EQ(left.calls[0].lParam, reinterpret_cast<LPARAM>(right.m_hWnd));
    right.calls.clear();
    EXPECT_TRUE(ReleaseCapture());
    EXPECT_EQ(right.Messages(), std::vector<UINT>{WM_CAPTURECHANGED});
    EXPECT_EQ(GetCapture(), nullptr);

    // A captured window that is destroyed no longer has the capture.
    SetCapture(left.m_hWnd);
    left.DestroyWindow();
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(InputApiTest, FocusAndCursor)
{
    EXPECT_EQ(SetFocus(left.m_hWnd), nullptr);
    EXPECT_EQ(SetFocus(right.m_hWnd), left.m_hWnd);
    EXPECT_EQ(GetFocus(), right.m_hWnd);
    SetCursorPos(12, 34);
    POINT p{};
    ASSERT_TRUE(GetCursorPos(&p));
    EXPECT_EQ(p.x, 12);
    EXPECT_EQ(p.y, 34);
}
} // namespace
