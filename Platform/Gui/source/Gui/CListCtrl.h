// CListCtrl: the report list view on a wx data view control with a virtual model.
#pragma once

#include "CString.h"
#include "GuiTypes.h"
#include "ListViewTypes.h"

#include <memory>

class CImageList;
class wxDataViewCtrl;

// The header of a list: answers HDM_GETITEM and HDM_SETITEM (format with justification and
// sort arrow) and HDM_GETITEMCOUNT for the list's physical columns.
class PLATFORM_GUI_API CHeaderCtrl : public CWnd
{
    DECLARE_DYNAMIC(CHeaderCtrl)

public:
    CHeaderCtrl() = default;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    class CListCtrl* m_pList = nullptr;
};

// A list view. DefWindowProc is the control's own behaviour for the LVM_ messages: physical
// columns with a header order, items with their lParam, state bits and cells (texts given as
// LPSTR_TEXTCALLBACK are asked for with LVN_GETDISPINFO), extended styles, image lists, item
// rectangles and hit tests; WM_SETREDRAW freezes and thaws the toolkit control. Notifications (LVN_GETDISPINFO, LVN_COLUMNCLICK, NM_CUSTOMDRAW)
// go first to the control's own WindowProc as WM_REFLECT_BASE + WM_NOTIFY (wParam points at the
// answer; a result of 0 means not handled) and then to the parent as WM_NOTIFY; header
// notifications (HDN_ENDDRAG) reach the list's WindowProc as WM_NOTIFY. The toolkit control
// shows the present columns in header order, check boxes as its check renderer, the sort
// arrow of the header format, and each cell's background as the custom-draw answer gives it.
class PLATFORM_GUI_API CListCtrl : public CWnd
{
    DECLARE_DYNAMIC(CListCtrl)

public:
    CListCtrl();
    ~CListCtrl() override;

    // LVS_ styles in dwStyle; the list is shown in report view.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Conveniences that send the list's messages through WindowProc.
    int InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat = LVCFMT_LEFT,
                     int nWidth = -1);
    BOOL DeleteColumn(int nCol);
    int InsertItem(int nItem, LPCTSTR lpszItem, LPARAM lParam = 0);
    BOOL SetItemText(int nItem, int nSubItem, LPCTSTR lpszText);
    CString GetItemText(int nItem, int nSubItem);
    int GetItemCount();
    BOOL DeleteAllItems();
    DWORD SetExtendedStyle(DWORD dwNewStyle);
    BOOL SetItemState(int nItem, UINT nState, UINT nMask);
    UINT GetItemState(int nItem, UINT nMask);
    CHeaderCtrl* GetHeaderCtrl() { return &m_header; }
    // Sets the list of type LVSIL_NORMAL, LVSIL_SMALL or LVSIL_STATE; the one it had.
    CImageList* SetImageList(CImageList* pImageList, int nImageListType);
    // The picture of one row (the caller deletes it); null for a row that is not there.
    CImageList* CreateDragImage(int nItem, POINT* lpPoint);

    // The text the toolkit control shows in a row and physical column (callbacks resolved).
    CString GetDisplayText(int nItem, int nPhysicalColumn);
    // The column titles the toolkit control shows, in display order, joined by "|".
    CString GetDisplayedColumns() const;
    wxDataViewCtrl* GetDataViewCtrl() const;
    // Sends a notification: reflected to this window first, then to the parent.
    LRESULT Notify(NMHDR* pHeader);

    // Internal state, shared with the toolkit side.
    struct Data;
    Data& GetData() { return *m_pData; }

private:
    CHeaderCtrl m_header;
    std::unique_ptr<Data> m_pData;
};
