// CFlatHeaderCtrl: the flat column header (extended item records, sort arrow, visual style,
// painting through an off-screen context), with CFHDragWnd and CFHDropWnd, the picture of a
// dragged column and the marker of its drop place.
#pragma once

#include "CListCtrl.h"
#include "FlatHeaderModel.h"
#include "GuiTypes.h"

#include <memory>

class CImageList;
class CFHDropWnd;
class wxWindow;

// The header paints itself (face, items with image, text and sort arrow, dividers; in the
// visual style without shadow dividers and frame) into a ZRMemDC. It either shows on a wx
// window of its own (Create) or takes over the painting of a window that another control lays
// out (Attach: the report grid's column labels), where that control's mouse handling resizes
// and moves the columns.
class ZRUIMS_API CFlatHeaderCtrl : public CHeaderCtrl, public zr::FlatHeaderModel
{
    DECLARE_DYNAMIC(CFlatHeaderCtrl)

public:
    CFlatHeaderCtrl();
    ~CFlatHeaderCtrl() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // Paints the given window (which keeps its own layout and mouse handling); the parent is
    // the window that receives the header's notifications.
    BOOL Attach(wxWindow* window, CWnd* pParent);

    CImageList* SetImageList(CImageList* pImageList);
    CImageList* GetImageList() const { return m_pImageList; }

    // The item rectangle in client coordinates (display order, after the scroll offset).
    virtual BOOL GetItemRect(int nItem, RECT* pRect) const;
    // The drop position for a screen point: the index of the item before which a dragged
    // column goes (the count for the end), with the drop marker shown at that divider; -1 (and
    // the marker hidden) outside the header. Also reachable as HDM_SETHOTDIVIDER.
    int SetHotDivider(POINT screenPoint);
    void HideDropMarker();

    // HDM_GETITEMCOUNT, HDM_SETHOTDIVIDER (lParam: screen point packed as MAKELPARAM) and
    // WM_SYSCOLORCHANGE (colours anew, then a repaint).
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Drawing; pDC is the off-screen context with the header's client coordinates.
    virtual void DrawCtrl(CDC* pDC);
    virtual void DrawItem(CDC* pDC, int nItem, const RECT& rect);
    virtual void DrawArrow(CDC* pDC, const RECT& rect, BOOL bAscending);
    // Draws the item's image at the left edge (right edge for HDF_BITMAP_ON_RIGHT) and takes
    // its room from rect.
    virtual void DrawImage(CDC* pDC, int nItem, RECT& rect);

    // The header's parent (the window of its notifications).
    CWnd* GetNotifyParent() const { return m_pNotifyParent; }
    // Sends a header notification (NMHEADER) to the parent; its answer.
    LRESULT NotifyParent(UINT nCode, int nItem);

protected:
    void OnPaint();
    DECLARE_MESSAGE_MAP()

    int MeasureText(const CString& text) const override;
    int GetImageWidth() const override;
    void OnHeaderChanged() override;
    int GetWindowHeight() const override;
    // The horizontal scroll of the columns (pixels).
    virtual int GetScrollOffset() const { return 0; }

private:
    CImageList* m_pImageList = nullptr;
    CWnd* m_pNotifyParent = nullptr;
    std::unique_ptr<CFHDropWnd> m_pDropWnd;
};

// The picture of a column title while it is dragged (a top-most popup that follows the mouse).
class ZRUIMS_API CFHDragWnd : public CWnd
{
public:
    CFHDragWnd();
    ~CFHDragWnd() override;
    // A popup of the header item's size showing the title in the header's colours.
    BOOL Create(CFlatHeaderCtrl* pHeader, const CString& title, SIZE size);
    // Places the picture's top-left corner at a screen point.
    void MoveTo(POINT screenPoint);
    const CString& GetTitle() const { return m_strTitle; }

private:
    void Paint(CDC* pDC);
    CFlatHeaderCtrl* m_pHeader = nullptr;
    CString m_strTitle;
};

// The arrow over a header divider that marks where a dragged column goes.
class ZRUIMS_API CFHDropWnd : public CWnd
{
public:
    CFHDropWnd();
    ~CFHDropWnd() override;
    // A popup of the owner's window, drawn in the colour.
    BOOL Create(CWnd* pOwner, COLORREF color);
    // Shows the marker centred over the screen x at the screen y (the header's top).
    void ShowAt(int screenX, int screenY);
    void Hide();
    BOOL IsShown() const;

private:
    COLORREF m_color = 0;
};
