// CListView: a view whose window is a report list control.
#pragma once

#include "CView.h"
#include "GuiTypes.h"

#include <memory>

class CListCtrl;

// The view owns a list control that fills its window. Every message of that control, the
// messages the toolkit sends it included, goes first through the view's WindowProc, so a
// derived view sees (and may answer) the list's messages before the control does; what the
// view leaves to DefWindowProc is the control's own behaviour. The control's notifications
// carry the view's handle and control id: reflected ones reach the view's WindowProc, and
// those it passes on (answers 0) go to the view's parent. The list styles (LVS_)
// are the view's style bits; the list is always shown in report view.
class PLATFORM_GUI_API CListView : public CView
{
    DECLARE_DYNAMIC(CListView)

public:
    CListView();
    ~CListView() override;

    // The list: messages sent to it pass the view first.
    CListCtrl& GetListCtrl() const;

    // WM_CLOSE closes the view; every other message is the list control's own behaviour.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The list paints itself.
    void OnDraw(CDC* pDC) override;

protected:
    // A window that the list control fills.
    wxWindow* CreateViewWindow(wxWindow* parent) override;

private:
    class ListWindow;
    std::unique_ptr<ListWindow> m_pList;
};
