// ZRBaseView: the base of the programs' views: its view state, view type, cursor, event
// factory, activation and the tools' view hooks.
#pragma once

#include "CView.h"
#include "ZRViewInfo.h"
#include "ZRUIMSExport.h"

class ZRPoint2D;
class ZRProcViewEventFactory;

// A view of a document. OnInitialUpdate makes its view state and its event factory and
// registers the factory with the tool manager under the view's window; destroying the window
// unregisters and deletes it and lets the tools forget the view.
class ZRUIMS_API ZRBaseView : public CView
{
public:
    ZRBaseView();
    ~ZRBaseView() override;

    ZRViewInfo* ViewInfo() const { return m_pViewInfo; }
    // The type the view state is made with (1 plan, 2 front, 3 axonometric, 4 perspective).
    void SetViewType(ZRViewInfo::EViewType type) { m_eViewType = type; }
    ZRViewInfo::EViewType GetViewType() const;
    bool IsFrozen() const { return m_bFrozen; }
    void SetFrozen(bool frozen) { m_bFrozen = frozen; }
    // The accessors do not own the factory.
    void SetEventFactory(ZRProcViewEventFactory* factory) { m_pEventFactory = factory; }
    ZRProcViewEventFactory* GetEventFactory() const { return m_pEventFactory; }

    // Activates the view in its frame and in the application (the tools learn of it); nothing
    // while the running tool does not allow the view.
    void SetActive();
    // The cursor over the view (null: the arrow), set at once.
    void SetCursor(HICON cursor);
    HICON GetCurrentCursor() const { return m_hCursor; }

    // The user origin in view coordinates; the base gives nothing.
    virtual void GetOrigin(ZRPoint2D& origin) const;
    virtual void ZoomToExtents();
    // Camera navigation; the base does nothing and returns no cursor.
    virtual HICON BeginCameraMove();
    virtual HICON CameraMove(ZRPoint2D delta, bool alt);
    virtual void EndCameraMove();
    virtual HICON BeginCameraPan();
    virtual HICON CameraPan(ZRPoint2D delta, bool alt);
    virtual void EndCameraPan();

    // Makes the view state and the event factory and registers the factory.
    virtual void OnInitialUpdate();
    // Tells the tool manager of the view (activated) or of none (deactivated).
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    // Unregisters and deletes the factory; the tools forget the view.
    void OnDestroy();
    // With a top tool that follows the mouse, the view under the mouse becomes active (and
    // takes the capture from the tool's view).
    void OnMouseMove(UINT nFlags, CPoint point);

    void OnDraw(CDC* pDC) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // The view state of a new view: the base's is made for this window and the document's
    // display.
    virtual ZRViewInfo* CreateViewInfo();
    // The factory of a new view (a view factory; the perspective view makes its own kind).
    virtual ZRProcViewEventFactory* CreateEventFactory();

    ZRViewInfo* m_pViewInfo = nullptr;
    ZRViewInfo::EViewType m_eViewType = ZRViewInfo::VIEW_PLAN;
    HICON m_hCursor = nullptr;
    bool m_bFrozen = false;
    ZRProcViewEventFactory* m_pEventFactory = nullptr;
};
