// CBCGPRibbonStatusBar: the UI pack's status bar of a frame, built from elements found by
// command id: text panes sized by a width template, and an animation pane.
#pragma once

#include "CBCGPBaseRibbonElement.h"
#include "GuiTypes.h"
#include "PlatformPackExport.h"

#include <memory>
#include <string>
#include <vector>

class CBCGPRibbonStatusBar;

// A pane of the bar. A pane shows its text; its width template (a text whose width the pane
// keeps, whatever it shows) is empty for a pane as wide as its text. An animation pane steps
// through its frames on a timer of the bar. Elements with a control of their own (the progress
// bar, the button) derive from it; the bar makes their control when it lays its window out.
// The pane's description is its name where the bar's panes are listed.
class PLATFORM_PACK_API CBCGPRibbonStatusBarPane : public CBCGPBaseRibbonElement
{
    DECLARE_DYNCREATE(CBCGPRibbonStatusBarPane)

public:
    CBCGPRibbonStatusBarPane();
    CBCGPRibbonStatusBarPane(UINT nCmdID, LPCTSTR lpszText, BOOL bIsStatic = TRUE,
                             void* hIcon = nullptr, LPCTSTR lpszAlmostLargeText = nullptr);
    ~CBCGPRibbonStatusBarPane() override;

    void SetAlmostLargeText(LPCTSTR lpszText)
    {
        m_strAlmostLarge = lpszText != nullptr ? lpszText : "";
    }
    LPCTSTR GetAlmostLargeText() const { return m_strAlmostLarge.c_str(); }
    BOOL IsStatic() const { return m_bIsStatic; }
    void CopyFrom(const CBCGPBaseRibbonElement& src) override;

    // The animation's frames: a bitmap resource cut into square images of size cx (with the
    // transparent colour); the bitmap itself belongs to the program's resources.
    void SetAnimationList(UINT nBitmapID, int cx = 16, COLORREF clrTransp = 0xC0C0C0);
    UINT GetAnimationBitmap() const { return m_nAnimationBitmap; }
    int GetAnimationFrameSize() const { return m_cxAnimation; }
    // Starts the animation with nFrameDelay ms per frame for nDuration ms (-1: until stopped);
    // the bar's timer steps it. Nothing while it runs or when the pane is on no bar.
    void StartAnimation(UINT nFrameDelay = 500, UINT nDuration = UINT(-1));
    void StopAnimation();
    BOOL IsAnimation() const { return m_bAnimating; }
    UINT GetAnimationDelay() const { return m_nFrameDelay; }
    int GetAnimationFrame() const { return m_nFrame; }
    // One timer tick: the next frame, or the end once the duration has passed.
    void OnAnimationTimer();

private:
    std::string m_strAlmostLarge;
    BOOL m_bIsStatic = TRUE;
    UINT m_nAnimationBitmap = 0;
    int m_cxAnimation = 16;
    BOOL m_bAnimating = FALSE;
    UINT m_nFrameDelay = 0;
    UINT m_nDuration = UINT(-1);
    UINT m_nElapsed = 0;
    int m_nFrame = 0;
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
