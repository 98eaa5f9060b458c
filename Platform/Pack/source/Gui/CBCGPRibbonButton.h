// CBCGPRibbonButton: a push button element of the ribbon and of the ribbon status bar.
#pragma once

#include "CBCGPRibbonStatusBar.h"

#include <memory>
#include <vector>

// A button with its label, its pictures (indices into the small and large image strips of its
// category) and, optionally, a menu of sub-items. On a ribbon panel it is an item of the
// panel's wxRibbonButtonBar: large when "always large" is set, else small; a button with a
// menu opens it from its drop-down part (its face runs its own command when it has one). On
// the status bar it is a wxButton with its text. A click sends its command (WM_COMMAND) to
// the frame of its bar.
class PLATFORM_PACK_API CBCGPRibbonButton : public CBCGPRibbonStatusBarPane
{
    DECLARE_DYNCREATE(CBCGPRibbonButton)

public:
    CBCGPRibbonButton();
    // The image indices are those of the category's small and large strips; -1 for none.
    CBCGPRibbonButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex = -1,
                      int nLargeImageIndex = -1, BOOL bAlwaysShowDescription = FALSE);
    ~CBCGPRibbonButton() override;

    int GetImageIndex(BOOL bLargeImage) const
    {
        return bLargeImage ? m_nLargeImageIndex : m_nSmallImageIndex;
    }
    void SetImageIndex(int nIndex, BOOL bLargeImage);
    void SetAlwaysLargeImage(BOOL bSet = TRUE) { m_bIsAlwaysLarge = bSet; }
    BOOL IsAlwaysLargeImage() const { return m_bIsAlwaysLarge; }
    // Whether the face of a button with a menu runs the button's own command.
    void SetDefaultCommand(BOOL bSet = TRUE) { m_bIsDefaultCommand = bSet; }
    BOOL IsDefaultCommand() const { return m_bIsDefaultCommand; }

    // The button owns its sub-items; -1 adds at the end.
    void AddSubItem(CBCGPBaseRibbonElement* pSubItem, int nIndex = -1);
    void RemoveAllSubItems();
    int GetSubItemCount() const { return int(m_subItems.size()); }
    CBCGPBaseRibbonElement* GetSubItem(int nIndex) const;
    BOOL HasMenu() const override { return !m_subItems.empty(); }
    // The sub-items as well, after the button's own entry.
    int AddToListBox(CBCGPRibbonCommandsListBox* pWndListBox, BOOL bDeep) override;
    void CopyFrom(const CBCGPBaseRibbonElement& src) override;
    // A button with a menu shows it below the button (the ribbon's window opens it).
    void OnShowPopupMenu() override;
    BOOL IsButtonBarItem() const override { return TRUE; }

    // What a click does: the command goes to the frame of the element's bar. Nothing while
    // the element is on no bar or the bar on no frame.
    void OnClick();

protected:
    wxWindow* CreateControl(wxWindow* pParent) override;
    void UpdateControl() override;

private:
    int m_nSmallImageIndex = -1;
    int m_nLargeImageIndex = -1;
    BOOL m_bIsAlwaysLarge = FALSE;
    BOOL m_bIsDefaultCommand = TRUE;
    std::vector<std::unique_ptr<CBCGPBaseRibbonElement>> m_subItems;
};
