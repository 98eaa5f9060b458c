// Tests of the control base: how characters, keys, Return and Tab reach the active tool, and
// the alert colours.
#include "ZRProcControlBase.h"

#include "ProcTestFakes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using zr::test::ProcFixture;
using zr::test::RecordingTool;

namespace
{
// A control without a window that records where it would move the focus.
class ProbeControl : public ZRProcControlBase
{
public:
    ProbeControl(unsigned notify, unsigned next)
        : ZRProcControlBase(nullptr, notify, next, 1, 1, 1, 1, 0)
    {
    }
    std::vector<unsigned> focus;

protected:
    void FocusControl(unsigned id, bool) override { focus.push_back(id); }
};

class ZRProcControlBaseTest : public ProcFixture
{
protected:
    void SetUp() override
    {
        ProcFixture::SetUp();
        owned = std::make_unique<RecordingTool>();
        owned->Create();
        owned->events.clear();
    }
    void TearDown() override
    {
        owned.reset();
        ProcFixture::TearDown();
    }
    // The tool needs the application, so it is made after the fixture's set-up.
    std::unique_ptr<RecordingTool> owned;
};
} // namespace

TEST_F(ZRProcControlBaseTest, WithoutNotifyCodeReturnAndTabSendNothingButMoveTheFocus)
{
    ProbeControl control(ZRProcControlBase::kNone, 2094);
    EXPECT_TRUE(control.BaseOnChar(13, 1, 0)) << "Return is never typed";
    EXPECT_TRUE(control.BaseOnChar(9, 1, 0)) << "Tab is never typed";
    EXPECT_EQ((std::vector<std::string>{"char", "char"}), owned->events)
        << "no notify event, the characters still reach the tool";
    EXPECT_EQ(std::vector<unsigned>{2094}, control.focus);

    ProbeControl notifying(66, ZRProcControlBase::kNone);
    owned->events.clear();
    EXPECT_TRUE(notifying.BaseOnChar(13, 1, 0));
    EXPECT_EQ(std::vector<std::string>{"notify"}, owned->events);
}

TEST_F(ZRProcControlBaseTest, EscapeReachesTheToolAndIsNotTyped)
{
    ProbeControl control(ZRProcControlBase::kNone, ZRProcControlBase::kNone);
    EXPECT_TRUE(control.BaseOnChar(27, 1, 0));
    EXPECT_FALSE(control.BaseOnChar('a', 1, 0)) << "letters are typed";
    EXPECT_EQ((std::vector<std::string>{"char", "char"}), owned->events);

    control.SetDlgCode(0);
    owned->events.clear();
    EXPECT_TRUE(control.BaseOnChar(27, 1, 0));
    EXPECT_FALSE(control.BaseOnKeyDown(0x25 /* left */, 1, 0));
    EXPECT_TRUE(owned->events.empty()) << "dialog code 0 forwards nothing";
}

TEST_F(ZRProcControlBaseTest, KeysForwardedExceptRepeatsOfShiftAndControl)
{
    ProbeControl control(ZRProcControlBase::kNone, ZRProcControlBase::kNone);
    struct Case
    {
        unsigned key;
        unsigned flags;
        bool forwarded;
    };
    for (const Case& c : {Case{0x10, 0x4000, false}, Case{0x11, 0x4000, false}, Case{0x10, 0, true},
                          Case{0x25, 0x4000, true}, Case{0x41, 0, false}, Case{0x35, 0, false},
                          Case{0x60 /* keypad 0 */, 0, true}})
    {
        owned->events.clear();
        control.BaseOnKeyDown(c.key, 1, c.flags);
        EXPECT_EQ(c.forwarded, !owned->events.empty()) << std::hex << c.key;
    }
}

TEST(ZRProcControlAlertTest, AlertColours)
{
    ZRProcControlBase control(nullptr, 0, 0, 0, 0, 0, 0, 0);
    struct Case
    {
        int alert;
        COLORREF color;
    };
    for (const Case& c :
         {Case{1, 0x00FFFF}, Case{2, 0x0000FF}, Case{0, 0xFFFFFF}, Case{7, 0xFFFFFF}})
    {
        EXPECT_EQ(0, control.BaseOnSetControlAlert(unsigned(c.alert), 0));
        EXPECT_EQ(c.color, control.GetBackColor()) << c.alert;
        EXPECT_EQ(c.color, zr::BrushColor(control.GetBackBrush()));
    }
}
