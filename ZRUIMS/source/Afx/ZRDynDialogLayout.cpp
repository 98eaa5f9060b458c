// Row and column placement of run-time dialog controls, and the id counter.
#include "ZRDynDialogLayout.h"

#include <algorithm>
#include <cstring>

namespace
{
// The classes by number from 0x80; true where a name that begins with the class name matches.
const struct
{
    const char* name;
    bool prefix;
} kClasses[] = {{"BUTTON", true},
                {"EDIT", true},
                {"STATIC", true},
                {"LISTBOX", true},
                {"SCROLLBAR", true},
                {"COMBOBOX", true},
                {"msctls_updown32", false},
                {"msctls_progress32", false},
                {"msctls_trackbar32", false},
                {"msctls_hotkey32", false},
                {"SysListView32", false},
                {"SysTreeView32", false},
                {"SysTabControl32", false},
                {"SysAnimate32", true},
                {"RICHEDIT", true},
                {"SysDateTimePick32", false},
                {"SysMonthCal32", false},
                {"SysIPAddress32", false},
                {"ComboBoxEx32", false}};
constexpr int kFirstClass = 0x80;
constexpr int kClassCount = int(sizeof kClasses / sizeof kClasses[0]);

UINT g_nextControlID = 0x400;
} // namespace

int ZRDynDialogLayout::GetClassTypeByName(const char* className)
{
    if (className == nullptr)
        return 0;
    for (int i = 0; i < kClassCount; ++i)
    {
        const std::size_t length = std::strlen(kClasses[i].name);
        if (kClasses[i].prefix ? std::strncmp(className, kClasses[i].name, length) == 0
                               : std::strcmp(className, kClasses[i].name) == 0)
            return kFirstClass + i;
    }
    return 0;
}

const char* ZRDynDialogLayout::GetClassNameByType(int classNumber)
{
    if (classNumber < kFirstClass || classNumber >= kFirstClass + kClassCount)
        return "";
    return kClasses[classNumber - kFirstClass].name;
}

UINT ZRDynDialogLayout::NextControlID()
{
    return g_nextControlID++;
}

void ZRDynDialogLayout::GetColumnPos(int column, int& left, int& right) const
{
    if (column < 0)
    {
        left = m_nLeftMargin;
        right = m_nLeftMargin + m_nDefaultColumnWidth;
        return;
    }
    const std::size_t c = std::size_t(column);
    right = (c < m_tabs.size() ? m_tabs[c] : m_nDefaultColumnWidth) + m_nLeftMargin;
    left = (column >= 1 && c - 1 < m_tabs.size() ? m_tabs[c - 1] : 0) + m_nLeftMargin;
}

CRect ZRDynDialogLayout::CalcDefaultRect(int column, const char* className) const
{
    int left = 0;
    int right = 0;
    GetColumnPos(column, left, right);
    CRect rect(left, m_nRow, right, m_nRow + 12);
    // A drop-down list needs room below its field.
    if (className != nullptr && std::strncmp(className, "COMBOBOX", 8) == 0)
        rect.bottom += 10 * m_nRowStep;
    return rect;
}

void ZRDynDialogLayout::AdjustCustomRect(CRect& rect, int column)
{
    int left = 0;
    int right = 0;
    GetColumnPos(column, left, right);
    if (rect.left == 0)
        rect.OffsetRect(column >= 1 ? m_nLastRight : left, 0);
    if (rect.top == 0)
        rect.OffsetRect(0, m_nRow);
    if (rect.Width() == 0)
        rect.right = right;
    if (rect.Height() == 0)
    {
        rect.bottom = rect.top + 12;
        if (column != 0)
            m_nRow += m_nRowStep;
    }
    else
        m_nRow = rect.bottom;
    m_nLastRight = rect.right;
}

void ZRDynDialogLayout::SetDlgRectangle(const CRect& rect)
{
    m_x = std::min(m_x, int(rect.left));
    m_y = std::min(m_y, int(rect.top));
    if (m_x + m_cx < rect.right)
        m_cx = rect.right + 5 - m_x;
    if (m_y + m_cy < rect.bottom)
        m_cy = rect.bottom + 5 - m_y;
}

void ZRDynDialogLayout::SetDlgRect(const CRect& rect)
{
    m_x = rect.left;
    m_y = rect.top;
    m_cx = rect.Width();
    m_cy = rect.Height();
}

UINT ZRDynDialogLayout::Add(const char* className, int classNumber, const char* caption,
                            DWORD style, DWORD exStyle, const RECT* rect, bool column, void* data,
                            UINT id, bool subclassed)
{
    const bool byName = classNumber < 0;
    auto item = std::make_unique<ZRDynDialogItem>();
    if (byName)
    {
        item->m_strClassName = className != nullptr ? className : "";
        item->m_nClassNumber = GetClassTypeByName(className);
    }
    else
    {
        item->m_nClassNumber = classNumber;
        item->m_strClassName = GetClassNameByType(classNumber);
    }
    const int col = !column && !m_bLastColumn ? -1 : (m_bLastColumn ? 1 : 0);
    CRect placed;
    if (rect == nullptr)
    {
        placed = CalcDefaultRect(col, byName ? className : nullptr);
        if (!column)
            m_nRow += m_nRowStep;
    }
    else
    {
        placed = *rect;
        AdjustCustomRect(placed, col);
    }
    if (!byName && !column)
        m_nRow += 15;
    SetDlgRectangle(placed);
    item->m_rect = placed;
    item->m_dwStyle = style;
    item->m_dwExStyle = exStyle;
    item->m_strCaption = caption != nullptr ? caption : "";
    item->m_pData = data;
    item->m_bSubclassed = subclassed;
    item->m_nID = id != 0 ? id : NextControlID();
    const UINT result = item->m_nID;
    m_items.push_back(std::move(item));
    if (subclassed)
        ++m_nTemplateItems;
    m_bLastColumn = column;
    return result;
}
