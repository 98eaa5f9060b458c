// zr::ReportGridView: the wxGrid that shows a report grid, with the virtual table over the
// grid's rows and sub-items, the cell renderer and the cell-editor host of the grid's own edit.
#pragma once

#include "ReportCtrlTypes.h"

#include <wx/grid.h>

class CReportCtrl;
class CReportEditCtrl;

namespace zr
{
// Rows are the grid's rows (the edit row first when the grid shows one), columns the defined
// sub-items; hidden sub-items are hidden columns, and the header's order is the column order.
// The grid's own highlight of the current cell is not drawn: the renderer draws focus and
// selection from the report grid's state.
class ReportGridView : public wxGrid
{
public:
    ReportGridView(CReportCtrl* owner, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                   const wxSize& size, long style);
    ~ReportGridView() override;

    void DrawCellHighlight(wxDC& dc, const wxGridCellAttr* attr) override;
    // The column being moved by a header drag, -1 when none.
    int GetMovingColumn() const;
    // Brings the grid's row and column counts to the table's after the report grid changed.
    void SyncCounts();

private:
    CReportCtrl* m_owner;
};

// The table: counts and texts of the report grid.
class ReportGridTable : public wxGridTableBase
{
public:
    explicit ReportGridTable(CReportCtrl* owner) : m_owner(owner) {}

    int GetNumberRows() override;
    int GetNumberCols() override;
    wxString GetValue(int row, int col) override;
    void SetValue(int row, int col, const wxString& value) override;
    bool IsEmptyCell(int row, int col) override;
    wxString GetColLabelValue(int col) override;

private:
    CReportCtrl* m_owner;
};

// Draws a cell through the report grid's drawing routines.
class ReportCellRenderer : public wxGridCellRenderer
{
public:
    explicit ReportCellRenderer(CReportCtrl* owner) : m_owner(owner) {}

    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override;
    wxSize GetBestSize(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row, int col) override;
    wxGridCellRenderer* Clone() const override;

private:
    CReportCtrl* m_owner;
};

// Hosts the report grid's own edit control in the grid's editor place: the grid shows, places
// and hides it; the edit control keeps its keys, focus and the end of the edit (the report
// grid's protocol) to itself, and owns its window.
class ReportCellEditor : public wxGridCellEditor
{
public:
    ReportCellEditor(CReportCtrl* owner, CReportEditCtrl* editor, int item, int subItem);
    ~ReportCellEditor() override;

    void Create(wxWindow* parent, wxWindowID id, wxEvtHandler* evtHandler) override;
    void SetSize(const wxRect& rect) override;
    void Show(bool show, wxGridCellAttr* attr = nullptr) override;
    void PaintBackground(wxDC& dc, const wxRect& rectCell, const wxGridCellAttr& attr) override;
    void BeginEdit(int row, int col, wxGrid* grid) override;
    bool EndEdit(int row, int col, const wxGrid* grid, const wxString& oldval,
                 wxString* newval) override;
    void ApplyEdit(int row, int col, wxGrid* grid) override;
    void Reset() override;
    bool IsAcceptedKey(wxKeyEvent& event) override;
    wxGridCellEditor* Clone() const override;
    wxString GetValue() const override;

    // The edit is over: the host lets go of the edit control (which closes itself).
    void Release() { m_editor = nullptr; }

private:
    CReportCtrl* m_owner;
    CReportEditCtrl* m_editor;
    int m_item;
    int m_subItem;
};
} // namespace zr
