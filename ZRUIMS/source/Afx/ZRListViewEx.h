// ZRListViewEx: a list view driven by the list engine, for frames that show a report list as a
// view.
#pragma once

#include "CListView.h"
#include "ZRListBase.h"
#include "ZRUIMSExport.h"

// The view's list is run by the engine: every message of the list passes the engine first
// (ZRListBase::HandleListMessage), so the application addresses columns by their logical
// index and the user can hide columns through the header menu. No described header, no
// settings and no sorting of its own.
class ZRUIMS_API ZRListViewEx : public CListView, public ZRListBase
{
    DECLARE_DYNCREATE(ZRListViewEx)

public:
    // A child window with a border (WS_CHILD, WS_VISIBLE and WS_BORDER).
    ZRListViewEx();
    ~ZRListViewEx() override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
