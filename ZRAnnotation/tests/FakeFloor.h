// A floor or ceiling slab for tests: an object of class name "ZRMFloorObject" that stores
// whether it is a floor as "bFloor" in its collection "ZRMFloorObject".
#pragma once

#include "ZRGeoEntity.h"
#include "ZRLayer.h"
#include "ZRModel.h"
#include "ZRObject.h"
#include "ZRPropertyColl.h"

namespace zranno::test
{
class FakeFloor : public ZRObject
{
public:
    FakeFloor(ZRModel* model, bool isFloor)
        : ZRObject(model, model->CurrentLayer(), nullptr, nullptr, true), isFloor(isFloor)
    {
    }

    // Reports the class name of the program's floor objects without registering a class.
    CRuntimeClass* GetRuntimeClass() const override
    {
        static CRuntimeClass floorClass = {"ZRMFloorObject", int(sizeof(FakeFloor)), 0xFFFFu,
                                           nullptr, RUNTIME_CLASS(ZRObject)};
        return &floorClass;
    }
    void SaveProperties() override
    {
        ZRObject::SaveProperties();
        if (ZRGeoEntity* geo = Geo())
            geo->AddPropCollection("ZRMFloorObject")->Add("bFloor", isFloor);
    }

    bool isFloor;
};
} // namespace zranno::test
