// ZRListViewEx: the list view's messages through the list engine first.
#include "ZRListViewEx.h"

IMPLEMENT_DYNCREATE(ZRListViewEx, CListView)

ZRListViewEx::ZRListViewEx()
{
    m_pWnd = this;
    m_dwStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT;
}

ZRListViewEx::~ZRListViewEx()
{
    // The engine's rows go with the view.
    OnDeleteAllItems(0, 0);
}

LRESULT ZRListViewEx::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!HandleListMessage(message, wParam, lParam, &result))
        result = CListView::WindowProc(message, wParam, lParam);
    return result;
}
