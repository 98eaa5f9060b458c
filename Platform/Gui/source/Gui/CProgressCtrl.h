// CProgressCtrl: a progress bar control.
#pragma once

#include "GuiTypes.h"

// A progress bar on a wxGauge. Range, position and step are kept by the object (range 0 to
// 100 and step 10 at first); the gauge shows the position within the range.
class PLATFORM_GUI_API CProgressCtrl : public CWnd
{
    DECLARE_DYNAMIC(CProgressCtrl)

public:
    CProgressCtrl();
    ~CProgressCtrl() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    void SetRange32(int nLower, int nUpper);
    void GetRange(int& nLower, int& nUpper) const;
    // Sets the position (kept within the range) and gives the one before.
    int SetPos(int nPos);
    int GetPos() const { return m_pos; }
    int SetStep(int nStep);
    // Advances by the step; past the upper end it starts again from the lower one. Gives the
    // position before.
    int StepIt();

private:
    void Show();

    int m_lower = 0;
    int m_upper = 100;
    int m_pos = 0;
    int m_step = 10;
};
