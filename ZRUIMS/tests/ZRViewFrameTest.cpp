// Scope: the view frame without toolkit windows: render modes and their commands, render-mode
// menus with the groups in order and modes the display cannot draw left out, the settings a
// new frame writes and the start mode it gives its view, the render buttons with their group
// memory, following a changed mode (WM_USER + 30), a bar without a render button, the size
// label against the C library's formatting, and the toolbar of a frame without one.
#include "CCreateContext.h"
#include "CMDIChildWnd.h"
#include "CMenu.h"
#include "CString.h"
#include "GMath.h"
#include "ProcTestFakes.h"
#include "RegistryInfo.h"
#include "SettingsStore.h"
#include "ViewFrameResources.h"
#include "ZRDisplayInterface.h"
#include "ZREnumerator.h"
#include "ZRToolbarHoveringComboBoxButton.h"
#include "ZRToolbarMenuButton.h"
#include "ZRViewFrame.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace viewframetest
{
using zr::test::ProcFixture;

// A view that records the render-mode commands it gets and takes their modes.
class ModeView : public ZRBaseView
{
    DECLARE_DYNCREATE(ModeView)

public:
    std::vector<UINT> commands;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        const RENDER_MODE mode = ZRViewFrame::CommandToRenderMode(nID);
        if (nCode != CN_COMMAND || mode == -1)
            return ZRBaseView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
        if (pHandlerInfo == nullptr)
        {
            commands.push_back(nID);
            if (ViewInfo() != nullptr)
                ViewInfo()->SetRenderMode(mode);
        }
        return TRUE;
    }

protected:
    ZRViewInfo* CreateViewInfo() override
    {
        return new zr::test::TestViewInfo(this, GetViewType(), ZRRect(0, 0, 200, 100),
                                          ZRRect(0, 0, 2000, 1000));
    }
};
IMPLEMENT_DYNCREATE(ModeView, ZRBaseView)

// A renderer that cannot draw on this display.
class UnsupportedRenderer : public ZREnumerator
{
public:
    using ZREnumerator::ZREnumerator;
    bool IsSupported() override { return false; }
};
ZREnumerator* MakeUnsupported(ZRDisplayInterface* di)
{
    return new UnsupportedRenderer(di);
}

class DisplayDocument : public zr::test::TestDocument
{
public:
    ZRDisplayInterface* display = nullptr;
    ZRDisplayInterface* DisplayInterface() override { return display; }
};

class ViewFrameTest : public ProcFixture
{
protected:
    void SetUp() override
    {
        ProcFixture::SetUp();
        store = std::make_unique<zr::test::SettingsStore>();
        ASSERT_TRUE(RegistryInfo::SetBaseKey("Software\\TavrimoCAD"));
    }
    void TearDown() override
    {
        CBCGPToolbarMenuButton::SetDropDownFunction(nullptr);
        for (auto& frame : frames)
        {
            if (ZRBaseView* view = frame->View())
                view->DestroyWindow();
            frame->DestroyWindow();
        }
        frames.clear();
        ProcFixture::TearDown();
        RegistryInfo::BASE_KEY = HKEY_CURRENT_USER;
        RegistryInfo::BASE_KEY_NAME.Empty();
        store.reset();
    }

    // A frame with its view, made as the four-view window makes one.
    ZRViewFrame* MakeFrame(UINT toolBarId, ZRViewInfo::EViewType type = ZRViewInfo::VIEW_PLAN)
    {
        auto frame = std::make_unique<ZRViewFrame>(toolBarId, 0, type);
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(ModeView);
        context.m_pCurrentDoc = &document;
        EXPECT_TRUE(
            frame->Create(nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, 600, 300}, nullptr, &context));
        if (ZRBaseView* view = frame->View())
            view->OnInitialUpdate();
        frames.push_back(std::move(frame));
        return frames.back().get();
    }
    static ModeView* ViewOf(ZRViewFrame* frame) { return static_cast<ModeView*>(frame->View()); }
    static void Pump()
    {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&msg);
    }
    static int Stored(const char* name, int fallback = -99)
    {
        RegistryInfo registry;
        int value = fallback;
        registry.GetValue(ZRViewFrame::kViewsKey, name, value, fallback, false);
        return value;
    }
    static bool HasStored(const char* name) { return Stored(name, -99) != -99; }
    // The menu button of a render button; null when the bar has none.
    static ZRToolbarMenuButton* RenderButton(ZRViewFrame* frame, UINT id)
    {
        const int index = frame->GetToolBar().CommandToIndex(id);
        return dynamic_cast<ZRToolbarMenuButton*>(frame->GetToolBar().GetButton(index));
    }
    static std::vector<UINT> DefaultItems(ZRToolbarMenuButton* button)
    {
        std::vector<UINT> ids;
        for (const auto& item : button->GetCommands())
            if (item->IsDefaultItem())
                ids.push_back(item->m_nID);
        return ids;
    }

    std::unique_ptr<zr::test::SettingsStore> store;
    DisplayDocument document;
    std::vector<std::unique_ptr<ZRViewFrame>> frames;
};

TEST(ViewFrameModes, ModesAndCommandsMapBothWays)
{
    const std::pair<RENDER_MODE, UINT> table[] = {
        {0, 32920},     {1, 32897},     {2, 32878},    {3, 32892},     {4, 32893},
        {5, 33009},     {6, 33010},     {8, 33260},    {9, 33109},     {12, 33110},
        {13, 33111},    {15, 32922},    {7, UINT(-1)}, {10, UINT(-1)}, {11, UINT(-1)},
        {14, UINT(-1)}, {16, UINT(-1)}, {-1, UINT(-1)}};
    for (const auto& [mode, command] : table)
    {
        EXPECT_EQ(ZRViewFrame::RenderModeToCommand(mode), command) << mode;
        if (command != UINT(-1))
        {
            EXPECT_EQ(ZRViewFrame::CommandToRenderMode(command), mode) << command;
        }
    }
    for (const UINT noMode : {32968u, 0u, 1u, 33108u, UINT(-1)})
        EXPECT_EQ(ZRViewFrame::CommandToRenderMode(noMode), -1) << noMode;
}

TEST_F(ViewFrameTest, MenusListTheGroupsInOrderAndLeaveOutWhatTheDisplayCannotDraw)
{
    CMenu menu;
    menu.CreatePopupMenu();
    ZRViewFrame::AddAllRenderModes(&menu);
    std::vector<UINT> ids;
    for (const CMenu::Entry& entry : menu.GetEntries())
        ids.push_back((entry.flags & MF_SEPARATOR) ? 0u : UINT(entry.id));
    EXPECT_EQ(ids, (std::vector<UINT>{32897, 32920, 0, 32878, 33010, 0, 32892, 32893, 33009, 0,
                                      33110, 33260, 33109, 33111, 32922}));
    CString label;
    menu.GetMenuString(32892, label, MF_BYCOMMAND);
    EXPECT_STREQ(label.GetString(), "&Schattiert");
    // Every group holds its default mode.
    for (const UINT command : {32897u, 32878u, 32893u, 33110u})
        EXPECT_NE(menu.GetMenuState(command, MF_BYCOMMAND), 0xFFFFFFFFu) << command;

    // With a document whose display cannot draw the artistic mode, that mode is left out.
    ZRDisplayInterface display;
    const auto previous = ZRDisplayInterface::SetRendererClass(9, &MakeUnsupported);
    display.CreateRenderer(9);
    document.display = &display;
    CMDIChildWnd child;
    ASSERT_TRUE(child.Create("Szene", frame.get()));
    zr::test::TestView view(ZRViewInfo::VIEW_PLAN);
    view.Create(&child, &document);
    child.SetActiveView(&view, FALSE);
    CMenu presentation;
    presentation.CreatePopupMenu();
    ZRViewFrame::AddRenderModes(&presentation, 2975, true);
    ids.clear();
    for (const CMenu::Entry& entry : presentation.GetEntries())
        ids.push_back((entry.flags & MF_SEPARATOR) ? 0u : UINT(entry.id));
    // The realistic mode (33260) is left out too: like every styled renderer it cannot
    // draw until a GL context has been asked, and this display has none.
    EXPECT_EQ(ids, (std::vector<UINT>{33110, 33111, 32922, 0}));
    CMenu missing;
    missing.CreatePopupMenu();
    ZRViewFrame::AddRenderModes(&missing, 2999, false);
    EXPECT_EQ(missing.GetMenuItemCount(), 0u);
    child.SetActiveView(nullptr, FALSE);
    view.DestroyWindow();
    child.DestroyWindow();
    document.display = nullptr;
    ZRDisplayInterface::SetRendererClass(9, previous);
}

TEST_F(ViewFrameTest, ANewPlanFrameWritesTheGroupDefaultsAndStartsTheViewInItsMode)
{
    ZRViewFrame* frame = MakeFrame(zr::test::kPlanToolBarId);
    EXPECT_STREQ(frame->GetViewName().GetString(), "Plan");
    EXPECT_EQ(Stored("Plan"), 4);
    EXPECT_EQ(Stored("Plan32968"), 1);
    EXPECT_EQ(Stored("Plan32969"), 2);
    EXPECT_EQ(Stored("Plan32970"), 4);
    EXPECT_EQ(Stored("Plan33108"), 12);
    ModeView* view = ViewOf(frame);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetStartRenderMode(), 4);
    EXPECT_FALSE(view->GetStartFlag());
    EXPECT_EQ(view->GetViewType(), ZRViewInfo::VIEW_PLAN);
    EXPECT_STREQ(frame->GetToolBar().m_strLabel.GetString(), "Grundriss");

    // The bar: the list is a hovering combo box, the render buttons are menu buttons with the
    // group's default marked, and the restore button is gone.
    CBCGPToolBar& bar = frame->GetToolBar();
    EXPECT_NE(
        dynamic_cast<ZRToolbarHoveringComboBoxButton*>(bar.GetButton(bar.CommandToIndex(33049))),
        nullptr);
    EXPECT_EQ(bar.CommandToIndex(32786), -1);
    const std::pair<UINT, UINT> defaults[] = {
        {32968, 32897}, {32969, 32878}, {32970, 32893}, {33108, 33110}};
    for (const auto& [button, command] : defaults)
    {
        ASSERT_NE(RenderButton(frame, button), nullptr) << button;
        EXPECT_EQ(DefaultItems(RenderButton(frame, button)), std::vector<UINT>{command});
    }

    // The start: the wire-frame command, then the buttons follow the view's mode.
    Pump();
    EXPECT_EQ(view->commands, std::vector<UINT>{32897});
    EXPECT_EQ(frame->GetRenderButton(), 32968u);
    EXPECT_EQ(Stored("Plan"), 1);
}

TEST_F(ViewFrameTest, AStoredModeStartsInItsGroupsDefault)
{
    const std::pair<int, RENDER_MODE> table[] = {{0, 1},   {1, 1},   {2, 4},   {3, 4},  {5, 4},
                                                 {6, 6},   {7, 7},   {8, 12},  {9, 12}, {10, 10},
                                                 {13, 12}, {14, 14}, {15, 12}, {16, 16}};
    for (const auto& [stored, start] : table)
    {
        RegistryInfo registry;
        registry.SetValue(ZRViewFrame::kViewsKey, "Plan", stored);
        ZRViewFrame* frame = MakeFrame(zr::test::kPlanToolBarId);
        EXPECT_EQ(ViewOf(frame)->GetStartRenderMode(), start) << stored;
        EXPECT_EQ(Stored("Plan"), stored) << stored;
    }
}

TEST_F(ViewFrameTest, AChangedModeMovesThePressedButtonAndIsStored)
{
    ZRViewFrame* frame = MakeFrame(zr::test::kPlanToolBarId);
    Pump();
    ViewOf(frame)->ViewInfo()->SetRenderMode(9);
    frame->SendMessage(WM_USER + 30, 0, 0);
    EXPECT_EQ(frame->GetRenderButton(), 33108u);
    EXPECT_EQ(frame->GetCurrentRenderMode(), 9);
    EXPECT_EQ(Stored("Plan"), 9);
    EXPECT_EQ(Stored("Plan33108"), 9);
    EXPECT_EQ(Stored("Plan32968"), 1);
    EXPECT_EQ(DefaultItems(RenderButton(frame, 33108)), std::vector<UINT>{33109});
    // Groups before the one found keep their marks (the edges group its mark of the start),
    // those after lose theirs.
    EXPECT_EQ(DefaultItems(RenderButton(frame, 32968)), std::vector<UINT>{32897});
    EXPECT_TRUE(DefaultItems(RenderButton(frame, 32970)).empty());
    CBCGPToolBar& bar = frame->GetToolBar();
    bar.OnIdleUpdateCmdUI();
    EXPECT_TRUE(bar.GetButton(bar.CommandToIndex(33108))->m_nStyle & TBBS_CHECKED);
    EXPECT_FALSE(bar.GetButton(bar.CommandToIndex(32968))->m_nStyle & TBBS_CHECKED);

    // The button runs its group's last mode; a mode of no button changes the current mode
    // only.
    ViewOf(frame)->commands.clear();
    frame->SendMessage(WM_COMMAND, 33108, 0);
    Pump();
    EXPECT_EQ(ViewOf(frame)->commands, std::vector<UINT>{33109});
    frame->UpdateRenderButton(0xFFFFu);
    EXPECT_EQ(frame->GetCurrentRenderMode(), -1);
    EXPECT_EQ(frame->GetRenderButton(), 33108u);
    EXPECT_EQ(Stored("Plan"), 9);
    EXPECT_EQ(DefaultItems(RenderButton(frame, 33108)), std::vector<UINT>{33109});
    frame->UpdateRenderButton(UINT(-1));
    EXPECT_EQ(frame->GetCurrentRenderMode(), -1);

    // A new frame forgets the groups' last modes but not the view's.
    ZRViewFrame* again = MakeFrame(zr::test::kPlanToolBarId);
    EXPECT_EQ(Stored("Plan33108"), 12);
    EXPECT_EQ(ViewOf(again)->GetStartRenderMode(), 12);
    again->SendMessage(WM_COMMAND, 33108, 0);
    Pump();
    EXPECT_EQ(ViewOf(again)->commands.back(), 33110u);
}

TEST_F(ViewFrameTest, ABarWithoutARenderButtonGetsTheOthers)
{
    ZRViewFrame* frame = MakeFrame(zr::test::kNoHiddenLineToolBarId);
    EXPECT_TRUE(frame->GetViewName().IsEmpty());
    EXPECT_TRUE(frame->GetToolBar().m_strLabel.IsEmpty());
    EXPECT_EQ(RenderButton(frame, 32969), nullptr);
    EXPECT_NE(RenderButton(frame, 32968), nullptr);
    EXPECT_NE(RenderButton(frame, 33108), nullptr);
    // Without a view name the frame writes no start values.
    EXPECT_FALSE(HasStored("Plan32968"));
    EXPECT_FALSE(HasStored("32968"));
}

TEST_F(ViewFrameTest, AFrameWithoutToolBarHasNoNameAndWritesNothing)
{
    ZRViewFrame* frame = MakeFrame(UINT(-1));
    EXPECT_EQ(frame->GetToolBar().GetCount(), 0);
    EXPECT_EQ(frame->GetToolBar().GetSafeHwnd(), nullptr);
    ASSERT_NE(frame->View(), nullptr);
    Pump();
    EXPECT_FALSE(HasStored("Plan"));
    EXPECT_TRUE(ViewOf(frame)->commands.empty());
    // A frame whose tool bar is missing from the resources is not made.
    auto broken = std::make_unique<ZRViewFrame>(4242, 0, ZRViewInfo::VIEW_PLAN);
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(ModeView);
    context.m_pCurrentDoc = &document;
    EXPECT_FALSE(broken->Create(nullptr, WS_CHILD, RECT{0, 0, 100, 100}, nullptr, &context));
    EXPECT_EQ(broken->View(), nullptr);
}

TEST_F(ViewFrameTest, TheSideViewListsItsSides)
{
    ZRViewFrame* frame = MakeFrame(zr::test::kSideToolBarId, ZRViewInfo::VIEW_FRONT);
    EXPECT_STREQ(frame->GetViewName().GetString(), "Side");
    CBCGPToolBar& bar = frame->GetToolBar();
    auto* list =
        dynamic_cast<ZRToolbarHoveringComboBoxButton*>(bar.GetButton(bar.CommandToIndex(33052)));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetCount(), 2);
    EXPECT_STREQ(list->GetItem(1), "Rechts");
    EXPECT_STREQ(list->GetText(), "Links");
    EXPECT_FALSE(CBCGPToolbarComboBoxButton::IsFlatMode());
    // Without a combo window there is no hovering list.
    EXPECT_EQ(list->GetHoveringIndex(), -1);
    EXPECT_TRUE(list->GetHoveringText().IsEmpty());
}

TEST_F(ViewFrameTest, TheSizeLabelGivesMetresWithOneDecimal)
{
    ZRViewFrame* plan = MakeFrame(zr::test::kPlanToolBarId);
    plan->SetSizeLabel(500, 450);
    EXPECT_STREQ(plan->GetToolBar().m_strLabel.GetString(), "Grundriss (5x4.5 m)");
    ZRViewFrame* other = MakeFrame(zr::test::kFullToolBarId);
    const double sizes[] = {0.0,   1.0,   4.0,   5.0,    94.0,     95.0, 96.0,  99.99,
                            100.0, 149.0, 150.0, 1234.5, 123456.0, 0.04, -50.0, -149.0};
    for (const double width : sizes)
    {
        other->SetSizeLabel(width, 100.0);
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.1f", GMath::Round(width / 100.0, 1));
        std::string text = expected;
        if (text.size() >= 2 && text.compare(text.size() - 2, 2, ".0") == 0)
            text.erase(text.size() - 2);
        EXPECT_EQ(std::string(other->GetToolBar().m_strLabel.GetString()), " (" + text + "x1 m)")
            << width;
    }
}
} // namespace viewframetest
