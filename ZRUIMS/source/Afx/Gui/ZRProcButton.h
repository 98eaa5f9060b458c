// ZRProcButton and the fixed OK, Cancel and Help buttons of the dialog bars.
#pragma once

#include "CBCGPButton.h"
#include "ZRProcControlWiring.h"
#include "ZRUIMSExport.h"

// A push button that sends its stored notify event (notify code, 0) on Return and on a click,
// once per click, and with arrow navigation clicks the previous or next button of its group on
// the arrow keys.
class ZRUIMS_API ZRProcButton : public CBCGPButton, public ZRProcControlBase
{
public:
    // No notify code and no next control; characters and Return wanted.
    ZRProcButton();
    ZRProcButton(UINT notifyCode, UINT nextCtrlId, int wantChar, int wantKey, int wantReturn,
                 int arrowNavigation);
    ~ZRProcButton() override;

    int SpecialKeyDown(unsigned nChar, unsigned nRepCnt, unsigned nFlags) override;
    // Sends the stored event (unless the button-up of this click sent it already) and moves
    // the focus to the next control; 1 without a stored event, else 0.
    int Return() override;

    void SetArrowNavigation(int on) { m_bArrowNavigation = on; }

    ZR_DECLARE_PROC_CONTROL_WIRING()
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);

    int m_bArrowNavigation = 0;
    // Set when the button-up sent the event: the click that follows it comes to Return through
    // the dialog bar and must not send it again.
    bool m_bClickSent = false;

    DECLARE_MESSAGE_MAP()
};

// Sends notify 66 (OK).
class ZRUIMS_API ZROKButton : public ZRProcButton
{
public:
    ZROKButton();
};

// Sends notify 67 (Cancel).
class ZRUIMS_API ZRCancelButton : public ZRProcButton
{
public:
    ZRCancelButton();
};

// Sends notify 9 (Help).
class ZRUIMS_API ZRHelpButton : public ZRProcButton
{
public:
    ZRHelpButton();
};
