// The drawing state that nodes read: the view's render mode; the rest as for geometry drawn
// without placement.
#include "NodeDrawState.h"

#include "ZRViewInfo.h"

namespace zrdisplay
{

int NodeDrawState::RenderMode(const ZRViewInfo* view)
{
    return view != nullptr ? view->GetRenderMode() : 0;
}

bool NodeDrawState::IsBackFacing(const ZRTransformNode*, const ZRViewInfo*, const ZRBaseGeoNode*,
                                 unsigned)
{
    return false;
}

ZRMaterial* NodeDrawState::Material(const ZRTransformNode*)
{
    return nullptr;
}

const ZRModmat* NodeDrawState::Matrix(const ZRTransformNode*)
{
    return nullptr;
}

bool NodeDrawState::IsFlag(const ZRTransformNode*, long)
{
    return false;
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
