// ZRBaseFrameWnd: the main window of the programs: ribbon and status bar, the dialog bar of
// the running tool and the object bar, status texts, the nested progress levels that every
// library sends, command routing through extra targets and the tool gate, and the drags
// between browser panes and views.
#pragma once

#include "CBCGPMDIFrameWnd.h"
#include "CBCGPRibbonStatusBar.h"
#include "CBCGPToolBarImages.h"
#include "CfxProgressBarEx.h"
#include "ZRDragController.h"
#include "ZRProgressBar.h"
#include "ZRRibbonBar.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"

#include <cstdarg>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CBCGPDialogBar;
class CCmdTarget;
class CCmdUI;
struct CREATESTRUCT;

// Ids of the status bar's panes: the prompt (32940), the places of the simple progress bar
// (32941 to 32943), the information panes and the animation pane (32950); the nested progress
// adds its bar (1001) and its Cancel button (1002) while it runs.
enum : UINT
{
    ID_STATUSBAR_PROGRESS = 1001,
    ID_STATUSBAR_PROGRESS_CANCEL = 1002,
    ID_STATUSBAR_PANE_PROMPT = 32940,
    ID_STATUSBAR_PANE_ANIMATION = 32950,
    ID_VIEW_STATUS_BAR = 59393,
    ID_VIEW_RIBBON_BAR = 59398,
};

// The main frame. Until the main window has been made (OnCreate), the tool-pane and status
// calls work on the bare objects: texts go to the panes, bars dock in the dock manager's
// record.
class ZRUIMS_API ZRBaseFrameWnd : public CBCGPMDIFrameWnd, public ZRDragController
{
    DECLARE_DYNAMIC(ZRBaseFrameWnd)

public:
    ZRBaseFrameWnd();
    ~ZRBaseFrameWnd() override;

    // Hooks of the main program's frame; the bases do nothing and answer null, 1 or 0.
    virtual void RefreshObjectBrowser() {}
    virtual void RefreshRazeBrowser() {}
    virtual int IsUsedObjectBrowser() { return 1; }
    virtual void UseObjectBrowser(int) {}
    virtual BOOL GotoCatalog(const CString& catalog, const CString& file, const CString& object);
    virtual void SetReplaceMode(bool) {}
    virtual void UpdateObjectController(bool) {}
    // False when the target takes part already; it is asked once per command.
    virtual bool AddCmdTarget(CCmdTarget* target);
    virtual bool RemoveCmdTarget(CCmdTarget* target);

    // Set-up of the window, called from the derived frame's WM_CREATE handler: ribbon, status
    // bar and docking. -1 when the frame could not be made.
    int OnCreate(CREATESTRUCT* lpCreateStruct);
    void OnClose();
    void OnSize(UINT nType, int cx, int cy);

    // Whether the ribbon takes its high-resolution pictures: "ForceDPIMode" decides with
    // "HighDPIMode"; otherwise a scale above 1 and below 2.
    bool IsHighDPI();
    // The display's scale (1.0 at 96 dpi); tests replace the function.
    using DpiScaleFunction = double (*)();
    static DpiScaleFunction SetDpiScaleFunction(DpiScaleFunction function);
    static double GetDpiScale();

    bool InitToolBars();
    // Makes the status bar with its panes; false when it cannot be made.
    bool CreateStatusBar();
    // Shows or hides the status bar (making it first when needed) and stores "Status".
    bool ShowStatusBar(int show);
    void OnViewStatusBar();
    // Checks the command while the status bar is shown (the routing keeps the control-bar
    // ids, so only a direct call reaches it).
    void OnUpdateViewStatusBar(CCmdUI* pCmdUI);

    // The commands of a context menu built at run time with their enable flags.
    void PopupAddCommand(UINT id, bool enable) { m_mapPopupCommands[id] = enable; }
    void PopupResetCommands() { m_mapPopupCommands.clear(); }
    void SetPopupCommand(UINT id, bool enabled) { PopupAddCommand(id, enabled); }
    // Whether the command is in the map and enabled.
    bool IsPopupCommandEnabled(UINT id) const;

    // The prompt of a command; while a tool runs, the idle prompt is the tool's.
    virtual void GetMessageString(UINT nID, CString& rMessage) const;

    // Makes bar the frame's tool pane (null: none) and docks it; nothing when it already is.
    virtual void UpdateDialogBar(CWnd* bar);
    CWnd* GetCurrentDialogBar() const { return m_pDialogBar; }
    virtual void UpdateObjectBar(CWnd* bar);
    CWnd* GetCurrentObjectBar() const { return m_pObjectBar; }
    const RECT& GetDialogBarRect() const { return m_rectDialogBar; }

    // Formats the text (printf rules, at most 255 characters) into the pane; the bar is laid
    // out and redrawn only when the text changed. False when there is no such pane.
    bool SetMessageText(UINT paneId, UINT formatId, ...);
    bool SetMessageText(UINT paneId, const char* format, ...);
    // The text of a pane; empty for an unknown one.
    std::string GetMessageText(UINT paneId) const;
    // The framework's prompt message (0x362): wParam the id, lParam an optional text.
    LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    void StartStatusBarProgressAnimation(int on);
    void SetStatusBarProgressAnimationTooltip(const ZRString& text);

    ZRRibbonBar& GetRibbonBar() { return m_wndRibbonBar; }
    // The images of user-defined tool-bar buttons, read from "UserImages" at creation.
    CBCGPToolBarImages& GetUserImages() { return m_UserImages; }
    CBCGPRibbonStatusBar& GetStatusBar() { return m_wndStatusBar; }

    // Whether the ribbon's key tips are shown (point tools switch them off while they run).
    bool AreKeyTipsShown() const { return m_bKeyTipsShown; }
    void ShowKeyTips(bool show) { m_bKeyTipsShown = show; }

    // The title of the frame from the string resource.
    void SetAppTitle(UINT nStringId);
    const CString& GetTitle() const { return m_strTitle; }

    // The progress messages (ZRProgressBar): wParam the address of a ZRProgressBarParams for
    // create, set and get, the step count for step, the address of the answer for can-rethrow,
    // 1 or 0 for enable. While progress is disabled every request is ignored. The levels form a
    // stack; a nested level fills one step of its parent. Its text, the bar (1001) and, while the
    // level is cancelable, the Cancel button (1002) are shown in the status bar, or the text on
    // the splash screen while there is one.
    LRESULT OnProgressBarCreate(WPARAM wParam, LPARAM lParam);
    LRESULT OnProgressBarSet(WPARAM wParam, LPARAM lParam);
    LRESULT OnProgressBarGet(WPARAM wParam, LPARAM lParam);
    // Advances the top level; a cancelable level looks at the waiting input (Escape, or any key
    // or mouse button) and sets the cancel flag.
    LRESULT OnProgressBarStep(WPARAM wParam, LPARAM lParam);
    LRESULT OnProgressBarDestroy(WPARAM wParam, LPARAM lParam);
    // True when an enclosing level of the top one is cancelable.
    LRESULT OnProgressBarCanReThrow(WPARAM wParam, LPARAM lParam);
    LRESULT OnProgressBarEnable(WPARAM wParam, LPARAM lParam);
    LRESULT OnProgressBarIsEnabled(WPARAM wParam, LPARAM lParam);
    // Whether the current progress level is cancelable.
    bool IsProgressMessageLoopRunning() const { return m_bProgressCancelable; }
    // The number of open progress levels.
    int GetProgressLevelCount() const { return int(m_lstProgress.size()); }
    bool m_bPrintPreview = false;

    // Escape during a drag aborts it and is eaten; other messages go to the pack's frame.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Extra targets first, in the order they were added; then the popup commands; then the
    // frame's routing, where a running tool disables the commands it rejects (the control-bar
    // ids 0xE800 to 0xE8FF are never gated and keep their state).
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL OnCloseMiniFrame(CWnd* pWnd) override;

protected:
    DECLARE_MESSAGE_MAP()

    // Lays the status bar out and redraws it after a pane's text changed.
    void ShowPaneText(CBCGPRibbonStatusBarPane* pane, const std::string& text);
    bool SetMessageTextV(UINT paneId, const char* format, va_list args);

    // The fraction (0 to 1) of the whole bar at a position of the top level; 0 while disabled
    // or without a level.
    double GetProgressPos(int position) const;
    // Shows the top level's text and the Cancel button as they are now.
    void RecalcProgressBar();
    // Sets the cancel flag and brings the main window to the front.
    void ProgressBarCanceled();
    // The Cancel button (1002).
    void OnProgressCancel();

    CWnd* m_pDialogBar = nullptr;
    RECT m_rectDialogBar{0, 0, 0, 0};
    CWnd* m_pObjectBar = nullptr;
    RECT m_rectObjectBar{0, 0, 0, 0};
    ZRRibbonBar m_wndRibbonBar;
    CBCGPToolBarImages m_UserImages;
    CBCGPRibbonStatusBar m_wndStatusBar;
    std::map<UINT, bool> m_mapPopupCommands;
    std::vector<CCmdTarget*> m_arrCmdTargets;
    bool m_bKeyTipsShown = false;
    UINT m_nIDLastMessage = 0;
    UINT m_nIDTracking = 0;

    // The progress levels (the back is the innermost) and the state of their display.
    std::deque<std::unique_ptr<ZRProgressBarParams>> m_lstProgress;
    CString m_strProgressPrompt;
    bool m_bProgressEnabled = true;
    int m_nProgressPercent = 0;
    CString m_strProgressText;
    bool m_bProgressDirty = false;
    bool m_bProgressCancelable = false;
    bool m_bProgressAnyInput = false;
    bool m_bProgressCanceled = false;
    CString m_strProgressWidth;
    CString m_strTitle;
    // Shows the simple progress bar of the library's transfers in this frame's status bar.
    zr::StatusBarProgressHost m_progressHost;
    zr::ProgressBarExHost* m_pPreviousProgressHost = nullptr;
};

namespace zr
{
// The scale of the display the main window is on as wx reports it (1.0 without a display).
ZRUIMS_API double SystemDpiScale();
} // namespace zr
