// The spline rubber band: its curve node, the interpolation through the points and the erase.
#include "ZRDragSpline.h"

#include "DragConstruction.h"
#include "ZRBaseView.h"
#include "ZRModmat.h"
#include "ZRSplineNode.h"
#include "ZRViewInfo.h"

namespace
{
ZRSplineNode* NewDragSplineNode()
{
    return new ZRSplineNode(0, ZRColor((unsigned short)255, 255, 255, 0), ZRModmat(), 3, 0, 0,
                            nullptr, nullptr, false);
}
} // namespace

ZRDragSpline::ZRDragSpline(ZRDisplayInterface* display)
    : zr::DragPointList(display), m_pCurveNode(NewDragSplineNode())
{
}

ZRDragSpline::ZRDragSpline(ZRDisplayInterface* display, const ZRPoint2D& point)
    : zr::DragPointList(display, point), m_pCurveNode(NewDragSplineNode())
{
}

ZRDragSpline::ZRDragSpline(ZRDisplayInterface* display, const ZRPoint2D* points, int count)
    : zr::DragPointList(display, points, count), m_pCurveNode(NewDragSplineNode())
{
}

ZRDragSpline::~ZRDragSpline()
{
    delete m_pCurveNode;
}

ZRViewInfo* ZRDragSpline::BaseViewInfo() const
{
    ZRBaseView* view = m_pView != nullptr ? dynamic_cast<ZRBaseView*>(m_pView->GetWnd()) : nullptr;
    return view != nullptr ? view->ViewInfo() : nullptr;
}

void ZRDragSpline::DrawCurve(ZRViewInfo* view)
{
    if (CanDraw())
        m_pCurveNode->DrawEdge(2, view, nullptr, nullptr);
}

void ZRDragSpline::Display()
{
    ZRViewInfo* view = BaseViewInfo();
    if (m_aPoints.IsEmpty() || view == nullptr)
        return;
    DrawCurve(view);

    std::vector<ZRPoint2D> q(m_aPoints.GetData(), m_aPoints.GetData() + m_aPoints.GetSize());
    q.push_back(m_ptCurrent);
    std::vector<ZRPoint2D> controls;
    std::vector<double> knots;
    zr::DragSplineInterpolate(q.data(), int(q.size()), controls, knots);
    // The node counts in 16 bits; a longer curve keeps the one drawn last.
    if (knots.size() <= 0xFFFF)
    {
        m_aKnots.swap(knots);
        m_aControlPoints.resize(controls.size());
        for (size_t i = 0; i < controls.size(); ++i)
            view->XFormPointView2World(controls[i], m_aControlPoints[i],
                                       ZRViewInfo::PROJECT_CPLANE);
        m_nControlPoints = int(m_aControlPoints.size());
        m_pCurveNode->SetData(static_cast<unsigned short>(m_aControlPoints.size()),
                              static_cast<unsigned short>(m_aKnots.size()), m_aControlPoints.data(),
                              m_aKnots.data());
    }
    DrawCurve(view);
}

void ZRDragSpline::Erase(ZRViewInfo*)
{
    ZRViewInfo* view = BaseViewInfo();
    if (m_eStatus == DRAG_IDLE || m_aPoints.IsEmpty() || view == nullptr || !OpenPass())
        return;
    DrawCurve(view);
    ClosePass();
}
