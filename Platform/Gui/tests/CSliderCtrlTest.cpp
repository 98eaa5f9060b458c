// Scope: sliders on the track bar drawn by us (under Xvfb): range and position over wide
// ranges, presses beside the thumb moving a page with the scroll notifications, the thumbless
// style ignoring presses, a press handler keeping the press, and the track bar taking a
// layout slider's place with its range and position.
#include "CDialog.h"
#include "CFrameWnd.h"
#include "CSliderCtrl.h"
#include "WxTestEnvironment.h"
#include "ZRResourceTable.h"

#include <vector>

namespace
{
const auto* const g_wxEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

class DrawnSlider : public CSliderCtrl
{
public:
    DrawnSlider() { SetDrawnTrackBar(true); }
    std::vector<UINT> codes;
    void HScroll(UINT nSBCode, UINT) { codes.push_back(nSBCode); }
    DECLARE_MESSAGE_MAP()
};

// A slider whose press handler keeps every press from the track bar.
class KeepingSlider : public DrawnSlider
{
public:
    int presses = 0;
    void OnLButtonDown(UINT, CPoint) { ++presses; }
    DECLARE_MESSAGE_MAP()
};
} // namespace

BEGIN_MESSAGE_MAP(DrawnSlider, CSliderCtrl)
ON_WM_HSCROLL_REFLECT()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(KeepingSlider, DrawnSlider)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace
{
const char kSliderLayout[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxDialog" name="7341">
    <title>Slider</title>
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem"><object class="wxSlider" name="711"><min>5</min><max>15</max><value>12</value><size>160,-1</size></object></object>
    </object>
  </object>
</resource>)";
const zr::BinaryResource kResources[] = {{"DIALOG", 7341,
                                          reinterpret_cast<const unsigned char*>(kSliderLayout),
                                          sizeof(kSliderLayout) - 1}};
const zr::BinaryResourceRegistration kRegistration("PlatformGuiSliderTests", kResources, 1);

std::string ClassOf(const CWnd& wnd)
{
    char name[32] = {};
    GetClassName(wnd.GetSafeHwnd(), name, int(sizeof name));
    return name;
}

class CSliderCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(frame.Create("Schieber")); }
    void TearDown() override { frame.DestroyWindow(); }

    static void Press(CSliderCtrl& slider, int x)
    {
        RECT channel;
        slider.GetChannelRect(&channel);
        slider.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(x, (channel.top + channel.bottom) / 2));
    }

    CFrameWnd frame;
    const RECT rect{0, 0, 216, 26};
};
} // namespace

TEST_F(CSliderCtrlTest, PositionsOfWideRangesAndPagesBesideTheThumb)
{
    DrawnSlider slider;
    ASSERT_TRUE(slider.Create(WS_CHILD | WS_VISIBLE, rect, &frame, 710));
    EXPECT_EQ(ClassOf(slider), "msctls_trackbar32");
    RECT channel;
    slider.GetChannelRect(&channel);
    EXPECT_EQ(channel.left, 8);
    EXPECT_EQ(channel.right, 208);

    slider.SetRange(-40000, 60000);
    slider.SetPos(59999);
    EXPECT_EQ(slider.GetPos(), 59999);
    slider.SetPos(70000);
    EXPECT_EQ(slider.GetPos(), 60000);

    slider.SetRange(0, 100);
    slider.SetPos(50);
    Press(slider, channel.right - 2);
    EXPECT_EQ(slider.GetPos(), 60) << "a page towards the press";
    EXPECT_EQ(slider.codes, (std::vector<UINT>{SB_PAGERIGHT, SB_ENDSCROLL}));
    Press(slider, channel.left + 1);
    EXPECT_EQ(slider.GetPos(), 50);
}

TEST_F(CSliderCtrlTest, NoThumbAndAKeptPressMoveNothing)
{
    DrawnSlider slider;
    ASSERT_TRUE(slider.Create(WS_CHILD | WS_VISIBLE, rect, &frame, 712));
    slider.SetPos(50);
    slider.ModifyStyle(0, TBS_NOTHUMB);
    Press(slider, 200);
    EXPECT_EQ(slider.GetPos(), 50);
    EXPECT_TRUE(slider.codes.empty());

    KeepingSlider kept;
    ASSERT_TRUE(kept.Create(WS_CHILD | WS_VISIBLE, RECT{0, 30, 216, 56}, &frame, 713));
    kept.SetPos(50);
    Press(kept, 200);
    EXPECT_EQ(kept.presses, 1);
    EXPECT_EQ(kept.GetPos(), 50);
}

TEST(CSliderCtrlLayout, TheTrackBarTakesTheLayoutSlidersPlace)
{
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(7341));
    DrawnSlider slider;
    ASSERT_TRUE(zr::SubclassDlgItem(&slider, 711, &dialog));
    EXPECT_EQ(slider.GetRangeMin(), 5);
    EXPECT_EQ(slider.GetRangeMax(), 15);
    EXPECT_EQ(slider.GetPos(), 12);
    EXPECT_EQ(dialog.GetDlgItem(711), &slider);
    dialog.DestroyWindow();
}
