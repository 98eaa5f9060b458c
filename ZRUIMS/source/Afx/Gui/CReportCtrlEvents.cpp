// The report grid's input on the wxGrid: clicks and keys of the cell area go to the model (the
// grid's own selection and editing do not run), header clicks, resizes, divider double clicks
// and column drags, and the tooltips of cut texts.
#include "CReportCtrl.h"

#include "CReportTipCtrl.h"
#include "ReportGridView.h"
#include "InputApi.h"
#include "WxInput.h"

#include <wx/utils.h>

#include <cstdlib>

namespace
{
// How far the mouse moves with the button down before a header press becomes a drag.
constexpr int kDragDistance = 3;

UINT MouseKeys(const wxMouseEvent& event)
{
    UINT keys = 0;
    if (event.LeftIsDown())
        keys |= MK_LBUTTON;
    if (event.RightIsDown())
        keys |= MK_RBUTTON;
    if (event.ShiftDown())
        keys |= MK_SHIFT;
    if (event.ControlDown())
        keys |= MK_CONTROL;
    return keys;
}

UINT KeyKeys(const wxKeyEvent& event)
{
    UINT keys = 0;
    if (event.ShiftDown())
        keys |= MK_SHIFT;
    if (event.ControlDown())
        keys |= MK_CONTROL;
    return keys;
}
} // namespace

void CReportCtrl::BindGridEvents()
{
    wxWindow* cells = m_pGrid->GetGridWindow();
    // The cell area's point in the control's client coordinates, and its hit test.
    auto hit = [this, cells](const wxMouseEvent& event, _RVHITTESTINFO& info)
    {
        const wxPoint origin = cells->GetPosition();
        info = _RVHITTESTINFO{};
        info.point = POINT{event.GetX() + origin.x, event.GetY() + origin.y};
        HitTest(&info);
    };

    cells->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { PaintGridWindow(); });
    cells->Bind(wxEVT_LEFT_DOWN,
                [this, cells, hit](wxMouseEvent& event)
                {
                    if (m_pTip != nullptr)
                        m_pTip->Hide();
                    // Taking the focus first ends an open edit before the click acts.
                    if (wxWindow::FindFocus() != cells)
                        cells->SetFocus();
                    _RVHITTESTINFO info;
                    hit(event, info);
                    HandleLButtonDown(MouseKeys(event) | MK_LBUTTON, info.point, info);
                });
    cells->Bind(wxEVT_LEFT_DCLICK,
                [this, hit](wxMouseEvent& event)
                {
                    _RVHITTESTINFO info;
                    hit(event, info);
                    HandleLButtonDblClk(MouseKeys(event) | MK_LBUTTON, info.point, info);
                });
    cells->Bind(wxEVT_RIGHT_DOWN,
                [this, cells, hit](wxMouseEvent& event)
                {
                    if (m_pTip != nullptr)
                        m_pTip->Hide();
                    if (wxWindow::FindFocus() != cells)
                        cells->SetFocus();
                    _RVHITTESTINFO info;
                    hit(event, info);
                    HandleRButtonDown(MouseKeys(event) | MK_RBUTTON, info.point, info);
                });
    cells->Bind(wxEVT_RIGHT_UP,
                [this, cells, hit](wxMouseEvent& event)
                {
                    _RVHITTESTINFO info;
                    hit(event, info);
                    if (!HandleRButtonUp(MouseKeys(event), info.point, info))
                        return;
                    // The default handling: the context menu request to the parent.
                    CWnd* parent = GetParent();
                    const wxPoint screen = cells->ClientToScreen(event.GetPosition());
                    if (parent != nullptr)
                        parent->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(GetSafeHwnd()),
                                            MAKELPARAM(screen.x, screen.y));
                });
    // The grid's own handling of these would select cells.
    auto swallow = [](wxMouseEvent&) {};
    // A header drag that the grid gave up when the mouse left the header ends here: the column
    // was dropped outside the header.
    cells->Bind(wxEVT_LEFT_UP,
                [this, cells](wxMouseEvent& event)
                {
                    // The grid's own drag that took the mouse over the cells finishes with it.
                    if (wxWindow::GetCapture() == cells)
                        event.Skip();
                    if (!m_bHeaderDragStarted)
                        return;
                    m_bHeaderDragStarted = false;
                    m_iHeaderPressColumn = -1;
                    m_iDroppedOutside = m_iHeaderDragSubItem;
                    m_wndHeader.NotifyParent(HDN_ENDDRAG,
                                             GetColumnFromSubItem(m_iHeaderDragSubItem));
                    HeaderDragEnded(m_iHeaderDragSubItem, true);
                    event.Skip();
                });
    cells->Bind(wxEVT_RIGHT_DCLICK, swallow);
    cells->Bind(wxEVT_MIDDLE_DOWN, swallow);
    cells->Bind(wxEVT_MOTION,
                [this, cells](wxMouseEvent& event)
                {
                    // A header drag going on over the cells is the grid's.
                    if (m_bHeaderDragStarted || wxWindow::GetCapture() == cells)
                    {
                        event.Skip();
                        return;
                    }
                    const wxPoint origin = cells->GetPosition();
                    UpdateToolTip(POINT{event.GetX() + origin.x, event.GetY() + origin.y});
                });
    cells->Bind(wxEVT_MOUSEWHEEL,
                [this](wxMouseEvent& event)
                {
                    if (m_pTip != nullptr)
                        m_pTip->Hide();
                    event.Skip();
                });
    cells->Bind(wxEVT_KEY_DOWN,
                [this](wxKeyEvent& event)
                {
                    if (m_pTip != nullptr)
                        m_pTip->Hide();
                    const int vk = zr::WxInput::VirtualKeyOf(event.GetKeyCode());
                    const UINT keys = KeyKeys(event);
                    // Tab moves on to the next control.
                    if (vk == VK_TAB)
                    {
                        event.Skip();
                        return;
                    }
                    if (vk != 0 && HandleKeyDown(UINT(vk), keys))
                        return;
                    if (vk == VK_RETURN)
                    {
                        HandleChar(VK_RETURN, keys);
                        return;
                    }
                    // A character follows as its own event.
                    if (event.GetUnicodeKey() != WXK_NONE && !event.ControlDown() &&
                        !event.AltDown())
                        event.Skip();
                });
    cells->Bind(wxEVT_CHAR,
                [this](wxKeyEvent& event)
                {
                    const int ch = int(event.GetUnicodeKey());
                    if (ch != WXK_NONE)
                        HandleChar(UINT(ch), KeyKeys(event));
                });
    auto focus = [this](wxFocusEvent& event)
    {
        event.Skip();
        InvalidateRows(0, -1);
    };
    cells->Bind(wxEVT_SET_FOCUS, focus);
    cells->Bind(wxEVT_KILL_FOCUS, focus);

    // Header: a click sorts when the button comes up without a drag (the press may start a
    // column drag), right presses go to the parent, divider double clicks fit. A second click
    // soon after the first comes as a double click and sorts again.
    auto press = [](wxGridEvent& event) { event.Skip(); };
    m_pGrid->Bind(wxEVT_GRID_LABEL_LEFT_CLICK, press);
    m_pGrid->Bind(wxEVT_GRID_LABEL_LEFT_DCLICK, press);
    m_pGrid->Bind(wxEVT_GRID_LABEL_RIGHT_CLICK,
                  [this](wxGridEvent& event)
                  {
                      if (event.GetCol() >= 0)
                          m_wndHeader.OnItemRightPress(GetColumnFromSubItem(event.GetCol()));
                  });
    // A second click soon after the first comes as a double click: it sorts again.
    m_pGrid->Bind(wxEVT_GRID_LABEL_RIGHT_DCLICK, [](wxGridEvent&) {});
    m_pGrid->Bind(wxEVT_GRID_COL_SIZE,
                  [this](wxGridSizeEvent& event)
                  {
                      const int subItem = event.GetRowOrCol();
                      const int column = GetColumnFromSubItem(subItem);
                      if (column < 0)
                          return;
                      // A press on a divider released where it began resizes nothing (the
                      // grid would take the pixel under the mouse as the new edge).
                      if (m_bHeaderReleaseInPlace)
                      {
                          OnColumnsChanged();
                          return;
                      }
                      HandleColumnResized(column, m_pGrid->GetColSize(subItem));
                  });
    m_pGrid->Bind(wxEVT_GRID_COL_AUTO_SIZE,
                  [this](wxGridSizeEvent& event)
                  {
                      const int column = GetColumnFromSubItem(event.GetRowOrCol());
                      if (column >= 0)
                          HandleDividerDblClick(column);
                  });
    m_pGrid->Bind(wxEVT_GRID_COL_MOVE,
                  [this](wxGridEvent& event)
                  {
                      if (m_iDroppedOutside >= 0)
                      {
                          event.Veto();
                          return;
                      }
                      event.Skip();
                      m_pGrid->CallAfter([this] { SyncColumnOrderFromGrid(); });
                  });

    // The header's own mouse: a press ends an edit (click, drag or resize), a drag tells the
    // header's parent, a drop outside the header removes or keeps the column.
    wxWindow* labels = m_pGrid->GetGridColLabelWindow();
    labels->Bind(wxEVT_LEFT_DOWN,
                 [this](wxMouseEvent& event)
                 {
                     event.Skip();
                     m_bHeaderDragStarted = false;
                     m_iDroppedOutside = -1;
                     m_headerPress = POINT{event.GetX(), event.GetY()};
                     // The column pressed, unless the press is on a divider (a resize).
                     int x = 0;
                     int y = 0;
                     m_pGrid->CalcUnscrolledPosition(event.GetX(), 0, &x, &y);
                     const int subItem = m_pGrid->XToCol(x);
                     m_iHeaderPressColumn =
                         subItem != wxNOT_FOUND && m_pGrid->XToEdgeOfCol(x) == wxNOT_FOUND
                             ? GetColumnFromSubItem(subItem)
                             : -1;
                     if (GetEditWindow() != nullptr)
                         EndEdit(TRUE, nullptr);
                 });
    labels->Bind(wxEVT_LEFT_DCLICK,
                 [this](wxMouseEvent& event)
                 {
                     event.Skip();
                     m_bHeaderDragStarted = false;
                     m_headerPress = POINT{event.GetX(), event.GetY()};
                     int x = 0;
                     int y = 0;
                     m_pGrid->CalcUnscrolledPosition(event.GetX(), 0, &x, &y);
                     const int subItem = m_pGrid->XToCol(x);
                     m_iHeaderPressColumn =
                         subItem != wxNOT_FOUND && m_pGrid->XToEdgeOfCol(x) == wxNOT_FOUND
                             ? GetColumnFromSubItem(subItem)
                             : -1;
                 });
    labels->Bind(wxEVT_MOTION,
                 [this](wxMouseEvent& event)
                 {
                     event.Skip();
                     const int distance = std::abs(event.GetX() - int(m_headerPress.x)) +
                                          std::abs(event.GetY() - int(m_headerPress.y));
                     if (!m_bHeaderDragStarted && event.LeftIsDown() && m_iHeaderPressColumn >= 0 &&
                         distance > kDragDistance)
                     {
                         m_bHeaderDragStarted = true;
                         m_iHeaderDragSubItem = GetSubItemFromColumn(m_iHeaderPressColumn);
                         m_wndHeader.NotifyParent(HDN_BEGINDRAG, m_iHeaderPressColumn);
                     }
                 });
    labels->Bind(wxEVT_LEFT_UP,
                 [this, labels](wxMouseEvent& event)
                 {
                     event.Skip();
                     const int pressed = m_iHeaderPressColumn;
                     m_iHeaderPressColumn = -1;
                     m_bHeaderReleaseInPlace = std::abs(event.GetX() - int(m_headerPress.x)) +
                                                   std::abs(event.GetY() - int(m_headerPress.y)) <=
                                               kDragDistance;
                     m_iDroppedOutside = -1;
                     if (!m_bHeaderDragStarted)
                     {
                         if (pressed >= 0)
                             HandleHeaderClick(pressed);
                         return;
                     }
                     m_bHeaderDragStarted = false;
                     const int moving = m_iHeaderDragSubItem;
                     if (moving < 0)
                         return;
                     const wxSize size = labels->GetClientSize();
                     const bool outside = event.GetY() < 0 || event.GetY() >= size.GetHeight();
                     if (outside)
                         m_iDroppedOutside = moving;
                     const bool vetoed =
                         m_wndHeader.NotifyParent(HDN_ENDDRAG, GetColumnFromSubItem(moving)) != 0;
                     if (vetoed && m_iDroppedOutside < 0)
                         m_iDroppedOutside = moving;
                     if (outside)
                         HeaderDragEnded(moving, true);
                 });
}

void CReportCtrl::HeaderDragEnded(int iSubItem, bool outside)
{
    if (!outside || (GetGridStyle() & RVS_ALLOWCOLUMNREMOVAL) == 0)
        return;
    // Removed once the grid has finished its drag.
    m_pGrid->CallAfter(
        [this, iSubItem]
        {
            m_iDroppedOutside = -1;
            if (DeactivateSubItem(iSubItem))
            {
                _RVSUBITEM rvs{};
                GetSubItem(iSubItem, &rvs);
                NotifyView(RVN_LAYOUTCHANGED, RVI_INVALID, iSubItem, 0, POINT{0, 0}, 0, 0);
            }
        });
}

void CReportCtrl::SyncColumnOrderFromGrid()
{
    if (m_pGrid == nullptr || m_bDestroying)
        return;
    std::vector<std::pair<int, int>> shown;
    for (int column = 0; column < GetActiveSubItemCount(); ++column)
    {
        const int subItem = GetSubItemFromColumn(column);
        shown.emplace_back(m_pGrid->GetColPos(subItem), subItem);
    }
    std::sort(shown.begin(), shown.end());
    for (int target = 0; target < int(shown.size()); ++target)
    {
        const int current = GetColumnFromSubItem(shown[size_t(target)].second);
        if (current != target)
            HandleColumnMoved(current, target);
    }
    OnColumnsChanged();
}

void CReportCtrl::UpdateToolTip(POINT point)
{
    if (m_pTip == nullptr)
        return;
    if ((GetGridStyle() & RVS_EXPANDSUBITEMS) == 0 || GetEditWindow() != nullptr)
    {
        m_pTip->Hide();
        return;
    }
    _RVHITTESTINFO info{};
    info.point = point;
    HitTest(&info);
    if ((info.nFlags & RVHT_ONITEMTEXT) == 0 || info.iItem == RVI_INVALID)
    {
        m_pTip->Hide();
        m_iTipRow = RVI_INVALID;
        return;
    }
    if (info.iRow == m_iTipRow && info.iColumn == m_iTipColumn && m_pTip->IsShown())
        return;
    m_iTipRow = info.iRow;
    m_iTipColumn = info.iColumn;
    RECT text{};
    if (!GetCellPartRect(info.iItem, info.iSubItem, info.iColumn, info.rect, RVIR_TEXT, &text))
    {
        m_pTip->Hide();
        return;
    }
    UINT state = 0;
    GetItemState(info.iItem, &state, nullptr, nullptr);
    const CString shown = GetItemText(info.iItem, info.iSubItem);
    if (MeasureText(shown, (state & RVIS_BOLD) != 0) <= text.right - text.left)
    {
        m_pTip->Hide();
        return;
    }
    char buffer[256];
    GetItemText(info.iItem, info.iSubItem, buffer, int(sizeof(buffer)));
    _RVITEM rvi{};
    rvi.nMask = RVIM_TEXT;
    rvi.iItem = info.iItem;
    rvi.iSubItem = info.iSubItem;
    rvi.lpszText = buffer;
    rvi.iTextMax = int(sizeof(buffer));
    GetExpandedItemText(&rvi);
    buffer[sizeof(buffer) - 1] = '\0';
    const wxPoint screen = m_pGrid->ClientToScreen(wxPoint(text.left, info.rect.top));
    m_pTip->ShowTip(rvi.lpszText != nullptr ? rvi.lpszText : buffer, POINT{screen.x, screen.y},
                    info.rect.bottom - info.rect.top, (state & RVIS_BOLD) != 0);
}
