// Reads the arrangement of a splitter window straight from its wx splitters (window tests only:
// it includes wx), for checks that do not trust the splitter's own bookkeeping.
#pragma once

#include <wx/splitter.h>
#include <wx/window.h>

#include <string>
#include <vector>

namespace zr::test
{
// What wx shows in a splitter window's host: the windows of the places by row and column, the
// column widths and, per column, the row heights, all taken from the wx splitters' bar
// positions (the last column or row: what its bar leaves on the far side).
struct SplitterProbe
{
    std::vector<std::vector<wxWindow*>> places; // [row][column]
    std::vector<int> columnWidths;
    std::vector<std::vector<int>> rowHeights; // [column][row]
    std::string problem;                      // empty when the host held one arrangement

    int Rows() const { return places.empty() ? 0 : int(places.size()); }
    int Columns() const { return places.empty() ? 0 : int(places.front().size()); }
};

namespace probe_detail
{
// The items of a chain of splitters of one split mode, and the sizes along it.
inline void Chain(wxWindow* head, wxSplitMode mode, std::vector<wxWindow*>& items,
                  std::vector<int>& sizes)
{
    wxWindow* item = head;
    while (auto* split = dynamic_cast<wxSplitterWindow*>(item))
    {
        if (split->GetSplitMode() != mode || split->GetWindow2() == nullptr)
            break;
        items.push_back(split->GetWindow1());
        sizes.push_back(split->GetSashPosition());
        item = split->GetWindow2();
        if (dynamic_cast<wxSplitterWindow*>(item) == nullptr ||
            static_cast<wxSplitterWindow*>(item)->GetSplitMode() != mode)
        {
            const wxSize size = split->GetClientSize();
            const int span = mode == wxSPLIT_VERTICAL ? size.x : size.y;
            sizes.push_back(span - split->GetSashPosition() - split->GetSashSize());
        }
    }
    items.push_back(item);
    if (sizes.empty())
    {
        const wxSize size = item->GetSize();
        sizes.push_back(mode == wxSPLIT_VERTICAL ? size.x : size.y);
    }
}
} // namespace probe_detail

// The arrangement shown in host: its one shown child is the root (a chain of column bars, a
// chain of row bars, or the only pane).
inline SplitterProbe ProbeSplitter(wxWindow* host)
{
    SplitterProbe probe;
    wxWindow* root = nullptr;
    for (wxWindow* child : host->GetChildren())
    {
        if (!child->IsShown())
            continue;
        if (root != nullptr)
        {
            probe.problem = "more than one shown window in the host";
            return probe;
        }
        root = child;
    }
    if (root == nullptr)
    {
        probe.problem = "nothing shown in the host";
        return probe;
    }
    std::vector<wxWindow*> columns;
    probe_detail::Chain(root, wxSPLIT_VERTICAL, columns, probe.columnWidths);
    for (std::size_t c = 0; c < columns.size(); ++c)
    {
        std::vector<wxWindow*> rows;
        std::vector<int> heights;
        probe_detail::Chain(columns[c], wxSPLIT_HORIZONTAL, rows, heights);
        if (probe.places.empty())
            probe.places.resize(rows.size(), std::vector<wxWindow*>(columns.size(), nullptr));
        if (rows.size() != probe.places.size())
        {
            probe.problem = "columns with different numbers of rows";
            return probe;
        }
        for (std::size_t r = 0; r < rows.size(); ++r)
            probe.places[r][c] = rows[r];
        probe.rowHeights.push_back(heights);
    }
    return probe;
}
} // namespace zr::test
