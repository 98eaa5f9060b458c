// CReportSubItemListCtrl: the column chooser of a report grid, a drag list of the sub-items that
// are not shown; an entry dropped on the grid's header becomes a column there.
#pragma once

#include "CString.h"
#include "GuiTypes.h"
#include "ZRUIMSExport.h"

#include <memory>
#include <vector>

class CFHDragWnd;
class CReportCtrl;

// The list shows the title of every defined sub-item that is hidden and that Include accepts, in
// sub-item order, each row 2 pixels higher than a plain list's; entries that Disable names are
// greyed and cannot be dragged. Dragging shows the title's picture and marks the header divider
// under the mouse; the drop activates the sub-item at that divider (or as the only column).
class ZRUIMS_API CReportSubItemListCtrl : public CWnd
{
public:
    CReportSubItemListCtrl();
    ~CReportSubItemListCtrl() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // The grid (its SetReportSubItemListCtrl calls this).
    void SetReportCtrl(CReportCtrl* pReport) { m_pReport = pReport; }
    // Lists the hidden sub-items again.
    void Fill();

    // Whether a hidden sub-item is listed (the base: all).
    virtual BOOL Include(int iSubItem);
    // Whether a listed sub-item is greyed and cannot be dragged (the base: none).
    virtual BOOL Disable(int iSubItem);

    int GetCount() const { return static_cast<int>(m_subItems.size()); }
    // The sub-item of a list entry; -1 outside.
    int GetSubItem(int nIndex) const;
    CString GetText(int nIndex) const;
    // The drag of an entry: begun, moved to a screen point (the picture follows and the header
    // marks its divider), dropped (the column position it went to, -1 for none).
    BOOL BeginDrag(int nIndex, POINT screenPoint);
    void Dragging(POINT screenPoint);
    int Drop(POINT screenPoint);
    void CancelDrag();

    BOOL DestroyWindow() override;

private:
    CReportCtrl* m_pReport = nullptr;
    std::vector<int> m_subItems;
    std::unique_ptr<CFHDragWnd> m_pDragWnd;
    int m_iDragIndex = -1;
};
