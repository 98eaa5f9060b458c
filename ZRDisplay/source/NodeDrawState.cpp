// The drawing state that nodes read: the view's render mode and the placement's back-facing
// test, material, matrix and flags; the display settings as for geometry drawn on its own.
#include "NodeDrawState.h"

#include "ZRBaseGeoNode.h"
#include "ZRTransformNode.h"
#include "ZRViewInfo.h"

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

bool NodeDrawState::ForceUVCoords()
{
    return false;
}

} // namespace zrdisplay
