// ZRMaterialListNotifyTarget: how a material list window hands its notifications to the
// browser that owns it.
#pragma once

#include "ListViewTypes.h"
#include "WinTypes.h"
#include "ZRMaterialBrowserExport.h"

// Every operation does nothing here; the browsers override those they handle.
class ZRMATERIALBROWSER_API ZRMaterialListNotifyTarget
{
public:
    virtual void OnListBeginEditLabel(NMHDR* notification, LRESULT* result) {}
    virtual void OnListEndEditLabel(NMHDR* notification, LRESULT* result) {}
    virtual void OnListItemChanged(NMHDR* notification, LRESULT* result) {}
    virtual void OnListCustomDraw(NMHDR* notification, LRESULT* result) {}
    virtual void OnListBeginDrag(NMHDR* notification, LRESULT* result) {}
    virtual void OnListGetDispInfo(NMHDR* notification, LRESULT* result) {}
    virtual void OnListItemRightClick(NMHDR* notification, LRESULT* result) {}
    virtual void OnListItemMiddleClick(NMHDR* notification, LRESULT* result) {}
    virtual void OnListItemDlbClk(NMHDR* notification, LRESULT* result) {}

protected:
    // Not deleted through this interface: the browsers own their lists.
    ~ZRMaterialListNotifyTarget() = default;
};
