// Scope: accelerator tables: which key messages with which modifiers match an entry, the
// command that reaches the window, and copying and destroying tables.
#include "AcceleratorTable.h"
#include "InputApi.h"
#include "InputBackend.h"
#include "MsgTestSupport.h"

#include <vector>

namespace
{
class AcceleratorTableTest : public msgtest::ScriptedQueueTest
{
protected:
    void SetUp() override
    {
        ScriptedQueueTest::SetUp();
        m_input = std::make_shared<zr::ScriptedInput>();
        zr::InputBackend::Install(m_input);
    }
    void TearDown() override
    {
        zr::InputBackend::Install(nullptr);
        ScriptedQueueTest::TearDown();
    }

    std::shared_ptr<zr::ScriptedInput> m_input;
};

TEST_F(AcceleratorTableTest, KeysAndCharactersMatchWithTheirModifiers)
{
    const ACCEL entries[] = {
        {FVIRTKEY | FCONTROL, 'K', 10},
        {FVIRTKEY, VK_F1, 11},
        {0, 'a', 12},
        {FALT, 'b', 13},
        {FVIRTKEY | FCONTROL | FSHIFT, 'K', 14},
    };
    HACCEL table = CreateAcceleratorTable(entries, 5);
    ASSERT_NE(table, nullptr);
    msgtest::RecordingWnd wnd;
    ASSERT_TRUE(wnd.CreateHandle());

    struct Case
    {
        UINT message;
        WPARAM key;
        std::vector<int> held;
        WORD command; // 0: no match
    };
    const Case cases[] = {
        {WM_KEYDOWN, 'K', {VK_CONTROL}, 10},
        {WM_KEYDOWN, 'K', {VK_CONTROL, VK_SHIFT}, 14},
        {WM_KEYDOWN, 'K', {}, 0},
        {WM_SYSKEYDOWN, 'K', {VK_CONTROL, VK_MENU}, 0},
        {WM_KEYUP, 'K', {VK_CONTROL}, 0},
        {WM_KEYDOWN, VK_F1, {}, 11},
        {WM_KEYDOWN, VK_F1, {VK_SHIFT}, 0},
        {WM_CHAR, 'a', {}, 12},
        {WM_CHAR, 'A', {}, 0},
        {WM_SYSCHAR, 'b', {VK_MENU}, 13},
        {WM_CHAR, 'b', {}, 0},
    };
    for (const Case& c : cases)
    {
        for (int vk : c.held)
            m_input->SetKeyDown(vk, true);
        wnd.calls.clear();
        MSG msg{};
        msg.hwnd = wnd.GetSafeHwnd();
        msg.message = c.message;
        msg.wParam = c.key;
        const int taken = TranslateAccelerator(wnd.GetSafeHwnd(), table, &msg);
        for (int vk : c.held)
            m_input->SetKeyDown(vk, false);
        SCOPED_TRACE(testing::Message() << "message " << c.message << " key " << c.key);
        EXPECT_EQ(taken, c.command != 0 ? 1 : 0);
        if (c.command != 0)
        {
            ASSERT_EQ(wnd.Messages(), std::vector<UINT>{WM_COMMAND});
            EXPECT_EQ(wnd.calls[0].wParam, MAKEWPARAM(c.command, 1));
        }
        else
            EXPECT_TRUE(wnd.Messages().empty());
    }
    EXPECT_TRUE(DestroyAcceleratorTable(table));
}

TEST_F(AcceleratorTableTest, TablesAreCopiesAndGoneOnceDestroyed)
{
    ACCEL entries[] = {{FVIRTKEY, 'A', 1}, {FVIRTKEY, 'B', 2}};
    HACCEL table = CreateAcceleratorTable(entries, 2);
    entries[0].cmd = 99;
    EXPECT_EQ(CopyAcceleratorTable(table, nullptr, 0), 2);
    ACCEL copy[2]{};
    EXPECT_EQ(CopyAcceleratorTable(table, copy, 1), 1);
    EXPECT_EQ(copy[0].cmd, 1);
    EXPECT_EQ(copy[1].cmd, 0);

    msgtest::RecordingWnd wnd;
    ASSERT_TRUE(wnd.CreateHandle());
    MSG msg{};
    msg.message = WM_KEYDOWN;
    msg.wParam = 'A';
    EXPECT_TRUE(DestroyAcceleratorTable(table));
    EXPECT_FALSE(DestroyAcceleratorTable(table));
    EXPECT_EQ(TranslateAccelerator(wnd.GetSafeHwnd(), table, &msg), 0);
    EXPECT_EQ(CopyAcceleratorTable(table, nullptr, 0), 0);
    EXPECT_EQ(CreateAcceleratorTable(entries, 0), nullptr);
}
} // namespace
