// ZRHandleNode: the handle points and the shapes they are drawn as.
#include "ZRHandleNode.h"

#include "DisplayHandles.h"
#include "GeoSceneLink.h"
#include "ZRColor.h"
#include "ZRPoint2D.h"
#include "ZRViewInfo.h"

#include <algorithm>

ZRHandleNode::ZRHandleNode()
{
    m_cExtents.Order();
}

ZRHandleNode::ZRHandleNode(ZRNodeInfo* info) : ZRBaseGeoNode(info)
{
    m_cExtents.Order();
}

ZRHandleNode::ZRHandleNode(const std::vector<ZRPoint3D>& points) : ZRHandleNode()
{
    SetPoints(points);
}

ZRHandleNode::ZRHandleNode(const ZRHandleNode& other)
    : ZRBaseGeoNode(other), m_cColor(other.m_cColor)
{
    m_cExtents.Order();
}

ZRHandleNode& ZRHandleNode::operator=(const ZRHandleNode& other)
{
    ZRBaseGeoNode::operator=(other);
    m_cColor = other.m_cColor;
    return *this;
}

ZRHandleNode::~ZRHandleNode() = default;

void ZRHandleNode::SetPoints(const std::vector<ZRPoint3D>& points)
{
    if (m_pVerts)
        zrdisplay::DisplayHandles::ReleaseRange(m_pVerts, m_pVerts + m_nNoVerts);
    delete[] m_pVerts;
    m_pVerts = nullptr;
    m_nNoVerts = unsigned(points.size());
    if (!points.empty())
    {
        m_pVerts = new ZRPoint3D[points.size()];
        std::copy(points.begin(), points.end(), m_pVerts);
    }
}

void ZRHandleNode::DrawFace(unsigned, ZRViewInfo* view, ZRTransformNode*, ZREnumerator*)
{
    DrawBox(view);
}

void ZRHandleNode::DrawEdge(unsigned, ZRViewInfo* view, ZRTransformNode*, ZREnumerator*)
{
    DrawBox(view);
}

void ZRHandleNode::DrawBox(ZRViewInfo* view)
{
    if (m_nNoVerts != 1 || !view)
        return;
    zr::GeoSceneLink& link = zr::GeoSceneLink::Get();
    const double s = view->CalcSizeScreen2View(1.5 * link.HandleSize());
    ZRColor colour = m_cColor;
    colour.a = 1.0f;
    link.DrawHandleBox(view, m_pVerts[0], s, colour);
}

void ZRHandleNode::DrawHandle(ZRViewInfo* view)
{
    if (!view || m_nNoVerts == 0)
        return;
    zr::GeoSceneLink& link = zr::GeoSceneLink::Get();
    const double h = view->CalcSizeScreen2View(link.HandleSize());
    std::vector<ZRPoint2D> corners;
    corners.reserve(4 * m_nNoVerts);
    for (unsigned i = 0; i < m_nNoVerts; ++i)
    {
        ZRPoint2D v;
        view->XFormPointWorld2View(m_pVerts[i], v);
        corners.emplace_back(v.x - h, v.y - h);
        corners.emplace_back(v.x + h, v.y - h);
        corners.emplace_back(v.x + h, v.y + h);
        corners.emplace_back(v.x - h, v.y + h);
    }
    ZRColor colour = ZRColorValues::m_Handle;
    colour.a = 1.0f;
    link.DrawHandleSquares(view, corners.data(), m_nNoVerts, colour);
}
