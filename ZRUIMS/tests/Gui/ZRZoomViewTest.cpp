// Scope: the zoom view in a 400 x 400 window under Xvfb: content fitted with its proportions
// (and left as it was for sizes of nothing), box zoom (small boxes, a quarter box), wheel
// steps, full zoom, panning with the middle button, printing onto the whole page, the rubber
// box given up by a right click, and the cursors of the modes.
#include "CDC.h"
#include "CFrameWnd.h"
#include "CPrintInfo.h"
#include "ControlTypes.h"
#include "GdiWx.h"
#include "InputApi.h"
#include "WxTestEnvironment.h"
#include "ZRResourceTable.h"
#include "ZRZoomView.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace
{
const auto* const g_zoomEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

// The main program's zoom and pan cursors: stand-ins with the picture of the pan-drag cursor.
void RegisterCursorStandIns()
{
    static const zr::BinaryResource* drag = zr::FindBinaryResource("CURSOR", 2150);
    ASSERT_NE(drag, nullptr);
    static const zr::BinaryResource entries[] = {{"CURSOR", 2721, drag->data, drag->size},
                                                 {"CURSOR", 2151, drag->data, drag->size}};
    static const zr::BinaryResourceRegistration registration("ZRUIMSWindowTests", entries, 2);
}

class ZoomViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterCursorStandIns();
        ASSERT_TRUE(frame.Create("Zoom"));
        frame.m_pWxWindow->SetClientSize(400, 400);
        view = std::make_unique<ZRZoomView>();
        view->Create(&frame, nullptr);
        frame.ShowWindow(SW_SHOW);
        ASSERT_TRUE(zr::test::WaitFor(
            [&]
            {
                RECT rc{};
                view->GetClientRect(&rc);
                return rc.right == 400 && rc.bottom == 400 && view->m_pWxWindow->IsShownOnScreen();
            }));
    }
    void TearDown() override
    {
        view.reset();
        frame.DestroyWindow();
        zr::test::Settle(30);
    }

    CPoint Device(int x, int y)
    {
        POINT p{x, y};
        view->ViewLPtoDP(&p, 1);
        return CPoint(p);
    }
    void Mouse(UINT message, int x, int y, WPARAM keys = 0)
    {
        view->SendMessage(message, keys, MAKELPARAM(x, y));
    }
    void Wheel(short delta, int x, int y)
    {
        const wxPoint screen = view->m_pWxWindow->ClientToScreen(wxPoint(x, y));
        view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(delta)),
                          MAKELPARAM(screen.x, screen.y));
    }
    // The cursor the view shows over its client area.
    HCURSOR Cursor()
    {
        ::SetCursor(nullptr);
        view->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(view->GetSafeHwnd()),
                          MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        return ::SetCursor(nullptr);
    }
    int InvertedLines() { return zr::CountInvertedLines(view->m_pWxWindow); }

    CFrameWnd frame;
    std::unique_ptr<ZRZoomView> view;
};

TEST_F(ZoomViewTest, ContentFitsTheWindowWithItsProportionsAndEmptySizesChangeNothing)
{
    view->SetZoomSize(CRect(0, 0, 200, 100));
    EXPECT_EQ(view->GetViewportExt(), CSize(400, 200));
    EXPECT_EQ(view->GetViewportOrg(), CPoint(0, 100));
    EXPECT_EQ(view->GetBaseViewportExt(), CSize(400, 200));
    EXPECT_EQ(view->GetZoomFactor(), 1.0);
    EXPECT_EQ(Device(200, 100), CPoint(400, 300));

    view->SetZoomSize(CRect(10, 20, 110, 220));
    EXPECT_EQ(view->GetViewportExt(), CSize(200, 400));
    EXPECT_EQ(view->GetViewportOrg(), CPoint(100, 0));
    EXPECT_EQ(Device(10, 20), CPoint(100, 0));

    // No width or no height: no ratio to keep, the mapping stays.
    view->SetZoomSize(CRect(0, 0, 0, 100));
    view->SetZoomSize(CRect(5, 5, 50, 5));
    EXPECT_EQ(view->GetViewportExt(), CSize(200, 400));
    EXPECT_EQ(view->GetWindowExt(), CSize(100, 200));
    // A view without a window has no client area: nothing either.
    ZRZoomView bare;
    bare.SetZoomSize(CRect(0, 0, 200, 100));
    EXPECT_EQ(bare.GetViewportExt(), CSize(0, 0));
    EXPECT_EQ(bare.GetWindowExt(), CSize(0, 0));
    CDC dc;
    bare.OnPrepareDC(&dc, nullptr);
    POINT p{3, 4};
    dc.LPtoDP(&p);
    EXPECT_EQ(p.x, 3);
}

TEST_F(ZoomViewTest, BoxesZoomOntoThemselvesAndSmallOnesZoomAStepAboutTheirCentre)
{
    // Fine units (a fifth of a pixel) keep the whole-unit steps of the arithmetic below a
    // pixel.
    view->SetZoomSize(CRect(0, 0, 2000, 1000));
    // 6 x 6 pixels: a step of 1.25 that keeps the centre in place.
    CRect small(1000, 500, 1030, 530);
    const CPoint before = Device(1015, 515);
    EXPECT_TRUE(view->DoZoomIn(small));
    EXPECT_DOUBLE_EQ(view->GetZoomFactor(), 1.25);
    EXPECT_EQ(view->GetViewportExt(), CSize(500, 250));
    const CPoint after = Device(1015, 515);
    EXPECT_LE(std::abs(after.x - before.x), 1);
    EXPECT_LE(std::abs(after.y - before.y), 1);

    // At factor 2 a box of a quarter of the window's width and height zooms by 401 / 100 and
    // fills the window.
    view->SetZoomSize(CRect(0, 0, 2000, 1000));
    view->DoZoom(nullptr, 2.0);
    POINT corners[2] = {{150, 150}, {250, 250}};
    view->ViewDPtoLP(corners, 2);
    CRect quarter(corners[1].x, corners[1].y, corners[0].x, corners[0].y); // any corner order
    EXPECT_TRUE(view->DoZoomIn(quarter));
    EXPECT_NEAR(view->GetZoomFactor(), 8.0, 0.1);
    const CPoint topLeft = Device(corners[0].x, corners[0].y);
    const CPoint bottomRight = Device(corners[1].x, corners[1].y);
    EXPECT_NEAR(bottomRight.x - topLeft.x, 400, 5);
    EXPECT_NEAR(bottomRight.y - topLeft.y, 400, 5);
    EXPECT_NEAR((topLeft.x + bottomRight.x) / 2, 200, 3);
    EXPECT_NEAR((topLeft.y + bottomRight.y) / 2, 200, 3);

    // Full zoom fits the content again.
    EXPECT_TRUE(view->DoZoomFull());
    EXPECT_EQ(view->GetZoomFactor(), 1.0);
    EXPECT_EQ(view->GetViewportExt(), CSize(400, 200));
    EXPECT_EQ(view->GetViewportOrg(), CPoint(0, 100));
}

TEST_F(ZoomViewTest, WheelStepsForwardAndBackReturnToFactorOneAndNoTurnZoomsOut)
{
    view->SetZoomSize(CRect(0, 0, 2000, 1000));
    const CPoint origin = view->GetViewportOrg();
    const CPoint under = Device(700, 300);
    Wheel(120, 140, 160);
    Wheel(120, 140, 160);
    EXPECT_DOUBLE_EQ(view->GetZoomFactor(), 1.5625);
    // The point under the mouse stays where it was.
    EXPECT_LE(std::abs(Device(700, 300).x - under.x), 1);
    EXPECT_LE(std::abs(Device(700, 300).y - under.y), 1);
    Wheel(-120, 140, 160);
    Wheel(-120, 140, 160);
    EXPECT_NEAR(view->GetZoomFactor(), 1.0, 1e-12);
    EXPECT_LE(std::abs(view->GetViewportOrg().x - origin.x), 1);
    EXPECT_LE(std::abs(view->GetViewportOrg().y - origin.y), 1);
    Wheel(0, 140, 160);
    EXPECT_NEAR(view->GetZoomFactor(), 0.8, 1e-12);
}

TEST_F(ZoomViewTest, ThePrintRectangleFillsThePrintableAreaWhateverItsProportions)
{
    view->SetZoomSize(CRect(0, 0, 200, 100));
    view->SetPrintSize(CRect(10, 20, 110, 70));
    wxBitmap page(300, 500, 24);
    wxMemoryDC memory(page);
    CDC dc(&memory);
    dc.m_bPrinting = TRUE;
    CPrintInfo info;
    view->OnPrepareDC(&dc, &info);
    POINT corners[2] = {{10, 20}, {110, 70}};
    dc.LPtoDP(corners, 2);
    EXPECT_EQ(corners[0].x, 0);
    EXPECT_EQ(corners[0].y, 0);
    EXPECT_EQ(corners[1].x, 300);
    EXPECT_EQ(corners[1].y, 500);
    // Page 1 of an unknown count is the last.
    EXPECT_TRUE(info.m_bContinuePrinting);
    info.m_nCurPage = 2;
    view->OnPrepareDC(&dc, &info);
    EXPECT_FALSE(info.m_bContinuePrinting);
    dc.m_pWxDC = nullptr;
}

TEST_F(ZoomViewTest, ARightClickGivesUpTheBoxAndWindowZoomStaysForTheNext)
{
    view->SetZoomSize(CRect(0, 0, 200, 100));
    EXPECT_TRUE(view->DoZoomWindow());
    EXPECT_EQ(view->GetZoomMode(), ZRZoomView::ZoomWindow);
    Mouse(WM_LBUTTONDOWN, 50, 150, MK_LBUTTON);
    EXPECT_TRUE(view->IsTracking());
    EXPECT_EQ(::GetCapture(), view->GetSafeHwnd());
    Mouse(WM_MOUSEMOVE, 150, 250, MK_LBUTTON);
    EXPECT_EQ(InvertedLines(), 4);
    EXPECT_EQ(view->GetRubberBox(), CRect(25, 25, 75, 75));
    Mouse(WM_RBUTTONDOWN, 150, 250, MK_RBUTTON);
    EXPECT_FALSE(view->IsTracking());
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(InvertedLines(), 0);
    EXPECT_EQ(view->GetZoomMode(), ZRZoomView::ZoomWindow);
    EXPECT_EQ(view->GetZoomFactor(), 1.0);

    // The next box zooms and the mode ends.
    Mouse(WM_LBUTTONDOWN, 150, 150, MK_LBUTTON);
    Mouse(WM_MOUSEMOVE, 250, 250, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, 250, 250);
    EXPECT_FALSE(view->IsTracking());
    EXPECT_EQ(InvertedLines(), 0);
    EXPECT_NEAR(view->GetZoomFactor(), 4.01, 1e-9);
    EXPECT_EQ(view->GetZoomMode(), ZRZoomView::ZoomNone);
    // Without a drag a right click leaves the mode.
    view->DoZoomWindow();
    Mouse(WM_RBUTTONDOWN, 10, 10, MK_RBUTTON);
    EXPECT_EQ(view->GetZoomMode(), ZRZoomView::ZoomNone);
}

TEST_F(ZoomViewTest, TheMiddleButtonPansFromAnyModeAndTheCursorsFollowTheMode)
{
    view->SetZoomSize(CRect(0, 0, 200, 100));
    EXPECT_EQ(Cursor(), ::LoadCursor(nullptr, IDC_ARROW));
    view->DoZoomWindow();
    EXPECT_EQ(Cursor(), ::LoadCursor(nullptr, MAKEINTRESOURCE(IDC_ZR_ZOOM_CURSOR)));
    Mouse(WM_MBUTTONDOWN, 10, 10, MK_MBUTTON);
    EXPECT_EQ(view->GetZoomMode(), ZRZoomView::ZoomPan);
    EXPECT_EQ(Cursor(), ::LoadCursor(nullptr, MAKEINTRESOURCE(IDC_ZR_PAN_HAND_CURSOR)));
    Mouse(WM_MOUSEMOVE, 30, 15, MK_MBUTTON);
    Mouse(WM_MOUSEMOVE, 40, 5, MK_MBUTTON);
    EXPECT_EQ(view->GetViewportOrg(), CPoint(30, 95));
    Mouse(WM_MBUTTONUP, 40, 5);
    EXPECT_EQ(view->GetZoomMode(), ZRZoomView::ZoomNone);
    EXPECT_FALSE(view->IsTracking());
    EXPECT_EQ(::GetCapture(), nullptr);

    // Pan mode with the left button; an offset moves the origin at once.
    view->DoZoomPan();
    Mouse(WM_LBUTTONDOWN, 100, 100, MK_LBUTTON);
    Mouse(WM_MOUSEMOVE, 90, 100, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, 90, 100);
    EXPECT_EQ(view->GetViewportOrg(), CPoint(20, 95));
    EXPECT_EQ(view->GetZoomMode(), ZRZoomView::ZoomNone);
    view->DoZoomPan(CPoint(-20, 5));
    EXPECT_EQ(view->GetViewportOrg(), CPoint(0, 100));
    view->SaveMappings();
    view->SetMappings(CSize(10, 10), CPoint(1, 2));
    view->RestoreMappings();
    EXPECT_EQ(view->GetViewportExt(), CSize(400, 200));
    EXPECT_EQ(view->GetViewportOrg(), CPoint(0, 100));
    // Outside the client area the cursor is the window's default.
    EXPECT_EQ(view->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(view->GetSafeHwnd()),
                                MAKELPARAM(2, WM_MOUSEMOVE)),
              FALSE);
}
} // namespace
