// Scope: the navigation keypad on a tool's dialog bar under Xvfb: its layout in the client
// area, the arrow regions against their analytic area, clicks and dial drags as tool events,
// digits passed to the numeric field, keys shown on the buttons, captions of region buttons.
#include "AfxMessageBox.h"
#include "CString.h"
#include "ProcTestFakes.h"
#include "UimsTestFixture.h"
#include "WxTestEnvironment.h"
#include "ZRResourceTable.h"
#include "Gui/ZRProcDrawing.h"
#include "Gui/ZRProcEdit.h"
#include "Gui/ZRProcNaviControl.h"

#include <wx/uiaction.h>
#include <wx/window.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace zr_navi_test
{
const auto* const g_naviWxEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

constexpr UINT kNaviLayout = 29982;

const char kNaviLayoutText[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxPanel" name="29982">
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem"><object class="wxTextCtrl" name="101"/></object>
      <object class="sizeritem"><object class="wxPanel" name="120"><size>160,100</size></object></object>
    </object>
  </object>
</resource>
)";

const zr::BinaryResource kNaviLayoutResource{
    "DIALOG", kNaviLayout, reinterpret_cast<const unsigned char*>(kNaviLayoutText),
    sizeof kNaviLayoutText - 1};
const zr::BinaryResourceRegistration g_naviLayouts("ZRProcNaviTests", &kNaviLayoutResource, 1);

int g_beeps = 0;
void CountBeep(unsigned frequency, unsigned milliseconds)
{
    if (frequency == 100 && milliseconds == 5)
        ++g_beeps;
}

class NaviTool : public ZRProcBase
{
public:
    std::vector<std::string> events;

    bool OnEventChar(const ZREventChar& e) override
    {
        events.push_back("char " + std::to_string(e.m_nChar));
        return true;
    }
    bool OnEventKeyDown(const ZREventKeyDown& e) override
    {
        events.push_back("keydown " + std::to_string(e.m_nChar));
        return true;
    }
    bool OnEventNotify(const ZREventNotify& e) override
    {
        events.push_back("notify " + std::to_string(e.m_nCode) + " " + std::to_string(e.m_nValue));
        return true;
    }
};

class ZRProcNaviControlTest : public zr::test::UimsFixture
{
protected:
    void SetUp() override
    {
        zr::test::UimsFixture::SetUp();
        zr::InputBackend::Install(nullptr);
        app = std::make_unique<zr::test::TestApp>();
        frame = std::make_unique<zr::test::TestFrame>();
        ASSERT_TRUE(frame->Create("Werkzeug"));
        // Room for the docked tool pane at its full width.
        frame->m_pWxWindow->SetClientSize(1000, 900);
        app->m_pMainWnd = frame.get();
        tool = std::make_unique<NaviTool>();
        tool->Create();
        tool->SetDisplay(kNaviLayout, SW_SHOW);
        ASSERT_TRUE(tool->IsDisplayOn());
        edit = new ZRProcEdit(21, 0, 0, ZRProcControlBase::kNone, 1, 0, 1, 1, 2, 0, nullptr, 0);
        ASSERT_TRUE(tool->SubClass(101, edit));
        navi = new ZRProcNaviControl(101, true, true, true);
        ASSERT_TRUE(tool->SubClass(120, navi));
        ZRDialerControl::SetBeepHook(&CountBeep);
        g_beeps = 0;
    }

    void TearDown() override
    {
        ZRDialerControl::SetBeepHook(nullptr);
        tool.reset();
        app->m_pMainWnd = nullptr;
        frame->DestroyWindow();
        frame.reset();
        app.reset();
        zr::test::Settle(20);
        zr::test::UimsFixture::TearDown();
    }

    // A click (down and up) at a point of the keypad's client area.
    void Click(POINT down, POINT up)
    {
        Mouse(wxEVT_LEFT_DOWN, down);
        Mouse(wxEVT_LEFT_UP, up);
    }
    void Mouse(wxEventType type, POINT at)
    {
        wxMouseEvent event(type);
        event.SetEventObject(navi->m_pWxWindow);
        event.SetPosition(wxPoint(at.x, at.y));
        navi->m_pWxWindow->GetEventHandler()->ProcessEvent(event);
    }
    POINT Centre(int dx, int dy) const
    {
        const CPoint c = navi->GetCenter();
        return POINT{c.x + dx, c.y + dy};
    }

    std::unique_ptr<zr::test::TestApp> app;
    std::unique_ptr<zr::test::TestFrame> frame;
    std::unique_ptr<NaviTool> tool;
    ZRProcEdit* edit = nullptr;
    ZRProcNaviControl* navi = nullptr;
};

TEST_F(ZRProcNaviControlTest, LayoutTakesTheSmallerSideAndCentres)
{
    const wxSize client = navi->m_pWxWindow->GetClientSize();
    ASSERT_EQ(client, wxSize(160, 100));
    EXPECT_EQ(navi->GetDiameter(), 100);
    EXPECT_EQ(navi->GetCenter(), CPoint(80, 50));

    // Each part where it belongs, and nowhere else.
    struct Case
    {
        int dx, dy;
        UINT id;
    };
    const Case cases[] = {{0, 40, 1202}, {0, -40, 1200}, {-40, 0, 1201}, {40, 0, 1203},
                          {0, 0, 1204},  {30, 30, 1205}, {0, 17, 1205}};
    for (const Case& c : cases)
    {
        const POINT at = Centre(c.dx, c.dy);
        for (UINT id = 1200; id <= 1205; ++id)
        {
            const ZRRegionControl* part =
                id == 1205 ? static_cast<ZRRegionControl*>(&navi->GetDial()) : navi->GetButton(id);
            EXPECT_EQ(part->HitTest(at), id == c.id) << c.dx << "," << c.dy << " part " << id;
        }
    }

    // The angle through the tool's values, in degrees modulo 360.
    const double degrees = 450.0;
    ASSERT_TRUE(tool->SetValues(120, &degrees, PROC_DOUBLE));
    EXPECT_DOUBLE_EQ(navi->GetAngle().Rad(), M_PI / 2);
    double back = 0;
    ASSERT_TRUE(tool->GetValues(120, &back, PROC_DOUBLE));
    EXPECT_DOUBLE_EQ(back, 90.0);
    // Turned a quarter: the bottom arrow now points right.
    EXPECT_TRUE(navi->GetButton(1202)->HitTest(Centre(40, 0)));
}

TEST_F(ZRProcNaviControlTest, ArrowRegionMatchesTheTriangleLessTheCentreCut)
{
    // The bottom arrow of a 100-pixel keypad: the triangle (-15, 15), (15, 15), (0, 50) about
    // the centre less the circle of radius 19; the circle's cap below y = 15 lies wholly
    // inside the triangle.
    const double triangle = 0.5 * 30 * 35;
    const double r = 19;
    const double h = r - 15;
    const double cap = r * r * std::acos((r - h) / r) - (r - h) * std::sqrt(2 * r * h - h * h);
    const double area = triangle - cap;

    HRGN region = navi->GetDirectionBtnRegion(0.0);
    const long count = zr::RegionPixelCount(region);
    long boundary = 0;
    const RECT box = region->box;
    for (LONG y = box.top; y < box.bottom; ++y)
        for (LONG x = box.left; x < box.right; ++x)
            if (region->Has(x, y) && (!region->Has(x - 1, y) || !region->Has(x + 1, y) ||
                                      !region->Has(x, y - 1) || !region->Has(x, y + 1)))
                ++boundary;
    EXPECT_LE(std::fabs(double(count) - area), double(boundary)) << count << " vs " << area;
    EXPECT_GT(boundary, 0);
    DeleteObject(region);
}

TEST_F(ZRProcNaviControlTest, ClicksReachTheToolAsKeys)
{
    Click(Centre(0, -40), Centre(0, -40));
    Click(Centre(-40, 0), Centre(-40, 0));
    Click(Centre(0, 40), Centre(0, 40));
    Click(Centre(40, 0), Centre(40, 0));
    Click(Centre(0, 0), Centre(1, 1));
    // Released outside its button: nothing.
    Click(Centre(0, 40), Centre(40, 0));
    EXPECT_EQ(tool->events, (std::vector<std::string>{"keydown 38", "keydown 37", "keydown 40",
                                                      "keydown 39", "char 13"}));
}

TEST_F(ZRProcNaviControlTest, DialTurnsOneStepPerMoveBeyondHalfAStep)
{
    const double step = M_PI / 12;
    Mouse(wxEVT_LEFT_DOWN, Centre(30, 30));
    EXPECT_TRUE(navi->GetDial().IsDragging());
    // Less than half a step: nothing.
    Mouse(wxEVT_MOTION, Centre(30, 27));
    EXPECT_EQ(navi->GetAngle().Rad(), 0.0);
    EXPECT_TRUE(tool->events.empty());
    // A quarter turn in one move: one step, one beep, the keypad turned with the dial.
    Mouse(wxEVT_MOTION, Centre(-30, 30));
    EXPECT_DOUBLE_EQ(navi->GetAngle().Rad(), -step);
    EXPECT_DOUBLE_EQ(navi->GetDial().GetAngle(), -step);
    EXPECT_EQ(g_beeps, 1);
    EXPECT_EQ(tool->events, (std::vector<std::string>{"notify 53261 0"}));
    Mouse(wxEVT_LEFT_UP, Centre(-30, 30));
    EXPECT_FALSE(navi->GetDial().IsDragging());
}

TEST_F(ZRProcNaviControlTest, DialPictureHasItsScaleAndASunkenFrame)
{
    ZRDialerControl& dial = navi->GetDial();
    HBITMAP picture = dial.StatePicture(0);
    ASSERT_NE(picture, nullptr);
    const CPoint c = dial.GetRegionCenter();
    const RECT box = dial.GetRegion()->box;
    // 24 dots of 15 degrees at radius 100 / 2 - 5 = 45: the one at angle 0 right of the centre,
    // the one at 90 degrees above it.
    EXPECT_EQ(picture->At(c.x + 45, c.y) & 0xFFFFFF, 0u);
    EXPECT_EQ(picture->At(c.x, c.y - 45) & 0xFFFFFF, 0u);
    // In a column clear of the arrows: the ring's top pixel dark (upper-left band), its bottom
    // pixel light, the inside in the dial's colour (hover: its hover colour).
    const HRGN region = dial.GetRegion();
    const LONG x = c.x + 30;
    LONG top = box.top;
    while (!region->Has(x, top))
        ++top;
    LONG bottom = box.bottom - 1;
    while (!region->Has(x, bottom))
        --bottom;
    EXPECT_EQ(picture->At(x, top) & 0xFFFFFF,
              zr::procdraw::ThemePixel(wxSYS_COLOUR_3DDKSHADOW) & 0xFFFFFF);
    EXPECT_EQ(picture->At(x, bottom) & 0xFFFFFF,
              zr::procdraw::ThemePixel(wxSYS_COLOUR_BTNHIGHLIGHT) & 0xFFFFFF);
    EXPECT_EQ(picture->At(x, top + 2), ColorRefToPixel(0xB6B6B6));
    EXPECT_EQ(dial.StatePicture(1)->At(x, top + 2), ColorRefToPixel(0xC0C0C0));
}

TEST_F(ZRProcNaviControlTest, KeysTypedOnTheKeypad)
{
    for (char c : std::string("12,5"))
        navi->SendMessage(WM_CHAR, static_cast<unsigned char>(c), MAKELPARAM(1, 0));
    // The keypad posts the characters to the field: the pump delivers them.
    MSG msg{};
    while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        ::DispatchMessage(&msg);
    CString text;
    edit->GetWindowText(text);
    EXPECT_EQ(std::string(text.GetString()), "12.5");

    tool->events.clear();
    navi->SendMessage(WM_KEYDOWN, VK_LEFT, MAKELPARAM(1, 0));
    EXPECT_EQ(navi->GetButton(1201)->GetDrawState(), ZRUniButton::eSelected);
    EXPECT_EQ(tool->events, (std::vector<std::string>{"keydown 37"}));
    navi->SendMessage(WM_KEYUP, VK_LEFT, MAKELPARAM(1, 0xC000));
    EXPECT_EQ(navi->GetButton(1201)->GetDrawState(), ZRUniButton::eNormal);
}

TEST_F(ZRProcNaviControlTest, RegionButtonDrawsItsCaptionOnlyWithAParentFont)
{
    HRGN square = CreateRectRgn(0, 0, 40, 20);
    ZRUniButton button;
    ASSERT_TRUE(button.Create("Ok", WS_CHILD | WS_VISIBLE, CPoint(0, 0), square, navi, 1300,
                              CRect(0, 0, 40, 20), 0xFFFFFF, 0xFFFFFF, 0xFFFFFF));
    DeleteObject(square);
    auto nonWhite = [](HBITMAP b)
    {
        int n = 0;
        for (LONG y = 0; y < b->Height(); ++y)
            for (LONG x = 0; x < b->Width(); ++x)
                n += (b->At(x, y) & 0xFFFFFF) != 0xFFFFFF;
        return n;
    };
    ASSERT_EQ(navi->GetFont(), nullptr);
    EXPECT_EQ(nonWhite(button.StatePicture(ZRUniButton::eNormal)), 0);

    LOGFONTA lf{};
    lf.lfHeight = -14;
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(&lf));
    navi->SetFont(&font, FALSE);
    button.Modify(button.GetRegion());
    EXPECT_GT(nonWhite(button.StatePicture(ZRUniButton::eNormal)), 0);
    navi->SetFont(nullptr, FALSE);
}
} // namespace zr_navi_test

namespace zr_navi_test
{
TEST_F(ZRProcNaviControlTest, RealClickOnAnArrow)
{
    frame->m_pWxWindow->Raise();
    zr::test::Settle(200);
    wxWindow* keypad = navi->m_pWxWindow;
    if (!keypad->IsShownOnScreen())
        GTEST_SKIP() << "the bar is not on screen";
    const POINT top = Centre(0, -40);
    wxUIActionSimulator mouse;
    mouse.MouseMove(keypad->ClientToScreen(wxPoint(top.x, top.y)));
    zr::test::Settle(50);
    EXPECT_EQ(navi->GetButton(1200)->GetDrawState(), ZRUniButton::eHover);
    mouse.MouseClick();
    zr::test::Settle(200);
    EXPECT_EQ(tool->events, (std::vector<std::string>{"keydown 38"}));
}
} // namespace zr_navi_test
