// ZRSelectNode: the selection entry of a whole object and how it draws.
#include "ZRSelectNode.h"

#include "GeoSceneLink.h"
#include "ZRDisplayInterface.h"
#include "ZRObject.h"
#include "ZRViewInfo.h"

ZRSelectNode& ZRSelectNode::operator=(const ZRSelectNode& other)
{
    ZRBaseNode::operator=(other);
    m_pObject = other.m_pObject;
    return *this;
}

ZRSelectNode::~ZRSelectNode() = default;

void ZRSelectNode::FadeInAutoHideWalls(ZRViewInfo*, double) {}

void ZRSelectNode::FadeOutAutoHideWalls(ZRViewInfo*, double) {}

void ZRSelectNode::FadeInHideUnhide(ZRViewInfo*, double) {}

void ZRSelectNode::FadeOutHideUnhide(ZRViewInfo*, double) {}

unsigned ZRSelectNode::Key() const
{
    return NoKey;
}

unsigned ZRSelectNode::SetKey(unsigned)
{
    return NoKey;
}

ZRCube ZRSelectNode::Extents() const
{
    return m_pObject ? m_pObject->Extents() : ZRCube();
}

void ZRSelectNode::DrawFace(unsigned, ZRViewInfo* view, ZRTransformNode*, ZREnumerator*)
{
    if (m_pObject)
        m_pObject->DrawFace(view);
}

ZRModmat ZRSelectNode::ObjectMatrix() const
{
    return m_pObject ? m_pObject->GetTotalTransform() : ZRModmat();
}

void ZRSelectNode::DrawEdge(unsigned, ZRViewInfo* view, ZRTransformNode*, ZREnumerator*)
{
    if (!m_pObject)
        return;
    if (ZRDisplayInterface::m_bSelectionDisplayBBox)
    {
        ZRCube box;
        if (view)
        {
            if (!m_pObject->ExtentsGeo(box) || !box.IsSet())
            {
                const double s = view->CalcSizeScreen2View(ZRDisplayInterface::m_nHandleSize * 1.5);
                box.min = ZRPoint3D(-s, -s, -s);
                box.max = ZRPoint3D(s, s, s);
            }
            const double g = view->CalcSizeScreen2View(ZRDisplayInterface::m_dBBoxGapSize);
            const ZRPoint3D& scale = ZRDisplayInterface::s_cBBScale;
            const ZRPoint3D gap(g / scale.x, g / scale.y, g / scale.z);
            box.min = box.min - gap;
            box.max = box.max + gap;
        }
        zr::GeoSceneLink::Get().DrawSelectionBox(view, ObjectMatrix(), box,
                                                 ZRColorValues::m_BoundingBox, IsFlag(12));
    }
    m_pObject->DrawEdge(view);
    m_pObject->DrawHandles(view);
    if (ZRDisplayInterface::m_bDisplayInsertPoint)
        m_pObject->DrawInsertPoint(view);
}

void ZRSelectNode::DrawPoint(unsigned, ZRViewInfo*, ZRTransformNode*, ZREnumerator*) {}

void ZRSelectNode::SetMaterial(ZRMaterial*) {}

void ZRSelectNode::SetColor(const ZRColor&) {}

int ZRSelectNode::Contain(const ZRPlane&) const
{
    return 0;
}

double ZRSelectNode::GetMaxDist(const ZRPlane&, ZRPoint3D&, bool) const
{
    return 0.0;
}

double ZRSelectNode::GetMinDist(const ZRPlane&, ZRPoint3D&, bool) const
{
    return 0.0;
}

int ZRSelectNode::Count() const
{
    return 1;
}

ZRColor ZRSelectNode::GetColor() const
{
    return ZRCOLOR_BLACK;
}

void ZRSelectNode::Update(ZRModmat*) {}
