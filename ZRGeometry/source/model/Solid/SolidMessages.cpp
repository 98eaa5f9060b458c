// The messages of the solid operations, shown through the user-message service.
#include "SolidMessages.h"

#include "AfxMessageBox.h"
#include "ZRMessage.h"

void zr::solidmsg::Show(unsigned id)
{
    ZRMessage message(id, id);
    message.ShowMessage(MB_OK | MB_ICONWARNING);
}
