// Test helper: the report grid model with a recording parent, fixed geometry (rows 20 pixels
// high below a 24-pixel header, columns as wide as the header says) and a fake own editor.
#pragma once

#include "ReportGridModel.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zr::test
{
class FakeReportGrid : public zr::ReportGridModel
{
public:
    // One notification as the parent saw it.
    struct Sent
    {
        UINT code = 0;
        int item = RVI_INVALID;
        int subItem = -1;
        UINT keys = 0;
        UINT state = 0;
        UINT key = 0;
        std::string text;
    };

    std::vector<Sent> sent;
    // The parent's answers by code (0 when missing); a function may change the record first.
    std::map<UINT, LRESULT> answers;
    std::function<LRESULT(NMHDR*)> onNotify;
    int redrawSwitches = 0;
    int invalidations = 0;
    // The own editor: its handle, the text it holds and the texts and keys it was made with.
    HWND ownEditor = nullptr;
    std::string editorText;
    std::string editorStartText;
    UINT editorStartKey = 0;
    RECT editorRect{};
    int editorsClosed = 0;

    FakeReportGrid() { m_iFontHeight = 16; }

    std::vector<UINT> Codes() const
    {
        std::vector<UINT> codes;
        for (const Sent& s : sent)
            codes.push_back(s.code);
        return codes;
    }
    int Count(UINT code) const
    {
        int count = 0;
        for (const Sent& s : sent)
            count += s.code == code ? 1 : 0;
        return count;
    }

    // The items in row order, by their first cell.
    std::vector<std::string> RowTexts(int subItem = 0)
    {
        std::vector<std::string> texts;
        for (int row = 0; row < GetRowCountShown(); ++row)
            texts.emplace_back(GetItemText(GetItemAtRow(row), subItem).GetString());
        return texts;
    }

    // Defines sub-items of the widths and shows them in order.
    void Columns(const std::vector<int>& widths)
    {
        for (size_t i = 0; i < widths.size(); ++i)
        {
            std::string title = "Col" + std::to_string(i);
            _RVSUBITEM rvs{};
            rvs.nFormat = RVCF_LEFT | RVCF_TEXT;
            rvs.iWidth = widths[i];
            rvs.lpszText = title.data();
            DefineSubItem(int(i), &rvs);
            ActivateSubItem(int(i), int(i));
        }
    }

    static _RVHITTESTINFO Hit(int row, int column, int item, int subItem,
                              UINT flags = RVHT_ONITEMTEXT)
    {
        _RVHITTESTINFO hit{};
        hit.iRow = row;
        hit.iColumn = column;
        hit.iItem = item;
        hit.iSubItem = subItem;
        hit.nFlags = flags;
        return hit;
    }

    using ReportGridModel::BuildTree;
    using ReportGridModel::GetColumnFromSubItem;
    using ReportGridModel::GetItemFromRow;
    using ReportGridModel::GetRowFromItem;
    using ReportGridModel::SelectRows;

protected:
    LRESULT SendNotification(NMHDR* pHeader) override
    {
        Sent s;
        s.code = pHeader->code;
        if (s.code == RVN_BEGINITEMEDIT || s.code == RVN_ENDITEMEDIT)
        {
            auto* edit = reinterpret_cast<_NMRVITEMEDIT*>(pHeader);
            s.item = edit->iItem;
            s.subItem = edit->iSubItem;
            s.key = edit->nKey;
            s.text = edit->lpszText != nullptr ? edit->lpszText : "";
        }
        else if (s.code != RVN_ITEMCALLBACK)
        {
            auto* view = reinterpret_cast<_NMREPORTVIEW*>(pHeader);
            s.item = view->iItem;
            s.subItem = view->iSubItem;
            s.keys = view->nKeys;
            s.state = view->nState;
        }
        sent.push_back(s);
        if (onNotify)
        {
            const LRESULT answer = onNotify(pHeader);
            if (answer != 0)
                return answer;
        }
        auto it = answers.find(pHeader->code);
        return it != answers.end() ? it->second : 0;
    }
    void OnRedrawChanged(BOOL) override { ++redrawSwitches; }
    void InvalidateRows(int, int) override { ++invalidations; }
    BOOL GetCellRect(int iRow, int iColumn, RECT* pRect) override
    {
        if (iColumn < 0 || iColumn >= GetActiveSubItemCount())
            return FALSE;
        int left = 0;
        for (int column = 0; column < iColumn; ++column)
            left += GetHeaderModel().GetItemWidth(column);
        const int top = 24 + (iRow == RVI_EDIT ? 0 : iRow) * 20;
        *pRect = RECT{left, top, left + GetHeaderModel().GetItemWidth(iColumn), top + 20};
        return TRUE;
    }
    BOOL GetClientArea(RECT* pRect) override
    {
        *pRect = RECT{0, 0, 1000, 24 + 20 * 100};
        return TRUE;
    }
    int GetRowsPerPage() override { return 100; }
    HWND CreateOwnEditor(const _NMRVITEMEDIT& edit, BOOL, const CString& text) override
    {
        ownEditor = reinterpret_cast<HWND>(static_cast<UINT_PTR>(0x7700 + edit.iItem));
        editorText = text.GetString();
        editorStartText = editorText;
        editorStartKey = edit.nKey;
        editorRect = edit.rect;
        return ownEditor;
    }
    CString GetEditorText(HWND) override { return CString(editorText.c_str()); }
    void CloseEditor(HWND hWnd) override
    {
        if (hWnd == ownEditor)
            ownEditor = nullptr;
        ++editorsClosed;
    }
    BOOL IsEditorAlive(HWND hWnd) override { return hWnd != nullptr && hWnd == ownEditor; }
};
} // namespace zr::test
