// Groups pass drawing, fades, colours and flags on to their children and answer plane
// queries over all of them.
#include "ZRGroupNode.h"

#include "ZRColor.h"
#include "ZRPoint3D.h"

#include <cmath>

ZRGroupNode::ZRGroupNode(const ZRGroupNode*) {}

ZRGroupNode::~ZRGroupNode() = default;

void ZRGroupNode::DeleteGLCallList()
{
    m_cChildren.DeleteGLCallList();
}

void ZRGroupNode::Init()
{
    m_cChildren.InitFaceFlags();
}

void ZRGroupNode::FadeInAutoHideWalls(ZRViewInfo* view, double decay)
{
    for (ZRBaseNode* child : m_cChildren)
        if (child != nullptr)
            child->FadeInAutoHideWalls(view, decay);
}

void ZRGroupNode::FadeOutAutoHideWalls(ZRViewInfo* view, double decay)
{
    for (ZRBaseNode* child : m_cChildren)
        if (child != nullptr)
            child->FadeOutAutoHideWalls(view, decay);
}

void ZRGroupNode::FadeInHideUnhide(ZRViewInfo* view, double decay)
{
    for (ZRBaseNode* child : m_cChildren)
        if (child != nullptr)
            child->FadeInHideUnhide(view, decay);
}

void ZRGroupNode::FadeOutHideUnhide(ZRViewInfo* view, double decay)
{
    for (ZRBaseNode* child : m_cChildren)
        if (child != nullptr)
            child->FadeOutHideUnhide(view, decay);
}

unsigned ZRGroupNode::SetKey(unsigned)
{
    return NoKey;
}

void ZRGroupNode::SetViewFilter(int filter)
{
    ZRBaseNode::SetViewFilter(filter);
    for (ZRBaseNode* child : m_cChildren)
        if (child != nullptr)
            child->SetViewFilter(filter);
}

void ZRGroupNode::DrawFace(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                           ZREnumerator* renderer)
{
    for (ZRBaseNode* child : m_cChildren)
        if (child != nullptr)
            child->DrawFace(mode, view, instance, renderer);
}

void ZRGroupNode::DrawEdge(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                           ZREnumerator* renderer)
{
    for (ZRBaseNode* child : m_cChildren)
        if (child != nullptr)
            child->DrawEdge(mode, view, instance, renderer);
}

void ZRGroupNode::DrawPoint(unsigned, ZRViewInfo*, ZRTransformNode*, ZREnumerator*) {}

void ZRGroupNode::SetMaterial(ZRMaterial* material)
{
    for (ZRBaseNode* child : m_cChildren)
        if (child != nullptr)
            child->SetMaterial(material);
}

void ZRGroupNode::SetColor(const ZRColor& color)
{
    for (ZRBaseNode* child : m_cChildren)
        if (child != nullptr)
            child->SetColor(color);
}

void ZRGroupNode::SetLineColor(const ZRColor& color)
{
    for (ZRBaseNode* child : m_cChildren)
        if (child != nullptr)
            child->SetLineColor(color);
}

void ZRGroupNode::SetLineWidth(float width)
{
    for (ZRBaseNode* child : m_cChildren)
        if (child != nullptr)
            child->SetLineWidth(width);
}

int ZRGroupNode::Contain(const ZRPlane& plane) const
{
    int common = 0;
    bool first = true;
    for (const ZRBaseNode* child : m_cChildren)
    {
        if (child == nullptr)
            continue;
        const int r = child->Contain(plane);
        if (first)
        {
            if (r == 0)
                return 0;
            common = r;
            first = false;
        }
        else if (r != common)
        {
            return 0;
        }
    }
    return common;
}

double ZRGroupNode::GetMaxDist(const ZRPlane& plane, ZRPoint3D& point, bool absolute) const
{
    if (IsFlag(3))
        return 0.0;
    bool first = true;
    double result = 0.0;
    for (const ZRBaseNode* child : m_cChildren)
    {
        if (child == nullptr)
            continue;
        if (first)
        {
            result = child->GetMaxDist(plane, point, absolute);
            if (absolute)
                result = std::fabs(result);
            first = false;
            continue;
        }
        ZRPoint3D scratch;
        double d = child->GetMaxDist(plane, scratch, absolute);
        if (absolute)
            d = std::fabs(d);
        // Ties keep the earlier child.
        if (d > result)
        {
            result = d;
            point = scratch;
        }
    }
    return result;
}

double ZRGroupNode::GetMinDist(const ZRPlane& plane, ZRPoint3D& point, bool absolute) const
{
    constexpr double kLargest = 1.7976931348623157e308;
    if (IsFlag(3))
        return kLargest;
    bool first = true;
    double result = kLargest;
    for (const ZRBaseNode* child : m_cChildren)
    {
        if (child == nullptr)
            continue;
        if (first)
        {
            result = child->GetMinDist(plane, point, absolute);
            if (absolute)
                result = std::fabs(result);
            first = false;
            continue;
        }
        ZRPoint3D scratch;
        double d = child->GetMinDist(plane, scratch, absolute);
        if (absolute)
            d = std::fabs(d);
        if (d < result)
        {
            result = d;
            point = scratch;
        }
    }
    return result;
}

void ZRGroupNode::SetFlagEverywhere(long bit, bool on)
{
    SetFlag(bit, on);
    for (ZRBaseNode* child : m_cChildren)
        if (child != nullptr)
            child->SetFlag(bit, on);
}

void ZRGroupNode::SetHidden(bool on)
{
    SetFlagEverywhere(0, on);
}

void ZRGroupNode::SetAutoHidden(bool on)
{
    SetFlagEverywhere(14, on);
}

void ZRGroupNode::SetTransparent(bool on)
{
    SetFlagEverywhere(1, on);
}

void ZRGroupNode::SetNoClip(bool on)
{
    SetFlagEverywhere(5, on);
}

void ZRGroupNode::SetRenderFlag(unsigned short bit, bool on)
{
    SetFlagEverywhere(bit, on);
}

ZRColor ZRGroupNode::GetColor() const
{
    return ZRCOLOR_BLACK;
}

bool ZRGroupNode::GetFaceNormal(unsigned, ZRPoint3D&) const
{
    return false;
}

bool ZRGroupNode::GetFaceOrigin(unsigned, ZRPoint3D&) const
{
    return false;
}

void ZRGroupNode::Update(const ZRModmat*) {}
