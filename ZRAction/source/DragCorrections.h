// The corrections that drag overlays apply to a proposed offset of dragged objects: the push
// out of collisions, keeping the objects in the visible view rectangle and the step lock, with
// the active view they measure in.
#pragma once

#include "ZRActionExport.h"
#include "ZRRect.h"

#include <functional>
#include <vector>

class ZRBaseView;
class ZRModmat;
class ZRObject;
class ZRPlane;
class ZRPoint2D;
class ZRPoint3D;
class ZRSelectList;
class ZRViewInfo;

namespace zr::action
{
// The application's active view with its view information; both null without one.
struct ActiveView
{
    ZRBaseView* view = nullptr;
    ZRViewInfo* info = nullptr;
    // The visible rectangle in view coordinates, ordered.
    ZRRect rect;
    // 1 plan, 2 front, 3 axonometric, 4 perspective; 0 without a view.
    int kind = 0;
};
ZRACTION_API ActiveView GetActiveView();

// The world vector of a correction in view coordinates (the world point of the correction
// minus that of the view origin).
ZRACTION_API ZRPoint3D ViewToWorldVector(ZRViewInfo* vi, const ZRPoint2D& correction);

// The objects of the list's nodes, in list order.
ZRACTION_API std::vector<ZRObject*> DraggedObjects(ZRSelectList& list);
// The mean of the objects' locations in world coordinates (each taken through its ancestors'
// placements); the origin for none. The pivot of a rotation or scaling of several objects.
ZRACTION_API ZRPoint3D MeanWorldLocation(const std::vector<ZRObject*>& objects);

// An object that takes no part in collisions: virtual, pure virtual, not extending or
// excluded from collision detection.
ZRACTION_API bool IsOutOfCollision(const ZRObject* object);

// Whether a's box meets b's box transformed by m.
ZRACTION_API bool BoxesMeet(const ZRModmat& m, const ZRObject* a, const ZRObject* b);

// The collision of a dragged object (placed by m) with a fixed one, leaf by leaf: on a hit the
// push-out within the plane is added to the offset and to m, and the answer is true.
ZRACTION_API bool CollideLeaves(const ZRPlane& plane, ZRPoint3D& offset, ZRModmat& m,
                                ZRObject* fixed, ZRObject* dragged);

// The test by which a collision pass asks about one fixed and one dragged object.
using CollisionTest =
    std::function<bool(const ZRPlane&, ZRPoint3D&, ZRModmat&, ZRObject*, ZRObject*)>;

// At most 10 passes over the active document's top-level objects, until a pass finds no
// collision; see ZRDrawHighlightObject::AvoidCollision.
ZRACTION_API void PushOutOfCollisions(ZRSelectList& list, ZRPoint3D& offset, const ZRModmat* m,
                                      const CollisionTest& test);

// Keep-in-view of every corner of every dragged object (plan and front views only).
ZRACTION_API void KeepAllCornersInView(ZRSelectList& list, ZRPoint3D& offset, const ZRModmat* m);
// Keep-in-view of the corner that leads the motion, for objects that would leave the view.
ZRACTION_API void KeepLeadingCornerInView(ZRSelectList& list, ZRPoint3D& offset, const ZRModmat* m);

// The step lock in front views: the distance of the dragged objects to the chosen side edge
// and to the bottom edge becomes a whole multiple of the step. chooseEdge asks for a new
// choice of the side edge (left when its distance is not larger), which is then kept in
// leftEdge and chooseEdge cleared.
ZRACTION_API void LockToStep(ZRSelectList& list, ZRPoint3D& offset, const ZRModmat* m, double step,
                             bool& chooseEdge, bool& leftEdge);

// The moved matrix of the corrections: m (or the identity) translated by the offset, times the
// view's world-to-view matrix.
ZRACTION_API ZRModmat MovedViewMatrix(ZRViewInfo* vi, const ZRModmat* m, const ZRPoint3D& offset);
// The ordered union of the dragged objects' 2D extents under the matrix.
ZRACTION_API ZRRect UnionRect(const std::vector<ZRObject*>& objects, const ZRModmat& m);
} // namespace zr::action
