// A straight wall for tests: a box of length x thickness x height in its own frame, with the
// reference points, ends, thickness, insert condition and roundness the automatic hiding asks.
#pragma once

#include "ZRCube.h"
#include "ZRMBaseWallObject.h"
#include "ZRModel.h"
#include "ZRModmat.h"
#include "ZRPoint3D.h"

namespace zranno::test
{
// Local frame: x along the wall from its start, y across its thickness, z up. The reference
// points span the face y = 0 (first set) and the face y = thickness (second set), so that the
// side normal before orientation is +y.
class FakeWall : public ZRMBaseWallObject
{
public:
    FakeWall(ZRModel* model, double length, double thickness, double height)
        : ZRMBaseWallObject(model), length(length), thickness(thickness), height(height)
    {
    }

    bool IsRound() override { return round; }
    double Thick() override { return thickness; }
    ZRPoint3D GetStart() override { return World(ZRPoint3D(0, 0, 0)); }
    ZRPoint3D GetEnd() override { return World(ZRPoint3D(length, 0, 0)); }
    int GetInsertCondition() override { return insertCondition; }
    bool GetPLoc(ZRPoint3D* const first, ZRPoint3D* const second) override
    {
        first[0] = ZRPoint3D(0, 0, 0);
        first[1] = ZRPoint3D(length, 0, 0);
        second[0] = ZRPoint3D(0, thickness, 0);
        second[1] = ZRPoint3D(length, thickness, 0);
        return true;
    }
    bool ExtentsGeo(ZRCube& box) const override
    {
        box = ZRCube(ZRPoint3D(0, 0, 0), ZRPoint3D(length, thickness, height));
        return true;
    }

    double length;
    double thickness;
    double height;
    bool round = false;
    int insertCondition = 1;

private:
    ZRPoint3D World(ZRPoint3D p) const
    {
        GetTotalTransform().XFormPnt(p, p);
        return p;
    }
};
} // namespace zranno::test
