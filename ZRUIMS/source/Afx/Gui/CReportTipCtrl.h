// CReportTipCtrl: the report grid's tooltip window ("MFCReportTipCtrl") that shows the whole text
// of a cut cell over the cell.
#pragma once

#include "CString.h"
#include "GuiTypes.h"
#include "ZRUIMSExport.h"

class CReportCtrl;

// A top-most popup without focus over the cell's text part. Clicks on it go on to the grid
// (the tip hides first), so it never stands between the user and the cell.
class ZRUIMS_API CReportTipCtrl : public CWnd
{
public:
    CReportTipCtrl();
    ~CReportTipCtrl() override;

    BOOL Create(CReportCtrl* pReport);
    // Shows the text with its left edge at the screen point, as high as the row.
    void ShowTip(const CString& text, POINT screenTopLeft, int iRowHeight, BOOL bBold);
    void Hide();
    BOOL IsShown() const;
    const CString& GetTipText() const { return m_strText; }

private:
    CReportCtrl* m_pReport = nullptr;
    CString m_strText;
    BOOL m_bBold = FALSE;
};
