// Scope: documents and views of the framework in the main window under Xvfb, rendered through
// the off-screen EGL context: an MDI child made by a multi-document template opens with a view
// that paints its picture, registers its event factory under its window and removes it when the
// child closes; a press activates the view; the zoom window command driven by a drag of toolkit
// mouse events zooms the view; a frozen view keeps drawing its still picture; a hidden
// perspective view asks the main window for its view command; the document repaints every view
// but the sender without telling them of an update; a new picture, painted or antialiased, lets
// the running tools draw over it. Input comes as toolkit events processed by
// wx rather than through the pointer of the display, which other tests may share.
#include "CCreateContext.h"
#include "CDC.h"
#include "CDocManager.h"
#include "CDocTemplate.h"
#include "CMDIChildWnd.h"
#include "ProcTestFakes.h"
#include "WxInput.h"
#include "WxTestEnvironment.h"
#include "ZRColor.h"
#include "ZRDisplayInterface.h"
#include "ZREvent.h"
#include "ZRViewFrame.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/timer.h>
#include <wx/window.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>

namespace
{
const auto* const g_viewEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);
} // namespace

namespace baseviewwx
{
// The display every document of the test shows: an empty scene drawn by the wire renderer.
ZRDisplayInterface* g_display = nullptr;
int g_views = 0;

class SceneDocument : public zr::test::TestDocument
{
    DECLARE_DYNCREATE(SceneDocument)

public:
    ZRBaseView* persp = nullptr;
    ZRDisplayInterface* DisplayInterface() override { return g_display; }
    ZRBaseView* PerspView() override { return persp; }
    // The work space the views show first.
    bool GetWorkSpaceViewRect(ZRViewInfo*, ZRRect& out) const override
    {
        out = ZRRect(0, 0, 1000, 500);
        return true;
    }
};

class SceneChild : public CMDIChildWnd
{
    DECLARE_DYNCREATE(SceneChild)
};

class SceneView : public ZRBaseView
{
    DECLARE_DYNCREATE(SceneView)

public:
    SceneView()
    {
        SetViewType(ZRViewInfo::VIEW_PLAN);
        ++g_views;
    }
    ~SceneView() override { --g_views; }
    int updates = 0;
    int paints = 0;
    void OnUpdate(CView*, LPARAM, CObject*) override { ++updates; }
    void OnDraw(CDC* pDC) override
    {
        ++paints;
        ZRBaseView::OnDraw(pDC);
    }
};

IMPLEMENT_DYNCREATE(SceneDocument, ZRBaseDocument)
IMPLEMENT_DYNCREATE(SceneChild, CMDIChildWnd)
IMPLEMENT_DYNCREATE(SceneView, ZRBaseView)

// Runs an action once from wx's loop after a delay.
class Later : public wxTimer
{
public:
    Later(int milliseconds, std::function<void()> action) : m_action(std::move(action))
    {
        StartOnce(milliseconds);
    }
    void Notify() override { m_action(); }

private:
    std::function<void()> m_action;
};

// Ends a modal wait that nothing else would end.
class Watchdog : public wxTimer
{
public:
    Watchdog() { StartOnce(8000); }
    void Notify() override { PostQuitMessage(-1); }
};

class BaseViewWxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setenv("LP_NUM_THREADS", "2", 0);
        g_views = 0;
        previousAnimation = ZRViewInfo::s_eAnimationMode;
        ZRViewInfo::s_eAnimationMode = ZRViewInfo::ANIMATION_OFF;
        background = ZRColorValues::m_Background;
        ZRColorValues::m_Background = ZRColor(1.0f, 0.0f, 0.0f, 1.0f);
        display = std::make_unique<ZRDisplayInterface>();
        display->GLInitialize();
        display->CreateRenderer(1);
        g_display = display.get();
        ASSERT_TRUE(zr::WxInput::Install());
        app = std::make_unique<zr::test::TestApp>();
        frame = std::make_unique<zr::test::TestFrame>();
        ASSERT_TRUE(frame->Create("Szene"));
        frame->m_pWxWindow->SetClientSize(420, 320);
        app->m_pMainWnd = frame.get();
        frame->ShowWindow(SW_SHOW);
        zr::test::Settle(150);
        manager.AddDocTemplate(new CMultiDocTemplate(200, RUNTIME_CLASS(SceneDocument),
                                                     RUNTIME_CLASS(SceneChild),
                                                     RUNTIME_CLASS(SceneView)));
    }
    void TearDown() override
    {
        app->GetProcManager().HookToolkitInput(false);
        manager.CloseAllDocuments(TRUE);
        app->m_pMainWnd = nullptr;
        frame->DestroyWindow();
        zr::test::Settle(50);
        frame.reset();
        app.reset();
        zr::WxInput::Uninstall();
        g_display = nullptr;
        display->GLTerminate();
        display.reset();
        ZRColorValues::m_Background = background;
        ZRViewInfo::s_eAnimationMode = previousAnimation;
    }

    // A new document with its view, shown and painted.
    SceneView* Open(SceneDocument** docOut = nullptr)
    {
        auto* doc = static_cast<SceneDocument*>(manager.OnFileNew());
        EXPECT_NE(doc, nullptr);
        if (doc == nullptr)
            return nullptr;
        POSITION pos = doc->GetFirstViewPosition();
        auto* view = static_cast<SceneView*>(doc->GetNextView(pos));
        EXPECT_TRUE(zr::test::WaitFor(
            [&]
            {
                return view->m_pWxWindow->IsShownOnScreen() && view->paints > 0 &&
                       view->ViewInfo()->GetViewArea().IsSet();
            }));
        if (docOut != nullptr)
            *docOut = doc;
        return view;
    }
    // The colour the view's paint draws at a client point: its drawing (OnDraw, as the paint
    // runs it) into a memory context of the window's size. The window itself is not read: on
    // a display shared with other tests another window may lie over it.
    static wxColour Drawn(SceneView* view, int x, int y)
    {
        const wxSize size = view->m_pWxWindow->GetClientSize();
        wxBitmap picture(size.x, size.y, 24);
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
    // A mouse event of the toolkit at a client point of the view's window, processed as the
    // toolkit processes it (the tool manager's filter sees it first).
    static void MouseEvent(SceneView* view, wxEventType type, int x, int y, bool leftDown)
    {
        wxMouseEvent event(type);
        event.SetEventObject(view->m_pWxWindow);
        event.SetId(view->m_pWxWindow->GetId());
        event.SetPosition(wxPoint(x, y));
        event.m_leftDown = leftDown;
        view->m_pWxWindow->GetEventHandler()->ProcessEvent(event);
    }
    static bool IsRed(const wxColour& c)
    {
        return c.Red() > 200 && c.Green() < 60 && c.Blue() < 60;
    }
    static bool IsBlue(const wxColour& c)
    {
        return c.Blue() > 200 && c.Red() < 60 && c.Green() < 60;
    }
    // Repaints the view and waits for the paint.
    static void Repaint(SceneView* view)
    {
        const int before = view->paints;
        view->Invalidate(TRUE);
        EXPECT_TRUE(zr::test::WaitFor([&] { return view->paints > before; }));
        zr::test::Settle(30);
    }

    std::unique_ptr<ZRDisplayInterface> display;
    std::unique_ptr<zr::test::TestApp> app;
    std::unique_ptr<zr::test::TestFrame> frame;
    CDocManager manager;
    ZRViewInfo::EAnimationMode previousAnimation = ZRViewInfo::ANIMATION_ADAPTIVE;
    ZRColor background;
};

TEST_F(BaseViewWxTest, ATemplatesViewPaintsRegistersItsFactoryAndUnregistersWhenItsChildCloses)
{
    SceneView* view = Open();
    ASSERT_NE(view, nullptr);
    ZRViewInfo* vi = view->ViewInfo();
    ASSERT_NE(vi, nullptr);
    EXPECT_EQ(vi->GetViewType(), ZRViewInfo::VIEW_PLAN);
    EXPECT_EQ(vi->GetRenderMode(), 1);
    // The first size fitted the work space with the margin.
    EXPECT_TRUE(view->IsZoomApplied());
    const HWND hwnd = view->GetSafeHwnd();
    EXPECT_EQ(app->GetProcManager().GetEventFactory(hwnd), view->GetEventFactory());
    EXPECT_EQ(app->GetActiveView(), view);
    // The view information's screen area is the window's client area.
    const wxSize client = view->m_pWxWindow->GetClientSize();
    EXPECT_EQ(vi->GetScreenArea().Width(), double(client.x));
    EXPECT_EQ(vi->GetScreenArea().Height(), double(client.y));
    // The picture shows the background of the empty scene.
    EXPECT_TRUE(IsRed(Drawn(view, client.x / 2, client.y / 2)));

    CMDIChildWnd* child = frame->MDIGetActive();
    ASSERT_NE(child, nullptr);
    child->DestroyWindow();
    EXPECT_EQ(app->GetProcManager().GetEventFactory(hwnd), nullptr);
    EXPECT_EQ(g_views, 0);
    EXPECT_EQ(app->GetActiveView(), nullptr);
    EXPECT_EQ(manager.GetOpenDocumentCount(), 0);
}

TEST_F(BaseViewWxTest, ANewPictureLetsTheRunningToolsDrawOverIt)
{
    SceneView* view = Open();
    ASSERT_NE(view, nullptr);
    zr::test::RecordingTool tool;
    std::vector<ZRViewInfo*> drawn;
    tool.onEvent = [&](const ZREvent& e)
    {
        if (const auto* draw = dynamic_cast<const ZREventDraw*>(&e))
            drawn.push_back(draw->m_pViewInfo);
        return false;
    };
    tool.Create();
    // A paint that renders (not one that shows a picture already presented) announces it.
    Drawn(view, 1, 1);
    Drawn(view, 1, 1);
    ASSERT_FALSE(drawn.empty());
    for (ZRViewInfo* vi : drawn)
        EXPECT_EQ(vi, view->ViewInfo());
    // So does the view information's own new picture (the antialias pass).
    const size_t painted = drawn.size();
    ASSERT_NE(ZRViewInfo::s_pfnNewPicture, nullptr);
    ZRViewInfo::s_pfnNewPicture(view->ViewInfo());
    ASSERT_EQ(drawn.size(), painted + 1);
    EXPECT_EQ(drawn.back(), view->ViewInfo());
    tool.Terminate();
}

TEST_F(BaseViewWxTest, APressActivatesTheView)
{
    SceneView* view = Open();
    ASSERT_NE(view, nullptr);
    app->SetActiveView(nullptr);
    MouseEvent(view, wxEVT_LEFT_DOWN, 40, 30, true);
    MouseEvent(view, wxEVT_LEFT_UP, 40, 30, false);
    EXPECT_EQ(app->GetActiveView(), view);
    EXPECT_EQ(app->GetProcManager().ViewInfo(), view->ViewInfo());
}

TEST_F(BaseViewWxTest, ZoomWindowDrivenByADragZoomsOntoTheRectangle)
{
    SceneDocument* doc = nullptr;
    SceneView* view = Open(&doc);
    ASSERT_NE(view, nullptr);
    ZRViewInfo* vi = view->ViewInfo();
    app->GetProcManager().HookToolkitInput(true);
    const wxPoint from(60, 50), to(160, 120);
    // Taken when the drag starts: the command's dialog bar, docked in the frame, may have
    // resized the view (and fitted its area again) by then.
    ZRRect before;
    ZRPoint2D a, b;
    Watchdog watchdog;
    // The drag comes from wx's loop while the command's tool waits for it.
    Later drag(50,
               [&]
               {
                   before = vi->GetViewArea();
                   a = vi->XFormPointScreen2View(ZRPoint2D(from.x, from.y));
                   b = vi->XFormPointScreen2View(ZRPoint2D(to.x, to.y));
                   MouseEvent(view, wxEVT_MOTION, from.x, from.y, false);
                   MouseEvent(view, wxEVT_LEFT_DOWN, from.x, from.y, true);
                   MouseEvent(view, wxEVT_MOTION, 110, 90, true);
                   MouseEvent(view, wxEVT_MOTION, to.x, to.y, true);
                   MouseEvent(view, wxEVT_LEFT_UP, to.x, to.y, false);
               });
    EXPECT_TRUE(view->OnCmdMsg(32903, CN_COMMAND, nullptr, nullptr));
    app->GetProcManager().HookToolkitInput(false);
    const ZRRect after = vi->GetViewArea();
    ASSERT_NE(after.Width(), before.Width());
    // The area is the dragged rectangle with 5 % on each side, widened to the window's
    // proportions about its centre.
    const double w = std::fabs(b.x - a.x), h = std::fabs(b.y - a.y);
    EXPECT_NEAR((after.min.x + after.max.x) / 2, (a.x + b.x) / 2, w * 0.02);
    EXPECT_NEAR((after.min.y + after.max.y) / 2, (a.y + b.y) / 2, h * 0.02);
    EXPECT_GE(after.Width(), w * 1.1 * 0.98);
    EXPECT_GE(after.Height(), h * 1.1 * 0.98);
    EXPECT_TRUE(after.Width() <= w * 1.1 * 1.02 || after.Height() <= h * 1.1 * 1.02);
    EXPECT_TRUE(app->GetProcManager().GetProcList().empty());
    // Zoom restore returns to the area before.
    view->SendMessage(WM_COMMAND, 32899);
    EXPECT_NEAR(vi->GetViewArea().min.x, before.min.x, 1e-6);
    EXPECT_NEAR(vi->GetViewArea().max.y, before.max.y, 1e-6);
}

TEST_F(BaseViewWxTest, AFrozenViewShowsItsStillPictureUntilItThaws)
{
    SceneView* view = Open();
    ASSERT_NE(view, nullptr);
    ZRViewInfo* vi = view->ViewInfo();
    Repaint(view);
    ASSERT_TRUE(IsRed(Drawn(view, 30, 30)));
    view->Freeze(true);
    ASSERT_TRUE(view->IsFrozen());
    EXPECT_FALSE(view->GetFrozenPicture().IsEmpty());

    // The scene's picture turns blue; the window keeps the frozen red.
    ZRColorValues::m_Background = ZRColor(0.0f, 0.0f, 1.0f, 1.0f);
    vi->SetBmpDirtyFlag(true, false);
    Repaint(view);
    EXPECT_TRUE(IsRed(Drawn(view, 30, 30)));
    view->OnRedrawView();
    zr::test::Settle(30);
    EXPECT_TRUE(IsRed(Drawn(view, 30, 30)));

    view->Freeze(false);
    EXPECT_FALSE(view->IsFrozen());
    Repaint(view);
    EXPECT_TRUE(IsBlue(Drawn(view, 30, 30)));
}

TEST_F(BaseViewWxTest, AHiddenPerspectiveViewAsksTheMainWindowForItsCommand)
{
    SceneDocument* doc = nullptr;
    SceneView* view = Open(&doc);
    ASSERT_NE(view, nullptr);
    doc->persp = view;
    view->ShowWindow(SW_HIDE);
    frame->messages.clear();
    app->SetActiveView(nullptr);
    view->SetActive();
    bool sent = false;
    for (const auto& m : frame->messages)
        sent = sent || (m.message == WM_COMMAND && LOWORD(m.wParam) == 32907);
    EXPECT_TRUE(sent);
    EXPECT_EQ(app->GetActiveView(), nullptr);
    doc->persp = nullptr;
}

TEST_F(BaseViewWxTest, UpdatingAllViewsRepaintsAllButTheSenderWithoutAnUpdate)
{
    SceneDocument* doc = nullptr;
    ASSERT_NE(Open(&doc), nullptr);
    // Two more views of the document side by side in a frame of their own.
    auto* holder = new CFrameWnd;
    holder->m_bAutoDelete = TRUE;
    ASSERT_TRUE(holder->Create("Zwei Ansichten"));
    holder->m_pWxWindow->SetClientSize(300, 300);
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(SceneView);
    context.m_pCurrentDoc = doc;
    auto* upper = static_cast<SceneView*>(holder->CreateView(&context));
    auto* lower = static_cast<SceneView*>(holder->CreateView(&context));
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(lower, nullptr);
    holder->InitialUpdateFrame(doc, TRUE);
    ASSERT_TRUE(zr::test::WaitFor([&] { return upper->paints > 0 && lower->paints > 0; }));
    zr::test::Settle(50);
    const int upperPaints = upper->paints;
    const int lowerPaints = lower->paints;
    // The first update was one (the framework's initial update).
    const int updates = upper->updates;
    ASSERT_EQ(lower->updates, updates);
    doc->UpdateAllViews(upper);
    zr::test::Settle(50);
    EXPECT_GT(lower->paints, lowerPaints);
    EXPECT_EQ(upper->paints, upperPaints);
    EXPECT_EQ(upper->updates, updates);
    EXPECT_EQ(lower->updates, updates);
    holder->DestroyWindow();
    zr::test::Settle(50);
}
} // namespace baseviewwx
