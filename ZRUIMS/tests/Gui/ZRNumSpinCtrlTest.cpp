// Scope: the numeric spin control under Xvfb: steps of a numeric field up and down through the
// toolkit's spin events, upper and lower limits (also crossed and cleared), an unset step, a
// formula field whose expression gives way to the plain value, and the parent's notification.
#include "CDialog.h"
#include "CSpinButtonCtrl.h"
#include "CString.h"
#include "UimsTestFixture.h"
#include "WxTestEnvironment.h"
#include "ZRFormula.h"
#include "ZRFormulaEvaluator.h"
#include "ZRResourceTable.h"
#include "ZRUnits.h"
#include "Gui/ZRNumSpinCtrl.h"
#include "Gui/ZRProcEdit.h"
#include "Gui/ZRProcFormulaEdit.h"

#include <wx/spinbutt.h>

#include <string>

namespace
{
const auto* const g_spinWxEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

const char kSpinHost[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxDialog" name="1400"><title>Schritte</title>
    <object class="wxBoxSizer"><orient>wxVERTICAL</orient>
      <object class="sizeritem"><object class="wxTextCtrl" name="1401"/></object>
      <object class="sizeritem"><object class="wxSpinButton" name="1402"/></object>
      <object class="sizeritem"><object class="wxTextCtrl" name="1403"/></object>
      <object class="sizeritem"><object class="wxSpinButton" name="1404"/></object>
    </object></object>
</resource>)";
const zr::BinaryResource kSpinHostResource{
    "DIALOG", 1400, reinterpret_cast<const unsigned char*>(kSpinHost), sizeof kSpinHost - 1};
const zr::BinaryResourceRegistration g_spinHost("ZRNumSpinCtrlTests", &kSpinHostResource, 1);

// A dialog that counts the spin notifications it is told of.
class SpinHost : public CDialog
{
public:
    SpinHost() : CDialog(1400) {}
    int notified = 0;
    void OnDelta(NMHDR*, LRESULT*) { ++notified; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SpinHost, CDialog)
ON_NOTIFY(UDN_DELTAPOS, 1402, &SpinHost::OnDelta)
END_MESSAGE_MAP()

class ZRNumSpinCtrlTest : public zr::test::UimsFixture
{
protected:
    void SetUp() override
    {
        zr::test::UimsFixture::SetUp();
        ZRSetCurrUnit(ZRUnitCM);
        ZRSetCurrPrecision(2);
        ASSERT_TRUE(host.Create(1400));
        edit = new ZRProcEdit(0, 0, 0);
        ASSERT_TRUE(edit->AttachToDlgItem(1401, &host));
        ASSERT_TRUE(zr::SubclassDlgItem(&spin, 1402, &host));
        spin.SetBuddy(edit);
        field = new ZRProcFormulaEdit;
        ASSERT_TRUE(zr::SubclassDlgItem(field, 1403, &host));
        ASSERT_TRUE(zr::SubclassDlgItem(&formulaSpin, 1404, &host));
        formulaSpin.SetBuddy(field);
    }
    void TearDown() override
    {
        host.DestroyWindow();
        zr::test::Settle(20);
        zr::test::UimsFixture::TearDown();
    }

    // One step as the toolkit's spin button reports it.
    static void Step(CSpinButtonCtrl& control, bool up)
    {
        auto* button = dynamic_cast<wxSpinButton*>(control.m_pWxWindow);
        ASSERT_NE(button, nullptr);
        wxSpinEvent event(up ? wxEVT_SPIN_UP : wxEVT_SPIN_DOWN, button->GetId());
        event.SetEventObject(button);
        event.SetPosition(button->GetValue() + (up ? 1 : -1));
        button->HandleWindowEvent(event);
    }
    double Value()
    {
        double value = 0.0;
        EXPECT_TRUE(edit->GetValue(value));
        return value;
    }

    SpinHost host;
    ZRProcEdit* edit = nullptr;
    ZRNumSpinCtrl spin;
    ZRProcFormulaEdit* field = nullptr;
    ZRNumSpinCtrl formulaSpin;
};
} // namespace

TEST_F(ZRNumSpinCtrlTest, TheUpArrowRaisesByTheStepWithinTheLimits)
{
    spin.SetDelta(0.5);
    EXPECT_EQ(spin.GetDelta(), 0.5);
    edit->SetValue(10.0);
    Step(spin, true);
    EXPECT_DOUBLE_EQ(Value(), 10.5);
    Step(spin, false);
    Step(spin, false);
    EXPECT_DOUBLE_EQ(Value(), 9.5);
    EXPECT_EQ(host.notified, 3) << "the parent hears of each step";

    edit->SetValue(10.0);
    spin.SetUpperLimit(10.2);
    Step(spin, true);
    EXPECT_DOUBLE_EQ(Value(), 10.2);

    // Limits that cross give the lower one.
    spin.SetLowerLimit(12.0);
    Step(spin, false);
    EXPECT_DOUBLE_EQ(Value(), 12.0);

    // Cleared limits no longer count.
    spin.ClearLimits();
    edit->SetValue(20.0);
    Step(spin, true);
    EXPECT_DOUBLE_EQ(Value(), 20.5);
}

TEST_F(ZRNumSpinCtrlTest, WithoutAStepNothingChanges)
{
    edit->SetValue(4.0);
    Step(spin, true);
    EXPECT_DOUBLE_EQ(Value(), 4.0);
}

TEST_F(ZRNumSpinCtrlTest, AFormulaBuddyBecomesThePlainSteppedValue)
{
    ZRFormulaEvaluator evaluator;
    ZRFormula a;
    a.SetValue(3.0);
    evaluator.RegisterFormula(&a, false, "A", -1);
    ZRFormula formula;
    evaluator.RegisterFormula(&formula, false, "", -1);
    formula.SetExpression("A*2", ZRUnitNone);
    field->SetValue(&formula, true);
    formulaSpin.SetDelta(1.0);
    Step(formulaSpin, true);
    EXPECT_TRUE(formula.GetExpression().IsEmpty());
    EXPECT_DOUBLE_EQ(formula.GetValue(), 7.0);
    CString text;
    field->GetWindowText(text);
    EXPECT_EQ(std::string(text.GetString()), "7.00");

    // An unbound formula field is left alone.
    field->SetValue(nullptr, true);
    field->SetWindowText("abc");
    Step(formulaSpin, true);
    field->GetWindowText(text);
    EXPECT_EQ(std::string(text.GetString()), "abc");
}
