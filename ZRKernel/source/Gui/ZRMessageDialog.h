// ZRMessageDialog: the dialog that shows a user message (ZRMessage), and the message service
// of the window code that shows messages in it.
#pragma once

#include "CDialog.h"
#include "CString.h"
#include "ZRKernelExport.h"

class CDataExchange;

// Template 2917: buttons 2683, 2684 and 2685, the help control 2686, the icon 2687, the text
// 2688 and the "do not show again" check box 2666. The style has the message-box bits: the low
// four choose the buttons, 0xF0 the icon, 0x4000 the help control (shown with a help id). With
// countdown seconds the dialog ends by itself with the countdown answer, the caption counting
// the seconds down (string 3840) from the first tick on.
class ZRKERNEL_API ZRMessageDialog : public CDialog
{
    DECLARE_DYNCREATE(ZRMessageDialog)

public:
    // The countdown's timer id.
    static constexpr UINT_PTR kCountdownTimer = 1;

    ZRMessageDialog();
    ZRMessageDialog(unsigned int style, const char* text, unsigned int helpId,
                    unsigned int captionId, unsigned int seconds, unsigned int answer);

    BOOL OnInitDialog() override;

    // The texts of buttons 0, 1 and 2; empty for the standard words.
    CString m_strButton[3];
    // The check box: BST_CHECKED when the user switched the message off.
    int m_bCheck = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The countdown: ends with the countdown answer after the last second (the check box is
    // not read then).
    void OnTimer(UINT_PTR nIDEvent);
    // Reached only through the close box (the buttons and keys give commands): as Enter and
    // Escape.
    void OnOK() override;
    void OnCancel() override;
    // Commands 1 to 8: Enter (1) and Escape (2) mapped by the style; ends the dialog.
    void OnCommandRange(UINT nID);

    unsigned int m_nStyle = 0;
    unsigned int m_nHelpId = 0;
    unsigned int m_nCaptionId = 0;
    unsigned int m_nSeconds = 0;
    unsigned int m_nAnswer = 1;
    CString m_strCountdownFormat;
    CString m_strText;

    DECLARE_MESSAGE_MAP()
};

namespace zr
{
// Makes the message dialog the kernel's default message service (done when the kernel loads);
// it shows nothing, and the kernel answers headless, where no window toolkit runs.
ZRKERNEL_API void InstallMessageDialogService();
} // namespace zr
