// The mirror tool.
#include "ZRProcMirror.h"

#include "ZRDisplayInterface.h"
#include "ZRDrawHighlightObject.h"
#include "ZRModmat.h"
#include "ZRPlane.h"
#include "ZRViewInfo.h"

namespace
{
UINT g_mirrorPrompts[2] = {ZRProcMirror::PromptIds[0], ZRProcMirror::PromptIds[1]};
}

ZRProcMirror::ZRProcMirror(ZRSelectList* list)
    : ZRProcPointBase(2), m_pPreview(new ZRDrawHighlightObject(list, false, false, false)),
      m_pSelList(list)
{
    SetMessageList(2, g_mirrorPrompts, false);
    SetCaption(CaptionId);
    SetHelpID(HelpId);
    // The tool keeps to the view kind of its first press.
    EnableMaskState(PROC_MASK_RESTRICT_VIEW);
    AddDrawObject(m_pPreview);
    AddDrawObject(static_cast<ZRDrawBase*>(this));
}

ZRProcMirror::~ZRProcMirror()
{
    ZRDrawBase* const self = this;
    RemoveDrawObject(self);
    ZRDrawBase* const preview = m_pPreview;
    RemoveDrawObject(preview);
    delete m_pPreview;
}

bool ZRProcMirror::Execute()
{
    return ZRProcPointBase::Execute() && GetState() == PROC_STATE_CONFIRMED && Count() == 2;
}

void ZRProcMirror::ActivePointChanged()
{
    ZRProcPointBase::ActivePointChanged();
    if (m_pViewInfo == nullptr || Count() < 1)
        return;
    ZRPoint3D x, y, z;
    m_pViewInfo->GetViewNormals(x, y, z);
    const ZRPoint3D& first = GetPointsWorld(0);
    const ZRPlane plane(first, m_ptActiveWorld, first + z * 100.0);
    ZRModmat m;
    m.Mirror(plane, false);
    m_pPreview->SetMat(m);
    Invalidate(0);
}

void ZRProcMirror::Draw(ZRViewInfo* vi)
{
    if (vi == nullptr || Count() < 1)
        return;
    const ZRPoint2D& from = GetPointsView(0);
    const ZRPoint2D& to = m_ptActiveView;
    const ZRColor faint(0.0f, 0.0f, 0.0f, 0.3f);
    const ECoordinateMode saved = GetCoordinateMode();
    SetCoordinateMode(COORDINATES_VIEW);
    SetColor(faint);
    DrawInfiniteLine(vi, from, to);
    SetColor(faint, ZRColor(0.0f, 0.0f, 0.0f, 0.0f));
    const double handle = vi->CalcSizeScreen2View(ZRDisplayInterface::m_nHandleSize);
    DrawHandle(from, handle);
    DrawHandle(to, handle);
    SetCoordinateMode(saved);
}
