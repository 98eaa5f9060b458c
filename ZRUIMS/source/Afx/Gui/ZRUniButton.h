// ZRUniButton: an owner-drawn button of any region shape with four colour states, and the
// part it shares with the keypad's dial (ZRRegionControl).
//
// The toolkit has no window regions, and region buttons lie over one another in the same
// rectangle, so these buttons have no toolkit window of their own: each has its message side
// (handle, id), its region in the parent's client coordinates, and its state pictures; the
// parent window hit-tests its mouse input against the regions, hands it to the buttons, and
// paints them (Compose) clipped to their regions. A click reaches the parent as WM_COMMAND
// with BN_CLICKED, as a button's does.
#pragma once

#include "CButton.h"
#include "CPoint.h"
#include "CRect.h"
#include "GdiBitmaps.h"
#include "GdiRegions.h"
#include "ZRUIMSExport.h"

#include <string>

// What the region buttons share: the region and its centre, the parent, the enabled and
// visible state kept in the style bits, the hover state, and painting into the parent.
class ZRUIMS_API ZRRegionControl : public CButton
{
public:
    ZRRegionControl() = default;
    ~ZRRegionControl() override;

    // Takes a copy of the region as the button's region, recomputes the centre, marks the
    // pictures stale and has the parent repainted. FALSE for a null region.
    BOOL Modify(HRGN region);
    HRGN GetRegion() const { return m_hRegion; }
    // The centre of the region's bounding box.
    CPoint GetRegionCenter() const { return CPoint(m_nRegionCenterX, m_nRegionCenterY); }
    // The point (parent client coordinates) lies in the region's box and in the region.
    bool HitTest(POINT point) const;
    bool IsShown() const { return (m_dwStyle & WS_VISIBLE) != 0; }
    bool IsEnabled() const { return (m_dwStyle & WS_DISABLED) == 0; }
    UINT GetID() const { return m_nID; }
    int IsHovering() const { return m_bHovering; }
    CWnd* GetParentWnd() const { return m_pParentWnd; }

    // Mouse input handed on by the parent, in its client coordinates.
    virtual void OnMouseMoveAt(POINT point);
    virtual void OnButtonDownAt(POINT point) = 0;
    virtual void OnButtonUpAt(POINT point) = 0;

    // The picture of the current state, made when stale: a section of the rectangle's size.
    virtual HBITMAP CurrentPicture() = 0;
    // Copies the current picture into target (parent client coordinates) where the region is.
    void Compose(HBITMAP target);

protected:
    BOOL CreateRegionControl(LPCSTR caption, DWORD style, CPoint position, HRGN region,
                             CWnd* parent, UINT id, const CRect& rect);
    void RedrawParent(bool now);
    void SetRegionCopy(HRGN region);

    std::string m_strCaption;
    CWnd* m_pParentWnd = nullptr;
    UINT m_nID = 0;
    CRect m_rcWindow;
    int m_nRegionCenterX = 0;
    int m_nRegionCenterY = 0;
    int m_nPositionX = 0;
    int m_nPositionY = 0;
    int m_bHovering = 0;
    int m_bMouseCaptured = 0;
    HRGN m_hRegion = nullptr;
    int m_bBitmapsStale = 1;
};

class ZRUIMS_API ZRUniButton : public ZRRegionControl
{
public:
    enum EState
    {
        eNormal = 0,
        eSelected = 1,
        eHover = 2,
        eDisabled = 3
    };

    ZRUniButton();
    ~ZRUniButton() override;

    // The window rectangle is the region's bounding box moved by the position.
    BOOL Create(LPCSTR caption, DWORD style, CPoint position, HRGN region, CWnd* parent, UINT id);
    // The window rectangle is rect moved by the position; disabled = normal, pressed offset 1.
    BOOL Create(LPCSTR caption, DWORD style, CPoint position, HRGN region, CWnd* parent, UINT id,
                const CRect& rect, COLORREF normal, COLORREF selected, COLORREF hover);
    // Selected and hover in the one colour.
    BOOL Create(LPCSTR caption, DWORD style, CPoint position, HRGN region, CWnd* parent, UINT id,
                COLORREF colour);
    BOOL Create(LPCSTR caption, DWORD style, CPoint position, HRGN region, CWnd* parent, UINT id,
                UINT pressedOffset, COLORREF normal, COLORREF selected, COLORREF hover,
                COLORREF disabled);
    // The extra value is kept and has no effect.
    BOOL Create(LPCSTR caption, DWORD style, CPoint position, HRGN region, CWnd* parent, UINT id,
                UINT pressedOffset, long extra, COLORREF normal, COLORREF selected, COLORREF hover,
                COLORREF disabled);

    // Draws the button at once as selected or not.
    void SetPressed(BOOL pressed);
    // The state drawn now: disabled, else selected (pressed with the mouse or by SetPressed),
    // else hover, else normal.
    EState GetDrawState() const;
    // The picture of a state (prepared when stale); owned by the button.
    HBITMAP StatePicture(EState state);

    void OnMouseMoveAt(POINT point) override;
    void OnButtonDownAt(POINT point) override;
    void OnButtonUpAt(POINT point) override;
    HBITMAP CurrentPicture() override { return StatePicture(GetDrawState()); }

private:
    void PrepareBitmaps();

    int m_nPressedOffset = 1;
    COLORREF m_crNormal;
    COLORREF m_crSelected;
    COLORREF m_crHover;
    COLORREF m_crDisabled;
    long m_nExtra = 0;
    CBitmap m_bitmaps[4];
    int m_bMousePressed = 0;
    int m_bShownPressed = 0;
};
