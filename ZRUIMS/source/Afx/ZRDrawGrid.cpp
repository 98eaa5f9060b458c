// The grid overlay: its fade, the alpha of its lines and the step count of its start line (its
// drawing is with the window code).
#include "ZRDrawGrid.h"

#include "CFrameWnd.h"
#include "CWinApp.h"
#include "ZRBaseDocument.h"

#include <cmath>
#include <limits>

ZRDrawGrid::ZRDrawGrid()
{
    m_nViewFlags = 0x1C000;
}

ZRDrawGrid::~ZRDrawGrid()
{
    StopAnimation();
}

double ZRDrawGrid::LineAlpha(double pixels, double fade)
{
    if (pixels < 5.0)
        return 0.0;
    const double k = std::min(1.0, (pixels - 5.0) / 15.0);
    return fade * 0.2 * k;
}

int64_t ZRDrawGrid::StepIndex(double distance, double spacing)
{
    // A 16-bit count wraps beyond 32767 steps (3.3 km at 10 cm) and puts the grid elsewhere.
    const double q = distance / spacing;
    if (!std::isfinite(q))
        return 0;
    const double r = q < 0.0 ? -std::floor(-q + 0.5) : std::floor(q + 0.5);
    constexpr double limit = 9.0e18;
    if (r >= limit)
        return int64_t(limit);
    if (r <= -limit)
        return -int64_t(limit);
    return int64_t(r);
}

ZRBaseDocument* ZRDrawGrid::ActiveDocument()
{
    CFrameWnd* main = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    if (main == nullptr)
        return nullptr;
    CFrameWnd* active = main->GetActiveFrame();
    return active != nullptr ? dynamic_cast<ZRBaseDocument*>(active->GetActiveDocument()) : nullptr;
}
