// The toolkit side of splitter windows: seating panes in chains of wx splitters, placing the
// bars, reading their geometry back and passing the bars' mouse input on as messages.
#include "SplitterGrid.h"

#include "CWnd.h"
#include "InputApi.h"
#include "WxSplitBar.h"
#include "WxWindowLink.h"

#include <wx/app.h>
#include <wx/window.h>

#include <algorithm>
#include <map>

namespace zr
{
SplitterGrid::SplitterGrid(CWnd* splitter, wxWindow* host) : m_pSplitter(splitter), m_pHost(host) {}

SplitterGrid::~SplitterGrid()
{
    // The bars go with the host window; they only stop calling.
    for (WxSplitBar* bar : m_colBars)
        bar->ForgetGrid();
    for (const auto& column : m_rowBars)
    {
        for (WxSplitBar* bar : column)
            bar->ForgetGrid();
    }
}

WxSplitBar* SplitterGrid::MakeBar(wxWindow* parent, bool columns)
{
    auto* bar = new WxSplitBar(parent, this, columns, m_bLive);
    m_parts.insert(bar);
    AddInnerWxWindow(m_pSplitter, bar);
    return bar;
}

void SplitterGrid::RetireBar(WxSplitBar* bar)
{
    bar->CancelDrag();
    bar->ForgetGrid();
    bar->Hide();
    m_parts.erase(bar);
    // Not destroyed at once: its own press or release may be what changed the grid.
    if (wxTheApp != nullptr)
        wxTheApp->ScheduleForDestruction(bar);
    else
        bar->Destroy();
}

void SplitterGrid::Rebuild(int rows, int cols)
{
    // Every pane and blank place leaves the bars first, which then go (the inner ones with the
    // outer ones).
    std::vector<WxSplitBar*> bars = m_colBars;
    for (const auto& column : m_rowBars)
        bars.insert(bars.end(), column.begin(), column.end());
    for (WxSplitBar* bar : bars)
    {
        const wxWindowList children = bar->GetChildren();
        for (wxWindow* child : children)
        {
            if (dynamic_cast<WxSplitBar*>(child) == nullptr)
                child->Reparent(m_pHost);
        }
    }
    for (WxSplitBar* bar : bars)
    {
        if (bar->GetParent() == m_pHost)
            RetireBar(bar);
        else
        {
            bar->ForgetGrid();
            m_parts.erase(bar);
        }
    }
    m_colBars.clear();
    m_rowBars.assign(std::size_t(cols), {});
    m_nRows = rows;
    m_nCols = cols;
    wxWindow* parent = m_pHost;
    for (int c = 0; c + 1 < cols; ++c)
    {
        m_colBars.push_back(MakeBar(parent, true));
        parent = m_colBars.back();
    }
    for (int c = 0; c < cols; ++c)
    {
        // A column's content lies in the column bar after it (the last one: the bar before).
        wxWindow* columnParent = m_pHost;
        if (c + 1 < cols)
            columnParent = m_colBars[std::size_t(c)];
        else if (cols > 1)
            columnParent = m_colBars.back();
        parent = columnParent;
        for (int r = 0; r + 1 < rows; ++r)
        {
            m_rowBars[std::size_t(c)].push_back(MakeBar(parent, false));
            parent = m_rowBars[std::size_t(c)].back();
        }
    }
}

wxWindow* SplitterGrid::Blank(std::size_t index)
{
    while (m_blanks.size() <= index)
    {
        auto* blank = new wxWindow(m_pHost, wxID_ANY);
        blank->Hide();
        m_parts.insert(blank);
        m_blanks.push_back(blank);
    }
    return m_blanks[index];
}

void SplitterGrid::SeatChain(const std::vector<WxSplitBar*>& bars,
                             const std::vector<wxWindow*>& items, wxWindow* parent)
{
    if (items.empty())
        return;
    auto into = [](wxWindow* window, wxWindow* container)
    {
        if (window->GetParent() != container)
            window->Reparent(container);
    };
    if (bars.empty())
    {
        into(items.front(), parent);
        return;
    }
    if (parent != nullptr)
        into(bars.front(), parent);
    for (std::size_t k = 0; k < bars.size(); ++k)
    {
        wxWindow* one = items[k];
        wxWindow* two = k + 1 < bars.size() ? static_cast<wxWindow*>(bars[k + 1]) : items.back();
        into(one, bars[k]);
        into(two, bars[k]);
        if (bars[k]->GetWindow1() != one || bars[k]->GetWindow2() != two)
            bars[k]->Seat(one, two);
    }
}

void SplitterGrid::Arrange(int rows, int cols, const std::vector<wxWindow*>& panes)
{
    rows = std::max(rows, 1);
    cols = std::max(cols, 1);
    std::map<wxWindow*, bool> shown;
    for (wxWindow* window : PaneWindows())
        shown[window] = window->IsShown();
    if (rows != m_nRows || cols != m_nCols)
        Rebuild(rows, cols);

    std::vector<wxWindow*> seated;
    auto item = [&](int r, int c)
    {
        const std::size_t index = std::size_t(r) * std::size_t(cols) + std::size_t(c);
        wxWindow* window = index < panes.size() ? panes[index] : nullptr;
        if (window == nullptr || std::find(seated.begin(), seated.end(), window) != seated.end())
        {
            window = Blank(index);
            window->Show();
        }
        seated.push_back(window);
        return window;
    };
    std::vector<std::vector<wxWindow*>> rowItems;
    rowItems.resize(std::size_t(cols));
    std::vector<wxWindow*> columnItems;
    for (int c = 0; c < cols; ++c)
    {
        for (int r = 0; r < rows; ++r)
            rowItems[std::size_t(c)].push_back(item(r, c));
        columnItems.push_back(rows > 1 ? static_cast<wxWindow*>(m_rowBars[std::size_t(c)].front())
                                       : rowItems[std::size_t(c)].front());
    }
    SeatChain(m_colBars, columnItems, m_pHost);
    for (int c = 0; c < cols && rows > 1; ++c)
        SeatChain(m_rowBars[std::size_t(c)], rowItems[std::size_t(c)], nullptr);
    m_pRootItem = m_colBars.empty() ? columnItems.front() : m_colBars.front();

    // Panes without a place are kept hidden in the host; the seated ones show as before.
    for (wxWindow* window : PaneWindows())
    {
        if (std::find(seated.begin(), seated.end(), window) != seated.end())
        {
            if (auto it = shown.find(window); it != shown.end())
                window->Show(it->second);
            continue;
        }
        window->Hide();
        if (window->GetParent() != m_pHost)
            window->Reparent(m_pHost);
    }
    for (wxWindow* blank : m_blanks)
    {
        if (std::find(seated.begin(), seated.end(), blank) == seated.end())
        {
            blank->Hide();
            if (blank->GetParent() != m_pHost)
                blank->Reparent(m_pHost);
        }
    }
}

wxWindow* SplitterGrid::Root() const
{
    return m_pRootItem;
}

void SplitterGrid::PlaceBars(const std::vector<int>& colSizes, const std::vector<int>& rowSizes)
{
    wxWindow* root = Root();
    if (root == nullptr)
        return;
    const wxSize client = m_pHost->GetClientSize();
    root->SetSize(0, 0, client.x, client.y);
    // Outer bars first: each one sizes the bar it holds before that one is placed.
    for (std::size_t k = 0; k < m_colBars.size(); ++k)
        m_colBars[k]->PlaceSash(k < colSizes.size() ? colSizes[k] : 0);
    for (const auto& column : m_rowBars)
    {
        for (std::size_t k = 0; k < column.size(); ++k)
            column[k]->PlaceSash(k < rowSizes.size() ? rowSizes[k] : 0);
    }
    NotePlaced();
}

namespace
{
// The sizes along a chain: each bar's position, and what the last bar leaves on its far side.
std::vector<int> ChainSizes(const std::vector<WxSplitBar*>& bars, int whole, bool columns)
{
    if (bars.empty())
        return {std::max(0, whole)};
    std::vector<int> sizes;
    for (WxSplitBar* bar : bars)
        sizes.push_back(bar->GetSashPosition());
    const WxSplitBar* last = bars.back();
    const wxSize size = last->GetClientSize();
    const int span = columns ? size.x : size.y;
    sizes.push_back(std::max(0, span - last->GetSashPosition() - last->BarSize()));
    return sizes;
}
} // namespace

void SplitterGrid::CurrentSizes(std::vector<int>& colSizes, std::vector<int>& rowSizes) const
{
    const wxSize client = m_pHost->GetClientSize();
    colSizes = ChainSizes(m_colBars, client.x, true);
    rowSizes = m_rowBars.empty() ? std::vector<int>{std::max(0, client.y)}
                                 : ChainSizes(m_rowBars.front(), client.y, false);
}

int SplitterGrid::ColumnStart(int col) const
{
    std::vector<int> cols, rows;
    CurrentSizes(cols, rows);
    int x = 0;
    for (int c = 0; c < col && std::size_t(c) < m_colBars.size(); ++c)
        x += cols[std::size_t(c)] + m_colBars[std::size_t(c)]->BarSize();
    return x;
}

int SplitterGrid::RowStart(int row) const
{
    std::vector<int> cols, rows;
    CurrentSizes(cols, rows);
    int y = 0;
    if (m_rowBars.empty())
        return y;
    const auto& chain = m_rowBars.front();
    for (int r = 0; r < row && std::size_t(r) < chain.size(); ++r)
        y += rows[std::size_t(r)] + chain[std::size_t(r)]->BarSize();
    return y;
}

CRect SplitterGrid::ColumnBarRect(int col) const
{
    if (col < 0 || std::size_t(col) >= m_colBars.size())
        return CRect();
    std::vector<int> cols, rows;
    CurrentSizes(cols, rows);
    const int x = ColumnStart(col) + cols[std::size_t(col)];
    const wxSize client = m_pHost->GetClientSize();
    return CRect(x, 0, x + m_colBars[std::size_t(col)]->BarSize(), client.y);
}

CRect SplitterGrid::RowBarRect(int row) const
{
    if (m_rowBars.empty() || row < 0 || std::size_t(row) >= m_rowBars.front().size())
        return CRect();
    std::vector<int> cols, rows;
    CurrentSizes(cols, rows);
    const int y = RowStart(row) + rows[std::size_t(row)];
    const wxSize client = m_pHost->GetClientSize();
    return CRect(0, y, client.x, y + m_rowBars.front()[std::size_t(row)]->BarSize());
}

std::vector<wxWindow*> SplitterGrid::PaneWindows() const
{
    std::vector<wxWindow*> panes;
    auto take = [&](const wxWindow* container)
    {
        for (wxWindow* child : container->GetChildren())
        {
            if (dynamic_cast<WxSplitBar*>(child) == nullptr && m_parts.count(child) == 0)
                panes.push_back(child);
        }
    };
    take(m_pHost);
    for (WxSplitBar* bar : m_colBars)
        take(bar);
    for (const auto& column : m_rowBars)
    {
        for (WxSplitBar* bar : column)
            take(bar);
    }
    return panes;
}

bool SplitterGrid::IsPart(const wxWindow* window) const
{
    return m_parts.count(window) != 0;
}

void SplitterGrid::SetLive(bool live)
{
    m_bLive = live;
    for (WxSplitBar* bar : m_colBars)
        bar->SetLive(live);
    for (const auto& column : m_rowBars)
    {
        for (WxSplitBar* bar : column)
            bar->SetLive(live);
    }
}

bool SplitterGrid::IsBarTracking() const
{
    if (m_pPressed != nullptr)
        return true;
    for (WxSplitBar* bar : m_colBars)
    {
        if (bar->IsDragging())
            return true;
    }
    for (const auto& column : m_rowBars)
    {
        for (WxSplitBar* bar : column)
        {
            if (bar->IsDragging())
                return true;
        }
    }
    return false;
}

void SplitterGrid::CancelBarDrag()
{
    if (m_nInBarEvent > 0)
        return;
    for (WxSplitBar* bar : m_colBars)
        bar->CancelDrag();
    for (const auto& column : m_rowBars)
    {
        for (WxSplitBar* bar : column)
            bar->CancelDrag();
    }
}

POINT SplitterGrid::ToClient(WxSplitBar* bar, const wxPoint& point) const
{
    const wxPoint client = m_pHost->ScreenToClient(bar->ClientToScreen(point));
    return POINT{client.x, client.y};
}

void SplitterGrid::Deliver(unsigned message, unsigned long long wParam, const wxPoint& point,
                           WxSplitBar* bar)
{
    const POINT p = ToClient(bar, point);
    m_pSplitter->WindowProc(message, WPARAM(wParam), MAKELPARAM(p.x, p.y));
}

void SplitterGrid::BarPressed(WxSplitBar* bar, const wxPoint& point)
{
    ++m_nInBarEvent;
    m_pPressed = bar;
    Deliver(WM_LBUTTONDOWN, MK_LBUTTON, point, bar);
    m_pPressed = nullptr;
    --m_nInBarEvent;
}

void SplitterGrid::BarDragged(WxSplitBar* bar, const wxPoint& point)
{
    ++m_nInBarEvent;
    m_bInMove = true;
    m_bPlacedInMove = false;
    Deliver(WM_MOUSEMOVE, MK_LBUTTON, point, bar);
}

void SplitterGrid::BarDragDone()
{
    m_bInMove = false;
    m_bPlacedInMove = false;
    --m_nInBarEvent;
}

void SplitterGrid::BarReleased(WxSplitBar* bar, const wxPoint& point)
{
    ++m_nInBarEvent;
    Deliver(WM_LBUTTONUP, 0, point, bar);
    --m_nInBarEvent;
}

void SplitterGrid::BarCaptureLost(WxSplitBar*)
{
    ++m_nInBarEvent;
    m_pSplitter->WindowProc(WM_CAPTURECHANGED, 0, 0);
    --m_nInBarEvent;
}

int SplitterGrid::BarMoving(WxSplitBar* bar, int pos)
{
    // The splitter placed the bars for this move itself: wx leaves the bar where it is.
    if (m_bInMove && m_bPlacedInMove)
        return bar->GetSashPosition();
    if (!m_bLive || bar->SeparatesColumns())
        return pos;
    // A row bar following the mouse takes the same row bar of the other columns along.
    for (std::size_t c = 0; c < m_rowBars.size(); ++c)
    {
        const auto& column = m_rowBars[c];
        const auto it = std::find(column.begin(), column.end(), bar);
        if (it == column.end())
            continue;
        const std::size_t row = std::size_t(it - column.begin());
        for (std::size_t other = 0; other < m_rowBars.size(); ++other)
        {
            if (other != c && row < m_rowBars[other].size())
                m_rowBars[other][row]->PlaceSash(pos);
        }
        break;
    }
    return pos;
}
} // namespace zr
