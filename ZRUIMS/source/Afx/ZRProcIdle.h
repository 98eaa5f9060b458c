// ZRProcIdle: the tool that keeps a command running while the user works in a modeless window
// the command opened, until that window ends it or the application quits.
#pragma once

#include "ZRProcZoomBase.h"

class ZRProcDragGL;

// A command pushes the idle tool and runs it modally; the tool lets the user pan and zoom the
// views, ignores their clicks and keys, keeps only a few commands enabled and may draw a
// rubber band at the cursor after every new picture of its view. The modeless window checks
// CanExit with its command id and calls Exit (for example from its close handler).
class ZRUIMS_API ZRProcIdle : public ZRProcZoomBase
{
public:
    // The dialog bar of template 2866 is prepared, not shown.
    explicit ZRProcIdle(UINT commandID);
    // Deletes the rubber band.
    ~ZRProcIdle() override;

    // With a rubber band, every view is redrawn when the tool is suspended or back on top.
    int Update(int reason) override;
    bool GetMenuStatus(UINT command) override;
    // The modal run: the window that had the keyboard focus keeps it; always true.
    bool Execute() override;
    // Shows the tool (with a band, every view is redrawn) and gives the focus back.
    int Initialize() override;

    // The exit ends the tool cancelled.
    bool OnEventExit(const ZREventExit& e) override;
    // Clicks, keys (Enter and Escape too), notifications and given points are not taken.
    bool OnEventKeyDown(const ZREventKeyDown& e) override;
    bool OnEventKeyUp(const ZREventKeyUp& e) override;
    bool OnEventSysKeyDown(const ZREventSysKeyDown& e) override;
    bool OnEventSysKeyUp(const ZREventSysKeyUp& e) override;
    bool OnEventChar(const ZREventChar& e) override;
    bool OnEventLBDown(const ZREventLBDown& e) override;
    bool OnEventLBUp(const ZREventLBUp& e) override;
    bool OnEventLDblClk(const ZREventLDblClk& e) override;
    bool OnEventNotify(const ZREventNotify& e) override;
    bool OnEventPoint(const ZREventPoint& e) override;
    // Takes the event's view.
    bool OnEventActivate(const ZREventActivate& e) override;
    // After a new picture of a view: the band is drawn into it at the cursor.
    bool OnEventDraw(const ZREventDraw& e) override;

    // Sets the band (owned from now on) and returns the previous one (the caller's now).
    ZRProcDragGL* SetDrag(ZRProcDragGL* drag);
    ZRProcDragGL* GetDrag() const { return m_pDrag; }
    // The code given to the first Exit of the run (0 without one).
    int GetExitCode() const { return m_nExitCode; }
    UINT GetCommandID() const { return m_nCommandID; }

    // Whether the top tool is an idle tool that stands for the command.
    static bool CanExit(UINT commandID);
    // Ends the top tool: an idle tool once (later calls before it ends change nothing) and
    // keeping the first code; any other top tool gets the exit event only.
    static void Exit(int code);
    // The commands that stay enabled while an idle tool is on top.
    static bool GetMenuStatusForIdle(UINT command);

protected:
    ZRProcDragGL* m_pDrag = nullptr;
    UINT m_nCommandID;
    bool m_bExit = false;
    int m_nExitCode = 0;

private:
    // The window that had the keyboard focus when the run started, until it has it back.
    HWND m_hFocus = nullptr;
    bool m_bRestoreFocus = false;
};
