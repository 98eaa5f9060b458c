// CSliderCtrl: a slider (track bar) over a range of whole numbers.
#pragma once

#include "ControlTypes.h"

// The slider shows no thumb.
#define TBS_NOTHUMB 0x0080u

// A slider on a wxSlider (window class "msctls_trackbar32"), or, for an object that asks for
// it (SetDrawnTrackBar before it gets its window), on a track bar drawn by us that can leave
// its thumb out (TBS_NOTHUMB; GTK's slider cannot). Every move by the user reaches the control
// as the reflected WM_HSCROLL (scroll code and position). A press on a drawn track bar reaches
// the object as WM_LBUTTONDOWN; the track bar acts on it in the default handling, so a handler
// that does not call its base's keeps the press from it.
class PLATFORM_GUI_API CSliderCtrl : public CWnd
{
    DECLARE_DYNAMIC(CSliderCtrl)

public:
    CSliderCtrl();
    ~CSliderCtrl() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // Makes the parent's control nID this object's window; a drawn track bar takes the
    // layout's slider's place (same id, place, size, range and position). FALSE without such a
    // control.
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);

    void SetRange(int nMin, int nMax, BOOL bRedraw = FALSE);
    void GetRange(int& nMin, int& nMax) const;
    int GetRangeMin() const;
    int GetRangeMax() const;
    // The position is kept within the range.
    void SetPos(int nPos);
    int GetPos() const;
    // The channel the thumb moves along, in client coordinates; empty without a window. A
    // toolkit slider does not tell its channel: its client area less 8 pixels on each side is
    // taken.
    void GetChannelRect(LPRECT lprc) const;

    // Whether the object's window is (to be) a track bar drawn by us.
    bool IsDrawnTrackBar() const { return m_bDrawnTrackBar; }

    // The default handling of WM_LBUTTONDOWN is the track bar's press.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // The object's window is a track bar drawn by us (call before Create or SubclassDlgItem).
    void SetDrawnTrackBar(bool drawn) { m_bDrawnTrackBar = drawn; }
    // Makes the window of an object whose window is drawn by us, at the rectangle of the
    // parent's client area: the base a track bar. A class that draws a slider of its own kind
    // (or holds other windows in the slider's place) makes its window here.
    virtual wxWindow* CreateDrawnWindow(wxWindow* parent, int id, const RECT& rect);
    // Called when the object has got its window (Create, SubclassDlgItem); the base does
    // nothing.
    virtual void PreSubclassWindow();

private:
    bool m_bDrawnTrackBar = false;
};
