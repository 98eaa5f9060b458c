// ZRRestartDialog: the restart question and RA_AskForRestart, which asks it.
#include "ZRRestartDialog.h"

#include "AfxMessageBox.h"
#include "ZRLogManager.h"
#include "ZRMessage.h"
#include "ZRRestart.h"

#include <wx/app.h>
#include <wx/thread.h>
#include <wx/window.h>

namespace
{
constexpr unsigned kRestartNow = 3692;
constexpr unsigned kApplyLater = 3691;
constexpr unsigned kCancel = 3403;
constexpr int kAnswers[3] = {1, 4, 2};
constexpr unsigned kTexts[3] = {kRestartNow, kApplyLater, kCancel};
constexpr int kCheckBox = 2666;
} // namespace

IMPLEMENT_DYNAMIC(ZRRestartDialog, ZRMessageDialog)

BEGIN_MESSAGE_MAP(ZRRestartDialog, ZRMessageDialog)
ON_COMMAND_RANGE(1, 8, &ZRRestartDialog::OnAnswer)
END_MESSAGE_MAP()

ZRRestartDialog::ZRRestartDialog(const char* text, bool offerLater)
    : ZRMessageDialog(MB_ICONQUESTION | (offerLater ? MB_ABORTRETRYIGNORE : MB_OKCANCEL), text, 0,
                      0, 0, 1),
      m_nButtons(offerLater ? 3 : 2)
{
    for (int i = 0; i < m_nButtons; ++i)
        m_strButton[i].LoadString(kTexts[i]);
}

int ZRRestartDialog::GetButtonAnswer(int index) const
{
    return index >= 0 && index < m_nButtons ? kAnswers[index] : 0;
}

BOOL ZRRestartDialog::OnInitDialog()
{
    // The style shows two or three buttons with these texts and gives them its commands; the
    // answers of this question replace those commands.
    const BOOL result = ZRMessageDialog::OnInitDialog();
    const int styleCommands[2][3] = {{IDOK, IDCANCEL, 0}, {IDABORT, IDRETRY, IDIGNORE}};
    CWnd* buttons[3] = {};
    for (int i = 0; i < m_nButtons; ++i)
        buttons[i] = GetDlgItem(styleCommands[m_nButtons == 3 ? 1 : 0][i]);
    for (int i = 0; i < m_nButtons; ++i)
    {
        if (buttons[i] != nullptr && buttons[i]->m_pWxWindow != nullptr)
            buttons[i]->m_pWxWindow->SetId(kAnswers[i]);
    }
    if (CWnd* check = GetDlgItem(kCheckBox))
        check->ShowWindow(SW_HIDE);
    if (m_pWxWindow != nullptr)
        m_pWxWindow->Layout();
    return result;
}

void ZRRestartDialog::OnOK()
{
    OnAnswer(IDOK);
}

void ZRRestartDialog::OnCancel()
{
    OnAnswer(IDCANCEL);
}

void ZRRestartDialog::OnAnswer(UINT nID)
{
    KillTimer(kCountdownTimer);
    EndDialog(int(nID));
}

int RA_AskForRestart(const ZRString& text, bool offerLater)
{
    ZRRestartDialog dialog(text, offerLater);
    zr::MessageService* service = zr::GetMessageService();
    if (service != nullptr && service->CanShow())
    {
        zr::MessageRequest request;
        request.style = MB_ICONQUESTION | (offerLater ? MB_ABORTRETRYIGNORE : MB_OKCANCEL);
        request.text = text;
        for (int i = 0; i < dialog.GetButtonCount(); ++i)
            request.buttonTexts[i] = ZRString(dialog.m_strButton[i]);
        request.customDialog = &dialog;
        return service->Show(request).answer;
    }
    if (wxTheApp != nullptr && wxIsMainThread())
    {
        const INT_PTR answer = dialog.DoModal();
        return answer == 1 || answer == 4 || answer == 2 ? int(answer) : IDCANCEL;
    }
    // Nobody can be asked: the change is not applied by a restart.
    ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_WARNING, "Restart question not shown: %s",
                      text.GetString());
    return IDCANCEL;
}
