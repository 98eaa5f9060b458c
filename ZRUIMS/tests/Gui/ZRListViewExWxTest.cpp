// Scope: the engine-driven list view in a frame under Xvfb: a click on a column header of its
// list reaches the engine as the view's reflected notification (the sort column follows) and
// the frame as the view's notification.
#include "CFrameWnd.h"
#include "CListCtrl.h"
#include "WxTestEnvironment.h"
#include "ZRListViewEx.h"

#include <vector>

namespace
{
const ::testing::Environment* const g_wx =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

constexpr UINT kViewId = 733;

// Records the list notifications its children send it.
class NotifiedFrame : public CFrameWnd
{
public:
    std::vector<NMHDR> notified;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == LVN_COLUMNCLICK)
            notified.push_back(*reinterpret_cast<NMHDR*>(lParam));
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
};
} // namespace

TEST(ZRListViewExWxTest, ColumnClickSortsInTheEngineAndReachesTheFrame)
{
    NotifiedFrame frame;
    ASSERT_TRUE(frame.Create("Liste"));
    auto* view = new ZRListViewEx;
    ASSERT_TRUE(view->Create(&frame, nullptr, &frame, kViewId, WS_CHILD | WS_VISIBLE));
    CListCtrl& list = view->GetListCtrl();
    list.InsertColumn(0, "Name", LVCFMT_LEFT, 80);
    list.InsertColumn(1, "Size", LVCFMT_LEFT, 80);
    EXPECT_EQ(0, view->GetSortColumn());

    NMLISTVIEW click{};
    click.hdr.hwndFrom = list.GetSafeHwnd();
    click.hdr.idFrom = static_cast<UINT_PTR>(list.GetDlgCtrlID());
    click.hdr.code = LVN_COLUMNCLICK;
    click.iItem = -1;
    click.iSubItem = 1;
    list.Notify(&click.hdr);

    EXPECT_EQ(2, view->GetSortColumn());
    ASSERT_EQ(1u, frame.notified.size());
    EXPECT_EQ(view->GetSafeHwnd(), frame.notified[0].hwndFrom);
    EXPECT_EQ(kViewId, frame.notified[0].idFrom);
    // The notification is the list's again once it has been delivered.
    EXPECT_EQ(list.GetSafeHwnd(), click.hdr.hwndFrom);

    delete view;
    frame.DestroyWindow();
}
