// ZRDrawMaterialDragEx: the drop animation of a material dragged onto objects, which puts the
// material on them when it ends.
#pragma once

#include "ZRDrawMaterialDrag.h"
#include "ZRMaterialBrowserExport.h"

class ZRMaterialDragHandler;

class ZRMATERIALBROWSER_API ZRDrawMaterialDragEx : public ZRDrawMaterialDrag
{
public:
    // The handler is not owned.
    explicit ZRDrawMaterialDragEx(ZRMaterialDragHandler* handler) : m_pHandler(handler) {}

    // The animation has ended: the handler changes the target objects.
    void Finish() override;

private:
    ZRMaterialDragHandler* m_pHandler;
};
