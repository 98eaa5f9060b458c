// ZRProcNaviControl: the round keypad of the tools that move or turn things step by step:
// four arrow buttons (acting as the arrow keys) round a confirm button (Return), ringed by a
// dial that turns the arrows in steps of 15 degrees; digits typed on it go to a numeric field
// of the same dialog bar.
//
// The keypad is the one toolkit window: its buttons are region controls (ZRUniButton.h) that
// it hit-tests, hands the mouse to and paints, composed off-screen and copied in one go.
#pragma once

#include "CWnd.h"
#include "ZRAngle.h"
#include "ZRDialerControl.h"
#include "ZRProcControlWiring.h"
#include "ZRUniButton.h"
#include "ZRUIMSExport.h"

class ZRUIMS_API ZRProcNaviControl : public CWnd, public ZRProcControlBase
{
public:
    enum
    {
        eTopId = 1200,
        eLeftId = 1201,
        eBottomId = 1202,
        eRightId = 1203,
        eConfirmId = 1204,
        eDialId = 1205,
        eDialTurnedCommand = 62101,
        eDialNotifyCode = 53261
    };

    // Dynamic creation: no numeric field, the top arrow highlighted, confirm and dial shown.
    ZRProcNaviControl();
    ZRProcNaviControl(UINT numericInputCtrlId, bool highlightTop, bool showConfirm, bool showDial);
    ~ZRProcNaviControl() override;

    BOOL SetAngle(const ZRAngle& angle);
    ZRAngle GetAngle() const { return ZRAngle(m_dAngle); }
    // The dial's range.
    void SetRange(const ZRAngle& minAngle, const ZRAngle& maxAngle);
    void SetNumericInputFocusCtrl(UINT id) { m_nNumericCtrl = id; }
    // Lays the keypad out in its client area and makes its buttons (once a window is joined).
    BOOL CreateButtons();

    // New regions about the keypad's centre (the caller deletes them): the arrow pointing at
    // the direction angle (less the centre cut), the confirm circle, the dial ring less the
    // five given regions.
    HRGN GetDirectionBtnRegion(double angle) const;
    HRGN GetConfirmBtnRegion() const;
    HRGN GetDialerBtnRegion(HRGN top, HRGN left, HRGN bottom, HRGN right, HRGN confirm) const;

    int GetDiameter() const { return m_nDiameter; }
    CPoint GetCenter() const { return CPoint(m_nCenterX, m_nCenterY); }
    // The button of an id 1200..1204; null for another id.
    ZRUniButton* GetButton(UINT id);
    ZRDialerControl& GetDial() { return m_dial; }
    // The whole keypad as drawn: a section of the client size (the caller deletes it).
    HBITMAP ComposeKeypad();

    int Numeric(unsigned nChar, unsigned nRepCnt, unsigned nFlags) override;
    int SpecialChar(unsigned nChar, unsigned nRepCnt, unsigned nFlags) override;
    int SpecialKeyDown(unsigned nChar, unsigned nRepCnt, unsigned nFlags) override;
    int SpecialKeyUp(unsigned nChar, unsigned nRepCnt, unsigned nFlags) override;
    int Return() override { return 1; }

    // The buttons' clicks and the dial's turns.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    ZR_DECLARE_PROC_CONTROL_WIRING()
    LRESULT OnCreateMessage(WPARAM wParam, LPARAM lParam);
    void BindInput();
    void RebuildRegions();
    // The button drawn for a key (Return and the arrows); null for other keys.
    ZRUniButton* ButtonOfKey(unsigned nChar);

    ZRUniButton m_top;
    ZRUniButton m_bottom;
    ZRUniButton m_left;
    ZRUniButton m_right;
    ZRUniButton m_confirm;
    ZRDialerControl m_dial;
    int m_nArrowWidth = 30;
    int m_nArrowLength = 35;
    int m_nArrowOffset = 15;
    int m_nCenterCut = 19;
    int m_nConfirmRadius = 15;
    bool m_bShowConfirm = true;
    bool m_bShowDial = true;
    COLORREF m_crArrow = 0x0EBDDF;
    COLORREF m_crArrowHover = 0x22D1F3;
    COLORREF m_crTop = 0xFF8000;
    COLORREF m_crTopHover = 0xFF9414;
    COLORREF m_crConfirm = 0x0EAF1A;
    COLORREF m_crConfirmHover = 0x22C32E;
    COLORREF m_crDial = 0xB6B6B6;
    COLORREF m_crDialHover = 0xC0C0C0;
    double m_dAngle = 0.0;
    int m_nDiameter = 0;
    int m_nCenterX = 0;
    int m_nCenterY = 0;
    UINT m_nNumericCtrl = kNone;
    bool m_bButtonsMade = false;
    bool m_bInputBound = false;

    DECLARE_MESSAGE_MAP()
};
