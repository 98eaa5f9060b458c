// ZRWallForAutoHide: the back-facing test and boxes in the wall's local frame.
#include "ZRWallForAutoHide.h"

#include "ZRObject.h"

#include <cmath>

namespace
{
// cos(85 degrees), the largest angle between room side and looking direction that hides.
const double s_dBackFacingCos = std::cos(85.0 / 180.0 * 3.141592653589793);
// A wall at exactly 85 degrees stays, whatever the rounding of the view's axes.
constexpr double s_dBackFacingMargin = 1e-9;
// Slack of the quick world-box test, far above the rounding of the corners' transforms.
constexpr double s_dWorldBoxSlack = 1e-6;

void AddPlaced(ZRCube& out, const ZRCube& box, const ZRModmat& m)
{
    if (!box.IsSet())
        return;
    ZRPoint3D corners[8];
    box.Points(corners);
    for (ZRPoint3D& p : corners)
    {
        m.XFormPnt(p, p);
        out.Update(p);
    }
}
} // namespace

bool ZRWallForAutoHide::IsBackFacing(const ZRPoint3D& lookDirection) const
{
    return roomNormal * lookDirection > s_dBackFacingCos + s_dBackFacingMargin;
}

ZRCube ZRWallForAutoHide::LocalExtents(ZRObject* object) const
{
    ZRCube result;
    if (!object)
        return result;
    ZRPoint3D corners[8];
    ZRCube own;
    // The geometry's own box placed by the object's total transform and taken back by the
    // wall's: the same box as moving the object into the wall's frame and measuring it, without
    // touching the object.
    if (object->ExtentsGeo(own) && own.IsSet())
    {
        own.Points(corners);
        const ZRModmat placement = object->GetTotalTransform();
        for (ZRPoint3D& p : corners)
        {
            placement.XFormPnt(p, p);
            inverse.XFormPnt(p, p);
            result.Update(p);
        }
        return result;
    }
    const ZRCube world = object->CalcExtents();
    if (!world.IsSet())
        return result;
    world.Points(corners);
    for (ZRPoint3D& p : corners)
    {
        inverse.XFormPnt(p, p);
        result.Update(p);
    }
    return result;
}

void ZRWallForAutoHide::UpdateWorldBox()
{
    worldBox = ZRCube();
    AddPlaced(worldBox, wallBox, transform);
    for (const ZRCube& box : frontBoxes)
        AddPlaced(worldBox, box, transform);
    if (worldBox.IsSet())
        worldBox.Inflate(s_dWorldBoxSlack);
}

ZRCube ZRWallForAutoHide::WorldExtents(ZRObject* object)
{
    ZRCube result;
    if (!object)
        return result;
    ZRCube own;
    if (object->ExtentsGeo(own) && own.IsSet())
        AddPlaced(result, own, object->GetTotalTransform());
    else
        result = object->CalcExtents();
    return result;
}
