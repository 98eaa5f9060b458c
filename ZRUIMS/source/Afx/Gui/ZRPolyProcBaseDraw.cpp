// ZRPolyProcBase, window side: the preview of the outline in world coordinates on the base
// matrix, and the handles, live dimensions and tracking marks its derived tools draw.
#include "GMath.h"
#include "PolylineElements.h"
#include "ZRColor.h"
#include "ZRDisplayInterface.h"
#include "ZRPolyProcBase.h"
#include "ZRPolyline.h"
#include "ZRSnapManager.h"
#include "ZRString.h"
#include "ZRViewInfo.h"

#include <epoxy/gl.h>

#include <cmath>

namespace
{
const ZRColor kOutlineShade(0.0f, 0.0f, 0.0f, 0.3f);

ZRPoint2D OutlinePlanPoint(const ZRPoint3D& p)
{
    return ZRPoint2D(p.x, p.y);
}

// The point at distance r from c towards p.
ZRPoint2D OutlineTowards(const ZRPoint2D& c, const ZRPoint2D& p, double r)
{
    ZRPoint2D d = p - c;
    d.Unitize();
    return c + d * r;
}
} // namespace

void ZRPolyProcBase::BeginPreview()
{
    SetCoordinateMode(COORDINATES_WORLD);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    double m[16];
    m_BaseMatrix.Doubles(m);
    glMultMatrixd(m);
    ZRColor active = ZRColorValues::m_ObjectActive;
    active.a = 1.0f;
    SetLineColor(active);
}

void ZRPolyProcBase::EndPreview()
{
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    SetCoordinateMode(COORDINATES_VIEW);
}

void ZRPolyProcBase::Draw(ZRViewInfo* vi)
{
    if (vi == nullptr || Count() == 0)
        return;
    BeginPreview();
    ZRPolyline path;
    ApproximatePreview(path);
    if (path.QueryNoPnts() > 1)
    {
        const ZRPoint3D axis(0.0, 0.0, 1.0);
        path.Offset(-CurrentOffset(), &axis);
    }
    for (unsigned short i = 0; i + 1 < path.QueryNoPnts(); ++i)
        DrawLine(path[i], path[i + 1]);
    if (m_bClosed && Count() > 1 && !m_bTwoClickMode && path.QueryNoPnts() > 1)
        DrawLine(path[0], path[path.QueryNoPnts() - 1]);
    EndPreview();
}

void ZRPolyProcBase::DrawPickedPlane(const ZRRect& extent)
{
    if (!(m_bPlaneFixed && m_bBasePlanePicked) || !extent.IsSet())
        return;
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    SetColor(ZRColor(0.0f, 0.0f, 0.0f, 0.1f));
    DrawFilledRect(extent);
    SetColor(ZRColor(0.0f, 0.0f, 0.0f, 0.5f));
    DrawRect(extent);
    glDisable(GL_CULL_FACE);
    glCullFace(GL_BACK);
}

void ZRPolyProcBase::DrawLiveDimensions(ZRViewInfo* vi)
{
    if (vi == nullptr || !GetState(PROC_STATE_RUNNING) || Count() == 0 || vi != m_pViewInfo)
        return;
    const int n = m_Outline.GetNumKnots();
    const ZRPoint2D B = OutlinePlanPoint(LastPoint());
    const ZRPoint3D t3 = n == 0 ? m_Outline.GetStartTangent() : m_Outline.GetTangent(n - 1);
    const ZRPoint2D T(t3.x, t3.y);
    const ZRPoint2D C = OutlinePlanPoint(m_ptCurrent);
    const ZRPoint2D M = m_Arc.center;
    const ZRPoint2D X = m_ptPending;
    const ZRString none;
    const bool guides = ZRDisplayInterface::m_bDragDimDisplay;

    SetColor(kOutlineShade);
    const double h = vi->CalcSizeScreen2View(double(ZRDisplayInterface::m_nHandleSize));
    for (int i = -1; i < n; ++i)
        DrawHandle(OutlinePlanPoint(m_Outline.GetKnot(i)), h);

    const bool apart = std::fabs(X.x - C.x) > GMath::Tight || std::fabs(X.y - C.y) > GMath::Tight;
    switch (m_nMode)
    {
    case zr::POLYMODE_LINE:
    case zr::POLYMODE_ANGLE_LINE:
    {
        const ZRPoint2D E = m_PreviewLine.end;
        const ZRPoint2D d = E - B;
        // The dimension lies on the same side of the element.
        if (T.x * d.y - T.y * d.x > 0.0)
            DrawLengthDimension(vi, B, E, LENGTH_OFFSET, 20, none, true);
        else
            DrawLengthDimension(vi, E, B, LENGTH_OFFSET, 20, none, true);
        if (Count() > 1)
            DrawAngleDimension(vi, B, E, B - T, 80, none);
        break;
    }
    case zr::POLYMODE_TANGENT_ARC:
    case zr::POLYMODE_START_ANGLE_ARC:
        if (guides)
            DrawLine(M, B);
        DrawRadiusDimension(vi, M, C, none);
        DrawAngleDimension(vi, M, C, B, 40, none);
        break;
    case zr::POLYMODE_RADIUS_ARC:
        if (guides)
            DrawLine(M, B);
        DrawRadiusDimension(vi, M, OutlineTowards(M, C, m_dTangentRadius), none);
        DrawAngleDimension(vi, M, B, C, 40, none);
        break;
    case zr::POLYMODE_OFFSET_ARC:
    {
        if (guides)
            DrawLine(B, C);
        const ZRPoint2D apex = zr::PolylineOffsetApex(B, C, m_dArcOffset);
        DrawLengthDimension(vi, apex, ZRLine2D(B, C).Mean(), LENGTH_HANDLES,
                            double(ZRDisplayInterface::m_nHandleSize), none, true);
        DrawLengthDimension(vi, C, B, LENGTH_OFFSET, 20, none, true);
        break;
    }
    case zr::POLYMODE_THREE_POINT_ARC:
    case zr::POLYMODE_CENTRE_ARC:
        if (m_bSecondClickPending && apart)
        {
            DrawHandle(X, h);
            if (guides)
                DrawLine(M, B);
            const ZRPoint2D onArc =
                m_nMode == zr::POLYMODE_CENTRE_ARC ? OutlineTowards(M, C, m_Arc.radius) : C;
            DrawRadiusDimension(vi, M, onArc, none);
            DrawAngleDimension(vi, M, B, C, 40, none);
        }
        else if (m_nMode == zr::POLYMODE_THREE_POINT_ARC)
        {
            DrawLine(B, X);
            DrawLengthDimension(vi, B, X, LENGTH_OFFSET, 20, none, true);
        }
        else
        {
            // The circle on which the arc would lie were the cursor the centre.
            DrawLine(B, X);
            DrawArc(X, B.Dist(X));
            DrawRadiusDimension(vi, X, B, none);
        }
        break;
    case zr::POLYMODE_CIRCLE:
        DrawHandle(X, h);
        DrawRadiusDimension(vi, X, OutlineTowards(X, C, m_dCircleRadius), none);
        break;
    default:
        break;
    }
}

void ZRPolyProcBase::DrawTrackingMarks(ZRViewInfo* vi)
{
    const ZRSnapManager* snap = SnapManager();
    if (vi == nullptr || vi != m_pViewInfo || snap == nullptr ||
        (snap->m_dwSnapped & SNAP_PROCESS) == 0 ||
        (m_nProcessSnapKind != 2 && m_nProcessSnapKind != 3))
        return;
    SetCoordinateMode(COORDINATES_VIEW);
    const double h = vi->CalcSizeScreen2View(double(ZRDisplayInterface::m_nHandleSize));
    const ZRColor red(0.8275f, 0.0f, 0.0f, 1.0f);
    SetColor(red);
    DrawHandle(m_ptTrackingRef, h);
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(1, 0xCCCC);
    DrawLine(snap->m_ptSnapView, m_ptTrackingRef);
    glDisable(GL_LINE_STIPPLE);
    SetColor(kOutlineShade);
    DrawAngleDimension(vi, snap->m_ptSnapView, m_ptTrackingRef, m_ptLockOrigin, 40, ZRString());
}
