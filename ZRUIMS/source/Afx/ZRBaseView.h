// ZRBaseView: the base of the programs' views: its view information and event factory, its
// activation in the application and the tools, rectangle zoom, zoom steps and restore, the
// frozen picture, and the zoom and redraw commands.
#pragma once

#include "CView.h"
#include "ZRBitmapDIB.h"
#include "ZRRect.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"
#include "ZRViewInfo.h"

class CCmdUI;
class ZRBaseDocument;
class ZRPoint2D;
class ZRProcViewEventFactory;
class ZRViewFrame;

// A view of a document. OnInitialUpdate makes its view information (for this window, the
// document's display, the view type and render mode 1), the window that shows its picture,
// and its event factory, which it registers with the tool manager under the view's window;
// destroying the window unregisters and deletes the factory, lets the tools forget the view
// and deletes the view information. A view without a document or without view information
// ignores zoom, redraw, resize and draw requests.
class ZRUIMS_API ZRBaseView : public CView
{
    DECLARE_DYNCREATE(ZRBaseView)

public:
    ZRBaseView();
    ~ZRBaseView() override;

    // --- Virtual operations, in slot order
    // The parent window when it is a frame window, else null (a view without a toolkit window
    // gives the frame it was made in).
    CFrameWnd* GetParentFrame() const override;
    // The parent window when it is a view frame, else null.
    virtual ZRViewFrame* GetViewFrame() const;
    // The user origin in view coordinates; the base gives nothing.
    virtual void GetOrigin(ZRPoint2D& origin) const;
    virtual void GetViewRect(ZRRect& rect) const;
    virtual long GetViewID();
    // Zooms onto the rectangle (view-plane coordinates): see the source for the steps.
    virtual void ZoomToWindow(ZRRect rect, bool addMargin, bool clipped, bool storeCurrentZoom,
                              bool animated);
    virtual void ZoomToExtents();
    // Camera navigation; the base does nothing and returns no cursor.
    virtual HICON BeginCameraMove();
    virtual HICON CameraMove(ZRPoint2D delta, bool alt);
    virtual void EndCameraMove();
    virtual HICON BeginCameraPan();
    virtual HICON CameraPan(ZRPoint2D delta, bool alt);
    virtual void EndCameraPan();
    // Makes the view the active one: nothing while the running tool does not allow it; a
    // shown view is activated as by a click into it; a hidden one is asked for from the main
    // window by its view command (32904 plan, 32906 front, 32908 side, 32905 axonometric,
    // 32907 perspective).
    virtual void SetActive();
    virtual void SetRenderMode(RENDER_MODE mode);
    // The base: 1.
    virtual RENDER_MODE GetRenderMode();

    // --- Framework view
    void OnInitialUpdate() override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    void OnDraw(CDC* pDC) override;

    // --- Operations
    ZRBaseDocument* GetDocument() const;
    // The cursor over the view (null: the arrow), made current at once; gives the one before.
    HICON SetCursor(HICON cursor);
    HICON GetCursor() const { return m_hCursor; }
    HICON GetCurrentCursor() const { return m_hCursor; }
    // With true the view shows its current picture as a still until Freeze (false).
    void Freeze(bool freeze);
    bool IsFrozen() const { return m_bFrozen; }
    const ZRBitmapDIB& GetFrozenPicture() const { return m_cFrozenPicture; }
    // Strings 3615 plan, 3245 front, 3047 axonometric, 3610 perspective; empty otherwise.
    ZRString GetViewTypeName();
    // Remembers the current zoom for zoom restore: the clip rectangle of a clipped zoom, else
    // the view area.
    void StoreCurrentZoom();
    const ZRRect& GetStoredZoom() const { return m_cStoredZoom; }
    bool IsStoredZoomClipped() const { return m_bStoredZoomClipped; }

    // --- Accessors
    ZRViewInfo* ViewInfo() const { return m_pViewInfo; }
    // The accessors do not change who owns the factory (the view deletes its own).
    void SetEventFactory(ZRProcViewEventFactory* factory) { m_pEventFactory = factory; }
    ZRProcViewEventFactory* GetEventFactory() const { return m_pEventFactory; }
    // The type the view information is made with (1 plan, 2 front, 3 axonometric, 4
    // perspective); the derived view sets it before the window is made.
    void SetViewType(ZRViewInfo::EViewType type) { m_eViewType = type; }
    ZRViewInfo::EViewType GetViewType() const;
    // Hands a ZREventDraw for a new picture of the view information to the tool manager, so
    // that running tools draw their bands and cursors into it (before the view shows it).
    static void AnnounceNewPicture(ZRViewInfo* viewInfo);
    // Set on every view while the four-view window shows one of them maximised.
    bool IsMaximizedLayout() const { return m_bMaximizedLayout; }
    void SetMaximizedLayout(bool on) { m_bMaximizedLayout = on; }
    // Set by ZoomToWindow.
    bool IsZoomApplied() const { return m_bZoomApplied; }
    void SetZoomApplied(bool on) { m_bZoomApplied = on; }
    // True once the view was given its start render mode.
    bool GetStartFlag() const { return m_bStartFlag; }
    void SetStartFlag(bool on) { m_bStartFlag = on; }
    RENDER_MODE GetStartRenderMode() const { return m_eStartRenderMode; }
    void SetStartRenderMode(RENDER_MODE mode) { m_eStartRenderMode = mode; }

    // --- Messages
    void OnDestroy();
    // After the default handling: with a view information, a main window, a document that is
    // not closing, no print preview and a size above 1 x 1, the first size fits the document's
    // work space; every size gives the view information the client area.
    void OnSize(UINT nType, int cx, int cy);
    // Nothing is erased: the picture covers the window.
    BOOL OnEraseBkgnd(CDC* pDC);
    // With a top tool that follows the mouse, the view under the mouse becomes active (and
    // takes the capture from the tool's view); then the default handling.
    void OnMouseMove(UINT nFlags, CPoint point);
    // The tools get mouse input before the view: these only run the default handling.
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMButtonDblClk(UINT nFlags, CPoint point);
    int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    // 32900 and 32901: the view area scaled by 1.25 and 0.75.
    void OnZoomUp();
    void OnZoomDown();
    void OnZoomExtents();
    // 32899: back to the stored zoom (storing the current one).
    void OnZoomRestore();
    // 32890: repaints the view at once.
    void OnRedrawView();

protected:
    DECLARE_MESSAGE_MAP()

    // The view information of a new view: the base's is made for this window and the
    // document's display.
    virtual ZRViewInfo* CreateViewInfo();
    // The factory of a new view (a view factory; the perspective view makes its own kind).
    virtual ZRProcViewEventFactory* CreateEventFactory();
    // One zoom step about the area's centre.
    void ZoomStep(double factor);

    // Window code (Gui/ZRBaseViewWnd.cpp): the window that shows the view information's
    // picture, made when the view information is, and the drawing of pictures into a paint.
    void CreatePictureWindow();
    // A paint asked for by the window after a new picture was handed to it shows that picture;
    // false for any other paint.
    bool DrawPresentedPicture(CDC* pDC);
    // The view information's current picture (its context is current).
    void DrawRenderedPicture(CDC* pDC);

    HICON m_hCursor = nullptr;
    ZRProcViewEventFactory* m_pEventFactory = nullptr;
    ZRViewInfo::EViewType m_eViewType = ZRViewInfo::EViewType(0);
    ZRViewInfo* m_pViewInfo = nullptr;
    ZRRect m_cStoredZoom{0.0, 0.0, 0.0, 0.0};
    bool m_bStoredZoomClipped = false;
    // Whether a zoom was stored at all (a stored area may well have a corner at the origin).
    bool m_bZoomStored = false;
    ZRBitmapDIB m_cFrozenPicture;
    bool m_bFrozen = false;
    bool m_bMaximizedLayout = false;
    bool m_bZoomApplied = false;
    bool m_bStartFlag = false;
    RENDER_MODE m_eStartRenderMode = 4;
};

// The zoom commands of the views and their view-type strings.
#define ID_ZR_REDRAW_VIEW 32890
#define ID_ZR_ZOOM_RESTORE 32899
#define ID_ZR_ZOOM_UP 32900
#define ID_ZR_ZOOM_DOWN 32901
#define ID_ZR_ZOOM_EXTENTS 32902
#define ID_ZR_ZOOM_WINDOW 32903
#define ID_ZR_ZOOM_CLIPPED 32923
#define IDS_ZR_VIEW_PLAN 3615
#define IDS_ZR_VIEW_FRONT 3245
#define IDS_ZR_VIEW_AXONO 3047
#define IDS_ZR_VIEW_PERSP 3610
