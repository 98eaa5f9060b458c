// ZRProcZoomClipped: the tool of the documents' rectangle zoom commands, which lets the user
// drag the rectangle to zoom onto.
#pragma once

#include "ZRProcInputBase.h"

class ZRDrawSelect;

// Dragging with the left button shows the rectangle in the active view and confirms the tool
// when the button comes up; the document then zooms the active view onto the rectangle
// between the press and the release. The tool works in every view type.
class ZRProcZoomClipped : public ZRProcInputBase
{
public:
    // command: 32903 (zoom window) or 32923 (clipped zoom); it chooses the caption and the
    // prompt (3515 or 3516).
    explicit ZRProcZoomClipped(UINT command);
    // Takes the rectangle out of the overlays and deletes it.
    ~ZRProcZoomClipped() override;

    bool OnEventLBDown(const ZREventLBDown& e) override;
    bool OnEventLBUp(const ZREventLBUp& e) override;
    bool OnEventMouseMove(const ZREventMouseMove& e) override;
    // 3610 stays enabled, the two rectangle zooms do not; the rest as the tool base decides.
    bool GetMenuStatus(UINT command) override;

    // The press and release points in view-plane coordinates.
    const ZRPoint2D& GetFirstPoint() const { return m_ptDownView; }
    const ZRPoint2D& GetLastPoint() const { return m_ptUpView; }
    ZRDrawSelect* GetRubberBand() const { return m_pSelect; }

private:
    ZRDrawSelect* m_pSelect = nullptr;
};

// The tool's dialog template and its prompts.
#define IDD_ZR_ZOOM_CLIPPED 2866
#define IDS_ZR_ZOOM_WINDOW_PROMPT 3515
#define IDS_ZR_ZOOM_CLIPPED_PROMPT 3516
