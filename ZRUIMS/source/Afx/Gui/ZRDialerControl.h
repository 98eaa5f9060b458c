// ZRDialerControl: the keypad's ring-shaped dial, which turns its angle in steps as it is
// dragged round (a region control, see ZRUniButton.h).
#pragma once

#include "ZRUniButton.h"

class ZRUIMS_API ZRDialerControl : public ZRRegionControl
{
public:
    // The sound of one step (100 Hz for 5 ms); tests replace it. Null restores the bell.
    using BeepHook = void (*)(unsigned frequency, unsigned milliseconds);
    static void SetBeepHook(BeepHook hook);

    ZRDialerControl();
    ~ZRDialerControl() override;

    // size: the keypad's diameter; step in degrees; spare is kept without effect. The window
    // rectangle is rect moved by the position.
    BOOL Create(DWORD style, const CPoint& position, int size, double stepDegrees, int spare,
                HRGN region, CWnd* parent, UINT id, const CRect& rect, COLORREF normal,
                COLORREF hover);
    void SetAngle(double angle) { m_dAngle = angle; }
    double GetAngle() const { return m_dAngle; }
    void SetRange(double minAngle, double maxAngle);
    double GetStep() const { return m_dStep; }
    int IsDragging() const { return m_bDragging; }

    // Pictures of the two states, normal (0) and hover (1); owned by the dial.
    HBITMAP StatePicture(int hover);

    void OnMouseMoveAt(POINT point) override;
    void OnButtonDownAt(POINT point) override;
    void OnButtonUpAt(POINT point) override;
    HBITMAP CurrentPicture() override { return StatePicture(m_bHovering ? 1 : 0); }

private:
    void PrepareBitmaps();

    COLORREF m_crNormal;
    COLORREF m_crHover;
    CBitmap m_bitmaps[2];
    int m_bDragging = 0;
    int m_nSize = 0;
    int m_nSpare = 0;
    double m_dStep = 0.0;
    double m_dAngle = 0.0;
    int m_nLastX = 0;
    int m_nLastY = 0;
    double m_dMinAngle;
    double m_dMaxAngle;
};
