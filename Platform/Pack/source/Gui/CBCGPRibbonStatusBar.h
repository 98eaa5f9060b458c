// CBCGPRibbonStatusBar: the UI pack's status bar of a frame, built from elements found by
// command id: text panes sized by a width template, and an animation pane.
#pragma once

#include "GuiTypes.h"
#include "PlatformPackExport.h"

#include <memory>
#include <string>
#include <vector>

class CBCGPRibbonStatusBar;
class wxWindow;

// One element of the bar. A pane shows its text; its width template (a text whose width the
// pane keeps, whatever it shows) is empty for a pane as wide as its text. An animation pane
// steps through its frames on a timer of the bar. Elements with a control of their own (the
// progress bar, the button) derive from it; the bar makes their control when it lays its
// window out.
class PLATFORM_PACK_API CBCGPRibbonStatusBarPane
{
public:
    CBCGPRibbonStatusBarPane(UINT nCmdID, LPCTSTR lpszText, BOOL bIsStatic = TRUE,
                             void* hIcon = nullptr, LPCTSTR lpszAlmostLargeText = nullptr);
    virtual ~CBCGPRibbonStatusBarPane();

    UINT GetID() const { return m_nID; }
    void SetText(LPCTSTR lpszText) { m_strText = lpszText != nullptr ? lpszText : ""; }
    LPCTSTR GetText() const { return m_strText.c_str(); }
    void SetAlmostLargeText(LPCTSTR lpszText)
    {
        m_strAlmostLarge = lpszText != nullptr ? lpszText : "";
    }
    LPCTSTR GetAlmostLargeText() const { return m_strAlmostLarge.c_str(); }
    // The name shown for the pane where the bar's panes are listed.
    void SetDescription(LPCTSTR lpszText) { m_strLabel = lpszText != nullptr ? lpszText : ""; }
    LPCTSTR GetDescription() const { return m_strLabel.c_str(); }
    void SetToolTipText(LPCTSTR lpszText) { m_strToolTip = lpszText != nullptr ? lpszText : ""; }
    LPCTSTR GetToolTipText() const { return m_strToolTip.c_str(); }
    BOOL IsStatic() const { return m_bIsStatic; }
    BOOL IsVisible() const { return m_bVisible; }
    void SetVisible(BOOL bVisible) { m_bVisible = bVisible; }

    // The animation's frames: a bitmap resource cut into square images of size cx (with the
    // transparent colour); the bitmap itself belongs to the program's resources.
    void SetAnimationList(UINT nBitmapID, int cx = 16, COLORREF clrTransp = 0xC0C0C0);
    UINT GetAnimationBitmap() const { return m_nAnimationBitmap; }
    // Starts the animation with nFrameDelay ms per frame for nDuration ms (-1: until stopped);
    // the bar's timer steps it. Nothing while it runs or when the pane is on no bar.
    void StartAnimation(UINT nFrameDelay = 500, UINT nDuration = UINT(-1));
    void StopAnimation();
    BOOL IsAnimation() const { return m_bAnimating; }
    UINT GetAnimationDelay() const { return m_nFrameDelay; }
    int GetAnimationFrame() const { return m_nFrame; }
    // One timer tick: the next frame, or the end once the duration has passed.
    void OnAnimationTimer();

    CBCGPRibbonStatusBar* GetParentBar() const { return m_pBar; }
    // The element's control on the bar's window; null for a text pane, or while the bar has no
    // window or has not been laid out since the element was added.
    wxWindow* GetControl() const { return m_pControl; }

protected:
    // Makes the element's control as a child of the bar's window; the base (a text pane) makes
    // none.
    virtual wxWindow* CreateControl(wxWindow* pParent);
    // Brings the control up to the element's state (text, range, position).
    virtual void UpdateControl() {}
    // The width the element takes in the bar; 0 for the width of its text or template (or of
    // its control).
    virtual int GetFixedWidth() const { return 0; }
    // The height of its control; 0 for the control's own.
    virtual int GetFixedHeight() const { return 0; }

private:
    friend class CBCGPRibbonStatusBar;

    UINT m_nID;
    std::string m_strText;
    std::string m_strAlmostLarge;
    std::string m_strLabel;
    std::string m_strToolTip;
    BOOL m_bIsStatic;
    BOOL m_bVisible = TRUE;
    UINT m_nAnimationBitmap = 0;
    int m_cxAnimation = 16;
    BOOL m_bAnimating = FALSE;
    UINT m_nFrameDelay = 0;
    UINT m_nDuration = UINT(-1);
    UINT m_nElapsed = 0;
    int m_nFrame = 0;
    CBCGPRibbonStatusBar* m_pBar = nullptr;
    wxWindow* m_pControl = nullptr;
};

// The status bar of a frame, on a wxStatusBar with one field per visible element: the main
// elements from the left, then the extended ones. Made on a frame it becomes the frame's
// message bar. SetInformation shows a text in place of the bar's normal contents (the first
// field) until it is called with an empty text or null.
class PLATFORM_PACK_API CBCGPRibbonStatusBar : public CWnd
{
    DECLARE_DYNAMIC(CBCGPRibbonStatusBar)

public:
    CBCGPRibbonStatusBar();
    ~CBCGPRibbonStatusBar() override;

    // Makes the bar on the frame (a wxStatusBar when the frame has a wx window); the bar is
    // visible when dwStyle has WS_VISIBLE.
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE, UINT nID = 0xE801);
    BOOL DestroyWindow() override;
    UINT GetBarID() const { return m_nID; }

    // The bar owns the elements it is given.
    void AddElement(CBCGPRibbonStatusBarPane* pElement, LPCTSTR lpszLabel, BOOL bIsVisible = TRUE);
    void AddExtendedElement(CBCGPRibbonStatusBarPane* pElement, LPCTSTR lpszLabel,
                            BOOL bIsVisible = TRUE);
    void RemoveAll();
    // Removes and deletes the element with the command id; FALSE when none has it.
    BOOL RemoveElement(UINT uiCmdID);
    // Puts the element in the place of the one with the command id (which is deleted), with its
    // label and visibility. The bar owns pElement in any case: FALSE, and pElement deleted,
    // when no element has the id.
    BOOL ReplaceElementByID(UINT uiCmdID, CBCGPRibbonStatusBarPane* pElement);
    // The element with the command id; null when none has it.
    CBCGPRibbonStatusBarPane* FindByID(UINT uiCmdID) const;
    // Main elements by index from 0, then the extended ones; null past the end.
    CBCGPRibbonStatusBarPane* GetElement(int nIndex) const;
    int GetCount() const { return int(m_elements.size()); }
    int GetExCount() const { return int(m_extended.size()); }

    // Lays the fields out again from the elements' texts and templates.
    void RecalcLayout();
    // How often the bar was laid out since it was made.
    int GetLayoutCount() const { return m_nLayouts; }
    // The field of an element in the wx bar; -1 for an element that has none.
    int GetFieldIndex(const CBCGPRibbonStatusBarPane* pElement) const;

    void SetInformation(LPCTSTR lpszInfo);
    // The information text shown now; empty when the bar shows its normal contents.
    LPCTSTR GetInformation() const { return m_information.c_str(); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The frame the bar was made on; null before Create.
    CWnd* GetOwnerFrame() const { return m_pFrame; }

private:
    friend class CBCGPRibbonStatusBarPane;
    // Makes, places and updates the controls of the elements that have one.
    void PlaceControls();
    void Adopt(CBCGPRibbonStatusBarPane* pElement, LPCTSTR lpszLabel, BOOL bIsVisible);
    std::vector<CBCGPRibbonStatusBarPane*> VisibleElements() const;
    void ApplyLayout();
    void ShowFieldText(CBCGPRibbonStatusBarPane* pElement);

    std::vector<std::unique_ptr<CBCGPRibbonStatusBarPane>> m_elements;
    std::vector<std::unique_ptr<CBCGPRibbonStatusBarPane>> m_extended;
    std::string m_information;
    CWnd* m_pFrame = nullptr;
    UINT m_nID = 0;
    int m_nLayouts = 0;
};
