// CBCGPRibbonBar: the UI pack's ribbon of a frame: categories of panels, context categories,
// the quick-access toolbar, the backstage view and the print-preview category.
#pragma once

#include "CBCGPRibbonCustomizationData.h"
#include "CBCGPToolBar.h"
#include "GuiTypes.h"
#include "PlatformPackExport.h"

#include <memory>
#include <string>
#include <vector>

class CBCGPBaseRibbonElement;
class CBCGPRibbonButton;
class CBCGPRibbonCategory;
class CBCGPRibbonUndoButton;
class CDC;
class CFrameWnd;

// The framework's id of the ribbon bar.
#define AFX_IDW_RIBBON_BAR 0xE806u

// The ribbon keeps its categories (each with its panels and elements) in order; their index is
// their place. On a frame with a toolkit window it shows at the top of the frame: a row with
// the main button and the quick-access toolbar, then a wxRibbonBar with one page per category
// (hidden categories and those of hidden contexts have hidden pages). The main button opens
// the backstage view, a panel over the frame's client area that lists the main category's
// commands. Clicks on elements become WM_COMMAND to the frame; the elements' states come from
// the frame's routing in the toolkit's idle time. Without a toolkit window the ribbon keeps
// its categories, state and options only.
class PLATFORM_PACK_API CBCGPRibbonBar : public CWnd
{
    DECLARE_DYNAMIC(CBCGPRibbonBar)

public:
    explicit CBCGPRibbonBar(BOOL bReplaceFrameCaption = TRUE);
    ~CBCGPRibbonBar() override;

    // Makes the bar on the frame; FALSE without a frame or when it exists already.
    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP,
                        UINT nID = AFX_IDW_RIBBON_BAR);
    BOOL DestroyWindow() override;
    UINT GetBarID() const { return m_nID; }
    // The frame the bar was made on; null before Create.
    CWnd* GetOwnerFrame() const { return m_pFrame; }
    BOOL IsReplaceFrameCaption() const { return m_bReplaceFrameCaption; }
    // An option word of the pack, kept as the program sets it.
    void SetOptionWord(DWORD dwOptions) { m_dwOptionWord = dwOptions; }
    DWORD GetOptionWord() const { return m_dwOptionWord; }

    // --- Categories. The ribbon owns them; nInsertAt -1 adds at the end.
    CBCGPRibbonCategory* AddCategory(LPCTSTR lpszName, UINT uiSmallImagesResID,
                                     UINT uiLargeImagesResID, SIZE sizeSmallImage = SIZE{16, 16},
                                     SIZE sizeLargeImage = SIZE{32, 32}, int nInsertAt = -1);
    // A category shown only while its context is shown (hidden until then).
    CBCGPRibbonCategory* AddContextCategory(LPCTSTR lpszName, LPCTSTR lpszContextName,
                                            UINT uiContextID, int nColor,
                                            UINT uiSmallImagesResID, UINT uiLargeImagesResID,
                                            SIZE sizeSmallImage = SIZE{16, 16},
                                            SIZE sizeLargeImage = SIZE{32, 32});
    int GetCategoryCount() const { return int(m_categories.size()); }
    // Null beyond the categories.
    CBCGPRibbonCategory* GetCategory(int nIndex) const;
    // -1 for a category that is not this ribbon's.
    int GetCategoryIndex(const CBCGPRibbonCategory* pCategory) const;
    int GetVisibleCategoryCount() const;
    BOOL RemoveCategory(int nIndex);
    // Removes every category, the main category and the quick-access toolbar.
    void RemoveAllCategories();

    // The category whose page shows; null when none.
    CBCGPRibbonCategory* GetActiveCategory() const { return m_pActiveCategory; }
    // Makes a visible category the active one; FALSE for a hidden or foreign one.
    virtual BOOL SetActiveCategory(CBCGPRibbonCategory* pCategory, BOOL bForceRestore = FALSE);
    void ShowCategory(int nIndex, BOOL bShow = TRUE);
    void ShowContextCategories(UINT uiContextID, BOOL bShow = TRUE);
    // Activates the first visible category of the context; FALSE when it has none.
    BOOL ActivateContextCategory(UINT uiContextID);
    // Hides every context; TRUE when one was shown.
    BOOL HideAllContextCategories();

    // --- Main button and backstage view. The main category's elements are the commands of
    // the backstage view (or of the main button's menu without backstage mode).
    CBCGPRibbonCategory* AddMainCategory(LPCTSTR lpszName, UINT uiSmallImagesResID,
                                         UINT uiLargeImagesResID,
                                         SIZE sizeSmallImage = SIZE{16, 16},
                                         SIZE sizeLargeImage = SIZE{32, 32});
    CBCGPRibbonCategory* GetMainCategory() const { return m_pMainCategory.get(); }
    void SetMainButtonText(LPCTSTR lpszText);
    LPCTSTR GetMainButtonText() const { return m_strMainButton.c_str(); }
    void SetBackstageMode(BOOL bSet = TRUE) { m_bBackstageMode = bSet; }
    BOOL IsBackstageMode() const { return m_bBackstageMode; }
    // Opens or closes the backstage view (in backstage mode only, and only when it changes):
    // BeforeSetBackstageViewActve, the change, then AfterSetBackstageViewActve, both with the
    // new state.
    virtual void SetBackstageViewActve(BOOL bOn = TRUE);
    BOOL IsBackstageViewActive() const { return m_bBackstageActive; }
    // Hooks around opening and closing the backstage view; the bases do nothing.
    virtual void BeforeSetBackstageViewActve(BOOL bOn);
    virtual void AfterSetBackstageViewActve(BOOL bOn);

    // --- Print preview. The print-preview category shows, alone, while the preview runs.
    virtual CBCGPRibbonCategory* AddPrintPreviewCategory();
    CBCGPRibbonCategory* GetPrintPreviewCategory() const { return m_pPrintPreviewCategory; }
    // Makes a category of this ribbon the print-preview category (null: none).
    void SetPrintPreviewCategory(CBCGPRibbonCategory* pCategory);
    void SetPrintPreviewMode(BOOL bSet = TRUE);
    BOOL IsPrintPreviewMode() const { return m_bPrintPreview; }

    // --- Quick-access toolbar: copies of elements, made by the elements' classes. Commands
    // whose element cannot be found or refuses (CanBeAddedToQAT) are left out.
    void SetQuickAccessCommands(const std::vector<UINT>& commands);
    std::vector<UINT> GetQuickAccessCommands() const;
    BOOL AddToQAT(UINT uiCmdID);
    BOOL RemoveFromQAT(UINT uiCmdID);
    int GetQATElementCount() const { return int(m_qat.size()); }
    CBCGPBaseRibbonElement* GetQATElement(int nIndex) const;

    // --- Elements
    // The first element with the command in the categories (the main category last); with
    // bVisibleOnly, in visible categories only. Null when none.
    CBCGPBaseRibbonElement* FindByID(UINT uiCmdID, BOOL bVisibleOnly = FALSE) const;
    void GetElementsByID(UINT uiCmdID, std::vector<CBCGPBaseRibbonElement*>& elements) const;
    // Puts copies of newElement (objects of its class) in the place of every element with the
    // command; with bCopyContent each copy then takes over the old element's settings
    // (CopyFrom). The number replaced.
    int ReplaceRibbonElementByID(UINT uiCmdID, CBCGPBaseRibbonElement& newElement,
                                 BOOL bCopyContent = TRUE);

    // --- Options
    void EnableCustomization(DWORD dwOptions)
    {
        m_dwCustomization = dwOptions;
        m_bCustomization = TRUE;
    }
    BOOL IsCustomizationEnabled() const { return m_bCustomization; }
    CBCGPRibbonCustomizationData* GetCustomizationData() { return &m_CustomizationData; }
    // Tooltips on the elements, with their descriptions below (when the tooltip manager's
    // ribbon parameters draw descriptions).
    void EnableToolTips(BOOL bEnable = TRUE, BOOL bEnableDescr = TRUE);
    BOOL IsToolTipEnabled() const { return m_bToolTip; }
    BOOL IsToolTipDescrEnabled() const { return m_bToolTipDescr; }
    // Whether key tips are shown while Alt is held. The flag is kept (point tools switch it off
    // while they run); the toolkit ribbon shows no key tips.
    void EnableKeyTips(BOOL bEnable = TRUE) { m_bKeyTips = bEnable; }
    BOOL IsKeyTipsEnabled() const { return m_bKeyTips; }
    // The button that hides the panels (the wxRibbonBar's toggle button).
    void EnableMinimizeButton(BOOL bEnable = TRUE);
    BOOL IsMinimizeButtonEnabled() const { return m_bMinimizeButton; }
    void SetMinimized(BOOL bMinimized);
    BOOL IsMinimized() const { return m_bMinimized; }

    // --- State below HKEY_CURRENT_USER: the key lpszProfileName\BCGRibbonBar-<id> (the bar's
    // id for uiID -1) holds "IsMinimized", "QuickAccessToolbar" and "HiddenCategories".
    virtual BOOL LoadState(LPCTSTR lpszProfileName = nullptr, int nIndex = -1,
                           UINT uiID = UINT(-1));
    virtual BOOL SaveState(LPCTSTR lpszProfileName = nullptr, int nIndex = -1,
                           UINT uiID = UINT(-1));

    // --- Layout and commands
    // Shows the categories and the quick-access toolbar as they are now.
    void RecalcLayout();
    // The elements of the active category, the quick-access toolbar and the main category get
    // their states through pTarget's routing; with bDisableIfNoHndler an element whose command
    // nobody handles is disabled.
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler);
    // The update of idle time, through the bar's frame.
    void OnIdleUpdateCmdUI();

    // --- For the elements and the visual manager
    // Shows the button's menu of sub-items below it; a choice runs that item's command.
    void ShowElementMenu(CBCGPRibbonButton* pButton);
    // Shows the undo button's actions below it; choosing one runs the button's command.
    void ShowUndoList(CBCGPRibbonUndoButton* pButton);
    // Takes the element's place on the window (in its category page's coordinates).
    void UpdateElementRects(CBCGPRibbonCategory* pCategory);
    // The visual manager's colours and fonts reach the window again (after it changed).
    void OnChangeVisualManager();
    // Every ribbon that has a window.
    static void OnChangeVisualManagerAll();

    class Window;
    // The toolkit side; null while the bar has no toolkit window.
    Window* GetWindow() const { return m_pWindow.get(); }

protected:
    // The category's visibility as the user and the program left it.
    BOOL IsCategoryShown(int nIndex) const;
    // Brings the pages' visibility and the active page up to date.
    void SyncCategories();
    void ActivateFirstVisible();
    std::unique_ptr<CBCGPBaseRibbonElement> CopyElement(const CBCGPBaseRibbonElement& source);

    CWnd* m_pFrame = nullptr;
    UINT m_nID = 0;
    BOOL m_bReplaceFrameCaption;
    DWORD m_dwOptionWord = 0;
    std::vector<std::unique_ptr<CBCGPRibbonCategory>> m_categories;
    std::unique_ptr<CBCGPRibbonCategory> m_pMainCategory;
    std::string m_strMainButton;
    CBCGPRibbonCategory* m_pActiveCategory = nullptr;
    CBCGPRibbonCategory* m_pPrintPreviewCategory = nullptr;
    BOOL m_bPrintPreview = FALSE;
    BOOL m_bBackstageMode = FALSE;
    BOOL m_bBackstageActive = FALSE;
    struct QATItem
    {
        std::unique_ptr<CBCGPBaseRibbonElement> element;
        // The category whose strips the item's picture comes from.
        CBCGPRibbonCategory* imageCategory = nullptr;
    };
    std::vector<QATItem> m_qat;
    DWORD m_dwCustomization = 0;
    BOOL m_bCustomization = FALSE;
    CBCGPRibbonCustomizationData m_CustomizationData;
    BOOL m_bToolTip = TRUE;
    BOOL m_bToolTipDescr = TRUE;
    BOOL m_bKeyTips = FALSE;
    BOOL m_bMinimizeButton = FALSE;
    BOOL m_bMinimized = FALSE;
    std::unique_ptr<Window> m_pWindow;

    friend class Window;
};
