// Placed instances: references on geometry and material, flags split between instance and
// geometry, the back-facing cache, plane queries in the geometry's frame and the fades.
#include "ZRTransformNode.h"

#include "DisplayHandles.h"
#include "GMath.h"
#include "ZRBaseGeoNode.h"
#include "ZRBaseReferencedNode.h"
#include "ZRMaterial.h"
#include "ZRPlane.h"
#include "ZRPoint3Df.h"
#include "ZRPoint4D.h"
#include "ZRViewInfo.h"

#include <cstring>

namespace
{

constexpr unsigned char kUnknown = 2;
constexpr unsigned char kBack = 1;
constexpr unsigned char kFront = 0;

bool IsInstanceBit(long bit)
{
    return (static_cast<unsigned long>(bit) & 31u) < 16u;
}

// The world plane in the frame whose points the matrix places: with row vectors, a local
// point p lies on the plane P exactly when p (M P) = 0, so the local plane is the column
// product M P (the plane moved by the inverse placement).
ZRPlane LocalPlane(const ZRModmat& m, const ZRPlane& plane)
{
    return ZRPlane(m * ZRPoint4D(plane[0], plane[1], plane[2], plane[3]));
}

} // namespace

ZRTransformNode::ZRTransformNode(unsigned key, const ZRModmat& matrix, double polygonOffset,
                                 ZRBaseReferencedNode* node, ZRMaterial* material,
                                 const ZRColor& color)
    : m_nKey(key), m_cMatrix(matrix), m_dPolygonOffset(polygonOffset)
{
    TakeNode(node);
    if (node != nullptr)
    {
        m_cExtents = node->Extents();
        // An empty box stays empty: its corners at the largest doubles cannot be placed.
        if (m_cExtents.IsSet())
            m_cExtents.XForm(m_cMatrix);
    }
    if (material != nullptr)
        SetMaterial(material);
    else
        SetColor(color);
    AllocBackFacing();
}

ZRTransformNode::ZRTransformNode(const ZRTransformNode& other)
    : ZRBaseNode(other), ZRAnimationAutoHideWallsFadeInOut(other), m_nKey(other.m_nKey),
      m_cMatrix(other.m_cMatrix), m_dPolygonOffset(other.m_dPolygonOffset),
      m_cExtents(other.m_cExtents), m_pMaterial(other.m_pMaterial), m_cColor(other.m_cColor),
      m_cHideUnhide(other.m_cHideUnhide)
{
    // A copy does not run in the source's view: the view's set holds the source only.
    m_pView = nullptr;
    m_cHideUnhide.SetRunningView(nullptr);
    TakeNode(other.m_pRefNode);
    if (m_pMaterial != nullptr)
        m_pMaterial->AddRef();
    AllocBackFacing();
}

ZRTransformNode& ZRTransformNode::operator=(const ZRTransformNode& other)
{
    if (this == &other)
        return *this;
    ZRBaseNode::operator=(other);
    // The fade values are copied; each node keeps running (or not) in its own view.
    ZRViewInfo* ownView = m_pView;
    ZRViewInfo* ownHideView = m_cHideUnhide.GetAnimationView();
    ZRAnimationAutoHideWallsFadeInOut::operator=(other);
    m_cHideUnhide = other.m_cHideUnhide;
    m_pView = ownView;
    m_cHideUnhide.SetRunningView(ownHideView);
    SetRefGeoNode(other.m_pRefNode);
    m_nKey = other.m_nKey;
    m_cMatrix = other.m_cMatrix;
    m_dPolygonOffset = other.m_dPolygonOffset;
    m_cExtents = other.m_cExtents;
    if (other.m_pMaterial != nullptr)
        other.m_pMaterial->AddRef();
    if (m_pMaterial != nullptr)
        m_pMaterial->Release();
    m_pMaterial = other.m_pMaterial;
    m_cColor = other.m_cColor;
    AllocBackFacing();
    return *this;
}

ZRTransformNode::~ZRTransformNode()
{
    StopAnimation();
    m_cHideUnhide.StopAnimation();
    DropNode();
    if (m_pMaterial != nullptr)
        m_pMaterial->Release();
    delete[] m_pBackFacing;
    zrdisplay::DisplayHandles::Release(this);
}

void ZRTransformNode::TakeNode(ZRBaseReferencedNode* node)
{
    m_pRefNode = node;
    if (node != nullptr)
        node->AddRef();
}

void ZRTransformNode::DropNode()
{
    if (m_pRefNode != nullptr && m_pRefNode->Release() <= 0)
        delete m_pRefNode;
    m_pRefNode = nullptr;
}

void ZRTransformNode::AllocBackFacing()
{
    const unsigned faces = m_pRefNode != nullptr ? m_pRefNode->GetNoFaces() : 0;
    if (faces != m_nBackFacing)
    {
        delete[] m_pBackFacing;
        m_pBackFacing = faces != 0 ? new unsigned char[faces] : nullptr;
        m_nBackFacing = faces;
    }
    if (m_pBackFacing != nullptr)
        std::memset(m_pBackFacing, kUnknown, m_nBackFacing);
}

void ZRTransformNode::SetRefGeoNode(ZRBaseReferencedNode* node)
{
    if (node == m_pRefNode)
        return;
    // Taken before the old one is dropped, so that a node held twice survives.
    if (node != nullptr)
        node->AddRef();
    DropNode();
    m_pRefNode = node;
    AllocBackFacing();
    MarkChanged();
}

void ZRTransformNode::Init()
{
    // A geometry node that was rebuilt may have a new face count.
    AllocBackFacing();
}

void ZRTransformNode::DeleteGLCallList()
{
    if (m_pRefNode != nullptr)
        m_pRefNode->DeleteGLCallList();
}

bool ZRTransformNode::IsFlag(long bit) const
{
    if (IsInstanceBit(bit))
        return ZRBaseNode::IsFlag(bit);
    return m_pRefNode != nullptr && m_pRefNode->IsFlag(bit);
}

void ZRTransformNode::SetFlag(long bit, bool on)
{
    if (IsInstanceBit(bit))
        ZRBaseNode::SetFlag(bit, on);
    else if (m_pRefNode != nullptr)
        m_pRefNode->SetFlag(bit, on);
}

int ZRTransformNode::GetFlags() const
{
    return ZRBaseNode::GetFlags();
}

void ZRTransformNode::FadeInAutoHideWalls(ZRViewInfo* view, double decay)
{
    ZRAnimationAutoHideWallsFadeInOut::FadeIn(view, decay);
}

void ZRTransformNode::FadeOutAutoHideWalls(ZRViewInfo* view, double decay)
{
    ZRAnimationAutoHideWallsFadeInOut::FadeOut(view, decay);
}

double ZRTransformNode::Opacity() const
{
    return m_pMaterial != nullptr ? 1.0 - m_pMaterial->GetTransparency() : 1.0;
}

void ZRTransformNode::GetTransparencyAlpha(double& fadeAlpha, double& opacity) const
{
    fadeAlpha = GetAlpha();
    opacity = Opacity();
}

bool ZRTransformNode::IsFinishedAutoHideWalls()
{
    return ZRAnimationAutoHideWallsFadeInOut::IsFinished();
}

void ZRTransformNode::FadeInHideUnhide(ZRViewInfo* view, double decay)
{
    m_cHideUnhide.FadeIn(view, decay);
}

void ZRTransformNode::FadeOutHideUnhide(ZRViewInfo* view, double decay)
{
    m_cHideUnhide.FadeOut(view, decay);
}

void ZRTransformNode::GetAlphaHideUnhide(double& fadeAlpha, double& opacity) const
{
    fadeAlpha = m_cHideUnhide.GetAlpha();
    opacity = Opacity();
}

bool ZRTransformNode::IsFinishedHideUnhide()
{
    return m_cHideUnhide.IsFinished();
}

unsigned ZRTransformNode::SetKey(unsigned key)
{
    const unsigned previous = m_nKey;
    m_nKey = key;
    return previous;
}

void ZRTransformNode::SetMaterial(ZRMaterial* material)
{
    // The new reference is taken first: giving back the old one may delete the material
    // when it is the same one.
    if (material != nullptr)
        material->AddRef();
    if (m_pMaterial != nullptr)
        m_pMaterial->Release();
    m_pMaterial = material;
    if (material == nullptr)
        return;
    const double transparency = material->GetTransparency();
    m_cColor = material->GetTextureColor();
    m_cColor.a = static_cast<float>(transparency);
    ZRBaseNode::SetFlag(4, transparency > 0.0);
    ZRBaseNode::SetFlag(6, material->GetReflect() > 0.0);
}

void ZRTransformNode::SetColor(const ZRColor& color)
{
    m_cColor = color;
    ZRBaseNode::SetFlag(4, color.a > 0.0f);
}

void ZRTransformNode::SetLineColor(const ZRColor& color)
{
    if (m_pRefNode != nullptr)
        m_pRefNode->SetLineColor(color);
}

void ZRTransformNode::SetLineWidth(float width)
{
    if (m_pRefNode != nullptr)
        m_pRefNode->SetLineWidth(width);
}

int ZRTransformNode::Contain(const ZRPlane& plane) const
{
    if (m_pRefNode == nullptr)
        return 0;
    return m_pRefNode->Contain(LocalPlane(m_cMatrix, plane));
}

double ZRTransformNode::GetMaxDist(const ZRPlane& plane, ZRPoint3D& point, bool absolute) const
{
    if (ZRBaseNode::IsFlag(3) || m_pRefNode == nullptr)
        return 0.0;
    return m_pRefNode->GetMaxDist(LocalPlane(m_cMatrix, plane), point, absolute);
}

double ZRTransformNode::GetMinDist(const ZRPlane& plane, ZRPoint3D& point, bool absolute) const
{
    if (ZRBaseNode::IsFlag(3) || m_pRefNode == nullptr)
        return 1.7976931348623157e308;
    return m_pRefNode->GetMinDist(LocalPlane(m_cMatrix, plane), point, absolute);
}

bool ZRTransformNode::IsTransparent() const
{
    if (m_pMaterial != nullptr)
        return m_pMaterial->GetTransparency() > 0.5;
    return ZRBaseNode::IsFlag(1);
}

bool ZRTransformNode::IsBackFacing(unsigned face, const ZRViewInfo* view) const
{
    if (face >= m_nBackFacing || view == nullptr)
        return false;
    unsigned char& cached = m_pBackFacing[face];
    if (cached != kUnknown)
        return cached == kBack;
    const auto* geo = dynamic_cast<const ZRBaseGeoNode*>(m_pRefNode);
    ZRPoint3D normal;
    if (geo == nullptr || !geo->GetFaceNormal(face, normal))
    {
        cached = kFront;
        return false;
    }
    ZRPoint3D worldNormal;
    m_cMatrix.XFormVector(normal, worldNormal);
    double d = 0.0;
    if (view->GetViewType() == ZRViewInfo::VIEW_PERSP)
    {
        ZRPoint3D origin;
        geo->GetFaceOrigin(face, origin);
        ZRPoint3D worldOrigin;
        m_cMatrix.XFormPnt(origin, worldOrigin);
        d = (view->GetPerspEyePoint() - worldOrigin) * worldNormal;
    }
    else
    {
        d = view->GetViewXformedPnt(worldNormal);
    }
    // A face seen exactly edge-on counts as turned away.
    cached = d <= GMath::Medium ? kBack : kFront;
    return cached == kBack;
}

ZRPoint3D ZRTransformNode::XForm(const ZRPoint3D& point) const
{
    ZRPoint3D out;
    m_cMatrix.XFormPnt(point, out);
    return out;
}

ZRPoint3Df ZRTransformNode::XFormVector(const ZRPoint3Df& vector) const
{
    ZRPoint3Df out;
    m_cMatrix.XFormVector(vector, out);
    return out;
}

unsigned ZRTransformNode::TextureSeed() const
{
    return zrdisplay::DisplayHandles::Acquire(this);
}
