// The display scale of the main frame from wx.
#include "ZRBaseFrameWnd.h"

#include <wx/app.h>
#include <wx/window.h>

double zr::SystemDpiScale()
{
    if (wxTheApp == nullptr)
        return 1.0;
    wxWindow* top = wxTheApp->GetTopWindow();
    return top != nullptr ? top->GetDPIScaleFactor() : 1.0;
}
