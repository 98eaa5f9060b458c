// CMDIChildWnd: a child frame of an MDI frame, shown as a page of its notebook.
#pragma once

#include "CFrameWnd.h"

class CMDIFrameWnd;

// A child frame. Made in an MDI frame with a wx window it is a page of the frame's notebook
// (its views fill the page); made in one without, it is only known to the frame.
class PLATFORM_GUI_API CMDIChildWnd : public CFrameWnd
{
    DECLARE_DYNAMIC(CMDIChildWnd)

public:
    CMDIChildWnd();
    ~CMDIChildWnd() override;

    // Makes the child in the frame and makes it the active child.
    BOOL Create(LPCTSTR lpszWindowName, CMDIFrameWnd* pParentWnd);
    BOOL DestroyWindow() override;

    CMDIFrameWnd* GetMDIFrame() const { return m_pMDIFrame; }
    // Makes this child the frame's active one.
    void MDIActivate();
    // Showing a child is making it the active one (its page is selected).
    void ActivateFrame(int nCmdShow = -1) override;

private:
    void LeaveFrame();

    CMDIFrameWnd* m_pMDIFrame = nullptr;
};
