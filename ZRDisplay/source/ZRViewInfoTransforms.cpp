// The view's camera, view and screen areas, cached matrices and the maps between world, view,
// screen and construction-plane coordinates.
#include "ZRViewInfo.h"

#include "GMath.h"
#include "ZRClipvol.h"

#include <algorithm>
#include <cmath>

// --- Camera

void ZRViewInfo::AfterSetView()
{
    m_cMatWorld2View = m_cViewMatrix;
    m_bMatWorld2View = true;
    m_bMatView2World = false;
    m_cMatWorld2View.Doubles(m_adGLViewMatrix);
    m_bBmpDirty = true;
    m_bSlowRendererFallback = true;
}

void ZRViewInfo::SetView(const ZRPoint3D& p, double dNear, double dFar)
{
    m_dNear = dNear;
    m_dFar = dFar;
    m_cViewMatrix.ViewPlan(p, false);
    AfterSetView();
}

void ZRViewInfo::SetView(const ZRPoint3D& p, const ZRAngle& a1, const ZRAngle& a2, double dNear,
                         double dFar)
{
    m_dNear = dNear;
    m_dFar = dFar;
    m_cViewMatrix.ViewParallel(p, a1, a2, false);
    AfterSetView();
}

void ZRViewInfo::SetView(const ZRPoint3D& eye, const ZRPoint3D& target, const ZRPoint3D& up,
                         double dNear, double dFar)
{
    m_dNear = dNear;
    m_dFar = dFar;
    m_cEyePoint = eye;
    m_cTargetPoint = target;
    m_cUpVector = up;
    const ZRPoint3D d = (eye - target).UnitVec();
    const ZRPoint3D x = GMath::Cross(up, d).UnitVec();
    const ZRPoint3D y = GMath::Cross(d, x).UnitVec();
    m_cViewMatrix = ZRModmat(x.x, y.x, d.x, 0.0, x.y, y.y, d.y, 0.0, x.z, y.z, d.z, 0.0, -(eye * x),
                             -(eye * y), -(eye * d), 1.0);
    AfterSetView();
    SetClipPlanes(nullptr, 0);
}

// --- View area

void ZRViewInfo::ApplyViewArea(const ZRRect& r, bool bAnimate)
{
    if (bAnimate)
    {
        m_cViewAreaAnimation.SetFinalViewArea(r);
        StartAnimation(&m_cViewAreaAnimation);
        return;
    }
    m_cViewArea = r;
    m_bBmpDirty = true;
    m_bSlowRendererFallback = true;
}

void ZRViewInfo::SetViewArea(const ZRRect& r, bool bAnimate)
{
    ApplyViewArea(r, bAnimate);
}

void ZRViewInfo::ViewAreaPan(const ZRPoint2D& d, bool bAnimate)
{
    const ZRRect& a = m_cViewArea;
    ApplyViewArea(ZRRect(a.min.x - d.x, a.min.y - d.y, a.max.x - d.x, a.max.y - d.y), bAnimate);
}

void ZRViewInfo::ViewAreaFit(const ZRRect& rect, bool bAnimate)
{
    const double sw = std::fabs(m_cScreenArea.max.x - m_cScreenArea.min.x);
    const double sh = std::fabs(m_cScreenArea.max.y - m_cScreenArea.min.y);
    if (sw < GMath::Tight || sh < GMath::Tight)
        return;
    const double q = sh / sw;
    ZRRect r = rect;
    const double w = std::fabs(r.max.x - r.min.x);
    const double h = std::fabs(r.max.y - r.min.y);
    if (h / w > q)
    {
        const double e = (h / q - w) * 0.5;
        r.min.x -= e;
        r.max.x += e;
    }
    else
    {
        const double e = (w * q - h) * 0.5;
        r.min.y -= e;
        r.max.y += e;
    }
    ApplyViewArea(r, bAnimate);
}

void ZRViewInfo::ViewAreaFitHorizontal(const ZRRect& rect, bool bAnimate)
{
    const double sw = std::fabs(m_cScreenArea.max.x - m_cScreenArea.min.x);
    const double sh = std::fabs(m_cScreenArea.max.y - m_cScreenArea.min.y);
    if (sw < GMath::Tight || sh < GMath::Tight)
        return;
    const double q = sh / sw;
    ZRRect r = rect;
    const double w = std::fabs(r.max.x - r.min.x);
    const double h = std::fabs(r.max.y - r.min.y);
    if (IsPersp())
    {
        const double e = (q * w - h) * 0.5;
        r.min.y -= e;
        r.max.y += e;
    }
    else
    {
        const double e = (h / q - w) * 0.5;
        r.min.x -= e;
        r.max.x += e;
    }
    ApplyViewArea(r, bAnimate);
}

void ZRViewInfo::ViewAreaScale(double f, bool bAnimate)
{
    const ZRRect& a = m_cViewArea;
    const double hw = (a.max.x - a.min.x) * 0.5 / f;
    const double hh = (a.max.y - a.min.y) * 0.5 / f;
    const double cx = (a.min.x + a.max.x) * 0.5;
    const double cy = (a.min.y + a.max.y) * 0.5;
    ZRRect r(cx - hw, cy - hh, cx + hw, cy + hh);
    LimitToPerspectiveMaxViewArea(r);
    ApplyViewArea(r, bAnimate);
}

void ZRViewInfo::ViewAreaScroll(double f, int dir, bool bAnimate)
{
    if (dir == SCROLL_LEFT || dir == SCROLL_DOWN)
        f = -f;
    ZRRect r = m_cViewArea;
    if (dir == SCROLL_UP || dir == SCROLL_DOWN)
    {
        const double d = (r.max.y - r.min.y) * f;
        r.min.y += d;
        r.max.y += d;
    }
    else if (dir == SCROLL_RIGHT || dir == SCROLL_LEFT)
    {
        const double d = (r.max.x - r.min.x) * f;
        r.min.x += d;
        r.max.x += d;
    }
    ApplyViewArea(r, bAnimate);
}

void ZRViewInfo::SetPerspectiveViewArea(const ZRAngle& fov)
{
    if (!IsPersp())
        return;
    const double g = std::tan(fov.Rad() * 0.5) * m_dNear;
    const double sw = std::fabs(m_cScreenArea.max.x - m_cScreenArea.min.x);
    const double sh = std::fabs(m_cScreenArea.max.y - m_cScreenArea.min.y);
    const double q = sw > 0.0 ? sh / sw : 1.0;
    m_cViewArea = ZRRect(-g, -g * q, g, g * q);
    m_cPerspMaxViewArea = m_cViewArea;
    m_bBmpDirty = true;
    m_bSlowRendererFallback = true;
}

void ZRViewInfo::LimitToPerspectiveMaxViewArea(ZRRect& r) const
{
    const ZRRect& m = m_cPerspMaxViewArea;
    if (!IsPersp() || !(m.max.x - m.min.x > 0.0))
        return;
    if (r.max.x - r.min.x > m.max.x - m.min.x || r.max.y - r.min.y > m.max.y - m.min.y)
    {
        r = m;
        return;
    }
    double dx = 0.0, dy = 0.0;
    if (m.min.x > r.min.x)
        dx = m.min.x - r.min.x;
    if (r.max.x > m.max.x)
        dx = m.max.x - r.max.x;
    if (m.min.y > r.min.y)
        dy = m.min.y - r.min.y;
    if (r.max.y > m.max.y)
        dy = m.max.y - r.max.y;
    r = ZRRect(r.min.x + dx, r.min.y + dy, r.max.x + dx, r.max.y + dy);
}

// --- Sizes and screen-view maps

double ZRViewInfo::CalcSizeScreen2View(double s) const
{
    return std::fabs(m_cViewArea.max.x - m_cViewArea.min.x) /
           std::fabs(m_cScreenArea.max.x - m_cScreenArea.min.x) * s;
}

double ZRViewInfo::CalcSizeView2Screen(double v) const
{
    return std::fabs(m_cScreenArea.max.x - m_cScreenArea.min.x) /
           std::fabs(m_cViewArea.max.x - m_cViewArea.min.x) * v;
}

// --- World and view

void ZRViewInfo::XFormPointView2World(const ZRPoint2D& v, ZRPoint3D& out,
                                      EViewToWorldProjectionMode mode)
{
    const ZRModmat& inv = GetMatView2World();
    if (IsPersp())
    {
        out = ProjectView2World(inv, v.x, v.y, -m_dNear);
        return;
    }
    const ZRPoint3D a = ProjectView2World(inv, v.x, v.y, 0.0);
    if (mode == PROJECT_CPLANE || mode == PROJECT_CPLANE_THROUGH_POINT)
    {
        const ZRPoint3D b = ProjectView2World(inv, v.x, v.y, 1.0);
        ZRPlane plane;
        bool use = false;
        if (mode == PROJECT_CPLANE)
        {
            plane = m_cCPlane;
            use = m_bCPlaneEnabled;
        }
        else
        {
            plane.Set(m_cCPlaneMat);
            const ZRPoint3D n = plane.Normal();
            plane = ZRPlane(n, -(n * out));
            use = true;
        }
        ZRPoint3D hit;
        if (use && GMath::Intersect(plane, ZRLine3D(a, b), hit, GMath::Tight))
        {
            out = hit;
            return;
        }
    }
    out = a;
}

ZRPoint3D ZRViewInfo::XFormPointView2World(const ZRPoint2D& v, EViewToWorldProjectionMode mode)
{
    ZRPoint3D out;
    XFormPointView2World(v, out, mode);
    return out;
}

void ZRViewInfo::XFormPointView2World(const ZRPoint2D& v, ZRPoint3D& out, const ZRPlane& plane)
{
    const ZRModmat& inv = GetMatView2World();
    const ZRPoint3D a = ProjectView2World(inv, v.x, v.y, 0.0);
    const ZRPoint3D b = ProjectView2World(inv, v.x, v.y, 1.0);
    ZRPoint3D hit;
    out = GMath::Intersect(plane, ZRLine3D(a, b), hit, GMath::Tight) ? hit : a;
}

void ZRViewInfo::XFormPointView2Cst(const ZRPoint2D& v, ZRPoint3D& c)
{
    ZRPoint3D w;
    XFormPointView2World(v, w, m_cCPlane);
    XFormPointWorld2Cst(w, c);
}

void ZRViewInfo::XFormPointCst2View(const ZRPoint3D& c, ZRPoint2D& v)
{
    ZRPoint3D w;
    XFormPointCst2World(c, w);
    XFormPointWorld2View(w, v);
}

void ZRViewInfo::XFormPointWorld2Cst(const ZRPoint3D& p, ZRPoint3D& c) const
{
    const ZRModmat inv(!m_cCPlaneMat);
    inv.XFormPnt(p, c);
}

void ZRViewInfo::XFormPointCst2World(const ZRPoint3D& c, ZRPoint3D& p) const
{
    m_cCPlaneMat.XFormPnt(c, p);
}

// --- Cached matrices

void ZRViewInfo::CalcMatWorld2View()
{
    m_cMatWorld2View = m_cViewMatrix;
    m_bMatWorld2View = true;
    m_bMatView2World = false;
}

void ZRViewInfo::CalcMatView2World()
{
    if (m_bMatView2World)
        return;
    if (!m_bMatWorld2View)
        CalcMatWorld2View();
    m_cMatView2World = ZRModmat(!m_cMatWorld2View);
    m_bMatView2World = true;
}

void ZRViewInfo::RefreshCst()
{
    m_cMatCstWld = m_cCPlaneMat;
    m_bMatCstWld = true;
    m_bMatWldCst = false;
    m_bMatCstViw = false;
    m_bMatViwCst = false;
}

void ZRViewInfo::CalcMatCstWld()
{
    RefreshCst();
}

void ZRViewInfo::CalcMatWldCst()
{
    if (m_bMatWldCst)
        return;
    if (!m_bMatCstWld)
        RefreshCst();
    m_cMatWldCst = ZRModmat(!m_cMatCstWld);
    m_bMatWldCst = true;
}

void ZRViewInfo::CalcMatCstViw()
{
    if (m_bMatCstViw)
        return;
    RefreshCst();
    m_cMatCstViw = ZRModmat(m_cMatCstWld * m_cMatWorld2View);
    m_bMatCstViw = true;
}

void ZRViewInfo::CalcMatViwCst()
{
    if (m_bMatViwCst)
        return;
    if (!m_bMatCstViw)
        CalcMatCstViw();
    m_cMatViwCst = ZRModmat(!m_cMatCstViw);
    m_bMatViwCst = true;
}

const ZRModmat& ZRViewInfo::GetMatWldCst()
{
    CalcMatWldCst();
    return m_cMatWldCst;
}

const ZRModmat& ZRViewInfo::GetMatCstWld()
{
    if (!m_bMatCstWld)
        CalcMatCstWld();
    return m_cMatCstWld;
}

const ZRModmat& ZRViewInfo::GetMatCstViw()
{
    CalcMatCstViw();
    return m_cMatCstViw;
}

const ZRModmat& ZRViewInfo::GetMatViwCst()
{
    CalcMatViwCst();
    return m_cMatViwCst;
}

// --- View directions

ZRPoint3D ZRViewInfo::GetViewVector()
{
    const ZRModmat& m = GetMatView2World();
    return ZRPoint3D(m.RowPtr(2)[0], m.RowPtr(2)[1], m.RowPtr(2)[2]);
}

void ZRViewInfo::GetViewNormals(ZRPoint3D& x, ZRPoint3D& y, ZRPoint3D& z)
{
    const ZRModmat& m = GetMatView2World();
    x = ZRPoint3D(m.RowPtr(0)[0], m.RowPtr(0)[1], m.RowPtr(0)[2]);
    y = ZRPoint3D(m.RowPtr(1)[0], m.RowPtr(1)[1], m.RowPtr(1)[2]);
    z = ZRPoint3D(m.RowPtr(2)[0], m.RowPtr(2)[1], m.RowPtr(2)[2]);
}

void ZRViewInfo::GetBestViewNormalCorrelation(ZRPoint3D& x, ZRPoint3D& y, ZRPoint3D& z,
                                              const ZRMatrix3D* basis)
{
    ZRPoint3D vx, vy, vz;
    GetViewNormals(vx, vy, vz);
    const ZRMatrix3D v(vx, vy, vz);
    // Without a basis a front view correlates with its own axes, other views with the world's.
    const ZRMatrix3D m = basis != nullptr ? *basis : (IsFront() ? v : ZRMatrix3D());
    const ZRMatrix3D c = v * !m;
    ZRPoint3D* const out[3] = {&x, &y, &z};
    for (int k = 0; k < 3; ++k)
    {
        const ZRPoint3D row = c.Row(k);
        int best = -1;
        double bestMag = -1.0;
        bool tie = false;
        for (int j = 0; j < 3; ++j)
        {
            const double mag = std::fabs(row[static_cast<short>(j)]);
            if (mag > bestMag)
            {
                bestMag = mag;
                best = j;
                tie = false;
            }
            else if (mag == bestMag)
                tie = true;
        }
        // An exact tie of the two largest components has no closest axis: the input stays.
        if (!tie)
        {
            const double comp = row[static_cast<short>(best)];
            const double sign = comp > GMath::Tight ? 1.0 : (comp < -GMath::Tight ? -1.0 : 0.0);
            *out[k] = m.Row(best) * sign;
        }
        out[k]->Unitize();
    }
}

// --- Construction plane

void ZRViewInfo::SetCPlane(const ZRPlane& plane, bool bEnable)
{
    m_cCPlane = plane;
    m_cCPlaneMat.Set(plane);
    m_bCPlaneEnabled = bEnable;
    RefreshCst();
}

void ZRViewInfo::SetCPlaneMat(const ZRModmat& m, bool bEnable)
{
    m_cCPlane.Set(m);
    m_cCPlaneMat = m;
    m_bCPlaneEnabled = bEnable;
    RefreshCst();
}

bool ZRViewInfo::GetCPlane(ZRPlane& out) const
{
    if (m_bCPlaneEnabled)
        out.Set(m_cCPlaneMat);
    return m_bCPlaneEnabled;
}

ZRModmat ZRViewInfo::GetCPlaneMat()
{
    return m_bCPlaneEnabled ? m_cCPlaneMat : GetMatView2World();
}

// --- Grid

void ZRViewInfo::SetGridParameter(const ZRPoint2D& origin, double spacing, const ZRAngle& angle)
{
    m_cGridOrigin = origin;
    s_dGridSpacing = spacing;
    m_cGridAngle = angle;
    if (!m_bAnimationTimer)
    {
        m_bRedrawSlaveViews = true;
        m_nSlaveViewMask = 0;
        InvalidateWindow();
    }
}

void ZRViewInfo::SetGridOrigin(const ZRPoint2D& origin)
{
    SetGridParameter(origin, s_dGridSpacing, m_cGridAngle);
}

void ZRViewInfo::SetGridSpacing(double spacing)
{
    SetGridParameter(m_cGridOrigin, spacing, m_cGridAngle);
}

void ZRViewInfo::SetGridAngle(const ZRAngle& angle)
{
    SetGridParameter(m_cGridOrigin, s_dGridSpacing, angle);
}

void ZRViewInfo::GetGridParameter(ZRPoint2D& origin, double& spacing, ZRAngle& angle) const
{
    origin = m_cGridOrigin;
    spacing = s_dGridSpacing;
    angle = m_cGridAngle;
}

// --- Scissor and clip planes

void ZRViewInfo::SetScissorArea(const ZRRect& glRect, const ZRRect& viewRect)
{
    m_cScissorRect = glRect;
    m_cScissorArea = viewRect;
    m_bScissor = true;
    m_bBmpDirty = true;
    m_bSlowRendererFallback = true;
}

void ZRViewInfo::ApplyScissorArea()
{
    if (!m_bScissor)
        return;
    m_cViewArea = m_cScissorArea;
    m_cScreenArea = ZRRect(0.0, 0.0, std::fabs(m_cScissorRect.max.x - m_cScissorRect.min.x),
                           std::fabs(m_cScissorRect.max.y - m_cScissorRect.min.y));
    m_bScissor = false;
}

void ZRViewInfo::SetClipPlanes(const ZRPoint4D* planes, unsigned n)
{
    const bool given = planes != nullptr && n != 0;
    if (given)
    {
        m_vClipPlanes.assign(planes, planes + n);
        m_bBmpDirty = true;
        m_bSlowRendererFallback = true;
    }
    if (!IsPersp())
        return;
    const ZRPoint3D dir = (m_cTargetPoint - m_cEyePoint).UnitVec();
    const ZRPoint3D point = m_cEyePoint + dir * m_dNear;
    const ZRPoint4D nearPlane = ZRPlane(dir, point).GetGLPlane();
    if (given)
        m_vClipPlanes.push_back(nearPlane);
    else if (!m_vClipPlanes.empty())
        m_vClipPlanes.back() = nearPlane;
    m_bBmpDirty = true;
    m_bSlowRendererFallback = true;
}

void ZRViewInfo::GetClipVol(ZRClipvol& vol) const
{
    std::vector<ZRPlane> planes;
    planes.reserve(m_vClipPlanes.size());
    for (const ZRPoint4D& p : m_vClipPlanes)
        planes.emplace_back(p);
    // The clip volume holds twelve planes at most.
    const int n = std::min<int>(static_cast<int>(planes.size()), ZRClipvol::MaxPlanes);
    bool flags[ZRClipvol::MaxPlanes];
    std::fill(std::begin(flags), std::end(flags), true);
    vol.SetPlane(n, planes.data(), flags);
}

ZRPoint4D ZRViewInfo::GetClipPlane(unsigned i) const
{
    if (i < m_vClipPlanes.size())
        return m_vClipPlanes[i];
    return ZRPoint4D(0.0, 0.0, 0.0, 1.0);
}
