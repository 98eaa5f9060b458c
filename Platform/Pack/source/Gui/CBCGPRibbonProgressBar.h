// CBCGPRibbonProgressBar: a progress bar element of the ribbon status bar.
#pragma once

#include "CBCGPRibbonStatusBar.h"

// A bar of the given size (pixels) that shows a position within its range; on the bar's
// window it is a gauge.
class PLATFORM_PACK_API CBCGPRibbonProgressBar : public CBCGPRibbonStatusBarPane
{
public:
    CBCGPRibbonProgressBar(UINT nID, int nWidth = 90, int nHeight = 22);

    // The range; a maximum below the minimum is taken as the minimum. The position is kept
    // inside it.
    void SetRange(int nMin, int nMax);
    int GetRangeMin() const { return m_nMin; }
    int GetRangeMax() const { return m_nMax; }
    // Sets the position (kept inside the range); with bRedraw the gauge shows it at once.
    void SetPos(int nPos, BOOL bRedraw = TRUE);
    int GetPos() const { return m_nPos; }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    // How often the bar was drawn anew for a position since it was made.
    int GetRedrawCount() const { return m_nRedraws; }

protected:
    wxWindow* CreateControl(wxWindow* pParent) override;
    void UpdateControl() override;
    int GetFixedWidth() const override { return m_nWidth; }
    int GetFixedHeight() const override { return m_nHeight; }

private:
    int m_nWidth;
    int m_nHeight;
    int m_nMin = 0;
    int m_nMax = 100;
    int m_nPos = 0;
    int m_nRedraws = 0;
};
