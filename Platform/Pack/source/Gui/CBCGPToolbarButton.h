// CBCGPToolbarButton: one button of a UI pack tool bar.
#pragma once

#include "CRect.h"
#include "CSize.h"
#include "CString.h"
#include "GuiTypes.h"
#include "PlatformPackExport.h"

class CArchive;
class CBCGPToolBar;
class CDC;

// Button styles: a separator, a button shown pressed (checked) or greyed.
#define TBBS_BUTTON 0x0000u
#define TBBS_SEPARATOR 0x0001u
#define TBBS_CHECKED 0x0800u
#define TBBS_DISABLED 0x0400u

// A command button with the image at its index (in the bar's images, or in the pack's user
// images for a user-defined button) and its text. The bar owns its buttons; it lays them out
// (m_rect), shows the visible ones and sends a button's command to its owner when it is
// clicked. Buttons are copied into a bar (InsertButton, ReplaceButton) by making an object of
// the same class and calling CopyFrom, so derived buttons copy their own state there.
class PLATFORM_PACK_API CBCGPToolbarButton : public CObject
{
    DECLARE_SERIAL(CBCGPToolbarButton)

public:
    CBCGPToolbarButton();
    CBCGPToolbarButton(UINT uiID, int iImage, LPCTSTR lpszText = nullptr, BOOL bUserButton = FALSE,
                       BOOL bLocked = FALSE);
    ~CBCGPToolbarButton() override;
    CBCGPToolbarButton(const CBCGPToolbarButton&) = delete;
    CBCGPToolbarButton& operator=(const CBCGPToolbarButton&) = delete;

    // Takes over command, image, text, style and the user and locked flags.
    virtual void CopyFrom(const CBCGPToolbarButton& src);
    // Command, image, user flag, text and style.
    void Serialize(CArchive& ar) override;

    // The button's size in a bar whose buttons are sizeDefault: a separator is
    // kSeparatorWidth wide, a button sizeDefault.
    virtual SIZE OnCalculateSize(CDC* pDC, const SIZE& sizeDefault, BOOL bHorz);
    // The bar shows the button (TRUE) or leaves it out; the base does nothing.
    virtual void OnShow(BOOL bShow);
    // The button went into a bar (pWndParent the bar) or left it (null).
    virtual void OnChangeParentWnd(CWnd* pWndParent);
    // The bar placed the button at m_rect; the base does nothing.
    virtual void OnMove();
    // A click that the button handles itself (a drop-down part, a button without command):
    // TRUE when it did; the bar sends the command otherwise. The base: FALSE.
    virtual BOOL OnClick(CWnd* pWnd, BOOL bDelay = TRUE);
    // Whether the button has a drop-down part beside its face.
    virtual BOOL IsDropDown() const { return FALSE; }
    // The control window the button shows in the bar (a combo box); null for a plain button.
    virtual CWnd* GetControlWnd() const { return nullptr; }
    // Enables or disables the button's control window; the base does nothing.
    virtual void EnableWindow(BOOL bEnable = TRUE);

    BOOL IsSeparator() const { return (m_nStyle & TBBS_SEPARATOR) != 0; }
    int GetImage() const { return m_iImage; }
    void SetImage(int iImage) { m_iImage = iImage; }
    BOOL IsUserButton() const { return m_bUserButton; }
    BOOL IsLocked() const { return m_bLocked; }
    // Whether the bar shows the button (its layout may hide some).
    BOOL IsVisible() const { return m_bVisible; }
    void SetVisible(BOOL bShow = TRUE) { m_bVisible = bShow; }
    // The button's place in the bar's client area (set by the bar's layout).
    const CRect& Rect() const { return m_rect; }
    virtual void SetRect(const CRect& rect);
    // The bar the button is in; null while it is in none.
    CBCGPToolBar* GetParentBar() const { return m_pParentBar; }

    // Width of a separator in a horizontal bar.
    static constexpr int kSeparatorWidth = 8;

    UINT m_nID = 0;
    UINT m_nStyle = TBBS_BUTTON;
    CString m_strText;

protected:
    int m_iImage = -1;
    BOOL m_bUserButton = FALSE;
    BOOL m_bLocked = FALSE;
    BOOL m_bVisible = TRUE;
    CRect m_rect;
    CBCGPToolBar* m_pParentBar = nullptr;

    friend class CBCGPToolBar;
};
