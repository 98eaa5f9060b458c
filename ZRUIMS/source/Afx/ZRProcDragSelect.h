// ZRProcDragSelect: the rectangle rubber band of drag selection, with its width, height and
// diagonal in the main frame's status bar.
#pragma once

#include "ZRPoint2D.h"
#include "ZRProcDragGL.h"

// Follows a press, drag and release of the left button: DrawBeg and Init on the press, Draw on
// every move, DrawEnd on the release (which removes the rectangle).
class ZRUIMS_API ZRProcDragSelect : public ZRProcDragGL
{
public:
    // All corners zero.
    explicit ZRProcDragSelect(ZRDisplayInterface* display);
    // All corners on the point.
    ZRProcDragSelect(ZRDisplayInterface* display, const ZRPoint2D& point);
    ~ZRProcDragSelect() override;

    // All four corners on the point (the anchor).
    void Init(const ZRPoint2D& point) override;
    // The cursor corner moves to the point, the two others follow; true.
    bool Update(const ZRPoint2D& point) override;
    // The cursor corner moves by (dx, dy) only within the view's visible rectangle (on its
    // border included); the two others follow; true.
    bool Update(double dx, double dy, double dz) override;
    // The four sides; then width, height and diagonal in the display unit, formatted with
    // string 3683, into the status bar's prompt pane 32940. Nothing without a view.
    void Display() override;

    // Corner 0 is the anchor, 1 (cursor x, anchor y), 2 the cursor, 3 (anchor x, cursor y).
    const ZRPoint2D& GetCorner(int i) const { return m_aCorners[i & 3]; }

    static constexpr unsigned kSizeString = 3683;
    static constexpr unsigned kMessagePane = 32940;

private:
    ZRPoint2D m_aCorners[4];
};
