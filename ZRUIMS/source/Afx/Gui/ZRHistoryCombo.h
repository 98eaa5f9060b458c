// ZRHistoryCombo: a combo box that keeps its most recent entries in the settings, newest
// first, with a prompt shown in the empty field and Return and Tab handed to its owner.
#pragma once

#include "CComboBox.h"
#include "CString.h"
#include "ZRUIMSExport.h"

#include <vector>

// The entries lie under the history key as the values "<prefix>0", "<prefix>1" ... (newest
// first); the text shown when the control was closed, with the restore flag, under the
// current-item key (empty: the prefix itself, or "Last" when that is empty too).
class wxWindowDestroyEvent;

class ZRUIMS_API ZRHistoryCombo : public CComboBox
{
public:
    // The WM_NOTIFY codes the owner receives for Return and Tab in the field.
    static constexpr int kReturnNotify = -960;
    static constexpr int kTabNotify = -961;

    explicit ZRHistoryCombo(bool allowSort = false);
    ~ZRHistoryCombo() override;

    // Removes CBS_SORT from the style unless sorting was allowed. The history is saved (without
    // the field's text) when the window goes.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Reads the list: the values from position 0 on, up to the first empty one or the maximum
    // number of entries (missing ones are written back empty). With the restore flag the
    // current item is selected, or put into the edit field when no entry equals it. Returns the
    // last value read; nothing is done (empty result) without a key and prefix.
    CString LoadHistory(LPCTSTR historyKey, LPCTSTR keyPrefix, bool restoreCurrent = false,
                        LPCTSTR currentItemKey = nullptr);
    // Writes the entries (first adding the trimmed field text, if asked and not empty), then
    // deletes stale values after them up to the first missing one (at most up to position 999);
    // with the restore flag the field's text as the current item.
    void SaveHistory(bool addCurrent = true);
    // Empties the list; with a key and the flag the stored entries and current item go too.
    void ClearHistory(bool deleteSettings = true);

    // With a history: the text trimmed of spaces goes first (an equal older entry, without
    // regard to case, goes), entries beyond the maximum are dropped and the new one is
    // selected; returns 0. Without a history key or prefix the plain add.
    int AddString(LPCTSTR lpszString);
    void SetMaxHistoryItems(int count);
    int GetMaxHistoryItems() const { return m_maxItems; }
    // Adds the field's text; with the flag an empty text is not added.
    void StoreValue(bool ignoreEmpty = true);

    // An empty text is ignored; otherwise it becomes the prompt and shows at once.
    void SetPromptText(LPCTSTR text);
    void SetPromptText(UINT textId);
    const CString& GetPromptText() const { return m_prompt; }
    // The field's text trimmed, added to the history; false (out text empty) while the prompt
    // shows or when the field is empty.
    BOOL GetText(CString& text);
    // The field's text trimmed of white space; its length.
    int GetWindowTextTrimmed(CString& text) const;
    // The trimmed field text equals the prompt, without regard to case.
    BOOL GetPromptTextActive() const;

    // Return and Tab go to the owner as WM_NOTIFY (kReturnNotify, kTabNotify) and count as
    // handled, so the dialog does not act on them; TRUE when the message was taken.
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonDown(UINT nFlags, POINT point);
    void OnDestroy();

protected:
    LRESULT OnCommandReflect(WPARAM wParam, LPARAM lParam);

private:
    bool HasHistory() const { return !m_historyKey.IsEmpty() && !m_prefix.IsEmpty(); }
    CString ValueName(int position) const;
    CString CurrentItemName() const;
    // Writes the entries and cleans stale values after them; the field's text as the current
    // item when it is restored.
    void WriteHistory(const std::vector<CString>& entries, const CString& fieldText);
    void DropBeyondMaximum();
    void ClearActivePrompt();

    // The toolkit empties the control before the window object hears of its end: the list is
    // saved from the toolkit's destroy event, while its entries are still there.
    void OnWxDestroy(wxWindowDestroyEvent& event);

    wxWindow* m_pBoundWindow = nullptr;
    CString m_historyKey;
    CString m_prefix;
    CString m_currentKey;
    CString m_prompt;
    bool m_restoreCurrent = false;
    int m_maxItems = 10;
    bool m_allowSort = false;

    DECLARE_MESSAGE_MAP()
};
