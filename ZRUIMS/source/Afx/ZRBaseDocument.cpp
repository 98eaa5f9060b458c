// The document base's defaults and its overlay list.
#include "ZRBaseDocument.h"

#include "ZRBaseApplication.h"
#include "ZRBaseView.h"
#include "ZRDrawBase.h"
#include "ZRProcBase.h"

#include <algorithm>

ZRBaseDocument::ZRBaseDocument() = default;

ZRBaseDocument::~ZRBaseDocument()
{
    for (ZRDrawBase* draw : m_lstDrawObjects)
    {
        if (draw->IsManaged())
            delete draw;
    }
}

ZRDisplayInterface* ZRBaseDocument::DisplayInterface()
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

bool ZRBaseDocument::GetWorkSpaceViewRect(ZRViewInfo*, ZRRect&) const
{
    return false;
}

bool ZRBaseDocument::IsEditorDoc()
{
    return false;
}

bool ZRBaseDocument::ObjectLoadDlg(ZRString&, ZRString&, ZRString&)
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
    const bool active = ZRApp() != nullptr && ZRApp()->GetActiveView() == view;
    for (ZRDrawBase* draw : m_lstDrawObjects)
    {
        if (draw->IsDrawViewAllowed(typeBit) ||
            (active && draw->IsDrawViewAllowed(PROC_VIEW_ACTIVE)))
            draw->Show(vi);
    }
}
