// The user-message dialog on template 2917 and the message service that shows it.
#include "ZRMessageDialog.h"

#include "CDataExchange.h"
#include "CWinApp.h"
#include "ZRAppInfo.h"
#include "ZRAppWindowHooks.h"
#include "ZRMessage.h"

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/dialog.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/thread.h>
#include <wx/weakref.h>

namespace
{
constexpr UINT kMessageTemplate = 2917;
constexpr UINT kCountdownFormat = 3840;
constexpr int kCheckBox = 2666;
constexpr int kFirstButton = 2683;
constexpr int kHelpControl = 2686;
constexpr int kIconControl = 2687;
constexpr int kTextControl = 2688;
constexpr UINT kHelpStyle = 0x4000;
constexpr UINT kTickMilliseconds = 1000;
constexpr int kTextWrapWidth = 420;

// The art of the message icons: error, question, warning and information.
wxArtID ArtOfIcon(zr::MessageIcon icon)
{
    switch (icon)
    {
    case zr::MessageIcon::Hand:
        return wxART_ERROR;
    case zr::MessageIcon::Question:
        return wxART_QUESTION;
    case zr::MessageIcon::Exclamation:
        return wxART_WARNING;
    case zr::MessageIcon::Asterisk:
        return wxART_INFORMATION;
    default:
        return wxArtID();
    }
}
} // namespace

IMPLEMENT_DYNCREATE(ZRMessageDialog, CDialog)

BEGIN_MESSAGE_MAP(ZRMessageDialog, CDialog)
ON_WM_TIMER()
ON_COMMAND_RANGE(1, 8, &ZRMessageDialog::OnCommandRange)
END_MESSAGE_MAP()

ZRMessageDialog::ZRMessageDialog() : CDialog(kMessageTemplate) {}

ZRMessageDialog::ZRMessageDialog(unsigned int style, const char* text, unsigned int helpId,
                                 unsigned int captionId, unsigned int seconds, unsigned int answer)
    : CDialog(kMessageTemplate), m_nStyle(style), m_nHelpId(helpId), m_nCaptionId(captionId),
      m_nSeconds(seconds), m_nAnswer(answer), m_strText(text != nullptr ? text : "")
{
}

BOOL ZRMessageDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (ZRGetWindowsVersion() > 10)
        zr::MakeWindowOpaqueLayered(this);

    m_strCountdownFormat.LoadString(kCountdownFormat);
    if (m_nSeconds > 0)
    {
        CString caption;
        caption.Format(m_strCountdownFormat, static_cast<int>(m_nSeconds));
        SetWindowText(caption);
        SetTimer(kCountdownTimer, kTickMilliseconds);
    }
    CString caption;
    if (m_nCaptionId == 0 || !caption.LoadString(m_nCaptionId) || caption.IsEmpty())
    {
        CWinApp* app = AfxGetApp();
        caption = app != nullptr && app->m_pszAppName != nullptr ? app->m_pszAppName : "";
    }
    SetWindowText(caption);

    if (CWnd* icon = GetDlgItem(kIconControl))
    {
        const wxArtID art = ArtOfIcon(zr::GetMessageIcon(m_nStyle));
        auto* bitmap = dynamic_cast<wxStaticBitmap*>(icon->m_pWxWindow);
        if (bitmap != nullptr && !art.empty())
            bitmap->SetBitmap(wxArtProvider::GetBitmap(art, wxART_MESSAGE_BOX));
        icon->ShowWindow(art.empty() ? SW_HIDE : SW_SHOW);
    }
    if (CWnd* textControl = GetDlgItem(kTextControl))
    {
        // The text is shown as it stands: an ampersand marks no mnemonic here.
        if (auto* label = dynamic_cast<wxStaticText*>(textControl->m_pWxWindow))
        {
            label->SetLabelText(wxString::FromUTF8(m_strText));
            label->Wrap(kTextWrapWidth);
        }
        else
            textControl->SetWindowText(m_strText);
    }

    // The buttons first, then their new ids: a button may take an id that another one of the
    // three has had.
    CWnd* buttons[3];
    for (int i = 0; i < 3; ++i)
        buttons[i] = GetDlgItem(kFirstButton + i);
    zr::MessageButton rows[3];
    zr::GetMessageButtons(m_nStyle, rows);
    for (int i = 0; i < 3; ++i)
    {
        if (buttons[i] == nullptr)
            continue;
        if (!rows[i].visible)
        {
            buttons[i]->ShowWindow(SW_HIDE);
            continue;
        }
        CString text = m_strButton[i];
        if (text.IsEmpty())
            text.LoadString(rows[i].textId);
        buttons[i]->SetWindowText(text);
        buttons[i]->m_pWxWindow->SetId(rows[i].command);
        buttons[i]->ShowWindow(SW_SHOW);
    }
    if (CWnd* help = GetDlgItem(kHelpControl))
        help->ShowWindow((m_nStyle & kHelpStyle) != 0 && m_nHelpId != 0 ? SW_SHOW : SW_HIDE);
    if (m_pWxWindow != nullptr)
        m_pWxWindow->Layout();
    if (buttons[0] != nullptr && buttons[0]->m_pWxWindow != nullptr)
        buttons[0]->m_pWxWindow->SetFocus();
    return FALSE;
}

void ZRMessageDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, kCheckBox, m_bCheck);
}

void ZRMessageDialog::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kCountdownTimer)
        return;
    KillTimer(kCountdownTimer);
    if (m_nSeconds <= 1)
    {
        m_nSeconds = 0;
        EndDialog(static_cast<int>(m_nAnswer));
        return;
    }
    --m_nSeconds;
    CString caption;
    caption.Format(m_strCountdownFormat, static_cast<int>(m_nSeconds));
    SetWindowText(caption);
    SetTimer(kCountdownTimer, kTickMilliseconds);
}

void ZRMessageDialog::OnOK()
{
    OnCommandRange(IDOK);
}

void ZRMessageDialog::OnCancel()
{
    // The close box: as Escape.
    OnCommandRange(IDCANCEL);
}

void ZRMessageDialog::OnCommandRange(UINT nID)
{
    UpdateData(TRUE);
    KillTimer(kCountdownTimer);
    EndDialog(zr::MapMessageCommand(m_nStyle, static_cast<int>(nID)));
}

namespace zr
{
// Shows messages in the message dialog while wx runs on this thread.
class MessageDialogService : public MessageService
{
public:
    bool CanShow() const override { return wxTheApp != nullptr && wxIsMainThread(); }

    MessageAnswer Show(const MessageRequest& request) override
    {
        MessageAnswer result;
        if (request.customDialog != nullptr)
        {
            result.answer = static_cast<int>(request.customDialog->DoModal());
            return result;
        }
        ZRMessageDialog dialog(request.style, request.text, request.helpId, request.captionId,
                               request.autoCloseSeconds, request.autoCloseAnswer);
        for (int i = 0; i < 3; ++i)
            dialog.m_strButton[i] = CString(request.buttonTexts[i]);
        // The mouse is given back to the window that held it once the dialog has gone.
        wxWeakRef<wxWindow> captured = wxWindow::GetCapture();
        if (captured)
            captured->ReleaseMouse();
        result.answer = static_cast<int>(dialog.DoModal());
        if (captured && !captured->HasCapture())
            captured->CaptureMouse();
        result.switchOff = dialog.m_bCheck == BST_CHECKED;
        return result;
    }
};

void InstallMessageDialogService()
{
    static MessageDialogService service;
    SetDefaultMessageService(&service);
}

namespace
{
// The dialog becomes the kernel's way to show messages as soon as the kernel is loaded.
[[maybe_unused]] const bool g_messageDialogInstalled = (InstallMessageDialogService(), true);
} // namespace
} // namespace zr
