// Scope: the framework's tool bars without toolkit windows: the stored state of ZRToolBar
// after the pack's (its last eight bytes), reading it back and into a bar that may not be
// restored, the show wish against Show, the local bar's states from its owner rather than the
// main frame, and the menu button that shows all of its items while the pack hides rarely used
// ones.
#include "CArchive.h"
#include "CBCGPMenuBar.h"
#include "CCmdUI.h"
#include "CMemFile.h"
#include "ProcTestFakes.h"
#include "ZRLocalToolBar.h"
#include "ZRToolBar.h"
#include "ZRToolbarMenuButton.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using zr::test::ProcFixture;

std::vector<unsigned char> Stored(ZRToolBar& bar)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        bar.Serialize(ar);
    }
    std::vector<unsigned char> bytes(std::size_t(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), UINT(bytes.size()));
    return bytes;
}

void Load(ZRToolBar& bar, const std::vector<unsigned char>& bytes)
{
    CMemFile file;
    file.Write(bytes.data(), UINT(bytes.size()));
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    bar.Serialize(ar);
}

// The pane that owns a local bar: it checks 500 and handles 501.
class Pane : public CWnd
{
public:
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        if (nCode == CN_UPDATE_COMMAND_UI && nID == 500 && pHandlerInfo == nullptr)
        {
            static_cast<CCmdUI*>(pExtra)->SetCheck(1);
            return TRUE;
        }
        return nCode == CN_COMMAND && nID == 501;
    }
};

using ZRToolBarTest = ProcFixture;

TEST_F(ZRToolBarTest, TheShowWishAndColumnsFollowThePacksState)
{
    ZRToolBar bar(3, false);
    bar.InsertButton(CBCGPToolbarButton(500, 0));
    const std::vector<unsigned char> bytes = Stored(bar);
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ(std::vector<unsigned char>(bytes.end() - 8, bytes.end()),
              (std::vector<unsigned char>{0, 0, 0, 0, 3, 0, 0, 0}));

    ZRToolBar restored;
    EXPECT_TRUE(restored.ToShow());
    Load(restored, bytes);
    EXPECT_FALSE(restored.ToShow());
    EXPECT_EQ(restored.GetColumns(), 3);
    ASSERT_EQ(restored.GetCount(), 1);
    EXPECT_EQ(restored.GetButton(0)->m_nID, 500u);

    // Any wish but 0 is true; a bar that may not be restored keeps its buttons.
    std::vector<unsigned char> wish = bytes;
    wish[wish.size() - 8] = 7;
    ZRToolBar fixed;
    fixed.SetNonCustomize();
    EXPECT_FALSE(fixed.CanBeRestored());
    fixed.InsertButton(CBCGPToolbarButton(600, 0));
    fixed.InsertButton(CBCGPToolbarButton(601, 1));
    Load(fixed, wish);
    EXPECT_TRUE(fixed.ToShow());
    EXPECT_EQ(fixed.GetColumns(), 3);
    EXPECT_EQ(fixed.GetCount(), 2);
}

TEST_F(ZRToolBarTest, ShowHidesTheBarWhileItIsNotWished)
{
    ZRToolBar bar(0, false);
    ASSERT_TRUE(bar.Create(frame.get(), WS_CHILD | WS_VISIBLE));
    bar.Show(true);
    EXPECT_FALSE(bar.GetStyle() & WS_VISIBLE);
    bar.SetShow(true);
    bar.Show(true);
    EXPECT_TRUE(bar.GetStyle() & WS_VISIBLE);
    bar.Show(false);
    EXPECT_FALSE(bar.GetStyle() & WS_VISIBLE);
    bar.SetName("Ansichten");
    EXPECT_STREQ(bar.GetName().GetString(), "Ansichten");
}

TEST_F(ZRToolBarTest, ALocalBarTakesItsStatesFromItsOwner)
{
    Pane pane;
    pane.CreateHandle();
    ZRLocalToolBar local;
    CBCGPToolBar plain;
    for (CBCGPToolBar* bar : {static_cast<CBCGPToolBar*>(&local), &plain})
    {
        ASSERT_TRUE(bar->Create(&pane));
        bar->InsertButton(CBCGPToolbarButton(500, 0));
        bar->InsertButton(CBCGPToolbarButton(501, 1));
        bar->InsertButton(CBCGPToolbarButton(502, 2));
        // The main frame handles none of them.
        bar->OnUpdateCmdUI(frame.get(), TRUE);
    }
    EXPECT_EQ(local.GetButton(0)->m_nStyle & (TBBS_CHECKED | TBBS_DISABLED), TBBS_CHECKED);
    EXPECT_FALSE(local.GetButton(1)->m_nStyle & TBBS_DISABLED);
    EXPECT_TRUE(local.GetButton(2)->m_nStyle & TBBS_DISABLED);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(plain.GetButton(i)->m_nStyle & TBBS_DISABLED) << i;
    EXPECT_FALSE(local.AllowShowOnList());
    EXPECT_TRUE(plain.AllowShowOnList());

    // An owner other than the parent answers instead.
    Pane other;
    other.CreateHandle();
    ZRLocalToolBar owned;
    ASSERT_TRUE(owned.Create(frame.get()));
    owned.SetOwner(&other);
    owned.InsertButton(CBCGPToolbarButton(501, 0));
    owned.OnIdleUpdateCmdUI();
    EXPECT_FALSE(owned.GetButton(0)->m_nStyle & TBBS_DISABLED);
}

bool g_showAllWhileOpen = false;
std::vector<UINT> g_offered;
UINT RecordOffer(CMenu& menu, CWnd*, POINT)
{
    g_showAllWhileOpen = CBCGPMenuBar::GetShowAllCommands() != FALSE;
    g_offered.clear();
    for (const CMenu::Entry& entry : menu.GetEntries())
        g_offered.push_back(UINT(entry.id));
    return 0;
}

TEST_F(ZRToolBarTest, TheMenuButtonShowsAllItemsWhileThePackHidesRarelyUsedOnes)
{
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, 100, "Eins");
    menu.AppendMenu(MF_STRING, 101, "Zwei");
    CBCGPToolBar bar;
    ASSERT_TRUE(bar.Create(frame.get()));
    bar.InsertButton(ZRToolbarMenuButton(7, &menu, 0));
    bar.InsertButton(CBCGPToolbarMenuButton(8, &menu, 1));
    auto* button = dynamic_cast<ZRToolbarMenuButton*>(bar.GetButton(0));
    ASSERT_NE(button, nullptr);
    for (const auto& item : button->GetCommands())
        EXPECT_NE(dynamic_cast<ZRToolbarMenuButton*>(item.get()), nullptr);

    CBCGPMenuBar::SetBasicCommands({101});
    CBCGPMenuBar::SetShowAllCommands(FALSE);
    const auto previous = CBCGPToolbarMenuButton::SetDropDownFunction(&RecordOffer);
    button->OnClick(&bar, FALSE);
    EXPECT_TRUE(g_showAllWhileOpen);
    EXPECT_EQ(g_offered, (std::vector<UINT>{100, 101}));
    EXPECT_FALSE(CBCGPMenuBar::GetShowAllCommands());
    // The pack's own menu button hides what is rarely used.
    bar.GetButton(1)->OnClick(&bar, FALSE);
    EXPECT_FALSE(g_showAllWhileOpen);
    EXPECT_EQ(g_offered, std::vector<UINT>{101});
    CBCGPToolbarMenuButton::SetDropDownFunction(previous);
    CBCGPMenuBar::SetBasicCommands({});
}
} // namespace
