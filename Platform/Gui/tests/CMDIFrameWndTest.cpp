// Scope: the window stand-ins on wx (under Xvfb): message maps chained to the base class,
// the MDI frame's notebook and active child, views and their document, the status bar.
#include "CBCGPRibbonStatusBar.h"
#include "CDocument.h"
#include "CMDIChildWnd.h"
#include "CMDIFrameWnd.h"
#include "CView.h"
#include "WxTestEnvironment.h"

#include <wx/aui/auibook.h>
#include <wx/frame.h>
#include <wx/statusbr.h>

#include <string>
#include <vector>

namespace
{
const auto* const g_guiEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

std::vector<std::string> g_calls;

class BaseWnd : public CWnd
{
public:
    LRESULT OnFirst(WPARAM w, LPARAM) { return g_calls.emplace_back("base first"), LRESULT(w); }
    LRESULT OnSecond(WPARAM, LPARAM) { return g_calls.emplace_back("base second"), 2; }
    DECLARE_MESSAGE_MAP()
};

class DerivedWnd : public BaseWnd
{
public:
    LRESULT OnSecond(WPARAM, LPARAM) { return g_calls.emplace_back("derived second"), 20; }
    void OnClicked() { g_calls.emplace_back("clicked"); }
    DECLARE_MESSAGE_MAP()
};

class OrderView : public CView
{
public:
    explicit OrderView(std::string name) : m_name(std::move(name)) {}
    void OnDraw(CDC*) override { g_calls.push_back(m_name); }

private:
    std::string m_name;
};
} // namespace

BEGIN_MESSAGE_MAP(BaseWnd, CWnd)
ON_MESSAGE(WM_USER + 1, &BaseWnd::OnFirst)
ON_MESSAGE(WM_USER + 2, &BaseWnd::OnSecond)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(DerivedWnd, BaseWnd)
ON_MESSAGE(WM_USER + 2, &DerivedWnd::OnSecond)
ON_BN_CLICKED(77, &DerivedWnd::OnClicked)
END_MESSAGE_MAP()

TEST(MessageMap, DerivedEntriesComeFirstAndTheBaseMapAnswersTheRest)
{
    g_calls.clear();
    DerivedWnd wnd;
    ASSERT_TRUE(wnd.CreateHandle());
    EXPECT_EQ(wnd.SendMessage(WM_USER + 1, 5), 5);
    EXPECT_EQ(wnd.SendMessage(WM_USER + 2), 20);
    EXPECT_EQ(wnd.SendMessage(WM_COMMAND, MAKEWPARAM(77, BN_CLICKED)), 0);
    // Another notification of the same control, and an unknown message, find no handler.
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(77, 5));
    EXPECT_EQ(wnd.SendMessage(WM_USER + 3), 0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"base first", "derived second", "clicked"}));
}

TEST(MDIFrame, ChildrenArePagesAndTheSelectedOneIsActive)
{
    CMDIFrameWnd frame;
    ASSERT_TRUE(frame.Create("Frame"));
    frame.ShowWindow(SW_SHOW);
    EXPECT_EQ(frame.MDIGetActive(), nullptr);
    EXPECT_EQ(frame.GetActiveFrame(), &frame);

    CMDIChildWnd first;
    CMDIChildWnd second;
    ASSERT_TRUE(first.Create("First", &frame));
    ASSERT_TRUE(second.Create("Second", &frame));
    ASSERT_NE(frame.GetClientNotebook(), nullptr);
    EXPECT_EQ(frame.GetClientNotebook()->GetPageCount(), 2u);
    EXPECT_EQ(frame.MDIGetActive(), &second);

    frame.MDIActivate(&first);
    EXPECT_EQ(frame.MDIGetActive(), &first);
    EXPECT_EQ(frame.GetClientNotebook()->GetSelection(), 0);

    first.DestroyWindow();
    EXPECT_EQ(frame.GetClientNotebook()->GetPageCount(), 1u);
    EXPECT_EQ(frame.MDIGetActive(), &second);
    frame.DestroyWindow();
}

TEST(MDIFrame, ViewsOfTheActiveDocumentPaintThroughOnDraw)
{
    g_calls.clear();
    CMDIFrameWnd frame;
    ASSERT_TRUE(frame.Create("Frame"));
    frame.ShowWindow(SW_SHOW);
    CMDIChildWnd child;
    ASSERT_TRUE(child.Create("Child", &frame));
    CDocument document;
    OrderView one("one");
    OrderView two("two");
    ASSERT_TRUE(one.Create(&child, &document));
    ASSERT_TRUE(two.Create(&child, &document));
    EXPECT_EQ(child.GetActiveView(), &one);
    EXPECT_EQ(child.GetActiveDocument(), &document);
    POSITION pos = document.GetFirstViewPosition();
    EXPECT_EQ(document.GetNextView(pos), &one);
    EXPECT_EQ(document.GetNextView(pos), &two);
    EXPECT_EQ(pos, nullptr);

    ASSERT_TRUE(zr::test::WaitFor([] { return g_calls.size() >= 2; }));
    zr::test::Settle();
    g_calls.clear();
    two.Invalidate();
    ASSERT_TRUE(zr::test::WaitFor([] { return !g_calls.empty(); }));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"two"}));
    frame.DestroyWindow();
}

TEST(RibbonStatusBar, InformationShowsInTheFramesStatusBar)
{
    CFrameWnd frame;
    ASSERT_TRUE(frame.Create("Frame"));
    CBCGPRibbonStatusBar bar;
    ASSERT_TRUE(bar.Create(&frame));
    EXPECT_EQ(frame.GetMessageBar(), &bar);
    bar.SetInformation("Wall: 3");
    auto* wxBar = dynamic_cast<wxFrame*>(frame.m_pWxWindow)->GetStatusBar();
    ASSERT_NE(wxBar, nullptr);
    EXPECT_EQ(wxBar->GetStatusText(0), "Wall: 3");
    frame.DestroyWindow();
}
