// CSliderCtrl: a slider (track bar) over a range of whole numbers.
#pragma once

#include "ControlTypes.h"

// A slider on a wxSlider (window class "msctls_trackbar32"). Every move by the user reaches
// the control as the reflected WM_HSCROLL (scroll code and position).
class PLATFORM_GUI_API CSliderCtrl : public CWnd
{
    DECLARE_DYNAMIC(CSliderCtrl)

public:
    CSliderCtrl();
    ~CSliderCtrl() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    void SetRange(int nMin, int nMax, BOOL bRedraw = FALSE);
    void GetRange(int& nMin, int& nMax) const;
    int GetRangeMin() const;
    int GetRangeMax() const;
    // The position is kept within the range.
    void SetPos(int nPos);
    int GetPos() const;
};
