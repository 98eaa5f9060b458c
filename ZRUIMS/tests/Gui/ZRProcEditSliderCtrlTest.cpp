// Scope: the edit field with slider under Xvfb: its parts in the slider's place, ranges in steps
// of the decimals, positions with a multiplier, clamping into a new range, the automatic field
// width, values taken from the field, a click beside the thumb, the uninitialised state, and
// the scroll messages its parent receives.
#include "CDialog.h"
#include "CString.h"
#include "UimsTestFixture.h"
#include "WxTestEnvironment.h"
#include "ZRResourceTable.h"
#include "Gui/ZRProcEdit.h"
#include "Gui/ZRProcEditSliderCtrl.h"

#include <wx/uiaction.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace
{
const auto* const g_editSliderWxEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

const char kEditSliderHost[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxDialog" name="1200"><title>Schieber</title>
    <object class="wxBoxSizer"><orient>wxVERTICAL</orient>
      <object class="sizeritem"><flag>wxALL</flag><border>10</border>
        <object class="wxSlider" name="1201"><size>320,30</size></object></object>
      <object class="sizeritem"><object class="wxTextCtrl" name="1202"/></object>
    </object></object>
</resource>)";
const zr::BinaryResource kEditSliderHostResource{
    "DIALOG", 1200, reinterpret_cast<const unsigned char*>(kEditSliderHost),
    sizeof kEditSliderHost - 1};
const zr::BinaryResourceRegistration g_editSliderHost("ZRProcEditSliderTests",
                                                      &kEditSliderHostResource, 1);

struct Scroll
{
    UINT code;
    HWND from;
};

// A dialog that records the scroll messages it receives.
class ScrollHost : public CDialog
{
public:
    ScrollHost() : CDialog(1200) {}
    std::vector<Scroll> scrolls;
    LRESULT OnScroll(WPARAM wParam, LPARAM lParam)
    {
        scrolls.push_back(Scroll{LOWORD(wParam), reinterpret_cast<HWND>(lParam)});
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ScrollHost, CDialog)
ON_MESSAGE(WM_HSCROLL, &ScrollHost::OnScroll)
END_MESSAGE_MAP()

class ZRProcEditSliderCtrlTest : public zr::test::UimsFixture
{
protected:
    void SetUp() override
    {
        zr::test::UimsFixture::SetUp();
        ASSERT_TRUE(host.Create(1200));
        host.ShowWindow(SW_SHOW);
        control = new ZRProcEditSliderCtrl;
        ASSERT_TRUE(control->SubclassDlgItem(1201, &host));
        ASSERT_NE(control->GetSlider(), nullptr);
        ASSERT_NE(control->GetEdit(), nullptr);
        zr::test::Settle(50);
    }
    void TearDown() override
    {
        host.DestroyWindow();
        zr::test::Settle(20);
        zr::test::UimsFixture::TearDown();
    }

    std::string EditText() const
    {
        CString text;
        control->GetEdit()->GetWindowText(text);
        return text.GetString();
    }
    void Type(const char* chars)
    {
        ZRProcEdit* edit = control->GetEdit();
        edit->SetWindowText("");
        for (const char* c = chars; *c != '\0'; ++c)
            edit->SendMessage(WM_CHAR, static_cast<unsigned char>(*c), MAKELPARAM(1, 0));
    }

    ScrollHost host;
    ZRProcEditSliderCtrl* control = nullptr;
};
} // namespace

TEST_F(ZRProcEditSliderCtrlTest, ThePartsStandInTheSlidersPlace)
{
    const wxSize box = control->m_pWxWindow->GetClientSize();
    EXPECT_EQ(box, wxSize(320, 30));
    EXPECT_EQ(control->GetSlider()->m_pWxWindow->GetRect(), wxRect(0, 0, 320 - 50, 30));
    EXPECT_EQ(control->GetEdit()->m_pWxWindow->GetRect(), wxRect(270, 5, 50, 20));
    EXPECT_EQ(control->GetSlider()->GetDlgCtrlID(), 2);
    EXPECT_EQ(control->GetEdit()->GetDlgCtrlID(), 1);
    control->SetEditWidth(80);
    EXPECT_EQ(control->GetEdit()->m_pWxWindow->GetRect(), wxRect(240, 5, 80, 20));
}

TEST_F(ZRProcEditSliderCtrlTest, ARangeWithTwoDecimalsCountsHundredthsOnTheSlider)
{
    control->SetRealRange(0.0, 10.0, 2);
    int lo = 0;
    int hi = 0;
    control->GetSlider()->GetRange(lo, hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 1000);
    control->SetRealPos(3.14159);
    EXPECT_EQ(control->GetSlider()->GetPos(), 314);
    EXPECT_EQ(EditText(), "3.14");
    EXPECT_TRUE(control->IsInitialized());
}

TEST_F(ZRProcEditSliderCtrlTest, TheMultiplierScalesWhatIsShown)
{
    control->SetRealRange(0.0, 100.0, 0);
    control->SetMultiply(100.0);
    control->SetRealPos(0.5);
    EXPECT_EQ(std::atof(EditText().c_str()), 50.0);
    EXPECT_EQ(control->GetSlider()->GetPos(), 50);
    EXPECT_DOUBLE_EQ(control->GetRealPos(), 0.5);
}

TEST_F(ZRProcEditSliderCtrlTest, ANewRangeClampsThePositionAndAnInvertedOneGivesItsMaximum)
{
    control->SetRealRange(0.0, 10.0, 1);
    control->SetRealPos(8.0);
    control->SetRealRange(0.0, 5.0, 1);
    EXPECT_DOUBLE_EQ(control->GetRealPos(), 5.0);
    control->SetRealRange(0.0, 10.0, 0.0, 10.0, 1);
    control->SetRealPos(4.0);
    control->SetRealRange(0.0, 10.0, 6.0, 2.0, 1);
    EXPECT_DOUBLE_EQ(control->GetRealPos(), 2.0) << "raised to 6, then lowered to 2";
    double minimum = 0;
    double maximum = 0;
    control->GetEditRealRange(minimum, maximum);
    EXPECT_EQ(minimum, 6.0);
    EXPECT_EQ(maximum, 2.0);
}

TEST_F(ZRProcEditSliderCtrlTest, TheAutomaticWidthFitsTheRangeAndItsDecimals)
{
    control->SetRealRange(-10.0, 100.0, 1);
    control->EnableAutomaticEditWidth(true);
    const wxSize zero = control->GetEdit()->m_pWxWindow->GetTextExtent("0");
    EXPECT_EQ(control->GetEditWidth(), 6 * zero.x + 4);
    EXPECT_EQ(control->GetEditHeight(), zero.y + 4);
    EXPECT_EQ(control->GetEdit()->m_pWxWindow->GetSize().x, 6 * zero.x + 4);
    // A fixed width switches it off again.
    control->SetEditWidth(40);
    control->SetRealRange(-1000.0, 100000.0, 3);
    EXPECT_EQ(control->GetEditWidth(), 40);
}

TEST_F(ZRProcEditSliderCtrlTest, AValueTakenFromTheFieldMovesTheSliderAndTellsTheParent)
{
    control->SetRealRange(0.0, 10.0, 2);
    control->SetRealPos(1.0);
    Type("7.25");
    control->OnEditValue();
    EXPECT_EQ(control->GetSlider()->GetPos(), 725);
    EXPECT_DOUBLE_EQ(control->GetRealPos(), 7.25);
    ASSERT_FALSE(host.scrolls.empty());
    EXPECT_EQ(host.scrolls.back().code, UINT(SB_THUMBPOSITION));
    EXPECT_EQ(host.scrolls.back().from, control->GetSafeHwnd());

    // An empty field changes nothing.
    const size_t before = host.scrolls.size();
    control->GetEdit()->SetWindowText("");
    control->OnEditValue();
    EXPECT_EQ(control->GetSlider()->GetPos(), 725);
    EXPECT_DOUBLE_EQ(control->GetRealPos(), 7.25);
    EXPECT_EQ(host.scrolls.size(), before);
}

TEST_F(ZRProcEditSliderCtrlTest, AClickBesideTheThumbJumpsToItAndTracks)
{
    control->SetRealRange(0.0, 10.0, 2);
    control->SetRealPos(1.0);
    control->Initialize(false);
    EXPECT_FALSE(control->IsInitialized());
    EXPECT_EQ(EditText(), "");

    CRect channel;
    control->GetSlider()->GetChannelRect(&channel);
    const int x = channel.left + channel.Width() * 3 / 4;
    const wxPoint at = control->GetSlider()->m_pWxWindow->ClientToScreen(wxPoint(x, 15));
    wxUIActionSimulator mouse;
    mouse.MouseMove(at);
    zr::test::Settle(30);
    mouse.MouseClick();
    const int expected = int(1000.0 * (x - channel.left) / channel.Width());
    EXPECT_TRUE(zr::test::WaitFor([&] { return control->GetSlider()->GetPos() == expected; }))
        << control->GetSlider()->GetPos() << " for " << expected;
    EXPECT_TRUE(control->IsInitialized());
    bool tracked = false;
    for (const Scroll& scroll : host.scrolls)
        tracked = tracked || scroll.code == UINT(SB_THUMBTRACK);
    EXPECT_TRUE(tracked);
    EXPECT_DOUBLE_EQ(control->GetRealPos(), expected / 100.0);
    EXPECT_EQ(std::atof(EditText().c_str()), expected / 100.0);
}
