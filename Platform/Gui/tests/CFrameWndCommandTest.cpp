// Scope: a frame's command routing (view, document, child frame, frame, application), the
// state of menu entries and registered elements filled through it, and the wx glue: menu-bar
// entries and tool-bar tools that send commands and take their state from the routing.
#include "CCmdUI.h"
#include "CDocument.h"
#include "CMDIChildWnd.h"
#include "CMDIFrameWnd.h"
#include "CMenu.h"
#include "CView.h"
#include "CWinApp.h"
#include "CmdUIElement.h"
#include "WxFrameCommands.h"
#include "WxTestEnvironment.h"

#include <wx/aui/auibar.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

#include <string>
#include <vector>

namespace
{
const auto* const g_commandEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

std::vector<std::string> g_handled;

// The targets of the chain handle the ids from 1 to their own number, so each id shows the
// first target asked among those that handle it.
#define ROUTED_TARGET(Name, Base, first)                                                           \
    class Name : public Base                                                                       \
    {                                                                                              \
    public:                                                                                        \
        void OnCommandAt(UINT id) { g_handled.push_back(#Name " " + std::to_string(id)); }         \
        DECLARE_MESSAGE_MAP()                                                                      \
    };                                                                                             \
    BEGIN_MESSAGE_MAP(Name, Base)                                                                  \
    ON_COMMAND_RANGE(1, first, &Name::OnCommandAt)                                                 \
    END_MESSAGE_MAP()

class ViewBase : public CView
{
public:
    void OnDraw(CDC*) override {}
};

ROUTED_TARGET(RoutedView, ViewBase, 1)
ROUTED_TARGET(RoutedDocument, CDocument, 2)
ROUTED_TARGET(RoutedChild, CMDIChildWnd, 3)
ROUTED_TARGET(RoutedMain, CMDIFrameWnd, 4)
ROUTED_TARGET(RoutedApp, CWinApp, 5)

TEST(FrameRouting, ViewDocumentChildFrameFrameThenApplication)
{
    RoutedApp app;
    RoutedMain main;
    ASSERT_TRUE(main.Create("Main"));
    RoutedChild child;
    ASSERT_TRUE(child.Create("Child", &main));
    RoutedDocument document;
    RoutedView view;
    ASSERT_TRUE(view.Create(&child, &document));

    g_handled.clear();
    for (UINT id = 1; id <= 6; ++id)
        main.SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
    EXPECT_EQ(g_handled,
              (std::vector<std::string>{"RoutedView 1", "RoutedDocument 2", "RoutedChild 3",
                                        "RoutedMain 4", "RoutedApp 5"}));
    // The handler query finds the same targets without running them.
    g_handled.clear();
    AFX_CMDHANDLERINFO info;
    EXPECT_TRUE(main.OnCmdMsg(5, CN_COMMAND, nullptr, &info));
    EXPECT_EQ(info.pTarget, &app);
    EXPECT_FALSE(main.OnCmdMsg(11, CN_COMMAND, nullptr, &info));
    EXPECT_TRUE(g_handled.empty());
    main.DestroyWindow();
}

class StateFrame : public CFrameWnd
{
public:
    void OnOpen() {}
    void OnUpdateChecked(CCmdUI* ui)
    {
        ui->SetCheck(1);
        ui->SetText("Checked now");
    }
    void OnUpdateOff(CCmdUI* ui) { ui->Enable(FALSE); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(StateFrame, CFrameWnd)
ON_COMMAND(100, &StateFrame::OnOpen)
ON_COMMAND(103, &StateFrame::OnOpen)
ON_UPDATE_COMMAND_UI(101, &StateFrame::OnUpdateChecked)
ON_UPDATE_COMMAND_UI(103, &StateFrame::OnUpdateOff)
END_MESSAGE_MAP()

TEST(FrameRouting, MenuEntriesTakeTheirStateFromTheRouting)
{
    StateFrame frame;
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING | MF_GRAYED, 100, "Open");
    menu.AppendMenu(MF_STRING, 101, "Check");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, 102, "Nobody");
    CMenu sub;
    sub.CreatePopupMenu();
    sub.AppendMenu(MF_STRING, 103, "Handled but off");
    menu.AppendMenu(MF_POPUP, UINT_PTR(sub.Detach()), "More");

    frame.OnInitMenuPopup(&menu, 0, FALSE);
    CString text;
    EXPECT_EQ(menu.GetMenuState(100, MF_BYCOMMAND), MF_STRING);
    EXPECT_EQ(menu.GetMenuState(101, MF_BYCOMMAND), MF_STRING | MF_CHECKED);
    menu.GetMenuString(101, text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "Checked now");
    EXPECT_EQ(menu.GetMenuState(2, MF_BYPOSITION), MF_SEPARATOR);
    EXPECT_EQ(menu.GetMenuState(102, MF_BYCOMMAND), MF_STRING | MF_GRAYED);
    EXPECT_EQ(menu.GetSubMenu(4)->GetMenuState(103, MF_BYCOMMAND), MF_STRING | MF_GRAYED);
}

class RecordingElement : public zr::CmdUIElement
{
public:
    std::vector<BOOL> enabled;
    void UpdateCmdUI(CCmdTarget* target, BOOL disable) override
    {
        CCmdUI state;
        state.m_nID = 100;
        state.DoUpdate(target, disable);
        enabled.push_back(state.m_bEnabled);
    }
};

TEST(FrameRouting, TheIdlePassUpdatesTheRegisteredElements)
{
    StateFrame frame;
    ASSERT_TRUE(frame.CreateHandle());
    RecordingElement first;
    RecordingElement second;
    frame.AddCmdUIElement(&first);
    frame.AddCmdUIElement(&first);
    frame.AddCmdUIElement(&second);
    frame.SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    frame.RemoveCmdUIElement(&second);
    frame.SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    EXPECT_EQ(first.enabled, (std::vector<BOOL>{TRUE, TRUE}));
    EXPECT_EQ(second.enabled, (std::vector<BOOL>{TRUE}));
    frame.DestroyWindow();
}

class WxCommandFrame : public StateFrame
{
public:
    std::vector<UINT> ran;
    void OnRun(UINT id) { ran.push_back(id); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(WxCommandFrame, StateFrame)
ON_COMMAND_RANGE(200, 201, &WxCommandFrame::OnRun)
END_MESSAGE_MAP()

TEST(FrameCommandsOnWx, MenuBarAndToolBarItemsSendCommandsAndShowTheirState)
{
    WxCommandFrame frame;
    ASSERT_TRUE(frame.Create("Commands"));
    auto* wxframe = dynamic_cast<wxFrame*>(frame.m_pWxWindow);
    CMenu bar;
    bar.CreateMenu();
    CMenu file;
    file.CreatePopupMenu();
    file.AppendMenu(MF_STRING, 200, "Run");
    file.AppendMenu(MF_STRING, 102, "Nobody");
    bar.AppendMenu(MF_POPUP, UINT_PTR(file.Detach()), "File");
    frame.SetMenu(&bar);
    ASSERT_NE(wxframe->GetMenuBar(), nullptr);

    wxToolBar* tools = wxframe->CreateToolBar();
    tools->AddTool(201, "Tool", wxBitmap(16, 16));
    tools->AddTool(102, "Nobody", wxBitmap(16, 16));
    tools->AddCheckTool(101, "Checked", wxBitmap(16, 16));
    tools->Realize();
    frame.ShowWindow(SW_SHOW);

    wxframe->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    wxMenuBar* menuBar = wxframe->GetMenuBar();
    const int runId = menuBar->FindMenuItem("File", "Run");
    const int nobodyId = menuBar->FindMenuItem("File", "Nobody");
    ASSERT_NE(runId, wxNOT_FOUND);
    EXPECT_EQ(frame.GetMenuBarCommand(runId), 200u);
    menuBar->GetMenu(0)->UpdateUI(wxframe);
    EXPECT_TRUE(menuBar->IsEnabled(runId));
    EXPECT_FALSE(menuBar->IsEnabled(nobodyId));
    EXPECT_TRUE(tools->GetToolEnabled(201));
    EXPECT_FALSE(tools->GetToolEnabled(102));
    EXPECT_TRUE(tools->GetToolState(101));

    wxCommandEvent chosen(wxEVT_MENU, runId);
    chosen.SetEventObject(menuBar->GetMenu(0));
    wxframe->ProcessWindowEvent(chosen);
    wxCommandEvent clicked(wxEVT_TOOL, 201);
    clicked.SetEventObject(tools);
    tools->ProcessWindowEvent(clicked);
    EXPECT_EQ(frame.ran, (std::vector<UINT>{200, 201}));

    // An entry added to the menu later shows after the next idle pass.
    bar.GetSubMenu(0)->AppendMenu(MF_STRING, 201, "Later");
    frame.SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    EXPECT_NE(wxframe->GetMenuBar()->FindMenuItem("File", "Later"), wxNOT_FOUND);
    frame.SetMenu(nullptr);
    EXPECT_EQ(wxframe->GetMenuBar(), nullptr);
    frame.DestroyWindow();
}
TEST(FrameCommandsOnWx, AClickedToolRunsItsCommandAndAToolWithoutHandlerStaysDisabled)
{
    WxCommandFrame frame;
    ASSERT_TRUE(frame.Create("Click"));
    auto* wxframe = dynamic_cast<wxFrame*>(frame.m_pWxWindow);
    auto* tools = new wxAuiToolBar(wxframe, wxID_ANY);
    tools->AddTool(200, "Run", wxBitmap(24, 24));
    tools->AddTool(102, "Nobody", wxBitmap(24, 24));
    tools->Realize();
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(tools, 0, wxEXPAND);
    wxframe->SetSizer(sizer);
    wxframe->SetSize(300, 200);
    frame.ShowWindow(SW_SHOW);
    zr::test::Settle(200);
    wxframe->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(tools->GetToolEnabled(200));
    EXPECT_FALSE(tools->GetToolEnabled(102));

    wxUIActionSimulator sim;
    for (int id : {102, 200})
    {
        ASSERT_TRUE(sim.MouseMove(
            tools->ClientToScreen(tools->GetToolRect(id).GetPosition() + wxPoint(8, 8))));
        zr::test::Settle(100);
        ASSERT_TRUE(sim.MouseClick());
        zr::test::Settle(150);
    }
    EXPECT_EQ(frame.ran, std::vector<UINT>{200});
    frame.DestroyWindow();
}
} // namespace
