// Scope: the wait dialog on real windows (under Xvfb): the parent disabled while shown, the
// cancel button and flag with and without escape, progress calls without window, Pump, and the
// dialog that model code opens through the wait dialog service.
#include "CAnimateCtrl.h"
#include "CFrameWnd.h"
#include "GdiWx.h"
#include "CProgressCtrl.h"
#include "CWinApp.h"
#include "WxTestEnvironment.h"
#include "ZRWaitDialogService.h"
#include "ZRWaitDlg.h"

#include <wx/button.h>

namespace
{
class WaitDlgTest : public ::testing::Test
{
protected:
    CWinApp app{"WaitTest"};
    CFrameWnd frame;

    void SetUp() override
    {
        ASSERT_TRUE(frame.Create("Main"));
        frame.ShowWindow(SW_SHOW);
        app.m_pMainWnd = &frame;
    }
    void TearDown() override
    {
        app.m_pMainWnd = nullptr;
        frame.DestroyWindow();
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        {
        }
    }

    static void ClickCancel(ZRWaitDlg& dialog)
    {
        CWnd* cancel = dialog.GetDlgItem(1649);
        ASSERT_NE(cancel, nullptr);
        wxCommandEvent click(wxEVT_BUTTON, 1649);
        click.SetEventObject(cancel->m_pWxWindow);
        cancel->m_pWxWindow->GetEventHandler()->ProcessEvent(click);
    }
};

// The progress control of a dialog, reached as the dialog's callers do.
class ProbeWaitDlg : public ZRWaitDlg
{
public:
    using ZRWaitDlg::GetProgressCtrl;
    using ZRWaitDlg::ZRWaitDlg;
};
} // namespace

TEST_F(WaitDlgTest, ShowDisablesTheMainWindowAndCloseEnablesIt)
{
    int flag = 5;
    ZRWaitDlg dialog("Please wait", 0, &flag, nullptr);
    EXPECT_EQ(flag, 0);
    dialog.Show();
    ASSERT_NE(dialog.m_pWxWindow, nullptr);
    EXPECT_FALSE(frame.IsWindowEnabled());
    EXPECT_TRUE(dialog.IsWindowVisible());
    CString text;
    dialog.GetDlgItem(2700)->GetWindowText(text);
    EXPECT_STREQ(text.GetString(), "Please wait");
    EXPECT_STREQ((dialog.GetWindowText(text), text.GetString()), "WaitTest");
    // Without the cancel offer its button is hidden.
    EXPECT_FALSE(dialog.GetDlgItem(1649)->IsWindowVisible());
    // The animation and the hand cursor come from the kernel's resources.
    EXPECT_TRUE(static_cast<CAnimateCtrl*>(dialog.GetDlgItem(1673))->IsOpen());
    const HCURSOR hand = LoadCursor(nullptr, MAKEINTRESOURCE(2126));
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(zr::CursorImageOf(hand)->hotX, 11);
    EXPECT_EQ(zr::CursorImageOf(hand)->hotY, 1);
    EXPECT_TRUE(zr::ToWxCursor(hand).IsOk());

    dialog.Close();
    EXPECT_TRUE(frame.IsWindowEnabled());
    EXPECT_EQ(dialog.m_pWxWindow, nullptr);
    // Shown again after a close, it makes its window anew.
    dialog.Show();
    EXPECT_FALSE(frame.IsWindowEnabled());
    dialog.Close();
    EXPECT_TRUE(frame.IsWindowEnabled());
}

TEST_F(WaitDlgTest, CancelWithEscapeDisabledKeepsTheDialogOpen)
{
    int flag = 0;
    ZRWaitDlg dialog("Working", 1, &flag, &frame);
    dialog.EnableEscape(0);
    dialog.Show();
    EXPECT_TRUE(dialog.GetDlgItem(1649)->IsWindowVisible());
    ClickCancel(dialog);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(dialog.IsCanceled(), 1);
    ASSERT_NE(dialog.m_pWxWindow, nullptr);
    EXPECT_FALSE(dialog.GetDlgItem(1649)->IsWindowEnabled());
    EXPECT_FALSE(frame.IsWindowEnabled());
    dialog.Close();
    EXPECT_TRUE(frame.IsWindowEnabled());
}

TEST_F(WaitDlgTest, CancelWithEscapeEnabledCloses)
{
    int flag = 0;
    ZRWaitDlg dialog("Working", 1, &flag, &frame);
    dialog.Show();
    ClickCancel(dialog);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(dialog.IsCanceled(), 1);
    EXPECT_EQ(dialog.m_pWxWindow, nullptr);
    EXPECT_TRUE(frame.IsWindowEnabled());
}

TEST_F(WaitDlgTest, ProgressNeedsTheWindow)
{
    ProbeWaitDlg dialog("Counting", 0, nullptr, &frame);
    CWnd target;
    ASSERT_TRUE(target.CreateHandle());
    target.PostMessage(WM_USER + 5);
    dialog.SetProgressRange(0, 10);
    dialog.SetProgressPos(5);
    EXPECT_EQ(dialog.GetProgressPos(), -1);
    int low = -7, high = -7;
    dialog.GetProgressRange(low, high);
    EXPECT_EQ(low, -7);
    EXPECT_EQ(high, -7);
    MSG msg;
    EXPECT_TRUE(PeekMessage(&msg, target.m_hWnd, WM_USER + 5, WM_USER + 5, PM_NOREMOVE));

    dialog.Show();
    ASSERT_NE(dialog.GetProgressCtrl(), nullptr);
    EXPECT_FALSE(dialog.GetProgressCtrl()->IsWindowVisible());
    dialog.SetProgressRange(0, 10);
    EXPECT_TRUE(dialog.GetProgressCtrl()->IsWindowVisible());
    dialog.SetProgressPos(4);
    EXPECT_EQ(dialog.GetProgressPos(), 4);
    // Setting the position pumped the waiting message.
    EXPECT_FALSE(PeekMessage(&msg, target.m_hWnd, WM_USER + 5, WM_USER + 5, PM_NOREMOVE));
    dialog.SetStep(3);
    dialog.StepIt();
    EXPECT_EQ(dialog.GetProgressPos(), 7);
    dialog.GetProgressRange(low, high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 10);
}

TEST_F(WaitDlgTest, PumpPostsTheQuitMessageAgainAndReturnsZero)
{
    ZRWaitDlg dialog("Quitting", 0, nullptr, &frame);
    dialog.Show();
    EXPECT_EQ(dialog.Pump(), 1);
    PostQuitMessage(7);
    EXPECT_EQ(dialog.Pump(), 0);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, UINT(WM_QUIT));
    EXPECT_EQ(msg.wParam, 7u);
}

TEST_F(WaitDlgTest, ModelCodeGetsTheWaitDialogThroughTheService)
{
    ASSERT_EQ(zr::GetWaitDialogService(), nullptr);
    int flag = 3;
    {
        std::unique_ptr<zr::WaitDialog> dialog =
            zr::OpenWaitDialog("Scanning", true, &flag, &frame);
        EXPECT_EQ(flag, 0);
        // The wait dialog is shown above the frame, which waits meanwhile.
        EXPECT_FALSE(frame.IsWindowEnabled());
        dialog->SetProgressRange(0, 4);
        dialog->SetProgressPos(2);
        dialog->SetMessageText("Scanning\nKitchen");
        EXPECT_EQ(dialog->Pump(), 1);
    }
    EXPECT_TRUE(frame.IsWindowEnabled());
}
