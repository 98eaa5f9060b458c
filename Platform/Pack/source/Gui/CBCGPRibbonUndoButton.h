// CBCGPRibbonUndoButton: a ribbon button that undoes or redoes one or several actions.
#pragma once

#include "CBCGPRibbonButton.h"

#include <string>
#include <vector>

// Its face runs the command once; its drop-down part shows the list of actions, filled anew by
// its owner before every opening. Choosing the n-th entry runs the command with n as the
// action number (GetActionNumber), which is -1 for a plain click.
class PLATFORM_PACK_API CBCGPRibbonUndoButton : public CBCGPRibbonButton
{
    DECLARE_DYNCREATE(CBCGPRibbonUndoButton)

public:
    CBCGPRibbonUndoButton();
    CBCGPRibbonUndoButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex = -1,
                          int nLargeImageIndex = -1);
    ~CBCGPRibbonUndoButton() override;

    void AddUndoAction(LPCTSTR lpszLabel);
    void CleanUpUndoList();
    int GetActionCount() const { return int(m_actions.size()); }
    // Empty beyond the actions.
    std::string GetAction(int nIndex) const;
    // The number of actions chosen from the list while the command runs; -1 otherwise.
    int GetActionNumber() const { return m_nActionNumber; }
    // Runs the command for the first nCount actions of the list.
    void OnChooseActions(int nCount);

    BOOL HasMenu() const override { return TRUE; }
    // Opens the list of actions below the button (the ribbon's window shows it).
    void OnShowPopupMenu() override;
    void CopyFrom(const CBCGPBaseRibbonElement& src) override;

private:
    std::vector<std::string> m_actions;
    int m_nActionNumber = -1;
};
