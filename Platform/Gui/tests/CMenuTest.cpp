// Scope: menus read from the text of a MENU resource (entries, flags, popups, comments, quoted
// texts) and the texts that must not read, a MENU resource found by number, and the default
// entry of a menu.
#include "CMenu.h"
#include "CString.h"
#include "ZRResourceTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
BOOL Read(CMenu& menu, const char* text)
{
    return menu.LoadMenuText(text, std::strlen(text));
}

std::string TextAt(const CMenu& menu, UINT position)
{
    CString text;
    menu.GetMenuString(position, text, MF_BYPOSITION);
    return text.GetString();
}
} // namespace

TEST(CMenuResource, ReadsEntriesFlagsPopupsAndQuotedTexts)
{
    CMenu menu;
    ASSERT_TRUE(Read(menu, "# the render modes\n"
                           "POPUP \"&Farbe\"\n"
                           "BEGIN\n"
                           "    MENUITEM \"&Schattiert\", 32892 // shaded\n"
                           "    MENUITEM SEPARATOR\n"
                           "    MENUITEM \"Mit \"\"Kanten\"\"\\tF5\", 0x807D, CHECKED, DEFAULT\n"
                           "    MENUITEM \"Grau\", 32894, GRAYED\n"
                           "    POPUP \"Mehr\" { MENUITEM \"Tief\", 1 }\n"
                           "END\n"
                           "MENUITEM \"Oben\", 7\n"));
    ASSERT_EQ(menu.GetMenuItemCount(), 2u);
    EXPECT_EQ(TextAt(menu, 0), "&Farbe");
    EXPECT_EQ(menu.GetMenuItemID(1), 7u);
    const CMenu* popup = menu.GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->GetMenuItemCount(), 5u);
    EXPECT_EQ(TextAt(*popup, 0), "&Schattiert");
    EXPECT_EQ(popup->GetMenuItemID(0), 32892u);
    EXPECT_TRUE(popup->GetMenuState(1, MF_BYPOSITION) & MF_SEPARATOR);
    EXPECT_EQ(TextAt(*popup, 2), "Mit \"Kanten\"\tF5");
    EXPECT_EQ(popup->GetMenuItemID(2), 0x807Du);
    EXPECT_EQ(popup->GetMenuState(2, MF_BYPOSITION) & (MF_CHECKED | MFS_DEFAULT),
              MF_CHECKED | MFS_DEFAULT);
    EXPECT_TRUE(popup->GetMenuState(32894, MF_BYCOMMAND) & MF_GRAYED);
    ASSERT_NE(popup->GetSubMenu(4), nullptr);
    EXPECT_EQ(popup->GetSubMenu(4)->GetMenuItemID(0), 1u);
}

TEST(CMenuResource, TextsThatDoNotReadLeaveTheMenuAsItWas)
{
    const char* const bad[] = {
        "POPUP \"A\" BEGIN MENUITEM \"B\", 1", // no END
        "MENUITEM \"A\", 1 END",               // END at the top level
        "MENUITEM \"A\" 1",                    // no comma
        "MENUITEM \"A\", -1",                  // not a number
        "MENUITEM \"A\", 4294967296",          // beyond 32 bits
        "MENUITEM \"A\", 1, BOLD",             // unknown flag
        "MENUITEM \"A, 1",                     // open text
        "ACCELERATORS",                        // unknown word
        "POPUP \"A\" MENUITEM \"B\", 1 END",   // no BEGIN
    };
    for (const char* text : bad)
    {
        CMenu menu;
        menu.CreatePopupMenu();
        menu.AppendMenu(MF_STRING, 5, "Alt");
        EXPECT_FALSE(Read(menu, text)) << text;
        EXPECT_EQ(menu.GetMenuItemCount(), 1u) << text;
    }
    // Popups nest sixteen levels deep, not seventeen.
    std::string deep;
    for (int i = 0; i < 17; ++i)
        deep += "POPUP \"x\" BEGIN ";
    std::string closed = deep;
    for (int i = 0; i < 17; ++i)
        closed += "END ";
    CMenu menu;
    EXPECT_FALSE(menu.LoadMenuText(closed.data(), closed.size()));
    const std::string fits = closed.substr(std::strlen("POPUP \"x\" BEGIN "),
                                           closed.size() - std::strlen("POPUP \"x\" BEGIN ") - 4);
    EXPECT_TRUE(menu.LoadMenuText(fits.data(), fits.size()));
}

TEST(CMenuResource, LoadsAMenuResourceByNumber)
{
    static const char text[] = "POPUP \"Gruppe\" BEGIN MENUITEM \"Eins\", 41001 END";
    const zr::BinaryResource resources[] = {
        {"MENU", 40990, reinterpret_cast<const unsigned char*>(text), sizeof text - 1}};
    const zr::BinaryResourceRegistration registration("CMenuTest", resources, 1);
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(40990));
    ASSERT_NE(menu.GetSubMenu(0), nullptr);
    EXPECT_EQ(menu.GetSubMenu(0)->GetMenuItemID(0), 41001u);
    CMenu missing;
    EXPECT_FALSE(missing.LoadMenu(40991));
    EXPECT_EQ(missing.GetSafeHmenu(), nullptr);
}

TEST(CMenuDefaultItem, OneEntryAtATimeIsTheDefault)
{
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, 10, "A");
    menu.AppendMenu(MF_STRING | MF_GRAYED, 11, "B");
    menu.AppendMenu(MF_STRING, 12, "C");
    EXPECT_EQ(menu.GetDefaultItem(0), 0xFFFFFFFFu);
    EXPECT_TRUE(menu.SetDefaultItem(12));
    EXPECT_EQ(menu.GetDefaultItem(0), 12u);
    EXPECT_EQ(menu.GetDefaultItem(0, TRUE), 2u);
    EXPECT_TRUE(menu.SetDefaultItem(0, TRUE));
    EXPECT_EQ(menu.GetDefaultItem(0), 10u);
    EXPECT_FALSE(menu.GetMenuState(12, MF_BYCOMMAND) & MFS_DEFAULT);
    // A greyed default counts only when asked for.
    EXPECT_TRUE(menu.SetDefaultItem(11));
    EXPECT_EQ(menu.GetDefaultItem(0), 0xFFFFFFFFu);
    EXPECT_EQ(menu.GetDefaultItem(GMDI_USEDISABLED), 11u);
    EXPECT_FALSE(menu.SetDefaultItem(99));
    EXPECT_EQ(menu.GetDefaultItem(GMDI_USEDISABLED), 11u);
    EXPECT_TRUE(menu.SetDefaultItem(0xFFFFFFFFu));
    EXPECT_EQ(menu.GetDefaultItem(GMDI_USEDISABLED), 0xFFFFFFFFu);
}
