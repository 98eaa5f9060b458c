// CBCGPBaseRibbonElement: what every element of the UI pack's ribbon and ribbon status bar
// has: its command, texts, state and place, and the toolkit control some kinds show.
#pragma once

#include "CObject.h"
#include "CRect.h"
#include "GuiTypes.h"
#include "PlatformPackExport.h"

#include <string>

class CBCGPRibbonBar;
class CBCGPRibbonCategory;
class CBCGPRibbonCommandsListBox;
class CBCGPRibbonPanel;
class CBCGPRibbonStatusBar;
class CDC;
class wxWindow;

// An element stands on one container at a time: a panel of a ribbon category, the ribbon's
// quick-access toolbar or backstage list, or a status bar. Its command goes to the container's
// frame (GetTargetWnd); the frame's command-update pass sets whether it is disabled or checked.
// Elements are run-time classes with dynamic creation: the ribbon copies them (an object of the
// element's class, then CopyFrom) for the quick-access toolbar and when one replaces another.
class PLATFORM_PACK_API CBCGPBaseRibbonElement : public CObject
{
    DECLARE_DYNAMIC(CBCGPBaseRibbonElement)

public:
    CBCGPBaseRibbonElement();
    ~CBCGPBaseRibbonElement() override;
    CBCGPBaseRibbonElement(const CBCGPBaseRibbonElement&) = delete;
    CBCGPBaseRibbonElement& operator=(const CBCGPBaseRibbonElement&) = delete;

    UINT GetID() const { return m_nID; }
    void SetID(UINT nID) { m_nID = nID; }
    // The label; "&" marks the key of a menu-like label ("&&" is an ampersand).
    virtual void SetText(LPCTSTR lpszText);
    LPCTSTR GetText() const { return m_strText.c_str(); }
    // The longer text of the tooltip below its first line (and the name of a status pane).
    void SetDescription(LPCTSTR lpszText) { m_strDescription = lpszText != nullptr ? lpszText : ""; }
    LPCTSTR GetDescription() const { return m_strDescription.c_str(); }
    void SetToolTipText(LPCTSTR lpszText) { m_strToolTip = lpszText != nullptr ? lpszText : ""; }
    LPCTSTR GetToolTipText() const { return m_strToolTip.c_str(); }
    // The keys of the element's key tip (kept; key tips are not shown).
    void SetKeys(LPCTSTR lpszKeys) { m_strKeys = lpszKeys != nullptr ? lpszKeys : ""; }
    LPCTSTR GetKeys() const { return m_strKeys.c_str(); }
    // Completes tooltip and description from the command's string resource ("prompt\ntip"):
    // an empty tooltip takes the part after the line break, an empty description the prompt.
    virtual void UpdateTooltipInfo();

    BOOL IsVisible() const { return m_bVisible; }
    void SetVisible(BOOL bVisible) { m_bVisible = bVisible; }
    // The state the last command-update pass gave.
    BOOL IsDisabled() const { return m_bIsDisabled; }
    BOOL IsChecked() const { return m_bIsChecked; }
    virtual void SetEnabledState(BOOL bEnabled);
    virtual void SetCheckedState(BOOL bChecked);
    virtual BOOL IsSeparator() const { return FALSE; }
    // Whether a ribbon panel shows the element as an item of its button bar (rather than as a
    // control of its own).
    virtual BOOL IsButtonBarItem() const { return FALSE; }
    // Whether the element opens a menu of sub-items.
    virtual BOOL HasMenu() const { return FALSE; }

    // Whether a copy may go on the quick-access toolbar: not for the ids 0 and -1.
    virtual BOOL CanBeAddedToQAT() const;
    // Adds the element to the commands list of the customisation (its tooltip, else its label,
    // with every single "&" dropped and "&&" shown as "&"); the new index, or -1 when the list
    // holds an element of that id already (unless that one has a menu and the list is not
    // limited to plain commands) or the id is 0 or -1. bDeep: sub-items are listed too.
    virtual int AddToListBox(CBCGPRibbonCommandsListBox* pWndListBox, BOOL bDeep);
    // Takes over the other element's settings (id, texts, keys, visibility); kinds add theirs.
    virtual void CopyFrom(const CBCGPBaseRibbonElement& src);
    // Shows the element's drop-down part; the base has none.
    virtual void OnShowPopupMenu() {}
    // The element was placed (GetRect is its new place); pDC may be null.
    virtual void OnAfterChangeRect(CDC* pDC);
    // Runs the element's command: WM_COMMAND to the target window. FALSE without one.
    virtual BOOL NotifyCommand();

    // The place in its container's coordinates (for a ribbon element: its category page).
    const CRect& GetRect() const { return m_rect; }
    void SetRect(const CRect& rect);

    // The containers; null where the element is not on one of that kind.
    CBCGPRibbonPanel* GetParentPanel() const { return m_pParentPanel; }
    CBCGPRibbonCategory* GetParentCategory() const;
    CBCGPRibbonBar* GetParentRibbonBar() const;
    CBCGPRibbonStatusBar* GetParentBar() const { return m_pBar; }
    // The window its command goes to: the frame of its ribbon or status bar; null when none.
    virtual CWnd* GetTargetWnd() const;

    // The element's toolkit control on its container's window; null for an element drawn by
    // its container, or while the container has no window.
    wxWindow* GetControl() const { return m_pControl; }

    // For the containers: where the element stands (null for none), and its control, made
    // as a child of the window when there is none (watching for its end) and brought up to
    // the element's state; null for a kind without control. DestroyControl drops it.
    void SetContainers(CBCGPRibbonPanel* pPanel, CBCGPRibbonBar* pRibbonBar,
                       CBCGPRibbonStatusBar* pStatusBar);
    wxWindow* EnsureControl(wxWindow* pParent);
    void DestroyControl();
    // The width and height it takes on its container; 0 for the natural ones.
    virtual int GetFixedWidth() const { return 0; }
    virtual int GetFixedHeight() const { return 0; }
    // Brings the control up to the element's state.
    virtual void UpdateControl() {}

    // The label with "&&" as "&" and every single "&" dropped.
    static std::string StripAmpersands(const std::string& text);

protected:
    // Makes the element's control as a child of the window; the base makes none.
    virtual wxWindow* CreateControl(wxWindow* pParent);

private:

    UINT m_nID = 0;
    std::string m_strText;
    std::string m_strDescription;
    std::string m_strToolTip;
    std::string m_strKeys;
    BOOL m_bVisible = TRUE;
    BOOL m_bIsDisabled = FALSE;
    BOOL m_bIsChecked = FALSE;
    CRect m_rect;
    CBCGPRibbonPanel* m_pParentPanel = nullptr;
    CBCGPRibbonBar* m_pRibbonBar = nullptr;
    CBCGPRibbonStatusBar* m_pBar = nullptr;
    wxWindow* m_pControl = nullptr;
};

// A line between groups of a panel's elements.
class PLATFORM_PACK_API CBCGPRibbonSeparator : public CBCGPBaseRibbonElement
{
    DECLARE_DYNCREATE(CBCGPRibbonSeparator)

public:
    CBCGPRibbonSeparator() = default;
    BOOL IsSeparator() const override { return TRUE; }
    BOOL CanBeAddedToQAT() const override { return FALSE; }
};
