// The drawing of the standard overlays (immediate-mode GL in the overlay pass): selection
// rectangle, highlighted edge, cross hair, grid, view veil and material drag.
#include "GMath.h"
#include "ZRBaseDocument.h"
#include "ZRBaseEdge.h"
#include "ZRBaseView.h"
#include "ZRDisplayInterface.h"
#include "ZRDrawCrossCursor.h"
#include "ZRDrawDisableView.h"
#include "ZRDrawGrid.h"
#include "ZRDrawMaterialDrag.h"
#include "ZRDrawSelect.h"
#include "ZRDrawSelectEdge.h"
#include "ZRLine2D.h"
#include "ZRMaterial.h"
#include "ZRModmat.h"
#include "ZRProcInputBase.h"
#include "ZRTransformNode.h"
#include "ZRViewInfo.h"

#include <epoxy/gl.h>

#include <cmath>

namespace
{
// Overlays that draw in view coordinates put them into the near plane of a perspective view
// for the time of their drawing.
class StandardOverlayNearPlane
{
public:
    explicit StandardOverlayNearPlane(ZRViewInfo* vi) : m_bPushed(vi->IsPersp())
    {
        if (!m_bPushed)
            return;
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glTranslated(0.0, 0.0, -vi->GetNear());
    }
    ~StandardOverlayNearPlane()
    {
        if (!m_bPushed)
            return;
        glMatrixMode(GL_MODELVIEW);
        glPopMatrix();
    }
    StandardOverlayNearPlane(const StandardOverlayNearPlane&) = delete;
    StandardOverlayNearPlane& operator=(const StandardOverlayNearPlane&) = delete;

private:
    bool m_bPushed;
};

const ZRColor kStandardOverlayShade(0.0f, 0.0f, 0.0f, 0.3f);
} // namespace

void ZRDrawSelect::Draw(ZRViewInfo* vi)
{
    if (vi == nullptr)
        return;
    {
        StandardOverlayNearPlane nearPlane(vi);
        const ZRPoint2D p0(m_cRect.min.x, m_cRect.min.y);
        const ZRPoint2D p1(m_cRect.max.x, m_cRect.min.y);
        const ZRPoint2D p2(m_cRect.max.x, m_cRect.max.y);
        const ZRPoint2D p3(m_cRect.min.x, m_cRect.max.y);
        SetLineColor(Orange());
        DrawQuad(p0, p1, p2, p3);
        ZRColor fill = Orange();
        fill.a = float(0.5 + 0.15 * std::sin(m_dPhase));
        SetFillColor(fill);
        DrawFilledQuad(p0, p1, p2, p3);
    }
    ShowSizeText();
}

void ZRDrawSelectEdge::Draw(ZRViewInfo* vi)
{
    if (vi == nullptr || m_pEdge == nullptr)
        return;
    const double g = vi->CalcSizeScreen2View(ZRDisplayInterface::m_dBBoxGapSize);
    const ZRTransformNode* placement = dynamic_cast<ZRTransformNode*>(m_pNode);
    const ZRPoint2D p1 = vi->XFormPointWorld2View(m_pEdge->Vert1(placement));
    const ZRPoint2D p2 = vi->XFormPointWorld2View(m_pEdge->Vert2(placement));
    const double length = (p2 - p1).Length();
    ZRPoint2D u(1.0, 0.0);
    if (length > GMath::Tight)
        u = (p2 - p1) * (1.0 / length);
    const ZRPoint2D n(-u.y, u.x);
    ZRColor box = ZRColorValues::m_BoundingBox;
    box.a = 1.0f;
    SetLineColor(box);
    DrawQuad(p1 - n * g - u * g, p1 + n * g - u * g, p2 + n * g + u * g, p2 - n * g + u * g);
    ZRColor selected = ZRColorValues::m_ObjectSelected;
    selected.a = 1.0f;
    SetLineColor(selected);
    DrawLine(p1, p2);
}

void ZRDrawCrossCursor::Draw(ZRViewInfo* vi)
{
    if (vi == nullptr)
        return;
    StandardOverlayNearPlane nearPlane(vi);
    const double a = vi->CalcSizeScreen2View(double(ZRDisplayInterface::m_nDefAperture));
    ZRProcInputBase* input = dynamic_cast<ZRProcInputBase*>(m_pTool);
    const double turn = input != nullptr ? input->GetInputAngle() * M_PI / 180.0 : 0.0;
    const ZRPoint2D x(std::cos(turn), std::sin(turn));
    const ZRPoint2D y(-std::sin(turn), std::cos(turn));
    const ZRPoint2D& c = m_ptView;

    SetLineColor(kStandardOverlayShade);
    if (ZRDisplayInterface::m_bDrawCrossHairCursor)
    {
        DrawInfiniteLine(vi, c, c + x);
        DrawInfiniteLine(vi, c, c + y);
    }
    const ZRRect square(c.x - a, c.y - a, c.x + a, c.y + a);
    if (input != nullptr && input->IsLButtonDown())
    {
        SetFillColor(kStandardOverlayShade);
        DrawFilledRect(square);
    }
    else
        DrawRect(square);

    if (input == nullptr || !input->GetMaskState(PROC_MASK_ANGLE_LOCK) || !input->IsAngleLocked())
        return;
    const ZRPoint2D& base = input->GetLockOrigin();
    ZRPoint2D e1;
    ZRPoint2D e2;
    if ((c - base).Length() < GMath::Tight ||
        GMath::Intersect(ZRLine2D(base, c), vi->GetViewArea(), e1, e2, false, GMath::Tight) < 2)
        return;
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(1, 0xCCCC);
    DrawLine(e1, e2);
    glDisable(GL_LINE_STIPPLE);

    // The end beyond the cursor as seen from the base point.
    const auto farness = [&](const ZRPoint2D& e)
    {
        const double toCursor = (e - c).Length();
        return toCursor > GMath::Tight ? (e - base).Length() / toCursor : 1e300;
    };
    const ZRPoint2D end = farness(e1) > farness(e2) ? e1 : e2;
    DrawTextA(vi, GuideText(input->GetLockAngle()), c, end, 0.8 * m_dTextSize,
              c.x < end.x ? ALIGN_END : ALIGN_START, ALIGN_FULL);
}

void ZRDrawGrid::Draw(ZRViewInfo* vi)
{
    const double alpha = GetAlpha();
    if (vi == nullptr || alpha < GMath::Loose)
        return;
    ZRBaseDocument* doc = ActiveDocument();
    if (doc == nullptr)
        return;
    ZRBaseView* planView = doc->PlanView();
    ZRViewInfo* planInfo = planView != nullptr ? planView->ViewInfo() : nullptr;
    if (planInfo == nullptr)
        return;
    ZRRect rect;
    if (!doc->GetWorkSpaceViewRect(vi->IsAxono() ? planInfo : vi, rect) ||
        std::fabs(rect.Width()) < GMath::Tight || std::fabs(rect.Height()) < GMath::Tight)
        return;

    const ZRPoint2D origin = vi->GetGridOrigin();
    const double angle = vi->GetGridAngle().Rad();
    const double s = ZRViewInfo::s_dGridSpacing;
    const double pixels = vi->CalcSizeView2Screen(s);
    if (pixels < 5.0)
        return;
    SetLineColor(ZRColor(0.0f, 0.0f, 0.0f, float(LineAlpha(pixels, alpha))));
    const ZRPoint2D a(s * std::cos(angle), s * std::sin(angle));
    const ZRPoint2D b(-s * std::sin(angle), s * std::cos(angle));
    if (a.Length() < GMath::Tight || b.Length() < GMath::Tight)
        return;

    // The work space in construction-plane coordinates; an axonometric view takes the plan's.
    ZRViewInfo* cstInfo = vi;
    if (vi->IsAxono() && vi->GetDisplayInterface() != nullptr &&
        vi->GetDisplayInterface()->GetPlanViewInfo() != nullptr)
        cstInfo = vi->GetDisplayInterface()->GetPlanViewInfo();
    ZRPoint3D c0;
    ZRPoint3D c1;
    cstInfo->XFormPointView2Cst(ZRPoint2D(rect.min.x, rect.min.y), c0);
    cstInfo->XFormPointView2Cst(ZRPoint2D(rect.max.x, rect.max.y), c1);
    ZRRect area(std::min(c0.x, c1.x), std::min(c0.y, c1.y), std::max(c0.x, c1.x),
                std::max(c0.y, c1.y));

    SetCoordinateMode(COORDINATES_WORLD);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    double m[16];
    vi->GetCPlaneMat().Doubles(m);
    glMultMatrixd(m);

    const ZRPoint2D centre((area.min.x + area.max.x) * 0.5, (area.min.y + area.max.y) * 0.5);
    const ZRPoint2D ua = a * (1.0 / a.Length());
    const ZRPoint2D ub = b * (1.0 / b.Length());
    const int64_t ia = StepIndex((centre - origin) * ua, s);
    const int64_t ib = StepIndex((centre - origin) * ub, s);
    const ZRPoint2D start = origin + a * double(ia) + b * double(ib);

    // Lines along dir through start + i step, outwards both ways until one misses the area.
    const auto lines = [&](const ZRPoint2D& step, const ZRPoint2D& dir)
    {
        for (int sign : {1, -1})
        {
            for (int64_t i = sign > 0 ? 0 : -1;; i += sign)
            {
                const ZRPoint2D p = start + step * double(i);
                ZRPoint2D q1;
                ZRPoint2D q2;
                if (GMath::Intersect(ZRLine2D(p - dir, p + dir), area, q1, q2, false,
                                     GMath::Tight) < 2)
                    break;
                DrawLine(ZRPoint3D(q1.x, q1.y, 0.0), ZRPoint3D(q2.x, q2.y, 0.0));
            }
        }
    };
    lines(a, b);
    lines(b, a);

    glPopMatrix();
    SetCoordinateMode(COORDINATES_VIEW);
}

void ZRDrawDisableView::Draw(ZRViewInfo*)
{
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    SetFillColor(ZRColor(0.0f, 0.0f, 0.0f, float(0.2 * GetAlpha())));
    DrawFilledRect(ZRRect(-1.0, -1.0, 1.0, 1.0));
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

void ZRDrawMaterialDrag::Draw(ZRViewInfo* vi)
{
    if (vi == nullptr || m_pMaterial == nullptr)
        return;
    StandardOverlayNearPlane nearPlane(vi);
    const double e = vi->CalcSizeScreen2View(m_dSize) * (1.0 - GetAlpha());
    const double d = e / 2.0;
    const ZRPoint2D& p = m_ptPosition;
    if (m_pMaterial->IsTextureMaterial())
    {
        const int u = m_pMaterial->GetTextureSizeU();
        const int v = m_pMaterial->GetTextureSizeV();
        const double h = u > 0 ? d * double(v) / double(u) : d;
        SetFillColor(ZRColor(1.0f, 1.0f, 1.0f, float(m_dOpacity)));
        DrawBitmap(ZRRect(p.x - d, p.y - h, p.x + d, p.y + h), m_pMaterial->GetGLTexture(), false);
        return;
    }
    ZRColor fill = m_pMaterial->GetTextureColor();
    fill.a = float(m_dOpacity);
    SetFillColor(fill);
    DrawFilledRect(ZRRect(p.x - d, p.y - d, p.x + d, p.y + d));
}
