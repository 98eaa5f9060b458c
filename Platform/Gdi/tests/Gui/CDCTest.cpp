// Scope: the device context's mapping of logical units (checked against wx's own mapping for
// the mappings wx can express), its saved states, drawing through the mapping with solid and
// dashed pens, lines inverted over a window and taken away by drawing them again, what it
// tells of its device, and the desktop's cursors.
#include "CDC.h"
#include "GdiWx.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <chrono>
#include <functional>

namespace
{
class GdiWxEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        static char name[] = "PlatformGdiWindowTests";
        static char* argv[] = {name, nullptr};
        int argc = 1;
        wxApp::SetInstance(new wxApp);
        ASSERT_TRUE(wxEntryStart(argc, argv));
        wxTheApp->CallOnInit();
    }
    void TearDown() override { wxEntryCleanup(); }
};
const auto* const g_gdiEnvironment = ::testing::AddGlobalTestEnvironment(new GdiWxEnvironment);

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

// A white bitmap of the size with a device context over it.
class Page
{
public:
    Page(int w, int h) : m_bitmap(w, h, 24)
    {
        m_memory.SelectObject(m_bitmap);
        m_memory.SetBackground(*wxWHITE_BRUSH);
        m_memory.Clear();
        dc.m_pWxDC = &m_memory;
    }
    ~Page() { dc.m_pWxDC = nullptr; }
    wxImage Picture()
    {
        m_memory.SelectObject(wxNullBitmap);
        wxImage image = m_bitmap.ConvertToImage();
        m_memory.SelectObject(m_bitmap);
        return image;
    }
    wxMemoryDC& Wx() { return m_memory; }

    CDC dc;

private:
    wxBitmap m_bitmap;
    wxMemoryDC m_memory;
};

bool IsBlack(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) < 64 && image.GetGreen(x, y) < 64 && image.GetBlue(x, y) < 64;
}

struct Mapping
{
    POINT windowOrg;
    SIZE windowExt;
    POINT viewportOrg;
    SIZE viewportExt;
};

void Apply(CDC& dc, const Mapping& m)
{
    EXPECT_EQ(dc.SetMapMode(MM_ANISOTROPIC), MM_TEXT);
    dc.SetWindowExt(m.windowExt);
    dc.SetViewportExt(m.viewportExt);
    dc.SetWindowOrg(m.windowOrg);
    dc.SetViewportOrg(m.viewportOrg);
}

TEST(CDCMapping, LogicalAndDevicePointsAgreeWithWxForPositiveScales)
{
    const Mapping mappings[] = {
        {{0, 0}, {1, 1}, {0, 0}, {1, 1}},
        {{10, 20}, {200, 100}, {5, 7}, {400, 200}},
        {{-50, 30}, {300, 300}, {0, 0}, {100, 100}},
        {{0, 0}, {7, 3}, {13, -4}, {5, 11}},
        {{1000, -2000}, {2970, 2100}, {12, 100}, {389, 275}},
    };
    const POINT points[] = {{0, 0}, {1, 1},    {-3, 7},      {123, -45},    {1000, 999},
                            {3, 2}, {-17, -5}, {2970, 2100}, {1001, -1999}, {4, 1}};
    Page page(10, 10);
    for (const Mapping& m : mappings)
    {
        CDC dc;
        Apply(dc, m);
        wxMemoryDC& wx = page.Wx();
        wx.SetMapMode(wxMM_TEXT);
        wx.SetLogicalOrigin(m.windowOrg.x, m.windowOrg.y);
        wx.SetDeviceOrigin(m.viewportOrg.x, m.viewportOrg.y);
        wx.SetUserScale(double(m.viewportExt.cx) / m.windowExt.cx,
                        double(m.viewportExt.cy) / m.windowExt.cy);
        for (const POINT& p : points)
        {
            POINT ours = p;
            dc.LPtoDP(&ours);
            const wxPoint theirs = wx.LogicalToDevice(wxPoint(p.x, p.y));
            EXPECT_EQ(ours.x, theirs.x) << m.windowExt.cx << " " << p.x << "," << p.y;
            EXPECT_EQ(ours.y, theirs.y) << m.windowExt.cx << " " << p.x << "," << p.y;
            POINT back = p;
            dc.DPtoLP(&back);
            const wxPoint logical = wx.DeviceToLogical(wxPoint(p.x, p.y));
            EXPECT_EQ(back.x, logical.x) << m.windowExt.cx << " " << p.x << "," << p.y;
            EXPECT_EQ(back.y, logical.y) << m.windowExt.cx << " " << p.x << "," << p.y;
        }
        wx.SetLogicalOrigin(0, 0);
        wx.SetDeviceOrigin(0, 0);
        wx.SetUserScale(1.0, 1.0);
    }
}

TEST(CDCMapping, TextModeShiftsByTheOriginsAndBadExtentsAreRefused)
{
    CDC dc;
    EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
    // Extents are ignored in MM_TEXT.
    dc.SetWindowExt(10, 10);
    dc.SetViewportExt(50, 20);
    EXPECT_EQ(dc.GetWindowExt(), CSize(1, 1));
    dc.SetWindowOrg(5, -5);
    dc.SetViewportOrg(100, 200);
    POINT p{7, 8};
    dc.LPtoDP(&p);
    EXPECT_EQ(p.x, 102);
    EXPECT_EQ(p.y, 213);

    EXPECT_EQ(dc.SetMapMode(42), 0);
    EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(10, 20);
    dc.SetViewportExt(30, 40);
    // A zero extent would divide by zero: the extent before stays.
    EXPECT_EQ(dc.SetWindowExt(0, 5), CSize(10, 20));
    EXPECT_EQ(dc.SetViewportExt(7, 0), CSize(30, 40));
    EXPECT_EQ(dc.GetWindowExt(), CSize(10, 20));
    EXPECT_EQ(dc.GetViewportExt(), CSize(30, 40));
    // Negative extents flip the axis.
    dc.SetViewportExt(30, -40);
    dc.SetWindowOrg(0, 0);
    dc.SetViewportOrg(0, 100);
    RECT r{0, 0, 10, 20};
    dc.LPtoDP(&r);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 100);
    EXPECT_EQ(r.right, 30);
    EXPECT_EQ(r.bottom, 60);
    dc.DPtoLP(&r);
    EXPECT_EQ(r.bottom, 20);
}

TEST(CDCState, SavedLevelsComeBackAndDropTheLaterOnes)
{
    CDC dc;
    CPen dashed(PS_DASH, 1, RGB(0, 0, 0));
    EXPECT_EQ(dc.SaveDC(), 1);
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(2, 2);
    dc.SetViewportExt(4, 4);
    dc.SetROP2(R2_NOT);
    dc.SelectObject(&dashed);
    dc.SetTextColor(RGB(1, 2, 3));
    dc.MoveTo(3, 4);
    EXPECT_EQ(dc.SaveDC(), 2);
    dc.SetViewportOrg(10, 10);
    EXPECT_EQ(dc.SaveDC(), 3);
    dc.SetROP2(R2_COPYPEN);

    // -1 is the last level saved.
    EXPECT_TRUE(dc.RestoreDC(-1));
    EXPECT_EQ(dc.GetROP2(), R2_NOT);
    EXPECT_EQ(dc.GetViewportOrg(), CPoint(10, 10));
    // Level 1 also drops level 2.
    EXPECT_TRUE(dc.RestoreDC(1));
    EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
    EXPECT_EQ(dc.GetROP2(), R2_COPYPEN);
    EXPECT_EQ(dc.GetCurrentPen(), nullptr);
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetCurrentPosition().x, 0);
    EXPECT_FALSE(dc.RestoreDC(2));
    EXPECT_FALSE(dc.RestoreDC(-1));
    EXPECT_FALSE(dc.RestoreDC(0));
    EXPECT_EQ(dc.SetROP2(99), 0);
}

TEST(CDCDrawing, LinesAndRectanglesPassThroughTheMapping)
{
    Page page(60, 60);
    CDC& dc = page.dc;
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(10, 10);
    dc.SetViewportExt(50, 50);
    dc.SetViewportOrg(5, 5);
    CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    dc.SelectObject(&black);
    dc.MoveTo(0, 0);
    dc.LineTo(10, 0);
    RECT r{0, 2, 2, 4};
    dc.FillSolidRect(&r, RGB(0, 0, 0));
    const wxImage image = page.Picture();
    EXPECT_TRUE(IsBlack(image, 5, 5));
    EXPECT_TRUE(IsBlack(image, 54, 5));
    EXPECT_FALSE(IsBlack(image, 55, 5)); // the end point is left out
    EXPECT_FALSE(IsBlack(image, 30, 6));
    EXPECT_TRUE(IsBlack(image, 5, 15));
    EXPECT_TRUE(IsBlack(image, 14, 24));
    EXPECT_FALSE(IsBlack(image, 15, 24));
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 60);
    EXPECT_EQ(dc.GetDeviceCaps(VERTRES), 60);
    EXPECT_EQ(dc.GetDeviceCaps(12345), 0);
}

TEST(CDCDrawing, DashedPensLeaveGapsAndInvertingWithoutAWindowDrawsBlack)
{
    Page page(80, 20);
    CDC& dc = page.dc;
    CPen dashed(PS_DASH, 1, RGB(255, 0, 0));
    dc.SelectObject(&dashed);
    // Inverting on a page without a window: the black of an inverted light page.
    dc.SetROP2(R2_NOT);
    dc.MoveTo(0, 10);
    dc.LineTo(80, 10);
    const wxImage image = page.Picture();
    int black = 0;
    for (int x = 0; x < 80; ++x)
        black += IsBlack(image, x, 10);
    EXPECT_GT(black, 20);
    EXPECT_LT(black, 75);

    CPen none(PS_NULL, 1, 0);
    dc.SetROP2(R2_COPYPEN);
    dc.SelectObject(&none);
    dc.MoveTo(0, 5);
    dc.LineTo(80, 5);
    EXPECT_FALSE(IsBlack(page.Picture(), 40, 5));
}

TEST(CDCInvert, ALineDrawnTwiceOverAWindowIsTakenAway)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "invert", wxDefaultPosition, wxSize(200, 150));
    auto* window = new wxWindow(frame, wxID_ANY);
    // The window's paint: white contents, the inverted lines on top (as the window layer
    // paints the windows of window objects). Each paint is drawn again into a picture that the
    // test reads: on a display shared with other tests another window may lie over this one.
    int paints = 0;
    wxImage painted;
    window->Bind(wxEVT_PAINT,
                 [&](wxPaintEvent&)
                 {
                     wxPaintDC dc(window);
                     dc.SetBackground(*wxWHITE_BRUSH);
                     dc.Clear();
                     zr::DrawInvertedLines(window, dc);
                     const wxSize size = window->GetClientSize();
                     wxBitmap copy(size.x, size.y, 24);
                     {
                         wxMemoryDC memory(copy);
                         memory.SetBackground(*wxWHITE_BRUSH);
                         memory.Clear();
                         zr::DrawInvertedLines(window, memory);
                     }
                     painted = copy.ConvertToImage();
                     ++paints;
                 });
    frame->Show();
    ASSERT_TRUE(PumpUntil([&] { return window->IsShownOnScreen() && paints > 0; }));
    auto drawBox = [&]
    {
        wxClientDC client(window);
        CDC dc(&client);
        const int saved = dc.SaveDC();
        CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
        dc.SelectObject(&pen);
        dc.SetROP2(R2_NOT);
        dc.MoveTo(20, 20);
        dc.LineTo(120, 20);
        dc.LineTo(120, 80);
        dc.LineTo(20, 80);
        dc.LineTo(20, 20);
        // Restoring the state ends the batch: the window repaints with its lines.
        const int before = paints;
        dc.RestoreDC(saved);
        dc.m_pWxDC = nullptr;
        EXPECT_TRUE(PumpUntil([&] { return paints > before; }));
    };
    auto paintedBlack = [&](int x, int y) { return IsBlack(painted, x, y); };
    drawBox();
    EXPECT_EQ(zr::CountInvertedLines(window), 4);
    EXPECT_TRUE(paintedBlack(60, 20));
    EXPECT_TRUE(paintedBlack(120, 50));
    EXPECT_FALSE(paintedBlack(60, 50));
    drawBox();
    EXPECT_EQ(zr::CountInvertedLines(window), 0);
    EXPECT_FALSE(paintedBlack(60, 20));
    EXPECT_FALSE(paintedBlack(120, 50));
    frame->Destroy();
    PumpUntil([] { return wxTopLevelWindows.IsEmpty(); });
}

TEST(GdiCursors, TheDesktopsCursorsComeWithANullInstance)
{
    const HCURSOR cross = LoadCursor(nullptr, IDC_CROSS);
    ASSERT_NE(cross, nullptr);
    EXPECT_EQ(zr::StockCursorOf(cross), 32515u);
    EXPECT_EQ(LoadCursor(nullptr, IDC_CROSS), cross);
    EXPECT_EQ(zr::CursorImageOf(cross), nullptr);
    EXPECT_TRUE(zr::ToWxCursor(cross).IsOk());
    EXPECT_EQ(zr::StockCursorOf(LoadCursor(nullptr, IDC_ARROW)), 32512u);
    EXPECT_EQ(zr::StockCursorOf(nullptr), 0u);
}
} // namespace
