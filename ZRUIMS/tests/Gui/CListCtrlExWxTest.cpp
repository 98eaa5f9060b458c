// Scope: row tips of the older list control on a shown list under Xvfb: which row a client
// point hits among the rows shown, also after scrolling.
#include "CFrameWnd.h"
#include "CListCtrlEx.h"
#include "WxTestEnvironment.h"

#include <string>

namespace
{
const ::testing::Environment* const g_wx =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

class CListCtrlExWxTest : public ::testing::Test
{
protected:
    CFrameWnd frame;
    CListCtrlEx list;

    void SetUp() override
    {
        ASSERT_TRUE(frame.Create("Tips"));
        frame.ShowWindow(SW_SHOW);
        ASSERT_TRUE(
            list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, RECT{0, 0, 300, 200}, &frame, 1));
        list.AddColumnEx("Name", 0, 120);
        zr::test::Settle(100);
    }
    void TearDown() override { frame.DestroyWindow(); }

    RECT Bounds(int row)
    {
        RECT rect{LVIR_BOUNDS, 0, 0, 0};
        list.Send(LVM_GETITEMRECT, WPARAM(row), reinterpret_cast<LPARAM>(&rect));
        return rect;
    }
};

TEST_F(CListCtrlExWxTest, HitTestFindsTheShownRowUnderThePoint)
{
    TOOLINFO tool{};
    EXPECT_EQ(list.OnToolHitTest(POINT{10, 40}, &tool), -1); // no rows
    for (int i = 0; i < 50; ++i)
        list.Add(("Row " + std::to_string(i)).c_str(), -1, i);
    zr::test::Settle(100);
    EXPECT_EQ(list.Send(LVM_GETTOPINDEX), 0);
    const int perPage = static_cast<int>(list.Send(LVM_GETCOUNTPERPAGE));
    ASSERT_GT(perPage, 1);
    ASSERT_LT(perPage, 50);

    const RECT second = Bounds(1);
    const POINT inSecond{10, (second.top + second.bottom) / 2};
    EXPECT_EQ(list.OnToolHitTest(inSecond, &tool), 2);
    EXPECT_EQ(tool.uId, 2u);
    EXPECT_EQ(tool.hwnd, list.GetSafeHwnd());
    EXPECT_EQ(tool.lpszText, LPSTR_TEXTCALLBACK);
    EXPECT_EQ(tool.rect.top, second.top);
    EXPECT_EQ(tool.rect.bottom, second.bottom);
    // Outside the client area no row is hit.
    EXPECT_EQ(list.OnToolHitTest(POINT{10, 500}, &tool), -1);
    EXPECT_EQ(list.OnToolHitTest(POINT{-5, inSecond.y}, &tool), -1);

    // Scrolled to the end, the top row is a later one and the hit counts from there.
    list.Send(LVM_ENSUREVISIBLE, 49, FALSE);
    zr::test::Settle(100);
    const int top = static_cast<int>(list.Send(LVM_GETTOPINDEX));
    EXPECT_GT(top, 0);
    const RECT shown = Bounds(top);
    EXPECT_EQ(list.OnToolHitTest(POINT{10, (shown.top + shown.bottom) / 2}, &tool), top + 1);
    list.DeleteAllItems();
}
} // namespace
