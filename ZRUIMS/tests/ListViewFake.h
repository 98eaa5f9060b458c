// Test helper: a list window whose default handling is a recording fake of the list view
// (physical columns, header order, items with cells and states), with the engine mixed in.
#pragma once

#include "CWnd.h"
#include "GuiTypes.h"
#include "ZRListBase.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace zr::test
{
// The header: item formats per physical column, as the engine's arrows set them.
class FakeHeader : public CWnd
{
public:
    std::vector<int> formats;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        HDITEM* item = reinterpret_cast<HDITEM*>(lParam);
        const std::size_t index = wParam;
        if (message == HDM_GETITEM && index < formats.size())
        {
            item->fmt = formats[index];
            return 1;
        }
        if (message == HDM_SETITEM && index < formats.size())
        {
            if (item->mask & HDI_FORMAT)
                formats[index] = item->fmt;
            return 1;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Rows are 20 pixels high from y = 0; columns lie side by side in header order from x = 0.
// Texts given as the callback are asked for with LVN_GETDISPINFO through the window's own
// WindowProc, as the list view asks its parent and the parent reflects it.
class FakeList : public CWnd, public ZRListBase
{
public:
    // The list's command handling, not the window's routing.
    using ZRListBase::OnCommand;

    struct Column
    {
        int fmt = 0;
        int cx = 0;
        std::string text;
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
        std::vector<Cell> cells;
    };

    std::vector<Column> columns;
    std::vector<int> order;
    std::vector<Item> items;
    std::vector<UINT> calls;
    COLORREF bkColor = RGB(255, 255, 255);
    DWORD exStyle = 0;
    FakeHeader header;
    static const int kRowHeight = 20;
    static const int kCharWidth = 7;

    explicit FakeList(DWORD style = LVS_REPORT)
    {
        m_dwStyle = style;
        m_pWnd = this;
        CreateHandle();
        header.CreateHandle();
    }
    ~FakeList() override
    {
        OnDeleteAllItems(0, 0);
        header.DestroyWindow();
        DestroyWindow();
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        LRESULT result = 0;
        if (HandleListMessage(message, wParam, lParam, &result))
            return result;
        return DefWindowProc(message, wParam, lParam);
    }

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return WindowProc(message, wParam, lParam);
    }
    template <class T> LRESULT Send(UINT message, WPARAM wParam, T* record)
    {
        return WindowProc(message, wParam, reinterpret_cast<LPARAM>(record));
    }

    // The application's side.
    int InsertColumn(int column, const char* text, int width, int fmt = LVCFMT_LEFT)
    {
        LVCOLUMN lv{};
        lv.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        lv.pszText = const_cast<char*>(text);
        lv.cx = width;
        lv.fmt = fmt;
        return static_cast<int>(Send(LVM_INSERTCOLUMN, column, &lv));
    }
    int InsertItem(int item, const char* text, LPARAM data)
    {
        LVITEM lv{};
        lv.mask = LVIF_TEXT | LVIF_PARAM;
        lv.iItem = item;
        lv.pszText = const_cast<char*>(text);
        lv.lParam = data;
        return static_cast<int>(Send(LVM_INSERTITEM, 0, &lv));
    }
    BOOL SetItemText(int item, int column, const char* text)
    {
        LVITEM lv{};
        lv.iSubItem = column;
        lv.pszText = const_cast<char*>(text);
        return static_cast<BOOL>(Send(LVM_SETITEMTEXT, item, &lv));
    }
    std::string ItemText(int item, int column, int bufferSize = 256)
    {
        std::vector<char> buffer(bufferSize + 1, 'x');
        LVITEM lv{};
        lv.mask = LVIF_TEXT;
        lv.iItem = item;
        lv.iSubItem = column;
        lv.pszText = buffer.data();
        lv.cchTextMax = bufferSize;
        Send(LVM_GETITEM, 0, &lv);
        return lv.pszText;
    }
    // What the control shows in a physical cell (callbacks resolved).
    std::string Shown(int item, int physical)
    {
        char buffer[256] = {};
        LVITEM lv{};
        lv.mask = LVIF_TEXT;
        lv.iItem = item;
        lv.iSubItem = physical;
        lv.pszText = buffer;
        lv.cchTextMax = sizeof buffer;
        DefWindowProc(LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&lv));
        return buffer;
    }
    // Physical column texts in header order.
    std::vector<std::string> HeaderTexts() const
    {
        std::vector<std::string> texts;
        for (int p : order)
            texts.push_back(columns[p].text);
        return texts;
    }
    void Select(int item, bool selected)
    {
        items[item].state =
            selected ? items[item].state | LVIS_SELECTED : items[item].state & ~LVIS_SELECTED;
    }
    int CheckState(int item) const { return (items[item].state >> 12) & 15; }
    POINT CellPoint(int item, int physical, int dx)
    {
        int x = 0;
        for (int p : order)
        {
            if (p == physical)
                break;
            x += columns[p].cx;
        }
        return POINT{x + dx, item * kRowHeight + kRowHeight / 2};
    }

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        calls.push_back(message);
        switch (message)
        {
        case LVM_GETHEADER:
            return reinterpret_cast<LRESULT>(header.GetSafeHwnd());
        case LVM_GETBKCOLOR:
            return bkColor;
        case LVM_SETBKCOLOR:
            bkColor = static_cast<COLORREF>(lParam);
            return 1;
        case LVM_SETEXTENDEDLISTVIEWSTYLE:
            exStyle = static_cast<DWORD>(lParam);
            return 0;
        case LVM_GETIMAGELIST:
            return 0;
        case LVM_GETSTRINGWIDTH:
            return kCharWidth * static_cast<LRESULT>(std::strlen(reinterpret_cast<LPCSTR>(lParam)));
        case LVM_INSERTCOLUMN:
            return InsertPhysical(static_cast<int>(wParam), reinterpret_cast<LVCOLUMN*>(lParam));
        case LVM_DELETECOLUMN:
            return DeletePhysical(static_cast<int>(wParam));
        case LVM_GETCOLUMN:
        case LVM_SETCOLUMN:
        {
            const std::size_t p = wParam;
            LVCOLUMN* lv = reinterpret_cast<LVCOLUMN*>(lParam);
            if (p >= columns.size())
                return 0;
            Column& column = columns[p];
            if (message == LVM_SETCOLUMN)
            {
                if (lv->mask & LVCF_FMT)
                    column.fmt = lv->fmt;
                if (lv->mask & LVCF_WIDTH)
                    column.cx = lv->cx;
                if (lv->mask & LVCF_TEXT)
                    column.text = lv->pszText;
                return 1;
            }
            if (lv->mask & LVCF_FMT)
                lv->fmt = column.fmt;
            if (lv->mask & LVCF_WIDTH)
                lv->cx = column.cx;
            if (lv->mask & LVCF_TEXT)
                zr::CopyTextCut(lv->pszText, lv->cchTextMax, column.text.c_str());
            if (lv->mask & LVCF_ORDER)
                lv->iOrder =
                    static_cast<int>(std::find(order.begin(), order.end(), int(p)) - order.begin());
            return 1;
        }
        case LVM_GETCOLUMNWIDTH:
            return wParam < columns.size() ? columns[wParam].cx : 0;
        case LVM_SETCOLUMNWIDTH:
            if (wParam >= columns.size())
                return 0;
            columns[wParam].cx = lParam == LVSCW_AUTOSIZE ? 99 : static_cast<int>(lParam);
            return 1;
        case LVM_GETCOLUMNORDERARRAY:
        {
            int* array = reinterpret_cast<int*>(lParam);
            if (wParam != order.size())
                return 0;
            std::copy(order.begin(), order.end(), array);
            return 1;
        }
        case LVM_SETCOLUMNORDERARRAY:
        {
            const int* array = reinterpret_cast<const int*>(lParam);
            if (wParam != order.size())
                return 0;
            order.assign(array, array + wParam);
            return 1;
        }
        case LVM_GETITEMCOUNT:
            return static_cast<LRESULT>(items.size());
        case LVM_INSERTITEM:
        {
            const LVITEM* lv = reinterpret_cast<const LVITEM*>(lParam);
            Item item;
            item.cells.resize(columns.size());
            item.lParam = lv->lParam;
            if (lv->mask & LVIF_STATE)
                item.state = lv->state & lv->stateMask;
            if (!item.cells.empty() && (lv->mask & LVIF_TEXT))
                StoreText(item.cells[0], lv->pszText);
            const int at = std::min<int>(lv->iItem, static_cast<int>(items.size()));
            items.insert(items.begin() + at, item);
            return at;
        }
        case LVM_SETITEM:
        {
            const LVITEM* lv = reinterpret_cast<const LVITEM*>(lParam);
            if (lv->iItem < 0 || lv->iItem >= static_cast<int>(items.size()) ||
                lv->iSubItem >= static_cast<int>(columns.size()))
                return 0;
            Item& item = items[lv->iItem];
            Cell& cell = item.cells[lv->iSubItem];
            if (lv->mask & LVIF_TEXT)
                StoreText(cell, lv->pszText);
            if (lv->mask & LVIF_IMAGE)
                cell.image = lv->iImage;
            if (lv->mask & LVIF_STATE)
                item.state = (item.state & ~lv->stateMask) | (lv->state & lv->stateMask);
            if (lv->mask & LVIF_PARAM)
                item.lParam = lv->lParam;
            return 1;
        }
        case LVM_GETITEM:
            return GetPhysical(reinterpret_cast<LVITEM*>(lParam));
        case LVM_GETITEMTEXT:
        {
            LVITEM* lv = reinterpret_cast<LVITEM*>(lParam);
            lv->iItem = static_cast<int>(wParam);
            lv->mask = LVIF_TEXT;
            GetPhysical(lv);
            return static_cast<LRESULT>(std::strlen(lv->pszText));
        }
        case LVM_DELETEITEM:
            if (wParam >= items.size())
                return 0;
            items.erase(items.begin() + wParam);
            return 1;
        case LVM_DELETEALLITEMS:
            items.clear();
            return 1;
        case LVM_GETITEMSTATE:
            return wParam < items.size() ? items[wParam].state & static_cast<UINT>(lParam) : 0;
        case LVM_SETITEMSTATE:
        {
            const LVITEM* lv = reinterpret_cast<const LVITEM*>(lParam);
            for (std::size_t i = 0; i < items.size(); ++i)
            {
                if (static_cast<int>(wParam) == -1 || i == wParam)
                    items[i].state =
                        (items[i].state & ~lv->stateMask) | (lv->state & lv->stateMask);
            }
            return 1;
        }
        case LVM_GETNEXTITEM:
        {
            for (int i = static_cast<int>(wParam) + 1; i < static_cast<int>(items.size()); ++i)
            {
                if (lParam == LVNI_ALL || (items[i].state & static_cast<UINT>(lParam)))
                    return i;
            }
            return -1;
        }
        case LVM_SORTITEMS:
        {
            PFNLVCOMPARE compare = reinterpret_cast<PFNLVCOMPARE>(lParam);
            std::stable_sort(items.begin(), items.end(),
                             [&](const Item& a, const Item& b)
                             { return compare(a.lParam, b.lParam, wParam) < 0; });
            return 1;
        }
        case LVM_GETITEMRECT:
        {
            RECT* rect = reinterpret_cast<RECT*>(lParam);
            if (wParam >= items.size())
                return 0;
            int width = 0;
            for (const Column& column : columns)
                width += column.cx;
            const LONG top = static_cast<LONG>(wParam) * kRowHeight;
            *rect = RECT{0, top, width, top + kRowHeight};
            return 1;
        }
        case LVM_HITTEST:
        case LVM_SUBITEMHITTEST:
        {
            LVHITTESTINFO* info = reinterpret_cast<LVHITTESTINFO*>(lParam);
            const int item = info->pt.y >= 0 ? info->pt.y / kRowHeight : -1;
            info->iItem = item < static_cast<int>(items.size()) ? item : -1;
            info->flags = info->iItem >= 0 ? LVHT_ONITEM : LVHT_NOWHERE;
            return info->iItem;
        }
        default:
            return CWnd::DefWindowProc(message, wParam, lParam);
        }
    }

private:
    static void StoreText(Cell& cell, LPCSTR text)
    {
        cell.callback = text == LPSTR_TEXTCALLBACK;
        cell.text = cell.callback || text == nullptr ? "" : text;
    }

    LRESULT GetPhysical(LVITEM* lv)
    {
        if (lv->iItem < 0 || lv->iItem >= static_cast<int>(items.size()) || lv->iSubItem < 0 ||
            lv->iSubItem >= static_cast<int>(columns.size()))
            return 0;
        Item& item = items[lv->iItem];
        const Cell& cell = item.cells[lv->iSubItem];
        if (lv->mask & LVIF_PARAM)
            lv->lParam = item.lParam;
        if (lv->mask & LVIF_STATE)
            lv->state = item.state & lv->stateMask;
        if (lv->mask & LVIF_IMAGE)
            lv->iImage = cell.image;
        if (lv->mask & LVIF_TEXT)
        {
            if (!cell.callback)
            {
                zr::CopyTextCut(lv->pszText, lv->cchTextMax, cell.text.c_str());
            }
            else
            {
                if (lv->pszText != nullptr && lv->cchTextMax > 0)
                    lv->pszText[0] = '\0';
                NMLVDISPINFO info{};
                info.hdr.hwndFrom = GetSafeHwnd();
                info.hdr.code = LVN_GETDISPINFO;
                info.item.mask = LVIF_TEXT;
                info.item.iItem = lv->iItem;
                info.item.iSubItem = lv->iSubItem;
                info.item.pszText = lv->pszText;
                info.item.cchTextMax = lv->cchTextMax;
                info.item.lParam = item.lParam;
                WindowProc(WM_REFLECT_BASE + WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
            }
        }
        return 1;
    }

    LRESULT InsertPhysical(int p, const LVCOLUMN* lv)
    {
        if (p < 0 || p > static_cast<int>(columns.size()))
            return -1;
        Column column;
        column.fmt = (lv->mask & LVCF_FMT) ? lv->fmt : 0;
        column.cx = (lv->mask & LVCF_WIDTH) ? lv->cx : 0;
        column.text = (lv->mask & LVCF_TEXT) && lv->pszText != nullptr ? lv->pszText : "";
        columns.insert(columns.begin() + p, column);
        header.formats.insert(header.formats.begin() + p, HDF_STRING);
        for (Item& item : items)
            item.cells.insert(item.cells.begin() + p, Cell{});
        for (int& index : order)
        {
            if (index >= p)
                ++index;
        }
        const int at =
            (lv->mask & LVCF_ORDER) ? std::clamp<int>(lv->iOrder, 0, int(order.size())) : p;
        order.insert(order.begin() + at, p);
        return p;
    }

    LRESULT DeletePhysical(int p)
    {
        if (p < 0 || p >= static_cast<int>(columns.size()))
            return 0;
        columns.erase(columns.begin() + p);
        header.formats.erase(header.formats.begin() + p);
        for (Item& item : items)
            item.cells.erase(item.cells.begin() + p);
        order.erase(std::find(order.begin(), order.end(), p));
        for (int& index : order)
        {
            if (index > p)
                --index;
        }
        return 1;
    }
};
} // namespace zr::test
