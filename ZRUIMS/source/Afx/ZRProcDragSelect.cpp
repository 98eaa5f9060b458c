// The drag-selection rubber band: its corners and the size text in the status bar.
#include "ZRProcDragSelect.h"

#include "CString.h"
#include "CWinApp.h"
#include "GMath.h"
#include "ZRBaseFrameWnd.h"
#include "ZRRect.h"
#include "ZRUnits.h"
#include "ZRViewInfo.h"

ZRProcDragSelect::ZRProcDragSelect(ZRDisplayInterface* display) : ZRProcDragGL(display, false) {}

ZRProcDragSelect::ZRProcDragSelect(ZRDisplayInterface* display, const ZRPoint2D& point)
    : ZRProcDragGL(display, false)
{
    Init(point);
}

ZRProcDragSelect::~ZRProcDragSelect() = default;

void ZRProcDragSelect::Init(const ZRPoint2D& point)
{
    for (ZRPoint2D& corner : m_aCorners)
        corner = point;
}

bool ZRProcDragSelect::Update(const ZRPoint2D& point)
{
    m_aCorners[2] = point;
    m_aCorners[1].x = point.x;
    m_aCorners[3].y = point.y;
    return true;
}

bool ZRProcDragSelect::Update(double dx, double dy, double)
{
    const ZRPoint2D moved(m_aCorners[2].x + dx, m_aCorners[2].y + dy);
    if (m_pView == nullptr || m_pView->GetViewArea().Contain(moved, GMath::Tight) >= 0)
        m_aCorners[2] = moved;
    m_aCorners[1].x = m_aCorners[2].x;
    m_aCorners[3].y = m_aCorners[2].y;
    return true;
}

void ZRProcDragSelect::Display()
{
    if (m_pView == nullptr)
        return;
    for (int i = 0; i < 4; ++i)
        DrawLineViw(m_aCorners[i], m_aCorners[(i + 1) % 4], 1, 0xFFFF);

    ZRBaseFrameWnd* frame = dynamic_cast<ZRBaseFrameWnd*>(AfxGetMainWnd());
    if (frame == nullptr)
        return;
    const CString width = ZRConvertToUnit(m_aCorners[0].Dist(m_aCorners[1]), false);
    const CString height = ZRConvertToUnit(m_aCorners[1].Dist(m_aCorners[2]), false);
    const CString diagonal = ZRConvertToUnit(m_aCorners[0].Dist(m_aCorners[2]), false);
    frame->SetMessageText(kMessagePane, kSizeString, static_cast<const char*>(width),
                          static_cast<const char*>(height), static_cast<const char*>(diagonal));
}
