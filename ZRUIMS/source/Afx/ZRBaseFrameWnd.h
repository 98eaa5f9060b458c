// ZRBaseFrameWnd: the main window of the programs as the tools use it: the tool pane (dialog
// bar), status-bar texts, key tips and the popup-command map.
#pragma once

#include "CMDIFrameWnd.h"
#include "ZRUIMSExport.h"

#include <map>
#include <string>

// The main frame. Until the main window gets its ribbon, docking panes and status bar, the
// tool-pane and status-bar calls are recorded: the current tool pane, and the texts of the
// status-bar panes (the message pane 32940 exists from the start).
class ZRUIMS_API ZRBaseFrameWnd : public CMDIFrameWnd
{
public:
    ZRBaseFrameWnd();
    ~ZRBaseFrameWnd() override;

    // Makes bar the frame's current tool pane (null: none); nothing when it already is.
    virtual void UpdateDialogBar(CWnd* bar);
    CWnd* GetCurrentDialogBar() const { return m_pCurrentDialogBar; }
    int GetDialogBarUpdates() const { return m_nDialogBarUpdates; }

    // Formats the text (printf style) into the status-bar pane; false when there is no pane
    // with that id.
    bool SetMessageText(UINT paneId, const char* format, ...);
    // The text of a pane; empty for an unknown one.
    std::string GetMessageText(UINT paneId) const;
    // Adds a status-bar pane with an empty text.
    void AddStatusPane(UINT paneId);

    // Whether the ribbon's key tips are shown (point tools switch them off while they run).
    bool AreKeyTipsShown() const { return m_bKeyTipsShown; }
    void ShowKeyTips(bool show) { m_bKeyTipsShown = show; }

    // The commands of a context menu that a tool enables before tracking it.
    void SetPopupCommand(UINT id, bool enabled) { m_mapPopupCommands[id] = enabled; }
    // Whether the command is in the map and enabled.
    bool IsPopupCommandEnabled(UINT id) const;
    void PopupResetCommands() { m_mapPopupCommands.clear(); }

    virtual BOOL GotoCatalog(const CString& a, const CString& b, const CString& c);
    bool IsProgressMessageLoopRunning() const { return m_bProgressLoopRunning; }
    void SetProgressMessageLoopRunning(bool running) { m_bProgressLoopRunning = running; }

protected:
    CWnd* m_pCurrentDialogBar = nullptr;
    int m_nDialogBarUpdates = 0;
    std::map<UINT, std::string> m_mapPaneTexts;
    std::map<UINT, bool> m_mapPopupCommands;
    bool m_bKeyTipsShown = false;
    bool m_bProgressLoopRunning = false;
};
