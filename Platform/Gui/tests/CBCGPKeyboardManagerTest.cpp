// Scope: the keyboard manager: a frame's key strokes running its commands, defaults coming
// back, and the tables kept in the settings (stored, loaded, damaged and missing).
#include "CBCGPKeyboardManager.h"
#include "CFrameWnd.h"
#include "InputApi.h"
#include "InputBackend.h"
#include "SettingsStore.h"
#include "ZRRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
class KeyFrame : public CFrameWnd
{
public:
    std::vector<UINT> ran;
    void OnKeyCommand(UINT id) { ran.push_back(id); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(KeyFrame, CFrameWnd)
ON_COMMAND_RANGE(1, 9, &KeyFrame::OnKeyCommand)
END_MESSAGE_MAP()

class KeyboardManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // No key held, whatever the display says.
        zr::InputBackend::Install(std::make_shared<zr::ScriptedInput>());
        ASSERT_TRUE(m_frame.CreateHandle());
    }
    void TearDown() override { zr::InputBackend::Install(nullptr); }

    // The command that the key F1 + index runs in the frame; 0 when none.
    UINT CommandOfKey(int fkey)
    {
        m_frame.ran.clear();
        MSG msg{};
        msg.message = WM_KEYDOWN;
        msg.wParam = WPARAM(VK_F1 + fkey);
        m_manager.TranslateAccelerator(&m_frame, &msg);
        return m_frame.ran.empty() ? 0 : m_frame.ran.front();
    }

    zr::test::SettingsStore m_store;
    KeyFrame m_frame;
    CBCGPKeyboardManager m_manager;
};

constexpr const char* kProfile = "Software\\TavrimoCAD\\Velmora\\BCGWorkSpace";

TEST_F(KeyboardManagerTest, KeyStrokesRunTheFramesCommandsAndDefaultsComeBack)
{
    EXPECT_EQ(g_pKeyboardManager, &m_manager);
    const ACCEL defaults[] = {{FVIRTKEY, VK_F1, 1}};
    const ACCEL changed[] = {{FVIRTKEY, VK_F1 + 1, 2}};
    ASSERT_TRUE(m_manager.UpdateAcceleratorTable(&m_frame, defaults, 1));
    EXPECT_EQ(CommandOfKey(0), 1u);
    ASSERT_TRUE(m_manager.UpdateAcceleratorTable(&m_frame, changed, 1));
    EXPECT_EQ(CommandOfKey(0), 0u);
    EXPECT_EQ(CommandOfKey(1), 2u);
    m_manager.ResetAll();
    EXPECT_EQ(CommandOfKey(0), 1u);
    EXPECT_FALSE(m_manager.UpdateAcceleratorTable(nullptr, defaults, 1));
    m_manager.RemoveFrame(&m_frame);
    EXPECT_EQ(m_manager.GetAcceleratorTable(&m_frame), nullptr);
    EXPECT_EQ(CommandOfKey(0), 0u);
}

TEST_F(KeyboardManagerTest, TheStoredTableReplacesTheFramesTable)
{
    const ACCEL stored[] = {{FVIRTKEY, VK_F1 + 2, 3}, {FVIRTKEY, VK_F1 + 3, 0x1234}};
    const ACCEL defaults[] = {{FVIRTKEY, VK_F1, 1}};
    // Nothing stored yet: loading changes nothing.
    ASSERT_TRUE(m_manager.UpdateAcceleratorTable(&m_frame, defaults, 1));
    EXPECT_FALSE(m_manager.LoadState(kProfile, &m_frame));
    ASSERT_TRUE(m_manager.UpdateAcceleratorTable(&m_frame, stored, 2));
    ASSERT_TRUE(m_manager.SaveState(kProfile, &m_frame));

    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER,
                           "Software\\TavrimoCAD\\Velmora\\BCGWorkSpace\\Keyboard", 0,
                           KEY_READ | KEY_WRITE, &key),
              ERROR_SUCCESS);
    BYTE bytes[16]{};
    DWORD size = sizeof bytes;
    DWORD type = 0;
    ASSERT_EQ(RegQueryValueEx(key, "Accelerators", nullptr, &type, bytes, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, DWORD(REG_BINARY));
    EXPECT_EQ(std::vector<BYTE>(bytes, bytes + size),
              (std::vector<BYTE>{FVIRTKEY, 0x72, 0, 3, 0, FVIRTKEY, 0x73, 0, 0x34, 0x12}));

    m_manager.ResetAll();
    EXPECT_EQ(CommandOfKey(2), 0u);
    ASSERT_TRUE(m_manager.LoadState(kProfile, &m_frame));
    EXPECT_EQ(CommandOfKey(2), 3u);
    EXPECT_EQ(CommandOfKey(0), 0u);

    // Bytes that are not whole entries are refused and the table stays.
    const BYTE damaged[7] = {FVIRTKEY, 0x70, 0, 1, 0, FVIRTKEY, 0x71};
    ASSERT_EQ(RegSetValueEx(key, "Accelerators", 0, REG_BINARY, damaged, 7), ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_FALSE(m_manager.LoadState(kProfile, &m_frame));
    EXPECT_EQ(CommandOfKey(2), 3u);
    EXPECT_FALSE(m_manager.LoadState(nullptr, &m_frame));
    EXPECT_FALSE(m_manager.SaveState(kProfile, nullptr));
}
} // namespace
