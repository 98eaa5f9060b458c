// ZRWaitDlg: a modeless wait dialog with a message, an animation, an optional progress bar and
// an optional cancel button.
#pragma once

#include "CDialog.h"
#include "ZRKernelExport.h"
#include "ZRString.h"

class CProgressCtrl;
class ZRLabel;

// Shown, it disables its parent (the main window when none was given) until Close. The caller
// works in steps and lets the user interface react with Pump (SetProgressPos pumps too).
class ZRKERNEL_API ZRWaitDlg : public CDialog
{
public:
    // Remembers the text (or the string resource textId), the parent and the flag, which is set
    // to 0; escape enabled; not shown.
    ZRWaitDlg(const char* text, int showCancel = 0, int* cancelFlag = nullptr,
              CWnd* parent = nullptr);
    ZRWaitDlg(unsigned textId, int showCancel = 0, int* cancelFlag = nullptr,
              CWnd* parent = nullptr);
    // As Close.
    ~ZRWaitDlg() override;

    // Handles the waiting messages; 0 when the application is quitting (the quit message is
    // posted again), else 1 after the idle work.
    virtual int Pump();
    // Makes and shows the dialog; nothing while shown.
    virtual void Show();

    // These act only while the window exists.
    void SetMessageText(const char* text);
    void SetProgressRange(int low, int high);
    // Sets the position, then pumps.
    void SetProgressPos(int pos);
    void SetStep(int step);
    void StepIt();
    // The position; -1 without window.
    int GetProgressPos();
    // The range; the outputs stay unchanged without window.
    void GetProgressRange(int& low, int& high);

    // Whether a cancel also closes the dialog.
    void EnableEscape(int enable);
    int IsCanceled() const;
    // Removes the dialog and enables the parent again.
    void Close();

protected:
    // Sets the caller's flag, disables the cancel button, closes when escape is enabled and
    // marks the dialog cancelled.
    void OnCancel() override;
    // Control 2701; null without window.
    CProgressCtrl* GetProgressCtrl();

    DECLARE_MESSAGE_MAP()

private:
    ZRString m_message;
    int m_escapeEnabled = 1;
    int m_showCancel;
    int* m_pCancelFlag;
    ZRLabel* m_pLinkLabel = nullptr;
    CWnd* m_pParent;
    bool m_canceled = false;
    bool m_shown = false;
};
