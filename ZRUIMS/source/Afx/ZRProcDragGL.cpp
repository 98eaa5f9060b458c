// The rubber-band base: drawing state and the drawing pass of Draw, DrawTF, DrawEnd and Erase.
#include "ZRProcDragGL.h"

#include "ZRDisplayInterface.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"
#include "ZRViewInfo.h"

namespace
{
enum DragUpdateKind
{
    DRAG_UPDATE_POINT,
    DRAG_UPDATE_OFFSET,
    DRAG_UPDATE_TF
};
} // namespace

ZRProcDragGL::ZRProcDragGL(ZRDisplayInterface* display, bool stencil)
    : m_bStencil(stencil), m_pDisplay(display)
{
}

ZRProcDragGL::~ZRProcDragGL() = default;

void ZRProcDragGL::Init(const ZRPoint2D&) {}

void ZRProcDragGL::DrawBeg(ZRViewInfo* view)
{
    m_eStatus = DRAG_BEGUN;
    m_pView = view;
}

bool ZRProcDragGL::Draw(ZRViewInfo* view, double dx, double dy, double dz)
{
    return DrawPass(view, DRAG_UPDATE_OFFSET, nullptr, dx, dy, dz);
}

bool ZRProcDragGL::Draw(ZRViewInfo* view, const ZRPoint2D& point)
{
    return DrawPass(view, DRAG_UPDATE_POINT, &point, 0.0, 0.0, 0.0);
}

bool ZRProcDragGL::DrawTF(ZRViewInfo* view, const ZRPoint2D& point)
{
    return DrawPass(view, DRAG_UPDATE_TF, &point, 0.0, 0.0, 0.0);
}

bool ZRProcDragGL::DrawPass(ZRViewInfo* view, int kind, const ZRPoint2D* point, double dx,
                            double dy, double dz)
{
    if (m_eStatus == DRAG_IDLE)
        return false;
    m_pView = view;
    const auto update = [&]
    {
        switch (kind)
        {
        case DRAG_UPDATE_OFFSET:
            return Update(dx, dy, dz);
        case DRAG_UPDATE_TF:
            return UpdateTF(*point);
        default:
            return Update(*point);
        }
    };
    if (!OpenPass())
    {
        // Nothing can be drawn: the figure still follows the cursor, and the state keeps
        // saying that no image is on the screen.
        return update();
    }
    if (m_eStatus == DRAG_DRAWN)
    {
        Display();
        if (m_bStencil)
            ClearStencil();
    }
    const bool result = update();
    Display();
    ClosePass();
    if (kind != DRAG_UPDATE_TF)
        m_eStatus = DRAG_DRAWN;
    return result;
}

void ZRProcDragGL::DrawEnd(ZRViewInfo*)
{
    if (m_eStatus == DRAG_IDLE)
        return;
    if (OpenPass())
    {
        Display();
        ClosePass();
    }
    m_eStatus = DRAG_IDLE;
}

void ZRProcDragGL::Erase(ZRViewInfo*)
{
    if (m_eStatus == DRAG_IDLE)
        return;
    if (OpenPass())
    {
        Display();
        ClosePass();
    }
}

void ZRProcDragGL::Display() {}

bool ZRProcDragGL::Update(double, double, double)
{
    return false;
}

bool ZRProcDragGL::Update(const ZRPoint2D&)
{
    return false;
}

bool ZRProcDragGL::UpdateTF(const ZRPoint2D&)
{
    return false;
}

bool ZRProcDragGL::OpenPass()
{
    if (m_pDisplay == nullptr || m_pView == nullptr)
        return false;
    m_pDisplay->GLBeginRenderSelection(m_pView, true, m_bStencil);
    // The bracket opens its renderer only once the view's context is current.
    if (m_pDisplay->GetRenderSelectionRenderer() == nullptr)
        return false;
    const ZRColor& band = ZRColorValues::m_Drag_deprecated;
    SetUserColor(ZRColor(band.r, band.g, band.b, 1.0f));
    m_bSavedClipPlanes = ZRDisplayInterface::m_bEnableClipPlanes;
    ZRDisplayInterface::m_bEnableClipPlanes = false;
    return true;
}

void ZRProcDragGL::ClosePass()
{
    ZRDisplayInterface::m_bEnableClipPlanes = m_bSavedClipPlanes;
    m_pDisplay->GLEndRenderSelection(m_pView, true, m_bStencil);
}

bool ZRProcDragGL::CanDraw() const
{
    return m_pView != nullptr && ZRViewInfo::s_hCurrentRC != nullptr;
}

ZRPoint3D ZRProcDragGL::World(const ZRPoint2D& view) const
{
    ZRPoint3D world;
    if (m_pView != nullptr)
        m_pView->XFormPointView2World(view, world, ZRViewInfo::PROJECT_CPLANE);
    return world;
}
