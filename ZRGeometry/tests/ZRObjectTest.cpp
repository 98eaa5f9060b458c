// Scene objects: the tree and its group geometry, copies that share geometry child by child,
// copy on write along the edited path, clones without identifiers, the search by name,
// attributes (the article number taken from a material name), and making, filling, exploding
// and compacting groups.
#include "ZRObject.h"

#include "ModelTestSupport.h"
#include "Solid/ZRGeoBody.h"
#include "ZRAngle.h"
#include "ZRColor.h"
#include "ZRLayer.h"
#include "ZRPoint3D.h"
#include "ZRSelectList.h"
#include "ZRSelectNode.h"
#include "ZRStdAttribs.h"

#include <gtest/gtest.h>

#include <random>

using ZRObjectTest = zr::test::ModelTest;

TEST_F(ZRObjectTest, ChildEntitiesAreMembersOfParentGroupInOrder)
{
    ZRObject* group = Group("G");
    ZRObject* a = Leaf("A", group);
    ZRObject* b = Leaf("B", group);
    EXPECT_TRUE(group->IsRoot());
    EXPECT_EQ(group->Parent(), nullptr);
    EXPECT_EQ(group->ParentEnt(), model->CurrentLayer());
    EXPECT_EQ(a->Parent(), group);
    EXPECT_EQ(a->Root(), group);
    EXPECT_FALSE(a->IsRoot());
    EXPECT_EQ(a->Model(), model.get());
    auto* geometry = static_cast<ZRGeoGroup*>(group->Geo()->RefGeo());
    ASSERT_EQ(geometry->CountGeo(), 2u);
    EXPECT_EQ(geometry->FirstGeo(), a->Geo());
    EXPECT_EQ(geometry->LastGeo(), b->Geo());
    EXPECT_EQ(group->Geo()->ParentEnt(), model->EntLayer());
    EXPECT_TRUE(group->IsGroup());
    EXPECT_TRUE(group->IsUserGroup());

    EXPECT_TRUE(group->Remove(a, true));
    EXPECT_TRUE(a->IsRoot());
    EXPECT_EQ(geometry->CountGeo(), 1u);
    delete a;
}

TEST_F(ZRObjectTest, DeepDuplicateSharesMemberGeometriesAndEditCopiesOnlyItsPath)
{
    ZRObject* source = Group("G");
    ZRObject* a = Leaf("A", source);
    Leaf("B", source);
    auto* copy = static_cast<ZRObject*>(source->Duplicate(nullptr, true));
    ASSERT_EQ(copy->CountChild(), 2u);
    EXPECT_EQ(copy->Geo(), source->Geo());
    EXPECT_EQ(copy->FirstChild()->Geo(), a->Geo());
    EXPECT_EQ(copy->LastChild()->Geo(), source->LastChild()->Geo());
    EXPECT_EQ(copy->FirstChild()->Root(), copy);
    EXPECT_EQ(copy->ParentEnt(), source->ParentEnt());

    // An edit of the copy's first child makes the copy's path its own.
    ZRObject* edited = copy->FirstChild();
    edited->DuplicateSuperTree();
    edited->SetName("Changed");
    EXPECT_NE(copy->Geo(), source->Geo());
    EXPECT_NE(copy->Geo()->RefGeo(), source->Geo()->RefGeo());
    EXPECT_NE(edited->Geo(), a->Geo());
    EXPECT_EQ(a->GetName(), ZRString("A"));
    EXPECT_EQ(edited->GetName(), ZRString("Changed"));
    EXPECT_EQ(a->Geo()->RefCount(), 1);
    auto* own = static_cast<ZRGeoGroup*>(copy->Geo()->RefGeo());
    EXPECT_EQ(own->FirstGeo(), edited->Geo());
    EXPECT_EQ(own->LastGeo(), copy->LastChild()->Geo());
    EXPECT_EQ(static_cast<ZRGeoGroup*>(source->Geo()->RefGeo())->FirstGeo(), a->Geo());
}

TEST_F(ZRObjectTest, DuplicateSubTreeDepthOneStopsAtDirectChildren)
{
    ZRObject* root = Group("R");
    ZRObject* child = Group("C", root);
    ZRObject* grandchild = Leaf("G", child);
    for (int depth : {1, 0})
    {
        auto* copy = static_cast<ZRObject*>(root->Duplicate(nullptr, true));
        ZRObject* copyChild = copy->FirstChild();
        ZRObject* copyGrand = copyChild->FirstChild();
        ASSERT_EQ(copyGrand->Geo(), grandchild->Geo());
        copy->DuplicateSubTree(depth);
        EXPECT_NE(copy->Geo(), root->Geo());
        EXPECT_NE(copyChild->Geo(), child->Geo());
        if (depth == 1)
            EXPECT_EQ(copyGrand->Geo(), grandchild->Geo());
        else
            EXPECT_NE(copyGrand->Geo(), grandchild->Geo());
        delete copy;
    }
    EXPECT_EQ(grandchild->Geo()->RefCount(), 1);
}

TEST_F(ZRObjectTest, CloneDropsIdentifierSourceKeepsIt)
{
    ZRObject* source = Group("G");
    Leaf("A", source)->Geo()->GenUUID();
    ASSERT_TRUE(source->Geo()->GenUUID());
    ZRObject* clone = source->Clone();
    EXPECT_FALSE(clone->Geo()->HasUUID());
    EXPECT_FALSE(clone->FirstChild()->Geo()->HasUUID());
    EXPECT_TRUE(source->Geo()->HasUUID());
    EXPECT_TRUE(source->FirstChild()->Geo()->HasUUID());
    EXPECT_NE(clone->FirstChild()->Geo(), source->FirstChild()->Geo());
}

TEST_F(ZRObjectTest, FindObjSkipsOnlyWhatItIsAskedToSkip)
{
    ZRObject* root = Group("Root");
    Leaf("Plain", root);
    ZRObject* hidden = Group("Hidden", root);
    hidden->SetFlag(ZRObject::FlagHidden, true);
    Leaf("Inner", hidden);
    Leaf("Virtual", root)->Geo()->SetVirtual(true);
    Leaf("Pure", root)->Geo()->SetPureVirtual(true);

    struct Case
    {
        const char* name;
        bool skipVirtual, skipHidden, skipPure;
        bool found;
    } cases[] = {
        {"Hidden", false, false, false, true}, {"Virtual", false, false, false, true},
        {"Pure", false, false, false, true},   {"Hidden", false, true, false, false},
        {"Inner", false, true, false, true},   {"Virtual", true, false, false, false},
        {"Pure", false, false, true, false},   {"Plain", true, true, true, true},
    };
    for (const Case& c : cases)
    {
        ZRObject* found =
            root->FindObj(c.name, true, false, c.skipVirtual, c.skipHidden, c.skipPure);
        EXPECT_EQ(found != nullptr, c.found) << c.name;
        if (found)
        {
            EXPECT_EQ(found->GetName(), ZRString(c.name));
        }
    }
    EXPECT_EQ(root->FindObj("inner", true, false, false, false, false), nullptr);
    EXPECT_NE(root->FindObj("inner", true, true, false, false, false), nullptr);
    EXPECT_EQ(root->FindObj("Inner", false, false, false, false, false), nullptr);
}

TEST_F(ZRObjectTest, PlainObjectGetsTemplateEntityWithModel)
{
    ZRObject* plugin = Leaf("P");
    EXPECT_NE(plugin->Geo(), model->GetDefaultGeoEntity());
    auto* bare = static_cast<ZRObject*>(plugin->Duplicate(nullptr, false));
    EXPECT_EQ(bare->Geo(), nullptr);
    bare->SetModel(model.get());
    EXPECT_EQ(bare->Geo(), model->GetDefaultGeoEntity());
    EXPECT_EQ(bare->ParentEnt(), model->CurrentLayer());
}

TEST_F(ZRObjectTest, StoredClassNamesThatMakeNoObjectGivePlainObjectKeepingNames)
{
    struct Case
    {
        const char* dll;
        const char* className;
    } cases[] = {{"ZRWall8.dll", "ZRNoSuchWall"},
                 {"../../tmp/evil.dll", "ZRNoSuchWall"},
                 {"/usr/lib/libc.so.6", "ZRGeoGroup"},
                 {"", "ZRObject"}};
    for (const Case& c : cases)
    {
        auto* entity = new ZRGeoEntity(model->EntLayer());
        entity->SetDllName(c.dll);
        entity->SetClassName(c.className);
        ZRObject* object = entity->CreateZRObject(model.get(), nullptr);
        ASSERT_NE(object, nullptr) << c.dll;
        EXPECT_EQ(object->GetRuntimeClass(), RUNTIME_CLASS(ZRObject));
        EXPECT_EQ(object->Geo(), entity);
        EXPECT_EQ(object->ParentEnt(), model->CurrentLayer());
        EXPECT_EQ(object->Model(), model.get());
        EXPECT_EQ(entity->DllName(), ZRString(c.dll));
        EXPECT_EQ(entity->ClassName(), ZRString(c.className));
    }
}

TEST_F(ZRObjectTest, HandleIndexOutOfRangeGivesOriginAndChangesNothing)
{
    ZRObject* object = Leaf("H");
    EXPECT_DOUBLE_EQ(object->GetHandle(5).x, 0.0);
    for (int i = 1; i <= 3; ++i)
        object->AddHandle(ZRPoint3D(i, i, i), nullptr);
    object->SetHandle(5, ZRPoint3D(9, 9, 9));
    EXPECT_DOUBLE_EQ(object->GetHandle(5).x, 0.0);
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(object->GetHandle(i).x, i + 1.0);
}

TEST_F(ZRObjectTest, LineColorOfGroupIsFirstChildsAndReportsMixedColours)
{
    ZRObject* group = Group("G");
    ZRObject* a = Leaf("A", group);
    ZRObject* b = Leaf("B", group);
    a->Geo()->SetLineColor(ZRColor(1.0f, 0.0f, 0.0f, 1.0f));
    b->Geo()->SetLineColor(ZRColor(0.0f, 0.0f, 1.0f, 1.0f));
    bool uniform = true;
    EXPECT_EQ(group->GetLineColor(&uniform, true), ZRColor(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_FALSE(uniform);
    b->Geo()->SetLineColor(ZRColor(1.0f, 0.0f, 0.0f, 1.0f));
    group->GetLineColor(&uniform, true);
    EXPECT_TRUE(uniform);
    EXPECT_FLOAT_EQ(group->GetLineWidth(&uniform, true), 1.0f);
}

TEST_F(ZRObjectTest, PropertiesOfStandardAttributesWithEmptyNameAndSharedRecords)
{
    ZRObject* object = Leaf("P");
    ASSERT_TRUE(object->Geo()->GenUUID());
    ZRStdAttribs* before = object->Geo()->StdAttribs();
    const int count = before->Count();
    EXPECT_TRUE(object->HasProperty("", ""));
    EXPECT_TRUE(object->DeleteProperty("standard", nullptr));
    EXPECT_EQ(object->Geo()->StdAttribs(), before);
    EXPECT_EQ(before->Count(), count);
    EXPECT_FALSE(object->HasProperty("Missing", "x"));

    auto* copy = static_cast<ZRObject*>(object->Duplicate(nullptr, true));
    copy->DuplicateSuperTree();
    ASSERT_EQ(copy->Geo()->StdAttribs(), object->Geo()->StdAttribs());
    EXPECT_TRUE(object->DeleteProperty("Standard", "UUID"));
    EXPECT_FALSE(object->Geo()->HasUUID());
    EXPECT_TRUE(copy->Geo()->HasUUID());
}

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
        const ZRModmat worldB = b->GetTotalTransform();
        ZRObject* objects[] = {a, b};
        auto* group = new ZRObject(model.get(), nullptr, nullptr, "G", true);
        ASSERT_TRUE(
            group->MakeGroup(a->GetLocation(), ZRPoint3D(0, 0, 1), ZRAngle(angle), objects, 2));
        EXPECT_EQ(b->Parent(), group);
        EXPECT_NEAR(group->GetLocation().x, 5.0, 1e-12);
        ExpectMatrixNear(b->GetTotalTransform(), worldB, 1e-9);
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
        worlds.push_back(object->GetTotalTransform());
    }
    ASSERT_TRUE(target->AddToGroup(objects.data(), int(objects.size()), false, nullptr));
    ASSERT_EQ(target->CountChild(), 4u);
    EXPECT_EQ(source->CountChild(), 0u);
    for (size_t i = 0; i < objects.size(); ++i)
    {
        EXPECT_EQ(objects[i]->Parent(), target);
        ExpectMatrixNear(objects[i]->GetTotalTransform(), worlds[i], 1e-9);
    }
    auto* members = static_cast<ZRGeoGroup*>(target->Geo()->RefGeo());
    EXPECT_EQ(members->CountGeo(), 4u);
}

TEST_F(ZRObjectGroupTest, ExplodeGroupDropsPureVirtualAndOptionallyVirtualChildren)
{
    ZRSelectList selection;
    ZRObject* lone = Leaf("Lone");
    EXPECT_FALSE(lone->ExplodeGroup(selection, false));
    ASSERT_EQ(selection.size(), 1u);
    EXPECT_EQ(*selection.EnumObjects(), lone);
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
        EXPECT_EQ(selection.size(), dropVirtual ? 1u : 2u);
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
        object->GetTotalTransform().XFormPnt(p, out);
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

TEST_F(ZRObjectTest, BodyObjectsTakeTheirArticleNumberFromTheMaterialName)
{
    struct Case
    {
        const char* material;
        const char* article;
    };
    const Case cases[] = {{"A/B*C", "A"}, {"A*C", "A"}, {"Oak", "Oak"}, {"X/Y/Z", "X/Y"}};
    ZRObject::s_bUseMaterialAsArtNo = true;
    for (const Case& c : cases)
    {
        ZRObject* body = Leaf("Body");
        *body->Geo() = new ZRGeoBody(model->GeoLayer());
        body->Geo()->SetManufacturerName("Old");
        // No catalogue holds these materials, so no entry gives article or manufacturer.
        body->SetMaterialName(c.material, true);
        EXPECT_EQ(ZRString(c.material), body->Geo()->MaterialName());
        EXPECT_TRUE(body->Geo()->IsUseMaterial());
        EXPECT_EQ(ZRString(c.article), body->Geo()->ArticleNo()) << c.material;
        EXPECT_TRUE(body->Geo()->ManufacturerName().IsEmpty()) << c.material;
    }
    // Without the switch, or for geometry that is no body, the article stays as it was; the
    // children follow the parent's material either way.
    ZRObject::s_bUseMaterialAsArtNo = false;
    ZRObject* body = Leaf("Body");
    *body->Geo() = new ZRGeoBody(model->GeoLayer());
    body->SetMaterialName("A/B*C", false);
    EXPECT_TRUE(body->Geo()->ArticleNo().IsEmpty());
    ZRObject::s_bUseMaterialAsArtNo = true;
    ZRObject* group = Group("Group");
    ZRObject* child = Leaf("Child", group);
    group->SetMaterialName("A*C", true);
    EXPECT_TRUE(group->Geo()->ArticleNo().IsEmpty());
    EXPECT_EQ(ZRString("A*C"), child->Geo()->MaterialName());
    ZRObject::s_bUseMaterialAsArtNo = false;
}
