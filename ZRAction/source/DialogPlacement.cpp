// The placement of the object choice trees on the screen.
#include "DialogPlacement.h"

#include <algorithm>

namespace zr::action
{
CPoint PlaceOnScreen(const CPoint& point, int width, int height, const RECT& screen)
{
    CPoint at = point;
    if (at.x + width > screen.right)
        at.x -= width;
    if (at.y + height > screen.bottom)
        at.y -= height;
    at.x = std::max<LONG>(at.x, 0);
    at.y = std::max<LONG>(at.y, 0);
    return at;
}
} // namespace zr::action
