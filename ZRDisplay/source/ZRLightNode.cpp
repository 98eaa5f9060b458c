// Light nodes: the copied settings and the empty answers of a node without geometry.
#include "ZRLightNode.h"

ZRLightNode::ZRLightNode(const ZRLightParameter& p, ZRDisplayInterface* di)
    : m_bOn(p.m_bOn), m_nType(p.m_nType), m_cColor(p.m_cColor), m_dIntensity(p.m_dIntensity),
      m_dVisible(p.m_dVisible), m_bShadow(p.m_bShadow), m_dSpotAngle(p.m_dSpotAngle),
      m_dSpotFocus(p.m_dSpotFocus), m_dSpotAttenuation(p.m_dSpotAttenuation),
      m_nSpotType(p.m_nSpotType), m_pDisplayInterface(di)
{
}

ZRLightNode::~ZRLightNode() = default;

unsigned ZRLightNode::SetKey(unsigned)
{
    return NoKey;
}

void ZRLightNode::DrawFace(unsigned, ZRViewInfo*, ZRTransformNode*, ZREnumerator*) {}

void ZRLightNode::DrawEdge(unsigned, ZRViewInfo*, ZRTransformNode*, ZREnumerator*) {}

void ZRLightNode::DrawPoint(unsigned, ZRViewInfo*, ZRTransformNode*, ZREnumerator*) {}

void ZRLightNode::SetMaterial(ZRMaterial*) {}

void ZRLightNode::SetColor(const ZRColor&) {}

void ZRLightNode::SetLineColor(const ZRColor&) {}

void ZRLightNode::SetLineWidth(float) {}

int ZRLightNode::Contain(const ZRPlane&) const
{
    return 0;
}

double ZRLightNode::GetMaxDist(const ZRPlane&, ZRPoint3D&, bool) const
{
    return 0.0;
}

double ZRLightNode::GetMinDist(const ZRPlane&, ZRPoint3D&, bool) const
{
    return 0.0;
}
