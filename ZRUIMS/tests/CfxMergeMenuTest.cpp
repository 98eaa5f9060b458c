// Scope: merging menus on the menu model: empty menus, joining popups by name apart from "&",
// new popups before the window and help menus, plain entries with their flags and ids, and
// merging below top level after a separator.
#include "CMenu.h"
#include "CfxMergeMenu.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// A popup with plain entries, handed over as a handle.
UINT_PTR Popup(std::initializer_list<std::pair<const char*, UINT>> entries)
{
    CMenu menu;
    menu.CreatePopupMenu();
    for (const auto& [text, id] : entries)
        menu.AppendMenu(MF_STRING, id, text);
    return reinterpret_cast<UINT_PTR>(menu.Detach());
}

std::string Texts(const CMenu& menu)
{
    std::string out;
    for (const CMenu::Entry& e : menu.GetEntries())
        out += (e.flags & MF_SEPARATOR ? std::string("-") : e.text) + "|";
    return out;
}

class MergeTest : public ::testing::Test
{
protected:
    CMenu bar;
    CMenu added;
    void SetUp() override
    {
        bar.CreateMenu();
        bar.AppendMenu(MF_POPUP, Popup({{"&Open", 1}, {"&Save", 2}}), "&File");
        bar.AppendMenu(MF_POPUP, Popup({{"&Tile", 10}}), "&Window");
        bar.AppendMenu(MF_POPUP, Popup({{"&About", 20}}), "&Help");
        added.CreateMenu();
    }
};

TEST_F(MergeTest, AnEmptyMenuChangesNothing)
{
    EXPECT_TRUE(CfxMergeMenu(&bar, &added, true));
    EXPECT_TRUE(CfxMergeMenu(bar.GetSubMenu(0), &added, false));
    EXPECT_EQ(Texts(bar), "&File|&Window|&Help|");
    EXPECT_EQ(Texts(*bar.GetSubMenu(0)), "&Open|&Save|");
}

TEST_F(MergeTest, APopupOfTheSameNameApartFromAmpersandsJoinsAfterASeparator)
{
    added.AppendMenu(MF_POPUP, Popup({{"E&xport", 3}}), "Fil&e");
    ASSERT_TRUE(CfxMergeMenu(&bar, &added, true));
    EXPECT_EQ(Texts(bar), "&File|&Window|&Help|");
    EXPECT_EQ(Texts(*bar.GetSubMenu(0)), "&Open|&Save|-|E&xport|");
    EXPECT_EQ(bar.GetSubMenu(0)->GetMenuItemID(3), 3u);
}

TEST_F(MergeTest, ANewPopupGoesBeforeTheWindowAndHelpMenus)
{
    added.AppendMenu(MF_POPUP, Popup({{"&Line", 30}}), "&Draw");
    ASSERT_TRUE(CfxMergeMenu(&bar, &added, true));
    EXPECT_EQ(Texts(bar), "&File|&Draw|&Window|&Help|");
    EXPECT_EQ(Texts(*bar.GetSubMenu(1)), "&Line|");
    // The added menu keeps its own popup.
    EXPECT_EQ(Texts(*added.GetSubMenu(0)), "&Line|");

    CMenu plainBar;
    plainBar.CreateMenu();
    plainBar.AppendMenu(MF_POPUP, Popup({{"&Open", 1}}), "&File");
    plainBar.AppendMenu(MF_POPUP, Popup({{"&Index", 2}}), "?");
    ASSERT_TRUE(CfxMergeMenu(&plainBar, &added, true));
    EXPECT_EQ(Texts(plainBar), "&File|&Draw|?|");
}

TEST_F(MergeTest, APlainEntryIsAppendedWithItsFlagsAndId)
{
    added.AppendMenu(MF_STRING | MF_CHECKED | MF_GRAYED, 42, "&Grid");
    added.AppendMenu(MF_SEPARATOR);
    ASSERT_TRUE(CfxMergeMenu(&bar, &added, true));
    EXPECT_EQ(Texts(bar), "&File|&Window|&Help|&Grid|-|");
    EXPECT_EQ(bar.GetMenuItemID(3), 42u);
    EXPECT_EQ(bar.GetMenuState(3, MF_BYPOSITION), UINT(MF_CHECKED | MF_GRAYED));
}

TEST_F(MergeTest, BelowTopLevelPopupsAreAppendedAfterASeparator)
{
    CMenu context;
    context.CreatePopupMenu();
    context.AppendMenu(MF_STRING, 1, "&Delete");
    added.AppendMenu(MF_POPUP, Popup({{"&Line", 30}}), "&File");
    ASSERT_TRUE(CfxMergeMenu(&context, &added, false));
    EXPECT_EQ(Texts(context), "&Delete|-|&File|");
    EXPECT_EQ(Texts(*context.GetSubMenu(2)), "&Line|");
}
} // namespace
