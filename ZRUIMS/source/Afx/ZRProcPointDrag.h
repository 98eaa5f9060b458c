// ZRProcPointDrag: the point tool's variant that takes one rectangle by pressing, dragging and
// releasing the left button.
#pragma once

#include "ZRProcPoint.h"

// Press, drag and release of the left button: the start of the rectangle is the current point,
// the end the release point; no point is taken (Count (false) stays 0).
class ZRUIMS_API ZRProcPointDrag : public ZRProcPoint
{
public:
    // Without snapping, angle lock and tool cursor; with selectRectangle a drag-selection band
    // shows the rectangle.
    explicit ZRProcPointDrag(bool selectRectangle, int messageCount = 0,
                             UINT* messageIds = nullptr);
    ~ZRProcPointDrag() override;

    // No dialog bar.
    int Initialize() override;
    // Enter takes nothing.
    void Return() override;
    // Only while the button is up.
    void Cancel() override;
    bool OnEventLBDown(const ZREventLBDown& e) override;
    bool OnEventLBUp(const ZREventLBUp& e) override;

    const ZRPoint3D& GetEndWorldPoint() const { return m_ptEndWorld; }
    const ZRPoint2D& GetEndViewPoint() const { return m_ptEndView; }

protected:
    ZRPoint3D m_ptEndWorld;
    ZRPoint2D m_ptEndView;
};
