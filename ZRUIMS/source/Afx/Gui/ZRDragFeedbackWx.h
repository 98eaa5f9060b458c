// ZRDragFeedbackWx: the drag image in a borderless popup that follows the mouse, and wx's
// arrow and no-entry cursors.
#pragma once

#include "ZRDragFeedback.h"

class wxPopupWindow;

// The popup shows the list's first image with the hot spot at the mouse. A compositor may
// refuse to place the popup where it is asked to; the drag works without it.
class ZRUIMS_API ZRDragFeedbackWx : public ZRDragFeedback
{
public:
    ZRDragFeedbackWx() = default;
    ~ZRDragFeedbackWx() override;
    ZRDragFeedbackWx(const ZRDragFeedbackWx&) = delete;
    ZRDragFeedbackWx& operator=(const ZRDragFeedbackWx&) = delete;

    void BeginImage(CImageList* image, CPoint hotSpot, CPoint screenPoint) override;
    void MoveImage(CPoint screenPoint) override;
    void EndImage() override;
    void ShowCursor(bool accept) override;

    // The popup while a drag runs; null otherwise.
    wxPopupWindow* GetPopup() const { return m_pPopup; }

private:
    wxPopupWindow* m_pPopup = nullptr;
    CPoint m_hotSpot;
};
