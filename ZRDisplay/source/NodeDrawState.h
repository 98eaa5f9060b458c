// What node drawing reads of the view, the placement and the display settings: the render
// mode, back-facing tests, the placement's material, matrix and flags, smooth shading and
// forced texture coordinates. The render mode is the view's and the placement values are the
// transform node's; without a placement the answers are those of geometry drawn on its own
// (front-facing, no material, no matrix, no flags). The display settings answer off until
// they exist.
#pragma once

#include "ZRDisplayExport.h"

#include "ZRColor.h"

class ZRBaseGeoNode;
class ZRMaterial;
class ZRModmat;
class ZRTransformNode;
class ZRViewInfo;

namespace zrdisplay
{

struct ZRDISPLAY_API NodeDrawState
{
    // The view's render mode; 0 without a view.
    static int RenderMode(const ZRViewInfo* view);
    // Whether the face of node (an index, 0xFFFFFFFF for none) turns its back to the view's
    // eye as the instance places it.
    static bool IsBackFacing(const ZRTransformNode* instance, const ZRViewInfo* view,
                             const ZRBaseGeoNode* node, unsigned face);
    static ZRMaterial* Material(const ZRTransformNode* instance);
    // The placement matrix, or null for none.
    static const ZRModmat* Matrix(const ZRTransformNode* instance);
    static bool IsFlag(const ZRTransformNode* instance, long bit);
    static bool SmoothShading();
    // The colour, or its complement (transparency 0) when the sum of its absolute channel
    // distances to the background colour is below 0.2, so that it stays visible.
    static ZRColor Contrasting(const ZRColor& color);
    // Whether a fade of the instance is running: the wall fade (wall hiding on, axonometric
    // view) or the hide/unhide fade. False without an instance.
    static bool AutoHideFadeRuns(const ZRViewInfo* view, ZRTransformNode* instance);
    static bool HideUnhideFadeRuns(ZRTransformNode* instance);
    static bool ForceUVCoords();
};

} // namespace zrdisplay
