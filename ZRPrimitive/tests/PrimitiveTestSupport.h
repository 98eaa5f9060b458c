// A model in a private settings store for the creator tests, with readers of the built solid:
// its body, topology counts and box.
#pragma once

#include "Solid/ZRGeoBody.h"
#include "Solid/ZRShel.h"
#include "TestRegistryStore.h"
#include "ZRGeoEntity.h"
#include "ZRModel.h"

#include <gtest/gtest.h>

#include <memory>

namespace zr::test
{

// Vertices, edges and faces of a body over all its shells, and whether every shell is closed
// and consistent.
struct Topology
{
    int shells = 0;
    int vertices = 0;
    int edges = 0;
    int faces = 0;
    bool closed = true;
    bool valid = true;

    int Euler() const { return vertices - edges + faces; }
};

class PrimitiveModelTest : public RegistryStoreTest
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

    static ZRGeoBody* Body(const ZRGeoEntity* entity)
    {
        return entity ? dynamic_cast<ZRGeoBody*>(entity->RefGeo()) : nullptr;
    }
    static Topology Count(const ZRGeoBody* body)
    {
        Topology t;
        for (ZRShel* s = body->shels.first; s; s = s->next)
        {
            ++t.shells;
            t.vertices += s->verts.count;
            t.edges += s->edges.count;
            t.faces += s->faces.count;
            t.closed = t.closed && !s->IsOpen();
            t.valid = t.valid && s->IsTopologicallyValid();
        }
        return t;
    }
    static ZRCube Box(ZRGeoBody* body) { return body->CalcExtents(); }

    std::unique_ptr<ZRModel> model;
};

// Expects a and b within 1e-9 on every coordinate.
inline void ExpectPoint(const ZRPoint3D& actual, double x, double y, double z,
                        const char* what = "")
{
    EXPECT_NEAR(actual.x, x, 1e-9) << what;
    EXPECT_NEAR(actual.y, y, 1e-9) << what;
    EXPECT_NEAR(actual.z, z, 1e-9) << what;
}

} // namespace zr::test
