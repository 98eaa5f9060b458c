// The overlay base's defaults, its view flags and the holders' overlay lists; the drawing is
// in Gui/ZRDrawBaseDraw.cpp.
#include "ZRDrawBase.h"

#include "ZRBaseView.h"
#include "ZRViewInfo.h"

#include <algorithm>

ZRDrawBase::~ZRDrawBase() = default;

bool ZRDrawBase::GetMessageString(CString&, int)
{
    return false;
}

void ZRDrawBase::Draw(ZRViewInfo*) {}

void ZRDrawBase::Init(const ZRPoint2D&, const ZRPoint3D&) {}

void ZRDrawBase::Update(double, double, double) {}

void ZRDrawBase::Update(const ZRPoint2D&, const ZRPoint3D&) {}

bool ZRDrawBase::IsDrawViewAllowed(ZRBaseView* view) const
{
    if (view == nullptr)
        return false;
    if ((m_nViewFlags & 0x20000u) != 0)
        return true;
    switch (view->GetViewType())
    {
    case ZRViewInfo::VIEW_FRONT:
        return (m_nViewFlags & 0x8000u) != 0;
    case ZRViewInfo::VIEW_PLAN:
        return (m_nViewFlags & 0x10000u) != 0;
    case ZRViewInfo::VIEW_AXONO:
        return (m_nViewFlags & 0x4000u) != 0;
    case ZRViewInfo::VIEW_PERSP:
        return (m_nViewFlags & 0x2000u) != 0;
    }
    return false;
}

bool ZRModifierBase::OnMouseLBDown(const ZRPoint2D&, const ZRPoint3D&)
{
    m_bPressed = false;
    return false;
}

void ZRModifierBase::OnMouseMove(const ZRPoint2D&, const ZRPoint3D&) {}

void ZRModifierBase::OnMouseLBUp(const ZRPoint2D&, const ZRPoint3D&)
{
    m_bPressed = false;
}

void zr::AddDrawObject(std::list<ZRDrawBase*>& list, ZRDrawBase* draw)
{
    if (draw == nullptr)
        return;
    list.remove(draw);
    list.push_back(draw);
}

void zr::RemoveDrawObject(std::list<ZRDrawBase*>& list, ZRDrawBase*& draw)
{
    if (draw == nullptr)
        return;
    list.remove(draw);
    if (draw->IsManaged())
    {
        delete draw;
        draw = nullptr;
    }
}

bool zr::HasDrawObject(const std::list<ZRDrawBase*>& list, const ZRDrawBase* draw)
{
    return std::find(list.begin(), list.end(), draw) != list.end();
}
