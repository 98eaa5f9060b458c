// ZRDragFeedback: what the user sees of a drag: the image following the mouse and the cursor.
#pragma once

#include "CPoint.h"
#include "ZRUIMSExport.h"

class CImageList;

// The window side shows the first image of the list over the whole screen with its hot spot
// at the mouse, and the accept (arrow) or refuse ("no") cursor.
class ZRUIMS_API ZRDragFeedback
{
public:
    virtual ~ZRDragFeedback() = default;
    virtual void BeginImage(CImageList* image, CPoint hotSpot, CPoint screenPoint) = 0;
    virtual void MoveImage(CPoint screenPoint) = 0;
    virtual void EndImage() = 0;
    virtual void ShowCursor(bool accept) = 0;
};
