// The report grid window: creation on a wxGrid, the model's hooks (notifications, geometry,
// rows and columns pushed to the grid), editors, image lists, hit test and copy.
#include "CReportCtrl.h"

#include "CImageList.h"
#include "GdiBitmaps.h"
#include "CReportEditCtrl.h"
#include "CReportSubItemListCtrl.h"
#include "CReportTipCtrl.h"
#include "GdiWx.h"
#include "ReportGridView.h"
#include "ZRProcDrawing.h"
#include "WxWindowLink.h"

#include <wx/bitmap.h>
#include <wx/clipbrd.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(CReportCtrl, CWnd)

BEGIN_MESSAGE_MAP(CReportCtrl, CWnd)
END_MESSAGE_MAP()

namespace
{
// The margin above and below the header's text.
constexpr int kHeaderMargin = 8;
} // namespace

CReportCtrl::CReportCtrl()
{
    m_pHeader = &m_wndHeader;
    m_wndHeader.m_pReport = this;
}

CReportCtrl::~CReportCtrl()
{
    // Without notifications: the parent may be going too.
    m_bDestroying = true;
    m_pTip.reset();
    if (m_pWxWindow != nullptr)
        zr::DestroyWxWindow(this);
    m_pGrid = nullptr;
}

BOOL CReportCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, void*)
{
    if (pParentWnd == nullptr || pParentWnd->m_pWxWindow == nullptr || m_pWxWindow != nullptr)
        return FALSE;
    m_dwStyle = dwStyle & ~RVS_MASK;
    ModifyGridStyle(RVS_MASK, dwStyle & RVS_MASK);
    long style = wxWANTS_CHARS;
    style |= (dwStyle & WS_BORDER) != 0 ? wxBORDER_SIMPLE : wxBORDER_NONE;
    m_pGrid = new zr::ReportGridView(this, pParentWnd->m_pWxWindow, int(nID),
                                     wxPoint(rect.left, rect.top),
                                     wxSize(rect.right - rect.left, rect.bottom - rect.top), style);
    m_pGrid->SetName("MFCReportCtrl");
    zr::AttachWxWindow(this, m_pGrid);
    if (!Create())
    {
        zr::DestroyWxWindow(this);
        m_pGrid = nullptr;
        return FALSE;
    }
    m_pGrid->Show((dwStyle & WS_VISIBLE) != 0);
    m_pGrid->Enable((dwStyle & WS_DISABLED) == 0);
    return TRUE;
}

BOOL CReportCtrl::Create()
{
    if (m_pGrid == nullptr)
        return FALSE;
    m_pGrid->SetTable(new zr::ReportGridTable(this), true, wxGrid::wxGridSelectCells);
    m_pGrid->SetDefaultRenderer(new zr::ReportCellRenderer(this));
    m_pGrid->SetRowLabelSize(0);
    m_pGrid->EnableGridLines(false);
    m_pGrid->EnableEditing(false);
    m_pGrid->EnableDragRowSize(false);
    m_pGrid->EnableDragGridSize(false);
    m_pGrid->EnableDragColMove(true);
    m_pGrid->EnableDragColSize(true);
    m_pGrid->SetDefaultCellOverflow(false);
    m_pGrid->SetMargins(0, 0);
    m_pGrid->SetTabBehaviour(wxGrid::Tab_Leave);
    m_pGrid->SetCellHighlightPenWidth(0);
    m_pGrid->SetCellHighlightROPenWidth(0);
    m_pGrid->GetGridWindow()->SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!m_wndHeader.Attach(m_pGrid->GetGridColLabelWindow(), this))
        return FALSE;
    m_pTip = std::make_unique<CReportTipCtrl>();
    m_pTip->Create(this);
    ApplyFont();
    BindGridEvents();
    GetSysColors();
    m_wndHeader.UpdateColors();
    SyncGrid();
    OnLayoutChanged();
    return TRUE;
}

DWORD CReportCtrl::GetStyle() const
{
    return (m_dwStyle & ~RVS_MASK) | GetGridStyle();
}

BOOL CReportCtrl::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    ModifyGridStyle(dwRemove & RVS_MASK, dwAdd & RVS_MASK);
    return CWnd::ModifyStyle(dwRemove & ~RVS_MASK, dwAdd & ~RVS_MASK, nFlags);
}

void CReportCtrl::EnableVisualStyle(BOOL bEnable)
{
    ReportGridModel::EnableVisualStyle(bEnable);
    if (m_wndHeader.GetSafeHwnd() != nullptr)
        m_wndHeader.SendMessage(WM_SYSCOLORCHANGE);
    InvalidateRows(0, -1);
}

void CReportCtrl::SetReportSubItemListCtrl(CReportSubItemListCtrl* pSubItemList)
{
    m_pSubItemList = pSubItemList;
    if (m_pSubItemList != nullptr)
    {
        m_pSubItemList->SetReportCtrl(this);
        m_pSubItemList->Fill();
    }
}

CImageList* CReportCtrl::SetImageList(CImageList* pImageList, CImageList* pCheckImageList)
{
    CImageList* before = m_pImageList;
    m_pImageList = pImageList;
    m_pCheckImageList = pCheckImageList;
    int cx = 0;
    int cy = 0;
    m_sizeImage = SIZE{0, 0};
    m_sizeCheckImage = SIZE{0, 0};
    if (m_pImageList != nullptr && m_pImageList->GetSafeHandle() != nullptr)
    {
        m_pImageList->GetIconSize(&cx, &cy);
        m_sizeImage = SIZE{cx, cy};
    }
    if (m_pCheckImageList != nullptr && m_pCheckImageList->GetSafeHandle() != nullptr)
    {
        m_pCheckImageList->GetIconSize(&cx, &cy);
        m_sizeCheckImage = SIZE{cx, cy};
    }
    OnLayoutChanged();
    return before;
}

BOOL CReportCtrl::SetBkImage(CBitmap* pBitmap)
{
    m_pBkImage.reset();
    if (pBitmap != nullptr && pBitmap->GetSafeHandle() != nullptr)
    {
        m_pBkImage = std::make_unique<wxBitmap>(zr::procdraw::PixelsToWx(pBitmap->GetSafeHandle()));
        if (!m_pBkImage->IsOk())
            m_pBkImage.reset();
    }
    InvalidateRows(0, -1);
    return pBitmap == nullptr || m_pBkImage != nullptr;
}

CImageList* CReportCtrl::GetImageList(BOOL bCheckImages) const
{
    return bCheckImages ? m_pCheckImageList : m_pImageList;
}

wxGrid* CReportCtrl::GetGrid() const
{
    return m_pGrid;
}

wxWindow* CReportCtrl::GetGridWindow() const
{
    return m_pGrid != nullptr ? m_pGrid->GetGridWindow() : nullptr;
}

int CReportCtrl::TableRowOf(int iRow) const
{
    const bool editRow = (GetGridStyle() & RVS_SHOWEDITROW) != 0;
    if (iRow == RVI_EDIT)
        return editRow ? 0 : -1;
    return iRow < 0 ? -1 : iRow + (editRow ? 1 : 0);
}

int CReportCtrl::RowOfTableRow(int iTableRow) const
{
    if ((GetGridStyle() & RVS_SHOWEDITROW) != 0)
        return iTableRow == 0 ? RVI_EDIT : iTableRow - 1;
    return iTableRow;
}

int CReportCtrl::GetHorizontalScroll() const
{
    if (m_pGrid == nullptr)
        return 0;
    int x = 0;
    int y = 0;
    m_pGrid->CalcUnscrolledPosition(0, 0, &x, &y);
    return x;
}

void CReportCtrl::ApplyFont()
{
    if (m_pGrid == nullptr)
        return;
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    // A copy of the parent's font.
    CWnd* parent = GetParent();
    LOGFONTA logFont{};
    if (parent != nullptr && parent->GetFont() != nullptr &&
        parent->GetFont()->GetLogFont(&logFont))
        font = zr::ToWxFont(logFont);
    else if (m_pFont != nullptr && m_pFont->GetLogFont(&logFont))
        font = zr::ToWxFont(logFont);
    m_pGrid->SetFont(font);
    m_pGrid->SetDefaultCellFont(font);
    m_pGrid->SetLabelFont(font);
    m_pGrid->GetGridWindow()->SetFont(font);
    m_pGrid->GetGridColLabelWindow()->SetFont(font);
    m_iFontHeight = m_pGrid->GetGridWindow()->GetTextExtent("Xg").GetHeight();
}

void CReportCtrl::SyncGrid()
{
    if (m_pGrid == nullptr || m_bDestroying)
        return;
    m_pGrid->SyncCounts();
    OnColumnsChanged();
    ApplyRowSizes();
}

void CReportCtrl::ApplyRowSizes()
{
    if (m_pGrid == nullptr)
        return;
    // Rows with a preview area are higher (only while previews are on); without any, the
    // default height is all the grid needs.
    const bool previews = HasPreviews() && GetProperty(RVP_ENABLEPREVIEW) != 0;
    const int height = GetItemHeight();
    if (height == m_iAppliedRowHeight && !previews && !m_bRowSizesCustom)
        return;
    m_pGrid->SetDefaultRowSize(height, true);
    m_iAppliedRowHeight = height;
    m_bRowSizesCustom = previews;
    if (!previews)
        return;
    for (int row = 0; row < GetRowCountShown(); ++row)
    {
        int preview = 0;
        GetItemState(GetItemAtRow(row), nullptr, nullptr, &preview);
        if (preview > 0)
            m_pGrid->SetRowSize(TableRowOf(row), height + preview);
    }
}

// --- Hooks of the model

LRESULT CReportCtrl::SendNotification(NMHDR* pHeader)
{
    CWnd* parent = GetParent();
    if (parent == nullptr || pHeader == nullptr)
        return 0;
    pHeader->hwndFrom = GetSafeHwnd();
    pHeader->idFrom = UINT_PTR(std::max(0, GetDlgCtrlID()));
    // Reflected to the grid first: a handler there that answers TRUE keeps it from the parent.
    LRESULT answer = 0;
    if (FindMessageEntry(WM_REFLECT_BASE + WM_NOTIFY, 0, 0) != nullptr &&
        WindowProc(WM_REFLECT_BASE + WM_NOTIFY, reinterpret_cast<WPARAM>(&answer),
                   reinterpret_cast<LPARAM>(pHeader)) != 0)
        return answer;
    return parent->SendMessage(WM_NOTIFY, WPARAM(pHeader->idFrom),
                               reinterpret_cast<LPARAM>(pHeader));
}

LRESULT CReportCtrl::NotifyParent(NMHDR* pHeader)
{
    return Notify(reinterpret_cast<LPNMREPORTVIEW>(pHeader));
}

void CReportCtrl::OnRowsChanged()
{
    if (m_pGrid == nullptr || m_bDestroying)
        return;
    m_pGrid->SyncCounts();
    ApplyRowSizes();
    if (IsRedrawEnabled())
        m_pGrid->GetGridWindow()->Refresh(false);
}

void CReportCtrl::OnColumnsChanged()
{
    if (m_pGrid == nullptr || m_bDestroying)
        return;
    m_pGrid->SyncCounts();
    const int count = GetSubItemCount();
    if (m_pGrid->GetNumberCols() != count)
        return;
    wxArrayInt order;
    for (int column = 0; column < GetActiveSubItemCount(); ++column)
        order.push_back(GetSubItemFromColumn(column));
    m_pGrid->BeginBatch();
    for (int subItem = 0; subItem < count; ++subItem)
    {
        const int column = GetColumnFromSubItem(subItem);
        if (column < 0)
        {
            order.push_back(subItem);
            if (m_pGrid->GetColSize(subItem) != 0)
                m_pGrid->HideCol(subItem);
            continue;
        }
        const int width = std::max(1, m_wndHeader.GetItemWidth(column));
        if (m_pGrid->GetColSize(subItem) != width)
            m_pGrid->SetColSize(subItem, width);
        HDITEMEX ex;
        m_wndHeader.GetItemEx(column, &ex);
        m_pGrid->SetColMinimalWidth(subItem, std::max(1, ex.iMinWidth));
        if (m_wndHeader.IsFixedWidth(column))
            m_pGrid->DisableColResize(subItem);
    }
    if (count > 0)
        m_pGrid->SetColumnsOrder(order);
    m_pGrid->EndBatch();
    m_wndHeader.Invalidate(FALSE);
    if (IsRedrawEnabled())
        m_pGrid->GetGridWindow()->Refresh(false);
}

void CReportCtrl::OnHeaderLimitsChanged(int)
{
    OnColumnsChanged();
}

void CReportCtrl::OnLayoutChanged()
{
    if (m_pGrid == nullptr || m_bDestroying)
        return;
    const int headerHeight =
        (GetGridStyle() & RVS_NOHEADER) != 0
            ? 0
            : (m_wndHeader.GetHeight() > 0 && m_wndHeader.GetHeight() != m_pGrid->GetColLabelSize()
                   ? m_wndHeader.GetHeight()
                   : m_iFontHeight + kHeaderMargin);
    if (m_pGrid->GetColLabelSize() != headerHeight)
        m_pGrid->SetColLabelSize(headerHeight);
    const bool hScroll = GetProperty(RVP_ENABLEHSCROLL) != 0;
    m_pGrid->ShowScrollbars(hScroll ? wxSHOW_SB_DEFAULT : wxSHOW_SB_NEVER, wxSHOW_SB_DEFAULT);
    m_pGrid->SetDefaultCellBackgroundColour(zr::ToWxColour(GetSchemeColors().background));
    m_pGrid->GetGridWindow()->SetBackgroundColour(zr::ToWxColour(GetSchemeColors().background));
    m_pGrid->SyncCounts();
    ApplyRowSizes();
    m_wndHeader.Invalidate(FALSE);
    if (IsRedrawEnabled())
        m_pGrid->GetGridWindow()->Refresh(false);
}

void CReportCtrl::InvalidateRows(int iFirst, int iLast)
{
    if (m_pGrid == nullptr || m_bDestroying || !IsRedrawEnabled())
        return;
    wxWindow* window = m_pGrid->GetGridWindow();
    if (iFirst <= 0 && iLast == -1)
    {
        window->Refresh(false);
        return;
    }
    const int first = TableRowOf(iFirst);
    const int last = iLast == -1 ? m_pGrid->GetNumberRows() - 1 : TableRowOf(iLast);
    if (first < 0 || first >= m_pGrid->GetNumberRows())
        return;
    const wxRect top = m_pGrid->CellToRect(first, 0);
    const wxRect bottom = m_pGrid->CellToRect(std::min(last, m_pGrid->GetNumberRows() - 1), 0);
    int x = 0;
    int y = 0;
    m_pGrid->CalcScrolledPosition(0, top.GetTop(), &x, &y);
    const wxRect area(0, y, window->GetClientSize().GetWidth(),
                      bottom.GetBottom() - top.GetTop() + 1);
    window->RefreshRect(area, false);
}

void CReportCtrl::OnRedrawChanged(BOOL bRedraw)
{
    if (m_pGrid == nullptr || m_bDestroying)
        return;
    if (bRedraw)
    {
        if (m_pGrid->IsFrozen())
            m_pGrid->Thaw();
        m_pGrid->Refresh();
    }
    else
        m_pGrid->Freeze();
}

BOOL CReportCtrl::GetCellRect(int iRow, int iColumn, RECT* pRect)
{
    const int tableRow = TableRowOf(iRow);
    const int subItem = GetSubItemFromColumn(iColumn);
    if (m_pGrid == nullptr || pRect == nullptr || tableRow < 0 ||
        tableRow >= m_pGrid->GetNumberRows() || subItem < 0 || subItem >= m_pGrid->GetNumberCols())
        return FALSE;
    const wxRect cell = m_pGrid->CellToRect(tableRow, subItem);
    int x = 0;
    int y = 0;
    m_pGrid->CalcScrolledPosition(cell.GetLeft(), cell.GetTop(), &x, &y);
    const wxPoint origin = m_pGrid->GetGridWindow()->GetPosition();
    *pRect = RECT{origin.x + x, origin.y + y, origin.x + x + cell.GetWidth(),
                  origin.y + y + cell.GetHeight()};
    return TRUE;
}

BOOL CReportCtrl::GetClientArea(RECT* pRect)
{
    if (m_pGrid == nullptr || pRect == nullptr)
        return FALSE;
    const wxRect area = m_pGrid->GetGridWindow()->GetRect();
    *pRect = RECT{area.GetLeft(), area.GetTop(), area.GetRight() + 1, area.GetBottom() + 1};
    return TRUE;
}

int CReportCtrl::GetFirstVisibleRow()
{
    if (m_pGrid == nullptr)
        return 0;
    int x = 0;
    int y = 0;
    m_pGrid->CalcUnscrolledPosition(0, 0, &x, &y);
    const int row = m_pGrid->YToRow(y, true);
    return std::max(0, RowOfTableRow(std::max(0, row)));
}

int CReportCtrl::GetRowsPerPage()
{
    if (m_pGrid == nullptr)
        return 0;
    return std::max(1, m_pGrid->GetGridWindow()->GetClientSize().GetHeight() /
                           std::max(1, GetItemHeight()));
}

void CReportCtrl::ScrollToRow(int iRow, int iColumn)
{
    const int tableRow = TableRowOf(iRow);
    if (m_pGrid == nullptr || tableRow < 0 || tableRow >= m_pGrid->GetNumberRows())
        return;
    const int subItem = GetSubItemFromColumn(iColumn);
    if (subItem >= 0)
    {
        m_pGrid->MakeCellVisible(tableRow, subItem);
        return;
    }
    // Rows only: the horizontal scroll stays.
    const wxRect cell = m_pGrid->CellToRect(tableRow, 0);
    int unitX = 1;
    int unitY = 1;
    m_pGrid->GetScrollPixelsPerUnit(&unitX, &unitY);
    unitY = std::max(1, unitY);
    int viewX = 0;
    int viewY = 0;
    m_pGrid->GetViewStart(&viewX, &viewY);
    const int top = viewY * unitY;
    const int height = m_pGrid->GetGridWindow()->GetClientSize().GetHeight();
    if (cell.GetTop() < top)
        m_pGrid->Scroll(viewX, cell.GetTop() / unitY);
    else if (cell.GetBottom() + 1 > top + height)
        m_pGrid->Scroll(viewX, (cell.GetBottom() + 1 - height + unitY - 1) / unitY);
}

int CReportCtrl::MeasureText(const CString& text, BOOL bBold)
{
    if (m_pGrid == nullptr)
        return ReportGridModel::MeasureText(text, bBold);
    wxFont font = m_pGrid->GetDefaultCellFont();
    if (bBold)
        font.MakeBold();
    int width = 0;
    int height = 0;
    m_pGrid->GetGridWindow()->GetTextExtent(wxString::FromUTF8(text.GetString()), &width, &height,
                                            nullptr, nullptr, &font);
    return width;
}

void CReportCtrl::OnSubItemListChanged()
{
    if (m_pSubItemList != nullptr)
        m_pSubItemList->Fill();
}

void CReportCtrl::ShowWaitCursor(BOOL bShow)
{
    if (m_pGrid == nullptr || m_bDestroying)
        return;
    if (bShow)
        wxBeginBusyCursor();
    else if (wxIsBusy())
        wxEndBusyCursor();
}

// --- Editors

HWND CReportCtrl::CreateOwnEditor(const _NMRVITEMEDIT& edit, BOOL bBold, const CString& text)
{
    if (m_pGrid == nullptr)
        return nullptr;
    ReleaseOwnEditor();
    const int tableRow = TableRowOf(GetRowFromItem(edit.iItem));
    if (tableRow < 0)
        return nullptr;
    auto* editor = new CReportEditCtrl(edit.iItem, edit.iSubItem, edit.bButton);
    editor->SetStartState(text, edit.nKey, bBold);
    auto* host = new zr::ReportCellEditor(this, editor, edit.iItem, edit.iSubItem);
    host->IncRef();
    m_pEditorHost = host;
    m_pOwnEditor = editor;
    m_iEditorTableRow = tableRow;
    m_iEditorColumn = edit.iSubItem;
    m_pGrid->EnableEditing(true);
    m_pGrid->SetCellEditor(tableRow, edit.iSubItem, host);
    m_pGrid->SetGridCursor(tableRow, edit.iSubItem);
    m_pGrid->EnableCellEditControl(true);
    if (!m_pGrid->IsCellEditControlEnabled() || editor->GetSafeHwnd() == nullptr)
    {
        // The edit could not be made: it goes, and there is no edit.
        host->Release();
        ReleaseOwnEditor();
        if (editor->GetSafeHwnd() != nullptr)
            editor->DestroyWindow();
        else
            delete editor;
        return nullptr;
    }
    return editor->GetSafeHwnd();
}

void CReportCtrl::ReleaseOwnEditor()
{
    if (m_pEditorHost == nullptr)
        return;
    zr::ReportCellEditor* host = m_pEditorHost;
    m_pEditorHost = nullptr;
    m_pOwnEditor = nullptr;
    host->Release();
    if (m_pGrid != nullptr && !m_bDestroying)
    {
        if (m_pGrid->IsCellEditControlEnabled() && !m_bHostEnding)
            m_pGrid->DisableCellEditControl();
        if (m_iEditorTableRow >= 0 && m_iEditorTableRow < m_pGrid->GetNumberRows() &&
            m_iEditorColumn >= 0 && m_iEditorColumn < m_pGrid->GetNumberCols())
            m_pGrid->SetCellEditor(m_iEditorTableRow, m_iEditorColumn, nullptr);
        if (!m_bHostEnding)
            m_pGrid->EnableEditing(false);
    }
    m_iEditorTableRow = -1;
    m_iEditorColumn = -1;
    host->DecRef();
}

CString CReportCtrl::GetEditorText(HWND hWnd)
{
    CString text;
    if (CWnd* editor = CWnd::FromHandle(hWnd))
        editor->GetWindowText(text);
    return text;
}

void CReportCtrl::CloseEditor(HWND hWnd)
{
    if (m_pOwnEditor != nullptr && m_pOwnEditor->GetSafeHwnd() == hWnd)
        ReleaseOwnEditor();
    // The editor closes on its own message loop turn: it may still be in its own handler.
    ::PostMessage(hWnd, WM_CLOSE, 0, 0);
}

BOOL CReportCtrl::IsEditorAlive(HWND hWnd)
{
    return ::IsWindow(hWnd);
}

void CReportCtrl::FocusEditor(HWND hWnd)
{
    CWnd* editor = CWnd::FromHandle(hWnd);
    if (editor == nullptr)
        return;
    if (auto* own = dynamic_cast<CReportEditCtrl*>(editor); own != nullptr && own == m_pOwnEditor)
    {
        own->TakeFocus();
        return;
    }
    // A parent's editor moves into the cell area before it gets the focus (moving a window
    // that has the focus would take it away and end the edit).
    if (m_bAdoptEditor)
        AdoptParentEditor(hWnd, m_childrenBeforeEdit);
    if (auto* own = dynamic_cast<CReportEditCtrl*>(editor))
        own->TakeFocus();
    else if (editor->m_pWxWindow != nullptr)
        editor->m_pWxWindow->SetFocus();
    else
        editor->SetFocus();
}

BOOL CReportCtrl::BeginEdit(int iRow, int iColumn, UINT nKey)
{
    // The children the grid has before the parent answers: what it makes then is its editor.
    m_childrenBeforeEdit.clear();
    if (m_pGrid != nullptr)
        m_childrenBeforeEdit.assign(m_pGrid->GetChildren().begin(), m_pGrid->GetChildren().end());
    m_bAdoptEditor = true;
    const BOOL started = ReportGridModel::BeginEdit(iRow, iColumn, nKey);
    m_bAdoptEditor = false;
    m_childrenBeforeEdit.clear();
    return started;
}

void CReportCtrl::AdoptParentEditor(HWND hWnd, const std::vector<wxWindow*>& before)
{
    // The parent made its editor (and maybe helper windows) on the grid; they move into the
    // cell area, where the cells scroll.
    if (m_pGrid == nullptr || CWnd::FromHandle(hWnd) == nullptr)
        return;
    wxWindow* cells = m_pGrid->GetGridWindow();
    const wxPoint origin = cells->GetPosition();
    const wxWindowList children = m_pGrid->GetChildren();
    for (wxWindow* child : children)
    {
        if (std::find(before.begin(), before.end(), child) != before.end() || child == cells)
            continue;
        const wxPoint position = child->GetPosition();
        child->Reparent(cells);
        child->Move(position - origin);
        child->Raise();
    }
}

// --- Window messages

LRESULT CReportCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_NOTIFY:
    {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (header == nullptr)
            break;
        if (header->code == RVN_ENDITEMEDIT)
            return OnEditorEnd(reinterpret_cast<LPNMRVITEMEDIT>(lParam));
        if (header->code == HDN_BEGINDRAG && header->hwndFrom == m_wndHeader.GetSafeHwnd())
        {
            EndEdit(TRUE, nullptr);
            return 0;
        }
        if (header->code == HDN_ENDDRAG && header->hwndFrom == m_wndHeader.GetSafeHwnd())
        {
            // A column dropped outside the header does not move.
            return m_iDroppedOutside >= 0 ? 1 : 0;
        }
        break;
    }
    case WM_SYSCOLORCHANGE:
        GetSysColors();
        if (m_wndHeader.GetSafeHwnd() != nullptr)
            m_wndHeader.SendMessage(WM_SYSCOLORCHANGE);
        OnLayoutChanged();
        return 0;
    case WM_DESTROY:
        if (!m_bDestroying)
        {
            // The wx side is going (its parent closed): the grid is not touched any more, the
            // items are reported as deleted.
            m_pGrid = nullptr;
            ReleaseOwnEditor();
            DeleteAllItems();
            m_bDestroying = true;
        }
        break;
    default:
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CReportCtrl::DestroyWindow()
{
    if (m_pWxWindow == nullptr)
        return CWnd::DestroyWindow();
    ReleaseOwnEditor();
    DeleteAllItems();
    m_bDestroying = true;
    m_pTip.reset();
    m_pGrid = nullptr;
    return zr::DestroyWxWindow(this);
}

// --- Hit test and copy

int CReportCtrl::HitTest(LPRVHITTESTINFO lprvhti)
{
    if (lprvhti == nullptr)
        return RVI_INVALID;
    lprvhti->nFlags = RVHT_NOWHERE;
    lprvhti->hItem = nullptr;
    lprvhti->iItem = RVI_INVALID;
    lprvhti->iSubItem = -1;
    lprvhti->iRow = RVI_INVALID;
    lprvhti->iColumn = -1;
    lprvhti->rect = RECT{0, 0, 0, 0};
    if (m_pGrid == nullptr)
        return RVI_INVALID;
    RECT area{};
    GetClientArea(&area);
    const POINT point = lprvhti->point;
    if (point.y < area.top)
    {
        lprvhti->nFlags = RVHT_ABOVE;
        return RVI_INVALID;
    }
    if (point.x < area.left)
        lprvhti->nFlags = RVHT_TOLEFT;
    int x = 0;
    int y = 0;
    m_pGrid->CalcUnscrolledPosition(point.x - area.left, point.y - area.top, &x, &y);
    const int tableRow = m_pGrid->YToRow(y);
    const int subItem = m_pGrid->XToCol(x);
    if (tableRow == wxNOT_FOUND)
    {
        lprvhti->nFlags = RVHT_NOWHERE | RVHT_BELOW;
        return RVI_INVALID;
    }
    const int row = RowOfTableRow(tableRow);
    const int item = GetItemFromRow(row);
    lprvhti->iRow = row;
    lprvhti->iItem = item;
    lprvhti->hItem = GetItemHandle(item);
    const int column = subItem != wxNOT_FOUND ? GetColumnFromSubItem(subItem) : -1;
    if (column < 0)
    {
        lprvhti->nFlags = RVHT_NOWHERE | RVHT_TORIGHT;
        return item;
    }
    lprvhti->iSubItem = subItem;
    lprvhti->iColumn = column;
    GetCellRect(row, column, &lprvhti->rect);
    lprvhti->nFlags = HitTestCell(item, subItem, column, lprvhti->rect, point);
    if (row == RVI_EDIT)
        lprvhti->nFlags |= RVHT_ONITEMEDIT;
    return item;
}

BOOL CReportCtrl::Copy()
{
    const CString text = GetCopyText();
    if (text.IsEmpty() || !wxTheClipboard->Open())
        return FALSE;
    const bool done = wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(text)));
    wxTheClipboard->Close();
    return done ? TRUE : FALSE;
}

BOOL CReportCtrl::HasFocus() const
{
    if (m_pGrid == nullptr)
        return FALSE;
    for (wxWindow* focus = wxWindow::FindFocus(); focus != nullptr; focus = focus->GetParent())
    {
        if (focus == m_pGrid)
            return TRUE;
    }
    return FALSE;
}
