// Scope: view frames in the main window under Xvfb, their views rendered through the off-screen
// EGL context, driven with the toolkit's action simulator: the hovering list reporting the item
// under the mouse (and remembering it across openings, and keeping quiet without a hover
// command), a render button running the mode last chosen from its drop-down, a bar command
// nobody in the frame handles reaching the frame's parent, a press on a bar activating its view
// and moving the highlight, the highlight colours in what a bar draws, the order in which
// a narrowing bar gives up its buttons, and render-mode combo boxes with their item data.
#include "CBCGPToolbarMenuButton.h"
#include "CCmdUI.h"
#include "CCreateContext.h"
#include "CComboBox.h"
#include "CMDIChildWnd.h"
#include "CString.h"
#include "MsgApi.h"
#include "ProcTestFakes.h"
#include "RegistryInfo.h"
#include "SettingsStore.h"
#include "ViewFrameResources.h"
#include "WxInput.h"
#include "WxTestEnvironment.h"
#include "ZRColor.h"
#include "ZRDisplayInterface.h"
#include "ZRToolBar.h"
#include "ZRToolbarHoveringComboBoxButton.h"
#include "ZRViewFrame.h"

#include <gtest/gtest.h>

#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>
#include <wx/combo.h>
#include <wx/dcmemory.h>
#include <wx/odcombo.h>
#include <wx/uiaction.h>
#include <wx/vlbox.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace
{
const auto* const g_viewFrameEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);
} // namespace

namespace viewframewx
{
ZRDisplayInterface* g_display = nullptr;

class SceneDocument : public zr::test::TestDocument
{
public:
    ZRDisplayInterface* DisplayInterface() override { return g_display; }
    bool GetWorkSpaceViewRect(ZRViewInfo*, ZRRect& out) const override
    {
        out = ZRRect(0, 0, 1000, 500);
        return true;
    }
};

// A scene view as the main program's: render-mode commands switch its mode, hover commands are
// counted, and its parent frame is the one above the view frames.
class SceneView : public ZRBaseView
{
    DECLARE_DYNCREATE(SceneView)

public:
    std::vector<UINT> modeCommands;
    std::vector<UINT> hovers;
    int paints = 0;

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        const bool hover = nID >= 33053 && nID <= 33056;
        const RENDER_MODE mode = ZRViewFrame::CommandToRenderMode(nID);
        if (nCode != CN_COMMAND || (!hover && mode == -1))
            return ZRBaseView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
        if (pHandlerInfo != nullptr)
            return TRUE;
        if (hover)
            hovers.push_back(nID);
        else
        {
            modeCommands.push_back(nID);
            if (ViewInfo() != nullptr)
                ViewInfo()->SetRenderMode(mode);
        }
        return TRUE;
    }
    CFrameWnd* GetParentFrame() const override
    {
        for (CWnd* parent = GetParent(); parent != nullptr; parent = parent->GetParent())
        {
            auto* frame = dynamic_cast<CFrameWnd*>(parent);
            if (frame != nullptr && dynamic_cast<ZRViewFrame*>(frame) == nullptr)
                return frame;
        }
        return ZRBaseView::GetParentFrame();
    }
    void OnDraw(CDC* pDC) override
    {
        ++paints;
        ZRBaseView::OnDraw(pDC);
    }
};
IMPLEMENT_DYNCREATE(SceneView, ZRBaseView)

// The window the view frames lie in (as in the four-view window's child frame): it handles one
// command of the bars that the frames do not.
class SceneChild : public CMDIChildWnd
{
public:
    std::vector<UINT> commands;
    void OnZoomAll() { commands.push_back(32845); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(SceneChild, CMDIChildWnd)
ON_COMMAND(32845, &SceneChild::OnZoomAll)
END_MESSAGE_MAP()

UINT g_chosenMode = 0;
UINT ChooseMode(CMenu&, CWnd*, POINT)
{
    return g_chosenMode;
}

class ViewFrameWxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setenv("LP_NUM_THREADS", "2", 0);
        store = std::make_unique<zr::test::SettingsStore>();
        ASSERT_TRUE(RegistryInfo::SetBaseKey("Software\\TavrimoCAD"));
        previousAnimation = ZRViewInfo::s_eAnimationMode;
        ZRViewInfo::s_eAnimationMode = ZRViewInfo::ANIMATION_OFF;
        display = std::make_unique<ZRDisplayInterface>();
        display->GLInitialize();
        for (const RENDER_MODE mode : {1, 3, 4})
            display->CreateRenderer(mode);
        g_display = display.get();
        ASSERT_TRUE(zr::WxInput::Install());
        app = std::make_unique<zr::test::TestApp>();
        frame = std::make_unique<zr::test::TestFrame>();
        ASSERT_TRUE(frame->Create("Ansichten"));
        frame->m_pWxWindow->SetClientSize(900, 640);
        app->m_pMainWnd = frame.get();
        ASSERT_TRUE(child.Create("Szene", frame.get()));
        frame->ShowWindow(SW_SHOW);
        zr::test::Settle(150);
    }
    void TearDown() override
    {
        CBCGPToolbarMenuButton::SetDropDownFunction(nullptr);
        for (ZRViewFrame* viewFrame : frames)
        {
            viewFrame->DestroyWindow();
            delete viewFrame;
        }
        frames.clear();
        child.DestroyWindow();
        app->m_pMainWnd = nullptr;
        frame->DestroyWindow();
        zr::test::Settle(50);
        frame.reset();
        app.reset();
        zr::WxInput::Uninstall();
        g_display = nullptr;
        display->GLTerminate();
        display.reset();
        ZRViewInfo::s_eAnimationMode = previousAnimation;
        RegistryInfo::BASE_KEY = HKEY_CURRENT_USER;
        RegistryInfo::BASE_KEY_NAME.Empty();
        store.reset();
    }

    // A view frame in the child at the rectangle, with its view shown and painted.
    ZRViewFrame* MakeFrame(UINT toolBarId, const RECT& rect)
    {
        auto* viewFrame = new ZRViewFrame(toolBarId, 0, ZRViewInfo::VIEW_PLAN);
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(SceneView);
        context.m_pCurrentDoc = &document;
        EXPECT_TRUE(viewFrame->Create(nullptr, WS_CHILD | WS_VISIBLE, rect, &child, &context));
        frames.push_back(viewFrame);
        auto* view = static_cast<SceneView*>(viewFrame->View());
        EXPECT_NE(view, nullptr);
        if (view == nullptr)
            return viewFrame;
        view->SendMessage(WM_INITIALUPDATE);
        EXPECT_TRUE(zr::test::WaitFor(
            [&] { return view->m_pWxWindow->IsShownOnScreen() && view->paints > 0; }));
        Pump();
        return viewFrame;
    }
    static SceneView* ViewOf(ZRViewFrame* viewFrame)
    {
        return static_cast<SceneView*>(viewFrame->View());
    }
    static wxAuiToolBar* BarWindow(ZRViewFrame* viewFrame)
    {
        return dynamic_cast<wxAuiToolBar*>(viewFrame->GetToolBar().m_pWxWindow);
    }
    // The screen point of a place in a button of the bar.
    static wxPoint InButton(ZRViewFrame* viewFrame, UINT command, int dx, int dy)
    {
        CBCGPToolBar& bar = viewFrame->GetToolBar();
        const CRect rect = bar.GetButton(bar.CommandToIndex(command))->Rect();
        const int x = dx >= 0 ? rect.left + dx : rect.right + dx;
        return BarWindow(viewFrame)->ClientToScreen(wxPoint(x, rect.top + dy));
    }
    static void Click(const wxPoint& screen)
    {
        wxUIActionSimulator sim;
        ASSERT_TRUE(sim.MouseMove(screen));
        zr::test::Settle(80);
        ASSERT_TRUE(sim.MouseClick());
        zr::test::Settle(150);
    }
    static void MoveTo(const wxPoint& screen)
    {
        wxUIActionSimulator sim;
        ASSERT_TRUE(sim.MouseMove(screen));
        zr::test::Settle(120);
    }
    // Lets wx handle its events and dispatches the messages posted to the thread's queue (the
    // program's message loop does that).
    static void Pump()
    {
        zr::test::Settle(50);
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&msg);
        zr::test::Settle(50);
    }

    std::unique_ptr<zr::test::SettingsStore> store;
    std::unique_ptr<ZRDisplayInterface> display;
    std::unique_ptr<zr::test::TestApp> app;
    std::unique_ptr<zr::test::TestFrame> frame;
    SceneChild child;
    SceneDocument document;
    std::vector<ZRViewFrame*> frames;
    ZRViewInfo::EAnimationMode previousAnimation = ZRViewInfo::ANIMATION_ADAPTIVE;
};

TEST_F(ViewFrameWxTest, TheHoveringListReportsTheItemUnderTheMouse)
{
    ZRViewFrame* viewFrame = MakeFrame(zr::test::kPlanToolBarId, RECT{0, 0, 760, 260});
    SceneView* view = ViewOf(viewFrame);
    CBCGPToolBar& bar = viewFrame->GetToolBar();
    auto* list =
        dynamic_cast<ZRToolbarHoveringComboBoxButton*>(bar.GetButton(bar.CommandToIndex(33049)));
    ASSERT_NE(list, nullptr);
    for (const char* name : {"Nord", "Ost", "Sued", "West", "Mitte"})
        list->AddItem(name);
    list->SelectItem(0, FALSE);
    auto* combo = dynamic_cast<wxOwnerDrawnComboBox*>(list->GetComboBox()->m_pWxWindow);
    ASSERT_NE(combo, nullptr);

    auto open = [&]
    {
        combo->Popup();
        EXPECT_TRUE(zr::test::WaitFor([&] { return combo->IsPopupShown(); }));
        zr::test::Settle(150);
    };
    auto itemPoint = [&](int item, int dx)
    {
        auto* listWindow = dynamic_cast<wxVListBox*>(combo->GetPopupControl()->GetControl());
        const wxRect rect = listWindow->GetItemRect(size_t(item));
        return listWindow->ClientToScreen(wxPoint(rect.x + 10 + dx, rect.y + rect.height / 2));
    };
    auto close = [&]
    {
        combo->Dismiss();
        zr::test::Settle(100);
    };

    open();
    MoveTo(itemPoint(2, 0));
    MoveTo(itemPoint(2, 15));
    MoveTo(itemPoint(3, 0));
    EXPECT_EQ(view->hovers, (std::vector<UINT>{33055, 33055}));
    EXPECT_EQ(list->GetHoveringIndex(), 3);
    EXPECT_STREQ(list->GetHoveringText().GetString(), "West");
    close();

    // The list remembers the item across openings: moving onto it first sends nothing.
    open();
    MoveTo(itemPoint(3, 5));
    EXPECT_EQ(view->hovers.size(), 2u);
    close();

    // Without a hover command the list still remembers, but sends nothing.
    list->SetHoveringCommandID(0);
    open();
    MoveTo(itemPoint(1, 0));
    EXPECT_EQ(view->hovers.size(), 2u);
    EXPECT_EQ(list->GetHoveringIndex(), 1);
    EXPECT_STREQ(list->GetHoveringText().GetString(), "Ost");
    close();
}

TEST_F(ViewFrameWxTest, ARenderButtonRunsTheModeLastChosenFromItsDropDown)
{
    ZRViewFrame* viewFrame = MakeFrame(zr::test::kPlanToolBarId, RECT{0, 0, 760, 260});
    SceneView* view = ViewOf(viewFrame);
    // The frame's start: the wire-frame command, and the edges button follows the view.
    EXPECT_EQ(view->modeCommands, std::vector<UINT>{32897});
    EXPECT_EQ(viewFrame->GetRenderButton(), 32968u);
    view->modeCommands.clear();
    CBCGPToolbarMenuButton::SetDropDownFunction(&ChooseMode);
    g_chosenMode = 32892;
    // The drop-down part of the colour button, then its face.
    Click(InButton(viewFrame, 32970, -4, 6));
    EXPECT_EQ(view->ViewInfo()->GetRenderMode(), 3);
    EXPECT_EQ(viewFrame->GetRenderButton(), 32970u);
    RegistryInfo registry;
    int stored = 0;
    registry.GetValue(ZRViewFrame::kViewsKey, "Plan32970", stored, 0, false);
    EXPECT_EQ(stored, 3);
    Click(InButton(viewFrame, 32970, 5, 6));
    Pump();
    EXPECT_EQ(view->modeCommands, (std::vector<UINT>{32892, 32892}));
    // The button of the current group is shown pressed.
    EXPECT_TRUE(BarWindow(viewFrame)->FindTool(32970)->GetState() & wxAUI_BUTTON_STATE_CHECKED);
    EXPECT_FALSE(BarWindow(viewFrame)->FindTool(32968)->GetState() & wxAUI_BUTTON_STATE_CHECKED);
}

TEST_F(ViewFrameWxTest, ACommandTheFrameDoesNotHandleReachesItsParent)
{
    ZRViewFrame* viewFrame = MakeFrame(zr::test::kPlanToolBarId, RECT{0, 0, 760, 260});
    Click(InButton(viewFrame, 32845, 8, 8));
    EXPECT_EQ(child.commands, std::vector<UINT>{32845});
    // A button nobody handles is greyed and sends nothing.
    Click(InButton(viewFrame, 32803, 8, 8));
    EXPECT_EQ(child.commands, std::vector<UINT>{32845});
    CBCGPToolBar& bar = viewFrame->GetToolBar();
    EXPECT_TRUE(bar.GetButton(bar.CommandToIndex(32803))->m_nStyle & TBBS_DISABLED);
}

TEST_F(ViewFrameWxTest, APressOnABarActivatesItsViewAndMovesTheHighlight)
{
    ZRViewFrame* first = MakeFrame(zr::test::kPlanToolBarId, RECT{0, 0, 760, 250});
    ZRViewFrame* second = MakeFrame(zr::test::kFullToolBarId, RECT{0, 260, 760, 510});
    // The empty part of a bar: between the last button and the ones before it.
    auto emptyPart = [](ZRViewFrame* viewFrame)
    {
        CBCGPToolBar& bar = viewFrame->GetToolBar();
        const CRect last = bar.GetButton(bar.GetCount() - 1)->Rect();
        return BarWindow(viewFrame)->ClientToScreen(wxPoint(last.left - 20, last.top + 5));
    };
    for (ZRViewFrame* pressed : {first, second, first})
    {
        Click(emptyPart(pressed));
        EXPECT_EQ(app->GetActiveView(), ViewOf(pressed));
        EXPECT_EQ(first->IsActiveMarked(), pressed == first);
        EXPECT_EQ(second->IsActiveMarked(), pressed == second);
    }
}

TEST_F(ViewFrameWxTest, AHighlightedBarShowsTheHighlightBackground)
{
    ZRViewFrame* viewFrame = MakeFrame(UINT(-1), RECT{0, 0, 500, 200});
    ZRToolBar bar;
    ASSERT_TRUE(bar.Create(viewFrame));
    bar.InsertButton(CBCGPToolbarButton(32845, 0));
    bar.InsertButton(CBCGPToolbarButton(32803, 1));
    bar.AdjustLayout();
    viewFrame->DockControlBar(&bar);
    zr::test::Settle(100);
    auto* window = dynamic_cast<wxAuiToolBar*>(bar.m_pWxWindow);
    ASSERT_NE(window, nullptr);
    // The background the bar's paint draws (read from a picture rather than the screen, which
    // does not show every later paint).
    auto pixel = [&](int x)
    {
        const wxSize size = window->GetClientSize();
        wxBitmap picture(size.x, size.y, 24);
        {
            wxMemoryDC memory(picture);
            window->GetArtProvider()->DrawBackground(memory, window, wxRect(size));
        }
        const wxImage image = picture.ConvertToImage();
        const int y = size.y / 2;
        return ZRColor(static_cast<unsigned short>(image.GetRed(x, y)),
                       static_cast<unsigned short>(image.GetGreen(x, y)),
                       static_cast<unsigned short>(image.GetBlue(x, y)),
                       static_cast<unsigned short>(0));
    };
    auto same = [](const ZRColor& a, const ZRColor& b)
    {
        return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f &&
               std::abs(a.b - b.b) < 0.02f;
    };
    const int right = window->GetClientSize().x - 20;
    const ZRColor highlight = ZRColorValues::m_ToolbarHiliteBg_deprecated;
    EXPECT_FALSE(same(pixel(right), highlight));
    bar.SetHilite(true);
    EXPECT_TRUE(same(pixel(right), highlight));
    EXPECT_TRUE(same(pixel(5), highlight));
    // Another colour set for highlighted bars is the one drawn.
    const ZRColor before = ZRColorValues::m_ToolbarHiliteBg_deprecated;
    ZRColorValues::m_ToolbarHiliteBg_deprecated = ZRColor(1.0f, 0.5f, 0.0f, 0.0f);
    EXPECT_TRUE(same(pixel(right), ZRColorValues::m_ToolbarHiliteBg_deprecated));
    ZRColorValues::m_ToolbarHiliteBg_deprecated = before;
    // Outside a view frame the bar draws no highlight.
    ZRToolBar loose;
    ASSERT_TRUE(loose.Create(&child));
    loose.SetHilite(true);
    auto* looseWindow = dynamic_cast<wxAuiToolBar*>(loose.m_pWxWindow);
    wxBitmap picture(40, 20, 24);
    {
        wxMemoryDC memory(picture);
        looseWindow->GetArtProvider()->DrawBackground(memory, looseWindow, wxRect(0, 0, 40, 20));
    }
    const wxImage image = picture.ConvertToImage();
    EXPECT_FALSE(same(ZRColor(static_cast<unsigned short>(image.GetRed(30, 10)),
                              static_cast<unsigned short>(image.GetGreen(30, 10)),
                              static_cast<unsigned short>(image.GetBlue(30, 10)),
                              static_cast<unsigned short>(0)),
                      highlight));
    loose.DestroyWindow();
    bar.DestroyWindow();
}

TEST_F(ViewFrameWxTest, TheLabelStandsBetweenTheButtonsAndTheLastOne)
{
    ZRViewFrame* viewFrame = MakeFrame(zr::test::kPlanToolBarId, RECT{0, 0, 760, 260});
    viewFrame->SetSizeLabel(500, 450);
    zr::test::Settle(50);
    wxAuiToolBar* window = BarWindow(viewFrame);
    CBCGPToolBar& bar = viewFrame->GetToolBar();
    // Dark pixels (the black text) in a column range of what the bar's background draws.
    auto darkColumns = [&](int from, int to)
    {
        const wxSize size = window->GetClientSize();
        wxBitmap picture(size.x, size.y, 24);
        {
            wxMemoryDC memory(picture);
            window->GetArtProvider()->DrawBackground(memory, window, wxRect(size));
        }
        const wxImage image = picture.ConvertToImage();
        int dark = 0;
        for (int x = std::max(0, from); x < std::min(to, size.x); ++x)
            for (int y = 0; y < size.y; ++y)
                dark += image.GetRed(x, y) < 80 && image.GetGreen(x, y) < 80 &&
                        image.GetBlue(x, y) < 80;
        return dark;
    };
    const CRect last = bar.GetButton(bar.GetCount() - 1)->Rect();
    const CRect before = bar.GetButton(bar.CommandToIndex(33108))->Rect();
    EXPECT_GT(darkColumns(before.right + 1, last.left), 20);
    EXPECT_EQ(darkColumns(0, before.right), 0);
    EXPECT_EQ(darkColumns(last.left, window->GetClientSize().x), 0);
    viewFrame->GetToolBar().m_strLabel = "";
    EXPECT_EQ(darkColumns(before.right + 1, last.left), 0);
}

TEST_F(ViewFrameWxTest, ANarrowingBarGivesUpItsButtonsInItsOrder)
{
    ZRViewFrame* viewFrame = MakeFrame(zr::test::kFullToolBarId, RECT{0, 0, 800, 200});
    CBCGPToolBar& bar = viewFrame->GetToolBar();
    for (CBCGPToolbarButton* button : bar.GetAllButtons())
        EXPECT_TRUE(button->IsVisible()) << button->m_nID;
    std::vector<UINT> givenUp;
    for (int width = 790; width >= 60 && givenUp.size() < 13; width -= 10)
    {
        viewFrame->m_pWxWindow->SetSize(wxSize(width, 200));
        zr::test::Settle(15);
        for (const UINT id : ZRViewToolBar::kHideOrder)
        {
            const CBCGPToolbarButton* button = bar.GetButton(bar.CommandToIndex(id));
            if (!button->IsVisible() &&
                std::find(givenUp.begin(), givenUp.end(), id) == givenUp.end())
                givenUp.push_back(id);
        }
        // The bar fits whenever a button is left to give up.
        if (givenUp.size() < 13)
        {
            EXPECT_LE(bar.CalcFixedLayout(FALSE, TRUE).cx, width + 4 * bar.m_cxLeftBorder - 30)
                << width;
        }
        // The window shows only the buttons kept, the last one where the layout put it.
        for (const UINT id : givenUp)
            EXPECT_EQ(BarWindow(viewFrame)->FindTool(int(id)), nullptr) << id;
        const CRect last = bar.GetButton(bar.GetCount() - 1)->Rect();
        EXPECT_EQ(BarWindow(viewFrame)->GetToolRect(32785).x, last.left) << width;
        EXPECT_EQ(last.right, BarWindow(viewFrame)->GetClientSize().x - 3 * bar.m_cxLeftBorder)
            << width;
    }
    EXPECT_EQ(givenUp, std::vector<UINT>(std::begin(ZRViewToolBar::kHideOrder),
                                         std::end(ZRViewToolBar::kHideOrder)));
    // The last button is never given up and stays at the right end.
    EXPECT_TRUE(bar.GetButton(bar.GetCount() - 1)->IsVisible());
}

TEST_F(ViewFrameWxTest, RenderModeComboBoxesCarryTheCommandsAsItemData)
{
    ZRViewFrame* viewFrame = MakeFrame(zr::test::kPlanToolBarId, RECT{0, 0, 760, 260});
    CComboBox combo;
    ASSERT_TRUE(
        combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, RECT{0, 0, 200, 24}, &child, 100));
    ZRViewFrame::AddAllRenderModes(&combo, false);
    const std::vector<DWORD_PTR> data = {
        0,     32897, 32920,         DWORD_PTR(-1), 32878, 33010, DWORD_PTR(-1), 32892,
        32893, 33009, DWORD_PTR(-1), 33110,         33260, 33109, 33111,         32922};
    ASSERT_EQ(combo.GetCount(), int(data.size()));
    for (int i = 0; i < combo.GetCount(); ++i)
        EXPECT_EQ(combo.GetItemData(i), data[std::size_t(i)]) << i;
    CString text;
    combo.GetLBText(0, text);
    EXPECT_STREQ(text.GetString(), ZRString(3518u).GetString());
    combo.GetLBText(3, text);
    EXPECT_STREQ(text.GetString(), "--------------------------------");
    combo.GetLBText(7, text);
    EXPECT_STREQ(text.GetString(), "Schattiert");

    bool explicitMode = true;
    combo.SetCurSel(0);
    EXPECT_EQ(ZRViewFrame::GetRenderMode(&combo, &explicitMode), -1);
    EXPECT_FALSE(explicitMode);
    combo.SetCurSel(3);
    EXPECT_EQ(ZRViewFrame::GetRenderMode(&combo, &explicitMode), -1);
    EXPECT_TRUE(explicitMode);
    ZRViewFrame::SetRenderMode(&combo, 9, true);
    EXPECT_EQ(combo.GetCurSel(), 13);
    EXPECT_EQ(ZRViewFrame::GetRenderMode(&combo, &explicitMode), 9);
    EXPECT_TRUE(explicitMode);
    // A mode without a command selects nothing, not a separator.
    ZRViewFrame::SetRenderMode(&combo, 7, true);
    EXPECT_EQ(combo.GetCurSel(), 13);
    ZRViewFrame::SetRenderMode(&combo, 9, false);
    EXPECT_EQ(combo.GetCurSel(), 0);
    combo.SetCurSel(-1);
    EXPECT_EQ(ZRViewFrame::GetRenderMode(&combo, nullptr), -1);

    // Only explicit modes: no as-in-view item to select.
    combo.ResetContent();
    ZRViewFrame::AddAllRenderModes(&combo, true);
    EXPECT_EQ(combo.GetItemData(0), 32897u);
    combo.SetCurSel(2);
    ZRViewFrame::SetRenderMode(&combo, 4, false);
    EXPECT_EQ(combo.GetCurSel(), 2);

    // The view's checked mode is selected; with none checked nothing is.
    struct CheckingView : SceneView
    {
        UINT checked = 0;
        BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* info) override
        {
            if (nCode == CN_UPDATE_COMMAND_UI && info == nullptr && nID == checked)
            {
                static_cast<CCmdUI*>(pExtra)->SetCheck(1);
                return TRUE;
            }
            return FALSE;
        }
    } checking;
    checking.checked = 32893;
    ZRViewFrame::UpdateRenderMode(&combo, &checking);
    EXPECT_EQ(combo.GetItemData(combo.GetCurSel()), 32893u);
    checking.checked = 1;
    ZRViewFrame::UpdateRenderMode(&combo, &checking);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    combo.DestroyWindow();

    // Items put into a button's combo window directly become the button's.
    CBCGPToolBar& bar = viewFrame->GetToolBar();
    auto* list =
        dynamic_cast<ZRToolbarHoveringComboBoxButton*>(bar.GetButton(bar.CommandToIndex(33049)));
    ASSERT_NE(list, nullptr);
    CComboBox* window = list->GetComboBox();
    window->AddString("Ansicht 1");
    window->SetItemData(window->AddString("Ansicht 2"), 77);
    window->SetCurSel(1);
    list->SyncWithComboBox();
    ASSERT_EQ(list->GetCount(), 2);
    EXPECT_EQ(list->GetItemData(1), 77u);
    EXPECT_STREQ(list->GetText(), "Ansicht 2");
    list->ShowWindow(false);
    EXPECT_FALSE(window->IsWindowVisible());
}
} // namespace viewframewx
