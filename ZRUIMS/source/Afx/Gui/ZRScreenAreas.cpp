// Full-screen size and work areas from the toolkit's displays.
#include "ZRScreenAreas.h"

#include <wx/display.h>

#include <limits>

namespace
{
RECT ScreenAreaRect(const wxRect& r)
{
    return RECT{r.x, r.y, r.x + r.width, r.y + r.height};
}

// The squared distance of the point to the rectangle (0 inside).
long long ScreenAreaDistance(const wxRect& r, const wxPoint& p)
{
    const long long dx = p.x < r.x ? r.x - p.x : p.x >= r.GetRight() ? p.x - r.GetRight() : 0;
    const long long dy = p.y < r.y ? r.y - p.y : p.y >= r.GetBottom() ? p.y - r.GetBottom() : 0;
    return dx * dx + dy * dy;
}
} // namespace

SIZE zr::FullScreenClientSize()
{
    const wxRect area = wxDisplay().GetClientArea();
    return SIZE{area.width, area.height};
}

RECT zr::WorkAreaNearest(POINT point)
{
    const wxPoint at(point.x, point.y);
    const int found = wxDisplay::GetFromPoint(at);
    if (found != wxNOT_FOUND)
        return ScreenAreaRect(wxDisplay(unsigned(found)).GetClientArea());
    unsigned nearest = 0;
    long long best = std::numeric_limits<long long>::max();
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i)
    {
        const long long distance = ScreenAreaDistance(wxDisplay(i).GetGeometry(), at);
        if (distance < best)
        {
            best = distance;
            nearest = i;
        }
    }
    return ScreenAreaRect(wxDisplay(nearest).GetClientArea());
}
