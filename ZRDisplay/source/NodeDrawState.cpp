// The drawing state that nodes read: the view's render mode and the placement's back-facing
// test, material, matrix and flags; the display settings as for geometry drawn on its own.
#include "NodeDrawState.h"

#include "ZRBaseGeoNode.h"
#include "ZRDisplayInterface.h"
#include "ZRTransformNode.h"
#include "ZRViewInfo.h"

#include <cmath>

namespace zrdisplay
{

int NodeDrawState::RenderMode(const ZRViewInfo* view)
{
    return view != nullptr ? view->GetRenderMode() : 0;
}

bool NodeDrawState::IsBackFacing(const ZRTransformNode* instance, const ZRViewInfo* view,
                                 const ZRBaseGeoNode* node, unsigned face)
{
    // The cache of the instance belongs to the geometry it places; other geometry drawn
    // through it (none today) counts as front-facing.
    if (instance == nullptr || face == 0xFFFFFFFFu || instance->RefGeoNode() != node)
        return false;
    return instance->IsBackFacing(face, view);
}

ZRMaterial* NodeDrawState::Material(const ZRTransformNode* instance)
{
    return instance != nullptr ? instance->GetMaterial() : nullptr;
}

const ZRModmat* NodeDrawState::Matrix(const ZRTransformNode* instance)
{
    return instance != nullptr ? &instance->Mat() : nullptr;
}

bool NodeDrawState::IsFlag(const ZRTransformNode* instance, long bit)
{
    return instance != nullptr && instance->IsFlag(bit);
}

bool NodeDrawState::SmoothShading()
{
    return false;
}

ZRColor NodeDrawState::Contrasting(const ZRColor& color)
{
    const ZRColor& bg = ZRColorValues::m_Background;
    double distance =
        std::fabs(color.r - bg.r) + std::fabs(color.g - bg.g) + std::fabs(color.b - bg.b);
    if (distance < 0.2)
        return ZRColor(1.0f - color.r, 1.0f - color.g, 1.0f - color.b, 0.0f);
    return color;
}

bool NodeDrawState::AutoHideFadeRuns(const ZRViewInfo* view, ZRTransformNode* instance)
{
    return instance != nullptr && ZRDisplayInterface::m_bAutoHideWalls && view != nullptr &&
           view->IsAxono() && !instance->IsFinishedAutoHideWalls();
}

bool NodeDrawState::HideUnhideFadeRuns(ZRTransformNode* instance)
{
    return instance != nullptr && !instance->IsFinishedHideUnhide();
}

bool NodeDrawState::ForceUVCoords()
{
    return false;
}

} // namespace zrdisplay
