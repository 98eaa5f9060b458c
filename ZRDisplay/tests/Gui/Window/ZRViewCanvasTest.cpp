// Scope: a view shown in a window under Xvfb: it makes its context current, a swap copies its
// picture to the window, an exposure repaints from that copy without rendering, a resize
// re-makes the picture at the new screen area, and a view with a window object of its own
// takes its screen area from that window and invalidates through it.
#include "CWnd.h"
#include "ZRDisplayInterface.h"
#include "ZRViewCanvas.h"
#include "ZRViewInfo.h"

#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/rawbmp.h>

#include <chrono>
#include <cstdlib>
#include <functional>

namespace
{

// Starts wx once for the program; Mesa's rasteriser threads are fixed.
class ViewCanvasWxEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        setenv("LP_NUM_THREADS", "2", 0);
        static char name[] = "ZRDisplayWindowTests";
        static char* argv[] = {name, nullptr};
        int argc = 1;
        wxApp::SetInstance(new wxApp);
        ASSERT_TRUE(wxEntryStart(argc, argv));
        wxTheApp->CallOnInit();
    }
    void TearDown() override { wxEntryCleanup(); }
};
const auto* const g_viewCanvasEnvironment =
    ::testing::AddGlobalTestEnvironment(new ViewCanvasWxEnvironment);

// Runs wx's pending events until done() or two seconds have passed.
bool PumpUntil(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done() && std::chrono::steady_clock::now() < deadline)
    {
        wxTheApp->ProcessPendingEvents();
        wxYield();
        wxMilliSleep(5);
    }
    return done();
}

class ViewCanvasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "view", wxDefaultPosition, wxSize(240, 180));
        view = new ZRViewInfo(ViewWindow(), &di, ZRViewInfo::VIEW_PLAN, 4);
        canvas = new zrdisplay::ViewCanvas(frame, view);
        frame->Show();
        PumpUntil([this] { return canvas->GetClientSize().x > 0 && canvas->IsShownOnScreen(); });
    }
    void TearDown() override
    {
        frame->Destroy();
        PumpUntil([] { return wxTopLevelWindows.IsEmpty(); });
        delete view;
    }

    // The view's window object: none here, so the view reaches the canvas directly.
    virtual CWnd* ViewWindow() { return nullptr; }

    // The renderer: clears the view's picture with a colour.
    void Render(float r, float g, float b)
    {
        ++renders;
        ASSERT_TRUE(view->MakeCurrent());
        glClearColor(r, g, b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glFinish();
        view->SwapBuffer();
        view->MakeNotCurrent();
    }

    wxColour PictureAt(int x, int y)
    {
        wxImage image = canvas->GetPicture().ConvertToImage();
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }

    ZRDisplayInterface di;
    wxFrame* frame = nullptr;
    zrdisplay::ViewCanvas* canvas = nullptr;
    ZRViewInfo* view = nullptr;
    int renders = 0;
};

TEST_F(ViewCanvasTest, TheViewMakesItsContextCurrentWithTheCanvasSize)
{
    const wxSize size = canvas->GetClientSize();
    ASSERT_GT(size.x, 0);
    EXPECT_EQ(view->GetCanvasLink(), canvas);
    ASSERT_TRUE(view->MakeCurrent());
    std::vector<unsigned char> rgba;
    int w = 0, h = 0;
    EXPECT_TRUE(view->ReadPicture(rgba, w, h));
    EXPECT_EQ(w, size.x);
    EXPECT_EQ(h, size.y);
    view->MakeNotCurrent();
}

TEST_F(ViewCanvasTest, AnExposureRepaintsFromThePictureWithoutRendering)
{
    Render(0.0f, 0.0f, 1.0f);
    ASSERT_TRUE(canvas->GetPicture().IsOk());
    EXPECT_EQ(PictureAt(3, 3), wxColour(0, 0, 255));
    // The swap's repaint (GTK paints at its next frame).
    ASSERT_TRUE(PumpUntil([&] { return canvas->GetPaintCount() > 0; }));
    const unsigned paints = canvas->GetPaintCount();

    // An exposure: the window is repainted, nothing is rendered.
    canvas->Refresh(false);
    ASSERT_TRUE(PumpUntil([&] { return canvas->GetPaintCount() > paints; }));
    EXPECT_EQ(renders, 1);
    EXPECT_EQ(PictureAt(3, 3), wxColour(0, 0, 255));
}

TEST_F(ViewCanvasTest, AResizeRemakesThePictureAtTheNewScreenArea)
{
    Render(1.0f, 0.0f, 0.0f);
    canvas->SetSize(wxSize(100, 60));
    ASSERT_TRUE(PumpUntil([&] { return canvas->GetClientSize() == wxSize(100, 60); }));
    const ZRRect& sa = view->GetScreenArea();
    EXPECT_EQ(sa.Width(), 100.0);
    EXPECT_EQ(sa.Height(), 60.0);
    EXPECT_TRUE(view->IsBmpDirty());
    ASSERT_TRUE(view->MakeCurrent());
    std::vector<unsigned char> rgba;
    int w = 0, h = 0;
    EXPECT_TRUE(view->ReadPicture(rgba, w, h));
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 60);
    view->MakeNotCurrent();
}

TEST_F(ViewCanvasTest, AViewWithoutAWindowKeepsItsScreenAreaOnClientRect)
{
    view->SetScreenArea(ZRRect(0, 0, 20, 10));
    view->SetScreenAreaToClientRect();
    EXPECT_EQ(view->GetScreenArea().Width(), 20.0);
    EXPECT_EQ(view->GetScreenArea().Height(), 10.0);
}

TEST_F(ViewCanvasTest, AWindowThatOutlivesItsViewKeepsItsLastPicture)
{
    Render(0.0f, 1.0f, 0.0f);
    delete view;
    view = nullptr;
    EXPECT_EQ(canvas->GetView(), nullptr);
    canvas->SetSize(wxSize(90, 50));
    canvas->Refresh(false);
    const unsigned paints = canvas->GetPaintCount();
    EXPECT_TRUE(PumpUntil([&] { return canvas->GetPaintCount() > paints; }));
    EXPECT_EQ(PictureAt(1, 1), wxColour(0, 255, 0));
}

// The same view with a window object of its own, which the canvas becomes.
class JoinedViewCanvasTest : public ViewCanvasTest
{
protected:
    CWnd* ViewWindow() override { return &wnd; }
    CWnd wnd;
};

TEST_F(JoinedViewCanvasTest, TheScreenAreaIsTheWindowsClientRect)
{
    ASSERT_EQ(wnd.m_pWxWindow, canvas);
    RECT rc{};
    ASSERT_TRUE(wnd.GetClientRect(&rc));
    const wxSize size = canvas->GetClientSize();
    EXPECT_EQ(rc.left, 0);
    EXPECT_EQ(rc.top, 0);
    EXPECT_EQ(rc.right, size.x);
    EXPECT_EQ(rc.bottom, size.y);

    view->SetScreenArea(ZRRect(0, 0, 20, 10));
    view->SetScreenAreaToClientRect();
    EXPECT_EQ(view->GetScreenArea().Width(), static_cast<double>(size.x));
    EXPECT_EQ(view->GetScreenArea().Height(), static_cast<double>(size.y));

    canvas->SetSize(wxSize(120, 70));
    ASSERT_TRUE(PumpUntil([&] { return canvas->GetClientSize() == wxSize(120, 70); }));
    EXPECT_EQ(view->GetScreenArea().Width(), 120.0);
    EXPECT_EQ(view->GetScreenArea().Height(), 70.0);
}

TEST_F(JoinedViewCanvasTest, AnInvalidationRepaintsThroughTheWindowWithoutRendering)
{
    Render(1.0f, 1.0f, 0.0f);
    ASSERT_TRUE(PumpUntil([&] { return canvas->GetPaintCount() > 0; }));
    const unsigned paints = canvas->GetPaintCount();
    const unsigned invalidations = view->GetInvalidateCount();
    // A grid change invalidates the view's window; with the canvas link cut only the window
    // object can carry the request.
    view->SetCanvasLink(nullptr);
    view->SetGridParameter(ZRPoint2D(1, 1), 50.0, ZRAngle());
    view->SetCanvasLink(canvas);
    EXPECT_EQ(view->GetInvalidateCount(), invalidations + 1);
    ASSERT_TRUE(PumpUntil([&] { return canvas->GetPaintCount() > paints; }));
    EXPECT_EQ(renders, 1);
    EXPECT_EQ(PictureAt(2, 2), wxColour(255, 255, 0));
}

TEST_F(JoinedViewCanvasTest, AViewGoneLetsGoOfItsWindow)
{
    delete view;
    view = nullptr;
    EXPECT_EQ(wnd.m_pWxWindow, nullptr);
    RECT rc{};
    EXPECT_FALSE(wnd.GetClientRect(&rc));
}

} // namespace
