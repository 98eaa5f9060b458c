// Scope: menu buttons: the copy of a menu's entries (separators, the default entry, popups)
// kept after the menu went, items made of the button's own class, the popup that leaves out
// rarely used commands unless all are shown, and the basic-command rule.
#include "CBCGPMenuBar.h"
#include "CBCGPToolbarMenuButton.h"
#include "CMenu.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
class OwnMenuButton : public CBCGPToolbarMenuButton
{
    DECLARE_SERIAL(OwnMenuButton)
};
IMPLEMENT_SERIAL(OwnMenuButton, CBCGPToolbarMenuButton, 1)

std::vector<UINT> Ids(const CMenu& menu)
{
    std::vector<UINT> ids;
    for (const CMenu::Entry& entry : menu.GetEntries())
        ids.push_back((entry.flags & MF_SEPARATOR) || entry.sub ? 0u : UINT(entry.id));
    return ids;
}

class MenuButtonTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        CBCGPMenuBar::SetBasicCommands({});
        CBCGPMenuBar::SetShowAllCommands(FALSE);
    }
};

TEST_F(MenuButtonTest, KeepsItsOwnCopyOfTheEntries)
{
    auto menu = std::make_unique<CMenu>();
    menu->CreatePopupMenu();
    menu->AppendMenu(MF_STRING, 100, "&Eins");
    menu->AppendMenu(MF_SEPARATOR);
    menu->AppendMenu(MF_STRING, 101, "Zwei");
    CMenu sub;
    sub.CreatePopupMenu();
    sub.AppendMenu(MF_STRING, 102, "Drei");
    menu->AppendMenu(MF_POPUP, UINT_PTR(sub.Detach()), "Mehr");
    menu->SetDefaultItem(101);
    OwnMenuButton button;
    button.CreateFromMenu(menu.get());
    menu.reset();

    const auto& items = button.GetCommands();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_STREQ(items[0]->m_strText.GetString(), "&Eins");
    EXPECT_TRUE(items[1]->IsSeparator());
    EXPECT_TRUE(items[2]->IsDefaultItem());
    EXPECT_FALSE(items[0]->IsDefaultItem());
    ASSERT_EQ(items[3]->GetCommands().size(), 1u);
    EXPECT_EQ(items[3]->GetCommands()[0]->m_nID, 102u);
    for (const auto& item : items)
        EXPECT_TRUE(item->IsKindOf(RUNTIME_CLASS(OwnMenuButton)));

    // A copy owns copies: the first may go.
    auto copy = std::make_unique<OwnMenuButton>();
    copy->CopyFrom(button);
    button.CreateFromMenu(nullptr);
    EXPECT_TRUE(button.GetCommands().empty());
    ASSERT_EQ(copy->GetCommands().size(), 4u);
    std::unique_ptr<CMenu> shown(copy->CreateMenu());
    EXPECT_EQ(Ids(*shown), (std::vector<UINT>{100, 0, 101, 0}));
    EXPECT_TRUE(shown->GetMenuState(2, MF_BYPOSITION) & MF_CHECKED);
    ASSERT_NE(shown->GetSubMenu(3), nullptr);
}

TEST_F(MenuButtonTest, ThePopupHidesRarelyUsedCommandsUnlessAllAreShown)
{
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, 100, "Eins");
    menu.AppendMenu(MF_STRING, 101, "Zwei");
    menu.AppendMenu(MF_STRING, 102, "Drei");
    CBCGPToolbarMenuButton button(7, &menu, 0);
    // With no basic commands set every command is basic.
    std::unique_ptr<CMenu> all(button.CreateMenu());
    EXPECT_EQ(Ids(*all), (std::vector<UINT>{100, 101, 102}));
    CBCGPMenuBar::SetBasicCommands({101});
    CBCGPMenuBar::AddBasicCommand(102);
    CBCGPMenuBar::AddBasicCommand(102);
    EXPECT_TRUE(CBCGPMenuBar::IsCommandRarelyUsed(100));
    std::unique_ptr<CMenu> basic(button.CreateMenu());
    EXPECT_EQ(Ids(*basic), (std::vector<UINT>{101, 102}));
    CBCGPMenuBar::SetShowAllCommands(TRUE);
    std::unique_ptr<CMenu> shown(button.CreateMenu());
    EXPECT_EQ(Ids(*shown), (std::vector<UINT>{100, 101, 102}));
}
} // namespace
