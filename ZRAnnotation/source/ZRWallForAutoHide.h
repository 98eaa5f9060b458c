// ZRWallForAutoHide, what the automatic hiding of the axonometric view knows of one wall while
// it decides which objects stand between the viewer and the room.
#pragma once

#include "ZRAnnotationExport.h"
#include "ZRCube.h"
#include "ZRModmat.h"
#include "ZRPoint3D.h"

#include <vector>

class ZRFrontObject;
class ZRMBaseWallObject;
class ZRObject;

// Built per wall by ZRWorkSpaceObject::InitializeWallForAutoHide and dropped after the pass.
// The boxes are in the wall's local frame (its total transform taken back).
struct ZRANNOTATION_API ZRWallForAutoHide
{
    ZRMBaseWallObject* wall = nullptr;
    // Unit vector from the wall towards its room side; (0, 0, 0) until set.
    ZRPoint3D roomNormal;
    std::vector<ZRFrontObject*> fronts;
    std::vector<ZRCube> frontBoxes;
    double thickness = 0.0;
    ZRCube wallBox;
    bool valid = false;
    ZRModmat transform;
    ZRModmat inverse;

    // The viewer looks at the wall from behind its room side: the room-side normal lies
    // closer than 85 degrees to the looking direction.
    bool IsBackFacing(const ZRPoint3D& lookDirection) const;
    // The object's box in the wall's local frame.
    ZRCube LocalExtents(ZRObject* object) const;
};
