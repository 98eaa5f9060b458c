// Scope: the main frame's ribbon on wx under Xvfb: the test description's categories show as
// pages, a clicked button's command reaches the frame and a rejecting tool disables it, the
// undo drop-down (the button bar's drop-down event) asks the frame to fill its list before it
// opens, the snap tab shows while the
// tools' snap bar is up, and the logo appears in the category's corner.
#include "CBCGPRibbonBarWindow.h"
#include "CBCGPRibbonCategory.h"
#include "CBCGPRibbonUndoButton.h"
#include "CBCGPVisualManager.h"
#include "RibbonTestResources.h"
#include "UimsTestFixture.h"
#include "WxInput.h"
#include "WxTestEnvironment.h"
#include "ZRBaseApplication.h"
#include "ZRBaseFrameWnd.h"
#include "ZRLoadTimeState.h"
#include "ZRProcBase.h"
#include "ZRProcManager.h"
#include "ZRResourceTable.h"
#include "ZRRibbonUndoButton.h"
#include "ZRSnapManager.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/popupwin.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/uiaction.h>

#include <memory>
#include <vector>

namespace
{
// The logo (bitmap 1382, 174 x 31) as a bitmap file of one green colour.
const std::vector<unsigned char>& LogoFile()
{
    static const std::vector<unsigned char> file = []
    {
        const int width = 174;
        const int height = 31;
        const int row = (width * 3 + 3) / 4 * 4;
        const int size = 54 + row * height;
        std::vector<unsigned char> bytes(size_t(size), 0);
        auto put = [&bytes](size_t at, unsigned value, int count)
        {
            for (int i = 0; i < count; ++i)
                bytes[at + size_t(i)] = static_cast<unsigned char>(value >> (8 * i));
        };
        bytes[0] = 'B';
        bytes[1] = 'M';
        put(2, unsigned(size), 4);
        put(10, 54, 4);
        put(14, 40, 4);
        put(18, unsigned(width), 4);
        put(22, unsigned(height), 4);
        put(26, 1, 2);
        put(28, 24, 2);
        for (int y = 0; y < height; ++y)
        {
            for (int x = 0; x < width; ++x)
            {
                const size_t at = 54 + size_t(y * row + x * 3);
                bytes[at] = 40;       // blue
                bytes[at + 1] = 200;  // green
                bytes[at + 2] = 30;   // red
            }
        }
        return bytes;
    }();
    return file;
}

const zr::BinaryResource kLogo{"BITMAP", 1382, LogoFile().data(), LogoFile().size()};
const zr::BinaryResourceRegistration g_logo("ZRUIMSRibbonLogo", &kLogo, 1);

// The program's frame: it runs command 40003 and fills the undo list when asked.
class MainFrame : public ZRBaseFrameWnd
{
public:
    std::vector<UINT> ran;
    int fillRequests = 0;
    bool listOpenWhenAsked = false;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CREATE)
            return OnCreate(nullptr);
        if (message == BCGM_FILL_UNDO_LIST)
        {
            ++fillRequests;
            auto* button = reinterpret_cast<CBCGPRibbonUndoButton*>(lParam);
            listOpenWhenAsked = GetRibbonBar().GetWindow()->GetUndoList() != nullptr;
            button->CleanUpUndoList();
            button->AddUndoAction("Wand zeichnen");
            button->AddUndoAction("Tür setzen");
            return 0;
        }
        return ZRBaseFrameWnd::WindowProc(message, wParam, lParam);
    }
    void OnTurn() { ran.push_back(zr::test::kRibbonCommand); }
    // The number of actions chosen from the undo list (-1 for a plain click).
    std::vector<int> undone;
    void OnUndo()
    {
        auto* undo = dynamic_cast<CBCGPRibbonUndoButton*>(
            GetRibbonBar().FindByID(zr::test::kRibbonUndoCommand));
        undone.push_back(undo != nullptr ? undo->GetActionNumber() : 0);
    }

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MainFrame, ZRBaseFrameWnd)
ON_COMMAND(zr::test::kRibbonCommand, &MainFrame::OnTurn)
ON_COMMAND(zr::test::kRibbonUndoCommand, &MainFrame::OnUndo)
END_MESSAGE_MAP()

class RejectingTool : public ZRProcBase
{
public:
    bool GetMenuStatus(UINT) override { return false; }
};

class ZRRibbonBarWxTest : public zr::test::UimsFixture
{
protected:
    void SetUp() override
    {
        UimsFixture::SetUp();
        ASSERT_TRUE(zr::WxInput::Install());
        app = std::make_unique<ZRBaseApplication>();
        frame = std::make_unique<MainFrame>();
        ASSERT_TRUE(frame->Create("Hauptfenster"));
        app->m_pMainWnd = frame.get();
        frame->m_pWxWindow->SetSize(1000, 600);
        frame->ShowWindow(SW_SHOW);
        frame->m_pWxWindow->Raise();
        zr::test::Settle(300);
        ASSERT_NE(Window(), nullptr);
    }
    void TearDown() override
    {
        app->m_pMainWnd = nullptr;
        frame->DestroyWindow();
        frame.reset();
        app.reset();
        CBCGPVisualManager::DestroyInstance();
        zr::WxInput::Uninstall();
        zr::test::Settle(50);
        UimsFixture::TearDown();
    }

    CBCGPRibbonBar::Window* Window() const { return frame->GetRibbonBar().GetWindow(); }
    wxRibbonBar* Ribbon() const { return dynamic_cast<wxRibbonBar*>(Window()->GetRibbon()); }
    // The shown pages' labels in order.
    std::vector<wxString> ShownPages() const
    {
        std::vector<wxString> labels;
        for (size_t i = 0; i < Ribbon()->GetPageCount(); ++i)
        {
            if (Ribbon()->IsPageShown(i))
                labels.push_back(Ribbon()->GetPage(int(i))->GetLabel());
        }
        return labels;
    }
    void ClickAt(const wxPoint& point)
    {
        wxUIActionSimulator sim;
        ASSERT_TRUE(sim.MouseMove(point));
        zr::test::Settle(100);
        ASSERT_TRUE(sim.MouseClick());
        zr::test::Settle(200);
    }
    void Update()
    {
        frame->GetRibbonBar().OnIdleUpdateCmdUI();
        zr::test::Settle(100);
    }

    std::unique_ptr<ZRBaseApplication> app;
    std::unique_ptr<MainFrame> frame;
};

TEST_F(ZRRibbonBarWxTest, DescriptionsCategoriesShowAsPagesAndAClickRunsTheCommand)
{
    EXPECT_EQ(ShownPages(), (std::vector<wxString>{"Start", wxString::FromUTF8("Einfügen")}));
    EXPECT_TRUE(Window()->GetHost()->IsShownOnScreen());
    CBCGPBaseRibbonElement* turn = frame->GetRibbonBar().FindByID(zr::test::kRibbonCommand);
    ASSERT_NE(turn, nullptr);
    const wxRect rect = Window()->GetElementScreenRect(turn);
    ASSERT_FALSE(rect.IsEmpty());
    ClickAt(rect.GetPosition() + wxPoint(6, rect.height / 2));
    EXPECT_EQ(frame->ran, std::vector<UINT>{zr::test::kRibbonCommand});

    // A running tool that rejects the command disables the button; a click then does nothing.
    RejectingTool tool;
    tool.Create();
    Update();
    EXPECT_TRUE(turn->IsDisabled());
    ClickAt(rect.GetPosition() + wxPoint(6, rect.height / 2));
    EXPECT_EQ(frame->ran.size(), 1u);
    tool.Terminate();
    Update();
    EXPECT_FALSE(turn->IsDisabled());
}

TEST_F(ZRRibbonBarWxTest, UndoDropDownAsksTheFrameToFillItsListBeforeItOpens)
{
    // The program puts its own undo button in the description's place.
    ZRRibbonUndoButton programs(zr::test::kRibbonUndoCommand, "Rückgängig", 25, 25);
    ASSERT_EQ(frame->GetRibbonBar().ReplaceRibbonElementByID(zr::test::kRibbonUndoCommand,
                                                             programs),
              1);
    zr::test::Settle(200);
    auto* undo = dynamic_cast<ZRRibbonUndoButton*>(
        frame->GetRibbonBar().FindByID(zr::test::kRibbonUndoCommand));
    ASSERT_NE(undo, nullptr);
    const wxRect rect = Window()->GetElementScreenRect(undo);
    ASSERT_FALSE(rect.IsEmpty());
    // The button bar's drop-down event for the button, as the bar sends it for its arrow (the
    // arrow's place depends on the theme).
    const wxPoint centre(rect.x + rect.width / 2, rect.y + rect.height / 2);
    auto* bar = dynamic_cast<wxRibbonButtonBar*>(wxFindWindowAtPoint(centre));
    ASSERT_NE(bar, nullptr);
    wxRibbonButtonBarButtonBase* item = nullptr;
    for (size_t i = 0; i < bar->GetButtonCount(); ++i)
    {
        wxRibbonButtonBarButtonBase* candidate = bar->GetItem(i);
        wxRect placed = bar->GetItemRect(bar->GetItemId(candidate));
        placed.Offset(bar->GetScreenPosition());
        if (placed == rect)
            item = candidate;
    }
    ASSERT_NE(item, nullptr);
    wxRibbonButtonBarEvent dropDown(wxEVT_RIBBONBUTTONBAR_DROPDOWN_CLICKED,
                                    bar->GetItemId(item), bar, item);
    dropDown.SetEventObject(bar);
    bar->ProcessWindowEvent(dropDown);
    zr::test::Settle(200);
    EXPECT_EQ(frame->fillRequests, 1);
    EXPECT_FALSE(frame->listOpenWhenAsked) << "asked before the list opens";
    wxWindow* list = Window()->GetUndoList();
    ASSERT_NE(list, nullptr);
    wxListBox* entries = nullptr;
    for (wxWindow* child : list->GetChildren())
        entries = entries != nullptr ? entries : dynamic_cast<wxListBox*>(child);
    ASSERT_NE(entries, nullptr);
    EXPECT_EQ(entries->GetCount(), 2u);
    EXPECT_EQ(entries->GetString(1), wxString::FromUTF8("Tür setzen"));
    EXPECT_TRUE(frame->undone.empty()) << "opening the list undoes nothing";

    // A click on the second entry undoes two actions and closes the list.
    int y = 0;
    while (y < entries->GetClientSize().y && entries->HitTest(wxPoint(10, y)) != 1)
        ++y;
    ASSERT_LT(y, entries->GetClientSize().y);
    ClickAt(entries->ClientToScreen(wxPoint(10, y + 4)));
    EXPECT_EQ(frame->undone, std::vector<int>{2});
    EXPECT_EQ(Window()->GetUndoList(), nullptr);
}

TEST_F(ZRRibbonBarWxTest, SnapTabShowsWhileTheToolsSnapBarIsUp)
{
    ZRSnapManager* snap = app->GetProcManager().SnapManager();
    ASSERT_NE(snap, nullptr);
    CBCGPRibbonCategory* start = frame->GetRibbonBar().GetActiveCategory();
    const DWORD modes = snap->InitializeSnapToolBar();
    zr::test::Settle(150);
    EXPECT_EQ(ShownPages().size(), 3u);
    CBCGPRibbonCategory* active = frame->GetRibbonBar().GetActiveCategory();
    ASSERT_NE(active, nullptr);
    EXPECT_STREQ(active->GetName(), "Fangen");
    EXPECT_EQ(Ribbon()->GetActivePage(),
              size_t(Ribbon()->GetPageNumber(Window()->GetPage(active))));
    snap->RestoreSnapToolBar(modes);
    zr::test::Settle(150);
    EXPECT_EQ(ShownPages().size(), 2u);
    EXPECT_EQ(frame->GetRibbonBar().GetActiveCategory(), start);
}

TEST_F(ZRRibbonBarWxTest, LogoShowsInTheCategorysCorner)
{
    CBCGPRibbonCategory* start = frame->GetRibbonBar().GetCategory(0);
    wxRibbonPage* page = Window()->GetPage(start);
    ASSERT_NE(page, nullptr);
    page->Refresh();
    zr::test::Settle(300);
    const wxRect area = page->GetScreenRect();
    wxBitmap shot(area.GetSize());
    {
        wxScreenDC from;
        wxMemoryDC to(shot);
        to.Blit(0, 0, area.width, area.height, &from, area.x, area.y);
    }
    const wxImage image = shot.ConvertToImage();
    // Inside the logo: 174 pixels from the right edge, from 15 pixels below the top.
    const int x = area.width - 20;
    const int y = 15 + 5;
    EXPECT_EQ(image.GetRed(x, y), 30);
    EXPECT_EQ(image.GetGreen(x, y), 200);
    EXPECT_EQ(image.GetBlue(x, y), 40);
    EXPECT_NE(image.GetGreen(area.width - 20, 5), 200) << "nothing above the logo";
}
} // namespace
