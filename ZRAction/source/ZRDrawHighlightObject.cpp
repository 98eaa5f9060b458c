// The highlight overlay of dragged objects and its offset corrections.
#include "ZRDrawHighlightObject.h"

#include "DragCorrections.h"
#include "GMath.h"
#include "ZRDisplayInterface.h"
#include "ZRObject.h"
#include "ZRPlane.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"
#include "ZRSelectList.h"
#include "ZRString.h"
#include "ZRViewInfo.h"

#include <cmath>

namespace
{
// The render modes of the two passes: edges (wire frame) and faces (plain shaded).
constexpr RENDER_MODE kEdgePass = 1;
constexpr RENDER_MODE kFacePass = 14;

// The highlight renderers draw in the selection colour: it stands in for the overlay's colour
// while the overlay draws.
class SelectionColourSwap
{
public:
    explicit SelectionColourSwap(const ZRColor& colour) : m_saved(ZRColorValues::m_ObjectSelected)
    {
        ZRColorValues::m_ObjectSelected = colour;
    }
    ~SelectionColourSwap() { ZRColorValues::m_ObjectSelected = m_saved; }
    SelectionColourSwap(const SelectionColourSwap&) = delete;
    SelectionColourSwap& operator=(const SelectionColourSwap&) = delete;

private:
    ZRColor m_saved;
};
} // namespace

ZRDrawHighlightObject::ZRDrawHighlightObject(ZRSelectList* list, bool partSystem, bool keepInView,
                                             bool avoidCollision)
    : m_pSelList(list), m_bPartSystem(partSystem), m_bKeepInView(keepInView),
      m_bAvoidCollision(avoidCollision), m_cHighlightColor(ZRColorValues::m_ObjectActive)
{
    m_cMat.Identity();
    SetDrawAllowedViews(0x1E000);
    if (m_pSelList != nullptr)
        m_pSelList->CalcExtents();
}

ZRDrawHighlightObject::~ZRDrawHighlightObject() = default;

void ZRDrawHighlightObject::EnableLockStepSize(bool on, double step)
{
    m_bLockStepSize = on;
    m_dStepSize = step;
    if (!on)
        m_bChooseEdge = true;
}

void ZRDrawHighlightObject::Draw(ZRViewInfo* vi)
{
    if (vi == nullptr || m_pSelList == nullptr || m_pSelList->empty())
        return;
    SetCoordinateMode(COORDINATES_WORLD);
    ZRColor opaque = m_cHighlightColor;
    opaque.a = 1.0f;
    SetColor(opaque);
    {
        const SelectionColourSwap swap(opaque);
        vi->RenderNodeList(kEdgePass, m_pSelList, &m_cMat);
    }
    SetColor(m_cHighlightColor);
    const SelectionColourSwap swap(m_cHighlightColor);
    vi->RenderNodeList(kFacePass, m_pSelList, &m_cMat);
}

void ZRDrawHighlightObject::AvoidCollision(ZRPoint3D& offset, ZRModmat* m)
{
    if (!m_bAvoidCollision || m_pSelList == nullptr)
        return;
    zr::action::PushOutOfCollisions(
        *m_pSelList, offset, m,
        [this](const ZRPlane& plane, ZRPoint3D& shift, ZRModmat& placed, ZRObject* fixed,
               ZRObject* dragged) { return CheckCollision(plane, shift, placed, fixed, dragged); });
}

void ZRDrawHighlightObject::KeepInViewRect(ZRPoint3D& offset, ZRModmat* m)
{
    if (m_bKeepInView && m_pSelList != nullptr)
        zr::action::KeepAllCornersInView(*m_pSelList, offset, m);
}

void ZRDrawHighlightObject::LockStepSize(ZRPoint3D& offset, ZRModmat* m)
{
    if (m_bLockStepSize && m_pSelList != nullptr)
        zr::action::LockToStep(*m_pSelList, offset, m, m_dStepSize, m_bChooseEdge, m_bLeftEdge);
}

bool ZRDrawHighlightObject::CheckContain(const ZRModmat& m, ZRObject* a, ZRObject* b)
{
    return zr::action::BoxesMeet(m, a, b);
}

bool ZRDrawHighlightObject::CheckCollision(const ZRPlane& plane, ZRPoint3D& offset, ZRModmat& m,
                                           ZRObject* fixed, ZRObject* dragged)
{
    return zr::action::CollideLeaves(plane, offset, m, fixed, dragged);
}

void ZRDrawHighlightObject::DrawFrontDimensioningLines(const ZRPoint3D& offset, ZRViewInfo* vi,
                                                       ZRModmat* m)
{
    const zr::action::ActiveView active = zr::action::GetActiveView();
    if (vi == nullptr || m_pSelList == nullptr || active.info == nullptr || active.kind != 2 ||
        !vi->IsFront() || !ZRDisplayInterface::m_bDragDimDisplay)
        return;
    const std::vector<ZRObject*> objects = zr::action::DraggedObjects(*m_pSelList);
    if (objects.empty())
        return;
    SetCoordinateMode(COORDINATES_VIEW);
    const ZRRect u =
        zr::action::UnionRect(objects, zr::action::MovedViewMatrix(active.info, m, offset));
    const ZRRect& v = active.rect;
    const double mid = (u.min.x + u.max.x) / 2.0;
    ZRPoint2D a(v.min.x, u.min.y), b(u.min.x, u.min.y), c(u.max.x, u.min.y), d(v.max.x, u.min.y);
    const ZRPoint2D e(mid, v.min.y), f(mid, u.min.y);
    if (std::fabs(u.min.y - v.min.y) < GMath::Loose)
    {
        const ZRPoint2D down(0, vi->CalcSizeScreen2View(15.0));
        a = a - down;
        b = b - down;
        c = c - down;
        d = d - down;
    }
    SetColor(ZRColor(0.0f, 0.0f, 0.0f, 0.3f));
    const ZRString none;
    DrawLengthDimension(vi, a, b, LENGTH_EXTENSION, 20.0, none, true);
    DrawLengthDimension(vi, c, d, LENGTH_EXTENSION, 20.0, none, false);
    DrawLengthDimension(vi, e, f, LENGTH_EXTENSION, 20.0, none, true);
}
