// CSpinButtonCtrl: an up-down control, optionally with a buddy window that shows its position.
#pragma once

#include "ControlTypes.h"

#define UDS_SETBUDDYINT 0x0002u

// A spin button on a wxSpinButton (window class "msctls_updown32"). Each step by the user
// reaches the control first as the reflected UDN_DELTAPOS (NMUPDOWN: position before, delta);
// a non-zero answer keeps the position. With a buddy and UDS_SETBUDDYINT the buddy's text
// shows the new position.
class PLATFORM_GUI_API CSpinButtonCtrl : public CWnd
{
    DECLARE_DYNAMIC(CSpinButtonCtrl)

public:
    CSpinButtonCtrl();
    ~CSpinButtonCtrl() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    void SetRange(int nLower, int nUpper);
    void SetRange32(int nLower, int nUpper) { SetRange(nLower, nUpper); }
    void GetRange(int& nLower, int& nUpper) const;
    // The position before; kept within the range. The buddy shows it when it is set to.
    int SetPos(int nPos);
    int GetPos() const;
    CWnd* SetBuddy(CWnd* pWndBuddy);
    CWnd* GetBuddy() const { return m_pBuddy; }

    // Writes the position into the buddy (UDS_SETBUDDYINT).
    void UpdateBuddy();

private:
    CWnd* m_pBuddy = nullptr;
};
