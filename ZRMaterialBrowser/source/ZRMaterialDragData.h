// ZRMaterialDragData: what a material browser list hands to the drag controller when the user
// drags one of its items.
#pragma once

#include "ZRDragData.h"
#include "ZRMaterialBrowserExport.h"

class CWnd;

// Names the dragged list item: its list window and index (none and -1 for a new payload).
class ZRMATERIALBROWSER_API ZRMaterialDragData : public ZRDragData
{
public:
    ZRMaterialDragData() = default;
    ~ZRMaterialDragData() override;

    CWnd* m_pList = nullptr;
    int m_nItem = -1;
};
