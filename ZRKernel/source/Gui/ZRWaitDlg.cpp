// The wait dialog: template 2919 with its animation 2979 and hand cursor 2126, and the wait
// dialog service that shows it for model code.
#include "ZRWaitDlg.h"

#include "CAnimateCtrl.h"
#include "CProgressCtrl.h"
#include "CWinApp.h"
#include "ZRLabel.h"
#include "ZRWaitDialogService.h"

#include <wx/app.h>
#include <wx/thread.h>
#include <wx/utils.h>

#include <memory>

namespace
{
constexpr UINT kTemplate = 2919;
constexpr int kMessageText = 2700;
constexpr int kProgress = 2701;
constexpr int kCancelButton = 1649;
constexpr int kAnimation = 1673;
constexpr int kLinkLabel = 2664;
constexpr UINT kAnimationResource = 2979;
constexpr UINT kHandCursor = 2126;
} // namespace

BEGIN_MESSAGE_MAP(ZRWaitDlg, CDialog)
ON_BN_CLICKED(kCancelButton, &ZRWaitDlg::OnCancel)
END_MESSAGE_MAP()

ZRWaitDlg::ZRWaitDlg(const char* text, int showCancel, int* cancelFlag, CWnd* parent)
    : m_message(text != nullptr ? text : ""), m_showCancel(showCancel), m_pCancelFlag(cancelFlag),
      m_pParent(parent)
{
    if (m_pCancelFlag != nullptr)
        *m_pCancelFlag = 0;
}

ZRWaitDlg::ZRWaitDlg(unsigned textId, int showCancel, int* cancelFlag, CWnd* parent)
    : m_showCancel(showCancel), m_pCancelFlag(cancelFlag), m_pParent(parent)
{
    m_message.LoadString(textId);
    if (m_pCancelFlag != nullptr)
        *m_pCancelFlag = 0;
}

ZRWaitDlg::~ZRWaitDlg()
{
    Close();
}

void ZRWaitDlg::Show()
{
    if (m_shown)
        return;
    if (m_pParent == nullptr)
        m_pParent = AfxGetMainWnd();
    if (m_pParent != nullptr)
        m_pParent->EnableWindow(FALSE);
    if (!Create(kTemplate, m_pParent))
    {
        // Without its layout the dialog cannot show; the parent must not stay disabled.
        if (m_pParent != nullptr)
            m_pParent->EnableWindow(TRUE);
        return;
    }
    CenterWindow();
    CWinApp* app = AfxGetApp();
    SetWindowText(app != nullptr && app->m_pszAppName != nullptr ? app->m_pszAppName : "");
    if (!m_showCancel)
    {
        if (CWnd* cancel = GetDlgItem(kCancelButton))
            cancel->ShowWindow(SW_HIDE);
    }
    if (CWnd* message = GetDlgItem(kMessageText))
        message->SetWindowText(m_message);
    if (auto* animation = static_cast<CAnimateCtrl*>(GetDlgItem(kAnimation)))
        animation->Open(kAnimationResource);
    if (m_pLinkLabel == nullptr)
    {
        m_pLinkLabel = new ZRLabel;
        m_pLinkLabel->SubclassDlgItem(kLinkLabel, this);
        m_pLinkLabel->SetLink(TRUE)
            .SetLinkCursor(LoadCursor(nullptr, MAKEINTRESOURCE(kHandCursor)))
            .SetTextColor(0x00FF0000)
            .SetFontUnderline(TRUE);
    }
    ShowWindow(SW_SHOW);
    m_shown = true;
}

void ZRWaitDlg::SetMessageText(const char* text)
{
    if (m_pWxWindow == nullptr)
        return;
    m_message = text != nullptr ? text : "";
    if (CWnd* message = GetDlgItem(kMessageText))
        message->SetWindowText(m_message);
}

void ZRWaitDlg::SetProgressRange(int low, int high)
{
    if (CProgressCtrl* progress = GetProgressCtrl())
    {
        progress->ShowWindow(SW_SHOW);
        progress->SetRange32(low, high);
    }
}

void ZRWaitDlg::SetProgressPos(int pos)
{
    if (CProgressCtrl* progress = GetProgressCtrl())
    {
        progress->SetPos(pos);
        Pump();
    }
}

void ZRWaitDlg::SetStep(int step)
{
    if (CProgressCtrl* progress = GetProgressCtrl())
        progress->SetStep(step);
}

void ZRWaitDlg::StepIt()
{
    if (CProgressCtrl* progress = GetProgressCtrl())
        progress->StepIt();
}

int ZRWaitDlg::GetProgressPos()
{
    CProgressCtrl* progress = GetProgressCtrl();
    return progress != nullptr ? progress->GetPos() : -1;
}

void ZRWaitDlg::GetProgressRange(int& low, int& high)
{
    if (CProgressCtrl* progress = GetProgressCtrl())
        progress->GetRange(low, high);
}

void ZRWaitDlg::EnableEscape(int enable)
{
    m_escapeEnabled = enable;
}

int ZRWaitDlg::IsCanceled() const
{
    return m_canceled ? 1 : 0;
}

int ZRWaitDlg::Pump()
{
    CWinThread* thread = AfxGetThread();
    MSG msg;
    while (::PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE))
    {
        if (thread != nullptr)
        {
            if (!thread->PumpMessage())
            {
                ::PostQuitMessage(static_cast<int>(thread->m_msgCur.wParam));
                return 0;
            }
            continue;
        }
        ::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE);
        if (msg.message == WM_QUIT)
        {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            return 0;
        }
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
    if (thread != nullptr)
    {
        LONG count = 0;
        while (thread->OnIdle(count++))
        {
        }
    }
    return 1;
}

void ZRWaitDlg::Close()
{
    delete m_pLinkLabel;
    m_pLinkLabel = nullptr;
    if (m_pWxWindow != nullptr)
    {
        if (m_pParent != nullptr)
            m_pParent->EnableWindow(TRUE);
        DestroyWindow();
    }
    m_shown = false;
}

void ZRWaitDlg::OnCancel()
{
    if (m_pCancelFlag != nullptr)
        *m_pCancelFlag = 1;
    if (m_pWxWindow != nullptr)
    {
        if (CWnd* cancel = GetDlgItem(kCancelButton))
            cancel->EnableWindow(FALSE);
    }
    if (m_escapeEnabled)
        Close();
    m_canceled = true;
}

CProgressCtrl* ZRWaitDlg::GetProgressCtrl()
{
    if (m_pWxWindow == nullptr)
        return nullptr;
    return static_cast<CProgressCtrl*>(GetDlgItem(kProgress));
}

namespace zr
{
namespace
{
// A shown wait dialog with the wait cursor for as long as it is open.
class ShownWaitDialog : public WaitDialog
{
public:
    ShownWaitDialog(const char* text, bool showCancel, int* cancelFlag, CWnd* parent)
        : m_dialog(text, showCancel ? 1 : 0, cancelFlag, parent)
    {
        m_dialog.Show();
        m_dialog.Pump();
    }
    void SetMessageText(const char* text) override { m_dialog.SetMessageText(text); }
    void SetProgressRange(int low, int high) override { m_dialog.SetProgressRange(low, high); }
    void SetProgressPos(int pos) override { m_dialog.SetProgressPos(pos); }
    int Pump() override { return m_dialog.Pump(); }

private:
    wxBusyCursor m_cursor;
    ZRWaitDlg m_dialog;
};

class WaitDlgService : public WaitDialogService
{
public:
    bool CanShow() const override { return wxTheApp != nullptr && wxIsMainThread(); }
    std::unique_ptr<WaitDialog> Open(const char* text, bool showCancel, int* cancelFlag,
                                     CWnd* parent) override
    {
        return std::make_unique<ShownWaitDialog>(text, showCancel, cancelFlag, parent);
    }
};

// The dialog becomes the kernel's wait dialog as soon as the kernel is loaded.
[[maybe_unused]] const bool g_waitDialogInstalled = []
{
    static WaitDlgService service;
    SetDefaultWaitDialogService(&service);
    return true;
}();
} // namespace
} // namespace zr
