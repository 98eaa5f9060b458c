// CBCGPToolBar: the UI pack's tool bar, a row of buttons on a wxAuiToolBar.
#pragma once

#include "CBCGPDialogBar.h"
#include "CBCGPToolBarImages.h"
#include "CBCGPToolbarButton.h"
#include "CSize.h"
#include "GuiTypes.h"
#include "PlatformPackExport.h"

#include <vector>

class CArchive;
class CDC;
class CFrameWnd;

// Styles of control bars (besides the alignment bits of CBCGPDialogBar.h).
#define CBRS_SIZE_FIXED 0x0002u
#define CBRS_TOOLTIPS 0x0010u
#define CBRS_FLYBY 0x0020u
#define CBRS_FLOAT_MULTI 0x0080u
#define CBRS_TOP (CBRS_ALIGN_TOP | 0x0200u)

// The first id of the framework's control bars.
#define AFX_IDW_TOOLBAR 0xE800u

// A horizontal bar of buttons (CBCGPToolbarButton and its kinds), which it owns. The bar lays
// the visible buttons out from its left border (AdjustLocations, cheap: sizes only) and shows
// them in its toolkit window, a wxAuiToolBar whose art provider is the pack's: it fills the
// background (OnFillBackground lets a derived bar draw over it), shows checked buttons
// highlighted and sizes every tool as the bar's layout does. A button placed right of where the
// layout put it gets the gap before it. Clicks on buttons become WM_COMMAND to the bar's owner
// (SendCommand); a drop-down part or a button that handles its own click (OnClick) takes it
// instead. Command states come from the owner frame's routing in the toolkit's idle time
// (OnUpdateCmdUI). Without a toolkit window (a parent without one) the bar keeps its buttons
// and their layout only.
class PLATFORM_PACK_API CBCGPToolBar : public CWnd
{
    DECLARE_SERIAL(CBCGPToolBar)

public:
    CBCGPToolBar();
    ~CBCGPToolBar() override;

    // Makes the bar in the parent; with WS_VISIBLE it is shown. FALSE when it has a window
    // already or no parent.
    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP,
                        UINT nID = AFX_IDW_TOOLBAR);
    BOOL DestroyWindow() override;
    UINT GetBarID() const { return m_nID; }
    DWORD GetBarStyle() const { return m_dwBarStyle; }

    // Replaces the buttons by those of the "TOOLBAR" resource uiResID and takes its images
    // from the "BITMAP" resource of the same number (hot images from uiHotResID when given).
    // The resource's text: "TOOLBAR width, height" (the image size) then "BEGIN", a line
    // "BUTTON id" or "SEPARATOR" per entry in order, and "END"; buttons take the images in
    // order. FALSE (the buttons left as they were) when the resource is missing or does not
    // read; a missing picture leaves the buttons without images.
    virtual BOOL LoadToolBar(UINT uiResID, UINT uiColdResID = 0, UINT uiMenuResID = 0,
                             BOOL bLocked = FALSE, UINT uiDisabledResID = 0,
                             UINT uiMenuDisabledResID = 0, UINT uiHotResID = 0);
    // The same from the text of such a resource.
    BOOL LoadToolBarText(const char* text, std::size_t size);
    BOOL IsLocked() const { return m_bLocked; }

    // --- Buttons
    int GetCount() const { return int(m_Buttons.size()); }
    // Null beyond the buttons.
    CBCGPToolbarButton* GetButton(int iIndex) const;
    const std::vector<CBCGPToolbarButton*>& GetAllButtons() const { return m_Buttons; }
    // The first button with the command at or after iIndexFirst; -1 when none.
    int CommandToIndex(UINT nIDFind, int iIndexFirst = 0) const;
    // A copy of the button (an object of its class, CopyFrom) at the place (-1: at the end);
    // the index it got, -1 when the class cannot be made.
    int InsertButton(const CBCGPToolbarButton& button, int iInsertAt = -1);
    int InsertSeparator(int iInsertAt = -1);
    BOOL RemoveButton(int iIndex);
    void RemoveAllButtons();
    // Puts copies of the button in place of the first (with bAll every) button with the
    // command; the number replaced.
    int ReplaceButton(UINT uiCmd, const CBCGPToolbarButton& button, BOOL bAll = FALSE);
    // The button's rectangle in the bar's client area.
    void GetItemRect(int nIndex, LPRECT lpRect) const;

    // --- Layout
    // Places the visible buttons one after the other from the left border (their rectangles);
    // derived bars decide here which buttons to show.
    virtual void AdjustLocations();
    // The size the visible buttons ask for: their widths and the borders by the button height
    // and the borders.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    // AdjustLocations, then the window shows the buttons as placed and is repainted.
    void AdjustLayout();
    // The window shows the buttons' current places and tooltips.
    void UpdateTooltips();
    void SetBorders(int cxLeft = 0, int cyTop = 0, int cxRight = 0, int cyBottom = 0);
    int m_cxLeftBorder = 2;
    int m_cxRightBorder = 2;
    int m_cyTopBorder = 2;
    int m_cyBottomBorder = 2;
    // The size of this bar's buttons and images.
    CSize GetButtonSize() const;
    CSize GetImageSize() const;

    // The sizes of every bar's buttons and images (23 x 22 and 16 x 15 until set).
    static void SetSizes(SIZE sizeButton, SIZE sizeImage);
    static CSize GetDefaultButtonSize();
    static CSize GetDefaultImageSize();
    // The images of user-defined buttons, shared by all bars (not owned); null for none.
    static void SetUserImages(CBCGPToolBarImages* pUserImages);
    static CBCGPToolBarImages* GetUserImages();
    // The bar's own images and hot images.
    CBCGPToolBarImages& GetImages() { return m_Images; }
    CBCGPToolBarImages& GetHotImages() { return m_HotImages; }

    // --- Commands
    // The window the bar was made in (also without a toolkit window).
    CWnd* GetParentWnd() const { return m_pParentWnd; }
    // Who gets the bar's commands: the window set as owner, else the parent window.
    void SetOwner(CWnd* pOwnerWnd) { m_pOwner = pOwnerWnd; }
    CWnd* GetOwner() const;
    // Sends the command to the owner as WM_COMMAND; FALSE without one.
    BOOL SendCommand(UINT nID);
    // Brings the buttons' enabled and checked states up to date through pTarget's routing
    // (UpdateButtons).
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler);
    // The update of idle time: against the owner when it is a frame, else the nearest frame
    // among the parents, else the main window.
    void OnIdleUpdateCmdUI();
    // A click on the button at the index: its OnClick, or else its command to the owner.
    void OnButtonClick(int iIndex, BOOL bDropDown);

    // --- Drawing and messages
    // Draws over the bar's background before the buttons are drawn; the base draws nothing.
    virtual void OnFillBackground(CDC* pDC);
    // Whether the bar is offered in the pack's list of tool bars; whether its stored buttons
    // may replace the current ones.
    virtual BOOL AllowShowOnList() const { return TRUE; }
    virtual BOOL CanBeRestored() const { return TRUE; }
    // The bar's state: the number of buttons, then each button's class name and stored form.
    // Loaded buttons replace the current ones when CanBeRestored; a damaged state throws
    // CArchiveException.
    void Serialize(CArchive& ar) override;
    // WM_COMMAND of the bar's controls goes on to the owner.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnSize(UINT nType, int cx, int cy);

    // The window's client rectangle, or the laid-out size without a window.
    void GetBarClientRect(CRect& rect) const;

protected:
    DECLARE_MESSAGE_MAP()

    // The command-update pass over the buttons with any target: a button whose command has an
    // update handler gets its state; with bDisableIfNoHndler a button whose command nobody
    // handles is disabled.
    void UpdateButtons(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
    // Puts the button into the bar at the place (taking it over).
    void AddButton(CBCGPToolbarButton* pButton, int iInsertAt);
    // The toolkit window shows the buttons as they are placed now.
    void SyncWindow();

    std::vector<CBCGPToolbarButton*> m_Buttons;
    CBCGPToolBarImages m_Images;
    CBCGPToolBarImages m_HotImages;
    CWnd* m_pOwner = nullptr;
    CWnd* m_pParentWnd = nullptr;
    UINT m_nID = 0;
    DWORD m_dwBarStyle = 0;
    BOOL m_bLocked = FALSE;
    CSize m_sizeImageLocked{0, 0};
    bool m_bInLayout = false;
    // The width the layout had last without a window.
    int m_nLastWidth = 0;
};
