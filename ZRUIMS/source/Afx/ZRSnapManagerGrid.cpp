// The snap manager's grid query.
#include "ZRSnapManager.h"

bool ZRSnapManager::GetNearGrid(ZRViewInfo*, const ZRPoint2D&, ZRPoint2D&, ZRPoint3D&)
{
    return false;
}
