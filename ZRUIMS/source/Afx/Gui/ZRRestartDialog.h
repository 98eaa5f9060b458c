// ZRRestartDialog: the question whether to restart the program now, in the message dialog
// with buttons of its own.
#pragma once

#include "ZRMessageDialog.h"
#include "ZRUIMSExport.h"

// Buttons from the left: "restart now" (string 3692, answers 1), "apply without restarting"
// (3691, answers 4) and, when the user may cancel, "cancel" (3403, answers 2). Enter answers 1;
// Escape and the close box answer 2. The "do not show again" box is hidden: the question is
// asked every time.
class ZRUIMS_API ZRRestartDialog : public ZRMessageDialog
{
    DECLARE_DYNAMIC(ZRRestartDialog)

public:
    ZRRestartDialog(const char* text, bool offerLater);

    BOOL OnInitDialog() override;

    // The number of buttons shown (2 or 3) and what button i answers.
    int GetButtonCount() const { return m_nButtons; }
    int GetButtonAnswer(int index) const;

protected:
    void OnOK() override;
    void OnCancel() override;
    void OnAnswer(UINT nID);

    int m_nButtons;

    DECLARE_MESSAGE_MAP()
};
