// The window side of the display interface: a view's frame and the repaint of slave views.
#include "ZRDisplayInterface.h"

#include "CWnd.h"
#include "ZRViewCanvasLink.h"
#include "ZRViewInfo.h"

CWnd* ZRDisplayInterface::GetViewFrame(CWnd* wnd) const
{
    return wnd != nullptr ? wnd->GetParent() : nullptr;
}

void ZRDisplayInterface::RedrawViewWindow(ZRViewInfo* view)
{
    if (view->GetCanvasLink() != nullptr)
        view->GetCanvasLink()->Invalidate();
    if (CWnd* wnd = view->GetWnd())
    {
        wnd->Invalidate(TRUE);
        wnd->UpdateWindow();
    }
}
