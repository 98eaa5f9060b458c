// ZRZoomView: a view of flat, page-like content that fits the content to its window and lets
// the user zoom by box, wheel and factor and pan.
#pragma once

#include "CRect.h"
#include "CSize.h"
#include "CView.h"
#include "ZRUIMSExport.h"

// The content is drawn in its own logical coordinates; the view maps the content rectangle
// onto the window (MM_ANISOTROPIC, aspect kept) and zooms and pans by changing the viewport.
// Printing maps the print rectangle onto the whole printable area of the page. A derived view
// calls SetZoomSize whenever its content or its window size changes.
class ZRUIMS_API ZRZoomView : public CView
{
    DECLARE_DYNCREATE(ZRZoomView)

public:
    enum EZoomMode
    {
        ZoomNone = 0,
        ZoomWindow = 1,
        ZoomPan = 3
    };

    ZRZoomView();
    ~ZRZoomView() override;

    // The window (or the print rectangle on the page while printing) mapped, then the
    // framework's preparation.
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    // The base draws nothing: derived views draw their content.
    void OnDraw(CDC* pDC) override;

    // Fits the content rectangle into the client area with its aspect kept (zoom factor 1)
    // and repaints. A rectangle of no width or height, or a client area of no size, leaves the
    // mapping as it is.
    void SetZoomSize(const CRect& content);
    void SetPrintSize(const CRect& rect) { m_rcPrint = rect; }
    // Zooms so that the rectangle fills the window; a rectangle under 10 pixels zooms by 1.25
    // about its centre.
    bool DoZoomIn(CRect& rect);
    // Zooms by the factor about the point (null: the window's centre), which stays in place.
    bool DoZoom(CPoint* point, double factor);
    // Fits the content again at factor 1.
    bool DoZoomFull();
    // Enters window-zoom mode and pan mode (each with its cursor).
    bool DoZoomWindow();
    bool DoZoomPan();
    // Moves the viewport origin by the offset (pixels) and repaints.
    bool DoZoomPan(CPoint offset);
    // A new mode shows its cursor: the arrow (0), the pan cursor (3), the zoom cursor (others).
    void SetZoomMode(EZoomMode mode);
    EZoomMode GetZoomMode() const { return m_eZoomMode; }
    // Moves the viewport origin so that the point lies at the window's centre (no repaint).
    void CenterOnLogicalPoint(CPoint point);
    // The window's centre (half width, half height in whole pixels) in logical coordinates.
    CPoint GetLogicalCenterPoint();
    // Window pixels to logical coordinates and back with the view's current mapping.
    void ViewDPtoLP(LPPOINT lpPoints, int nCount = 1);
    void ViewLPtoDP(LPPOINT lpPoints, int nCount = 1);
    // Left not right of right, top not below bottom.
    void NormalizeRect(CRect& rect);
    // The outline (top left, top right, bottom right, bottom left, top left) or one line in a
    // black pen one pixel wide: solid, or dashed and inverting what is below.
    void DrawBox(CDC* pDC, CRect& rect, bool invert);
    void DrawLine(CDC* pDC, int& x1, int& y1, int& x2, int& y2, bool invert);
    // Keep a copy of the viewport extent and origin, and put it back.
    void SaveMappings();
    void RestoreMappings();
    void SetMappings(CSize viewportExt, CPoint viewportOrg);

    double GetZoomFactor() const { return m_dZoomFactor; }
    CSize GetWindowExt() const { return m_sizeWindowExt; }
    CPoint GetWindowOrg() const { return m_ptWindowOrg; }
    CSize GetViewportExt() const { return m_sizeViewportExt; }
    CPoint GetViewportOrg() const { return m_ptViewportOrg; }
    CSize GetBaseViewportExt() const { return m_sizeBaseViewportExt; }
    const CRect& GetPrintSize() const { return m_rcPrint; }
    bool IsTracking() const { return m_bTracking; }
    const CRect& GetRubberBox() const { return m_rcRubberBox; }

    // --- Mouse (Gui/ZRZoomViewMouse.cpp)
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnMButtonDown(UINT nFlags, CPoint point);
    void OnMButtonUp(UINT nFlags, CPoint point);
    // The point in desktop pixels: zooms by 1.25 about it for a forward turn, else by 0.8.
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);

    // The cursor shown after a middle-button pan (null: none until the next cursor update).
    void SetAfterPanCursor(HCURSOR cursor) { m_hAfterPanCursor = cursor; }

protected:
    DECLARE_MESSAGE_MAP()

private:
    // Shrinks the device size to the logical size's aspect and gives the pixels left over.
    void PersistRatio(const CSize& logical, CSize& device, CPoint& remainder);
    // The client area's size; (0, 0) without a window.
    CSize ClientSize() const;
    // Leaves any zoom mode (arrow cursor).
    void LeaveZoomMode();
    // The viewport extent for the zoom factor.
    void ApplyZoomFactor();

    EZoomMode m_eZoomMode = ZoomNone;
    bool m_bTracking = false;
    CRect m_rcRubberBox;
    double m_dZoomFactor = 1.0;
    HCURSOR m_hZoomCursor = nullptr;
    HCURSOR m_hPanDragCursor = nullptr;
    HCURSOR m_hPanCursor = nullptr;
    HCURSOR m_hAfterPanCursor = nullptr;
    CPoint m_ptPanAnchor;
    CRect m_rcPrint;
    CSize m_sizeWindowExt;
    CPoint m_ptWindowOrg;
    CSize m_sizeViewportExt;
    CPoint m_ptViewportOrg;
    CSize m_sizeBaseViewportExt;
    bool m_bMappingsSaved = false;
    CSize m_sizeSavedViewportExt;
    CPoint m_ptSavedViewportOrg;
};

// The view's cursors, resources of the main program.
#define IDC_ZR_ZOOM_CURSOR 2721
#define IDC_ZR_PAN_DRAG_CURSOR 2150
#define IDC_ZR_PAN_HAND_CURSOR 2151
