// Scope: a view painted in a window under Xvfb the way the application paints it: the plain
// picture first, the antialiased one from the window timer two seconds later, and a repaint of
// the unchanged view from its stored picture; and printing onto a memory DC standing in for a
// printer: the scaled page maths, the picture drawn onto the page, and the view restored.
#include "CDC.h"
#include "CWnd.h"
#include "MessageQueue.h"
#include "MsgApi.h"
#include "ZRColor.h"
#include "ZRDisplayInterface.h"
#include "ZREnumerator.h"
#include "ZRViewCanvas.h"
#include "ZRViewInfo.h"
#include "ZRViewPrintout.h"

#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>

namespace
{

// Runs the thread's messages and wx's events until done() or the time is up.
bool ViewRenderPumpUntil(const std::function<bool()>& done, int seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done() && std::chrono::steady_clock::now() < deadline)
    {
        MSG msg;
        while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessage(&msg);
        wxTheApp->ProcessPendingEvents();
        wxYield();
        wxMilliSleep(10);
    }
    return done();
}

// Counts its frames and draws a square whose edges fall inside pixels.
class SquareRenderer : public ZREnumerator
{
public:
    explicit SquareRenderer(ZRDisplayInterface* di) : ZREnumerator(di) {}
    void Enumerate() override
    {
        ++frames;
        InitEnumeration(GetDrawMode());
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
        glColor3d(1, 0, 0);
        glBegin(GL_QUADS);
        glVertex2d(-0.413 * scale, -0.377 * scale);
        glVertex2d(0.391 * scale, -0.377 * scale);
        glVertex2d(0.391 * scale, 0.402 * scale);
        glVertex2d(-0.413 * scale, 0.402 * scale);
        glEnd();
        CloseEnumeration(GetDrawMode());
    }
    int frames = 0;
    double scale = 1.0;
};

ZREnumerator* MakeSquareRenderer(ZRDisplayInterface* di)
{
    return new SquareRenderer(di);
}

class ViewRenderWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        quality = ZRDisplayInterface::m_nAntiAliasQuality;
        background = ZRColorValues::m_Background;
        ZRColorValues::m_Background = ZRColor(0.0f, 0.0f, 0.0f, 0.0f);
        aaMode = ZRDisplayInterface::m_eAntiAliasMode;
        di.GLInitialize();
        frame = new wxFrame(nullptr, wxID_ANY, "view", wxDefaultPosition, wxSize(200, 160));
        view = new ZRViewInfo(&wnd, &di, ZRViewInfo::VIEW_PLAN, 3);
        const auto former = ZRDisplayInterface::SetRendererClass(3, &MakeSquareRenderer);
        renderer = static_cast<SquareRenderer*>(di.CreateRenderer(3));
        ZRDisplayInterface::SetRendererClass(3, former);
        canvas = new zrdisplay::ViewCanvas(frame, view);
        frame->Show();
        ViewRenderPumpUntil([this] { return canvas->GetClientSize().x > 0 && canvas->IsShownOnScreen(); },
                            2);
        view->SetView(ZRPoint3D(0, 0, 0), -10.0, 10.0);
        view->SetViewArea(ZRRect(-1, -1, 1, 1), false);
    }
    void TearDown() override
    {
        frame->Destroy();
        ViewRenderPumpUntil([] { return wxTopLevelWindows.IsEmpty(); }, 2);
        delete view;
        ZRDisplayInterface::m_nAntiAliasQuality = quality;
        ZRDisplayInterface::m_eAntiAliasMode = aaMode;
        ZRColorValues::m_Background = background;
    }

    // The paint of the application's views.
    void Paint(ZRViewInfo::EAntialiasingMode mode)
    {
        ASSERT_TRUE(view->MakeCurrent());
        view->Render(nullptr, mode);
        glFinish();
        view->SwapBuffer();
        view->MakeNotCurrent();
        view->DrawSlaveViews();
    }

    // How many pixels of the shown picture are neither background nor square.
    int Greys()
    {
        const wxImage image = canvas->GetPicture().ConvertToImage();
        int n = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                n += image.GetRed(x, y) > 10 && image.GetRed(x, y) < 245;
        return n;
    }

    ZRDisplayInterface di;
    CWnd wnd;
    wxFrame* frame = nullptr;
    zrdisplay::ViewCanvas* canvas = nullptr;
    ZRViewInfo* view = nullptr;
    SquareRenderer* renderer = nullptr;
    int quality = 0;
    ZRColor background;
    EAntiAliasMode aaMode = ANTIALIAS_OFF;
};

TEST_F(ViewRenderWindowTest, TheTimerAntialiasesThePictureAndARepaintShowsItWithoutRendering)
{
    ZRDisplayInterface::m_eAntiAliasMode = ANTIALIAS_ALL;
    ZRDisplayInterface::m_nAntiAliasQuality = 2;
    Paint(ZRViewInfo::ANTIALIAS_LATER);
    EXPECT_EQ(renderer->frames, 1);
    EXPECT_EQ(Greys(), 0);
    ASSERT_TRUE(zr::MessageQueue::Current()->HasTimerProc(
        wnd.GetSafeHwnd(), reinterpret_cast<UINT_PTR>(view), &ZRViewInfo::AntialiasingTimerProc));

    const unsigned invalidations = view->GetInvalidateCount();
    ASSERT_TRUE(ViewRenderPumpUntil([this] { return renderer->frames == 5; }, 5));
    EXPECT_GT(view->GetInvalidateCount(), invalidations);
    EXPECT_GT(Greys(), 0);
    const wxImage antialiased = canvas->GetPicture().ConvertToImage();

    // The repaint the timer asked for shows the stored picture and sets no timer again.
    Paint(ZRViewInfo::ANTIALIAS_LATER);
    EXPECT_EQ(renderer->frames, 5);
    const wxImage shown = canvas->GetPicture().ConvertToImage();
    ASSERT_EQ(shown.GetWidth(), antialiased.GetWidth());
    EXPECT_EQ(0, std::memcmp(shown.GetData(), antialiased.GetData(),
                             static_cast<size_t>(shown.GetWidth()) * shown.GetHeight() * 3));
    EXPECT_FALSE(zr::MessageQueue::Current()->HasTimerProc(
        wnd.GetSafeHwnd(), reinterpret_cast<UINT_PTR>(view), &ZRViewInfo::AntialiasingTimerProc));
}

TEST_F(ViewRenderWindowTest, AScaledPrintShowsThePaperWidthOfViewUnitsAroundTheCentre)
{
    wxBitmap page(900, 1300);
    wxMemoryDC memory(page);
    memory.SetBackground(*wxWHITE_BRUSH);
    memory.Clear();
    CDC dc(&memory);
    double kx = 0, ky = 0;
    ZRViewInfo::GetPrinterPixelsPerCm(&dc, kx, ky);
    ASSERT_GT(kx, 0.0);
    ASSERT_GT(ky, 0.0);
    // A usable width of 20 cm and a height of 30 cm.
    const CRect printRect(0, 0, static_cast<int>(std::lround(20 * kx)),
                          static_cast<int>(std::lround(30 * ky)));
    view->SetScreenArea(ZRRect(0, 0, 200, 100));
    view->SetViewArea(ZRRect(-2000, -1000, 2000, 1000), false);
    const ZRRect before = view->GetViewArea();

    // 4000 units at 50 units per cm would need 80 cm: the middle 20 cm are printed.
    view->BeginPrint(&dc, 50.0, printRect, false);
    const ZRRect printed = view->GetViewArea();
    EXPECT_NEAR(printed.max.x - printed.min.x, 1000.0, 1000.0 * 0.01);
    EXPECT_NEAR(printed.min.x + printed.max.x, 0.0, 1e-6);
    EXPECT_NEAR(view->m_nPrintWidth, printRect.Width(), 1);
    EXPECT_EQ(view->m_nPrintX, 0);
    view->EndPrint(false);
    EXPECT_EQ(view->GetViewArea().min.x, before.min.x);
    EXPECT_EQ(view->GetScreenArea().max.x, 200.0);

    // A narrower area keeps its width and takes its share of the paper, centred on it.
    view->SetViewArea(ZRRect(-250, -125, 250, 125), false);
    view->BeginPrint(&dc, 50.0, printRect, false);
    EXPECT_NEAR(view->GetViewArea().max.x - view->GetViewArea().min.x, 500.0, 500.0 * 0.01);
    EXPECT_NEAR(view->m_nPrintWidth, printRect.Width() / 2, 1);
    EXPECT_NEAR(view->m_nPrintX, (printRect.Width() - view->m_nPrintWidth) / 2, 1);

    // The page gets the picture, rendered off screen.
    renderer->scale = 100.0;
    EXPECT_TRUE(view->Print(&dc, nullptr));
    // Printed pictures are antialiased at once.
    EXPECT_EQ(renderer->frames,
              ZRDisplayInterface::GLGetAntialiasPasses(ZRDisplayInterface::m_nAntiAliasQuality));
    EXPECT_FALSE(view->IsRenderToPBuffer());
    memory.SelectObject(wxNullBitmap);
    const wxImage image = page.ConvertToImage();
    const int cx = view->m_nPrintX + view->m_nPrintWidth / 2;
    const int cy = view->m_nPrintY + view->m_nPrintHeight / 2;
    EXPECT_EQ(image.GetRed(cx, cy), 255);
    EXPECT_EQ(image.GetGreen(cx, cy), 0);
    view->EndPrint(false);
    EXPECT_EQ(view->GetViewArea().max.x, 250.0);
}

TEST_F(ViewRenderWindowTest, APrintoutPrintsTheViewFittedOnItsPageAndRestoresIt)
{
    wxBitmap page(300, 400);
    wxMemoryDC memory(page);
    memory.SetBackground(*wxWHITE_BRUSH);
    memory.Clear();
    view->SetScreenArea(ZRRect(0, 0, 200, 100));
    view->SetViewArea(ZRRect(-2, -1, 2, 1), false);
    renderer->scale = 10.0;
    {
        zrdisplay::ViewPrintout printout(view, 0.0);
        printout.SetDC(&memory);
        EXPECT_TRUE(printout.HasPage(1));
        EXPECT_FALSE(printout.HasPage(2));
        EXPECT_TRUE(printout.OnPrintPage(1));
        // Fitted: the 2:1 picture takes the page's width, centred down the page.
        EXPECT_EQ(view->m_nPrintWidth, 300);
        EXPECT_EQ(view->m_nPrintHeight, 150);
        EXPECT_EQ(view->m_nPrintY, 125);
        printout.OnEndPrinting();
    }
    EXPECT_EQ(view->GetScreenArea().max.x, 200.0);
    EXPECT_EQ(view->GetViewArea().max.x, 2.0);
    memory.SelectObject(wxNullBitmap);
    const wxImage image = page.ConvertToImage();
    EXPECT_EQ(image.GetRed(150, 200), 255);
    EXPECT_EQ(image.GetGreen(150, 200), 0);
    // Above and below the picture the page keeps its paper.
    EXPECT_EQ(image.GetGreen(150, 50), 255);
}

} // namespace
