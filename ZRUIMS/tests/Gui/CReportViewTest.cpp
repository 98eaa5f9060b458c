// Scope: the report view under Xvfb: its grid fills the view through resizes and sends its
// notifications to the view.
#include "CFrameWnd.h"
#include "WxTestEnvironment.h"
#include "Gui/CReportView.h"

#include <wx/frame.h>

#include <vector>

namespace
{
const ::testing::Environment* const g_wx =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

class RecordingView : public CReportView
{
public:
    std::vector<UINT> codes;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_NOTIFY)
            codes.push_back(reinterpret_cast<NMHDR*>(lParam)->code);
        return CReportView::WindowProc(message, wParam, lParam);
    }
};
} // namespace

TEST(CReportViewTest, GridFillsTheViewAndNotifiesIt)
{
    CFrameWnd frame;
    ASSERT_TRUE(frame.Create("Report view"));
    frame.ShowWindow(SW_SHOW);
    auto* view = new RecordingView;
    ASSERT_TRUE(view->Create(&frame, nullptr, RVS_SHOWHGRID));
    CReportCtrl& grid = view->GetReportCtrl();
    EXPECT_EQ(grid.GetGridStyle(), DWORD(RVS_SHOWHGRID));
    EXPECT_EQ(grid.GetParent(), view);

    frame.m_pWxWindow->SetClientSize(420, 260);
    zr::test::Settle(200);
    EXPECT_EQ(grid.m_pWxWindow->GetSize(), view->m_pWxWindow->GetClientSize());
    frame.m_pWxWindow->SetClientSize(300, 200);
    zr::test::Settle(200);
    EXPECT_EQ(grid.m_pWxWindow->GetSize(), view->m_pWxWindow->GetClientSize());

    _RVSUBITEM rvs{};
    rvs.nFormat = RVCF_LEFT | RVCF_TEXT;
    rvs.iWidth = 100;
    rvs.lpszText = const_cast<char*>("Name");
    grid.DefineSubItem(0, &rvs);
    grid.ActivateSubItem(0, 0);
    grid.AddItem("one");
    grid.SetSelection(0);
    EXPECT_EQ(view->codes, (std::vector<UINT>{RVN_SELECTIONCHANGING, RVN_SELECTIONCHANGED}));

    view->DestroyWindow();
    delete view;
    frame.DestroyWindow();
}
