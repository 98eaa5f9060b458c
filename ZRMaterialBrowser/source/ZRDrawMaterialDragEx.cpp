// The drop animation's end.
#include "ZRDrawMaterialDragEx.h"

#include "ZRMaterialDragHandler.h"

void ZRDrawMaterialDragEx::Finish()
{
    ZRDrawMaterialDrag::Finish();
    if (m_pHandler != nullptr)
        m_pHandler->ExchangeMaterial();
}
