// The plain messages of the tools.
#include "ActionMessages.h"

#include "AfxMessageBox.h"
#include "CString.h"

namespace zr::action
{
void ShowStringMessage(unsigned int stringId)
{
    if (stringId == unsigned(-1))
        return;
    CString text;
    text.LoadString(stringId);
    AfxMessageBox(text, MB_OK);
}
} // namespace zr::action
