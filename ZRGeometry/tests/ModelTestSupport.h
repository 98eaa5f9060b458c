// A model in a private settings store for the scene-object and model tests, with helpers that
// build group objects.
#pragma once

#include "TestRegistryStore.h"
#include "ZRGeoEntity.h"
#include "ZRGeoGroup.h"
#include "ZRModel.h"
#include "ZRObject.h"

#include <memory>

namespace zr::test
{

class ModelTest : public RegistryStoreTest
{
protected:
    void SetUp() override
    {
        RegistryStoreTest::SetUp();
        model = std::make_unique<ZRModel>();
        model->Initialize(nullptr);
    }
    void TearDown() override
    {
        model.reset();
        RegistryStoreTest::TearDown();
    }

    // A root object (or a child of `parent`) named `name` whose geometry is an empty group.
    ZRObject* Group(const char* name, ZRObject* parent = nullptr)
    {
        auto* object = new ZRObject(model.get(), parent, nullptr, name, true);
        *object->Geo() = new ZRGeoGroup(model->GeoLayer());
        return object;
    }
    // A plain object named `name` under `parent` (the current layer when null).
    ZRObject* Leaf(const char* name, ZRObject* parent = nullptr)
    {
        return new ZRObject(model.get(), parent, nullptr, name, true);
    }

    std::unique_ptr<ZRModel> model;
};

} // namespace zr::test
