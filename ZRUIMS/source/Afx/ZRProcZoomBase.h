// ZRProcZoomBase: the tool base that gives a tool the standard view navigation: panning plan,
// front and axonometric views with the middle mouse button and zooming any view with the
// wheel about the point under the cursor.
#pragma once

#include "ZRPoint2D.h"
#include "ZRProcBase.h"

// The pan cursor shown while the middle button drags a view.
#define IDC_ZR_PAN_CURSOR 2150

class ZRUIMS_API ZRProcZoomBase : public ZRProcBase
{
public:
    explicit ZRProcZoomBase(int nMessages = 0, UINT* pMessageIDs = nullptr);
    ~ZRProcZoomBase() override;

    // Starts a pan outside perspective views (pan cursor, start point in view units).
    bool OnEventMBDown(const ZREventMBDown& e) override;
    bool OnEventMBUp(const ZREventMBUp& e) override;
    // Zooms the view under the wheel (see zr::ZoomViewByWheel).
    bool OnEventMouseWheel(const ZREventMouseWheel& e) override;
    // While the middle button is held, the picture follows the cursor.
    bool OnEventMouseMove(const ZREventMouseMove& e) override;

protected:
    ZRPoint2D m_ptPanStart;
    ZRPoint2D m_ptPanCurrent;
};

namespace zr
{
// The wheel zoom shared by the zoom and input tool bases: the event's view area (or the final
// area of its running area animation) scales about the cursor point, 110/120 per notch forward
// and 120/110 back (steps under one notch: 1/1.1 and 1.1); false, not consumed, without a view
// with a window or with the cursor outside the area.
ZRUIMS_API bool ZoomViewByWheel(const ZREventMouseWheel& e);
// The factor by which the wheel distance d scales the view area.
ZRUIMS_API double WheelZoomFactor(short d);
// The pan cursor.
ZRUIMS_API HICON PanCursor();
} // namespace zr
