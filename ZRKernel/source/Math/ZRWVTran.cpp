// The world-to-view mapping of a 2D window onto a viewport.
#include "ZRWVTran.h"

#include "GMath.h"
#include "ZRArchive.h"
#include "ZRIOStream.h"
#include "ZRModmat.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"
#include "ZRRect.h"

#include <cmath>

namespace
{
bool IsNil(double v)
{
    return v >= -GMath::Tight && v <= GMath::Tight;
}
} // namespace

ZRWVTran::ZRWVTran(const ZRPoint2D& wa, const ZRPoint2D& wb, const ZRPoint2D& va,
                   const ZRPoint2D& vb)
{
    Set(wa, wb, va, vb);
}

ZRWVTran::ZRWVTran(const ZRRect& world, const ZRRect& view)
{
    Set(world, view);
}

ZRWVTran& ZRWVTran::Set()
{
    *this = ZRWVTran();
    return *this;
}

ZRWVTran& ZRWVTran::Set(const ZRPoint2D& wa, const ZRPoint2D& wb, const ZRPoint2D& va,
                        const ZRPoint2D& vb)
{
    const double wx = wb.x - wa.x, wy = wb.y - wa.y;
    const double vx = vb.x - va.x, vy = vb.y - va.y;
    if (IsNil(wx) || IsNil(wy) || IsNil(vx) || IsNil(vy))
        return Set();
    m_sx = vx / wx;
    m_sy = vy / wy;
    m_tx = va.x - m_sx * wa.x;
    m_ty = va.y - m_sy * wa.y;
    return *this;
}

ZRWVTran& ZRWVTran::Set(const ZRRect& world, const ZRRect& view)
{
    return Set(world.min, world.max, view.min, view.max);
}

void ZRWVTran::SetScale(double sx, double sy)
{
    m_sx = sx;
    m_sy = sy;
}

void ZRWVTran::SetTrans(double tx, double ty)
{
    m_tx = tx;
    m_ty = ty;
}

void ZRWVTran::SetScaleFit(const ZRRect& world, const ZRRect& view)
{
    const double wx = world.max.x - world.min.x, wy = world.max.y - world.min.y;
    const double vx = view.max.x - view.min.x, vy = view.max.y - view.min.y;
    if ((IsNil(wx) && IsNil(wy)) || (IsNil(vx) && IsNil(vy)))
    {
        Set();
        return;
    }
    // The smaller ratio, so the whole world fits.
    double s = wx * vy > wy * vx ? vx / wx : vy / wy;
    if (std::fabs(s) <= GMath::Tight)
        s = 1.0;
    m_sx = m_sy = s;
}

void ZRWVTran::SetTransFit(const ZRPoint2D& wa, const ZRPoint2D& wb, const ZRPoint2D& va,
                           const ZRPoint2D& vb)
{
    const double wx = wb.x - wa.x, wy = wb.y - wa.y;
    const double vx = vb.x - va.x, vy = vb.y - va.y;
    // Either ratio may be taken below, so any zero extent falls back.
    if (IsNil(wx) || IsNil(wy) || IsNil(vx) || IsNil(vy))
    {
        Set();
        return;
    }
    const double s = wx * vy > wy * vx ? vy / wy : vx / wx;
    m_tx = va.x - wa.x * s;
    m_ty = va.y - wa.y * s;
}

void ZRWVTran::CalcOffset(const ZRPoint2D& w, const ZRPoint2D& v)
{
    m_tx = v.x - w.x * m_sx;
    m_ty = v.y - w.y * m_sy;
}

void ZRWVTran::Center(const ZRPoint2D& size)
{
    m_tx = size.x / 2.0;
    m_ty = size.y / 2.0;
}

void ZRWVTran::SetCenter(const ZRRect& world, const ZRRect& view)
{
    CalcOffset(world.Center(), view.Center());
}

void ZRWVTran::XFormPntWV(const ZRPoint2D& w, ZRPoint2D& v) const
{
    v.Set(w.x * m_sx + m_tx, w.y * m_sy + m_ty);
}

void ZRWVTran::XFormPntWV(const ZRPoint3D& w, ZRPoint3D& v) const
{
    const double x = w.x * m_sx + m_tx;
    const double y = w.y * m_sy + m_ty;
    v.x = x;
    v.y = y;
}

void ZRWVTran::XFormPntVW(const ZRPoint2D& v, ZRPoint2D& w) const
{
    w.Set((v.x - m_tx) / m_sx, (v.y - m_ty) / m_sy);
}

void ZRWVTran::CalcViewport(const ZRRect& world, ZRRect& view) const
{
    ZRPoint2D a, b;
    XFormPntWV(world.min, a);
    XFormPntWV(world.max, b);
    view.Set(a, b);
}

void ZRWVTran::CalcWindow(const ZRRect& view, ZRRect& world) const
{
    ZRPoint2D a, b;
    XFormPntVW(view.min, a);
    XFormPntVW(view.max, b);
    world.Set(a, b);
}

void ZRWVTran::CalcWindow(const ZRPoint2D& size, ZRRect& world) const
{
    CalcWindow(ZRRect(ZRPoint2D(0.0, 0.0), size), world);
}

void ZRWVTran::QueryMat(ZRModmat& m) const
{
    m.Identity();
    m.RowPtr(0)[0] = m_sx;
    m.RowPtr(1)[1] = m_sy;
    m.RowPtr(2)[2] = 0.0;
    m.RowPtr(3)[0] = m_tx;
    m.RowPtr(3)[1] = m_ty;
}

void ZRWVTran::Serialize(ZRArchive& archive, ZRIOStream& stream)
{
    if (archive.IsLoading())
        stream >> m_sx >> m_sy >> m_tx >> m_ty;
    else
        stream << m_sx << m_sy << m_tx << m_ty;
}
