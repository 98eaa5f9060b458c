// Scope: the program's splitter under Xvfb: hiding, showing and transposing rows and columns
// (pane ids, widths, activation, refusals), SetActivePane outside docking panes, and bar
// tracking in dynamic mode driven by the toolkit's action simulator (tracking notifications
// per changed point, one at the release, none after a lost capture). After every change the
// arrangement is read back from the wx splitters themselves and compared with what the
// splitter reports.
#include "CFrameWnd.h"
#include "CStatic.h"
#include "CView.h"
#include "InputApi.h"
#include "Gui/ZRSplitterWnd.h"
#include "WxSplitterProbe.h"
#include "WxTestEnvironment.h"
#include "ZRLoadTimeState.h"

#include <wx/splitter.h>
#include <wx/uiaction.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
const auto* const g_splitterWxEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

class PaneView : public CView
{
public:
    void OnDraw(CDC*) override {}
};

// A window that records the splitter notifications it is sent, with the splitter's last
// tracking point at each.
class NotifyRecorder : public CStatic
{
public:
    struct Note
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        CPoint point;
    };
    std::vector<Note> notes;
    ZRSplitterWnd* splitter = nullptr;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == ZR_SPLITTERBAR_TRACKING || message == ZR_SPLITTERBAR_TRACKED)
            notes.push_back(Note{message, wParam, lParam,
                                 splitter != nullptr ? splitter->GetLastTrackPoint() : CPoint()});
        return CStatic::WindowProc(message, wParam, lParam);
    }
    int Count(UINT message) const
    {
        int n = 0;
        for (const Note& note : notes)
            n += note.message == message ? 1 : 0;
        return n;
    }
};

class ZRSplitterWndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create("Teiler"));
        frame.m_pWxWindow->SetClientSize(600, 400);
        frame.ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        splitter.reset();
        views.clear();
        frame.DestroyWindow();
        zr::test::Settle(20);
    }

    // A splitter of rows x cols view panes, each column (row) given its width (height) in
    // pixels as its ideal size, laid out.
    void Make(int rows, int cols, int maxRows, int maxCols)
    {
        splitter = std::make_unique<ZRSplitterWnd>();
        ASSERT_TRUE(splitter->CreateStatic(&frame, rows, cols, maxRows, maxCols));
        for (int r = 0; r < rows; ++r)
        {
            for (int c = 0; c < cols; ++c)
            {
                auto view = std::make_unique<PaneView>();
                ASSERT_TRUE(view->Create(&frame, nullptr, splitter.get(),
                                         UINT(splitter->IdFromRowCol(r, c)),
                                         WS_CHILD | WS_VISIBLE));
                views.push_back(std::move(view));
            }
        }
        for (int c = 0; c < cols; ++c)
            splitter->SetColumnInfo(c, 100 + 20 * c, 0);
        for (int r = 0; r < rows; ++r)
            splitter->SetRowInfo(r, 80 + 10 * r, 0);
        frame.m_pWxWindow->Layout();
        splitter->RecalcLayout();
        zr::test::Settle(50);
    }
    CView* View(int index) const { return views[std::size_t(index)].get(); }

    // What wx shows must be what the splitter reports: the same places, every pane's id that
    // of its place, and the current sizes the bar positions.
    void ExpectSplitterMatchesWx(const std::string& when)
    {
        SCOPED_TRACE(when);
        const zr::test::SplitterProbe probe = zr::test::ProbeSplitter(splitter->m_pWxWindow);
        ASSERT_EQ(probe.problem, "");
        ASSERT_EQ(probe.Rows(), splitter->GetRowCount());
        ASSERT_EQ(probe.Columns(), splitter->GetColumnCount());
        for (int r = 0; r < probe.Rows(); ++r)
        {
            for (int c = 0; c < probe.Columns(); ++c)
            {
                wxWindow* shown = probe.places[std::size_t(r)][std::size_t(c)];
                EXPECT_EQ(shown->GetId(), ZRSplitterWnd::RawIdFromRowCol(r, c))
                    << "place " << r << ", " << c;
                CWnd* pane = splitter->GetPane(r, c);
                EXPECT_TRUE(pane != nullptr && pane->m_pWxWindow == shown);
            }
        }
        for (int c = 0; c < probe.Columns(); ++c)
        {
            int cur = 0;
            int min = 0;
            splitter->GetColumnInfo(c, cur, min);
            EXPECT_EQ(cur, probe.columnWidths[std::size_t(c)]) << "column " << c;
        }
        for (int r = 0; r < probe.Rows(); ++r)
        {
            int cur = 0;
            int min = 0;
            splitter->GetRowInfo(r, cur, min);
            for (int c = 0; c < probe.Columns(); ++c)
                EXPECT_EQ(cur, probe.rowHeights[std::size_t(c)][std::size_t(r)])
                    << "row " << r << " in column " << c;
        }
    }

    CFrameWnd frame;
    std::unique_ptr<ZRSplitterWnd> splitter;
    std::vector<std::unique_ptr<PaneView>> views;
};

TEST_F(ZRSplitterWndTest, HidingAndShowingAColumnMovesIdsAndKeepsTheWidth)
{
    Make(1, 3, 1, 3);
    ExpectSplitterMatchesWx("made");
    int width = 0;
    int min = 0;
    splitter->GetColumnInfo(1, width, min);
    EXPECT_EQ(width, 120);

    ASSERT_TRUE(splitter->HideColumn(1));
    EXPECT_TRUE(splitter->IsColHidden(1));
    EXPECT_EQ(splitter->GetColumnCount(), 2);
    EXPECT_EQ(View(2)->GetDlgCtrlID(), splitter->IdFromRowCol(0, 1));
    EXPECT_EQ(View(1)->GetDlgCtrlID(), splitter->IdFromRowCol(0, 2));
    EXPECT_FALSE(View(1)->IsWindowVisible());
    ExpectSplitterMatchesWx("column 1 hidden");

    splitter->ShowColumn();
    EXPECT_EQ(splitter->GetHiddenCol(), -1);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(View(c)->GetDlgCtrlID(), splitter->IdFromRowCol(0, c));
    EXPECT_TRUE(View(1)->IsWindowVisible());
    splitter->GetColumnInfo(1, width, min);
    EXPECT_EQ(width, 120);
    ExpectSplitterMatchesWx("column 1 shown again");
    // Nothing hidden: showing changes nothing.
    splitter->ShowColumn();
    EXPECT_EQ(splitter->GetColumnCount(), 3);
}

TEST_F(ZRSplitterWndTest, ASecondHiddenColumnOrRowIsRefused)
{
    Make(2, 3, 2, 3);
    ASSERT_TRUE(splitter->HideColumn(0));
    EXPECT_FALSE(splitter->HideColumn(0));
    EXPECT_EQ(splitter->GetColumnCount(), 2);
    ASSERT_TRUE(splitter->HideRow(1));
    EXPECT_FALSE(splitter->HideRow(0));
    ExpectSplitterMatchesWx("a column and a row hidden");
    EXPECT_FALSE(splitter->HideColumn(5));
    splitter->ShowRow();
    splitter->ShowColumn();
    // Row-major order of the views: every pane is back at its place.
    for (int r = 0; r < 2; ++r)
    {
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(View(r * 3 + c)->GetDlgCtrlID(), splitter->IdFromRowCol(r, c));
    }
    ExpectSplitterMatchesWx("all shown again");
}

TEST_F(ZRSplitterWndTest, HidingTheActiveColumnActivatesTheNextOne)
{
    Make(1, 3, 1, 3);
    frame.SetActiveView(View(1));
    ASSERT_TRUE(splitter->HideColumn(1));
    EXPECT_EQ(frame.GetActiveView(), View(2));
    splitter->ShowColumn();
    // From the last column activation goes round to column 0.
    frame.SetActiveView(View(2));
    ASSERT_TRUE(splitter->HideColumn(2));
    EXPECT_EQ(frame.GetActiveView(), View(0));
    splitter->ShowColumn();
    // A column without the active pane leaves it.
    ASSERT_TRUE(splitter->HideColumn(1));
    EXPECT_EQ(frame.GetActiveView(), View(0));
}

TEST_F(ZRSplitterWndTest, HidingTheActiveRowActivatesTheNextOne)
{
    Make(3, 1, 3, 1);
    frame.SetActiveView(View(2));
    ASSERT_TRUE(splitter->HideRow(2));
    EXPECT_EQ(frame.GetActiveView(), View(0));
    EXPECT_EQ(View(2)->GetDlgCtrlID(), splitter->IdFromRowCol(2, 0));
    ExpectSplitterMatchesWx("row 2 hidden");
    splitter->ShowRow();
    int height = 0;
    int min = 0;
    splitter->GetRowInfo(1, height, min);
    EXPECT_EQ(height, 90);
    ExpectSplitterMatchesWx("row 2 shown");
}

TEST_F(ZRSplitterWndTest, TransposeNeedsEqualMaxima)
{
    Make(2, 1, 2, 1);
    EXPECT_FALSE(splitter->Transpose());
    EXPECT_EQ(splitter->GetRowCount(), 2);
    EXPECT_EQ(View(1)->GetDlgCtrlID(), splitter->IdFromRowCol(1, 0));
    TearDown();
    SetUp();
    Make(2, 1, 2, 2);
    ASSERT_TRUE(splitter->Transpose());
    EXPECT_EQ(splitter->GetRowCount(), 1);
    EXPECT_EQ(splitter->GetColumnCount(), 2);
    EXPECT_EQ(View(1)->GetDlgCtrlID(), splitter->IdFromRowCol(0, 1));
    ExpectSplitterMatchesWx("transposed");
}

TEST_F(ZRSplitterWndTest, TransposingCarriesAHiddenRowOver)
{
    Make(2, 2, 2, 2);
    ASSERT_TRUE(splitter->HideRow(0));
    ASSERT_TRUE(splitter->Transpose());
    EXPECT_EQ(splitter->GetHiddenCol(), 0);
    EXPECT_EQ(splitter->GetHiddenRow(), -1);
    ExpectSplitterMatchesWx("transposed with a hidden row");
    splitter->ShowColumn();
    // (r, c) became (c, r): view of (1, 0) is at (0, 1).
    EXPECT_EQ(View(2)->GetDlgCtrlID(), splitter->IdFromRowCol(0, 1));
    EXPECT_EQ(View(1)->GetDlgCtrlID(), splitter->IdFromRowCol(1, 0));
    ExpectSplitterMatchesWx("transposed and shown");
}

TEST_F(ZRSplitterWndTest, SetPaneParksThePaneBeforeAndSetActivePaneLeavesTheFocus)
{
    Make(1, 2, 1, 2);
    PaneView other;
    ASSERT_TRUE(other.Create(&frame, nullptr, &frame, 42, WS_CHILD | WS_VISIBLE));
    splitter->SetPane(0, 1, &other);
    EXPECT_EQ(View(1)->GetDlgCtrlID(), SPLITTER_PARKED_PANE_ID);
    EXPECT_FALSE(View(1)->IsWindowVisible());
    EXPECT_EQ(other.GetParent(), splitter.get());
    splitter->RecalcLayout();
    ExpectSplitterMatchesWx("pane replaced");

    View(0)->SetFocus();
    zr::test::Settle(30);
    const HWND focus = ::GetFocus();
    splitter->SetActivePane(0, 1);
    splitter->SetActivePane(0, 1, &other);
    zr::test::Settle(30);
    EXPECT_EQ(::GetFocus(), focus);
    other.DestroyWindow();
}

TEST_F(ZRSplitterWndTest, ResizingKeepsTheReportedSizesTrue)
{
    Make(2, 2, 2, 2);
    frame.m_pWxWindow->SetClientSize(450, 300);
    zr::test::Settle(50);
    splitter->RecalcLayout();
    ExpectSplitterMatchesWx("smaller frame");
}

class ZRSplitterTrackTest : public ZRSplitterWndTest
{
protected:
    // The screen point in the middle of the column bar.
    wxPoint BarPoint()
    {
        wxSplitterWindow* bar = nullptr;
        for (wxWindow* child : splitter->m_pWxWindow->GetChildren())
        {
            if (child->IsShown() && dynamic_cast<wxSplitterWindow*>(child) != nullptr)
                bar = static_cast<wxSplitterWindow*>(child);
        }
        EXPECT_NE(bar, nullptr);
        if (bar == nullptr)
            return wxPoint();
        this->bar = bar;
        return bar->ClientToScreen(
            wxPoint(bar->GetSashPosition() + bar->GetSashSize() / 2, bar->GetClientSize().y / 2));
    }
    wxSplitterWindow* bar = nullptr;
    NotifyRecorder recorder;
};

TEST_F(ZRSplitterTrackTest, DynamicDragNotifiesEachChangedPointAndTheRelease)
{
    Make(1, 2, 1, 2);
    splitter->SetDynamic(TRUE);
    ASSERT_TRUE(recorder.Create("", WS_CHILD, RECT{0, 0, 1, 1}, &frame, 77));
    recorder.splitter = splitter.get();
    splitter->SetNotifyWnd(&recorder);

    wxUIActionSimulator sim;
    const wxPoint start = BarPoint();
    sim.MouseMove(start);
    zr::test::Settle(50);
    sim.MouseDown();
    zr::test::Settle(50);
    for (int step = 1; step <= 6; ++step)
    {
        sim.MouseMove(start + wxPoint(10 * step, 0));
        zr::test::Settle(30);
        // Live: the panes follow the bar at once.
        int width = 0;
        int min = 0;
        splitter->GetColumnInfo(0, width, min);
        EXPECT_EQ(width, bar->GetSashPosition()) << "step " << step;
    }
    // The same point again changes nothing.
    sim.MouseMove(start + wxPoint(60, 0));
    zr::test::Settle(30);
    sim.MouseUp();
    zr::test::Settle(50);

    ASSERT_FALSE(recorder.notes.empty());
    EXPECT_EQ(recorder.Count(ZR_SPLITTERBAR_TRACKED), 1);
    EXPECT_EQ(recorder.notes.back().message, ZR_SPLITTERBAR_TRACKED);
    EXPECT_GE(recorder.Count(ZR_SPLITTERBAR_TRACKING), 1);
    EXPECT_LE(recorder.Count(ZR_SPLITTERBAR_TRACKING), 6);
    for (std::size_t i = 0; i < recorder.notes.size(); ++i)
    {
        const auto& note = recorder.notes[i];
        EXPECT_EQ(note.wParam, WPARAM(splitter.get()));
        EXPECT_EQ(note.lParam, 0);
        if (i > 0 && note.message == ZR_SPLITTERBAR_TRACKING)
        {
            EXPECT_NE(note.point, recorder.notes[i - 1].point) << "note " << i;
        }
    }
    EXPECT_FALSE(splitter->IsTracking());
    int width = 0;
    int min = 0;
    splitter->GetColumnInfo(0, width, min);
    EXPECT_NEAR(width, 100 + 60, 2);
    ExpectSplitterMatchesWx("after the drag");
}

TEST_F(ZRSplitterTrackTest, AReleaseAfterTheCaptureWasLostSendsNothing)
{
    Make(1, 2, 1, 2);
    splitter->SetDynamic(TRUE);
    ASSERT_TRUE(recorder.Create("", WS_CHILD, RECT{0, 0, 1, 1}, &frame, 77));
    splitter->SetNotifyWnd(&recorder);

    wxUIActionSimulator sim;
    const wxPoint start = BarPoint();
    sim.MouseMove(start);
    zr::test::Settle(50);
    sim.MouseDown();
    zr::test::Settle(50);
    sim.MouseMove(start + wxPoint(20, 0));
    zr::test::Settle(50);
    ASSERT_TRUE(splitter->IsTracking());
    // Another program takes the mouse away.
    if (bar->HasCapture())
        bar->ReleaseMouse();
    wxMouseCaptureLostEvent lost(bar->GetId());
    lost.SetEventObject(bar);
    bar->GetEventHandler()->ProcessEvent(lost);
    EXPECT_FALSE(splitter->IsTracking());
    recorder.notes.clear();
    // The release outside the splitter.
    sim.MouseMove(frame.m_pWxWindow->ClientToScreen(wxPoint(590, 390)));
    zr::test::Settle(30);
    sim.MouseUp();
    zr::test::Settle(50);
    EXPECT_EQ(recorder.Count(ZR_SPLITTERBAR_TRACKED), 0);
    EXPECT_EQ(recorder.Count(ZR_SPLITTERBAR_TRACKING), 0);
    ExpectSplitterMatchesWx("after the lost drag");
}
TEST_F(ZRSplitterTrackTest, ARowBarDraggedInOneColumnMovesInEveryColumn)
{
    for (const BOOL dynamic : {TRUE, FALSE})
    {
        SCOPED_TRACE(dynamic ? "dynamic" : "with the tracker line");
        Make(2, 2, 2, 2);
        splitter->SetDynamic(dynamic);
        // The row bar of the left column, dragged 30 pixels down.
        const zr::test::SplitterProbe before = zr::test::ProbeSplitter(splitter->m_pWxWindow);
        ASSERT_EQ(before.problem, "");
        auto* rowBar = dynamic_cast<wxSplitterWindow*>(before.places[0][0]->GetParent());
        ASSERT_NE(rowBar, nullptr);
        const wxPoint start = rowBar->ClientToScreen(wxPoint(
            rowBar->GetClientSize().x / 2, rowBar->GetSashPosition() + rowBar->GetSashSize() / 2));
        wxUIActionSimulator sim;
        sim.MouseMove(start);
        zr::test::Settle(40);
        sim.MouseDown();
        zr::test::Settle(40);
        for (int step = 1; step <= 3; ++step)
        {
            sim.MouseMove(start + wxPoint(0, 10 * step));
            zr::test::Settle(30);
        }
        sim.MouseUp();
        zr::test::Settle(60);
        int height = 0;
        int min = 0;
        splitter->GetRowInfo(0, height, min);
        EXPECT_NEAR(height, before.rowHeights[0][0] + 30, 2);
        ExpectSplitterMatchesWx("after the row bar's drag");
        TearDown();
        SetUp();
    }
}
} // namespace
