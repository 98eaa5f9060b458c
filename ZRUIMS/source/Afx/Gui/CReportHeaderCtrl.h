// CReportHeaderCtrl: the report grid's header, a flat header that scrolls with the grid's
// columns, takes width limits per item and reports right presses to the grid's parent.
#pragma once

#include "CFlatHeaderCtrl.h"

class CReportCtrl;

class ZRUIMS_API CReportHeaderCtrl : public CFlatHeaderCtrl
{
    DECLARE_DYNAMIC(CReportHeaderCtrl)

public:
    CReportHeaderCtrl();
    ~CReportHeaderCtrl() override;

    // The width limits of a header item (0 maximum: none); the width follows them at once.
    BOOL SetMinMax(int nItem, int iMinWidth, int iMaxWidth);
    // A right press on a header item: RVN_HEADERRCLICK (with the item's sub-item) to the
    // grid's parent; TRUE when the parent took it (the default handling is skipped).
    BOOL OnItemRightPress(int nItem);

    // The grid the header belongs to (set by the grid).
    CReportCtrl* m_pReport = nullptr;

protected:
    int GetScrollOffset() const override;
    // Widths and records set on the header reach the grid's columns.
    void OnHeaderChanged() override;
};
