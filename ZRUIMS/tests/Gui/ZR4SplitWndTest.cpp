// Scope: the four-view window under Xvfb with real view frames and plain (non-GL) views from
// the pane table: the default split fractions of the layouts and their storing, resizing,
// maximising and restoring a view in layouts 0 and 1 (places, hidden rows and columns, the
// maximise button), the view commands, a bar drag storing the fractions and a release while
// maximised storing nothing. After each change the places and sizes are read back from the wx
// splitters themselves.
#include "CCmdUI.h"
#include "CDC.h"
#include "CCreateContext.h"
#include "CMDIChildWnd.h"
#include "Gui/ZR4SplitWnd.h"
#include "ProcTestFakes.h"
#include "RegistryInfo.h"
#include "SettingsStore.h"
#include "ViewFrameResources.h"
#include "WxSplitterProbe.h"
#include "WxTestEnvironment.h"
#include "ZRBaseView.h"
#include "ZRColor.h"
#include "ZRDisplayInterface.h"
#include "ZRResourceTable.h"
#include "ZRViewFrame.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>
#include <string>

namespace
{
const auto* const g_fourViewEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

// Tool bars of the front, perspective and axonometric frames (the plan and side bars come with
// the view frame resources), each with the maximise button.
constexpr char kMaximizeBar[] = "TOOLBAR 24, 22 BEGIN\n"
                                "BUTTON 32968 BUTTON 32969 BUTTON 32970 BUTTON 33108\n"
                                "BUTTON 32785\n"
                                "END\n";
const zr::BinaryResource kFourViewBars[] = {
    {"TOOLBAR", 1336, reinterpret_cast<const unsigned char*>(kMaximizeBar),
     sizeof kMaximizeBar - 1},
    {"TOOLBAR", 1384, reinterpret_cast<const unsigned char*>(kMaximizeBar),
     sizeof kMaximizeBar - 1},
    {"TOOLBAR", 1311, reinterpret_cast<const unsigned char*>(kMaximizeBar),
     sizeof kMaximizeBar - 1}};
const zr::BinaryResourceRegistration g_fourViewBars("FourViewTests", kFourViewBars, 3);
} // namespace

namespace fourview
{
// A plain view: no document, so no view information and no rendering.
class PlainView : public ZRBaseView
{
    DECLARE_DYNCREATE(PlainView)
};
IMPLEMENT_DYNCREATE(PlainView, ZRBaseView)

using L = ZRFourViewLayout;

class ZR4SplitWndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        store = std::make_unique<zr::test::SettingsStore>();
        ASSERT_TRUE(RegistryInfo::SetBaseKey("Software\\TavrimoCAD"));
        app = std::make_unique<zr::test::TestApp>();
        frame = std::make_unique<zr::test::TestFrame>();
        ASSERT_TRUE(frame->Create("Szene"));
        frame->m_pWxWindow->SetClientSize(900, 640);
        app->m_pMainWnd = frame.get();
        ASSERT_TRUE(child.Create("Raum", frame.get()));
        frame->ShowWindow(SW_SHOW);
        for (int i = 0; i < 5; ++i)
            panes[i].pViewClass = RUNTIME_CLASS(PlainView);
        CCreateContext context;
        Prepare(context);
        split = std::make_unique<ZR4SplitWnd>(panes);
        ASSERT_TRUE(split->CreateSplits(&child, nullptr, &context));
        split->InitialUpdate();
        zr::test::Settle(100);
    }
    void TearDown() override
    {
        split.reset();
        Finish();
        child.DestroyWindow();
        app->m_pMainWnd = nullptr;
        frame->DestroyWindow();
        zr::test::Settle(30);
        frame.reset();
        app.reset();
        RegistryInfo::BASE_KEY = HKEY_CURRENT_USER;
        RegistryInfo::BASE_KEY_NAME.Empty();
        store.reset();
    }

    // Before the window is made: other views, a document.
    virtual void Prepare(CCreateContext&) {}
    // After the window went.
    virtual void Finish() {}

    ZRViewFrame* Frame(int index) const { return split->GetFrames()[std::size_t(index)]; }
    static double Stored(const char* name)
    {
        RegistryInfo registry;
        double value = -1.0;
        registry.GetValue(L::kSettingsKey, name, value, -1.0, false);
        return value;
    }
    static void Store(const char* name, double value)
    {
        RegistryInfo registry;
        registry.SetValue(L::kSettingsKey, name, value);
    }
    CSize Client() const
    {
        RECT rect{0, 0, 0, 0};
        split->GetClientRect(&rect);
        return CSize(rect.right - rect.left, rect.bottom - rect.top);
    }
    void Activate(int index)
    {
        child.SetActiveView(Frame(index)->View());
        zr::test::Settle(20);
    }
    // The frame (index in the frame list) wx shows at a place of a column splitter; -1 none.
    int ShownAt(int col, int row)
    {
        const zr::test::SplitterProbe probe =
            zr::test::ProbeSplitter(split->GetColumnSplitter(col).m_pWxWindow);
        if (!probe.problem.empty() || row >= probe.Rows())
            return -1;
        wxWindow* shown = probe.places[std::size_t(row)][0];
        for (int i = 0; i < 5; ++i)
        {
            if (Frame(i)->m_pWxWindow == shown)
                return i;
        }
        return -1;
    }
    // What every splitter reports equals what its wx splitters show, with the frames at the
    // places of the layout.
    void ExpectArrangement(const L::Arrangement& places, bool maximized, const std::string& when)
    {
        SCOPED_TRACE(when);
        const zr::test::SplitterProbe outer = zr::test::ProbeSplitter(split->m_pWxWindow);
        ASSERT_EQ(outer.problem, "");
        ASSERT_EQ(outer.Columns(), maximized ? 1 : 2);
        int cur = 0;
        int min = 0;
        split->GetColumnInfo(0, cur, min);
        EXPECT_EQ(cur, outer.columnWidths[0]);
        for (int col = 0; col < outer.Columns(); ++col)
        {
            ZR2SplitWnd& column = split->GetColumnSplitter(col);
            EXPECT_EQ(outer.places[0][std::size_t(col)], column.m_pWxWindow);
            EXPECT_EQ(column.GetDlgCtrlID(), split->IdFromRowCol(0, col));
            const zr::test::SplitterProbe inner = zr::test::ProbeSplitter(column.m_pWxWindow);
            ASSERT_EQ(inner.problem, "");
            ASSERT_EQ(inner.Rows(), column.GetRowCount());
            for (int row = 0; row < inner.Rows(); ++row)
            {
                column.GetRowInfo(row, cur, min);
                EXPECT_EQ(cur, inner.rowHeights[0][std::size_t(row)]) << "row " << row;
                EXPECT_EQ(inner.places[std::size_t(row)][0]->GetId(),
                          ZRSplitterWnd::RawIdFromRowCol(row, 0));
                const int place = L::PlaceAt(col, row);
                EXPECT_EQ(ShownAt(col, row), places[std::size_t(place)])
                    << "column " << col << ", row " << row;
            }
        }
    }
    int MaximizeImage(int index, UINT command)
    {
        ZRViewToolBar& bar = Frame(index)->GetToolBar();
        const int at = bar.CommandToIndex(command);
        return at < 0 ? -1 : bar.GetButton(at)->GetImage();
    }

    ZRSplitterPaneInfo panes[5] = {{nullptr, 1336, 0, ZRViewInfo::VIEW_FRONT},
                                   {nullptr, 1386, 0, ZRViewInfo::VIEW_PLAN},
                                   {nullptr, 1384, 0, ZRViewInfo::VIEW_PERSP},
                                   {nullptr, 1311, 0, ZRViewInfo::VIEW_AXONO},
                                   {nullptr, 1400, 0, ZRViewInfo::VIEW_FRONT}};
    std::unique_ptr<zr::test::SettingsStore> store;
    std::unique_ptr<zr::test::TestApp> app;
    std::unique_ptr<zr::test::TestFrame> frame;
    CMDIChildWnd child;
    std::unique_ptr<ZR4SplitWnd> split;
};

TEST_F(ZR4SplitWndTest, WithoutSettingsTheLayoutsStartAtTheirDefaultFractions)
{
    const CSize client = Client();
    ASSERT_GT(client.cx, 100);
    int cur = 0;
    int min = 0;
    split->GetColumnInfo(0, cur, min);
    EXPECT_EQ(cur, client.cx / 2);
    split->GetColumnSplitter(0).GetRowInfo(0, cur, min);
    EXPECT_EQ(cur, client.cy / 2);
    split->GetColumnSplitter(1).GetRowInfo(0, cur, min);
    EXPECT_EQ(cur, client.cy / 2);
    ExpectArrangement(L::Arrange(L::LAYOUT_22, L::FRAME_NONE), false, "layout 0");
    for (const char* name :
         {"Layout22HorPos", "Layout22Vert1Pos", "Layout22Vert2Pos", "Layout13HorPos",
          "Layout13Vert1Pos", "Layout13Vert2Pos", "Layout13Vert3Pos"})
        EXPECT_GT(Stored(name), 0.0) << name;

    split->SetLayout(L::LAYOUT_13);
    zr::test::Settle(30);
    split->GetColumnInfo(0, cur, min);
    EXPECT_EQ(cur, int(client.cx * 0.7));
    for (int row = 0; row < 2; ++row)
    {
        split->GetColumnSplitter(1).GetRowInfo(row, cur, min);
        EXPECT_EQ(cur, int(client.cy * 0.3)) << "row " << row;
    }
    EXPECT_EQ(split->GetColumnSplitter(0).GetRowCount(), 1);
    ExpectArrangement(L::Arrange(L::LAYOUT_13, L::FRAME_NONE), false, "layout 1");
}

TEST_F(ZR4SplitWndTest, AResizeKeepsTheStoredFractions)
{
    Store("Layout22HorPos", 0.25);
    Store("Layout22Vert2Pos", 0.75);
    split->RestoreSplitPos();
    child.m_pWxWindow->GetParent()->SetClientSize(700, 500);
    frame->m_pWxWindow->SetClientSize(700, 500);
    zr::test::Settle(100);
    const CSize client = Client();
    int cur = 0;
    int min = 0;
    split->GetColumnInfo(0, cur, min);
    EXPECT_EQ(cur, int(client.cx * 0.25));
    split->GetColumnSplitter(1).GetRowInfo(0, cur, min);
    EXPECT_EQ(cur, int(client.cy * 0.75));
    ExpectArrangement(L::Arrange(L::LAYOUT_22, L::FRAME_NONE), false, "resized");
}

TEST_F(ZR4SplitWndTest, MaximisingThePerspectiveViewInLayout0AndRestoring)
{
    const int image = MaximizeImage(L::FRAME_PERSPECTIVE, ID_ZR_VIEW_MAXIMIZE);
    ASSERT_GE(image, 0);
    Activate(L::FRAME_PERSPECTIVE);
    split->Maximize(false);
    ASSERT_TRUE(split->IsMaximized());
    zr::test::Settle(30);
    EXPECT_EQ(split->GetChildFrame(0, 0), Frame(L::FRAME_PERSPECTIVE));
    EXPECT_EQ(split->GetColumnSplitter(0).GetRowCount(), 1);
    EXPECT_TRUE(split->IsColHidden(1));
    EXPECT_FALSE(split->GetColumnSplitter(1).IsWindowVisible());
    ExpectArrangement(L::Arrange(L::LAYOUT_22, L::FRAME_PERSPECTIVE), true, "maximised");
    // The front view waits at P2 in the hidden column.
    EXPECT_EQ(Frame(L::FRAME_FRONT)->GetParent(), &split->GetColumnSplitter(1));
    EXPECT_EQ(Frame(L::FRAME_FRONT)->GetDlgCtrlID(), ZRSplitterWnd::RawIdFromRowCol(0, 0));
    EXPECT_EQ(MaximizeImage(L::FRAME_PERSPECTIVE, ID_ZR_VIEW_MAXIMIZE), -1);
    EXPECT_EQ(MaximizeImage(L::FRAME_PERSPECTIVE, ID_ZR_VIEW_NORMALIZE), image + 1);
    EXPECT_TRUE(Frame(L::FRAME_PLAN)->View()->IsMaximizedLayout());

    split->Normalize(false);
    zr::test::Settle(30);
    EXPECT_FALSE(split->IsMaximized());
    ExpectArrangement(L::Arrange(L::LAYOUT_22, L::FRAME_NONE), false, "restored");
    EXPECT_EQ(MaximizeImage(L::FRAME_PERSPECTIVE, ID_ZR_VIEW_MAXIMIZE), image);
    EXPECT_FALSE(Frame(L::FRAME_PLAN)->View()->IsMaximizedLayout());
    const CSize client = Client();
    int cur = 0;
    int min = 0;
    split->GetColumnInfo(0, cur, min);
    EXPECT_EQ(cur, client.cx / 2);
}

TEST_F(ZR4SplitWndTest, TheMaximiseCommandsRouteFromTheViewBar)
{
    Activate(L::FRAME_AXONOMETRIC);
    // The bar's command reaches the window through the frame and the column splitter.
    EXPECT_TRUE(
        Frame(L::FRAME_AXONOMETRIC)->OnCmdMsg(ID_ZR_VIEW_MAXIMIZE, CN_COMMAND, nullptr, nullptr));
    zr::test::Settle(30);
    EXPECT_TRUE(split->IsMaximized());
    EXPECT_EQ(split->GetChildFrame(0, 0), Frame(L::FRAME_AXONOMETRIC));
    ExpectArrangement(L::Arrange(L::LAYOUT_22, L::FRAME_AXONOMETRIC), true, "maximised");
    EXPECT_TRUE(
        Frame(L::FRAME_AXONOMETRIC)->OnCmdMsg(ID_ZR_VIEW_NORMALIZE, CN_COMMAND, nullptr, nullptr));
    zr::test::Settle(30);
    EXPECT_FALSE(split->IsMaximized());
    ExpectArrangement(L::Arrange(L::LAYOUT_22, L::FRAME_NONE), false, "restored");
}

TEST_F(ZR4SplitWndTest, InLayout1ASmallViewSwapsIntoTheBigPane)
{
    split->SetLayout(L::LAYOUT_13);
    Activate(L::FRAME_AXONOMETRIC);
    split->Maximize(false);
    zr::test::Settle(30);
    EXPECT_FALSE(split->IsMaximized());
    EXPECT_EQ(split->GetChildFrame(0, 0), Frame(L::FRAME_AXONOMETRIC));
    ExpectArrangement(L::Arrange(L::LAYOUT_13, L::FRAME_AXONOMETRIC), false, "swapped");
    // The big view maximises for real.
    split->Maximize(false);
    zr::test::Settle(30);
    EXPECT_TRUE(split->IsMaximized());
    ExpectArrangement(L::Arrange(L::LAYOUT_13, L::FRAME_AXONOMETRIC), true, "maximised");
    split->Normalize(false);
    ExpectArrangement(L::Arrange(L::LAYOUT_13, L::FRAME_NONE), false, "restored");
}

TEST_F(ZR4SplitWndTest, ViewCommandsSwitchToTheSideLayoutAndActivate)
{
    Activate(L::FRAME_PLAN);
    split->OnChangeView(ID_ZR_VIEW_SIDE);
    zr::test::Settle(30);
    EXPECT_EQ(split->GetLayout(), L::LAYOUT_22_SIDE);
    EXPECT_EQ(child.GetActiveView(), Frame(L::FRAME_SIDE)->View());
    ExpectArrangement(L::Arrange(L::LAYOUT_22_SIDE, L::FRAME_NONE), false, "side layout");

    Activate(L::FRAME_FRONT);
    split->OnChangeView(ID_ZR_VIEW_PERSP);
    EXPECT_EQ(child.GetActiveView(), Frame(L::FRAME_SIDE)->View());
    split->OnChangeView(ID_ZR_VIEW_AXONO);
    EXPECT_EQ(child.GetActiveView(), Frame(L::FRAME_AXONOMETRIC)->View());

    // Maximised, a view command brings the target into the big pane.
    split->Maximize(false);
    split->OnChangeView(ID_ZR_VIEW_PLAN);
    zr::test::Settle(30);
    EXPECT_EQ(split->GetChildFrame(0, 0), Frame(L::FRAME_PLAN));
    EXPECT_EQ(child.GetActiveView(), Frame(L::FRAME_PLAN)->View());
    ExpectArrangement(L::Arrange(L::LAYOUT_22_SIDE, L::FRAME_PLAN), true, "plan maximised");
}

TEST_F(ZR4SplitWndTest, InLayout1AViewCommandBringsASmallViewIntoTheBigPane)
{
    split->SetLayout(L::LAYOUT_13);
    Activate(L::FRAME_PLAN);
    split->OnChangeView(ID_ZR_VIEW_FRONT);
    zr::test::Settle(30);
    EXPECT_EQ(child.GetActiveView(), Frame(L::FRAME_FRONT)->View());
    EXPECT_FALSE(split->IsMaximized());
    EXPECT_EQ(split->GetChildFrame(0, 0), Frame(L::FRAME_FRONT));
    ExpectArrangement(L::Arrange(L::LAYOUT_13, L::FRAME_FRONT), false, "front in the big pane");
}

TEST_F(ZR4SplitWndTest, ABarReleaseStoresTheFractionsUnlessMaximised)
{
    Store("Layout22Vert1Pos", 0.4);
    split->RestoreSplitPos();
    ZR2SplitWnd& left = split->GetColumnSplitter(0);
    Activate(L::FRAME_FRONT);
    split->Maximize(false);
    Store("Layout22Vert1Pos", 0.125);
    left.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    left.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    EXPECT_DOUBLE_EQ(Stored("Layout22Vert1Pos"), 0.125);
    split->Normalize(false);
    zr::test::Settle(30);

    // A drag of the left column's bar down by 40 pixels stores the new fraction.
    const zr::test::SplitterProbe probe = zr::test::ProbeSplitter(left.m_pWxWindow);
    auto* bar = dynamic_cast<wxSplitterWindow*>(probe.places[0][0]->GetParent());
    ASSERT_NE(bar, nullptr);
    const int before = bar->GetSashPosition();
    const wxPoint start =
        bar->ClientToScreen(wxPoint(bar->GetClientSize().x / 2, before + bar->GetSashSize() / 2));
    wxUIActionSimulator sim;
    sim.MouseMove(start);
    zr::test::Settle(40);
    sim.MouseDown();
    zr::test::Settle(40);
    for (int step = 1; step <= 4; ++step)
    {
        sim.MouseMove(start + wxPoint(0, 10 * step));
        zr::test::Settle(30);
    }
    sim.MouseUp();
    zr::test::Settle(60);
    int cur = 0;
    int min = 0;
    left.GetRowInfo(0, cur, min);
    EXPECT_NEAR(cur, before + 40, 2);
    EXPECT_NEAR(Stored("Layout22Vert1Pos"), double(cur) / Client().cy, 1e-9);
    EXPECT_FALSE(left.IsLeftButtonDown());
    ExpectArrangement(L::Arrange(L::LAYOUT_22, L::FRAME_NONE), false, "after the drag");
}
// The views render an empty scene through the display's off-screen context.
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

class SceneView : public ZRBaseView
{
    DECLARE_DYNCREATE(SceneView)
};
IMPLEMENT_DYNCREATE(SceneView, ZRBaseView)

class ZR4SplitWndGLTest : public ZR4SplitWndTest
{
protected:
    void Prepare(CCreateContext& context) override
    {
        setenv("LP_NUM_THREADS", "2", 0);
        previousAnimation = ZRViewInfo::s_eAnimationMode;
        ZRViewInfo::s_eAnimationMode = ZRViewInfo::ANIMATION_OFF;
        background = ZRColorValues::m_Background;
        ZRColorValues::m_Background = ZRColor(1.0f, 0.0f, 0.0f, 1.0f);
        display = std::make_unique<ZRDisplayInterface>();
        display->GLInitialize();
        for (const RENDER_MODE mode : {1, 3, 4})
            display->CreateRenderer(mode);
        g_display = display.get();
        for (auto& pane : panes)
            pane.pViewClass = RUNTIME_CLASS(SceneView);
        context.m_pCurrentDoc = &document;
    }
    void Finish() override
    {
        g_display = nullptr;
        display->GLTerminate();
        display.reset();
        ZRColorValues::m_Background = background;
        ZRViewInfo::s_eAnimationMode = previousAnimation;
    }

    // The colour the view's paint draws at a client point (into a memory context: the screen
    // itself may be covered).
    static wxColour Drawn(ZRBaseView* view, int x, int y)
    {
        const wxSize size = view->m_pWxWindow->GetClientSize();
        wxBitmap picture(std::max(size.x, 1), std::max(size.y, 1), 24);
        {
            wxMemoryDC memory(picture);
            memory.SetBackground(*wxWHITE_BRUSH);
            memory.Clear();
            CDC dc(&memory);
            view->OnPrepareDC(&dc, nullptr);
            view->OnDraw(&dc);
            dc.m_pWxDC = nullptr;
        }
        const wxImage image = picture.ConvertToImage();
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }
    static bool IsRed(const wxColour& c)
    {
        return c.Red() > 200 && c.Green() < 60 && c.Blue() < 60;
    }
    static bool IsBlue(const wxColour& c)
    {
        return c.Blue() > 200 && c.Red() < 60 && c.Green() < 60;
    }

    std::unique_ptr<ZRDisplayInterface> display;
    SceneDocument document;
    ZRColor background;
    ZRViewInfo::EAnimationMode previousAnimation = ZRViewInfo::ANIMATION_ADAPTIVE;
};

TEST_F(ZR4SplitWndGLTest, WhileABarIsDraggedEveryViewShowsItsFrozenPicture)
{
    std::vector<ZRBaseView*> shown;
    for (int i = 0; i < 5; ++i)
    {
        ZRBaseView* view = Frame(i)->View();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->ViewInfo(), nullptr);
        if (Frame(i)->IsWindowVisible())
            shown.push_back(view);
    }
    ASSERT_EQ(shown.size(), 4u);
    for (ZRBaseView* view : shown)
        ASSERT_TRUE(IsRed(Drawn(view, 20, 20)));

    // The outer bar, dragged to the right.
    const zr::test::SplitterProbe probe = zr::test::ProbeSplitter(split->m_pWxWindow);
    ASSERT_EQ(probe.problem, "");
    auto* bar = dynamic_cast<wxSplitterWindow*>(probe.places[0][0]->GetParent());
    ASSERT_NE(bar, nullptr);
    const wxPoint start = bar->ClientToScreen(
        wxPoint(bar->GetSashPosition() + bar->GetSashSize() / 2, bar->GetClientSize().y / 2));
    wxUIActionSimulator sim;
    sim.MouseMove(start);
    zr::test::Settle(40);
    sim.MouseDown();
    zr::test::Settle(40);
    sim.MouseMove(start + wxPoint(15, 0));
    zr::test::Settle(40);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(Frame(i)->View()->IsFrozen()) << "frame " << i;
    // The scene turns blue, the views go on showing their red pictures.
    ZRColorValues::m_Background = ZRColor(0.0f, 0.0f, 1.0f, 1.0f);
    for (ZRBaseView* view : shown)
    {
        view->ViewInfo()->SetBmpDirtyFlag(true, false);
        view->Invalidate(TRUE);
    }
    sim.MouseMove(start + wxPoint(30, 0));
    zr::test::Settle(60);
    for (ZRBaseView* view : shown)
        EXPECT_TRUE(IsRed(Drawn(view, 20, 20)));
    sim.MouseUp();
    zr::test::Settle(60);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(Frame(i)->View()->IsFrozen()) << "frame " << i;
    for (ZRBaseView* view : shown)
    {
        view->Invalidate(TRUE);
        zr::test::Settle(30);
        EXPECT_TRUE(IsBlue(Drawn(view, 20, 20)));
    }
    EXPECT_NEAR(Stored("Layout22HorPos"), double(probe.columnWidths[0] + 30) / Client().cx, 0.01);
}
} // namespace fourview
