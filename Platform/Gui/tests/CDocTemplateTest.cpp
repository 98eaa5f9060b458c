// Scope: documents with their MDI children and views made from run-time classes by a
// multi-document template and the document manager (the first update, the untitled names,
// what deletes itself when the child closes or the document cannot start); frames telling the
// views they activate; a button press asking the window whether it activates before the press
// reaches its map, and the mouse, wheel and size messages of the window link.
#include "CDocManager.h"
#include "CDocTemplate.h"
#include "CDocument.h"
#include "CMDIChildWnd.h"
#include "CMDIFrameWnd.h"
#include "CView.h"
#include "CWinApp.h"
#include "ControlTypes.h"
#include "WxTestEnvironment.h"
#include "WxWindowLink.h"

#include <wx/aui/auibook.h>
#include <wx/frame.h>

#include <string>
#include <vector>

namespace
{
const auto* const g_templateEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);
} // namespace

namespace templatetest
{
// What the template's classes live through.
struct Census
{
    int documents = 0;
    int frames = 0;
    int views = 0;
    int initialUpdates = 0;
    bool refuseNew = false;
};
Census g_census;

class TemplateDocument : public CDocument
{
    DECLARE_DYNCREATE(TemplateDocument)

public:
    TemplateDocument() { ++g_census.documents; }
    ~TemplateDocument() override { --g_census.documents; }
    BOOL OnNewDocument() override
    {
        return g_census.refuseNew ? FALSE : CDocument::OnNewDocument();
    }
};

class TemplateFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(TemplateFrame)

public:
    TemplateFrame() { ++g_census.frames; }
    ~TemplateFrame() override { --g_census.frames; }
};

class TemplateView : public CView
{
    DECLARE_DYNCREATE(TemplateView)

public:
    TemplateView() { ++g_census.views; }
    ~TemplateView() override { --g_census.views; }
    void OnDraw(CDC*) override {}
    void OnInitialUpdate() override
    {
        ++g_census.initialUpdates;
        CView::OnInitialUpdate();
    }
};

IMPLEMENT_DYNCREATE(TemplateDocument, CDocument)
IMPLEMENT_DYNCREATE(TemplateFrame, CMDIChildWnd)
IMPLEMENT_DYNCREATE(TemplateView, CView)

class DocTemplateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_census = Census{};
        ASSERT_TRUE(main.Create("Main"));
        main.ShowWindow(SW_SHOW);
        app.m_pMainWnd = &main;
    }
    void TearDown() override
    {
        app.m_pMainWnd = nullptr;
        main.DestroyWindow();
        zr::test::Settle(30);
    }

    static CMultiDocTemplate* MakeTemplate()
    {
        return new CMultiDocTemplate(100, RUNTIME_CLASS(TemplateDocument),
                                     RUNTIME_CLASS(TemplateFrame), RUNTIME_CLASS(TemplateView));
    }
    static CView* FirstView(CDocument* doc)
    {
        POSITION pos = doc->GetFirstViewPosition();
        return doc->GetNextView(pos);
    }
    int Pages() const { return int(main.GetClientNotebook()->GetPageCount()); }

    CWinApp app;
    CMDIFrameWnd main;
};

TEST_F(DocTemplateTest, FileNewOpensADocumentInAChildThatTakesItAlongWhenItCloses)
{
    CDocManager manager;
    CMultiDocTemplate* docTemplate = MakeTemplate();
    manager.AddDocTemplate(docTemplate);
    manager.AddDocTemplate(docTemplate);
    EXPECT_EQ(manager.GetDocTemplateCount(), 1);

    CDocument* doc = manager.OnFileNew();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(g_census.documents, 1);
    EXPECT_EQ(g_census.frames, 1);
    EXPECT_EQ(g_census.views, 1);
    EXPECT_EQ(g_census.initialUpdates, 1);
    EXPECT_STREQ(doc->GetTitle(), "Dokument1");
    EXPECT_EQ(doc->GetDocTemplate(), docTemplate);
    EXPECT_EQ(manager.GetOpenDocumentCount(), 1);
    CView* view = FirstView(doc);
    ASSERT_NE(view, nullptr);
    CMDIChildWnd* child = main.MDIGetActive();
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->IsKindOf(RUNTIME_CLASS(TemplateFrame)));
    EXPECT_EQ(view->GetParentFrame(), child);
    EXPECT_EQ(child->GetActiveView(), view);
    EXPECT_EQ(view->GetParent(), child);
    EXPECT_EQ(Pages(), 1);

    // Closing the child deletes the view, the frame and with the last view the document.
    child->DestroyWindow();
    EXPECT_EQ(g_census.views, 0);
    EXPECT_EQ(g_census.frames, 0);
    EXPECT_EQ(g_census.documents, 0);
    EXPECT_EQ(manager.GetOpenDocumentCount(), 0);
    EXPECT_EQ(Pages(), 0);

    // The next untitled document counts on; the manager closes what is left when it goes.
    doc = manager.OnFileNew();
    ASSERT_NE(doc, nullptr);
    EXPECT_STREQ(doc->GetTitle(), "Dokument2");
    manager.CloseAllDocuments(FALSE);
    EXPECT_EQ(g_census.documents, 0);
    EXPECT_EQ(g_census.frames, 0);
    EXPECT_EQ(Pages(), 0);
}

TEST_F(DocTemplateTest, ADocumentThatCannotStartLeavesNothingBehind)
{
    CDocManager manager;
    manager.AddDocTemplate(MakeTemplate());
    g_census.refuseNew = true;
    EXPECT_EQ(manager.OnFileNew(), nullptr);
    EXPECT_EQ(g_census.documents, 0);
    EXPECT_EQ(g_census.frames, 0);
    EXPECT_EQ(g_census.views, 0);
    EXPECT_EQ(Pages(), 0);

    // Without an MDI main window there is no frame to open the document in.
    g_census.refuseNew = false;
    app.m_pMainWnd = nullptr;
    EXPECT_EQ(manager.OnFileNew(), nullptr);
    EXPECT_EQ(g_census.documents, 0);
    app.m_pMainWnd = &main;

    // An empty manager makes nothing; one that goes closes its documents.
    CDocManager empty;
    EXPECT_EQ(empty.OnFileNew(), nullptr);
    {
        CDocManager scoped;
        scoped.AddDocTemplate(MakeTemplate());
        ASSERT_NE(scoped.OnFileNew(), nullptr);
        EXPECT_EQ(g_census.documents, 1);
    }
    EXPECT_EQ(g_census.documents, 0);
    EXPECT_EQ(g_census.views, 0);
}

// Writes down the activations it hears of.
class ActivationView : public CView
{
public:
    ActivationView(std::string name, std::vector<std::string>& log)
        : m_name(std::move(name)), m_log(log)
    {
    }
    void OnDraw(CDC*) override {}
    void OnActivateView(BOOL bActivate, CView*, CView*) override
    {
        m_log.push_back(m_name + (bActivate ? " on" : " off"));
    }

private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

TEST(FrameActivation, TheViewBeforeHearsFirstAndNothingIsToldTwiceOrWithoutNotification)
{
    std::vector<std::string> log;
    CFrameWnd frame;
    ActivationView a("a", log), b("b", log);
    a.Create(&frame, nullptr);
    b.Create(&frame, nullptr);
    // The first view made became active without a word.
    EXPECT_EQ(frame.GetActiveView(), &a);
    EXPECT_TRUE(log.empty());
    frame.SetActiveView(&b);
    frame.SetActiveView(&b);
    frame.SetActiveView(&a, FALSE);
    frame.SetActiveView(&b);
    EXPECT_EQ(log, (std::vector<std::string>{"a off", "b on", "a off", "b on"}));
    EXPECT_EQ(frame.GetFrameViews(), (std::vector<CView*>{&a, &b}));
}

// Answers WM_MOUSEACTIVATE as told and writes down the messages it gets.
class MouseWnd : public CWnd
{
public:
    int answer = MA_ACTIVATE;
    std::vector<std::string> log;

    int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
    {
        log.push_back("activate " + std::string(pDesktopWnd != nullptr ? "top" : "none") + " " +
                      std::to_string(nHitTest) + " " + std::to_string(message));
        return answer;
    }
    void OnLButtonDown(UINT, CPoint p) { Note("left", p); }
    void OnRButtonDown(UINT, CPoint p) { Note("right", p); }
    void OnMouseMove(UINT flags, CPoint p) { Note("move " + std::to_string(flags), p); }
    BOOL OnMouseWheel(UINT, short delta, CPoint p)
    {
        Note("wheel " + std::to_string(delta), p);
        return TRUE;
    }
    void OnSize(UINT, int cx, int cy)
    {
        log.push_back("size " + std::to_string(cx) + "x" + std::to_string(cy));
    }
    void Note(const std::string& what, CPoint p)
    {
        log.push_back(what + " " + std::to_string(p.x) + "," + std::to_string(p.y));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MouseWnd, CWnd)
ON_WM_MOUSEACTIVATE()
ON_WM_LBUTTONDOWN()
ON_WM_RBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_MOUSEWHEEL()
ON_WM_SIZE()
END_MESSAGE_MAP()

TEST(WindowLinkMouse, APressAsksForActivationFirstAndAnEatingAnswerDropsIt)
{
    CFrameWnd frame;
    ASSERT_TRUE(frame.Create("Mouse"));
    auto* window = new wxWindow(frame.m_pWxWindow, wxID_ANY, wxPoint(0, 0), wxSize(100, 80));
    MouseWnd wnd;
    zr::AttachWxWindow(&wnd, window);
    frame.ShowWindow(SW_SHOW);
    zr::test::Settle(100);
    auto send = [&](wxEventType type, int x, int y, int rotation = 0)
    {
        wxMouseEvent event(type);
        event.SetEventObject(window);
        event.SetPosition(wxPoint(x, y));
        event.m_wheelRotation = rotation;
        event.m_wheelDelta = 120;
        window->GetEventHandler()->ProcessEvent(event);
    };
    wnd.log.clear();
    send(wxEVT_LEFT_DOWN, 5, 6);
    send(wxEVT_RIGHT_DOWN, 7, 8);
    send(wxEVT_MOTION, 9, 10);
    wnd.answer = MA_NOACTIVATEANDEAT;
    send(wxEVT_LEFT_DOWN, 11, 12);
    send(wxEVT_RIGHT_DOWN, 13, 14);
    send(wxEVT_MOUSEWHEEL, 15, 16, -240);
    const wxPoint screen = window->ClientToScreen(wxPoint(15, 16));
    const std::vector<std::string> expected{
        "activate top 1 513",
        "left 5,6",
        "activate top 1 516",
        "right 7,8",
        "move 0 9,10",
        "activate top 1 513",
        "activate top 1 516",
        "wheel -240 " + std::to_string(screen.x) + "," + std::to_string(screen.y)};
    EXPECT_EQ(wnd.log, expected);

    wnd.log.clear();
    window->SetSize(60, 40);
    zr::test::Settle(50);
    EXPECT_EQ(wnd.log, std::vector<std::string>{"size 60x40"});
    zr::DestroyWxWindow(&wnd);
    frame.DestroyWindow();
    zr::test::Settle(30);
}
} // namespace templatetest
