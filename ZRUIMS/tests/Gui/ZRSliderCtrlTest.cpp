// Scope: the real-valued slider and the check box under Xvfb: real positions and the label,
// the ends of the range, wide ranges, presses beside and into the channel with and without a
// value, and the check box losing its indeterminate look when it turns two-state.
#include "CFrameWnd.h"
#include "CStatic.h"
#include "CString.h"
#include "WxTestEnvironment.h"
#include "Gui/ZRCheckBox.h"
#include "Gui/ZRSliderCtrl.h"

#include <wx/checkbox.h>

#include <string>

namespace
{
const auto* const g_sliderWxEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

class ZRSliderCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create("Schieber"));
        ASSERT_TRUE(slider.Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 216, 26}, &frame, 990));
        ASSERT_TRUE(label.Create("", WS_CHILD | WS_VISIBLE, RECT{0, 30, 80, 50}, &frame, 991));
        slider.SetRange(0, 100);
        slider.SetPos(50);
        slider.SetLabelID(991);
        slider.SetNotInitializedText("-");
    }
    void TearDown() override { frame.DestroyWindow(); }

    std::string Label()
    {
        CString text;
        label.GetWindowText(text);
        return text.GetString();
    }
    void Press(int x) { slider.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(x, 13)); }

    CFrameWnd frame;
    ZRSliderCtrl slider;
    CStatic label;
};
} // namespace

TEST_F(ZRSliderCtrlTest, HalfWayIsHalfAndTheLabelShowsAWholePercent)
{
    EXPECT_TRUE(slider.IsInitialized());
    EXPECT_DOUBLE_EQ(slider.GetRealPos(), 0.5);
    slider.UpdateLabel();
    EXPECT_EQ(Label(), "50 %");
    slider.SetLabelFormatString("%s");
    slider.UpdateLabel();
    EXPECT_EQ(Label(), "50") << "a format that takes no number is not used";
}

TEST_F(ZRSliderCtrlTest, TheEndsOfTheRealRangeAreTheEndsOfThePositions)
{
    struct Case
    {
        int lo;
        int hi;
        double minimum;
        double maximum;
    };
    const Case cases[] = {
        {0, 100, 0.0, 1.0}, {-20, 20, 2.0, 4.0}, {0, 100000, 0.0, 1.0}, {-70000, 70000, -1.0, 1.0}};
    for (const Case& c : cases)
    {
        slider.SetRange(c.lo, c.hi);
        slider.SetRealRange(c.minimum, c.maximum);
        slider.SetRealPos(c.minimum);
        EXPECT_EQ(slider.GetPos(), c.lo) << c.hi;
        slider.SetRealPos(c.maximum);
        EXPECT_EQ(slider.GetPos(), c.hi) << c.hi;
    }
    // Beyond 32767 positions the offset does not wrap.
    slider.SetRange(0, 100000);
    slider.SetRealRange(0.0, 1.0);
    slider.SetRealPos(0.5);
    EXPECT_EQ(slider.GetPos(), 50000);
    EXPECT_DOUBLE_EQ(slider.GetRealPos(), 0.5);
}

TEST_F(ZRSliderCtrlTest, PressesBesideAndIntoTheChannel)
{
    RECT channel;
    slider.GetChannelRect(&channel);
    Press(channel.left - 4);
    EXPECT_FALSE(slider.IsInitialized()) << "a press beside the channel takes the value away";
    EXPECT_NE(slider.GetStyle() & TBS_NOTHUMB, 0u);
    EXPECT_EQ(Label(), "-");
    EXPECT_EQ(slider.GetPos(), 50);

    Press(channel.left + 50);
    EXPECT_TRUE(slider.IsInitialized());
    EXPECT_EQ(slider.GetPos(), 25) << "the first press sets the value where it is";
    EXPECT_EQ(Label(), "25 %");

    // An initialised slider's own press: a page towards it.
    Press(channel.right - 2);
    EXPECT_EQ(slider.GetPos(), 35);
    EXPECT_EQ(Label(), "35 %");
}

TEST(ZRCheckBox, TurningTwoStateDropsTheIndeterminateLook)
{
    CFrameWnd frame;
    ASSERT_TRUE(frame.Create("Haken"));
    ZRCheckBox box;
    ASSERT_TRUE(box.Create("Sichtbar", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, RECT{0, 0, 120, 24},
                           &frame, 995));
    box.SetButtonStyle(BS_AUTO3STATE);
    box.SetCheck(BST_INDETERMINATE);
    box.SetButtonStyle(BS_3STATE);
    EXPECT_TRUE(box.IsCheckButton());
    EXPECT_TRUE(box.IsIndeterminate());
    EXPECT_TRUE(box.IsChecked());

    box.SetButtonStyle(BS_AUTOCHECKBOX);
    EXPECT_FALSE(box.IsCheckButton());
    EXPECT_FALSE(box.IsIndeterminate());
    auto* toolkit = dynamic_cast<wxCheckBox*>(box.m_pWxWindow);
    ASSERT_NE(toolkit, nullptr);
    EXPECT_NE(toolkit->Get3StateValue(), wxCHK_UNDETERMINED);
    frame.DestroyWindow();
}
