// Scope: the numeric input field on a tool's dialog bar under Xvfb: values in the displayed
// unit, formulas evaluated with '=', the characters typed into real and integer fields, the
// checks on leaving (empty, Cancel, formula errors, range), the wheel, the button's picks, and
// the dialog data exchange of the field and of check boxes.
#include "AfxMessageBox.h"
#include "CDataExchange.h"
#include "CString.h"
#include "ControlTypes.h"
#include "ProcTestFakes.h"
#include "UimsTestFixture.h"
#include "WxTestEnvironment.h"
#include "ZRResourceTable.h"
#include "ZRUnits.h"
#include "Gui/ZRProcDrawing.h"
#include "Gui/ZRProcEdit.h"

#include <wx/checkbox.h>
#include <wx/tooltip.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace zr_procedit_test
{
const auto* const g_procEditWxEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

constexpr UINT kProcEditLayout = 29981;

const char kProcEditLayoutText[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxPanel" name="29981">
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem"><object class="wxTextCtrl" name="101"/></object>
      <object class="sizeritem"><object class="wxTextCtrl" name="102"/></object>
      <object class="sizeritem"><object class="wxCheckBox" name="105"><label>Haken</label></object></object>
      <object class="sizeritem"><object class="wxButton" name="2"><label>Abbrechen</label></object></object>
      <object class="sizeritem"><object class="wxButton" name="108"><label>Weiter</label></object></object>
    </object>
  </object>
</resource>
)";

const zr::BinaryResource kProcEditLayoutResource{
    "DIALOG", kProcEditLayout, reinterpret_cast<const unsigned char*>(kProcEditLayoutText),
    sizeof kProcEditLayoutText - 1};
const zr::BinaryResourceRegistration g_procEditLayouts("ZRProcEditTests", &kProcEditLayoutResource,
                                                       1);

std::vector<std::string> g_boxes;
int RecordBox(const char* text, UINT)
{
    g_boxes.emplace_back(text);
    return IDOK;
}

double g_pickValue = 0.0;
BOOL g_pickResult = FALSE;
BOOL PickDistance(double& distance)
{
    distance = g_pickValue;
    return g_pickResult;
}
BOOL PickAngle(double& angle, int mode)
{
    angle = g_pickValue;
    return g_pickResult && mode == 2;
}

class EditTool : public ZRProcBase
{
public:
    std::vector<std::string> events;

    bool OnEventChar(const ZREventChar& e) override
    {
        events.push_back("char " + std::to_string(e.m_nChar));
        return true;
    }
    bool OnEventNotify(const ZREventNotify& e) override
    {
        events.push_back("notify " + std::to_string(e.m_nCode) + " " + std::to_string(e.m_nValue));
        return true;
    }
};

class ZRProcEditTest : public zr::test::UimsFixture
{
protected:
    void SetUp() override
    {
        zr::test::UimsFixture::SetUp();
        zr::InputBackend::Install(nullptr);
        app = std::make_unique<zr::test::TestApp>();
        frame = std::make_unique<zr::test::TestFrame>();
        ASSERT_TRUE(frame->Create("Werkzeug"));
        app->m_pMainWnd = frame.get();
        tool = std::make_unique<EditTool>();
        tool->Create();
        tool->SetDisplay(kProcEditLayout, SW_SHOW);
        ASSERT_TRUE(tool->IsDisplayOn());
        g_boxes.clear();
        previous = zr::SetMessageBoxHandler(&RecordBox);
        ZRSetCurrUnit(ZRUnitCM);
    }

    void TearDown() override
    {
        zr::SetMessageBoxHandler(previous);
        ZRProcEdit::SetPickHooks(nullptr, nullptr);
        tool.reset();
        app->m_pMainWnd = nullptr;
        frame->DestroyWindow();
        frame.reset();
        app.reset();
        zr::test::Settle(20);
        zr::test::UimsFixture::TearDown();
    }

    // A real field on the bar (notify code 21, range min..max when not both 0).
    ZRProcEdit* Field(UINT id, UINT dataType, double min, double max, int supportUnit)
    {
        auto* edit = new ZRProcEdit(21, min, max, ZRProcControlBase::kNone, 1, 0, 1, 1, dataType, 0,
                                    nullptr, supportUnit);
        EXPECT_TRUE(tool->SubClass(id, edit));
        return edit;
    }

    static std::string Text(CWnd* wnd)
    {
        CString text;
        wnd->GetWindowText(text);
        return text.GetString();
    }

    static void Type(CWnd* wnd, const char* chars)
    {
        for (const char* c = chars; *c != '\0'; ++c)
            wnd->SendMessage(WM_CHAR, static_cast<unsigned char>(*c), MAKELPARAM(1, 0));
    }

    zr::MessageBoxHandler previous = nullptr;
    std::unique_ptr<zr::test::TestApp> app;
    std::unique_ptr<zr::test::TestFrame> frame;
    std::unique_ptr<EditTool> tool;
};

TEST_F(ZRProcEditTest, ValuesAreShownInTheCurrentUnitAndComeBackUnchanged)
{
    ZRSetCurrUnit(ZRUnitMM);
    auto* edit = Field(101, 2, 0, 0, 1);
    ASSERT_TRUE(edit->SetValue(12.5));
    EXPECT_EQ(Text(edit), "125.00");
    double value = 0;
    ASSERT_TRUE(edit->GetValue(value));
    EXPECT_EQ(value, 12.5);

    edit->SetSel(0, -1);
    Type(edit, "300");
    ASSERT_TRUE(edit->IsValueChanged());
    ASSERT_TRUE(edit->GetValue(value));
    EXPECT_DOUBLE_EQ(value, 30.0);

    auto* count = Field(102, 1, 0, 0, 1);
    ASSERT_TRUE(count->SetValue(7));
    EXPECT_EQ(Text(count), "70");
    ZRProcEdit unattached;
    EXPECT_FALSE(unattached.SetValue(1.0));
}

TEST_F(ZRProcEditTest, EqualsEvaluatesWithoutLeavingAndCommasBecomePoints)
{
    auto* edit = Field(101, 2, 0, 0, 0);
    edit->SetWindowText("");
    Type(edit, "2*3=");
    EXPECT_EQ(Text(edit), "6.00");
    EXPECT_EQ(std::string(edit->GetAcceptedText().GetString()), "6.00");
    EXPECT_TRUE(g_boxes.empty());

    edit->SetWindowText("");
    Type(edit, "1,5");
    EXPECT_EQ(Text(edit), "1.5");

    auto* count = Field(102, 1, 0, 0, 0);
    count->SetWindowText("");
    Type(count, "1,a2");
    EXPECT_EQ(Text(count), "12");
    EXPECT_NE(std::find(tool->events.begin(), tool->events.end(), "char 97"), tool->events.end());
}

TEST_F(ZRProcEditTest, LeavingTheField)
{
    auto* edit = Field(101, 2, 0, 0, 0);
    CWnd* cancel = tool->GetDlgItem(2);
    CWnd* next = tool->GetDlgItem(108);
    ASSERT_NE(cancel, nullptr);

    // Empty: no value, and leaving raises nothing.
    edit->SetWindowText("");
    double value = 0;
    EXPECT_FALSE(edit->GetValue(value));
    edit->SendMessage(WM_SETFOCUS, 0, 0);
    edit->SendMessage(WM_KILLFOCUS, reinterpret_cast<WPARAM>(next->GetSafeHwnd()), 0);
    EXPECT_TRUE(g_boxes.empty());

    // Cancel skips the check of a broken formula.
    edit->SetWindowText("4");
    edit->SendMessage(WM_SETFOCUS, 0, 0);
    edit->SetWindowText("2*");
    edit->SendMessage(WM_KILLFOCUS, reinterpret_cast<WPARAM>(cancel->GetSafeHwnd()), 0);
    EXPECT_TRUE(g_boxes.empty());
    EXPECT_EQ(edit->GetErrorId(), -1);

    // Any other window: the error is kept and reported when the field takes the focus back.
    edit->SendMessage(WM_KILLFOCUS, reinterpret_cast<WPARAM>(next->GetSafeHwnd()), 0);
    EXPECT_GT(edit->GetErrorId(), 0);
    edit->SendMessage(WM_SETFOCUS, 0, 0);
    ASSERT_EQ(g_boxes.size(), 1u);
    CString lead;
    lead.LoadString(3220);
    CString message;
    message.LoadString(3229);
    EXPECT_EQ(g_boxes[0], std::string(lead.GetString()) + message.GetString());
    EXPECT_EQ(Text(edit), "4");
    EXPECT_EQ(edit->GetErrorId(), -2);
    zr::test::Settle(5);
}

TEST_F(ZRProcEditTest, OutsideTheRangeWarnsWithBothBounds)
{
    auto* edit = Field(101, 2, 0, 25, 0);
    CWnd* next = tool->GetDlgItem(108);
    edit->SetWindowText("20");
    edit->SendMessage(WM_SETFOCUS, 0, 0);
    edit->SetWindowText("30");
    edit->SendMessage(WM_KILLFOCUS, reinterpret_cast<WPARAM>(next->GetSafeHwnd()), 0);
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_NE(g_boxes[0].find("    0"), std::string::npos);
    EXPECT_NE(g_boxes[0].find("   25"), std::string::npos);
    EXPECT_EQ(Text(edit), "20");
    EXPECT_TRUE(tool->events.empty());

    // Inside the range a changed text tells the tool.
    edit->SetWindowText("12");
    edit->SendMessage(WM_KILLFOCUS, reinterpret_cast<WPARAM>(next->GetSafeHwnd()), 0);
    EXPECT_EQ(tool->events, (std::vector<std::string>{"notify 21 101"}));
    zr::test::Settle(5);
}

TEST_F(ZRProcEditTest, WheelStepsAndClampsToTheRange)
{
    auto* edit = Field(101, 2, 0, 25, 0);
    edit->SetValue(20.0);
    edit->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0);
    EXPECT_EQ(Text(edit), "25.00");
    edit->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0);
    EXPECT_EQ(Text(edit), "15.00");

    auto* count = Field(102, 1, 0, 3, 0);
    count->SetValue(2);
    count->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 240), 0);
    EXPECT_EQ(Text(count), "3");
}

TEST_F(ZRProcEditTest, ButtonPicks)
{
    ZRProcEdit::SetPickHooks(&PickDistance, &PickAngle);
    auto* edit = Field(101, 2, 0, 0, 0);
    edit->SetValue(5.0);
    edit->EnableButton(ZRProcEdit::eDistance, 0);
    g_pickResult = FALSE;
    g_pickValue = 99.0;
    edit->ButtonClicked();
    EXPECT_EQ(Text(edit), "5.00");
    EXPECT_TRUE(tool->events.empty());

    edit->EnableButton(ZRProcEdit::eAngle, 0);
    g_pickResult = TRUE;
    g_pickValue = 270.0;
    edit->ButtonClicked();
    double value = 0;
    ASSERT_TRUE(edit->GetValue(value));
    EXPECT_EQ(value, -90.0);
    EXPECT_EQ(tool->events, (std::vector<std::string>{"notify 21 101"}));
}

TEST_F(ZRProcEditTest, DialogDataExchange)
{
    ZRSetCurrUnit(ZRUnitMM);
    auto* edit = Field(101, 2, 0, 0, 1);
    CWnd* bar = tool->GetDisplay();
    double value = 12.5;
    {
        CDataExchange load(bar, FALSE);
        DDX_Formula(&load, 101, value);
    }
    EXPECT_EQ(Text(edit), "125.00");
    EXPECT_EQ(std::string(edit->GetAcceptedText().GetString()), "125.00");
    value = 0;
    {
        CDataExchange save(bar, TRUE);
        DDX_Formula(&save, 101, value);
        EXPECT_EQ(value, 12.5);
        // 12.5 cm is above 10 cm: the bounds are shown in millimetres and the value clamped.
        EXPECT_THROW(DDV_MinMaxFormula(&save, value, 0.0, 10.0, true), CUserException);
    }
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_NE(g_boxes[0].find("100"), std::string::npos);
    EXPECT_EQ(value, 10.0);
    EXPECT_EQ(Text(edit), "100.00");

    // A broken formula fails the exchange after the report.
    edit->SetSel(0, -1);
    Type(edit, "2*");
    ASSERT_TRUE(edit->IsValueChanged());
    {
        CDataExchange save(bar, TRUE);
        EXPECT_THROW(DDX_Formula(&save, 101, value), CUserException);
        EXPECT_EQ(g_boxes.size(), 2u);
    }

    bool checked = true;
    {
        CDataExchange load(bar, FALSE);
        DDX_CheckBool(&load, 105, checked);
    }
    auto* box = dynamic_cast<wxCheckBox*>(bar->GetDlgItem(105)->m_pWxWindow);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->GetValue());
    box->SetValue(false);
    {
        CDataExchange save(bar, TRUE);
        DDX_CheckBool(&save, 105, checked);
    }
    EXPECT_FALSE(checked);
    zr::test::Settle(5);
}
} // namespace zr_procedit_test

namespace zr_procedit_test
{
int g_pickCalls = 0;
BOOL CountedPick(double& distance)
{
    ++g_pickCalls;
    distance = 42.0;
    return TRUE;
}

// The button width has no setter of its own: reached here as a derived class does.
struct ProcEditWidth : ZRProcEdit
{
    static void Set(ZRProcEdit* edit, int width)
    {
        static_cast<ProcEditWidth*>(edit)->m_nButtonWidth = width;
    }
};

void SendMouse(wxWindow* window, wxEventType type, int x, int y)
{
    wxMouseEvent event(type);
    event.SetEventObject(window);
    event.SetPosition(wxPoint(x, y));
    event.m_leftDown = type == wxEVT_LEFT_DOWN || type == wxEVT_MOTION;
    window->GetEventHandler()->ProcessEvent(event);
}

TEST_F(ZRProcEditTest, EscapeLetsTheFieldBeLeftWithoutValidation)
{
    auto* edit = Field(101, 2, 0, 0, 0);
    CWnd* next = tool->GetDlgItem(108);
    edit->SetWindowText("4");
    edit->SendMessage(WM_SETFOCUS, 0, 0);
    edit->SetWindowText("2*");
    edit->SendMessage(WM_KEYDOWN, VK_ESCAPE, MAKELPARAM(1, 0));
    EXPECT_EQ(edit->GetErrorId(), -2);
    edit->SendMessage(WM_KILLFOCUS, reinterpret_cast<WPARAM>(next->GetSafeHwnd()), 0);
    EXPECT_TRUE(g_boxes.empty());
    EXPECT_EQ(edit->GetErrorId(), -1);
    // Escape reaches the tool as a character and is not typed.
    edit->SendMessage(WM_CHAR, 27, MAKELPARAM(1, 0));
    EXPECT_EQ(Text(edit), "2*");
    EXPECT_EQ(tool->events, (std::vector<std::string>{"char 27"}));
}

TEST_F(ZRProcEditTest, PickButtonSitsAtTheRightEndAndPicksOnARelease)
{
    ZRProcEdit::SetPickHooks(&CountedPick, &PickAngle);
    g_pickCalls = 0;
    auto* edit = Field(101, 2, 0, 0, 0);
    edit->EnableButton(ZRProcEdit::eDistance, 0);
    zr::test::Settle(5);
    const wxSize size = edit->m_pWxWindow->GetSize();
    const CRect button = edit->GetButtonRect();
    EXPECT_EQ(button.Width(), 18);
    EXPECT_EQ(button.right, size.x - 1);
    wxWindow* window = edit->GetButtonWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetPosition(),
              edit->m_pWxWindow->GetPosition() + wxPoint(button.left, button.top));
    CString tip;
    tip.LoadString(3255);
    ASSERT_NE(window->GetToolTip(), nullptr);
    EXPECT_EQ(window->GetToolTip()->GetTip(), wxString::FromUTF8(tip.GetString()));
    // Not a Tab stop of its own: from the last control Tab wraps to the field.
    CWnd* last = tool->GetDlgItem(108);
    ASSERT_NE(zr::GetNextDlgTabItem(last, false), nullptr);
    EXPECT_EQ(zr::GetNextDlgTabItem(last, false)->GetDlgCtrlID(), 101);

    // Pressed while on the button, normal when dragged off; released off: no pick.
    SendMouse(window, wxEVT_LEFT_DOWN, 3, 3);
    EXPECT_TRUE(edit->IsButtonPressed());
    EXPECT_EQ(edit->GetButtonState(), 2 | 8);
    SendMouse(window, wxEVT_MOTION, -20, 3);
    EXPECT_EQ(edit->GetButtonState(), 1 | 8);
    SendMouse(window, wxEVT_LEFT_UP, -20, 3);
    EXPECT_FALSE(edit->IsButtonPressed());
    EXPECT_EQ(g_pickCalls, 0);
    // Released on the button: one pick, and the value shows.
    SendMouse(window, wxEVT_LEFT_DOWN, 3, 3);
    SendMouse(window, wxEVT_LEFT_UP, 4, 4);
    EXPECT_EQ(g_pickCalls, 1);
    EXPECT_EQ(Text(edit), "42.00");
    EXPECT_EQ(tool->events, (std::vector<std::string>{"notify 21 101"}));

    // A disabled field's button does not press.
    edit->EnableWindow(FALSE);
    edit->DrawButton(1);
    EXPECT_EQ(edit->GetButtonState(), 4 | 8);
    SendMouse(window, wxEVT_LEFT_DOWN, 3, 3);
    EXPECT_FALSE(edit->IsButtonPressed());
    edit->EnableWindow(TRUE);

    // Width -1 is 8/10 of the field's height.
    ProcEditWidth::Set(edit, -1);
    edit->EnableButton(ZRProcEdit::eDistance, 0);
    EXPECT_EQ(edit->GetButtonRect().Width(), size.y * 8 / 10);
    zr::test::Settle(5);
}

TEST_F(ZRProcEditTest, PickButtonLooks)
{
    using zr::procdraw::ThemePixel;
    // A 3 x 3 picture: grey (transparent) but for a black centre.
    HBITMAP picture = CreateBitmap32(3, 3, 0xC0C0C0);
    picture->At(1, 1) = 0;
    const DWORD face = ThemePixel(wxSYS_COLOUR_BTNFACE) & 0xFFFFFF;
    const DWORD window = ThemePixel(wxSYS_COLOUR_WINDOW) & 0xFFFFFF;
    const DWORD shadow = ThemePixel(wxSYS_COLOUR_BTNSHADOW) & 0xFFFFFF;
    auto at = [](HBITMAP b, int x, int y) { return b->At(x, y) & 0xFFFFFF; };

    HBITMAP pressed = ZRProcEdit::ButtonPicture(2 | 8, 10, 10, picture, false);
    EXPECT_EQ(at(pressed, 0, 0), shadow);
    EXPECT_EQ(at(pressed, 3, 3), 0u); // the picture at (2, 2)
    EXPECT_EQ(at(pressed, 2, 2), face);
    HBITMAP flat = ZRProcEdit::ButtonPicture(1 | 8, 10, 10, picture, false);
    EXPECT_EQ(at(flat, 0, 5), window);
    EXPECT_EQ(at(flat, 9, 5), face);
    EXPECT_EQ(at(flat, 2, 2), 0u); // the picture at (1, 1)
    HBITMAP flatLeft = ZRProcEdit::ButtonPicture(1 | 8, 10, 10, picture, true);
    EXPECT_EQ(at(flatLeft, 9, 5), window);
    EXPECT_EQ(at(flatLeft, 0, 5), face);
    HBITMAP raised = ZRProcEdit::ButtonPicture(1, 10, 10, picture, false);
    EXPECT_EQ(at(raised, 0, 0), ThemePixel(wxSYS_COLOUR_BTNHIGHLIGHT) & 0xFFFFFF);
    EXPECT_EQ(at(raised, 9, 9), ThemePixel(wxSYS_COLOUR_3DDKSHADOW) & 0xFFFFFF);
    for (HBITMAP b : {picture, pressed, flat, flatLeft, raised})
        DeleteObject(b);
}
} // namespace zr_procedit_test

namespace zr_procedit_test
{
TEST_F(ZRProcEditTest, ToolValuesOfAUnitFieldAreCentimetres)
{
    // The display units are millimetre, centimetre and inch: millimetres stand for any unit
    // other than the scene's own.
    ZRSetCurrUnit(ZRUnitMM);
    auto* edit = Field(101, 2, 0, 0, 1);
    edit->SetWindowText("20");
    int whole = 0;
    ASSERT_TRUE(tool->GetValues(101, &whole, PROC_INT));
    EXPECT_EQ(whole, 2);
    edit->SetWindowText("2*10");
    double real = 0;
    ASSERT_TRUE(tool->GetValues(101, &real, PROC_DOUBLE));
    EXPECT_DOUBLE_EQ(real, 2.0);

    const double shown = 12.5;
    ASSERT_TRUE(tool->SetValues(101, &shown, PROC_DOUBLE));
    EXPECT_EQ(Text(edit), "125.00");
    EXPECT_EQ(std::string(edit->GetAcceptedText().GetString()), "125.00");
    ASSERT_TRUE(tool->GetValues(101, &real, PROC_DOUBLE));
    EXPECT_EQ(real, 12.5);
}
} // namespace zr_procedit_test

namespace zr_procedit_test
{
TEST_F(ZRProcEditTest, PickButtonTakesARealClickOverTheField)
{
    ZRProcEdit::SetPickHooks(&CountedPick, &PickAngle);
    g_pickCalls = 0;
    auto* edit = Field(101, 2, 0, 0, 0);
    edit->EnableButton(ZRProcEdit::eDistance, 0);
    frame->m_pWxWindow->Raise();
    zr::test::Settle(200);
    wxWindow* button = edit->GetButtonWindow();
    ASSERT_NE(button, nullptr);
    if (!button->IsShownOnScreen())
        GTEST_SKIP() << "the bar is not on screen";
    const wxPoint centre = button->ClientToScreen(
        wxPoint(button->GetClientSize().x / 2, button->GetClientSize().y / 2));
    wxUIActionSimulator mouse;
    mouse.MouseMove(centre);
    zr::test::Settle(50);
    mouse.MouseClick();
    zr::test::Settle(200);
    EXPECT_EQ(g_pickCalls, 1);
    EXPECT_FALSE(edit->IsButtonPressed());

    // Hidden with the field.
    edit->ShowWindow(SW_HIDE);
    EXPECT_FALSE(button->IsShown());
    edit->ShowWindow(SW_SHOW);
    EXPECT_TRUE(button->IsShown());
}

TEST_F(ZRProcEditTest, PickButtonRunsTheDistanceToolUnlessReplaced)
{
    auto* edit = Field(101, 2, 0, 0, 0);
    edit->EnableButton(ZRProcEdit::eDistance, 0);
    zr::test::TestView view(ZRViewInfo::VIEW_PLAN);
    view.Make(frame.get());
    // While the distance tool waits, the idle time hands it two points of the view.
    const ZRPoint3D points[] = {ZRPoint3D(0, 0, 0), ZRPoint3D(300, 400, 0)};
    size_t given = 0;
    app->onIdle = [&](LONG count)
    {
        if (count == 0 && given < 2)
            app->GetProcManager().CreateEvent(new ZREventPoint(points[given++], view.ViewInfo()));
    };
    edit->ButtonClicked();
    app->onIdle = nullptr;
    EXPECT_EQ(given, 2u);
    double value = 0;
    ASSERT_TRUE(edit->GetValue(value));
    EXPECT_DOUBLE_EQ(value, 500.0);
    EXPECT_EQ(Text(edit), "500.00");
    // The field's tool runs again and hears of the pick.
    EXPECT_TRUE(tool->IsActive());
    EXPECT_EQ(tool->events, (std::vector<std::string>{"notify 21 101"}));
}
} // namespace zr_procedit_test
