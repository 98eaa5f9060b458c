// ZRComboBoxAutoComplete: a combo box whose edit field completes typed text from its list.
#pragma once

#include "CComboBox.h"
#include "ZRUIMSExport.h"

// Typing selects the first list entry that begins with the typed text (without regard to case)
// and marks the completed rest, so that typing on replaces it; Delete and Backspace edit
// without completing. Escape puts back the list selection held before typing began. Leaving
// the field after an edit tells the parent: a command notification with code 0x0401, then the
// selection change (CBN_SELCHANGE); leaving without an edit tells nothing.
class ZRUIMS_API ZRComboBoxAutoComplete : public CComboBox
{
public:
    // The command notification of an edited value that was left.
    static constexpr WORD kEditLeft = 0x0401;

    ZRComboBoxAutoComplete();
    ~ZRComboBoxAutoComplete() override;

    // Sets the list selection to the one remembered (before typing began).
    void RestoreSelection();
    // A key-down message before it is handled: completing is on except for Delete and
    // Backspace; Escape restores the selection and forgets the edit. FALSE: the message goes
    // on.
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    bool IsCompleting() const { return m_bCompleting; }
    bool IsEdited() const { return m_bEdited; }
    int GetRememberedSelection() const { return m_nRememberedSel; }

    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnEditUpdate();
    void OnKillFocus();

protected:
    LRESULT OnCommandReflect(WPARAM wParam, LPARAM lParam);

private:
    bool m_bCompleting = true;
    bool m_bEdited = false;
    int m_nRememberedSel = -1;
    // The list selection when the last key went down.
    int m_nSelAtKey = -1;

    DECLARE_MESSAGE_MAP()
};
