// Scope: the pack's tool bar under Xvfb: its TOOLBAR resource and texts that do not read, the
// layout of visible buttons and the gap before a moved button as the toolkit shows them,
// clicks on faces and drop-down parts reaching the owner, button states from a target's
// routing, replacing buttons by kinds of their own, and the stored state with damaged input.
#include "CArchive.h"
#include "CBCGPMenuBar.h"
#include "CBCGPToolBar.h"
#include "CBCGPToolbarComboBoxButton.h"
#include "CBCGPToolbarMenuButton.h"
#include "CCmdUI.h"
#include "CComboBox.h"
#include "CException.h"
#include "CFrameWnd.h"
#include "CMemFile.h"
#include "WxTestEnvironment.h"
#include "ZRResourceTable.h"

#include <gtest/gtest.h>

#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include <cstring>
#include <vector>

namespace
{
const auto* const g_wxEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

const char kBarText[] = "TOOLBAR 16, 15\n"
                        "BEGIN\n"
                        "    BUTTON 40001\n"
                        "    BUTTON 40002 # second\n"
                        "    SEPARATOR\n"
                        "    BUTTON 40003\n"
                        "    BUTTON 40004\n"
                        "END\n";
const zr::BinaryResource kResources[] = {
    {"TOOLBAR", 4000, reinterpret_cast<const unsigned char*>(kBarText), sizeof kBarText - 1}};
const zr::BinaryResourceRegistration g_resources("PlatformPackTests", kResources, 1);

// The window that owns the bar: it records the commands it gets, checks 40001 and handles
// 40002; nobody handles 40003 and 40004.
class Owner : public CWnd
{
public:
    std::vector<UINT> commands;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        if (nCode == CN_UPDATE_COMMAND_UI && nID == 40001 && pHandlerInfo == nullptr)
        {
            static_cast<CCmdUI*>(pExtra)->SetCheck(1);
            return TRUE;
        }
        const bool handles = nID == 40001 || nID == 40002 || nID >= 41000;
        if (nCode != CN_COMMAND || !handles)
            return FALSE;
        if (pHandlerInfo == nullptr)
            commands.push_back(nID);
        return TRUE;
    }
};

// The bar's frame: its routing is the owner's, so the idle pass shows the owner's states.
class RoutingFrame : public CFrameWnd
{
public:
    CWnd* to = nullptr;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        return to != nullptr && to->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
};

// A bar whose update pass may be run against any target.
class TestBar : public CBCGPToolBar
{
public:
    using CBCGPToolBar::UpdateButtons;
};

class ToolBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create("Leiste"));
        frame.m_pWxWindow->SetClientSize(400, 60);
        owner.CreateHandle();
        frame.to = &owner;
        ASSERT_TRUE(bar.Create(&frame));
        bar.SetOwner(&owner);
        ASSERT_TRUE(bar.LoadToolBar(4000));
        frame.ShowWindow(SW_SHOW);
        zr::test::Settle(150);
    }
    void TearDown() override
    {
        CBCGPToolbarMenuButton::SetDropDownFunction(nullptr);
        bar.DestroyWindow();
        frame.DestroyWindow();
        zr::test::Settle(50);
    }
    wxAuiToolBar* Window() const { return dynamic_cast<wxAuiToolBar*>(bar.m_pWxWindow); }
    // The toolkit's rectangle of the button at the index.
    wxRect ShownRect(int index) const
    {
        for (size_t t = 0; t < Window()->GetToolCount(); ++t)
        {
            wxAuiToolBarItem* item = Window()->FindToolByIndex(int(t));
            if (item->GetUserData() == index && item->GetSizerItem() != nullptr)
                return item->GetSizerItem()->GetRect();
        }
        return wxRect();
    }
    void Click(const wxPoint& client)
    {
        wxUIActionSimulator sim;
        ASSERT_TRUE(sim.MouseMove(Window()->ClientToScreen(client)));
        zr::test::Settle(100);
        ASSERT_TRUE(sim.MouseClick());
        zr::test::Settle(150);
    }

    RoutingFrame frame;
    Owner owner;
    TestBar bar;
};

TEST_F(ToolBarTest, LoadsItsResourceAndRefusesTextsThatDoNotRead)
{
    ASSERT_EQ(bar.GetCount(), 5);
    EXPECT_EQ(bar.GetButton(1)->m_nID, 40002u);
    EXPECT_TRUE(bar.GetButton(2)->IsSeparator());
    EXPECT_EQ(bar.GetButton(3)->GetImage(), 2);
    EXPECT_EQ(bar.CommandToIndex(40004), 4);
    EXPECT_EQ(bar.CommandToIndex(40001, 1), -1);
    EXPECT_EQ(bar.GetImageSize(), CSize(16, 15));

    const char* const bad[] = {
        "TOOLBAR 16 15 BEGIN BUTTON 1",          "TOOLBAR 0, 15 BEGIN END",
        "TOOLBAR 16, 15 BEGIN BUTTON END",       "TOOLBAR 16, 15 BEGIN BUTTON 0 END",
        "TOOLBAR 16, 15 BEGIN BUTTON 70000 END", "TOOLBAR 16, 15 BEGIN KNOPF 1 END",
        "TOOLBAR 16, 15 BEGIN END END",          "MENU 16, 15 BEGIN END"};
    for (const char* text : bad)
    {
        EXPECT_FALSE(bar.LoadToolBarText(text, std::strlen(text))) << text;
        EXPECT_EQ(bar.GetCount(), 5) << text;
    }
    EXPECT_FALSE(bar.LoadToolBar(4999));
    EXPECT_EQ(bar.GetCount(), 5);
}

TEST_F(ToolBarTest, TheWindowShowsTheVisibleButtonsWhereTheLayoutPutsThem)
{
    const CSize button = bar.GetButtonSize();
    EXPECT_EQ(button, CSize(23, 22));
    for (int i = 0; i < bar.GetCount(); ++i)
    {
        const CRect& rect = bar.GetButton(i)->Rect();
        EXPECT_EQ(ShownRect(i).x, rect.left) << i;
        EXPECT_EQ(ShownRect(i).width, rect.Width()) << i;
    }
    EXPECT_EQ(bar.GetButton(2)->Rect().Width(), CBCGPToolbarButton::kSeparatorWidth);
    EXPECT_EQ(bar.CalcFixedLayout(FALSE, TRUE).cx, 2 + 4 * 23 + 8 + 2);

    // A hidden button leaves the window; a button moved to the right keeps the gap before it.
    bar.GetButton(1)->SetVisible(FALSE);
    bar.AdjustLocations();
    CRect moved = bar.GetButton(4)->Rect();
    moved.OffsetRect(100, 0);
    bar.GetButton(4)->SetRect(moved);
    bar.UpdateTooltips();
    EXPECT_EQ(Window()->FindTool(40002), nullptr);
    EXPECT_EQ(ShownRect(4).x, moved.left);
    EXPECT_EQ(ShownRect(3).x, 2 + 23 + 8);
}

TEST_F(ToolBarTest, ButtonStatesComeFromTheTargetsRouting)
{
    // Against the owner: 40001 checked by its update handler, 40002 enabled by its command
    // handler, the rest greyed; the window shows the same.
    bar.UpdateButtons(&owner, TRUE);
    EXPECT_EQ(bar.GetButton(0)->m_nStyle & (TBBS_CHECKED | TBBS_DISABLED), TBBS_CHECKED);
    EXPECT_EQ(bar.GetButton(1)->m_nStyle & (TBBS_CHECKED | TBBS_DISABLED), 0u);
    EXPECT_TRUE(bar.GetButton(3)->m_nStyle & TBBS_DISABLED);
    EXPECT_TRUE(Window()->FindTool(40001)->GetState() & wxAUI_BUTTON_STATE_CHECKED);
    EXPECT_TRUE(Window()->FindTool(40003)->GetState() & wxAUI_BUTTON_STATE_DISABLED);
    EXPECT_FALSE(Window()->FindTool(40002)->GetState() & wxAUI_BUTTON_STATE_DISABLED);
    // A frame that handles nothing greys 40002 too.
    CFrameWnd nobody;
    nobody.CreateHandle();
    bar.OnUpdateCmdUI(&nobody, TRUE);
    EXPECT_TRUE(bar.GetButton(1)->m_nStyle & TBBS_DISABLED);
    // Without disabling, buttons keep the state they have.
    bar.GetButton(1)->m_nStyle &= ~TBBS_DISABLED;
    bar.OnUpdateCmdUI(&nobody, FALSE);
    EXPECT_FALSE(bar.GetButton(1)->m_nStyle & TBBS_DISABLED);
}

UINT g_chosen = 0;
std::vector<UINT> g_offered;
UINT ChooseFromMenu(CMenu& menu, CWnd*, POINT)
{
    g_offered.clear();
    for (const CMenu::Entry& entry : menu.GetEntries())
        g_offered.push_back((entry.flags & MF_SEPARATOR) ? 0u : UINT(entry.id));
    return g_chosen;
}

TEST_F(ToolBarTest, AFaceClickSendsTheCommandAndADropDownClickTheChosenOne)
{
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, 41001, "Eins");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, 41002, "Zwei");
    ASSERT_EQ(bar.ReplaceButton(40004, CBCGPToolbarMenuButton(41000, &menu, 3)), 1);
    CBCGPToolbarMenuButton::SetDropDownFunction(&ChooseFromMenu);
    g_chosen = 41002;
    zr::test::Settle(100);

    Click(ShownRect(0).GetPosition() + wxPoint(5, 5));
    const wxRect menuButton = ShownRect(4);
    Click(wxPoint(menuButton.GetRight() - 3, menuButton.y + 5));
    Click(menuButton.GetPosition() + wxPoint(5, 5));
    // A button nobody handles sends nothing.
    Click(ShownRect(3).GetPosition() + wxPoint(5, 5));
    EXPECT_EQ(owner.commands, (std::vector<UINT>{40001, 41002, 41000}));
    EXPECT_EQ(g_offered, (std::vector<UINT>{41001, 0, 41002}));
}

TEST_F(ToolBarTest, ReplacedButtonsKeepTheirPlaceAndTheirKind)
{
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, 41001, "Eins");
    EXPECT_EQ(bar.ReplaceButton(40099, CBCGPToolbarButton(1, 0)), 0);
    const CRect before = bar.GetButton(3)->Rect();
    ASSERT_EQ(bar.ReplaceButton(40003, CBCGPToolbarComboBoxButton(40003, 0, CBS_DROPDOWNLIST, 90)),
              1);
    auto* combo = dynamic_cast<CBCGPToolbarComboBoxButton*>(bar.GetButton(3));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->Rect().left, before.left);
    EXPECT_EQ(combo->Rect().Width(), 90);
    ASSERT_NE(combo->GetComboBox(), nullptr);
    EXPECT_EQ(combo->AddItem("Links", 7), 0);
    EXPECT_EQ(combo->AddItem("Rechts", 8), 1);
    EXPECT_EQ(combo->GetComboBox()->GetCount(), 2);
    EXPECT_EQ(combo->GetComboBox()->GetItemData(1), 8u);

    // A choice in the combo box selects the item in the button and sends its command.
    owner.commands.clear();
    combo->GetComboBox()->SetCurSel(1);
    wxCommandEvent chosen(wxEVT_COMBOBOX, 40003);
    chosen.SetEventObject(combo->GetComboBox()->m_pWxWindow);
    combo->GetComboBox()->m_pWxWindow->ProcessWindowEvent(chosen);
    EXPECT_EQ(combo->GetCurSel(), 1);
    EXPECT_STREQ(combo->GetText(), "Rechts");
    EXPECT_FALSE(combo->SelectItem(2));
    EXPECT_EQ(ShownRect(3).width, 90);
}

TEST_F(ToolBarTest, TheStoredStateRestoresButtonsAndDamagedStatesThrow)
{
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, 41001, "Eins");
    bar.ReplaceButton(40002, CBCGPToolbarMenuButton(40002, &menu, 1, "Mehr"));
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        bar.Serialize(ar);
    }
    CBCGPToolBar restored;
    file.SeekToBegin();
    {
        CArchive ar(&file, CArchive::load);
        restored.Serialize(ar);
    }
    ASSERT_EQ(restored.GetCount(), 5);
    EXPECT_TRUE(restored.GetButton(2)->IsSeparator());
    EXPECT_TRUE(restored.GetButton(1)->IsKindOf(RUNTIME_CLASS(CBCGPToolbarMenuButton)));
    EXPECT_STREQ(restored.GetButton(1)->m_strText.GetString(), "Mehr");
    EXPECT_EQ(restored.GetButton(3)->GetImage(), 2);

    auto loadFrom = [](CMemFile& bytes)
    {
        CBCGPToolBar target;
        bytes.SeekToBegin();
        CArchive ar(&bytes, CArchive::load);
        target.Serialize(ar);
    };
    CMemFile tooMany;
    {
        CArchive ar(&tooMany, CArchive::store);
        ar << DWORD(100000);
    }
    EXPECT_THROW(loadFrom(tooMany), CArchiveException);
    CMemFile unknown;
    {
        CArchive ar(&unknown, CArchive::store);
        ar << DWORD(1) << CString("CString");
    }
    EXPECT_THROW(loadFrom(unknown), CArchiveException);
    CMemFile cut;
    {
        CArchive ar(&cut, CArchive::store);
        ar << DWORD(2) << CString("CBCGPToolbarButton") << DWORD(1);
    }
    EXPECT_THROW(loadFrom(cut), CArchiveException);
}
} // namespace
