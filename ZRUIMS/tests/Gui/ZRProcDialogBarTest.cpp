// Scope: a tool's dialog bar under Xvfb, made from a test layout: the controls' class names,
// showing and replacing the bar, key routing of the control base (Return, Tab, Escape, dialog
// code 0, auto-repeats), alerts, values read and written by control id, the buttons' events
// (one per click), combo images from a string list, the text edit's kill-focus event, the
// bitmap button's loading, and the events of slider, spin and combo choices.
#include "CBCGPDialogBar.h"
#include "CButton.h"
#include "CComboBox.h"
#include "CComboBoxEx.h"
#include "CEdit.h"
#include "CScrollBar.h"
#include "CSliderCtrl.h"
#include "CSpinButtonCtrl.h"
#include "CString.h"
#include "ProcTestFakes.h"
#include "UimsTestFixture.h"
#include "WxTestEnvironment.h"
#include "ZRResourceTable.h"
#include "Gui/ZRProcBitmapButton.h"
#include "Gui/ZRProcDrawing.h"
#include "Gui/ZRProcButton.h"
#include "Gui/ZRProcComboCtrl.h"
#include "Gui/ZRProcComboCtrlEx.h"
#include "Gui/ZRProcDialogBar.h"
#include "Gui/ZRProcSliderCtrl.h"
#include "Gui/ZRProcSpinButtonCtrl.h"
#include "Gui/ZRProcTextEdit.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
const auto* const g_wxEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

constexpr UINT kBarLayout = 29990;

const char kLayout[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxPanel" name="29990">
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem"><object class="wxTextCtrl" name="101"/></object>
      <object class="sizeritem"><object class="wxTextCtrl" name="102"/></object>
      <object class="sizeritem"><object class="wxComboBox" name="103">
        <content><item>Eins</item><item>Zwei</item><item>Drei</item></content>
      </object></object>
      <object class="sizeritem"><object class="wxListBox" name="104"/></object>
      <object class="sizeritem"><object class="wxCheckBox" name="105"><label>Haken</label></object></object>
      <object class="sizeritem"><object class="wxSlider" name="106"><min>0</min><max>50</max></object></object>
      <object class="sizeritem"><object class="wxSpinButton" name="107"/></object>
      <object class="sizeritem"><object class="wxButton" name="108"><label>OK</label></object></object>
      <object class="sizeritem"><object class="wxButton" name="109"><label>Abbrechen</label></object></object>
      <object class="sizeritem"><object class="wxButton" name="110"><label>Hilfe</label></object></object>
      <object class="sizeritem"><object class="wxButton" name="111"><label>Weiter</label></object></object>
      <object class="sizeritem"><object class="wxScrollBar" name="112"/></object>
      <object class="sizeritem"><object class="wxBitmapComboBox" name="113"/></object>
      <object class="sizeritem"><object class="wxRadioButton" name="114"><label>A</label><style>wxRB_GROUP</style></object></object>
      <object class="sizeritem"><object class="wxRadioButton" name="115"><label>B</label></object></object>
    </object>
  </object>
</resource>
)";

const zr::BinaryResource kLayoutResource{
    "DIALOG", kBarLayout, reinterpret_cast<const unsigned char*>(kLayout), sizeof kLayout - 1};
const zr::BinaryResourceRegistration g_layouts("ZRUIMSWindowTests", &kLayoutResource, 1);

const zr::StringResource kStrings[] = {
    {64100, "Werte eingeben\nEingabe"}, {64101, "Ohne Kurzname"}, {64102, "A:0;B;C:2"}};
const zr::StringTableRegistration g_strings("ZRUIMSWindowTests", kStrings, 3);

// Writes each event down with its fields and consumes it.
class BarTool : public ZRProcBase
{
public:
    std::vector<std::string> events;

    bool Key(const char* kind, UINT ch)
    {
        events.push_back(std::string(kind) + " " + std::to_string(ch));
        return true;
    }
    bool OnEventChar(const ZREventChar& e) override { return Key("char", e.m_nChar); }
    bool OnEventKeyDown(const ZREventKeyDown& e) override { return Key("keydown", e.m_nChar); }
    bool OnEventKeyUp(const ZREventKeyUp& e) override { return Key("keyup", e.m_nChar); }
    bool OnEventNotify(const ZREventNotify& e) override
    {
        events.push_back("notify " + std::to_string(e.m_nCode) + " " + std::to_string(e.m_nValue));
        return true;
    }
    using ZRProcBase::m_arrControls;
};

class ZRProcDialogBarTest : public zr::test::UimsFixture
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
        tool = std::make_unique<BarTool>();
        tool->Create();
        tool->SetDisplay(kBarLayout, SW_SHOW);
        ASSERT_TRUE(tool->IsDisplayOn());
    }

    void TearDown() override
    {
        tool.reset();
        app->m_pMainWnd = nullptr;
        frame->DestroyWindow();
        frame.reset();
        app.reset();
        zr::test::Settle(20);
        zr::test::UimsFixture::TearDown();
    }

    // Attaches the control to the tool's bar.
    template <class Control> Control* Attach(UINT id, Control* control)
    {
        EXPECT_TRUE(tool->SubClass(id, control));
        return control;
    }

    std::string Text(int id) const
    {
        CString text;
        tool->GetDlgItem(id)->GetWindowText(text);
        return text.GetString();
    }

    std::unique_ptr<zr::test::TestApp> app;
    std::unique_ptr<zr::test::TestFrame> frame;
    std::unique_ptr<BarTool> tool;
};

TEST_F(ZRProcDialogBarTest, ControlsAnswerTheirWindowClassNames)
{
    const std::pair<int, const char*> cases[] = {
        {101, "EDIT"},   {103, "COMBOBOX"},          {104, "LISTBOX"},
        {105, "BUTTON"}, {106, "msctls_trackbar32"}, {107, "msctls_updown32"},
        {108, "BUTTON"}, {112, "SCROLLBAR"},         {113, "ComboBoxEx32"},
        {114, "BUTTON"}};
    for (const auto& [id, expected] : cases)
    {
        char name[64] = {};
        CWnd* control = tool->GetDlgItem(id);
        ASSERT_NE(control, nullptr) << id;
        EXPECT_EQ(GetClassName(control->GetSafeHwnd(), name, int(sizeof name)),
                  int(std::strlen(expected)));
        EXPECT_STREQ(name, expected) << id;
    }
    // Check boxes and radio buttons carry the check styles; push buttons do not.
    EXPECT_NE(tool->GetDlgItem(105)->GetStyle() & 6u, 0u);
    EXPECT_NE(tool->GetDlgItem(114)->GetStyle() & 6u, 0u);
    EXPECT_EQ(tool->GetDlgItem(108)->GetStyle() & 6u, 0u);
    char tiny[4] = {};
    EXPECT_EQ(GetClassName(tool->GetDlgItem(101)->GetSafeHwnd(), tiny, 3), 2);
    EXPECT_STREQ(tiny, "ED");
}

TEST_F(ZRProcDialogBarTest, ShowingAndReplacingTheBar)
{
    CWnd* first = tool->GetDisplay();
    ASSERT_TRUE(dynamic_cast<ZRProcDialogBar*>(first) != nullptr);
    EXPECT_EQ(frame->GetCurrentDialogBar(), first);
    auto* bar = static_cast<CBCGPDialogBar*>(first);
    EXPECT_EQ(bar->GetEnabledAlignment(), CBRS_ALIGN_ANY);
    EXPECT_GT(bar->m_sizeDefault.cx, 0);
    EXPECT_EQ(first->GetDlgCtrlID(), 0x80C1);
    const HWND old = first->GetSafeHwnd();

    // The old window is gone (and the frame told of no bar) before the new one is shown.
    frame->dialogBarCalls.clear();
    tool->SetDisplay(kBarLayout, SW_SHOW);
    EXPECT_FALSE(::IsWindow(old));
    ASSERT_GE(frame->dialogBarCalls.size(), 2u);
    EXPECT_EQ(frame->dialogBarCalls.front(), nullptr);
    EXPECT_EQ(frame->dialogBarCalls.back(), tool->GetDisplay());
    EXPECT_TRUE(tool->IsDisplayOn());

    EXPECT_TRUE(tool->Show(SW_HIDE));
    EXPECT_FALSE(tool->IsDisplayOn());
    EXPECT_EQ(frame->GetCurrentDialogBar(), nullptr);
    EXPECT_TRUE(tool->Show(SW_SHOW));
    EXPECT_TRUE(tool->IsDisplayOn());

    // A display without a template makes no window.
    tool->SetDisplay(UINT(-1), SW_HIDE);
    EXPECT_FALSE(tool->Show(SW_SHOW));
    EXPECT_EQ(tool->GetDlgItem(101), nullptr);
    ZRProcTextEdit unattached;
    EXPECT_FALSE(tool->SubClass(101, &unattached));
}

TEST_F(ZRProcDialogBarTest, CaptionIsTheShortNameAfterTheLineFeed)
{
    EXPECT_EQ(std::string(tool->GetCaptureFromOperationID(64100).GetString()), "Eingabe");
    EXPECT_EQ(std::string(tool->GetCaptureFromOperationID(64101).GetString()), "");
    tool->SetCaption(UINT(64100));
    CString caption;
    tool->GetDisplay()->GetWindowText(caption);
    EXPECT_STREQ(caption.GetString(), "Eingabe");
}

TEST_F(ZRProcDialogBarTest, ReturnAndTabWithoutNotifyCodeOnlyMoveTheFocus)
{
    auto* edit = Attach(101, new ZRProcTextEdit(ZRProcControlBase::kNone, 102, 1, 1, 1, 0));
    edit->SetWindowText("12");
    edit->SendMessage(WM_CHAR, 13, MAKELPARAM(1, 0));
    EXPECT_EQ(::GetFocus(), tool->GetDlgItem(102)->GetSafeHwnd());
    edit->SendMessage(WM_CHAR, 9, MAKELPARAM(1, 0));
    // No notify event: the keys reach the tool as characters, and are never typed.
    EXPECT_EQ(tool->events, (std::vector<std::string>{"char 13", "char 9"}));
    EXPECT_EQ(Text(101), "12");

    // With a notify code Return sends it; Tab too when wanted, which the family's text edit
    // does not (its Tab reaches the tool as a character).
    auto* second = Attach(102, new ZRProcTextEdit(77, ZRProcControlBase::kNone, 1, 0, 1, 0));
    second->WantEventOnKillFocus(0);
    tool->events.clear();
    second->SendMessage(WM_CHAR, 13, MAKELPARAM(1, 0));
    second->SendMessage(WM_CHAR, 9, MAKELPARAM(1, 0));
    EXPECT_EQ(tool->events, (std::vector<std::string>{"notify 77 102", "char 9"}));
    EXPECT_EQ(Text(102), "");
}

TEST_F(ZRProcDialogBarTest, EscapeGoesToTheToolAndTypedCharactersToBoth)
{
    auto* edit = Attach(
        101, new ZRProcTextEdit(ZRProcControlBase::kNone, ZRProcControlBase::kNone, 1, 1, 1, 0));
    edit->SendMessage(WM_CHAR, 27, MAKELPARAM(1, 0));
    edit->SendMessage(WM_CHAR, 'a', MAKELPARAM(1, 0));
    EXPECT_EQ(tool->events, (std::vector<std::string>{"char 27", "char 97"}));
    EXPECT_EQ(Text(101), "a");

    // The same through the toolkit's own key event.
    tool->events.clear();
    wxKeyEvent escape(wxEVT_CHAR);
    escape.m_keyCode = WXK_ESCAPE;
    escape.m_uniChar = 27;
    escape.SetEventObject(edit->m_pWxWindow);
    edit->m_pWxWindow->GetEventHandler()->ProcessEvent(escape);
    EXPECT_EQ(tool->events, (std::vector<std::string>{"char 27"}));
    EXPECT_EQ(Text(101), "a");
}

TEST_F(ZRProcDialogBarTest, DialogCodeZeroForwardsNothing)
{
    auto* edit = Attach(101, new ZRProcTextEdit(5, ZRProcControlBase::kNone, 1, 1, 1, 0));
    edit->SetDlgCode(0);
    edit->SendMessage(WM_CHAR, 'x', MAKELPARAM(1, 0));
    edit->SendMessage(WM_KEYDOWN, VK_LEFT, MAKELPARAM(1, 0));
    edit->SendMessage(WM_KEYUP, VK_LEFT, MAKELPARAM(1, 0xC000));
    EXPECT_TRUE(tool->events.empty());
    EXPECT_EQ(Text(101), "x");
}

TEST_F(ZRProcDialogBarTest, AutoRepeatsOfShiftAndControlAreNotForwarded)
{
    auto* edit = Attach(
        101, new ZRProcTextEdit(ZRProcControlBase::kNone, ZRProcControlBase::kNone, 1, 1, 1, 0));
    const LPARAM first = MAKELPARAM(1, 0);
    const LPARAM repeat = MAKELPARAM(1, 0x4000);
    edit->SendMessage(WM_KEYDOWN, VK_SHIFT, first);
    edit->SendMessage(WM_KEYDOWN, VK_SHIFT, repeat);
    edit->SendMessage(WM_KEYDOWN, VK_CONTROL, repeat);
    edit->SendMessage(WM_KEYDOWN, VK_LEFT, repeat);
    // Digits and letters (by their key codes) stay with the control.
    edit->SendMessage(WM_KEYDOWN, 'A', first);
    edit->SendMessage(WM_KEYDOWN, '5', first);
    // The numeric keypad's keys are not letters, whatever the locale's test says of 0x61.
    edit->SendMessage(WM_KEYDOWN, VK_NUMPAD0 + 1, first);
    EXPECT_EQ(tool->events, (std::vector<std::string>{"keydown 16", "keydown 37", "keydown 97"}));
}

TEST_F(ZRProcDialogBarTest, AlertsColourTheBackground)
{
    auto* edit = Attach(101, new ZRProcTextEdit);
    const std::pair<EControlAlert, COLORREF> cases[] = {{ControlAlertWarning, 0x00FFFF},
                                                        {ControlAlertError, 0x0000FF},
                                                        {ControlAlertNormal, 0xFFFFFF},
                                                        {EControlAlert(7), 0xFFFFFF}};
    for (const auto& [alert, colour] : cases)
    {
        ZRSetControlAlert(tool->GetDisplay(), 101, alert);
        EXPECT_EQ(edit->GetBackColor(), colour) << int(alert);
        EXPECT_NE(edit->GetBackBrush(), nullptr);
    }
    edit->EnableWindow(FALSE);
    ZRSetControlAlert(tool->GetDisplay(), 101, ControlAlertNormal);
    EXPECT_EQ(edit->GetBackColor(), GetSysColor(COLOR_BTNFACE));
}

TEST_F(ZRProcDialogBarTest, ValuesOfEdits)
{
    CWnd* edit = tool->GetDlgItem(101);
    const std::pair<const char*, double> reads[] = {
        {"1,250.5", 1250.5}, {"1,5", 1.5}, {"-3.25", -3.25}, {"1,000,000", 1000000.0}};
    for (const auto& [text, value] : reads)
    {
        edit->SetWindowText(text);
        double out = 0;
        EXPECT_TRUE(tool->GetValues(101, &out, PROC_DOUBLE)) << text;
        EXPECT_DOUBLE_EQ(out, value) << text;
    }
    edit->SetWindowText("");
    double out = 9;
    EXPECT_FALSE(tool->GetValues(101, &out, PROC_DOUBLE));

    edit->SetWindowText("4");
    tool->EnableControl(101, false);
    out = 9;
    EXPECT_FALSE(tool->GetValues(101, &out, PROC_DOUBLE));
    EXPECT_EQ(out, 9);
    const double value = 12.3456;
    EXPECT_FALSE(tool->SetValues(101, &value, PROC_DOUBLE));
    EXPECT_TRUE(tool->EnableControl(101, true));

    EXPECT_TRUE(tool->SetValues(101, &value, PROC_DOUBLE));
    EXPECT_EQ(Text(101), "12.35");
    long from = 0;
    long to = 0;
    dynamic_cast<wxTextCtrl*>(edit->m_pWxWindow)->GetSelection(&from, &to);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, 5);
    EXPECT_FALSE(tool->GetValues(999, &out, PROC_DOUBLE));
}

TEST_F(ZRProcDialogBarTest, ValuesOfCombosListsChecksSlidersAndScrollBars)
{
    const int third = 2;
    EXPECT_TRUE(tool->SetValues(103, &third, PROC_INT));
    int index = -5;
    EXPECT_TRUE(tool->GetValues(103, &index, PROC_INT));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(Text(103), "Drei");
    const int beyond = 9;
    EXPECT_FALSE(tool->SetValues(103, &beyond, PROC_INT));
    EXPECT_TRUE(tool->SetValues(103, "Vier", PROC_STRING));
    auto* combo = dynamic_cast<CComboBox*>(tool->GetDlgItem(103));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->GetCount(), 4);
    char text[32] = {};
    EXPECT_TRUE(tool->GetValues(103, text, PROC_STRING));
    EXPECT_STREQ(text, "Vier");

    EXPECT_TRUE(tool->SetValues(104, "Zeile", PROC_STRING));
    const int first = 0;
    EXPECT_TRUE(tool->SetValues(104, &first, PROC_INT));
    EXPECT_TRUE(tool->GetValues(104, text, PROC_STRING));
    EXPECT_STREQ(text, "Zeile");

    const bool on = true;
    EXPECT_TRUE(tool->SetValues(105, &on, PROC_BOOL));
    EXPECT_EQ(tool->IsDlgButtonChecked(105), 1u);
    bool read = false;
    EXPECT_TRUE(tool->GetValues(105, &read, PROC_BOOL));
    EXPECT_TRUE(read);
    char check = 9;
    EXPECT_TRUE(tool->GetValues(105, &check, PROC_CHAR));
    EXPECT_EQ(check, 1);
    const int pushedUnchecked = 4;
    EXPECT_TRUE(tool->SetValues(105, &pushedUnchecked, PROC_INT));
    int state = 0;
    EXPECT_TRUE(tool->GetValues(105, &state, PROC_INT));
    EXPECT_EQ(state & 7, 4);

    const int position = 30;
    dynamic_cast<CScrollBar*>(tool->GetDlgItem(112))->SetScrollRange(0, 100);
    EXPECT_TRUE(tool->SetValues(106, &position, PROC_INT));
    int slider = 0;
    EXPECT_TRUE(tool->GetValues(106, &slider, PROC_INT));
    EXPECT_EQ(slider, 30);
    EXPECT_TRUE(tool->SetValues(112, &position, PROC_INT));
    int scroll = 0;
    EXPECT_TRUE(tool->GetValues(112, &scroll, PROC_INT));
    EXPECT_EQ(scroll, 30);
    tool->ClearControl(112);
    EXPECT_TRUE(tool->GetValues(112, &scroll, PROC_INT));
    EXPECT_EQ(scroll, 0);
    tool->ClearControl(103);
    EXPECT_EQ(combo->GetCount(), 0);

    tool->CheckRadioButton(114, 115, 115);
    EXPECT_EQ(tool->GetCheckedRadioButton(114, 115), 115);
}

TEST_F(ZRProcDialogBarTest, FixedButtonsSendTheirCodesOncePerClick)
{
    Attach(108, new ZROKButton);
    Attach(109, new ZRCancelButton);
    Attach(110, new ZRHelpButton);
    for (int id : {108, 109, 110})
    {
        CWnd* button = tool->GetDlgItem(id);
        // Button down and up inside, then the click the toolkit makes of them.
        button->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
        button->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
        tool->GetDisplay()->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    }
    EXPECT_EQ(tool->events, (std::vector<std::string>{"notify 66 0", "notify 67 0", "notify 9 0"}));

    // Released outside: nothing from the button-up; a click alone (Space) sends once.
    tool->events.clear();
    CWnd* ok = tool->GetDlgItem(108);
    ok->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    ok->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(short(-40), short(-40)));
    EXPECT_TRUE(tool->events.empty());
    wxCommandEvent click(wxEVT_BUTTON, 108);
    click.SetEventObject(ok->m_pWxWindow);
    ok->m_pWxWindow->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(tool->events, (std::vector<std::string>{"notify 66 0"}));
}

TEST_F(ZRProcDialogBarTest, ButtonWithoutCodeOnlyMovesTheFocus)
{
    Attach(111, new ZRProcButton(ZRProcControlBase::kNone, 101, 1, 0, 1, 0));
    CWnd* button = tool->GetDlgItem(111);
    button->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    button->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    tool->GetDisplay()->SendMessage(WM_COMMAND, MAKEWPARAM(111, BN_CLICKED), 0);
    EXPECT_TRUE(tool->events.empty());
    ::SetFocus(nullptr);
    button->SendMessage(WM_CHAR, 13, MAKELPARAM(1, 0));
    EXPECT_EQ(tool->events, (std::vector<std::string>{"char 13"}));
    EXPECT_EQ(::GetFocus(), tool->GetDlgItem(101)->GetSafeHwnd());
    tool->events.clear();
    // A plain child of the bar is ignored by the bar's click handling.
    tool->GetDisplay()->SendMessage(WM_COMMAND, MAKEWPARAM(109, BN_CLICKED), 0);
    EXPECT_TRUE(tool->events.empty());
}

TEST_F(ZRProcDialogBarTest, ComboStringsWithImages)
{
    auto* combo = Attach(113, new ZRProcComboCtrlEx(12, ZRProcControlBase::kNone, 1, 0, 1, 0));
    EXPECT_TRUE(combo->AddStrings(64102));
    ASSERT_EQ(combo->GetCount(), 3);
    const std::pair<const char*, int> expected[] = {{"A", 0}, {"B", -1}, {"C", 2}};
    for (int i = 0; i < 3; ++i)
    {
        char text[16] = {};
        COMBOBOXEXITEM item{};
        item.mask = CBEIF_TEXT | CBEIF_IMAGE;
        item.iItem = i;
        item.pszText = text;
        item.cchTextMax = int(sizeof text);
        ASSERT_TRUE(combo->GetItem(&item));
        EXPECT_STREQ(text, expected[i].first);
        EXPECT_EQ(item.iImage, expected[i].second);
        EXPECT_EQ(item.mask == CBEIF_TEXT, expected[i].second == -1) << i;
    }
    EXPECT_FALSE(combo->AddStrings(64999));

    // A choice sends the combo's notify code with its id.
    wxCommandEvent choice(wxEVT_COMBOBOX, 113);
    choice.SetEventObject(combo->m_pWxWindow);
    combo->m_pWxWindow->GetEventHandler()->ProcessEvent(choice);
    EXPECT_EQ(tool->events, (std::vector<std::string>{"notify 12 113"}));
}

TEST_F(ZRProcDialogBarTest, TextEditSendsOnKillFocusOnlyWhenChanged)
{
    auto* edit = Attach(101, new ZRProcTextEdit(21, ZRProcControlBase::kNone, 1, 0, 1, 0));
    edit->WantEventOnKillFocus(1);
    edit->SetWindowText("Wand");
    edit->SendMessage(WM_SETFOCUS, 0, 0);
    edit->SendMessage(WM_KILLFOCUS, 0, 0);
    EXPECT_TRUE(tool->events.empty());
    edit->SendMessage(WM_SETFOCUS, 0, 0);
    edit->SetWindowText("wand");
    edit->SendMessage(WM_KILLFOCUS, 0, 0);
    EXPECT_EQ(tool->events, (std::vector<std::string>{"notify 21 101"}));
}

TEST_F(ZRProcDialogBarTest, BitmapButtonNeedsItsNormalBitmap)
{
    auto* button = Attach(111, new ZRProcBitmapButton);
    EXPECT_FALSE(button->LoadBitmaps(HBITMAP(nullptr), HBITMAP(nullptr), 0));
    EXPECT_EQ(button->m_bitmap.GetSafeHandle(), nullptr);
    EXPECT_EQ(button->m_bitmapDisabled.GetSafeHandle(), nullptr);
    EXPECT_FALSE(button->LoadBitmaps(UINT(64999), UINT(0), 0));
    EXPECT_EQ(button->m_bitmap.GetSafeHandle(), nullptr);

    // A transparent colour gives the disabled picture, that colour white in it.
    HBITMAP picture = CreateBitmap32(6, 4, 0x00FF00FF);
    picture->At(0, 0) = 0x00123456;
    EXPECT_TRUE(button->LoadBitmaps(picture, HBITMAP(nullptr), 0x00FF00FF));
    EXPECT_EQ(button->m_nBitmapWidth, 6);
    EXPECT_EQ(button->m_nBitmapHeight, 4);
    EXPECT_EQ(button->m_bitmapDisabled.GetSafeHandle()->At(1, 1) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(button->m_bitmapDisabled.GetSafeHandle()->At(0, 0), 0x00123456u);
    // Without a transparent colour and a disabled picture there is nothing to show disabled.
    EXPECT_FALSE(button->LoadBitmaps(CreateBitmap32(2, 2), HBITMAP(nullptr), 0));
}

TEST_F(ZRProcDialogBarTest, BitmapButtonDrawsItself)
{
    using zr::procdraw::ThemePixel;
    auto* button = Attach(111, new ZRProcBitmapButton(41, ZRProcControlBase::kNone, 1, 0, 1, 0));
    // Owner-drawn in the layout button's place.
    ASSERT_NE(button->m_pWxWindow, nullptr);
    EXPECT_EQ(dynamic_cast<wxButton*>(button->m_pWxWindow), nullptr);
    EXPECT_EQ(button->GetDlgCtrlID(), 111);
    EXPECT_EQ(tool->GetDlgItem(111), button);

    HBITMAP picture = CreateBitmap32(4, 4, 0x00123456);
    HBITMAP disabled = CreateBitmap32(4, 4, 0x00654321);
    ASSERT_TRUE(button->LoadBitmaps(picture, disabled, 0));
    const DWORD face = ThemePixel(wxSYS_COLOUR_BTNFACE) & 0xFFFFFF;
    auto at = [](HBITMAP b, int x, int y) { return b->At(x, y) & 0xFFFFFF; };

    // Centred, raised; pushed: one pixel right and down in a sunken frame.
    HBITMAP normal = button->DrawItemPicture(0, 20, 20);
    EXPECT_EQ(at(normal, 8, 8), 0x123456u);
    EXPECT_EQ(at(normal, 0, 0), ThemePixel(wxSYS_COLOUR_BTNHIGHLIGHT) & 0xFFFFFF);
    HBITMAP pushed = button->DrawItemPicture(ODS_SELECTED, 20, 20);
    EXPECT_EQ(at(pushed, 8, 8), face);
    EXPECT_EQ(at(pushed, 9, 9), 0x123456u);
    EXPECT_EQ(at(pushed, 0, 0), ThemePixel(wxSYS_COLOUR_BTNSHADOW) & 0xFFFFFF);
    // Disabled: the disabled picture, and no focus rectangle.
    HBITMAP off = button->DrawItemPicture(ODS_DISABLED | ODS_FOCUS, 20, 20);
    EXPECT_EQ(at(off, 8, 8), 0x654321u);
    EXPECT_EQ(at(off, 3, 3), face);
    // The focus rectangle 3 pixels in, or a quarter of a side below 16 pixels.
    HBITMAP focused = button->DrawItemPicture(ODS_FOCUS, 20, 20);
    EXPECT_NE(at(focused, 3, 3), face);
    EXPECT_EQ(at(focused, 4, 4), face);
    HBITMAP small = button->DrawItemPicture(ODS_FOCUS, 14, 10);
    EXPECT_NE(at(small, 2, 2), face);
    EXPECT_EQ(at(small, 3, 3), face);
    for (HBITMAP b : {normal, pushed, off, focused, small})
        DeleteObject(b);

    // A paint goes through the button's own drawing.
    button->m_pWxWindow->Refresh();
    button->m_pWxWindow->Update();
    zr::test::Settle(10);
}

TEST_F(ZRProcDialogBarTest, SliderSpinAndComboEvents)
{
    Attach(106, new ZRProcSliderCtrl(31, ZRProcControlBase::kNone, 1, 0, 1, 0));
    auto* spin = Attach(107, new ZRProcSpinButtonCtrl);
    Attach(103, new ZRProcComboCtrl(33, ZRProcControlBase::kNone, 1, 0, 1, 0));

    wxWindow* slider = tool->GetDlgItem(106)->m_pWxWindow;
    wxScrollEvent moved(wxEVT_SCROLL_CHANGED, 106, 12);
    moved.SetEventObject(slider);
    slider->GetEventHandler()->ProcessEvent(moved);

    spin->SetRange(0, 10);
    spin->SetPos(5);
    auto* wxSpin = dynamic_cast<wxSpinButton*>(spin->m_pWxWindow);
    ASSERT_NE(wxSpin, nullptr);
    wxSpinEvent up(wxEVT_SPIN_UP, 107);
    up.SetPosition(6);
    up.SetEventObject(wxSpin);
    wxSpin->GetEventHandler()->ProcessEvent(up);
    EXPECT_TRUE(up.IsAllowed());

    wxWindow* combo = tool->GetDlgItem(103)->m_pWxWindow;
    wxCommandEvent chosen(wxEVT_COMBOBOX, 103);
    chosen.SetEventObject(combo);
    combo->GetEventHandler()->ProcessEvent(chosen);

    EXPECT_EQ(tool->events,
              (std::vector<std::string>{"notify 31 106", "notify 107 1", "notify 33 103"}));
    // The tool owns the controls it attached.
    EXPECT_EQ(tool->m_arrControls.size(), 3u);
}
} // namespace
