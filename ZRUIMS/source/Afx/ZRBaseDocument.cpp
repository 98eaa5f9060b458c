// The document base: its hooks' defaults, its overlays and their drawing, the repaint of its
// views and the rectangle zoom commands.
#include "ZRBaseDocument.h"

#include "CCmdUI.h"
#include "CView.h"
#include "CWinThread.h"
#include "ZRBaseApplication.h"
#include "ZRBaseView.h"
#include "ZRDrawBase.h"
#include "ZRProcBase.h"
#include "ZRProcZoomClipped.h"
#include "ZRRect.h"
#include "ZRViewInfo.h"

#include <memory>

IMPLEMENT_DYNCREATE(ZRBaseDocument, CDocument)

BEGIN_MESSAGE_MAP(ZRBaseDocument, CDocument)
ON_COMMAND(32903, &ZRBaseDocument::OnZoomWindow)
ON_COMMAND(32923, &ZRBaseDocument::OnZoomClipped)
ON_UPDATE_COMMAND_UI(32903, &ZRBaseDocument::OnUpdateZoomWindow)
ON_UPDATE_COMMAND_UI(32923, &ZRBaseDocument::OnUpdateZoomClipped)
END_MESSAGE_MAP()

ZRBaseDocument::ZRBaseDocument() = default;

ZRBaseDocument::~ZRBaseDocument()
{
    // Managed overlays belong to the document; the others to whoever added them.
    for (ZRDrawBase* draw : m_lstDrawObjects)
    {
        if (draw->IsManaged())
            delete draw;
    }
    m_lstDrawObjects.clear();
}

void ZRBaseDocument::Serialize(CArchive&) {}

BOOL ZRBaseDocument::OnNewDocument()
{
    return CDocument::OnNewDocument() ? TRUE : FALSE;
}

BOOL ZRBaseDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    return CDocument::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void ZRBaseDocument::NotifySelectionChanged() {}

bool ZRBaseDocument::IsCommandEnabled(unsigned int)
{
    return false;
}

ZRDisplayInterface* ZRBaseDocument::DisplayInterface()
{
    return nullptr;
}

ZRModel* ZRBaseDocument::Model()
{
    return nullptr;
}

ZRBaseView* ZRBaseDocument::PlanView()
{
    return nullptr;
}

ZRBaseView* ZRBaseDocument::FrontView()
{
    return nullptr;
}

ZRBaseView* ZRBaseDocument::AxonoView()
{
    return nullptr;
}

ZRBaseView* ZRBaseDocument::PerspView()
{
    return nullptr;
}

ZRBaseView* ZRBaseDocument::SideView()
{
    return nullptr;
}

ZRComposerView* ZRBaseDocument::ComposerView()
{
    return nullptr;
}

void ZRBaseDocument::ActivateView(unsigned int) {}

void ZRBaseDocument::DeactivatePerspView() {}

void ZRBaseDocument::AddUndoState(const char*, const char*) {}

void ZRBaseDocument::CloseUndoState() {}

bool ZRBaseDocument::DoReplace(ZRObject*)
{
    return false;
}

bool ZRBaseDocument::DoReplace(const ZRString&, const ZRString&, const ZRString&)
{
    return false;
}

void ZRBaseDocument::AddObjectHelper(ZRObject*) {}

void ZRBaseDocument::NotifyObjectList(ZRObject*, EObserverCode) {}

void ZRBaseDocument::NotifyHiddenObjectsChanged(ZRObject*) {}

bool ZRBaseDocument::GetWorkSpaceVolume(ZRCube&) const
{
    return false;
}

bool ZRBaseDocument::GetWorkSpaceViewRect(ZRViewInfo*, ZRRect&) const
{
    return false;
}

void ZRBaseDocument::UpdateBacksideVisibility(double, double) {}

bool ZRBaseDocument::IsEditorDoc()
{
    return false;
}

ZRObject* ZRBaseDocument::GetEditObject()
{
    return nullptr;
}

void ZRBaseDocument::SetTilingMode(bool) {}

bool ZRBaseDocument::IsTilingMode()
{
    return false;
}

bool ZRBaseDocument::GetValueSet(const ZRString&, const ZRString&, CArray<ZRString, const char*>&)
{
    return false;
}

ZRObject* ZRBaseDocument::CreateGroup(const ZRString&)
{
    return nullptr;
}

bool ZRBaseDocument::HasGlobalVar(const ZRString&, const ZRString&)
{
    return false;
}

bool ZRBaseDocument::GetGlobalVar(const ZRString&, const ZRString&, ZRString&)
{
    return false;
}

void ZRBaseDocument::UpdateSizeLabels() {}

ZRObject* ZRBaseDocument::LoadObject(const ZRString&, const ZRString&, const ZRString&, ZRPoint3D*,
                                     bool, bool)
{
    return nullptr;
}

ZRObject* ZRBaseDocument::InsertObject(ZRObject*, ZRPoint3D*, bool, bool)
{
    return nullptr;
}

void ZRBaseDocument::ObjectStore(ZRObject*) {}

bool ZRBaseDocument::ObjectLoadDlg(ZRString&, ZRString&, ZRString&)
{
    return false;
}

bool ZRBaseDocument::ExamineObject(ZRString&, ZRString&, ZRString&)
{
    return false;
}

bool ZRBaseDocument::PickFaceProc(std::vector<ZRMPolyline>&,
                                  CTypedPtrArray<CPtrArray, ZRPickFaceInfo*>*)
{
    return false;
}

bool ZRBaseDocument::BasePlaneProc(ZRPlane&, ZRCube&)
{
    return false;
}

ESelectionType ZRBaseDocument::GetSelectionType()
{
    return ESelectionType(0);
}

void ZRBaseDocument::SetSelectionType(ESelectionType) {}

void ZRBaseDocument::CreateIntelligentObject(const ZRString&, const ZRString&, int) {}

void ZRBaseDocument::UpdateIntelligentObjects(const ZRString&, int, bool) {}

void ZRBaseDocument::CollectIntelligentObjects(const ZRString&, ZRSelectList&, bool) {}

bool ZRBaseDocument::DebugCheckObjectIntegrity(ZRObject*, ZRModel*)
{
    return false;
}

bool ZRBaseDocument::CheckForIntelligence(ZRSelectList*)
{
    return false;
}

bool ZRBaseDocument::SomeObjectsHidden()
{
    return false;
}

bool ZRBaseDocument::CheckForHiddenObjects()
{
    return false;
}

bool ZRBaseDocument::DisplayContextSensitiveMenu()
{
    return false;
}

void ZRBaseDocument::AddDrawObject(ZRDrawBase* draw)
{
    zr::AddDrawObject(m_lstDrawObjects, draw);
}

void ZRBaseDocument::RemoveDrawObject(ZRDrawBase*& draw)
{
    zr::RemoveDrawObject(m_lstDrawObjects, draw);
}

void ZRBaseDocument::RemoveDrawObject(ZRDrawBase* const& draw)
{
    ZRDrawBase* copy = draw;
    RemoveDrawObject(copy);
}

bool ZRBaseDocument::IsDrawObjectActive(ZRDrawBase* draw) const
{
    return zr::HasDrawObject(m_lstDrawObjects, draw);
}

void ZRBaseDocument::DrawSynchronously(ZRBaseView* view)
{
    if (view == nullptr || view->ViewInfo() == nullptr)
        return;
    ZRViewInfo* vi = view->ViewInfo();
    UINT typeBit = 0;
    switch (vi->GetViewType())
    {
    case ZRViewInfo::VIEW_PLAN:
        typeBit = PROC_VIEW_PLAN;
        break;
    case ZRViewInfo::VIEW_FRONT:
        typeBit = PROC_VIEW_FRONT;
        break;
    case ZRViewInfo::VIEW_AXONO:
        typeBit = PROC_VIEW_AXONO;
        break;
    case ZRViewInfo::VIEW_PERSP:
        typeBit = PROC_VIEW_PERSP;
        break;
    }
    // An overlay may take itself out while it is drawn: the walk runs over a copy.
    const std::list<ZRDrawBase*> draws = m_lstDrawObjects;
    for (ZRDrawBase* draw : draws)
    {
        if (!IsDrawObjectActive(draw))
            continue;
        ZRBaseApplication* app = ZRApp();
        ZRBaseView* activeView = app != nullptr ? app->GetActiveView() : nullptr;
        ZRViewInfo* activeInfo = activeView != nullptr ? activeView->ViewInfo() : nullptr;
        const bool shown = (draw->IsDrawViewAllowed(PROC_VIEW_ACTIVE) && activeInfo == vi) ||
                           (typeBit != 0 && draw->IsDrawViewAllowed(typeBit));
        if (shown)
            draw->Show(vi);
        if (vi->IsCollectingOverlayTypes())
            vi->AddCollectedOverlayTypes(draw->GetViewFlags() & PROC_VIEW_ALL);
    }
}

void ZRBaseDocument::UpdateAllViews(CView* pSender, LPARAM, CObject*)
{
    std::vector<CView*> views;
    POSITION pos = GetFirstViewPosition();
    while (pos != nullptr)
        views.push_back(GetNextView(pos));
    for (CView* view : views)
    {
        if (view == pSender)
            continue;
        view->Invalidate(TRUE);
        view->UpdateWindow();
    }
}

void ZRBaseDocument::OnZoomWindow()
{
    RunRectangleZoom(32903);
}

void ZRBaseDocument::OnZoomClipped()
{
    RunRectangleZoom(32923);
}

void ZRBaseDocument::OnUpdateZoomWindow(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void ZRBaseDocument::OnUpdateZoomClipped(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void ZRBaseDocument::RunRectangleZoom(UINT command)
{
    ZRProcZoomClipped tool(command);
    // The status bar asks for its prompt anew: the tool's.
    if (CWnd* main = AfxGetMainWnd(); main != nullptr && main->GetSafeHwnd() != nullptr)
        main->SendMessage(WM_SETMESSAGESTRING, 0xE001, 0);
    if (!tool.Execute())
        return;
    ZRBaseApplication* app = ZRApp();
    ZRBaseView* view = app != nullptr ? app->GetActiveView() : nullptr;
    if (view == nullptr)
        return;
    const ZRPoint2D& a = tool.GetFirstPoint();
    const ZRPoint2D& b = tool.GetLastPoint();
    const ZRRect rect(a.x, a.y, b.x, b.y);
    if (command == 32923)
        view->ZoomToWindow(rect, false, true, true, true);
    else
        view->ZoomToWindow(rect, true, false, true, true);
}
