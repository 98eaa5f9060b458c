// Scope: the numeric input field on a tool's dialog bar under Xvfb: values in the displayed
// unit, formulas evaluated with '=', the characters typed into real and integer fields, the
// checks on leaving (empty, Cancel, formula errors, range), the wheel, the button's picks, and
// the dialog data exchange of the field and of check boxes.
#include "AfxMessageBox.h"
#include "CDataExchange.h"
#include "CString.h"
#include "ProcTestFakes.h"
#include "UimsTestFixture.h"
#include "WxTestEnvironment.h"
#include "ZRResourceTable.h"
#include "ZRUnits.h"
#include "Gui/ZRProcEdit.h"

#include <wx/checkbox.h>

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
const zr::BinaryResourceRegistration g_procEditLayouts("ZRProcEditTests",
                                                       &kProcEditLayoutResource, 1);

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
        auto* edit = new ZRProcEdit(21, min, max, ZRProcControlBase::kNone, 1, 0, 1, 1, dataType,
                                    0, nullptr, supportUnit);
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
