// Scope: the run-time command registry: automatic ids, taken names and ids, accelerators and
// their key texts, menu entries in the main window's second menu, and command routing of the
// reserved block.
#include "ZRCommandManager.h"

#include "AfxMessageBox.h"
#include "CCmdUI.h"
#include "CMenu.h"
#include "CWinApp.h"
#include "CWnd.h"
#include "InputApi.h"
#include "InputBackend.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// A command that counts its runs; CanExecute as set.
class CountingCommand : public ZRCommand
{
public:
    explicit CountingCommand(int* runs, bool may = true) : m_runs(runs), m_may(may) {}
    bool Execute() override
    {
        ++*m_runs;
        return m_may;
    }
    bool CanExecute() override { return m_may; }

private:
    int* m_runs;
    bool m_may;
};

// Tells when it is deleted, so ownership shows.
class TracedCommand : public ZRCommand
{
public:
    explicit TracedCommand(bool* deleted) : m_deleted(deleted) {}
    ~TracedCommand() override { *m_deleted = true; }

private:
    bool* m_deleted;
};

TEST(ZRCommandManagerTest, AutomaticIdsRunFromD000ToD063)
{
    // The only test that takes automatic ids: the counter belongs to the process.
    ZRCommandManager manager;
    ZRCommand* commands[101];
    for (int i = 0; i < 100; ++i)
    {
        commands[i] = new ZRCommand;
        ASSERT_TRUE(manager.AddCommand(("c" + std::to_string(i)).c_str(), *commands[i], "", "", ""))
            << i;
    }
    EXPECT_EQ(manager.FindZRUICommand(53248), manager.FindZRUICommand("c0"));
    EXPECT_EQ(manager.FindZRUICommand(53347), manager.FindZRUICommand("c99"));
    EXPECT_EQ(manager.FindZRCommand(53347), commands[99]);

    commands[100] = new ZRCommand;
    EXPECT_FALSE(manager.AddCommand("c100", *commands[100], "", "", ""));
    EXPECT_EQ(manager.FindZRUICommand("c100"), nullptr);
    delete commands[100];
    // The counter does not come back when commands go.
    manager.DeleteAll();
    ZRCommand again;
    EXPECT_FALSE(manager.AddCommand("again", again, "", "", ""));
}

TEST(ZRCommandManagerTest, TakenNamesAndIdsFailAndLeaveTheCommandWithTheCaller)
{
    ZRCommandManager manager;
    bool firstDeleted = false;
    ASSERT_TRUE(
        manager.AddCommand("Open", 500, *new TracedCommand(&firstDeleted), "", "Opens", ""));
    struct Case
    {
        const char* name;
        int id;
    };
    const Case refused[] = {{"Open", 501}, {"Other", 500}, {"", -1}, {nullptr, -1}};
    for (const Case& c : refused)
    {
        bool deleted = false;
        TracedCommand mine(&deleted);
        EXPECT_FALSE(manager.AddCommand(c.name, c.id, mine, "", "", "")) << c.id;
        EXPECT_FALSE(deleted);
    }
    EXPECT_STREQ(manager.GetStatusBarText(500), "Opens");
    EXPECT_EQ(manager.FindZRUICommand("Open")->m_nID, 500);
    EXPECT_EQ(manager.FindZRUICommand("Other"), nullptr);

    // Unknown ids and names.
    EXPECT_EQ(manager.GetStatusBarText(501), nullptr);
    EXPECT_FALSE(manager.ExecuteCommand(501));
    EXPECT_FALSE(manager.ExecuteCommand("Other"));
    EXPECT_FALSE(manager.CanExecute(501));

    manager.DeleteAll();
    EXPECT_TRUE(firstDeleted);
    EXPECT_EQ(manager.FindZRUICommand(500), nullptr);
}

TEST(ZRCommandManagerTest, NamedAndUnnamedCommandsAreFoundTheirWays)
{
    int runs = 0;
    ZRCommandManager manager;
    ASSERT_TRUE(manager.AddCommand("", 0xD010, *new CountingCommand(&runs), "", "", ""));
    ASSERT_TRUE(manager.AddCommand("ByName", -1, *new CountingCommand(&runs), "", "x", "ctrl+n"));
    EXPECT_EQ(manager.FindZRUICommand(""), nullptr);
    EXPECT_TRUE(manager.ExecuteCommand(0xD010));
    EXPECT_TRUE(manager.ExecuteCommand("ByName"));
    EXPECT_EQ(runs, 2);
    // Without an id there is no status text and no accelerator.
    ZRUICommand* byName = manager.FindZRUICommand("ByName");
    EXPECT_EQ(byName->m_strStatusBar, "");
    EXPECT_EQ(byName->m_strAccelerator, "");
    EXPECT_FALSE(manager.SetStatusBarText(*byName, "y"));
    EXPECT_FALSE(manager.SetAccelerator(*byName, "CTRL+N"));
}

// Sets the key state of the scripted input for one test.
class ZRCommandManagerKeysTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_input = std::make_shared<zr::ScriptedInput>();
        zr::InputBackend::Install(m_input);
    }
    void TearDown() override { zr::InputBackend::Install(nullptr); }

    bool Press(ZRCommandManager& manager, std::vector<int> modifiers, int key,
               UINT message = WM_KEYDOWN)
    {
        for (int vk : modifiers)
            m_input->SetKeyDown(vk, true);
        MSG msg{};
        msg.message = message;
        msg.wParam = WPARAM(key);
        const bool taken = manager.CustomTranslateAccelerator(&msg);
        for (int vk : modifiers)
            m_input->SetKeyDown(vk, false);
        return taken;
    }

    std::shared_ptr<zr::ScriptedInput> m_input;
};

TEST_F(ZRCommandManagerKeysTest, KeyStrokesMatchTheUpperCaseAcceleratorInFixedModifierOrder)
{
    int runs = 0;
    ZRCommandManager manager;
    ASSERT_TRUE(manager.AddCommand("K", 700, *new CountingCommand(&runs), "", "", "ctrl+shift+k"));
    ASSERT_TRUE(manager.AddCommand("Alt", 701, *new CountingCommand(&runs), "", "", "SHIFT+ALT+A"));
    ASSERT_TRUE(manager.AddCommand("P", 702, *new CountingCommand(&runs), "", "", "p"));
    EXPECT_EQ(manager.FindZRUICommand(700)->m_strAccelerator, "CTRL+SHIFT+K");

    EXPECT_TRUE(Press(manager, {VK_SHIFT, VK_CONTROL}, 'K'));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(Press(manager, {VK_CONTROL, VK_SHIFT}, 'K', WM_SYSKEYDOWN));
    EXPECT_EQ(runs, 2);
    // Other messages, other modifiers, and a registration in another order never match.
    EXPECT_FALSE(Press(manager, {VK_CONTROL, VK_SHIFT}, 'K', WM_KEYUP));
    EXPECT_FALSE(Press(manager, {VK_CONTROL}, 'K'));
    EXPECT_FALSE(Press(manager, {VK_MENU, VK_SHIFT}, 'A'));
    // F1 is the character "p", which no upper-case accelerator is.
    EXPECT_FALSE(Press(manager, {}, VK_F1));
    EXPECT_EQ(runs, 2);
}

TEST_F(ZRCommandManagerKeysTest, AnAcceleratorBelongsToOneCommandAndReplacesTheOldOne)
{
    int first = 0;
    int second = 0;
    ZRCommandManager manager;
    ASSERT_TRUE(manager.AddCommand("One", 800, *new CountingCommand(&first), "", "", "ctrl+k"));
    ASSERT_TRUE(manager.AddCommand("Two", 801, *new CountingCommand(&second), "", "", "CTRL+K"));
    ZRUICommand& one = *manager.FindZRUICommand(800);
    ZRUICommand& two = *manager.FindZRUICommand(801);
    EXPECT_EQ(two.m_strAccelerator, "");
    EXPECT_FALSE(manager.SetAccelerator(two, "Ctrl+K"));
    EXPECT_TRUE(manager.SetAccelerator(one, "CTRL+K")) << "its own accelerator again";

    // A new accelerator takes the old one's place: the old key stroke runs nothing and is
    // free for another command.
    EXPECT_TRUE(manager.SetAccelerator(one, "CTRL+J"));
    EXPECT_FALSE(Press(manager, {VK_CONTROL}, 'K'));
    EXPECT_TRUE(Press(manager, {VK_CONTROL}, 'J'));
    EXPECT_TRUE(manager.SetAccelerator(two, "CTRL+K"));
    EXPECT_TRUE(Press(manager, {VK_CONTROL}, 'K'));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);

    // Removing: true once, then nothing is left to remove.
    EXPECT_TRUE(manager.SetAccelerator(one, ""));
    EXPECT_FALSE(manager.SetAccelerator(one, nullptr));
    EXPECT_FALSE(Press(manager, {VK_CONTROL}, 'J'));
}

TEST(ZRCommandManagerTest, RoutingAnswersForRegisteredIdsOfTheReservedBlock)
{
    int runs = 0;
    ZRCommandManager manager;
    ASSERT_TRUE(manager.AddCommand("Off", 0xD020, *new CountingCommand(&runs, false), "", "", ""));
    ASSERT_TRUE(manager.AddCommand("On", 0xD063, *new CountingCommand(&runs, true), "", "", ""));
    ASSERT_TRUE(manager.AddCommand("Outside", 0xD064, *new CountingCommand(&runs), "", "", ""));

    CCmdUI off;
    off.m_nID = 0xD020;
    EXPECT_TRUE(off.DoUpdate(&manager, TRUE));
    EXPECT_TRUE(off.m_bEnableChanged);
    EXPECT_FALSE(off.m_bEnabled);
    CCmdUI on;
    on.m_nID = 0xD063;
    EXPECT_TRUE(on.DoUpdate(&manager, TRUE));
    EXPECT_TRUE(on.m_bEnabled);
    // Outside the block, and an unregistered id inside it, go to the ordinary routing, which
    // has no handler: the item is disabled and the update not handled.
    for (UINT id : {0xD064u, 0xD021u})
    {
        CCmdUI other;
        other.m_nID = id;
        EXPECT_FALSE(other.DoUpdate(&manager, TRUE)) << id;
        EXPECT_FALSE(other.m_bEnabled) << id;
    }

    AFX_CMDHANDLERINFO info;
    EXPECT_TRUE(manager.OnCmdMsg(0xD063, CN_COMMAND, nullptr, &info));
    EXPECT_EQ(info.pTarget, &manager);
    EXPECT_EQ(runs, 0) << "a handler query runs nothing";
    EXPECT_TRUE(manager.OnCmdMsg(0xD063, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(manager.OnCmdMsg(0xD020, 7, nullptr, nullptr)) << "any code is handled";
    EXPECT_FALSE(manager.OnCmdMsg(0xD064, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(runs, 1);
}

// The application object with a main window that carries a menu bar.
class ZRCommandManagerMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_bar.CreateMenu();
        for (const char* title : {"File", "Extras"})
        {
            CMenu popup;
            popup.CreatePopupMenu();
            popup.AppendMenu(MF_STRING, 1, title);
            m_bar.AppendMenu(MF_POPUP, UINT_PTR(popup.Detach()), title);
        }
        m_app.m_pMainWnd = &m_main;
        SetWindowMenu(&m_main, &m_bar);
    }
    void TearDown() override { SetWindowMenu(&m_main, nullptr); }

    std::vector<std::string> Extras() const
    {
        std::vector<std::string> texts;
        for (const CMenu::Entry& entry : m_bar.GetSubMenu(1)->GetEntries())
            texts.push_back(entry.text + "=" + std::to_string(entry.id));
        return texts;
    }

    CWinApp m_app;
    CWnd m_main;
    CMenu m_bar;
};

TEST_F(ZRCommandManagerMenuTest, MenuTextsBecomeEntriesOfTheSecondMenu)
{
    ZRCommandManager manager;
    ASSERT_TRUE(manager.AddCommand("A", 900, *new ZRCommand, "Alpha", "", ""));
    ASSERT_TRUE(manager.AddCommand("B", 901, *new ZRCommand, "", "", ""));
    EXPECT_EQ(Extras(), (std::vector<std::string>{"Extras=1", "Alpha=900"}));
    ZRUICommand& a = *manager.FindZRUICommand(900);
    EXPECT_TRUE(manager.SetMenu(a, "Alpha 2"));
    EXPECT_TRUE(manager.SetMenu(*manager.FindZRUICommand(901), "Beta"));
    EXPECT_EQ(Extras(), (std::vector<std::string>{"Extras=1", "Alpha 2=900", "Beta=901"}));
    EXPECT_TRUE(manager.SetMenu(a, ""));
    EXPECT_EQ(Extras(), (std::vector<std::string>{"Extras=1", "Beta=901"}));
    EXPECT_EQ(a.m_strMenu, "");
    EXPECT_EQ(m_bar.GetSubMenu(0)->GetMenuItemCount(), 1u);
}

TEST(ZRCommandManagerTest, TheBaseCommandShowsItsNameWhenItMayRun)
{
    static std::vector<std::string> shown;
    shown.clear();
    const zr::MessageBoxHandler old = zr::SetMessageBoxHandler(
        [](const char* text, UINT type) -> int
        {
            shown.push_back(text);
            return type == MB_OK ? IDOK : IDCANCEL;
        });
    ZRCommand base;
    EXPECT_TRUE(base.CanExecute());
    EXPECT_TRUE(base.Execute());
    zr::SetMessageBoxHandler(old);
    EXPECT_EQ(shown, std::vector<std::string>{"ZRCommand::Execute"});
}
} // namespace
