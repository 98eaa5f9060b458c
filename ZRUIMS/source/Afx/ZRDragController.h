// ZRDragController: runs one drag of an item between windows and keeps the drop targets.
#pragma once

#include "CPoint.h"
#include "MsgTypes.h"
#include "ZRUIMSExport.h"

#include <map>
#include <memory>
#include <utility>

class CImageList;
class CWnd;
class ZRDragData;
class ZRDragFeedback;
class ZRDragHandler;

// The main frame derives from it and feeds it: mouse moves (screen point) to OnDrag, the left
// button's release to OnDrop, a lost capture to OnLooseCapture, and messages before
// translation to DragTranslateMessage (Escape during a drag aborts it and is swallowed).
// A target is the window directly under the mouse registered for the drag's type; its
// children are no targets unless registered themselves. Handlers are not owned.
class ZRUIMS_API ZRDragController
{
public:
    explicit ZRDragController(CWnd* owner);
    virtual ~ZRDragController();
    // The drag image is owned by one controller only.
    ZRDragController(const ZRDragController&) = delete;
    ZRDragController& operator=(const ZRDragController&) = delete;

    // False (nothing changes) when the window is registered for the type already.
    bool RegisterDragHandler(ZRDragHandler* handler, CWnd* target, UINT type);
    // Removes the window's registration for the type, whatever handler it holds; false when
    // there is none.
    bool UnregisterDragHandler(ZRDragHandler* handler, CWnd* target, UINT type);

    // Starts a drag: the image (owned from here on) follows the mouse, the owner captures it.
    void StartDragging(CImageList* image, CPoint hotSpot, ZRDragData* data, UINT type);
    void OnDrag(UINT flags, CPoint screenPoint);
    // Calls the target's OnDrop (no OnDragLeave), then ends the drag.
    void OnDrop(UINT flags, CPoint screenPoint);
    void StopDragging();
    // Tells the current target the drag left and ends it; without a current target the drag
    // goes on.
    void AbortDragging();
    void OnLooseCapture() { AbortDragging(); }
    // 1 for Escape pressed during a drag (the drag is aborted), else 0.
    int DragTranslateMessage(MSG* msg);

    bool IsDragging() const { return m_pDragImage != nullptr; }
    UINT GetDragType() const { return m_nDragType; }
    // The window side of the drag (image and cursors); null shows nothing.
    void SetDragFeedback(std::shared_ptr<ZRDragFeedback> feedback) { m_feedback = feedback; }

protected:
    // The handler registered for the window directly under the point and the drag type; null
    // when none. target is that window (null when no window lies there).
    ZRDragHandler* FindDragHandler(CPoint screenPoint, CWnd*& target);

private:
    CImageList* m_pDragImage = nullptr;
    std::map<std::pair<CWnd*, UINT>, ZRDragHandler*> m_handlers;
    ZRDragData* m_pDragData = nullptr;
    CWnd* m_pOwner;
    UINT m_nDragType = 0xFFFFFFFFu;
    std::shared_ptr<ZRDragFeedback> m_feedback;
    ZRDragHandler* m_pCurrentHandler = nullptr;
    CWnd* m_pCurrentTarget = nullptr;
};
