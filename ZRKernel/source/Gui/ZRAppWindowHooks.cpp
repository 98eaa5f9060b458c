// Status-bar texts, the active document and the redraw of its views on the framework windows.
#include "ZRAppWindowHooks.h"

#include "CBCGPRibbonStatusBar.h"
#include "CDocument.h"
#include "CMDIChildWnd.h"
#include "CMDIFrameWnd.h"
#include "CView.h"
#include "CWinThread.h"

void zr::ShowStatusbarText(const char* text)
{
    CWnd* main = AfxGetMainWnd();
    if (main == nullptr || !main->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
        return;
    CWnd* bar = static_cast<CFrameWnd*>(main)->GetMessageBar();
    if (bar == nullptr || !bar->IsKindOf(RUNTIME_CLASS(CBCGPRibbonStatusBar)))
        return;
    static_cast<CBCGPRibbonStatusBar*>(bar)->SetInformation(text);
}

void zr::MakeWindowOpaqueLayered(CWnd* pWnd)
{
    // Windows are opaque here; the style is kept so the window reads as the caller expects.
    if (pWnd != nullptr)
        pWnd->ModifyStyleEx(0, WS_EX_LAYERED);
}

CDocument* AfxGetZRDocument()
{
    CWnd* main = AfxGetMainWnd();
    if (main == nullptr || !main->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)))
        return nullptr;
    CMDIChildWnd* child = static_cast<CMDIFrameWnd*>(main)->MDIGetActive();
    return child != nullptr ? child->GetActiveDocument() : nullptr;
}

void AfxZRUpdateAllViews(bool updateNow)
{
    CDocument* document = AfxGetZRDocument();
    if (document == nullptr)
        return;
    for (POSITION pos = document->GetFirstViewPosition(); pos != nullptr;)
    {
        CView* view = document->GetNextView(pos);
        if (view == nullptr)
            continue;
        view->Invalidate(TRUE);
        if (updateNow)
            view->UpdateWindow();
    }
}
