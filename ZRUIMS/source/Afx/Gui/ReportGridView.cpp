// The report grid's wxGrid, its virtual table, its cell renderer and the host of its own editor.
#include "ReportGridView.h"

#include "CDC.h"
#include "CReportCtrl.h"
#include "CReportEditCtrl.h"

#include <wx/dc.h>

namespace zr
{
ReportGridView::ReportGridView(CReportCtrl* owner, wxWindow* parent, wxWindowID id,
                               const wxPoint& pos, const wxSize& size, long style)
    : wxGrid(parent, id, pos, size, style), m_owner(owner)
{
}

ReportGridView::~ReportGridView() = default;

void ReportGridView::DrawCellHighlight(wxDC&, const wxGridCellAttr*)
{
    // The report grid draws its own focus and selection.
}

int ReportGridView::GetMovingColumn() const
{
    return m_cursorMode == WXGRID_CURSOR_MOVE_COL ? m_dragMoveRowOrCol : -1;
}

void ReportGridView::SyncCounts()
{
    wxGridTableBase* table = GetTable();
    if (table == nullptr)
        return;
    const int rows = table->GetNumberRows();
    const int cols = table->GetNumberCols();
    // The grid learns the new counts through the table's messages.
    if (rows > GetNumberRows())
    {
        wxGridTableMessage message(table, wxGRIDTABLE_NOTIFY_ROWS_APPENDED, rows - GetNumberRows());
        ProcessTableMessage(message);
    }
    else if (rows < GetNumberRows())
    {
        wxGridTableMessage message(table, wxGRIDTABLE_NOTIFY_ROWS_DELETED, rows,
                                   GetNumberRows() - rows);
        ProcessTableMessage(message);
    }
    if (cols > GetNumberCols())
    {
        wxGridTableMessage message(table, wxGRIDTABLE_NOTIFY_COLS_APPENDED, cols - GetNumberCols());
        ProcessTableMessage(message);
    }
    else if (cols < GetNumberCols())
    {
        wxGridTableMessage message(table, wxGRIDTABLE_NOTIFY_COLS_DELETED, cols,
                                   GetNumberCols() - cols);
        ProcessTableMessage(message);
    }
}

// --- Table

int ReportGridTable::GetNumberRows()
{
    return m_owner->GetRowCountShown() + ((m_owner->GetGridStyle() & RVS_SHOWEDITROW) ? 1 : 0);
}

int ReportGridTable::GetNumberCols()
{
    return m_owner->GetSubItemCount();
}

wxString ReportGridTable::GetValue(int row, int col)
{
    const int item = m_owner->GetItemAtRow(m_owner->RowOfTableRow(row));
    return wxString::FromUTF8(m_owner->GetItemText(item, col).GetString());
}

void ReportGridTable::SetValue(int, int, const wxString&)
{
    // Texts change through the report grid's edit protocol only.
}

bool ReportGridTable::IsEmptyCell(int, int)
{
    return false;
}

wxString ReportGridTable::GetColLabelValue(int col)
{
    _RVSUBITEM rvs{};
    if (!m_owner->GetSubItem(col, &rvs) || rvs.lpszText == nullptr)
        return wxString();
    return wxString::FromUTF8(rvs.lpszText);
}

// --- Renderer

void ReportCellRenderer::Draw(wxGrid&, wxGridCellAttr&, wxDC& dc, const wxRect& rect, int row,
                              int col, bool)
{
    const int column = m_owner->GetColumnOfSubItem(col);
    if (column < 0)
        return;
    CDC cdc(&dc);
    const RECT cell{rect.GetLeft(), rect.GetTop(), rect.GetRight() + 1, rect.GetBottom() + 1};
    m_owner->DrawItem(&cdc, cell, m_owner->RowOfTableRow(row), column);
}

wxSize ReportCellRenderer::GetBestSize(wxGrid&, wxGridCellAttr&, wxDC&, int, int col)
{
    return wxSize(m_owner->MeasureSubItem(col), m_owner->GetItemHeight());
}

wxGridCellRenderer* ReportCellRenderer::Clone() const
{
    return new ReportCellRenderer(m_owner);
}

// --- Editor host

ReportCellEditor::ReportCellEditor(CReportCtrl* owner, CReportEditCtrl* editor, int item,
                                   int subItem)
    : m_owner(owner), m_editor(editor), m_item(item), m_subItem(subItem)
{
}

ReportCellEditor::~ReportCellEditor()
{
    // The edit control owns its window; the base must not destroy it.
    m_control = nullptr;
}

void ReportCellEditor::Create(wxWindow* parent, wxWindowID, wxEvtHandler* evtHandler)
{
    // The edit control handles its keys and focus itself (the report grid's protocol), so the
    // grid's own key handler is not pushed onto it.
    delete evtHandler;
    if (m_editor == nullptr || !m_editor->CreateOn(parent, m_owner))
        return;
    m_control = m_editor->m_pWxWindow;
}

void ReportCellEditor::SetSize(const wxRect& rect)
{
    if (m_editor == nullptr)
        return;
    // Over the cell's text part, two pixels lower than the cell.
    const RECT cell{rect.GetLeft(), rect.GetTop(), rect.GetRight() + 1, rect.GetBottom() + 1};
    RECT text = cell;
    m_owner->GetCellPartRect(m_item, m_subItem, m_owner->GetColumnOfSubItem(m_subItem), cell,
                             RVIR_TEXT, &text);
    text.top = cell.top + 2;
    text.bottom = cell.top + m_owner->GetItemHeight();
    m_editor->Place(text);
}

void ReportCellEditor::Show(bool show, wxGridCellAttr*)
{
    if (m_editor != nullptr)
        m_editor->ShowEditor(show);
}

void ReportCellEditor::PaintBackground(wxDC&, const wxRect&, const wxGridCellAttr&)
{
    // The edit control covers its place.
}

void ReportCellEditor::BeginEdit(int, int, wxGrid*)
{
    if (m_editor != nullptr)
        m_editor->StartEdit();
}

bool ReportCellEditor::EndEdit(int, int, const wxGrid*, const wxString&, wxString*)
{
    // The grid closes the editor on its own (the cursor moved, the grid went): the edit ends
    // as if the focus was lost. The text reaches the cell through the protocol, never here.
    if (m_editor != nullptr && !m_editor->HasEnded())
    {
        m_owner->m_bHostEnding = true;
        m_editor->EndEdit();
        m_owner->m_bHostEnding = false;
    }
    return false;
}

void ReportCellEditor::ApplyEdit(int, int, wxGrid*) {}

void ReportCellEditor::Reset() {}

bool ReportCellEditor::IsAcceptedKey(wxKeyEvent&)
{
    return false;
}

wxGridCellEditor* ReportCellEditor::Clone() const
{
    return new ReportCellEditor(m_owner, nullptr, m_item, m_subItem);
}

wxString ReportCellEditor::GetValue() const
{
    if (m_editor == nullptr)
        return wxString();
    CString text;
    m_editor->GetWindowText(text);
    return wxString::FromUTF8(text.GetString());
}
} // namespace zr
