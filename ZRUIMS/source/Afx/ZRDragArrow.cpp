// The side picker: its side plane and the drawing when the cursor changes side.
#include "ZRDragArrow.h"

#include "GMath.h"
#include "ZRAngle.h"
#include "ZRViewInfo.h"

ZRDragArrow::ZRDragArrow(ZRDisplayInterface* display, ZRPoint3D* points, int count,
                         ZRViewInfo* view)
    : ZRProcDragGL(display, false), m_nCount(points != nullptr ? count : 0), m_pPoints(points)
{
    m_pView = view;
    if (m_nCount < 2 || view == nullptr)
        return;
    const ZRPoint3D& a = m_pPoints[m_nCount - 1];
    const ZRPoint3D& b = m_pPoints[m_nCount - 2];
    ZRPoint3D x, y, z;
    view->GetViewNormals(x, y, z);
    m_cSidePlane.Set(a, b, b + z);
    view->XFormPointWorld2Screen(a, m_ptScreenLast);
    view->XFormPointWorld2Screen(b, m_ptScreenPrevious);
    m_ptAnchor = (a + b) * 0.5;
}

ZRDragArrow::~ZRDragArrow() = default;

bool ZRDragArrow::Draw(ZRViewInfo* view, const ZRPoint2D& point)
{
    if (m_eStatus == DRAG_IDLE)
        return false;
    m_ptCursor = point;
    return DrawSide(view);
}

bool ZRDragArrow::Draw(ZRViewInfo* view, double dx, double dy, double)
{
    if (m_eStatus == DRAG_IDLE)
        return false;
    m_ptCursor.x += dx;
    m_ptCursor.y += dy;
    return DrawSide(view);
}

bool ZRDragArrow::DrawSide(ZRViewInfo* view)
{
    if (m_nCount < 2 || m_pView == nullptr)
        return false;
    const double distance = m_cSidePlane.Distance(World(m_ptCursor));
    const char side = distance > GMath::Tight ? 1 : (distance < -GMath::Tight ? -1 : 0);
    if (side == m_cSide && m_eStatus == DRAG_DRAWN)
        return false;
    const bool open = OpenPass();
    if (open && m_eStatus == DRAG_DRAWN)
        Display();
    m_pView = view;
    double theta = GMath::Atan2pi(m_ptScreenPrevious.y - m_ptScreenLast.y,
                                  m_ptScreenPrevious.x - m_ptScreenLast.x);
    if (side == 1)
        theta = GMath::Mod(theta + GMath::Pi, GMath::Twopi);
    // Axis code 5: clockwise by theta in the pixel frame with y upwards.
    m_mRotation.Set(ZRAngle(theta), 5);
    m_cSide = side;
    if (!open)
        return false;
    Display();
    ClosePass();
    m_eStatus = DRAG_DRAWN;
    return true;
}
