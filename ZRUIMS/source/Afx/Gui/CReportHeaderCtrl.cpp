// The report grid's header: width limits, the grid's horizontal scroll and right presses.
#include "CReportHeaderCtrl.h"

#include "CReportCtrl.h"

IMPLEMENT_DYNAMIC(CReportHeaderCtrl, CFlatHeaderCtrl)

CReportHeaderCtrl::CReportHeaderCtrl() = default;

CReportHeaderCtrl::~CReportHeaderCtrl() = default;

BOOL CReportHeaderCtrl::SetMinMax(int nItem, int iMinWidth, int iMaxWidth)
{
    HDITEMEX ex;
    if (!GetItemEx(nItem, &ex))
        return FALSE;
    // GetItemEx reports a fixed item's width as its limits; keep the style, set the limits.
    ex.iMinWidth = iMinWidth;
    ex.iMaxWidth = iMaxWidth;
    return SetItemEx(nItem, &ex);
}

BOOL CReportHeaderCtrl::OnItemRightPress(int nItem)
{
    if (m_pReport == nullptr)
        return FALSE;
    const Item* item = GetItemData(nItem);
    _NMRVHEADER header{};
    header.hdr.code = RVN_HEADERRCLICK;
    header.iSubItem = item != nullptr ? int(item->lParam) : -1;
    return m_pReport->NotifyParent(&header.hdr) != 0;
}

void CReportHeaderCtrl::OnHeaderChanged()
{
    CFlatHeaderCtrl::OnHeaderChanged();
    if (m_pReport != nullptr)
        m_pReport->OnHeaderLimitsChanged(-1);
}

int CReportHeaderCtrl::GetScrollOffset() const
{
    return m_pReport != nullptr ? m_pReport->GetHorizontalScroll() : 0;
}
