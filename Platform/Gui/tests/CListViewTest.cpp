// Scope: the list view under Xvfb: messages sent to its list pass the view first and what the
// view leaves is the list's own behaviour; the list's notifications reach the view reflected
// and then the view's parent as the view's; the list fills the view's window.
#include "CFrameWnd.h"
#include "CListCtrl.h"
#include "CListView.h"
#include "WxTestEnvironment.h"

#include <wx/dataview.h>

#include <gtest/gtest.h>

#include <vector>

namespace
{
const auto* const g_wxListViewEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

constexpr UINT kViewId = 612;

// Records the messages and reflected notifications the view sees; can keep a column click
// from its parent.
class RecordingView : public CListView
{
public:
    std::vector<UINT> messages;
    std::vector<HWND> reflectedFrom;
    bool keepColumnClicks = false;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        messages.push_back(message);
        if (message == WM_REFLECT_BASE + WM_NOTIFY)
        {
            auto* header = reinterpret_cast<NMHDR*>(lParam);
            reflectedFrom.push_back(header->hwndFrom);
            if (keepColumnClicks && header->code == LVN_COLUMNCLICK)
                return 1;
        }
        return CListView::WindowProc(message, wParam, lParam);
    }
};

// A frame that records the notifications its children send it.
class NotifiedFrame : public CFrameWnd
{
public:
    std::vector<NMHDR> notified;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_NOTIFY)
            notified.push_back(*reinterpret_cast<NMHDR*>(lParam));
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
};

class CListViewTest : public ::testing::Test
{
protected:
    NotifiedFrame frame;
    RecordingView* view = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(frame.Create("Listenansicht"));
        view = new RecordingView;
        ASSERT_TRUE(view->Create(&frame, nullptr, &frame, kViewId, WS_CHILD | WS_VISIBLE));
    }
    void TearDown() override
    {
        delete view;
        frame.DestroyWindow();
    }
    void ClickColumn(int column)
    {
        NMLISTVIEW click{};
        click.hdr.hwndFrom = view->GetListCtrl().GetSafeHwnd();
        click.hdr.idFrom = static_cast<UINT_PTR>(view->GetListCtrl().GetDlgCtrlID());
        click.hdr.code = LVN_COLUMNCLICK;
        click.iItem = -1;
        click.iSubItem = column;
        view->GetListCtrl().Notify(&click.hdr);
    }
};

TEST_F(CListViewTest, ListMessagesPassTheViewAndReachTheList)
{
    CListCtrl& list = view->GetListCtrl();
    list.InsertColumn(0, "Name", LVCFMT_LEFT, 80);
    list.InsertItem(0, "Chair", 10);
    view->SendMessage(LVM_INSERTITEM, 0,
                      []
                      {
                          static LVITEM item{};
                          item.mask = LVIF_TEXT;
                          item.iItem = 1;
                          item.pszText = const_cast<char*>("Table");
                          return reinterpret_cast<LPARAM>(&item);
                      }());

    EXPECT_EQ(2, list.GetItemCount());
    EXPECT_EQ(2, view->SendMessage(LVM_GETITEMCOUNT));
    EXPECT_EQ(CString("Table"), list.GetItemText(1, 0));
    EXPECT_EQ(CString("Chair"), list.GetDisplayText(0, 0));
    // Calls on the list went through the view.
    EXPECT_NE(view->messages.end(),
              std::find(view->messages.begin(), view->messages.end(), UINT(LVM_INSERTCOLUMN)));
}

TEST_F(CListViewTest, ListFillsTheViewWindow)
{
    wxDataViewCtrl* ctrl = view->GetListCtrl().GetDataViewCtrl();
    ASSERT_NE(nullptr, ctrl);
    EXPECT_EQ(view->m_pWxWindow, ctrl->GetParent());
    view->m_pWxWindow->SetSize(240, 160);
    view->m_pWxWindow->Layout();
    EXPECT_EQ(view->m_pWxWindow->GetClientSize(), ctrl->GetSize());
    EXPECT_EQ(&frame, view->GetParent());
}

TEST_F(CListViewTest, NotificationsAreTheViewsReflectedThenToItsParent)
{
    view->GetListCtrl().InsertColumn(0, "Name", LVCFMT_LEFT, 80);
    ClickColumn(0);
    ASSERT_EQ(1u, view->reflectedFrom.size());
    EXPECT_EQ(view->GetSafeHwnd(), view->reflectedFrom[0]);
    ASSERT_EQ(1u, frame.notified.size());
    EXPECT_EQ(view->GetSafeHwnd(), frame.notified[0].hwndFrom);
    EXPECT_EQ(kViewId, frame.notified[0].idFrom);
    EXPECT_EQ(UINT(LVN_COLUMNCLICK), frame.notified[0].code);

    // A notification the view keeps does not reach the parent.
    view->keepColumnClicks = true;
    ClickColumn(0);
    EXPECT_EQ(2u, view->reflectedFrom.size());
    EXPECT_EQ(1u, frame.notified.size());
}
} // namespace
