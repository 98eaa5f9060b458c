// The default size of the primary display: the toolkit's first display, when the toolkit runs.
#include "AnnotationHost.h"

#include <wx/app.h>
#include <wx/display.h>

namespace zranno
{
bool DefaultPrimaryDisplaySize(int& width, int& height)
{
    if (wxTheApp == nullptr || wxDisplay::GetCount() == 0)
        return false;
    const wxRect r = wxDisplay(0u).GetGeometry();
    width = r.GetWidth();
    height = r.GetHeight();
    return width > 0 && height > 0;
}
} // namespace zranno
