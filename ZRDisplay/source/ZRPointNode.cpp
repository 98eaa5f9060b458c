// Point nodes: construction, copies and their answers to plane queries.
#include "ZRPointNode.h"

#include "ZRModmat.h"

ZRPointNode::ZRPointNode(unsigned key, const ZRModmat& matrix, const ZRPoint3D& point)
    : m_cPoint(point)
{
    m_nKey = key;
    m_cPoint.XForm(matrix);
}

ZRPointNode::ZRPointNode(const ZRNodeInfo*) {}

ZRPointNode::ZRPointNode(const ZRPointNode& other)
    : ZRBaseGeoNode(other), m_cPoint(other.m_cPoint), m_cColor(other.m_cColor)
{
}

ZRPointNode& ZRPointNode::operator=(const ZRPointNode& other)
{
    if (this != &other)
    {
        ZRBaseGeoNode::operator=(other);
        m_cPoint = other.m_cPoint;
        m_cColor = other.m_cColor;
    }
    return *this;
}

void ZRPointNode::DrawFace(unsigned, ZRViewInfo*, ZRTransformNode*, ZREnumerator*) {}

void ZRPointNode::DrawPoint(unsigned, ZRViewInfo*, ZRTransformNode*, ZREnumerator*) {}

int ZRPointNode::Contain(const ZRPlane&) const
{
    return 0;
}

double ZRPointNode::GetMaxDist(const ZRPlane&, ZRPoint3D&, bool) const
{
    return 0.0;
}

double ZRPointNode::GetMinDist(const ZRPlane&, ZRPoint3D&, bool) const
{
    return 0.0;
}

bool ZRPointNode::GetFaceNormal(unsigned, ZRPoint3D&) const
{
    return false;
}

bool ZRPointNode::GetFaceOrigin(unsigned, ZRPoint3D&) const
{
    return false;
}
