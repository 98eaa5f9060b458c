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
    // The world box around the wall box and the front boxes, a quick test before an object
    // is measured in the wall's frame.
    ZRCube worldBox;

    // The viewer looks at the wall from behind its room side: the room-side normal lies
    // closer than 85 degrees to the looking direction.
    bool IsBackFacing(const ZRPoint3D& lookDirection) const;
    // The object's box in the wall's local frame.
    ZRCube LocalExtents(ZRObject* object) const;
    // Sets the world box from the wall and front boxes.
    void UpdateWorldBox();
    // False only when an object with these world extents cannot lie in the wall's boxes
    // (always false while either box is empty). Runs for every pair of wall and object.
    bool MayHold(const ZRCube& worldExtents) const
    {
        for (short i = 0; i < 3; ++i)
            if (worldExtents.min[i] > worldBox.max[i] || worldExtents.max[i] < worldBox.min[i])
                return false;
        return true;
    }
    // The object's box in world coordinates, from the same corners as LocalExtents.
    static ZRCube WorldExtents(ZRObject* object);
};
