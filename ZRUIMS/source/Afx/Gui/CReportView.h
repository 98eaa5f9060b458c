// CReportView: a framework view that hosts one report grid filling the view.
#pragma once

#include "CReportCtrl.h"
#include "CView.h"

// The grid is the view's child (its notifications reach the view) and follows the view's size.
class ZRUIMS_API CReportView : public CView
{
public:
    CReportView();
    ~CReportView() override;

    // The view in the frame for the document, and in it the grid with the grid styles (RVS_;
    // child and visible are added).
    BOOL Create(CFrameWnd* pFrame, CDocument* pDocument, DWORD dwGridStyle = 0);
    CReportCtrl& GetReportCtrl() { return m_wndReport; }

    // The grid paints itself.
    void OnDraw(CDC* pDC) override;
    BOOL DestroyWindow() override;

private:
    CReportCtrl m_wndReport;
};
