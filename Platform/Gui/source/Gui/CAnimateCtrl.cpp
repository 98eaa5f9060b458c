// Animation controls on wxAnimationCtrl, fed from resources.
#include "CAnimateCtrl.h"

#include "WxWindowLink.h"
#include "ZRResourceTable.h"

#include <wx/animate.h>
#include <wx/mstream.h>

IMPLEMENT_DYNAMIC(CAnimateCtrl, CWnd)

CAnimateCtrl::CAnimateCtrl() = default;

CAnimateCtrl::~CAnimateCtrl()
{
    zr::DetachWxWindow(this);
}

BOOL CAnimateCtrl::Open(UINT nID)
{
    auto* control = dynamic_cast<wxAnimationCtrl*>(m_pWxWindow);
    if (control == nullptr)
        return FALSE;
    const zr::BinaryResource* resource = zr::FindBinaryResource("AVI", nID);
    if (resource == nullptr)
        return FALSE;
    wxMemoryInputStream stream(resource->data, resource->size);
    wxAnimation animation;
    if (!animation.Load(stream, wxANIMATION_TYPE_ANY) || !animation.IsOk())
        return FALSE;
    control->SetAnimation(animation);
    return Play();
}

BOOL CAnimateCtrl::Play(UINT, UINT, UINT)
{
    auto* control = dynamic_cast<wxAnimationCtrl*>(m_pWxWindow);
    return control != nullptr && control->GetAnimation().IsOk() && control->Play();
}

BOOL CAnimateCtrl::Stop()
{
    auto* control = dynamic_cast<wxAnimationCtrl*>(m_pWxWindow);
    if (control == nullptr)
        return FALSE;
    control->Stop();
    return TRUE;
}

BOOL CAnimateCtrl::Close()
{
    auto* control = dynamic_cast<wxAnimationCtrl*>(m_pWxWindow);
    if (control == nullptr)
        return FALSE;
    control->Stop();
    control->SetAnimation(wxNullAnimation);
    return TRUE;
}

BOOL CAnimateCtrl::IsOpen() const
{
    auto* control = dynamic_cast<wxAnimationCtrl*>(m_pWxWindow);
    return control != nullptr && control->GetAnimation().IsOk();
}
