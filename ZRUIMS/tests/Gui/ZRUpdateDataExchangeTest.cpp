// Scope: the multi-value data exchange under Xvfb: numbers, texts, combo-box texts and indices
// with and without the undefined marker (plain and extended combo boxes), check boxes that turn
// three-state, radio groups, the colour button, the labelled slider and the edit slider - each
// loaded and saved with the defined flag true and false.
#include "CBCGPColorButton.h"
#include "CButton.h"
#include "CComboBoxEx.h"
#include "CDialog.h"
#include "CString.h"
#include "UimsTestFixture.h"
#include "WxTestEnvironment.h"
#include "ZRColor.h"
#include "ZRResourceTable.h"
#include "ZRUnits.h"
#include "ZRUpdateExchangeRules.h"
#include "Gui/ZRProcEdit.h"
#include "Gui/ZRProcEditSliderCtrl.h"
#include "Gui/ZRSliderCtrl.h"
#include "Gui/ZRUpdateDataExchange.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>

#include <string>

namespace
{
const auto* const g_updateWxEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

const char kExchangeHost[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxDialog" name="1300"><title>Werte</title>
    <object class="wxBoxSizer"><orient>wxVERTICAL</orient>
      <object class="sizeritem"><object class="wxTextCtrl" name="1301"/></object>
      <object class="sizeritem"><object class="wxTextCtrl" name="1302"/></object>
      <object class="sizeritem"><object class="wxTextCtrl" name="1303"/></object>
      <object class="sizeritem"><object class="wxComboBox" name="1304"><style>wxCB_READONLY</style></object></object>
      <object class="sizeritem"><object class="wxComboBox" name="1305"><style>wxCB_READONLY</style></object></object>
      <object class="sizeritem"><object class="wxComboBox" name="1306"><style>wxCB_READONLY</style></object></object>
      <object class="sizeritem"><object class="wxBitmapComboBox" name="1307"><style>wxCB_READONLY</style></object></object>
      <object class="sizeritem"><object class="wxCheckBox" name="1308"><label>Haken</label></object></object>
      <object class="sizeritem"><object class="wxRadioButton" name="1309"><label>Eins</label><style>wxRB_GROUP</style></object></object>
      <object class="sizeritem"><object class="wxRadioButton" name="1310"><label>Zwei</label></object></object>
      <object class="sizeritem"><object class="wxRadioButton" name="1311"><label>Drei</label></object></object>
      <object class="sizeritem"><object class="wxButton" name="1312"><label>Farbe</label></object></object>
      <object class="sizeritem"><object class="wxSlider" name="1313"><size>200,30</size></object></object>
      <object class="sizeritem"><object class="wxStaticText" name="1314"><label>-</label></object></object>
      <object class="sizeritem"><object class="wxSlider" name="1315"><size>250,30</size></object></object>
    </object></object>
</resource>)";
const zr::BinaryResource kExchangeHostResource{
    "DIALOG", 1300, reinterpret_cast<const unsigned char*>(kExchangeHost),
    sizeof kExchangeHost - 1};
const zr::BinaryResourceRegistration g_exchangeHost("ZRUpdateDataExchangeTests",
                                                    &kExchangeHostResource, 1);

class ZRUpdateDataExchangeTest : public zr::test::UimsFixture
{
protected:
    void SetUp() override
    {
        zr::test::UimsFixture::SetUp();
        ZRSetCurrUnit(ZRUnitCM);
        ZRSetCurrPrecision(2);
        ASSERT_TRUE(host.Create(1300));
        real = new ZRProcEdit(0, 0, 0);
        ASSERT_TRUE(real->AttachToDlgItem(1301, &host));
        whole = new ZRProcEdit(0, 0, 0);
        whole->SetDataType(1);
        ASSERT_TRUE(whole->AttachToDlgItem(1302, &host));
        ASSERT_TRUE(colour.SubclassDlgItem(1312, &host));
        ASSERT_TRUE(slider.SubclassDlgItem(1313, &host));
        editSlider = new ZRProcEditSliderCtrl;
        ASSERT_TRUE(editSlider->SubclassDlgItem(1315, &host));
    }
    void TearDown() override
    {
        host.DestroyWindow();
        zr::test::Settle(20);
        zr::test::UimsFixture::TearDown();
    }

    CComboBox& Combo(int id) { return *dynamic_cast<CComboBox*>(host.GetDlgItem(id)); }
    std::string Text(int id)
    {
        CString text;
        host.GetDlgItem(id)->GetWindowText(text);
        return text.GetString();
    }
    std::string Selected(int id)
    {
        CComboBox& combo = Combo(id);
        CString text;
        if (combo.GetCurSel() >= 0)
            combo.GetLBText(combo.GetCurSel(), text);
        return text.GetString();
    }
    // One exchange in the direction given.
    template <class Value>
    void Exchange(void (*ddx)(CDataExchange*, int, Value&, bool&), int id, bool save, Value& value,
                  bool& defined)
    {
        CDataExchange dx(&host, save ? TRUE : FALSE);
        ddx(&dx, id, value, defined);
    }

    CDialog host{1300u};
    ZRProcEdit* real = nullptr;
    ZRProcEdit* whole = nullptr;
    CBCGPColorButton colour;
    ZRSliderCtrl slider;
    ZRProcEditSliderCtrl* editSlider = nullptr;
    const std::string marker = std::string(zr::UndefinedMarker());
};

using RealExchange = void (*)(CDataExchange*, int, double&, bool&);
using IntExchange = void (*)(CDataExchange*, int, int&, bool&);
using TextExchange = void (*)(CDataExchange*, int, ZRString&, bool&);
} // namespace

TEST_F(ZRUpdateDataExchangeTest, NumbersShowAnEmptyFieldWhenUndefined)
{
    const RealExchange exchange = &DDX_UpdateCMProcEditControl;
    double value = 2.5;
    bool defined = false;
    Exchange(exchange, 1301, false, value, defined);
    EXPECT_EQ(Text(1301), "");
    Exchange(exchange, 1301, true, value, defined);
    EXPECT_FALSE(defined);
    EXPECT_EQ(value, 2.5);

    defined = true;
    Exchange(exchange, 1301, false, value, defined);
    EXPECT_EQ(Text(1301), "2.50");
    value = 0.0;
    defined = false;
    Exchange(exchange, 1301, true, value, defined);
    EXPECT_TRUE(defined);
    EXPECT_EQ(value, 2.5);

    // No valid number: reported by the field, the flag cleared, the value kept.
    real->SetWindowText("");
    real->SendMessage(WM_CHAR, '3', MAKELPARAM(1, 0));
    real->SendMessage(WM_CHAR, '*', MAKELPARAM(1, 0));
    Exchange(exchange, 1301, true, value, defined);
    EXPECT_FALSE(defined);
    EXPECT_EQ(value, 2.5);
    EXPECT_FALSE(Boxes().empty());

    const IntExchange count = &DDX_UpdateCMProcEditControl;
    int n = 7;
    defined = true;
    Exchange(count, 1302, false, n, defined);
    EXPECT_EQ(Text(1302), "7");
    n = 0;
    Exchange(count, 1302, true, n, defined);
    EXPECT_EQ(n, 7);
}

TEST_F(ZRUpdateDataExchangeTest, TextsShowTheMarkerWhenUndefined)
{
    const TextExchange exchange = &DDX_UpdateCMProcEditControl;
    ZRString value = "Wand";
    bool defined = false;
    Exchange(exchange, 1303, false, value, defined);
    EXPECT_EQ(Text(1303), marker);
    Exchange(exchange, 1303, true, value, defined);
    EXPECT_FALSE(defined);
    EXPECT_EQ(std::string(value), "Wand");
    host.GetDlgItem(1303)->SetWindowText("");
    Exchange(exchange, 1303, true, value, defined);
    EXPECT_TRUE(defined) << "the empty text is a value";
    EXPECT_EQ(std::string(value), "");
}

TEST_F(ZRUpdateDataExchangeTest, ComboTextsAddTheMarkerOrTheValueWhenMissing)
{
    const TextExchange exchange = &DDX_UpdateComboControl;
    CComboBox& combo = Combo(1304);
    combo.AddString("Holz");
    combo.AddString("Stein");
    ZRString value = "Stein";
    bool defined = false;
    Exchange(exchange, 1304, false, value, defined);
    EXPECT_EQ(combo.GetCount(), 3);
    EXPECT_EQ(Selected(1304), marker);
    Exchange(exchange, 1304, true, value, defined);
    EXPECT_FALSE(defined);
    EXPECT_EQ(std::string(value), "Stein");

    // A value found without regard to case; one that is missing is appended.
    value = "holz";
    defined = true;
    Exchange(exchange, 1304, false, value, defined);
    EXPECT_EQ(Selected(1304), "Holz");
    value = "Glas";
    Exchange(exchange, 1304, false, value, defined);
    EXPECT_EQ(combo.GetCount(), 4);
    EXPECT_EQ(Selected(1304), "Glas");
    value.Empty();
    defined = false;
    Exchange(exchange, 1304, true, value, defined);
    EXPECT_TRUE(defined);
    EXPECT_EQ(std::string(value), "Glas");

    // An extended combo box gets the marker first.
    CComboBox& extended = Combo(1307);
    ASSERT_NE(dynamic_cast<CComboBoxEx*>(&extended), nullptr);
    extended.AddString("Rot");
    defined = false;
    Exchange(exchange, 1307, false, value, defined);
    EXPECT_EQ(extended.GetCurSel(), 0);
    EXPECT_EQ(Selected(1307), marker);
}

TEST_F(ZRUpdateDataExchangeTest, ComboIndicesDoNotCountTheMarker)
{
    const IntExchange exchange = &DDX_UpdateComboControl;
    CComboBox& combo = Combo(1305);
    combo.AddString(marker.c_str());
    combo.AddString("A");
    combo.AddString("B");
    int index = 1;
    bool defined = true;
    Exchange(exchange, 1305, false, index, defined);
    EXPECT_EQ(Selected(1305), "B");
    index = -5;
    defined = false;
    Exchange(exchange, 1305, true, index, defined);
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(defined);
    combo.SetCurSel(0);
    Exchange(exchange, 1305, true, index, defined);
    EXPECT_FALSE(defined);
    EXPECT_EQ(index, 1);

    // An unmarked list gets the marker at position 0 for an undefined value.
    CComboBox& plain = Combo(1306);
    plain.AddString("A");
    plain.AddString("B");
    Exchange(exchange, 1306, false, index, defined);
    EXPECT_EQ(plain.GetCount(), 3);
    EXPECT_EQ(plain.GetCurSel(), 0);
    EXPECT_EQ(Selected(1306), marker);

    // The entry index: the marker and no selection give -1.
    CComboBox& entries = Combo(1304);
    entries.AddString("X");
    entries.AddString("Y");
    index = 1;
    defined = true;
    Exchange(&DDX_UpdateComboIdx, 1304, false, index, defined);
    EXPECT_EQ(Selected(1304), "Y");
    defined = false;
    Exchange(&DDX_UpdateComboIdx, 1304, false, index, defined);
    EXPECT_EQ(Selected(1304), marker);
    Exchange(&DDX_UpdateComboIdx, 1304, true, index, defined);
    EXPECT_EQ(index, -1);
    EXPECT_FALSE(defined);
}

TEST_F(ZRUpdateDataExchangeTest, AnUndefinedCheckBoxHasThreeStates)
{
    auto* box = dynamic_cast<wxCheckBox*>(host.GetDlgItem(1308)->m_pWxWindow);
    bool value = true;
    bool defined = false;
    Exchange(&DDX_UpdateCheckboxControl, 1308, false, value, defined);
    box = dynamic_cast<wxCheckBox*>(host.GetDlgItem(1308)->m_pWxWindow);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->Is3State());
    EXPECT_TRUE(box->Is3rdStateAllowedForUser());
    EXPECT_EQ(box->Get3StateValue(), wxCHK_UNDETERMINED);
    Exchange(&DDX_UpdateCheckboxControl, 1308, true, value, defined);
    EXPECT_FALSE(defined);
    EXPECT_TRUE(value);

    // The user ticks it: true with the flag set.
    box->Set3StateValue(wxCHK_CHECKED);
    value = false;
    Exchange(&DDX_UpdateCheckboxControl, 1308, true, value, defined);
    EXPECT_TRUE(defined);
    EXPECT_TRUE(value);

    // A defined value makes it a two-state box again.
    value = false;
    Exchange(&DDX_UpdateCheckboxControl, 1308, false, value, defined);
    box = dynamic_cast<wxCheckBox*>(host.GetDlgItem(1308)->m_pWxWindow);
    EXPECT_FALSE(box->Is3State());
    EXPECT_FALSE(box->GetValue());
}

TEST_F(ZRUpdateDataExchangeTest, RadioGroupsAndColoursHaveTheirOwnUndefinedState)
{
    int index = 2;
    bool defined = true;
    Exchange(&DDX_UpdateRadiobuttonControl, 1309, false, index, defined);
    EXPECT_TRUE(dynamic_cast<wxRadioButton*>(host.GetDlgItem(1311)->m_pWxWindow)->GetValue());
    index = 0;
    defined = false;
    Exchange(&DDX_UpdateRadiobuttonControl, 1309, true, index, defined);
    EXPECT_EQ(index, 2);
    EXPECT_TRUE(defined);
    // Undefined: no button of the group checked.
    defined = false;
    Exchange(&DDX_UpdateRadiobuttonControl, 1309, false, index, defined);
    for (int id : {1309, 1310, 1311})
        EXPECT_FALSE(dynamic_cast<wxRadioButton*>(host.GetDlgItem(id)->m_pWxWindow)->GetValue())
            << id;
    defined = true;
    Exchange(&DDX_UpdateRadiobuttonControl, 1309, true, index, defined);
    EXPECT_FALSE(defined);
    EXPECT_EQ(index, 2);

    ZRColor value(static_cast<unsigned long>(0x00336699));
    defined = false;
    Exchange(&DDX_UpdateBCGColorButtonControl, 1312, false, value, defined);
    EXPECT_EQ(colour.GetColor(), COLORREF(-1));
    Exchange(&DDX_UpdateBCGColorButtonControl, 1312, true, value, defined);
    EXPECT_FALSE(defined);
    EXPECT_EQ(static_cast<unsigned long>(value), 0x00336699ul);
    defined = true;
    Exchange(&DDX_UpdateBCGColorButtonControl, 1312, false, value, defined);
    EXPECT_EQ(colour.GetColor(), COLORREF(0x00336699));
    colour.SetColor(0x00112233);
    Exchange(&DDX_UpdateBCGColorButtonControl, 1312, true, value, defined);
    EXPECT_TRUE(defined);
    EXPECT_EQ(static_cast<unsigned long>(value), 0x00112233ul);
}

TEST_F(ZRUpdateDataExchangeTest, SlidersHideTheirThumbWhenUndefined)
{
    slider.SetRange(0, 100);
    slider.SetRealRange(0.0, 2.5);
    slider.SetLabelID(1314);
    slider.SetPos(40);
    double value = 0.0;
    bool defined = false;
    Exchange(&DDX_UpdateCMSliderCtrl, 1313, true, value, defined);
    EXPECT_TRUE(defined);
    EXPECT_DOUBLE_EQ(value, 1.0);
    EXPECT_EQ(Text(1314), "100 %") << "the label follows";

    defined = false;
    Exchange(&DDX_UpdateCMSliderCtrl, 1313, false, value, defined);
    EXPECT_FALSE(slider.IsInitialized());
    value = 9.0;
    defined = true;
    Exchange(&DDX_UpdateCMSliderCtrl, 1313, true, value, defined);
    EXPECT_FALSE(defined);
    EXPECT_EQ(value, 9.0);

    int position = 60;
    defined = true;
    Exchange(&DDX_UpdateCMSliderCtrl, 1313, false, position, defined);
    EXPECT_TRUE(slider.IsInitialized());
    EXPECT_EQ(slider.GetPos(), 60);

    // The edit slider: thumb hidden and field empty, then a value.
    editSlider->SetRealRange(0.0, 10.0, 1);
    defined = false;
    Exchange(&DDX_UpdateCMProcEditSliderCtrl, 1315, false, value, defined);
    EXPECT_FALSE(editSlider->IsInitialized());
    CString shown;
    editSlider->GetEdit()->GetWindowText(shown);
    EXPECT_TRUE(shown.IsEmpty());
    defined = true;
    Exchange(&DDX_UpdateCMProcEditSliderCtrl, 1315, true, value, defined);
    EXPECT_FALSE(defined);
    value = 4.5;
    defined = true;
    Exchange(&DDX_UpdateCMProcEditSliderCtrl, 1315, false, value, defined);
    EXPECT_TRUE(editSlider->IsInitialized());
    value = 0.0;
    Exchange(&DDX_UpdateCMProcEditSliderCtrl, 1315, true, value, defined);
    EXPECT_TRUE(defined);
    EXPECT_DOUBLE_EQ(value, 4.5);
}
