// Registration of the material browser library's window messages.
#include "ZRMaterialBrowserMessages.h"

#include "MsgApi.h"

namespace
{
// Registered while the library's static objects are made, i.e. when it is loaded.
const UINT g_nBeginDragMessage = RegisterWindowMessage("ZRBN_BEGINDRAG");
} // namespace

UINT zr::GetBeginDragMessage()
{
    return g_nBeginDragMessage;
}
