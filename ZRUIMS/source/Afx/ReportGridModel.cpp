// The report grid model's styles, properties, colours, redraw count, sub-items and columns, and
// the profile text.
#include "ReportGridModel.h"

#include "CWinApp.h"
#include "VisualColorSource.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <new>

namespace
{
// String resources of the empty-grid text and of the title format.
constexpr UINT kNoItemTextId = 3713;
constexpr UINT kTitleFormatId = 3716;
// The grid's text colour in the visual style.
constexpr COLORREF kVisualStyleText = 0x00DCD2D7;

CString LoadText(UINT id, const char* fallback)
{
    CString text;
    if (!text.LoadString(id) || text.IsEmpty())
        text = fallback;
    return text;
}

// Puts the title in the place of the first "%s" ("%%" is a percent sign); nothing else of the
// text is read as a format, so a resource text cannot make the formatting read arguments that
// are not there.
CString FormatTitle(const CString& format, const CString& title)
{
    CString result;
    bool placed = false;
    const char* p = format.GetString();
    while (*p != 0)
    {
        if (p[0] == '%' && p[1] == '%')
        {
            result += '%';
            p += 2;
        }
        else if (!placed && p[0] == '%' && p[1] == 's')
        {
            result += title;
            placed = true;
            p += 2;
        }
        else
            result += *p++;
    }
    return result;
}

// Reads one decimal number at p (optional sign); false when there is none or it overflows.
bool ReadNumber(const char*& p, long& value)
{
    while (*p == ' ' || *p == '\t')
        ++p;
    char* end = nullptr;
    errno = 0;
    value = std::strtol(p, &end, 10);
    if (end == p || errno == ERANGE || value < -0x7FFFFFFFL || value > 0x7FFFFFFFL)
        return false;
    p = end;
    return true;
}

bool ReadChar(const char*& p, char ch)
{
    while (*p == ' ' || *p == '\t')
        ++p;
    if (*p != ch)
        return false;
    ++p;
    return true;
}
} // namespace

zr::ReportGridModel::ReportGridModel() : m_pHeader(&m_ownHeader)
{
    m_strNoItemText = LoadText(kNoItemTextId, "");
    m_strTitleFormat = LoadText(kTitleFormatId, "%s");
    ReportGridModel::GetSysColors();
}

zr::ReportGridModel::~ReportGridModel() = default;

BOOL zr::ReportGridModel::ModifyGridStyle(DWORD dwRemove, DWORD dwAdd)
{
    if (m_hEditWnd != nullptr)
        EndEdit(TRUE, nullptr);
    const DWORD before = m_dwGridStyle;
    m_dwGridStyle = ((m_dwGridStyle & ~dwRemove) | dwAdd) & RVS_MASK;
    if ((dwRemove & RVS_FOCUSSUBITEMS) != 0)
        m_iFocusColumn = -1;
    if ((before ^ m_dwGridStyle) & (RVS_TREEVIEW | RVS_OWNERDATA | RVS_SHOWEDITROW))
    {
        RebuildItemRows();
        OnRowsChanged();
    }
    OnLayoutChanged();
    return TRUE;
}

void zr::ReportGridModel::SetStyleEx(DWORD dwStyleEx)
{
    m_dwStyleEx = dwStyleEx;
    OnLayoutChanged();
}

BOOL zr::ReportGridModel::ModifyProperty(WPARAM wProperty, LPARAM lValue)
{
    switch (wProperty)
    {
    case RVP_SPACING:
        m_iSpacing = std::max(0, int(lValue));
        break;
    case RVP_CHECK:
        m_sizeCheck.cx = std::max(1, int(lValue & 0xFFFF));
        m_sizeCheck.cy = std::max(1, int((lValue >> 16) & 0xFFFF));
        break;
    case RVP_NOITEMTEXT:
        m_strNoItemText = lValue != 0 ? reinterpret_cast<const char*>(lValue) : "";
        break;
    case RVP_GRIDSTYLE:
        m_iGridStyle = std::clamp(int(lValue), RVGS_DOT, RVGS_SOLID);
        break;
    case RVP_TITLEFORMAT:
        m_strTitleFormat = lValue != 0 ? reinterpret_cast<const char*>(lValue) : "%s";
        for (int column = 0; column < m_pHeader->GetItemCount(); ++column)
            ApplySubItemToColumn(GetSubItemFromColumn(column));
        break;
    case RVP_NOTIFYMASK:
        m_dwNotifyMask = DWORD(lValue);
        break;
    case RVP_ENABLEITEMCACHE:
        m_bItemCache = lValue != 0;
        break;
    case RVP_SEPARATOR:
        m_cSeparator = TCHAR(lValue);
        break;
    case RVP_ENABLEPREVIEW:
        m_bPreview = lValue != 0;
        break;
    case RVP_ENABLEHSCROLL:
        m_bHScroll = lValue != 0;
        break;
    case RVP_CHECKSTYLE:
        m_iCheckStyle = std::clamp(int(lValue), RVCS_FLAT, RVCS_3D);
        break;
    case RVP_IMAGEMODE:
        m_iImageMode = std::clamp(int(lValue), 0, 3);
        break;
    case RVP_BLENDCOLOR:
        m_crBlend = COLORREF(lValue);
        break;
    case RVP_COPYSEPARATOR:
        m_cCopySeparator = TCHAR(lValue);
        break;
    case RVP_COPYINDENT:
        m_strCopyIndent = lValue != 0 ? reinterpret_cast<const char*>(lValue) : "";
        break;
    case RVP_CLICKEDIT:
        m_bClickEdit = lValue != 0;
        break;
    default:
        return FALSE;
    }
    OnLayoutChanged();
    return TRUE;
}

LPARAM zr::ReportGridModel::GetProperty(int nProperty) const
{
    switch (nProperty)
    {
    case RVP_SPACING:
        return m_iSpacing;
    case RVP_CHECK:
        return LPARAM(DWORD(m_sizeCheck.cx) | (DWORD(m_sizeCheck.cy) << 16));
    case RVP_NOITEMTEXT:
        return reinterpret_cast<LPARAM>(m_strNoItemText.GetString());
    case RVP_GRIDSTYLE:
        return m_iGridStyle;
    case RVP_TITLEFORMAT:
        return reinterpret_cast<LPARAM>(m_strTitleFormat.GetString());
    case RVP_NOTIFYMASK:
        return LPARAM(m_dwNotifyMask);
    case RVP_ENABLEITEMCACHE:
        return m_bItemCache;
    case RVP_SEPARATOR:
        return m_cSeparator;
    case RVP_ENABLEPREVIEW:
        return m_bPreview;
    case RVP_ENABLEHSCROLL:
        return m_bHScroll;
    case RVP_CHECKSTYLE:
        return m_iCheckStyle;
    case RVP_IMAGEMODE:
        return m_iImageMode;
    case RVP_BLENDCOLOR:
        return LPARAM(m_crBlend);
    case RVP_COPYSEPARATOR:
        return m_cCopySeparator;
    case RVP_COPYINDENT:
        return reinterpret_cast<LPARAM>(m_strCopyIndent.GetString());
    case RVP_CLICKEDIT:
        return m_bClickEdit;
    default:
        return 0;
    }
}

void zr::ReportGridModel::EnableVisualStyle(BOOL bEnable)
{
    m_bVisualStyle = bEnable ? TRUE : FALSE;
    GetSysColors();
    m_pHeader->EnableVisualStyle(m_bVisualStyle);
    m_pHeader->UpdateColors();
    OnLayoutChanged();
}

void zr::ReportGridModel::GetSysColors()
{
    const VisualColorSource& source = VisualColorSource::Current();
    m_colors.highlight = GetSysColor(COLOR_HIGHLIGHT);
    m_colors.highlightText = GetSysColor(COLOR_HIGHLIGHTTEXT);
    m_colors.gridLines = GetSysColor(COLOR_3DFACE);
    m_colors.disabledBackground = GetSysColor(COLOR_3DFACE);
    m_colors.face3D = GetSysColor(COLOR_3DFACE);
    m_colors.light3D = GetSysColor(COLOR_3DHILIGHT);
    m_colors.shadow3D = GetSysColor(COLOR_3DSHADOW);
    m_colors.darkShadow3D = GetSysColor(COLOR_3DDKSHADOW);
    if (m_bVisualStyle)
    {
        m_colors.background = source.GetControlBackground();
        m_colors.text = kVisualStyleText;
        m_colors.inactiveSelection = source.GetInactiveSelection();
    }
    else
    {
        m_colors.background = GetSysColor(COLOR_WINDOW);
        m_colors.text = GetSysColor(COLOR_WINDOWTEXT);
        m_colors.inactiveSelection = GetSysColor(COLOR_BTNFACE);
    }
}

int zr::ReportGridModel::InsertColor(int nIndex, COLORREF crColor)
{
    if (nIndex < 0)
        return -1;
    nIndex = std::min(nIndex, GetColorCount());
    m_colorTable.insert(m_colorTable.begin() + nIndex, crColor);
    InvalidateRows(0, -1);
    return nIndex;
}

BOOL zr::ReportGridModel::SetColor(int nIndex, COLORREF crColor)
{
    if (nIndex < 0 || nIndex >= GetColorCount())
        return FALSE;
    m_colorTable[size_t(nIndex)] = crColor;
    InvalidateRows(0, -1);
    return TRUE;
}

COLORREF zr::ReportGridModel::GetColor(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetColorCount() ? m_colorTable[size_t(nIndex)] : CLR_INVALID;
}

BOOL zr::ReportGridModel::DeleteColor(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetColorCount())
        return FALSE;
    m_colorTable.erase(m_colorTable.begin() + nIndex);
    InvalidateRows(0, -1);
    return TRUE;
}

void zr::ReportGridModel::DeleteAllColors()
{
    m_colorTable.clear();
    InvalidateRows(0, -1);
}

void zr::ReportGridModel::SetItemHeight(int nHeight)
{
    m_iItemHeight = nHeight > 0 ? nHeight : -1;
    OnLayoutChanged();
}

int zr::ReportGridModel::GetItemHeight() const
{
    int height = m_iItemHeight > 0 ? m_iItemHeight : m_iFontHeight + 4;
    height = std::max(height, int(m_sizeImage.cy));
    height = std::max(height, int(m_sizeCheckImage.cy > 0 ? m_sizeCheckImage.cy : m_sizeCheck.cy));
    if ((m_dwGridStyle & RVS_SHOWHGRID) != 0)
        ++height;
    return height;
}

BOOL zr::ReportGridModel::SetRedraw(BOOL bRedraw)
{
    const BOOL before = m_nRedrawLock == 0;
    if (!bRedraw)
    {
        if (m_nRedrawLock++ == 0)
            OnRedrawChanged(FALSE);
    }
    else if (m_nRedrawLock > 0 && --m_nRedrawLock == 0)
    {
        OnRedrawChanged(TRUE);
        InvalidateRows(0, -1);
    }
    return before;
}

// --- Sub-items and columns

void zr::ReportGridModel::FillHeaderItem(int iSubItem, FlatHeaderModel::Item& item) const
{
    const SubItemDef& def = m_subItems[size_t(iSubItem)];
    item.fmt = int(def.nFormat & 0xFFFF);
    item.text = (def.nFormat & RVCF_EX_FORMATTITLE) != 0
                    ? FormatTitle(m_strTitleFormat, def.strText)
                    : def.strText;
    item.iImage = def.iImage;
    item.lParam = iSubItem;
}

void zr::ReportGridModel::ApplySubItemToColumn(int iSubItem)
{
    const int column = GetColumnFromSubItem(iSubItem);
    FlatHeaderModel::Item* item = m_pHeader->GetItemData(column);
    if (item == nullptr)
        return;
    FillHeaderItem(iSubItem, *item);
}

void zr::ReportGridModel::SyncSortArrow()
{
    m_pHeader->SetSortColumn(GetColumnFromSubItem(m_iSortSubItem), m_bSortAscending);
}

int zr::ReportGridModel::DefineSubItem(int iSubItem, LPRVSUBITEM lprvs, BOOL bUpdateList)
{
    if (lprvs == nullptr || iSubItem < 0)
        return -1;
    iSubItem = std::min(iSubItem, GetSubItemCount());
    SubItemDef def;
    def.nFormat = lprvs->nFormat;
    def.iWidth = lprvs->iWidth;
    def.iMinWidth = std::max(0, lprvs->iMinWidth);
    def.iMaxWidth = std::max(0, lprvs->iMaxWidth);
    def.iImage = lprvs->iImage;
    def.strText = lprvs->lpszText != nullptr ? lprvs->lpszText : "";
    try
    {
        // Room first, so that running out of memory leaves every item as it was.
        m_subItems.reserve(m_subItems.size() + 1);
        for (Item& item : m_items)
            item.cells.reserve(item.cells.size() + 1);
        m_editRow.cells.reserve(m_editRow.cells.size() + 1);
    }
    catch (const std::bad_alloc&)
    {
        return -1;
    }
    m_subItems.insert(m_subItems.begin() + iSubItem, def);
    for (Item& item : m_items)
        item.cells.insert(item.cells.begin() + iSubItem, Cell());
    m_editRow.cells.insert(m_editRow.cells.begin() + iSubItem, Cell());
    m_ownerDataItem.cells.resize(m_subItems.size());
    for (int column = 0; column < m_pHeader->GetItemCount(); ++column)
    {
        FlatHeaderModel::Item* item = m_pHeader->GetItemData(column);
        if (item->lParam >= iSubItem)
            ++item->lParam;
    }
    if (m_iSortSubItem >= iSubItem)
        ++m_iSortSubItem;
    if (m_iEditSubItem >= iSubItem)
        ++m_iEditSubItem;
    for (const TreeNode* node : m_liveNodes)
    {
        if (node->iTreeSubItem >= iSubItem)
            const_cast<TreeNode*>(node)->iTreeSubItem++;
    }
    OnColumnsChanged();
    if (bUpdateList)
        OnSubItemListChanged();
    return iSubItem;
}

BOOL zr::ReportGridModel::RedefineSubItem(int iSubItem, LPRVSUBITEM lprvs, BOOL bUpdateList)
{
    if (lprvs == nullptr || iSubItem < 0 || iSubItem >= GetSubItemCount())
        return FALSE;
    SubItemDef& def = m_subItems[size_t(iSubItem)];
    def.nFormat = lprvs->nFormat;
    if (lprvs->iWidth >= 0)
        def.iWidth = lprvs->iWidth;
    def.iMinWidth = std::max(0, lprvs->iMinWidth);
    def.iMaxWidth = std::max(0, lprvs->iMaxWidth);
    def.iImage = lprvs->iImage;
    def.strText = lprvs->lpszText != nullptr ? lprvs->lpszText : "";
    const int column = GetColumnFromSubItem(iSubItem);
    if (column >= 0)
    {
        ApplySubItemToColumn(iSubItem);
        if (lprvs->iWidth >= 0)
            m_pHeader->SetItemWidth(column, lprvs->iWidth);
        HDITEMEX ex;
        m_pHeader->GetItemEx(column, &ex);
        ex.iMinWidth = def.iMinWidth;
        ex.iMaxWidth = def.iMaxWidth;
        m_pHeader->SetItemEx(column, &ex);
        def.iWidth = m_pHeader->GetItemWidth(column);
    }
    OnColumnsChanged();
    InvalidateRows(0, -1);
    if (bUpdateList)
        OnSubItemListChanged();
    return TRUE;
}

BOOL zr::ReportGridModel::UndefineSubItem(int iSubItem)
{
    if (iSubItem < 0 || iSubItem >= GetSubItemCount())
        return FALSE;
    if (m_hEditWnd != nullptr && m_iEditSubItem == iSubItem)
        EndEdit(FALSE, nullptr);
    DeactivateSubItem(iSubItem);
    m_subItems.erase(m_subItems.begin() + iSubItem);
    for (Item& item : m_items)
        item.cells.erase(item.cells.begin() + iSubItem);
    m_editRow.cells.erase(m_editRow.cells.begin() + iSubItem);
    m_ownerDataItem.cells.resize(m_subItems.size());
    for (int column = 0; column < m_pHeader->GetItemCount(); ++column)
    {
        FlatHeaderModel::Item* item = m_pHeader->GetItemData(column);
        if (item->lParam > iSubItem)
            --item->lParam;
    }
    if (m_iSortSubItem == iSubItem)
        m_iSortSubItem = -1;
    else if (m_iSortSubItem > iSubItem)
        --m_iSortSubItem;
    if (m_iEditSubItem > iSubItem)
        --m_iEditSubItem;
    for (const TreeNode* node : m_liveNodes)
    {
        auto* changed = const_cast<TreeNode*>(node);
        if (changed->iTreeSubItem == iSubItem)
            changed->iTreeSubItem = -1;
        else if (changed->iTreeSubItem > iSubItem)
            --changed->iTreeSubItem;
    }
    SyncSortArrow();
    OnColumnsChanged();
    InvalidateRows(0, -1);
    OnSubItemListChanged();
    return TRUE;
}

void zr::ReportGridModel::UndefineAllSubItems()
{
    if (m_hEditWnd != nullptr)
        EndEdit(FALSE, nullptr);
    m_pHeader->DeleteAllItems();
    m_subItems.clear();
    for (Item& item : m_items)
        item.cells.clear();
    m_editRow.cells.clear();
    m_ownerDataItem.cells.clear();
    m_iSortSubItem = -1;
    m_iFocusColumn = -1;
    for (const TreeNode* node : m_liveNodes)
        const_cast<TreeNode*>(node)->iTreeSubItem = -1;
    OnColumnsChanged();
    InvalidateRows(0, -1);
    OnSubItemListChanged();
}

BOOL zr::ReportGridModel::GetSubItem(int iSubItem, LPRVSUBITEM lprvs) const
{
    if (lprvs == nullptr || iSubItem < 0 || iSubItem >= GetSubItemCount())
        return FALSE;
    const SubItemDef& def = m_subItems[size_t(iSubItem)];
    lprvs->nFormat = def.nFormat;
    lprvs->iWidth = GetSubItemWidth(iSubItem);
    lprvs->iMinWidth = def.iMinWidth;
    lprvs->iMaxWidth = def.iMaxWidth;
    lprvs->iImage = def.iImage;
    lprvs->lpszText = const_cast<LPTSTR>(def.strText.GetString());
    return TRUE;
}

int zr::ReportGridModel::ActivateSubItem(int iSubItem, int iColumn)
{
    if (iSubItem < 0 || iSubItem >= GetSubItemCount() || IsActiveSubItem(iSubItem))
        return -1;
    SubItemDef& def = m_subItems[size_t(iSubItem)];
    FlatHeaderModel::Item item;
    FillHeaderItem(iSubItem, item);
    // A negative width gives the title's width with room for the sort arrow.
    item.cxy = def.iWidth >= 0 ? def.iWidth
                               : std::max(40, MeasureText(item.text, FALSE) + 3 * m_iSpacing + 8);
    int column = -1;
    try
    {
        column = m_pHeader->InsertItem(std::clamp(iColumn, 0, m_pHeader->GetItemCount()), item);
    }
    catch (const std::bad_alloc&)
    {
        // Nothing was inserted.
        return -1;
    }
    if (column < 0)
        return -1;
    HDITEMEX ex;
    ex.iMinWidth = def.iMinWidth;
    ex.iMaxWidth = def.iMaxWidth;
    m_pHeader->SetItemEx(column, &ex);
    def.iWidth = m_pHeader->GetItemWidth(column);
    if (m_iFocusColumn >= column)
        ++m_iFocusColumn;
    SyncSortArrow();
    OnColumnsChanged();
    InvalidateRows(0, -1);
    OnSubItemListChanged();
    return column;
}

BOOL zr::ReportGridModel::DeactivateSubItem(int iSubItem)
{
    const int column = GetColumnFromSubItem(iSubItem);
    if (column < 0)
        return FALSE;
    if (m_hEditWnd != nullptr && m_iEditSubItem == iSubItem)
        EndEdit(TRUE, nullptr);
    m_subItems[size_t(iSubItem)].iWidth = m_pHeader->GetItemWidth(column);
    m_pHeader->DeleteItem(column);
    if (m_iFocusColumn == column)
        m_iFocusColumn = -1;
    else if (m_iFocusColumn > column)
        --m_iFocusColumn;
    SyncSortArrow();
    OnColumnsChanged();
    InvalidateRows(0, -1);
    OnSubItemListChanged();
    return TRUE;
}

void zr::ReportGridModel::DeactivateAllSubItems()
{
    if (m_hEditWnd != nullptr)
        EndEdit(TRUE, nullptr);
    for (int column = m_pHeader->GetItemCount() - 1; column >= 0; --column)
    {
        const int subItem = GetSubItemFromColumn(column);
        if (subItem >= 0 && subItem < GetSubItemCount())
            m_subItems[size_t(subItem)].iWidth = m_pHeader->GetItemWidth(column);
    }
    m_pHeader->DeleteAllItems();
    m_iFocusColumn = -1;
    OnColumnsChanged();
    InvalidateRows(0, -1);
    OnSubItemListChanged();
}

BOOL zr::ReportGridModel::IsActiveSubItem(int iSubItem) const
{
    return GetColumnFromSubItem(iSubItem) >= 0;
}

int zr::ReportGridModel::GetActiveSubItemCount() const
{
    return m_pHeader->GetItemCount();
}

int zr::ReportGridModel::GetSubItemWidth(int iSubItem) const
{
    if (iSubItem < 0 || iSubItem >= GetSubItemCount())
        return -1;
    const int column = GetColumnFromSubItem(iSubItem);
    return column >= 0 ? m_pHeader->GetItemWidth(column) : m_subItems[size_t(iSubItem)].iWidth;
}

BOOL zr::ReportGridModel::SetSubItemWidth(int iSubItem, int iWidth)
{
    if (iSubItem < 0 || iSubItem >= GetSubItemCount())
        return FALSE;
    if (iWidth < 0)
        iWidth = MeasureSubItem(iSubItem);
    const int column = GetColumnFromSubItem(iSubItem);
    if (column >= 0)
    {
        m_pHeader->SetItemWidth(column, m_pHeader->LimitWidth(column, iWidth));
        iWidth = m_pHeader->GetItemWidth(column);
    }
    m_subItems[size_t(iSubItem)].iWidth = iWidth;
    OnColumnsChanged();
    return TRUE;
}

int zr::ReportGridModel::GetColumnFromSubItem(int iSubItem) const
{
    if (iSubItem < 0)
        return -1;
    for (int column = 0; column < m_pHeader->GetItemCount(); ++column)
    {
        if (m_pHeader->GetItemData(column)->lParam == iSubItem)
            return column;
    }
    return -1;
}

int zr::ReportGridModel::GetSubItemFromColumn(int iColumn) const
{
    const FlatHeaderModel::Item* item = m_pHeader->GetItemData(iColumn);
    return item != nullptr ? int(item->lParam) : -1;
}

// --- Profile

CString zr::ReportGridModel::MakeProfile()
{
    CString profile;
    profile.Format("(%d,%d)", GetSubItemCount(), GetActiveSubItemCount());
    CString number;
    for (int subItem = 0; subItem < GetSubItemCount(); ++subItem)
    {
        number.Format(" %d", GetSubItemWidth(subItem));
        profile += number;
    }
    for (int column = 0; column < GetActiveSubItemCount(); ++column)
    {
        number.Format(" %d", GetSubItemFromColumn(column));
        profile += number;
    }
    return profile;
}

BOOL zr::ReportGridModel::ParseProfile(LPCTSTR lpszProfile)
{
    if (lpszProfile == nullptr)
        return FALSE;
    const char* p = lpszProfile;
    long defined = 0;
    long shown = 0;
    if (!ReadChar(p, '(') || !ReadNumber(p, defined) || !ReadChar(p, ',') ||
        !ReadNumber(p, shown) || !ReadChar(p, ')'))
        return FALSE;
    if (defined != GetSubItemCount() || shown <= 0 || shown > defined)
        return FALSE;
    std::vector<int> widths;
    std::vector<int> order;
    std::vector<bool> seen(size_t(defined), false);
    for (long i = 0; i < defined; ++i)
    {
        long width = 0;
        if (!ReadNumber(p, width) || width < 0)
            return FALSE;
        widths.push_back(int(width));
    }
    for (long i = 0; i < shown; ++i)
    {
        long subItem = 0;
        if (!ReadNumber(p, subItem) || subItem < 0 || subItem >= defined || seen[size_t(subItem)])
            return FALSE;
        seen[size_t(subItem)] = true;
        order.push_back(int(subItem));
    }
    while (*p == ' ' || *p == '\t')
        ++p;
    if (*p != 0)
        return FALSE;

    if (m_hEditWnd != nullptr)
        EndEdit(TRUE, nullptr);
    SetRedraw(FALSE);
    for (int subItem = 0; subItem < GetSubItemCount(); ++subItem)
    {
        m_subItems[size_t(subItem)].iWidth = widths[size_t(subItem)];
        const int column = GetColumnFromSubItem(subItem);
        if (column >= 0)
            m_pHeader->SetItemWidth(column, widths[size_t(subItem)]);
    }
    for (int column = GetActiveSubItemCount() - 1; column >= 0; --column)
    {
        const int subItem = GetSubItemFromColumn(column);
        if (subItem >= 0 && subItem < defined && !seen[size_t(subItem)])
            DeactivateSubItem(subItem);
    }
    for (int position = 0; position < int(order.size()); ++position)
    {
        const int subItem = order[size_t(position)];
        const int column = GetColumnFromSubItem(subItem);
        if (column < 0)
            ActivateSubItem(subItem, position);
        else if (column != position)
            m_pHeader->MoveItem(column, position);
    }
    SyncSortArrow();
    SetRedraw(TRUE);
    OnColumnsChanged();
    return TRUE;
}

BOOL zr::ReportGridModel::WriteProfile(LPCTSTR lpszSection, LPCTSTR lpszEntry)
{
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return FALSE;
    const CString profile = MakeProfile();
    return app->WriteProfileString(lpszSection, lpszEntry, profile);
}

BOOL zr::ReportGridModel::GetProfile(LPCTSTR lpszSection, LPCTSTR lpszEntry)
{
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return FALSE;
    const CString profile = app->GetProfileString(lpszSection, lpszEntry);
    return !profile.IsEmpty() && ParseProfile(profile);
}

int zr::ReportGridModel::MeasureText(const CString& text, BOOL bBold)
{
    return (bBold ? 8 : 7) * text.GetLength();
}
