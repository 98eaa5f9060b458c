// Scope: the main frame on wx under Xvfb: it opens with its status bar and the docking layout
// around the MDI client, a tool's dialog bar docks as a pane, Escape typed during a drag aborts
// it through the tool manager and the application's pre-translation, and a screenshot of the frame
// is kept.
#include "CBCGPDialogBar.h"
#include "CImageList.h"
#include "CMDIChildWnd.h"
#include "InputApi.h"
#include "UimsTestFixture.h"
#include "WxInput.h"
#include "WxTestEnvironment.h"
#include "ZRBaseApplication.h"
#include "ZRBaseFrameWnd.h"
#include "ZRDragData.h"
#include "ZRDragHandler.h"
#include "ZRResourceTable.h"

#include <gtest/gtest.h>

#include <wx/aui/auibook.h>
#include <wx/aui/framemanager.h>
#include <wx/dcscreen.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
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

// The program's frame: its WM_CREATE handler sets the frame up.
class MainFrame : public ZRBaseFrameWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CREATE)
            return OnCreate(nullptr);
        return ZRBaseFrameWnd::WindowProc(message, wParam, lParam);
    }
};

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
} // namespace
