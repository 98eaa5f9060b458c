// ZRDynDialogLayout, the rows and columns in dialog units in which a run-time dialog places the
// controls added to it, and the records (ZRDynDialogItem) of those controls.
#pragma once

#include "CRect.h"
#include "GdiTypes.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"

#include <memory>
#include <vector>

// One control added to a run-time dialog, as it was placed.
struct ZRUIMS_API ZRDynDialogItem
{
    ZRString m_strClassName;
    // The number of the class (DLGITEMTEMPLATECONTROLS), 0 for any other class.
    int m_nClassNumber = 0;
    UINT m_nID = 0;
    DWORD m_dwStyle = 0;
    DWORD m_dwExStyle = 0;
    // In dialog units.
    CRect m_rect;
    ZRString m_strCaption;
    // The owner's value or window object the control is bound to; not owned, may be null.
    void* m_pData = nullptr;
    // Driven by a window object of its owner rather than created by the dialog.
    bool m_bSubclassed = false;
};

// Controls go in rows from the top; a control with the column flag takes the first column and
// leaves the row open for the next control, which takes the second. Without a rectangle a
// control gets its column's span, one row high; a rectangle given is completed from the
// column and the current row where its edges are 0.
class ZRUIMS_API ZRDynDialogLayout
{
public:
    // The standard control classes by number, 0x80 "BUTTON" to 0x92 "ComboBoxEx32".
    static int GetClassTypeByName(const char* className);
    static const char* GetClassNameByType(int classNumber);
    // The next id of the process-wide counter (1024 first; never reset).
    static UINT NextControlID();

    // Places the control and records it; returns its id (the given one, or from the counter
    // when 0). classNumber -1 adds by class name, otherwise by number (the class name is then
    // taken from the number).
    UINT Add(const char* className, int classNumber, const char* caption, DWORD style,
             DWORD exStyle, const RECT* rect, bool column, void* data, UINT id, bool subclassed);

    // Left and right of a column (-1: the whole width), with the left margin.
    void GetColumnPos(int column, int& left, int& right) const;
    CRect CalcDefaultRect(int column, const char* className) const;
    // Completes a given rectangle from the column and the current row and moves the row on.
    void AdjustCustomRect(CRect& rect, int column);
    // Grows the dialog's rectangle to hold the rectangle.
    void SetDlgRectangle(const CRect& rect);

    CRect GetDlgRect() const { return CRect(m_x, m_y, m_x + m_cx, m_y + m_cy); }
    void SetDlgRect(const CRect& rect);
    int GetRow() const { return m_nRow; }
    void SetLeftMargin(int margin) { m_nLeftMargin = margin; }
    void SetTopMargin(int margin) { m_nTopMargin = margin; }
    void SetRowStep(int step) { m_nRowStep = step; }
    std::vector<int>& GetTabs() { return m_tabs; }
    const std::vector<std::unique_ptr<ZRDynDialogItem>>& GetItems() const { return m_items; }
    int GetNumberOfControls() const { return int(m_items.size()); }
    int GetNumberOfTemplateItems() const { return m_nTemplateItems; }

private:
    int m_nRow = 10;
    int m_nLastRight = 10;
    int m_nRowStep = 15;
    int m_nTopMargin = 10;
    int m_nLeftMargin = 10;
    int m_nDefaultColumnWidth = 210;
    std::vector<int> m_tabs{110};
    bool m_bLastColumn = false;
    int m_x = 0;
    int m_y = 0;
    int m_cx = 0;
    int m_cy = 0;
    int m_nTemplateItems = 0;
    std::vector<std::unique_ptr<ZRDynDialogItem>> m_items;
};
