// CListCtrl: the list view's own behaviour kept here and shown by a wx data view control.
#include "CListCtrl.h"

#include "CDC.h"
#include "CImageList.h"
#include "GdiWx.h"
#include "WxWindowLink.h"

#include <wx/dataview.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/imaglist.h>
#include <wx/tooltip.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

IMPLEMENT_DYNAMIC(CHeaderCtrl, CWnd)
IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

namespace zr::listview
{
class ListModel;
}

struct CListCtrl::Data
{
    struct Column
    {
        int fmt = LVCFMT_LEFT;
        int cx = 0;
        std::string text;
        int image = -1;
        int headerFmt = HDF_STRING;
    };
    struct Cell
    {
        bool callback = false;
        std::string text;
        int image = -1;
    };
    struct Item
    {
        LPARAM lParam = 0;
        UINT state = 0;
        int groupId = I_GROUPIDNONE;
        std::vector<Cell> cells;
    };

    std::vector<Column> columns;
    // Physical columns in header order.
    std::vector<int> order;
    std::vector<Item> items;
    COLORREF bkColor = 0xFFFFFF;
    DWORD exStyle = 0;
    // Group view: items keep their group ids; the rows are shown in index order.
    bool groupView = false;
    HIMAGELIST imageLists[3] = {};
    wxDataViewCtrl* ctrl = nullptr;
    zr::listview::ListModel* model = nullptr;
    // While an owner-drawn row is painted: the row and its rectangle in the painting context.
    int paintRow = -1;
    RECT paintRect{};
};

namespace zr::listview
{
// The rows of the list as the data view asks for them.
class ListModel : public wxDataViewVirtualListModel
{
public:
    explicit ListModel(CListCtrl* list) : wxDataViewVirtualListModel(0), m_list(list) {}

    unsigned int GetColumnCount() const override
    {
        return static_cast<unsigned int>(m_list->GetData().columns.size());
    }
    wxString GetColumnType(unsigned int column) const override
    {
        if (IsOwnerDrawn())
            return "long";
        return IsCheckColumn(column) ? "wxDataViewCheckIconText" : "string";
    }
    void GetValueByRow(wxVariant& variant, unsigned int row, unsigned int column) const override
    {
        // The owner draws the whole row: its cells only need to know which row they show.
        if (IsOwnerDrawn())
        {
            variant = static_cast<long>(row);
            return;
        }
        const CString text =
            m_list->GetDisplayText(static_cast<int>(row), static_cast<int>(column));
        const wxString shown = wxString::FromUTF8(text.GetString());
        if (IsCheckColumn(column))
        {
            const CListCtrl::Data& data = m_list->GetData();
            const UINT check = row < data.items.size() ? (data.items[row].state >> 12) & 15 : 0;
            variant << wxDataViewCheckIconText(shown, wxBitmapBundle(),
                                               check == 2 ? wxCHK_CHECKED : wxCHK_UNCHECKED);
            return;
        }
        variant = shown;
    }
    bool SetValueByRow(const wxVariant& variant, unsigned int row, unsigned int column) override
    {
        if (!IsCheckColumn(column))
            return false;
        // A click on the check box: the list's own click handling decides which items change.
        wxRect rect = m_list->GetDataViewCtrl()->GetItemRect(GetItem(row));
        const POINT box{rect.x + 8, rect.y + rect.height / 2};
        m_list->WindowProc(WM_LBUTTONDOWN, 0, MAKELPARAM(box.x, box.y));
        RowChanged(row);
        return true;
    }
    bool GetAttrByRow(unsigned int row, unsigned int column,
                      wxDataViewItemAttr& attr) const override
    {
        const CListCtrl::Data& data = m_list->GetData();
        NMLVCUSTOMDRAW draw{};
        draw.nmcd.hdr.hwndFrom = m_list->GetSafeHwnd();
        draw.nmcd.hdr.idFrom = static_cast<UINT_PTR>(m_list->GetDlgCtrlID());
        draw.nmcd.hdr.code = NM_CUSTOMDRAW;
        draw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT | CDDS_SUBITEM;
        draw.nmcd.dwItemSpec = row;
        draw.iSubItem = static_cast<int>(column);
        draw.clrTextBk = data.bkColor;
        draw.clrText = GetSysColor(COLOR_WINDOWTEXT);
        m_list->Notify(&draw.nmcd.hdr);
        if (draw.clrTextBk == data.bkColor)
            return false;
        attr.SetBackgroundColour(zr::ToWxColour(draw.clrTextBk));
        return true;
    }

private:
    bool IsOwnerDrawn() const { return (m_list->GetStyle() & LVS_OWNERDRAWFIXED) != 0; }
    bool IsCheckColumn(unsigned int column) const
    {
        return column == 0 && (m_list->GetData().exStyle & LVS_EX_CHECKBOXES) != 0;
    }

    CListCtrl* m_list;
};

// A cell of an owner-drawn list: the owner's DrawItem paints the whole row, clipped to the cell,
// with the row placed so that this column's cell lands on the cell rectangle.
class OwnerDrawRenderer : public wxDataViewCustomRenderer
{
public:
    OwnerDrawRenderer(CListCtrl* list, int physical)
        : wxDataViewCustomRenderer("long", wxDATAVIEW_CELL_INERT), m_list(list),
          m_physical(physical)
    {
    }

    bool SetValue(const wxVariant& value) override
    {
        m_row = value.GetLong();
        return true;
    }
    bool GetValue(wxVariant& value) const override
    {
        value = m_row;
        return true;
    }
    wxSize GetSize() const override { return wxSize(20, 18); }

    bool Render(wxRect cell, wxDC* dc, int) override
    {
        CListCtrl::Data& data = m_list->GetData();
        int offset = 0;
        int width = 0;
        for (int physical : data.order)
        {
            if (physical == m_physical)
                break;
            offset += static_cast<int>(m_list->DefWindowProc(LVM_GETCOLUMNWIDTH, physical, 0));
        }
        for (int physical : data.order)
            width += static_cast<int>(m_list->DefWindowProc(LVM_GETCOLUMNWIDTH, physical, 0));
        // The data view hands the cell without its margins: the row spans the full cell height.
        data.paintRow = static_cast<int>(m_row);
        data.paintRect =
            RECT{cell.x - offset, cell.y, cell.x - offset + width, cell.y + cell.height};
        wxDCClipper clip(*dc, cell);
        CDC cdc(dc);
        DRAWITEMSTRUCT draw{};
        draw.itemID = static_cast<UINT>(m_row);
        draw.hwndItem = m_list->GetSafeHwnd();
        draw.hDC = reinterpret_cast<HDC>(&cdc);
        draw.rcItem = data.paintRect;
        if (m_list->GetItemState(static_cast<int>(m_row), LVIS_SELECTED))
            draw.itemState |= ODS_SELECTED;
        m_list->WindowProc(WM_REFLECT_BASE + WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw));
        data.paintRow = -1;
        return true;
    }

private:
    CListCtrl* m_list;
    int m_physical;
    long m_row = 0;
};

// Puts the data view's columns in step with the physical columns and their header order.
void RebuildColumns(CListCtrl* list, CListCtrl::Data& data)
{
    wxDataViewCtrl* ctrl = data.ctrl;
    if (ctrl == nullptr)
        return;
    ctrl->ClearColumns();
    for (int physical : data.order)
    {
        const CListCtrl::Data::Column& column = data.columns[physical];
        wxDataViewRenderer* renderer = nullptr;
        if (list->GetStyle() & LVS_OWNERDRAWFIXED)
            renderer = new OwnerDrawRenderer(list, physical);
        else if (physical == 0 && (data.exStyle & LVS_EX_CHECKBOXES))
            renderer = new wxDataViewCheckIconTextRenderer();
        else
            renderer = new wxDataViewTextRenderer();
        wxAlignment align = wxALIGN_LEFT;
        if ((column.fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_RIGHT)
            align = wxALIGN_RIGHT;
        else if ((column.fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_CENTER)
            align = wxALIGN_CENTER;
        int flags = wxDATAVIEW_COL_RESIZABLE | wxDATAVIEW_COL_SORTABLE;
        if (data.exStyle & LVS_EX_HEADERDRAGDROP)
            flags |= wxDATAVIEW_COL_REORDERABLE;
        auto* wxColumn = new wxDataViewColumn(wxString::FromUTF8(column.text), renderer,
                                              static_cast<unsigned int>(physical),
                                              std::max(column.cx, 0), align, flags);
        ctrl->AppendColumn(wxColumn);
        if (column.headerFmt & (HDF_SORTUP | HDF_SORTDOWN))
            wxColumn->SetSortOrder((column.headerFmt & HDF_SORTUP) != 0);
    }
}

wxDataViewColumn* ColumnOf(const CListCtrl::Data& data, int physical)
{
    if (data.ctrl == nullptr)
        return nullptr;
    for (unsigned int k = 0; k < data.ctrl->GetColumnCount(); ++k)
    {
        wxDataViewColumn* column = data.ctrl->GetColumn(k);
        if (static_cast<int>(column->GetModelColumn()) == physical)
            return column;
    }
    return nullptr;
}
} // namespace zr::listview

LRESULT CHeaderCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pList == nullptr)
        return CWnd::DefWindowProc(message, wParam, lParam);
    CListCtrl::Data& data = m_pList->GetData();
    HDITEM* item = reinterpret_cast<HDITEM*>(lParam);
    switch (message)
    {
    case HDM_GETITEMCOUNT:
        return static_cast<LRESULT>(data.columns.size());
    case HDM_GETITEM:
        if (wParam >= data.columns.size() || item == nullptr)
            return 0;
        if (item->mask & HDI_FORMAT)
            item->fmt = (data.columns[wParam].headerFmt & ~HDF_JUSTIFYMASK) |
                        (data.columns[wParam].fmt & HDF_JUSTIFYMASK);
        return 1;
    case HDM_SETITEM:
        if (wParam >= data.columns.size() || item == nullptr)
            return 0;
        if (item->mask & HDI_FORMAT)
        {
            data.columns[wParam].headerFmt = item->fmt;
            data.columns[wParam].fmt =
                (data.columns[wParam].fmt & ~LVCFMT_JUSTIFYMASK) | (item->fmt & HDF_JUSTIFYMASK);
            zr::listview::RebuildColumns(m_pList, data);
        }
        return 1;
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

CListCtrl::CListCtrl() : m_pData(std::make_unique<Data>())
{
    m_header.m_pList = this;
}

CListCtrl::~CListCtrl()
{
    zr::DetachWxWindow(this);
    m_header.DestroyWindow();
}

wxDataViewCtrl* CListCtrl::GetDataViewCtrl() const
{
    return m_pData->ctrl;
}

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (pParentWnd == nullptr || pParentWnd->m_pWxWindow == nullptr || m_pWxWindow != nullptr)
        return FALSE;
    m_dwStyle = dwStyle | LVS_REPORT;
    Data& data = *m_pData;
    data.bkColor = GetSysColor(COLOR_WINDOW);
    auto* ctrl = new wxDataViewCtrl(
        pParentWnd->m_pWxWindow, nID == 0xFFFF ? wxID_ANY : int(nID), wxPoint(rect.left, rect.top),
        wxSize(rect.right - rect.left, rect.bottom - rect.top), wxDV_MULTIPLE);
    data.ctrl = ctrl;
    data.model = new zr::listview::ListModel(this);
    ctrl->AssociateModel(data.model);
    data.model->DecRef();

    ctrl->Bind(wxEVT_DATAVIEW_COLUMN_HEADER_CLICK,
               [this](wxDataViewEvent& event)
               {
                   NMLISTVIEW click{};
                   click.hdr.hwndFrom = GetSafeHwnd();
                   click.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
                   click.hdr.code = LVN_COLUMNCLICK;
                   click.iItem = -1;
                   click.iSubItem = event.GetDataViewColumn() != nullptr
                                        ? int(event.GetDataViewColumn()->GetModelColumn())
                                        : -1;
                   Notify(&click.hdr);
                   // The owner sorts; the data view must not reorder the rows itself.
               });
    ctrl->Bind(wxEVT_DATAVIEW_COLUMN_HEADER_RIGHT_CLICK,
               [this](wxDataViewEvent&)
               {
                   const wxPoint at = wxGetMousePosition();
                   WindowProc(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_header.GetSafeHwnd()),
                              MAKELPARAM(at.x, at.y));
               });
    ctrl->Bind(wxEVT_DATAVIEW_COLUMN_REORDERED,
               [this](wxDataViewEvent& event)
               {
                   Data& state = *m_pData;
                   std::vector<int> order(state.ctrl->GetColumnCount(), -1);
                   for (unsigned int k = 0; k < state.ctrl->GetColumnCount(); ++k)
                   {
                       wxDataViewColumn* column = state.ctrl->GetColumn(k);
                       const int position = state.ctrl->GetColumnPosition(column);
                       if (position >= 0 && position < int(order.size()))
                           order[position] = int(column->GetModelColumn());
                   }
                   if (std::count(order.begin(), order.end(), -1) != 0 ||
                       event.GetDataViewColumn() == nullptr)
                       return;
                   const int moved = int(event.GetDataViewColumn()->GetModelColumn());
                   HDITEM item{};
                   item.mask = HDI_ORDER;
                   item.iOrder = int(std::find(order.begin(), order.end(), moved) - order.begin());
                   NMHEADER drag{};
                   drag.hdr.hwndFrom = m_header.GetSafeHwnd();
                   drag.hdr.idFrom = 0;
                   drag.hdr.code = HDN_ENDDRAG;
                   drag.iItem = moved;
                   drag.pitem = &item;
                   WindowProc(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&drag));
                   state.order = order;
               });
    ctrl->GetMainWindow()->Bind(wxEVT_MOTION,
                                [this](wxMouseEvent& event)
                                {
                                    event.Skip();
                                    WindowProc(WM_MOUSEMOVE, 0,
                                               MAKELPARAM(event.GetX(), event.GetY()));
                                    NMTTDISPINFO tip{};
                                    tip.hdr.hwndFrom = GetSafeHwnd();
                                    tip.hdr.code = TTN_GETDISPINFO;
                                    WindowProc(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&tip));
                                    wxWindow* main = m_pData->ctrl->GetMainWindow();
                                    if (tip.lpszText != nullptr && tip.lpszText[0] != '\0')
                                        main->SetToolTip(wxString::FromUTF8(tip.lpszText));
                                    else
                                        main->UnsetToolTip();
                                });
    ctrl->Show((dwStyle & WS_VISIBLE) != 0);
    zr::AttachWxWindow(this, ctrl);
    m_header.CreateHandle();
    return TRUE;
}

LRESULT CListCtrl::Notify(NMHDR* pHeader)
{
    LRESULT answer = 0;
    if (WindowProc(WM_REFLECT_BASE + WM_NOTIFY, reinterpret_cast<WPARAM>(&answer),
                   reinterpret_cast<LPARAM>(pHeader)) != 0)
        return answer;
    if (CWnd* parent = GetParent())
        answer = parent->SendMessage(WM_NOTIFY, GetDlgCtrlID(), reinterpret_cast<LPARAM>(pHeader));
    return answer;
}

CString CListCtrl::GetDisplayText(int nItem, int nPhysicalColumn)
{
    char buffer[1024] = {};
    LVITEM item{};
    item.mask = LVIF_TEXT;
    item.iItem = nItem;
    item.iSubItem = nPhysicalColumn;
    item.pszText = buffer;
    item.cchTextMax = sizeof buffer;
    DefWindowProc(LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item));
    return CString(item.pszText != nullptr && item.pszText != LPSTR_TEXTCALLBACK ? item.pszText
                                                                                 : "");
}

CString CListCtrl::GetDisplayedColumns() const
{
    CString shown;
    const wxDataViewCtrl* ctrl = m_pData->ctrl;
    if (ctrl == nullptr)
        return shown;
    std::vector<std::string> titles(ctrl->GetColumnCount());
    for (unsigned int k = 0; k < ctrl->GetColumnCount(); ++k)
    {
        wxDataViewColumn* column = ctrl->GetColumn(k);
        const int position = ctrl->GetColumnPosition(column);
        if (position >= 0 && position < int(titles.size()))
            titles[position] = column->GetTitle().utf8_string();
    }
    for (std::size_t k = 0; k < titles.size(); ++k)
    {
        if (k > 0)
            shown += "|";
        shown += titles[k].c_str();
    }
    return shown;
}

namespace
{
bool IsSelected(const CListCtrl::Data& data, int item)
{
    if (data.ctrl == nullptr || data.model == nullptr)
        return (data.items[item].state & LVIS_SELECTED) != 0;
    return data.ctrl->IsSelected(data.model->GetItem(static_cast<unsigned int>(item)));
}

UINT StateOf(const CListCtrl::Data& data, int item)
{
    UINT state = data.items[item].state & ~(LVIS_SELECTED | LVIS_FOCUSED);
    if (IsSelected(data, item))
        state |= LVIS_SELECTED;
    if (data.ctrl != nullptr && data.model != nullptr &&
        data.ctrl->GetCurrentItem() == data.model->GetItem(static_cast<unsigned int>(item)))
        state |= LVIS_FOCUSED;
    return state;
}

void SetState(CListCtrl::Data& data, int item, UINT state, UINT mask)
{
    data.items[item].state = (data.items[item].state & ~mask) | (state & mask);
    if (data.ctrl == nullptr || data.model == nullptr)
        return;
    const wxDataViewItem row = data.model->GetItem(static_cast<unsigned int>(item));
    if (mask & LVIS_SELECTED)
    {
        if (state & LVIS_SELECTED)
            data.ctrl->Select(row);
        else
            data.ctrl->Unselect(row);
    }
    if ((mask & LVIS_FOCUSED) && (state & LVIS_FOCUSED))
        data.ctrl->SetCurrentItem(row);
    data.model->RowChanged(static_cast<unsigned int>(item));
}
} // namespace

LRESULT CListCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    Data& data = *m_pData;
    const int count = static_cast<int>(data.items.size());
    switch (message)
    {
    case LVM_ENABLEGROUPVIEW:
    {
        // 1 when the setting changed, 0 when it was so already.
        const bool before = data.groupView;
        data.groupView = wParam != 0;
        return before != data.groupView ? 1 : 0;
    }
    case LVM_ISGROUPVIEWENABLED:
        return data.groupView ? 1 : 0;
    case WM_SETREDRAW:
        // Drawing off freezes the toolkit control once; drawing on thaws it.
        if (data.ctrl != nullptr)
        {
            if (wParam == 0 && !data.ctrl->IsFrozen())
                data.ctrl->Freeze();
            else if (wParam != 0 && data.ctrl->IsFrozen())
                data.ctrl->Thaw();
        }
        return 0;
    case LVM_GETHEADER:
        return reinterpret_cast<LRESULT>(m_header.GetSafeHwnd());
    case LVM_GETBKCOLOR:
        return data.bkColor;
    case LVM_SETBKCOLOR:
        data.bkColor = static_cast<COLORREF>(lParam);
        if (data.ctrl != nullptr)
            data.ctrl->SetBackgroundColour(zr::ToWxColour(data.bkColor));
        return 1;
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
        return data.exStyle;
    case LVM_SETEXTENDEDLISTVIEWSTYLE:
    {
        const DWORD before = data.exStyle;
        const DWORD mask = wParam != 0 ? static_cast<DWORD>(wParam) : ~0u;
        data.exStyle = (data.exStyle & ~mask) | (static_cast<DWORD>(lParam) & mask);
        if ((before ^ data.exStyle) & (LVS_EX_CHECKBOXES | LVS_EX_HEADERDRAGDROP))
            zr::listview::RebuildColumns(this, data);
        if ((data.exStyle & LVS_EX_CHECKBOXES) && !(before & LVS_EX_CHECKBOXES))
        {
            for (Data::Item& item : data.items)
            {
                if (!(item.state & LVIS_STATEIMAGEMASK))
                    item.state |= INDEXTOSTATEIMAGEMASK(1);
            }
        }
        return before;
    }
    case LVM_GETIMAGELIST:
        return wParam < 3 ? reinterpret_cast<LRESULT>(data.imageLists[wParam]) : 0;
    case LVM_SETIMAGELIST:
    {
        if (wParam >= 3)
            return 0;
        HIMAGELIST before = data.imageLists[wParam];
        data.imageLists[wParam] = reinterpret_cast<HIMAGELIST>(lParam);
        return reinterpret_cast<LRESULT>(before);
    }
    case LVM_GETSTRINGWIDTH:
    {
        const char* text = reinterpret_cast<const char*>(lParam);
        if (text == nullptr)
            return 0;
        if (data.ctrl == nullptr)
            return 0;
        return data.ctrl->GetTextExtent(wxString::FromUTF8(text)).GetWidth();
    }
    case LVM_INSERTCOLUMN:
    {
        const int p = static_cast<int>(wParam);
        const LVCOLUMN* lv = reinterpret_cast<const LVCOLUMN*>(lParam);
        if (lv == nullptr || p < 0 || p > static_cast<int>(data.columns.size()))
            return -1;
        Data::Column column;
        column.fmt = (lv->mask & LVCF_FMT) ? lv->fmt : LVCFMT_LEFT;
        column.cx = (lv->mask & LVCF_WIDTH) ? lv->cx : 80;
        if ((lv->mask & LVCF_TEXT) && lv->pszText != nullptr && lv->pszText != LPSTR_TEXTCALLBACK)
            column.text = lv->pszText;
        column.image = (lv->mask & LVCF_IMAGE) ? lv->iImage : -1;
        data.columns.insert(data.columns.begin() + p, column);
        for (Data::Item& item : data.items)
            item.cells.insert(item.cells.begin() + p, Data::Cell{});
        for (int& index : data.order)
        {
            if (index >= p)
                ++index;
        }
        const int at = (lv->mask & LVCF_ORDER)
                           ? std::clamp<int>(lv->iOrder, 0, static_cast<int>(data.order.size()))
                           : p;
        data.order.insert(data.order.begin() + at, p);
        zr::listview::RebuildColumns(this, data);
        if (data.model != nullptr)
            data.model->Reset(static_cast<unsigned int>(count));
        return p;
    }
    case LVM_DELETECOLUMN:
    {
        const int p = static_cast<int>(wParam);
        if (p < 0 || p >= static_cast<int>(data.columns.size()))
            return 0;
        data.columns.erase(data.columns.begin() + p);
        for (Data::Item& item : data.items)
            item.cells.erase(item.cells.begin() + p);
        data.order.erase(std::find(data.order.begin(), data.order.end(), p));
        for (int& index : data.order)
        {
            if (index > p)
                --index;
        }
        zr::listview::RebuildColumns(this, data);
        if (data.model != nullptr)
            data.model->Reset(static_cast<unsigned int>(count));
        return 1;
    }
    case LVM_GETCOLUMN:
    case LVM_SETCOLUMN:
    {
        LVCOLUMN* lv = reinterpret_cast<LVCOLUMN*>(lParam);
        if (lv == nullptr || wParam >= data.columns.size())
            return 0;
        Data::Column& column = data.columns[wParam];
        if (message == LVM_SETCOLUMN)
        {
            if (lv->mask & LVCF_FMT)
                column.fmt = lv->fmt;
            if (lv->mask & LVCF_WIDTH)
                column.cx = lv->cx;
            if ((lv->mask & LVCF_TEXT) && lv->pszText != nullptr &&
                lv->pszText != LPSTR_TEXTCALLBACK)
                column.text = lv->pszText;
            if (lv->mask & LVCF_IMAGE)
                column.image = lv->iImage;
            zr::listview::RebuildColumns(this, data);
            return 1;
        }
        if (lv->mask & LVCF_FMT)
            lv->fmt = column.fmt;
        if (lv->mask & LVCF_WIDTH)
            lv->cx = static_cast<int>(DefWindowProc(LVM_GETCOLUMNWIDTH, wParam, 0));
        if ((lv->mask & LVCF_TEXT) && lv->pszText != nullptr && lv->cchTextMax > 0)
        {
            const std::size_t length =
                std::min<std::size_t>(column.text.size(), std::size_t(lv->cchTextMax - 1));
            std::memcpy(lv->pszText, column.text.data(), length);
            lv->pszText[length] = '\0';
        }
        if (lv->mask & LVCF_IMAGE)
            lv->iImage = column.image;
        if (lv->mask & LVCF_ORDER)
            lv->iOrder = static_cast<int>(
                std::find(data.order.begin(), data.order.end(), int(wParam)) - data.order.begin());
        if (lv->mask & LVCF_SUBITEM)
            lv->iSubItem = static_cast<int>(wParam);
        return 1;
    }
    case LVM_GETCOLUMNWIDTH:
    {
        if (wParam >= data.columns.size())
            return 0;
        // The user may have dragged the divider: the data view knows the width.
        // (A column not laid out yet answers 0: the width set last holds then.)
        if (wxDataViewColumn* column = zr::listview::ColumnOf(data, static_cast<int>(wParam)))
        {
            if (column->GetWidth() > 0)
                data.columns[wParam].cx = column->GetWidth();
        }
        return data.columns[wParam].cx;
    }
    case LVM_SETCOLUMNWIDTH:
    {
        if (wParam >= data.columns.size())
            return 0;
        int width = static_cast<int>(lParam);
        if (width == LVSCW_AUTOSIZE_USEHEADER)
        {
            // The header's text with the text margins; nothing for an empty header.
            const std::string& title = data.columns[wParam].text;
            width = title.empty() ? 0
                                  : static_cast<int>(DefWindowProc(
                                        LVM_GETSTRINGWIDTH, 0,
                                        reinterpret_cast<LPARAM>(title.c_str()))) +
                                        12;
        }
        else if (width < 0)
        {
            // Auto size: the widest shown text of the column with the text margins; nothing
            // for a list without rows.
            width = 0;
            for (int i = 0; i < count; ++i)
                width = std::max<int>(
                    width,
                    static_cast<int>(DefWindowProc(
                        LVM_GETSTRINGWIDTH, 0,
                        reinterpret_cast<LPARAM>(GetDisplayText(i, int(wParam)).GetString()))));
            if (count > 0)
                width += 12;
        }
        data.columns[wParam].cx = width;
        if (wxDataViewColumn* column = zr::listview::ColumnOf(data, static_cast<int>(wParam)))
            column->SetWidth(width);
        return 1;
    }
    case LVM_GETCOLUMNORDERARRAY:
    {
        int* array = reinterpret_cast<int*>(lParam);
        if (array == nullptr || wParam != data.order.size())
            return 0;
        std::copy(data.order.begin(), data.order.end(), array);
        return 1;
    }
    case LVM_SETCOLUMNORDERARRAY:
    {
        const int* array = reinterpret_cast<const int*>(lParam);
        if (array == nullptr || wParam != data.order.size())
            return 0;
        std::vector<int> order(array, array + wParam);
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        for (std::size_t k = 0; k < sorted.size(); ++k)
        {
            if (sorted[k] != static_cast<int>(k))
                return 0;
        }
        data.order = order;
        zr::listview::RebuildColumns(this, data);
        return 1;
    }
    case LVM_GETITEMCOUNT:
        return count;
    case LVM_INSERTITEM:
    {
        const LVITEM* lv = reinterpret_cast<const LVITEM*>(lParam);
        if (lv == nullptr || lv->iItem < 0)
            return -1;
        Data::Item item;
        item.cells.resize(data.columns.size());
        item.lParam = (lv->mask & LVIF_PARAM) ? lv->lParam : 0;
        if (lv->mask & LVIF_GROUPID)
            item.groupId = lv->iGroupId;
        if (lv->mask & LVIF_STATE)
            item.state = lv->state & lv->stateMask & ~(LVIS_SELECTED | LVIS_FOCUSED);
        if ((data.exStyle & LVS_EX_CHECKBOXES) && !(item.state & LVIS_STATEIMAGEMASK))
            item.state |= INDEXTOSTATEIMAGEMASK(1);
        if (!item.cells.empty())
        {
            if (lv->mask & LVIF_TEXT)
            {
                item.cells[0].callback = lv->pszText == LPSTR_TEXTCALLBACK;
                if (!item.cells[0].callback && lv->pszText != nullptr)
                    item.cells[0].text = lv->pszText;
            }
            if (lv->mask & LVIF_IMAGE)
                item.cells[0].image = lv->iImage;
        }
        const int at = std::min(lv->iItem, count);
        data.items.insert(data.items.begin() + at, std::move(item));
        if (data.model != nullptr)
            data.model->RowInserted(static_cast<unsigned int>(at));
        if ((lv->mask & LVIF_STATE) && (lv->stateMask & (LVIS_SELECTED | LVIS_FOCUSED)))
            SetState(data, at, lv->state, lv->stateMask & (LVIS_SELECTED | LVIS_FOCUSED));
        return at;
    }
    case LVM_SETITEM:
    {
        const LVITEM* lv = reinterpret_cast<const LVITEM*>(lParam);
        if (lv == nullptr || lv->iItem < 0 || lv->iItem >= count || lv->iSubItem < 0 ||
            lv->iSubItem >= static_cast<int>(data.columns.size()))
            return 0;
        Data::Item& item = data.items[lv->iItem];
        Data::Cell& cell = item.cells[lv->iSubItem];
        if (lv->mask & LVIF_TEXT)
        {
            cell.callback = lv->pszText == LPSTR_TEXTCALLBACK;
            cell.text = cell.callback || lv->pszText == nullptr ? "" : lv->pszText;
        }
        if (lv->mask & LVIF_IMAGE)
            cell.image = lv->iImage;
        if (lv->mask & LVIF_PARAM)
            item.lParam = lv->lParam;
        if (lv->mask & LVIF_GROUPID)
            item.groupId = lv->iGroupId;
        if (lv->mask & LVIF_STATE)
            SetState(data, lv->iItem, lv->state, lv->stateMask);
        else if (data.model != nullptr)
            data.model->RowChanged(static_cast<unsigned int>(lv->iItem));
        return 1;
    }
    case LVM_GETITEM:
    case LVM_GETITEMTEXT:
    {
        LVITEM* lv = reinterpret_cast<LVITEM*>(lParam);
        if (lv == nullptr)
            return 0;
        if (message == LVM_GETITEMTEXT)
        {
            lv->iItem = static_cast<int>(wParam);
            lv->mask = LVIF_TEXT;
        }
        if (lv->iItem < 0 || lv->iItem >= count || lv->iSubItem < 0 ||
            lv->iSubItem >= static_cast<int>(data.columns.size()))
            return 0;
        const Data::Item& item = data.items[lv->iItem];
        const Data::Cell& cell = item.cells[lv->iSubItem];
        if (lv->mask & LVIF_PARAM)
            lv->lParam = item.lParam;
        if (lv->mask & LVIF_STATE)
            lv->state = StateOf(data, lv->iItem) & lv->stateMask;
        if (lv->mask & LVIF_IMAGE)
            lv->iImage = cell.image;
        if (lv->mask & LVIF_INDENT)
            lv->iIndent = 0;
        if (lv->mask & LVIF_GROUPID)
            lv->iGroupId = item.groupId;
        if ((lv->mask & LVIF_TEXT) && lv->pszText != nullptr && lv->cchTextMax > 0)
        {
            lv->pszText[0] = '\0';
            if (!cell.callback)
            {
                // Cut at a character boundary.
                std::size_t length =
                    std::min<std::size_t>(cell.text.size(), std::size_t(lv->cchTextMax - 1));
                while (length > 0 && length < cell.text.size() &&
                       (static_cast<unsigned char>(cell.text[length]) & 0xC0) == 0x80)
                    --length;
                std::memcpy(lv->pszText, cell.text.data(), length);
                lv->pszText[length] = '\0';
            }
            else
            {
                NMLVDISPINFO info{};
                info.hdr.hwndFrom = GetSafeHwnd();
                info.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
                info.hdr.code = LVN_GETDISPINFO;
                info.item.mask = LVIF_TEXT;
                info.item.iItem = lv->iItem;
                info.item.iSubItem = lv->iSubItem;
                info.item.pszText = lv->pszText;
                info.item.cchTextMax = lv->cchTextMax;
                info.item.lParam = item.lParam;
                Notify(&info.hdr);
                if (info.item.pszText != lv->pszText && info.item.pszText != nullptr &&
                    info.item.pszText != LPSTR_TEXTCALLBACK)
                {
                    std::strncpy(lv->pszText, info.item.pszText, std::size_t(lv->cchTextMax - 1));
                    lv->pszText[lv->cchTextMax - 1] = '\0';
                }
            }
        }
        return message == LVM_GETITEMTEXT && lv->pszText != nullptr
                   ? static_cast<LRESULT>(std::strlen(lv->pszText))
                   : 1;
    }
    case LVM_SETITEMTEXT:
    {
        // One cell's text (LPSTR_TEXTCALLBACK: asked for when shown).
        const LVITEM* lv = reinterpret_cast<const LVITEM*>(lParam);
        const int row = static_cast<int>(wParam);
        if (lv == nullptr || row < 0 || row >= count || lv->iSubItem < 0 ||
            lv->iSubItem >= static_cast<int>(data.columns.size()))
            return 0;
        Data::Cell& cell = data.items[row].cells[lv->iSubItem];
        cell.callback = lv->pszText == LPSTR_TEXTCALLBACK;
        cell.text = cell.callback || lv->pszText == nullptr ? "" : lv->pszText;
        if (data.model != nullptr)
            data.model->RowChanged(static_cast<unsigned int>(row));
        return 1;
    }
    case LVM_FINDITEM:
    {
        // By lParam or by label text (whole or, with LVFI_PARTIAL, its start; no regard to
        // case), after the item wParam; LVFI_WRAP goes on from the top.
        const LVFINDINFO* find = reinterpret_cast<const LVFINDINFO*>(lParam);
        if (find == nullptr)
            return -1;
        const auto matches = [&](int i)
        {
            if (find->flags & LVFI_PARAM)
                return data.items[i].lParam == find->lParam;
            if (!(find->flags & (LVFI_STRING | LVFI_PARTIAL)) || find->psz == nullptr ||
                data.items[i].cells.empty())
                return false;
            const CString label(data.items[i].cells[0].text.c_str());
            if (find->flags & LVFI_PARTIAL)
                return label.Left(static_cast<int>(std::strlen(find->psz)))
                           .CompareNoCase(find->psz) == 0;
            return label.CompareNoCase(find->psz) == 0;
        };
        const int start = static_cast<int>(static_cast<INT_PTR>(wParam));
        for (int i = std::max(start + 1, 0); i < count; ++i)
        {
            if (matches(i))
                return i;
        }
        if (find->flags & LVFI_WRAP)
        {
            for (int i = 0; i <= start && i < count; ++i)
            {
                if (matches(i))
                    return i;
            }
        }
        return -1;
    }
    case LVM_DELETEITEM:
        if (static_cast<int>(wParam) < 0 || static_cast<int>(wParam) >= count)
            return 0;
        data.items.erase(data.items.begin() + static_cast<int>(wParam));
        if (data.model != nullptr)
            data.model->RowDeleted(static_cast<unsigned int>(wParam));
        return 1;
    case LVM_DELETEALLITEMS:
        data.items.clear();
        if (data.model != nullptr)
            data.model->Reset(0);
        return 1;
    case LVM_GETITEMSTATE:
        return static_cast<int>(wParam) >= 0 && static_cast<int>(wParam) < count
                   ? StateOf(data, static_cast<int>(wParam)) & static_cast<UINT>(lParam)
                   : 0;
    case LVM_SETITEMSTATE:
    {
        const LVITEM* lv = reinterpret_cast<const LVITEM*>(lParam);
        if (lv == nullptr)
            return 0;
        const int item = static_cast<int>(static_cast<INT_PTR>(wParam));
        for (int i = 0; i < count; ++i)
        {
            if (item == -1 || i == item)
                SetState(data, i, lv->state, lv->stateMask);
        }
        return 1;
    }
    case LVM_GETNEXTITEM:
    {
        for (int i = static_cast<int>(static_cast<INT_PTR>(wParam)) + 1; i < count; ++i)
        {
            if (lParam == LVNI_ALL || (StateOf(data, i) & static_cast<UINT>(lParam)))
                return i;
        }
        return -1;
    }
    case LVM_GETSELECTEDCOUNT:
    {
        int selected = 0;
        for (int i = 0; i < count; ++i)
            selected += IsSelected(data, i) ? 1 : 0;
        return selected;
    }
    case LVM_SORTITEMS:
    {
        PFNLVCOMPARE compare = reinterpret_cast<PFNLVCOMPARE>(lParam);
        if (compare == nullptr)
            return 0;
        std::stable_sort(data.items.begin(), data.items.end(),
                         [&](const Data::Item& a, const Data::Item& b)
                         { return compare(a.lParam, b.lParam, static_cast<LPARAM>(wParam)) < 0; });
        if (data.model != nullptr)
            data.model->Reset(static_cast<unsigned int>(count));
        return 1;
    }
    case LVM_REDRAWITEMS:
        if (data.model != nullptr)
        {
            for (int i = std::max<int>(int(wParam), 0); i <= int(lParam) && i < count; ++i)
                data.model->RowChanged(static_cast<unsigned int>(i));
        }
        return 1;
    case LVM_ENSUREVISIBLE:
        if (data.ctrl != nullptr && data.model != nullptr && int(wParam) >= 0 &&
            int(wParam) < count)
            data.ctrl->EnsureVisible(data.model->GetItem(static_cast<unsigned int>(wParam)));
        return 1;
    case LVM_GETITEMRECT:
    case LVM_GETSUBITEMRECT:
    {
        RECT* rect = reinterpret_cast<RECT*>(lParam);
        if (rect == nullptr || data.ctrl == nullptr || int(wParam) < 0 || int(wParam) >= count)
            return 0;
        const int physical = message == LVM_GETSUBITEMRECT ? rect->top : 0;
        const int code = rect->left;
        wxRect row = data.ctrl->GetItemRect(data.model->GetItem(static_cast<unsigned int>(wParam)));
        if (int(wParam) == data.paintRow)
            row = wxRect(data.paintRect.left, data.paintRect.top,
                         data.paintRect.right - data.paintRect.left,
                         data.paintRect.bottom - data.paintRect.top);
        if (row.IsEmpty())
            return 0;
        // Cells lie side by side in header order from the row's left edge.
        int x = row.x;
        int left = x;
        int width = 0;
        for (int p : data.order)
        {
            const int w = static_cast<int>(DefWindowProc(LVM_GETCOLUMNWIDTH, p, 0));
            if (p == physical)
            {
                left = x;
                width = w;
            }
            x += w;
        }
        if (code == LVIR_BOUNDS && (message == LVM_GETITEMRECT || physical == 0))
        {
            *rect = RECT{row.x, row.y, x, row.y + row.height};
            return 1;
        }
        int stateWidth = 0;
        int iconWidth = 0;
        ImageList_GetIconSize(data.imageLists[LVSIL_STATE], &stateWidth, nullptr);
        ImageList_GetIconSize(data.imageLists[LVSIL_SMALL], &iconWidth, nullptr);
        if (stateWidth == 0 && (data.exStyle & LVS_EX_CHECKBOXES))
            stateWidth = 16;
        const int iconLeft = physical == 0 ? left + (stateWidth > 0 ? 4 + stateWidth : 0) : left;
        const int iconRight = iconLeft + (physical == 0 ? iconWidth : 0);
        if (code == LVIR_ICON)
            *rect = RECT{iconLeft, row.y, iconRight, row.y + row.height};
        else if (code == LVIR_LABEL)
            *rect = RECT{iconRight, row.y, left + width, row.y + row.height};
        else
            *rect = RECT{left, row.y, left + width, row.y + row.height};
        return 1;
    }
    case LVM_GETTOPINDEX:
    {
        if (data.ctrl == nullptr || data.model == nullptr || count == 0)
            return 0;
        const wxDataViewItem top = data.ctrl->GetTopItem();
        return top.IsOk() ? LRESULT(data.model->GetRow(top)) : 0;
    }
    case LVM_GETCOUNTPERPAGE:
        return data.ctrl != nullptr ? std::max(data.ctrl->GetCountPerPage(), 0) : 0;
    case LVM_CREATEDRAGIMAGE:
    {
        if (int(wParam) < 0 || int(wParam) >= count)
            return 0;
        RECT bounds{LVIR_BOUNDS, 0, 0, 0};
        RECT icon{LVIR_ICON, 0, 0, 0};
        RECT label{LVIR_LABEL, 0, 0, 0};
        if (DefWindowProc(LVM_GETITEMRECT, wParam, reinterpret_cast<LPARAM>(&bounds)) == 0)
            return 0;
        DefWindowProc(LVM_GETITEMRECT, wParam, reinterpret_cast<LPARAM>(&icon));
        DefWindowProc(LVM_GETITEMRECT, wParam, reinterpret_cast<LPARAM>(&label));
        const int width = bounds.right - bounds.left;
        const int height = bounds.bottom - bounds.top;
        if (width <= 0 || height <= 0)
            return 0;
        wxBitmap picture(width, height, 24);
        {
            wxMemoryDC dc(picture);
            dc.SetBackground(wxBrush(zr::ToWxColour(GetSysColor(COLOR_WINDOW))));
            dc.Clear();
            LVITEM item{};
            item.mask = LVIF_IMAGE;
            item.iItem = int(wParam);
            DefWindowProc(LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item));
            CImageList* small = CImageList::FromHandle(data.imageLists[LVSIL_SMALL]);
            if (small != nullptr && small->GetWxImageList() != nullptr && item.iImage >= 0 &&
                item.iImage < small->GetImageCount())
                dc.DrawBitmap(small->GetWxImageList()->GetBitmap(item.iImage),
                              icon.left - bounds.left, icon.top - bounds.top, true);
            dc.SetTextForeground(zr::ToWxColour(GetSysColor(COLOR_WINDOWTEXT)));
            const wxString text = wxString::FromUTF8(GetDisplayText(int(wParam), 0).GetString());
            const int textHeight = dc.GetTextExtent(text).GetHeight();
            dc.SetClippingRegion(label.left - bounds.left, 0, label.right - label.left, height);
            dc.DrawText(text, label.left - bounds.left + 2, (height - textHeight) / 2);
        }
        auto* list = new CImageList;
        list->Create(width, height, ILC_COLOR24, 0, 1);
        list->GetWxImageList()->Add(picture);
        if (POINT* corner = reinterpret_cast<POINT*>(lParam))
            *corner = POINT{bounds.left, bounds.top};
        return reinterpret_cast<LRESULT>(list);
    }
    case LVM_HITTEST:
    case LVM_SUBITEMHITTEST:
    {
        LVHITTESTINFO* info = reinterpret_cast<LVHITTESTINFO*>(lParam);
        if (info == nullptr)
            return -1;
        info->iItem = -1;
        info->iSubItem = 0;
        info->flags = LVHT_NOWHERE;
        if (data.ctrl == nullptr)
            return -1;
        wxDataViewItem item;
        wxDataViewColumn* column = nullptr;
        data.ctrl->HitTest(wxPoint(info->pt.x, info->pt.y), item, column);
        if (!item.IsOk())
            return -1;
        info->iItem = static_cast<int>(data.model->GetRow(item));
        info->iSubItem = column != nullptr ? static_cast<int>(column->GetModelColumn()) : 0;
        info->flags = LVHT_ONITEM;
        return info->iItem;
    }
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

int CListCtrl::InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat, int nWidth)
{
    LVCOLUMN column{};
    column.mask = LVCF_TEXT | LVCF_FMT | (nWidth >= 0 ? LVCF_WIDTH : 0u);
    column.pszText = const_cast<char*>(lpszColumnHeading);
    column.fmt = nFormat;
    column.cx = nWidth;
    return static_cast<int>(
        WindowProc(LVM_INSERTCOLUMN, static_cast<WPARAM>(nCol), reinterpret_cast<LPARAM>(&column)));
}

BOOL CListCtrl::DeleteColumn(int nCol)
{
    return static_cast<BOOL>(WindowProc(LVM_DELETECOLUMN, static_cast<WPARAM>(nCol), 0));
}

CImageList* CListCtrl::SetImageList(CImageList* pImageList, int nImageListType)
{
    const HIMAGELIST handle = pImageList != nullptr ? pImageList->GetSafeHandle() : nullptr;
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(WindowProc(
        LVM_SETIMAGELIST, WPARAM(nImageListType), reinterpret_cast<LPARAM>(handle))));
}

CImageList* CListCtrl::CreateDragImage(int nItem, POINT* lpPoint)
{
    return reinterpret_cast<CImageList*>(
        WindowProc(LVM_CREATEDRAGIMAGE, WPARAM(nItem), reinterpret_cast<LPARAM>(lpPoint)));
}

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem, LPARAM lParam)
{
    LVITEM item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = nItem;
    item.pszText = const_cast<char*>(lpszItem);
    item.lParam = lParam;
    return static_cast<int>(WindowProc(LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item)));
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText)
{
    LVITEM item{};
    item.iSubItem = nSubItem;
    item.pszText = const_cast<char*>(lpszText);
    return static_cast<BOOL>(
        WindowProc(LVM_SETITEMTEXT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)));
}

CString CListCtrl::GetItemText(int nItem, int nSubItem)
{
    // Grows the buffer until the text fits.
    for (int size = 256;; size *= 2)
    {
        CString text;
        LVITEM item{};
        item.iSubItem = nSubItem;
        item.cchTextMax = size;
        item.pszText = text.GetBuffer(size);
        item.pszText[0] = '\0';
        const int length = static_cast<int>(WindowProc(LVM_GETITEMTEXT, static_cast<WPARAM>(nItem),
                                                       reinterpret_cast<LPARAM>(&item)));
        text.ReleaseBuffer();
        if (length < size - 1 || size >= (1 << 20))
            return text;
    }
}

int CListCtrl::GetItemCount()
{
    return static_cast<int>(WindowProc(LVM_GETITEMCOUNT, 0, 0));
}

BOOL CListCtrl::DeleteAllItems()
{
    return static_cast<BOOL>(WindowProc(LVM_DELETEALLITEMS, 0, 0));
}

DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle)
{
    return static_cast<DWORD>(WindowProc(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, dwNewStyle));
}

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask)
{
    LVITEM item{};
    item.state = nState;
    item.stateMask = nMask;
    return static_cast<BOOL>(
        WindowProc(LVM_SETITEMSTATE, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)));
}

UINT CListCtrl::GetItemState(int nItem, UINT nMask)
{
    return static_cast<UINT>(WindowProc(LVM_GETITEMSTATE, static_cast<WPARAM>(nItem), nMask));
}
