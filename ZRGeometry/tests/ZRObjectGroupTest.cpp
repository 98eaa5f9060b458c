// Scene-object groups: making a group at the first object, turned or not, adding objects that
// keep their place in the world, and exploding groups with their virtual children.
#include "ZRObject.h"

#include "ModelTestSupport.h"
#include "ZRAngle.h"
#include "ZRLayer.h"
#include "ZRSelectList.h"

#include <gtest/gtest.h>

#include <random>

using ZRObjectGroupTest = zr::test::ModelTest;

namespace
{
void ExpectMatrixNear(const ZRModmat& a, const ZRModmat& b, double tol)
{
    for (short r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(a.RowPtr(r)[c], b.RowPtr(r)[c], tol) << r << "," << c;
}

ZRModmat Placement(double angle, double x, double y, double z)
{
    ZRModmat m;
    m.Rotate(ZRPoint3D(0, 0, 1), ZRAngle(angle), false);
    m.Translate(x, y, z, true);
    return m;
}
} // namespace

TEST_F(ZRObjectGroupTest, MakeGroupAtFirstObjectTurnsOnlyBeyondTheThreshold)
{
    for (double angle : {1e-4, 0.3})
    {
        ZRObject* a = Leaf("A");
        ZRObject* b = Leaf("B");
        a->Geo()->SetTransform(Placement(0.0, 5, 0, 0));
        b->Geo()->SetTransform(Placement(0.3, 7, 3, 0));
        const ZRModmat worldB = b->GetMdlWldMat();
        ZRObject* objects[] = {a, b};
        auto* group = new ZRObject(model.get(), nullptr, nullptr, "G", true);
        ASSERT_TRUE(
            group->MakeGroup(a->GetLocation(), ZRPoint3D(0, 0, 1), ZRAngle(angle), objects, 2));
        EXPECT_EQ(b->Parent(), group);
        EXPECT_NEAR(group->GetLocation().x, 5.0, 1e-12);
        ExpectMatrixNear(b->GetMdlWldMat(), worldB, 1e-9);
        if (angle == 1e-4)
        {
            // Nothing is turned: the child keeps its rotation part exactly.
            ExpectMatrixNear(b->Geo()->Transformation(), Placement(0.3, 2, 3, 0), 0.0);
            ExpectMatrixNear(group->Geo()->Transformation(), Placement(0.0, 5, 0, 0), 0.0);
        }
        delete group;
    }

    // From a selection and a view: the first selected object gives the place.
    ZRObject* c = Leaf("C");
    c->Geo()->SetTransform(Placement(0.0, -2, 1, 0));
    ZRSelectList selection;
    selection.Append(new ZRObjectSelectNode(c));
    auto* group = new ZRObject(model.get(), nullptr, nullptr, "G2", true);
    ASSERT_TRUE(group->MakeGroup(selection, nullptr));
    EXPECT_NEAR(group->GetLocation().x, -2.0, 1e-12);
    EXPECT_EQ(c->Parent(), group);
}

TEST_F(ZRObjectGroupTest, AddToGroupWithoutKeepLocalKeepsWorldPlacement)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<double> value(-3.0, 3.0);
    ZRObject* target = Group("T");
    target->Geo()->SetTransform(Placement(value(random), value(random), value(random), 1));
    ZRObject* source = Group("S");
    source->Geo()->SetTransform(Placement(value(random), value(random), value(random), 2));
    std::vector<ZRObject*> objects;
    std::vector<ZRModmat> worlds;
    for (int i = 0; i < 4; ++i)
    {
        ZRObject* object = Leaf("X", i % 2 ? source : nullptr);
        object->Geo()->SetTransform(
            Placement(value(random), value(random), value(random), value(random)));
        objects.push_back(object);
        worlds.push_back(object->GetMdlWldMat());
    }
    ASSERT_TRUE(target->AddToGroup(objects.data(), int(objects.size()), false, nullptr));
    ASSERT_EQ(target->CountChild(), 4u);
    EXPECT_EQ(source->CountChild(), 0u);
    for (size_t i = 0; i < objects.size(); ++i)
    {
        EXPECT_EQ(objects[i]->Parent(), target);
        ExpectMatrixNear(objects[i]->GetMdlWldMat(), worlds[i], 1e-9);
    }
    auto* members = static_cast<ZRGeoGroup*>(target->Geo()->RefGeo());
    EXPECT_EQ(members->CountGeo(), 4u);
}

TEST_F(ZRObjectGroupTest, ExplodeGroupDropsPureVirtualAndOptionallyVirtualChildren)
{
    ZRSelectList selection;
    ZRObject* lone = Leaf("Lone");
    EXPECT_FALSE(lone->ExplodeGroup(selection, false));
    ASSERT_EQ(selection.Nodes().size(), 1u);
    EXPECT_EQ(selection.Nodes().front()->GetObject(), lone);
    selection.Clear(true);

    for (bool dropVirtual : {false, true})
    {
        ZRObject* group = Group("G");
        group->Geo()->SetTransform(Placement(0.0, 10, 0, 0));
        ZRObject* plain = Leaf("Plain", group);
        Leaf("Virtual", group)->Geo()->SetVirtual(true);
        Leaf("Pure", group)->Geo()->SetPureVirtual(true);
        ASSERT_TRUE(group->ExplodeGroup(selection, dropVirtual));
        EXPECT_EQ(group->CountChild(), 0u);
        EXPECT_EQ(selection.Nodes().size(), dropVirtual ? 1u : 2u);
        EXPECT_EQ(plain->ParentEnt(), model->CurrentLayer());
        EXPECT_NEAR(plain->GetLocation().x, 10.0, 1e-12);
        EXPECT_EQ(model->CurrentLayer()->FindObj("Pure"), nullptr);
        selection.Clear(true);
        delete group;
    }
}

TEST_F(ZRObjectGroupTest, CompactGroupTreeAbsorbsLoneChildWithHandlesInPlace)
{
    ZRObject* group = Group("G");
    group->Geo()->SetTransform(Placement(0.5, 1, 2, 0));
    group->AddHandle(ZRPoint3D(1, 0, 0), "own");
    ZRObject* child = Leaf("K", group);
    child->Geo()->SetTransform(Placement(0.25, 3, 0, 0));
    child->AddHandle(ZRPoint3D(0, 1, 0), "child");
    ZRGeoBase* shape = child->Geo()->RefGeo();
    auto world = [](ZRObject* object, const ZRPoint3D& p)
    {
        ZRPoint3D out;
        object->GetMdlWldMat().XFormPnt(p, out);
        return out;
    };
    const ZRPoint3D ownWorld = world(group, group->GetHandle(ZRString("own")));
    const ZRPoint3D childWorld = world(child, child->GetHandle(ZRString("child")));

    group->CompactGroupTree();
    EXPECT_EQ(group->CountChild(), 0u);
    EXPECT_FALSE(group->IsGroup());
    EXPECT_EQ(group->Geo()->RefGeo(), shape);
    const ZRPoint3D ownAfter = world(group, group->GetHandle(ZRString("own")));
    const ZRPoint3D childAfter = world(group, group->GetHandle(ZRString("child")));
    EXPECT_NEAR(ownAfter.x, ownWorld.x, 1e-9);
    EXPECT_NEAR(ownAfter.y, ownWorld.y, 1e-9);
    EXPECT_NEAR(childAfter.x, childWorld.x, 1e-9);
    EXPECT_NEAR(childAfter.y, childWorld.y, 1e-9);
}
