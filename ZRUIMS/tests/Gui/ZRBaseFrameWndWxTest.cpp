// Scope: the main frame on wx under Xvfb: it opens with its status bar and the docking layout
// around the MDI client, a tool's dialog bar docks as a pane, a chosen menu entry and a
// clicked tool bar button reach an extra command target and a running tool disables both, Escape
// typed during a drag aborts it through the tool manager and the application's pre-translation,
// the pack's button sizes and the user button images from the settings, and a screenshot of the
// frame is kept.
#include "CBCGPDialogBar.h"
#include "CBCGPToolBar.h"
#include "CImageList.h"
#include "CMenu.h"
#include "CMDIChildWnd.h"
#include "InputApi.h"
#include "RegistryInfo.h"
#include "TempFolder.h"
#include "UimsTestFixture.h"
#include "WxInput.h"
#include "WxTestEnvironment.h"
#include "ZRBaseApplication.h"
#include "ZRBaseFrameWnd.h"
#include "ZRDragData.h"
#include "ZRDragHandler.h"
#include "ZRProcBase.h"
#include "ZRResourceTable.h"

#include <gtest/gtest.h>

#include <wx/aui/auibar.h>
#include <wx/aui/auibook.h>
#include <wx/aui/framemanager.h>
#include <wx/dcscreen.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
const auto* const g_wxEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

constexpr UINT kPaneLayout = 29991;
const char kLayout[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxPanel" name="29991">
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem"><object class="wxButton" name="201"><label>Weiter</label></object></object>
    </object>
  </object>
</resource>
)";
const zr::BinaryResource kLayoutResource{
    "DIALOG", kPaneLayout, reinterpret_cast<const unsigned char*>(kLayout), sizeof kLayout - 1};
const zr::BinaryResourceRegistration g_layouts("ZRUIMSWindowTests", &kLayoutResource, 1);

// The program's frame: its WM_CREATE handler sets the frame up; it handles command 40003.
class MainFrame : public ZRBaseFrameWnd
{
public:
    std::vector<UINT> ran;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CREATE)
            return OnCreate(nullptr);
        return ZRBaseFrameWnd::WindowProc(message, wParam, lParam);
    }
    void OnTurn() { ran.push_back(40003); }

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MainFrame, ZRBaseFrameWnd)
ON_COMMAND(40003, &MainFrame::OnTurn)
END_MESSAGE_MAP()

// The application, recording which keys its pre-translation ate.
class MainApp : public ZRBaseApplication
{
public:
    std::vector<UINT> eatenKeys;
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        const BOOL eaten = ZRBaseApplication::PreTranslateMessage(pMsg);
        if (eaten && pMsg->message == WM_KEYDOWN)
            eatenKeys.push_back(UINT(pMsg->wParam));
        return eaten;
    }
};

// The command target an object adds to the frame's routing.
class CommandTarget : public CCmdTarget
{
public:
    std::vector<UINT> ran;
    BOOL OnCmdMsg(UINT nID, int nCode, void*, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        if (nID != 40001 || nCode != CN_COMMAND)
            return FALSE;
        if (pHandlerInfo == nullptr)
            ran.push_back(nID);
        return TRUE;
    }
};

class RejectingTool : public ZRProcBase
{
public:
    bool GetMenuStatus(UINT) override { return false; }
};

class LeaveHandler : public ZRDragHandler
{
public:
    std::vector<std::string> calls;
    bool OnDragEnter(CWnd*, UINT, CPoint, ZRDragData*, UINT, CImageList*) override
    {
        calls.push_back("enter");
        return true;
    }
    bool OnDragOver(CWnd*, UINT, CPoint, ZRDragData*, UINT, CImageList*) override { return true; }
    bool OnDragLeave(CWnd*, UINT, CPoint, ZRDragData*, UINT, CImageList*) override
    {
        calls.push_back("leave");
        return true;
    }
    bool OnDrop(CWnd*, UINT, CPoint, ZRDragData*, UINT, CImageList*) override
    {
        calls.push_back("drop");
        return true;
    }
};

class ZRBaseFrameWndWxTest : public zr::test::UimsFixture
{
protected:
    void SetUp() override
    {
        UimsFixture::SetUp();
        ASSERT_TRUE(zr::WxInput::Install());
        app = std::make_unique<MainApp>();
        frame = std::make_unique<MainFrame>();
        ASSERT_TRUE(frame->Create("Hauptfenster"));
        app->m_pMainWnd = frame.get();
        frame->m_pWxWindow->SetSize(700, 500);
        frame->ShowWindow(SW_SHOW);
        frame->m_pWxWindow->Raise();
        zr::test::Settle(300);
    }
    void TearDown() override
    {
        app->m_pMainWnd = nullptr;
        frame->DestroyWindow();
        frame.reset();
        app.reset();
        zr::WxInput::Uninstall();
        zr::test::Settle(50);
        UimsFixture::TearDown();
    }

    wxFrame* WxFrame() const { return static_cast<wxFrame*>(frame->m_pWxWindow); }

    std::unique_ptr<MainApp> app;
    std::unique_ptr<MainFrame> frame;
};

TEST_F(ZRBaseFrameWndWxTest, OpensWithStatusBarAndDockingLayoutAndDocksTheToolPane)
{
    wxStatusBar* status = WxFrame()->GetStatusBar();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status, frame->GetStatusBar().m_pWxWindow);
    EXPECT_TRUE(status->IsShown());
    EXPECT_EQ(status->GetFieldsCount(), 11);
    EXPECT_TRUE(frame->SetMessageText(32940, "Bereit"));
    EXPECT_EQ(status->GetStatusText(0), "Bereit");

    wxAuiManager* aui = frame->GetAuiManager();
    ASSERT_NE(aui, nullptr);
    const wxAuiPaneInfo& client = aui->GetPane("MDIClient");
    ASSERT_TRUE(client.IsOk());
    EXPECT_TRUE(client.IsShown());
    EXPECT_EQ(client.dock_direction, wxAUI_DOCK_CENTER);

    // A tool pane docks at the left side, and leaves the layout when the tool hides it.
    CBCGPDialogBar pane;
    ASSERT_TRUE(pane.Create("Werkzeug", frame.get(), TRUE, kPaneLayout, WS_CHILD, 0x80C1));
    frame->UpdateDialogBar(&pane);
    zr::test::Settle(200);
    const wxAuiPaneInfo& docked = aui->GetPane(pane.m_pWxWindow);
    ASSERT_TRUE(docked.IsOk());
    EXPECT_EQ(docked.dock_direction, wxAUI_DOCK_LEFT);
    EXPECT_TRUE(pane.m_pWxWindow->IsShownOnScreen());
    EXPECT_EQ(docked.best_size, wxSize(200, 300));

    // Hiding the status bar through its command keeps the layout and stores the choice.
    frame->OnViewStatusBar();
    zr::test::Settle(100);
    EXPECT_FALSE(status->IsShown());
    frame->OnViewStatusBar();
    EXPECT_TRUE(status->IsShown());
    zr::test::Settle(200);
    EXPECT_LE(frame->GetClientNotebook()->GetScreenRect().GetBottom(),
              status->GetScreenRect().GetTop())
        << "the layout leaves the status bar free";

    // A screenshot of the frame for whoever looks at the run.
    const wxRect area = WxFrame()->GetScreenRect();
    wxBitmap shot(area.GetSize());
    {
        wxScreenDC from;
        wxMemoryDC to(shot);
        to.Blit(0, 0, area.width, area.height, &from, area.x, area.y);
    }
    std::filesystem::create_directories("test-screenshots");
    EXPECT_TRUE(shot.SaveFile("test-screenshots/main-frame.png", wxBITMAP_TYPE_PNG));

    frame->UpdateDialogBar(nullptr);
    EXPECT_FALSE(aui->GetPane(pane.m_pWxWindow).IsOk());
    EXPECT_FALSE(pane.IsWindowVisible());
}

TEST_F(ZRBaseFrameWndWxTest, MenuEntryAndToolBarButtonReachAnExtraTargetAndARunningToolGates)
{
    CommandTarget target;
    ASSERT_TRUE(frame->AddCmdTarget(&target));
    CMenu bar;
    bar.CreateMenu();
    CMenu edit;
    edit.CreatePopupMenu();
    edit.AppendMenu(MF_STRING, 40001, "Drehen");
    edit.AppendMenu(MF_STRING, 40003, "Wenden");
    bar.AppendMenu(MF_POPUP, UINT_PTR(edit.Detach()), "Bearbeiten");
    frame->SetMenu(&bar);
    auto* tools = new wxAuiToolBar(WxFrame(), wxID_ANY);
    tools->AddTool(40001, "Drehen", wxBitmap(24, 24));
    tools->AddTool(40003, "Wenden", wxBitmap(24, 24));
    tools->Realize();
    frame->GetAuiManager()->AddPane(tools, wxAuiPaneInfo().Name("Tools").ToolbarPane().Top());
    frame->GetAuiManager()->Update();
    zr::test::Settle(200);

    wxMenuBar* menuBar = WxFrame()->GetMenuBar();
    ASSERT_NE(menuBar, nullptr);
    const int turn = menuBar->FindMenuItem("Bearbeiten", "Drehen");
    const int flip = menuBar->FindMenuItem("Bearbeiten", "Wenden");
    ASSERT_NE(turn, wxNOT_FOUND);
    ASSERT_NE(flip, wxNOT_FOUND);
    const auto update = [&]
    {
        WxFrame()->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        menuBar->GetMenu(0)->UpdateUI(WxFrame());
        zr::test::Settle(150); // the AUI tool bar updates its tools when idle
    };
    update();
    EXPECT_TRUE(menuBar->IsEnabled(turn));
    EXPECT_TRUE(tools->GetToolEnabled(40001));
    EXPECT_TRUE(tools->GetToolEnabled(40003));

    // The menu entry as wx sends it, the button with a real click.
    wxCommandEvent chosen(wxEVT_MENU, turn);
    chosen.SetEventObject(menuBar->GetMenu(0));
    WxFrame()->ProcessWindowEvent(chosen);
    wxUIActionSimulator sim;
    ASSERT_TRUE(sim.MouseMove(
        tools->ClientToScreen(tools->GetToolRect(40001).GetPosition() + wxPoint(8, 8))));
    zr::test::Settle(100);
    ASSERT_TRUE(sim.MouseClick());
    zr::test::Settle(150);
    EXPECT_EQ(target.ran, (std::vector<UINT>{40001, 40001}));

    // A running tool that rejects every command disables the frame's command in menu and tool
    // bar; the extra target answers before the gate.
    RejectingTool tool;
    tool.Create();
    update();
    EXPECT_FALSE(menuBar->IsEnabled(flip));
    EXPECT_FALSE(tools->GetToolEnabled(40003));
    EXPECT_TRUE(tools->GetToolEnabled(40001));
    tool.Terminate();
    update();
    EXPECT_TRUE(menuBar->IsEnabled(flip));
    EXPECT_TRUE(tools->GetToolEnabled(40003));
    EXPECT_TRUE(frame->ran.empty());

    frame->SetMenu(nullptr);
    frame->RemoveCmdTarget(&target);
}

TEST_F(ZRBaseFrameWndWxTest, EscapeTypedDuringADragAbortsIt)
{
    CMDIChildWnd child;
    ASSERT_TRUE(child.Create("Ansicht", frame.get()));
    zr::test::Settle(200);
    LeaveHandler handler;
    ASSERT_TRUE(frame->RegisterDragHandler(&handler, &child, 1));
    ZRDragData data;
    frame->StartDragging(new CImageList, CPoint(0, 0), &data, 1);
    const wxPoint centre = child.m_pWxWindow->ClientToScreen(wxPoint(
        child.m_pWxWindow->GetClientSize().x / 2, child.m_pWxWindow->GetClientSize().y / 2));
    frame->OnDrag(0, CPoint(centre.x, centre.y));
    ASSERT_EQ(handler.calls, std::vector<std::string>{"enter"});
    ASSERT_TRUE(frame->IsDragging());

    // Input of our windows reaches the tool manager first, as in the program's loop.
    app->GetProcManager().HookToolkitInput(true);
    child.m_pWxWindow->SetFocus();
    zr::test::Settle(100);
    wxUIActionSimulator sim;
    ASSERT_TRUE(sim.Char(WXK_ESCAPE));
    zr::test::Settle(300);
    app->GetProcManager().HookToolkitInput(false);

    EXPECT_FALSE(frame->IsDragging());
    EXPECT_EQ(handler.calls, (std::vector<std::string>{"enter", "leave"}));
    EXPECT_EQ(app->eatenKeys, std::vector<UINT>{VK_ESCAPE});
    frame->UnregisterDragHandler(&handler, &child, 1);
    child.DestroyWindow();
}

TEST_F(ZRBaseFrameWndWxTest, SetsTheButtonSizesAndLoadsTheUserButtonImages)
{
    // Without a picture in the settings the value is written back empty and there are none.
    RegistryInfo registry;
    CString stored("unset");
    EXPECT_TRUE(
        registry.GetValue("Velmora\\Settings\\ControlBars", "UserImages", stored, "x", false));
    EXPECT_TRUE(stored.IsEmpty());
    EXPECT_EQ(CBCGPToolBar::GetDefaultButtonSize(), CSize(30, 28));
    EXPECT_EQ(CBCGPToolBar::GetDefaultImageSize(), CSize(24, 22));
    EXPECT_EQ(CBCGPToolBar::GetUserImages(), nullptr);

    // A strip of three images: the next frame hands them to the tool bars.
    wxInitAllImageHandlers();
    zr::test::TempFolder folder;
    const std::string path = folder.File("Eigene.png");
    ASSERT_TRUE(wxImage(72, 22).SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG));
    registry.SetValue("Velmora\\Settings\\ControlBars", "UserImages", path.c_str());
    {
        MainFrame second;
        ASSERT_TRUE(second.Create("Zweites Fenster"));
        EXPECT_EQ(CBCGPToolBar::GetUserImages(), &second.GetUserImages());
        EXPECT_EQ(second.GetUserImages().GetCount(), 3);
        EXPECT_EQ(second.GetUserImages().GetImageSize().cx, 24);
        second.DestroyWindow();
    }
    EXPECT_EQ(CBCGPToolBar::GetUserImages(), nullptr);
}
} // namespace
