// The move preview.
#include "ZRDrawObjectMove.h"

#include "DragCorrections.h"
#include "GMath.h"
#include "ZRDisplayInterface.h"
#include "ZRGroupNode.h"
#include "ZRMatrix3D.h"
#include "ZRObject.h"
#include "ZRProcBase.h"
#include "ZRSelectList.h"
#include "ZRSnapManager.h"
#include "ZRString.h"
#include "ZRViewInfo.h"

#include <algorithm>

ZRDrawObjectMove::ZRDrawObjectMove(ZRProcBase* tool, ZRSelectList* list, bool partSystem,
                                   bool keepInView, bool avoidCollision)
    : ZRDrawHighlightObject(list, partSystem, keepInView, avoidCollision), m_ptOrigin(0, 0, 0),
      m_ptMoveVector(0, 0, 0), m_ptShownVector(0, 0, 0), m_pTool(tool)
{
}

ZRDrawObjectMove::~ZRDrawObjectMove()
{
    StopAnimation();
}

ZRViewInfo* ZRDrawObjectMove::ToolView() const
{
    return m_pTool != nullptr ? m_pTool->GetViewInfo() : nullptr;
}

void ZRDrawObjectMove::SetTranslation(const ZRPoint3D& vector)
{
    m_cMat.Identity();
    m_cMat.Translate(vector, false);
}

void ZRDrawObjectMove::ShowAt(const ZRPoint3D& vector)
{
    StopAnimation();
    m_ptShownVector = vector;
    SetTranslation(vector);
}

void ZRDrawObjectMove::SetMoveVector(const ZRPoint3D& vector, bool animate)
{
    m_ptMoveVector = vector;
    if (animate)
        StartAnimation(ToolView());
    else
        ShowAt(vector);
}

void ZRDrawObjectMove::Init(const ZRPoint2D&, const ZRPoint3D& worldPoint)
{
    m_ptOrigin = worldPoint;
    m_ptMoveVector = ZRPoint3D(0, 0, 0);
    ShowAt(m_ptMoveVector);
}

void ZRDrawObjectMove::Update(const ZRPoint2D& viewPoint, const ZRPoint3D&)
{
    ZRViewInfo* vi = ToolView();
    if (vi == nullptr)
        return;
    ZRPoint3D target = m_ptOrigin;
    vi->XFormPointView2World(viewPoint, target, ZRViewInfo::PROJECT_CPLANE_THROUGH_POINT);
    const ZRSnapManager* snap = m_pTool->SnapManager();
    if (snap != nullptr && (snap->m_dwSnapped & SNAP_FLAG_3D) != 0)
        target = snap->m_ptSnapWorld;
    ZRPoint3D vector = target - m_ptOrigin;
    KeepInViewRect(vector);
    AvoidCollision(vector);
    m_ptMoveVector = vector;
    ShowAt(vector);
    if (m_pSelList == nullptr)
        return;
    for (ZRObject* object : zr::action::DraggedObjects(*m_pSelList))
    {
        ZRModmat constrained;
        if (!object->TranslateNode(vector, object->DisplayNode(), false, 0, &constrained))
            break;
        m_cMat = constrained;
    }
}

void ZRDrawObjectMove::Update(double dx, double dy, double)
{
    ZRViewInfo* vi = ToolView();
    if (vi == nullptr)
        return;
    ZRPoint3D x, y, z;
    std::vector<ZRObject*> objects;
    if (m_bPartSystem && m_pSelList != nullptr)
        objects = zr::action::DraggedObjects(*m_pSelList);
    if (objects.size() == 1)
    {
        const ZRModmat m = objects.front()->GetTotalTransform();
        const ZRMatrix3D basis(ZRPoint3D(m[0][0], m[0][1], m[0][2]),
                               ZRPoint3D(m[1][0], m[1][1], m[1][2]),
                               ZRPoint3D(m[2][0], m[2][1], m[2][2]));
        vi->GetBestViewNormalCorrelation(x, y, z, &basis);
    }
    else
        vi->GetBestViewNormalCorrelation(x, y, z, nullptr);
    m_ptMoveVector = m_ptMoveVector + x * dx + y * dy;
    StartAnimation(vi);
}

void ZRDrawObjectMove::Animate()
{
    const double decay = ZRAnimation::m_dDecay;
    m_ptShownVector = m_ptMoveVector * (1.0 - decay) + m_ptShownVector * decay;
    SetTranslation(m_ptShownVector);
}

bool ZRDrawObjectMove::IsFinished()
{
    const ZRPoint3D d = m_ptShownVector - m_ptMoveVector;
    return d.x * d.x + d.y * d.y + d.z * d.z <= ArrivalDistance * ArrivalDistance;
}

void ZRDrawObjectMove::Finish()
{
    m_ptShownVector = m_ptMoveVector;
    SetTranslation(m_ptShownVector);
}

void ZRDrawObjectMove::Draw(ZRViewInfo* vi)
{
    ZRDrawHighlightObject::Draw(vi);
    const ZRPoint3D& v = m_ptShownVector;
    const bool annotate = m_bShowAnnotation && vi != nullptr && vi == ToolView() &&
                          v * v > GMath::Loose && IsFinished();
    if (!annotate || (!vi->IsPlan() && !vi->IsFront()))
    {
        DrawFrontDimensioningLines(v, vi, nullptr);
        return;
    }
    const ZRPoint2D a = vi->XFormPointWorld2View(m_ptOrigin);
    const ZRPoint2D b = vi->XFormPointWorld2View(m_ptOrigin + v);
    const ECoordinateMode saved = GetCoordinateMode();
    SetCoordinateMode(COORDINATES_VIEW);
    SetColor(ZRColor(0.0f, 0.0f, 0.0f, 0.3f));
    const double handle = ZRDisplayInterface::m_nHandleSize;
    const ZRString none;
    DrawLengthDimension(vi, a, b, LENGTH_HANDLES, handle, none, true);
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const ZRPoint2D bottomLeft(std::min(a.x, b.x), std::min(a.y, b.y));
    const ZRPoint2D bottomRight(std::max(a.x, b.x), std::min(a.y, b.y));
    const ZRPoint2D topLeft(std::min(a.x, b.x), std::max(a.y, b.y));
    const ZRPoint2D topRight(std::max(a.x, b.x), std::max(a.y, b.y));
    if (dy * dx > GMath::Loose)
    {
        DrawLengthDimension(vi, bottomLeft, bottomRight, LENGTH_HANDLES, handle, none, true);
        DrawLengthDimension(vi, bottomRight, topRight, LENGTH_HANDLES, handle, none, true);
    }
    else if (dy * dx < -GMath::Loose)
    {
        DrawLengthDimension(vi, bottomLeft, bottomRight, LENGTH_HANDLES, handle, none, true);
        DrawLengthDimension(vi, topLeft, bottomLeft, LENGTH_HANDLES, handle, none, true);
    }
    SetCoordinateMode(saved);
}
