// Scope: the primitive scene object: the type table, the object tree that building and
// rebuilding leave, edge smoothing, material, scaling, stretching and replacing by re-sizing
// the creator, copies, the stored keys of every type, creation by class name, the icon and the
// command answers.
#include "ZRPrimitiveObject.h"

#include "PrimitiveCreatorChannel.h"
#include "PrimitiveCreatorCuboid.h"
#include "PrimitiveCreatorCylinder.h"
#include "PrimitiveCreatorSphere.h"
#include "PrimitiveTestSupport.h"
#include "LogCapture.h"
#include "Solid/ZREdge.h"
#include "GdiBitmaps.h"
#include "TempFolder.h"
#include "ZRArchive.h"
#include "ZRCube.h"
#include "ZRDll.h"
#include "ZRPlane.h"
#include "ZRPropertyColl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

namespace
{

using zr::test::ExpectPoint;

// Opens the stretch step to the tests.
class StretchablePrimitive : public ZRPrimitiveObject
{
public:
    using ZRPrimitiveObject::ZRPrimitiveObject;
    using ZRPrimitiveObject::StretchHelper;
};

class ZRPrimitiveObjectTest : public zr::test::PrimitiveModelTest
{
protected:
    ZRPrimitiveObject* NewPrimitive(EPrimitiveType type)
    {
        auto* object = new ZRPrimitiveObject(model.get(), nullptr);
        object->InitCreator(type);
        return object;
    }
    // The body object below the handle carrier.
    static ZRObject* BodyObject(const ZRPrimitiveObject* object)
    {
        ZRObject* carrier = object->FirstChild();
        return carrier ? carrier->FirstChild() : nullptr;
    }
    static ZRGeoBody* BodyOf(const ZRPrimitiveObject* object)
    {
        ZRObject* body = BodyObject(object);
        return body ? Body(body->Geo()) : nullptr;
    }
    // The edges carrying flag 1.
    static int FlaggedEdges(const ZRGeoBody* body)
    {
        int n = 0;
        for (ZRShel* s = body->shels.first; s; s = s->next)
            for (ZREdge* e = s->edges.first; e; e = e->next)
                n += e->EdgeAttrib(1) ? 1 : 0;
        return n;
    }
    static ZRCube WorldBox(ZRObject* object)
    {
        object->Update(true);
        return object->Extents(false);
    }
};

TEST_F(ZRPrimitiveObjectTest, InitCreatorSetsTheTypeAndItsGroup)
{
    ZRPrimitiveObject object;
    EXPECT_EQ(object.GetPrimitiveCreator(), nullptr);
    EXPECT_EQ(object.GetPrimitiveGroup(), PRIMITIVE_GROUP_NONE);
    const struct
    {
        EPrimitiveType type;
        EPrimitiveGroup group;
    } cases[] = {
        {PRIMITIVE_TRUNCATED_CONE, PRIMITIVE_GROUP_CONE},
        {PRIMITIVE_TRUNCATED_PYRAMID, PRIMITIVE_GROUP_PYRAMID},
        {PRIMITIVE_TRIANGLE_RIGHTANGLED, PRIMITIVE_GROUP_TRIANGLE},
        {PRIMITIVE_TRIANGLE_GENERAL, PRIMITIVE_GROUP_TRIANGLE},
        {PRIMITIVE_ELLIPTIC_RING, PRIMITIVE_GROUP_ELLIPSE},
        {PRIMITIVE_CHANNEL, PRIMITIVE_GROUP_CYLINDER},
        {PRIMITIVE_HYPERBOLOID, PRIMITIVE_GROUP_HYPERBOLOID},
    };
    for (const auto& c : cases)
    {
        object.InitCreator(c.type);
        ASSERT_NE(object.GetPrimitiveCreator(), nullptr) << c.type;
        EXPECT_EQ(object.GetPrimitiveType(), c.type);
        EXPECT_EQ(object.GetPrimitiveGroup(), c.group) << c.type;
    }
    object.InitCreator(EPrimitiveType(18));
    EXPECT_EQ(object.GetPrimitiveType(), PRIMITIVE_HYPERBOLOID);
    EXPECT_EQ(object.GetPrimitiveGroup(), PRIMITIVE_GROUP_HYPERBOLOID);
    object.InitCreator(PRIMITIVE_NONE);
    EXPECT_EQ(object.GetPrimitiveCreator(), nullptr);
    EXPECT_EQ(object.GetPrimitiveType(), PRIMITIVE_NONE);
    EXPECT_EQ(object.GetPrimitiveGroup(), PRIMITIVE_GROUP_NONE);
    for (int type = 1; type <= 17; ++type)
        EXPECT_EQ(ZRPrimitiveObject::NewCreator(EPrimitiveType(type))->GetType(), type);
}

TEST_F(ZRPrimitiveObjectTest, BuildingMakesACarrierWithTheBodyAndHandles)
{
    ZRPrimitiveObject* object = NewPrimitive(PRIMITIVE_CYLINDER);
    auto* cylinder = static_cast<ZRPrimitiveCreatorCylinder*>(object->GetPrimitiveCreator());
    cylinder->m_cParameter.m_nSegments = 6;
    cylinder->SetHandleIndex(1);
    ASSERT_TRUE(object->CreatePrimitive());
    ASSERT_EQ(object->CountChild(), 1u);
    ZRObject* carrier = object->FirstChild();
    EXPECT_EQ(carrier->CountChild(), 1u);
    EXPECT_FALSE(object->IsUserGroup());
    ExpectPoint(carrier->GetHandle(1), 0, 0, 100, "top centre");
    // The top centre, the current handle, sits at the origin.
    const ZRCube box = WorldBox(object);
    EXPECT_NEAR(box.min.z, -100, 1e-9);
    EXPECT_NEAR(box.max.z, 0, 1e-9);
    EXPECT_EQ(object->Geo()->ClassName(), ZRString("ZRPrimitiveObject"));
    EXPECT_EQ(object->Geo()->DllName(), ZRString("ZRPrimitive.dll"));

    // Side faces meet at 60°: smoothed below 62° after the first build, not below 30° after a
    // rebuild.
    EXPECT_EQ(FlaggedEdges(BodyOf(object)), 6);
    ASSERT_TRUE(object->UpdatePrimitive(false));
    EXPECT_EQ(object->CountChild(), 1u);
    EXPECT_EQ(FlaggedEdges(BodyOf(object)), 0);
    EXPECT_NEAR(WorldBox(object).max.z, 0, 1e-9);

    // A second first build is refused and adds nothing.
    zr::test::LogCapture log;
    EXPECT_FALSE(object->CreatePrimitive());
    EXPECT_EQ(log.Count("built already", "WARNING"), 1);
    EXPECT_EQ(object->CountChild(), 1u);
}

TEST_F(ZRPrimitiveObjectTest, RebuildKeepsTheMaterialOfTheFirstLeaf)
{
    ZRPrimitiveObject* object = NewPrimitive(PRIMITIVE_CUBOID);
    ASSERT_TRUE(object->CreatePrimitive());
    BodyObject(object)->Geo()->SetMaterialName(ZRString("Oak"));
    ASSERT_TRUE(object->UpdatePrimitive(true));
    EXPECT_EQ(BodyObject(object)->Geo()->MaterialName(), ZRString("Oak"));
}

TEST_F(ZRPrimitiveObjectTest, ObjectsWithoutCreatorOrGeometryRefuseToBuild)
{
    ZRPrimitiveObject* empty = NewPrimitive(PRIMITIVE_NONE);
    EXPECT_FALSE(empty->CreatePrimitive());
    EXPECT_FALSE(empty->UpdatePrimitive(true));
    EXPECT_FALSE(empty->Scale(2, 2, 2, nullptr, false, true));
    bool keep = false;
    EXPECT_EQ(empty->DoReplace(empty, keep), nullptr);
    std::unique_ptr<ZREntity> copy(empty->Duplicate(nullptr, true));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(static_cast<ZRPrimitiveObject*>(copy.get())->GetPrimitiveCreator(), nullptr);

    ZRPrimitiveObject* sphere = NewPrimitive(PRIMITIVE_SPHERE);
    static_cast<ZRPrimitiveCreatorSphere*>(sphere->GetPrimitiveCreator())->m_cParameter.m_nSegments =
        2;
    EXPECT_FALSE(sphere->CreatePrimitive());
    EXPECT_EQ(sphere->CountChild(), 0u);
}

TEST_F(ZRPrimitiveObjectTest, CopiesHaveTheirOwnCreatorWithTheSameValues)
{
    ZRPrimitiveObject* object = NewPrimitive(PRIMITIVE_ELLIPSOID);
    auto* source = static_cast<ZRPrimitiveCreatorEllipsoid*>(object->GetPrimitiveCreator());
    source->m_cParameter.m_dWidth = 321;
    std::unique_ptr<ZREntity> entity(object->Duplicate(nullptr, true));
    auto* copy = static_cast<ZRPrimitiveObject*>(entity.get());
    ASSERT_NE(copy->GetPrimitiveCreator(), nullptr);
    EXPECT_NE(copy->GetPrimitiveCreator(), source);
    EXPECT_EQ(copy->GetPrimitiveGroup(), PRIMITIVE_GROUP_ELLIPSOID);
    EXPECT_EQ(static_cast<ZRPrimitiveCreatorEllipsoid*>(copy->GetPrimitiveCreator())
                  ->m_cParameter.m_dWidth,
              321);
    std::unique_ptr<ZREntity> plain(object->Duplicate(nullptr, false));
    EXPECT_EQ(static_cast<ZRPrimitiveObject*>(plain.get())->GetPrimitiveCreator(), nullptr);
}

TEST_F(ZRPrimitiveObjectTest, ScalingRebuildsAtTheNewSize)
{
    ZRPrimitiveObject* object = NewPrimitive(PRIMITIVE_SPHERE);
    ASSERT_TRUE(object->CreatePrimitive());
    const ZRPoint3D centre(0, 0, 50);
    ASSERT_TRUE(object->Scale(2, 1, 1, &centre, false, true));
    auto* sphere = static_cast<ZRPrimitiveCreatorSphere*>(object->GetPrimitiveCreator());
    EXPECT_NEAR(sphere->m_cParameter.m_dRadius, 100, 1e-6);
}

TEST_F(ZRPrimitiveObjectTest, StretchingMovesResizesOrRefuses)
{
    auto* object = new StretchablePrimitive(model.get(), nullptr);
    object->InitCreator(PRIMITIVE_CUBOID);
    ASSERT_TRUE(object->CreatePrimitive());
    const ZRCube before = WorldBox(object);

    // Everything behind the plane: refused, nothing happens.
    EXPECT_FALSE(object->StretchHelper(ZRPlane(0, 0, 1, -1000), ZRPoint3D(0, 0, 30), true));
    EXPECT_NEAR(WorldBox(object).max.z, before.max.z, 1e-9);
    EXPECT_NEAR(WorldBox(object).min.z, before.min.z, 1e-9);
    // Everything in front: only moved.
    object->Stretch(ZRPlane(0, 0, 1, 1000), 30, false, true);
    EXPECT_NEAR(WorldBox(object).min.z, before.min.z + 30, 1e-9);
    EXPECT_NEAR(WorldBox(object).SizeZ(), before.SizeZ(), 1e-9);
    // The plane through the body: the top rises, the bottom stays.
    object->Stretch(ZRPlane(0, 0, 1, -(before.min.z + 30 + before.SizeZ() / 2)), 40, false, true);
    EXPECT_NEAR(WorldBox(object).min.z, before.min.z + 30, 1e-6);
    EXPECT_NEAR(WorldBox(object).SizeZ(), before.SizeZ() + 40, 1e-6);
}

TEST_F(ZRPrimitiveObjectTest, StretchedRingKeepsItsWallAndScaledRingHalvesItsRadius)
{
    ZRPrimitiveObject* object = NewPrimitive(PRIMITIVE_CHANNEL);
    auto* ring = static_cast<ZRPrimitiveCreatorChannel*>(object->GetPrimitiveCreator());
    ring->m_cParameter.m_nSegments = 4;
    ASSERT_TRUE(object->CreatePrimitive());
    const double half = 50 / std::sqrt(2.0);
    object->Stretch(ZRPlane(1, 0, 0, 0), 20, false, true);
    EXPECT_NEAR(ring->m_cParameter.m_dRadiusOuter, half + 10, 1e-6);
    EXPECT_DOUBLE_EQ(ring->m_cParameter.m_dStrength, 25);

    // The square's box is √2 times its corner radius wide; the ring takes half the doubled box
    // as its radius and half of that as its wall.
    ASSERT_TRUE(object->Scale(2, 2, 2, nullptr, false, true));
    const double radius = (half + 10) * std::sqrt(2.0);
    EXPECT_NEAR(ring->m_cParameter.m_dRadiusOuter, radius, 1e-6);
    EXPECT_NEAR(ring->m_cParameter.m_dStrength, radius / 2, 1e-6);
}

TEST_F(ZRPrimitiveObjectTest, StretchBoxAndTranslationKeepRelativePlaces)
{
    ZRCube box(ZRPoint3D(-2e6, 0, 0), ZRPoint3D(2e6, 10, 10));
    ZRPrimitiveObject::StretchBbox(box, ZRPlane(1, 0, 0, 0), 5);
    EXPECT_DOUBLE_EQ(box.min.x, -2e6);
    EXPECT_DOUBLE_EQ(box.max.x, 2e6 + 5);
    EXPECT_DOUBLE_EQ(box.max.z, 10);

    const ZRCube oldBox(ZRPoint3D(0, 0, 0), ZRPoint3D(100, 100, 100));
    const ZRCube newBox(ZRPoint3D(0, -50, 0), ZRPoint3D(200, 100, 100));
    const ZRPoint3D move =
        ZRPrimitiveObject::CalculateStretchTranslation(ZRPoint3D(25, 50, 0), oldBox, newBox);
    ExpectPoint(move, 25, -25, 0);
}

TEST_F(ZRPrimitiveObjectTest, ReplacingTakesTheOtherObjectsSizeAndMaterial)
{
    ZRPrimitiveObject* other = NewPrimitive(PRIMITIVE_CUBOID);
    auto* cuboid = static_cast<ZRPrimitiveCreatorCuboid*>(other->GetPrimitiveCreator());
    cuboid->m_cParameter.m_dWidth = 80;
    cuboid->m_cParameter.m_dDepth = 60;
    cuboid->m_cParameter.m_dHeight = 40;
    ASSERT_TRUE(other->CreatePrimitive());
    other->FirstChild()->Geo()->SetMaterialName(ZRString("Steel"));

    ZRPrimitiveObject* object = NewPrimitive(PRIMITIVE_CYLINDER);
    ASSERT_TRUE(object->CreatePrimitive());
    bool keep = false;
    EXPECT_EQ(object->DoReplace(other, keep), object);
    auto* cylinder = static_cast<ZRPrimitiveCreatorCylinder*>(object->GetPrimitiveCreator());
    EXPECT_DOUBLE_EQ(cylinder->m_cParameter.m_dRadius, 40);
    EXPECT_DOUBLE_EQ(cylinder->m_cParameter.m_dHeight, 40);
    EXPECT_EQ(object->Geo()->MaterialName(), ZRString("Steel"));
}

TEST_F(ZRPrimitiveObjectTest, EveryTypeRoundTripsThroughItsKeys)
{
    for (int type = 1; type <= 17; ++type)
    {
        ZRPrimitiveObject source;
        source.InitCreator(EPrimitiveType(type));
        source.GetPrimitiveCreator()->SetOrientation(PRIMITIVE_LYING);
        source.GetPrimitiveCreator()->SetHandleIndex(1);
        ZRPropertyColl coll("ZRPrimitiveObject");
        source.LocalSave(coll);
        int stored = 0;
        EXPECT_TRUE(coll.Get("PrimitiveType", stored));
        EXPECT_EQ(stored, type);
        ZRPrimitiveObject read;
        read.LocalRead(coll, 0);
        EXPECT_EQ(read.GetPrimitiveType(), type);
        EXPECT_EQ(read.GetPrimitiveGroup(), source.GetPrimitiveGroup()) << type;
        EXPECT_EQ(read.GetPrimitiveCreator()->GetOrientation(), PRIMITIVE_LYING) << type;
        EXPECT_EQ(read.GetPrimitiveCreator()->GetHandleIndex(), 1) << type;
    }
    ZRPropertyColl empty("ZRPrimitiveObject");
    ZRPrimitiveObject none;
    none.LocalSave(empty);
    int stored = 0;
    EXPECT_FALSE(empty.Get("PrimitiveType", stored));
    ZRPrimitiveObject read;
    read.InitCreator(PRIMITIVE_SPHERE);
    read.LocalRead(empty, 0);
    EXPECT_EQ(read.GetPrimitiveCreator(), nullptr);
}

TEST_F(ZRPrimitiveObjectTest, EveryTypeRoundTripsThroughTheModelStream)
{
    for (int type = 1; type <= 17; ++type)
    {
        ZRPrimitiveObject* object = NewPrimitive(EPrimitiveType(type));
        object->SetName(ZRString(("P" + std::to_string(type)).c_str()));
        object->GetPrimitiveCreator()->SetOrientation(PRIMITIVE_LYING);
        object->GetPrimitiveCreator()->SetHandleIndex(1);
        ASSERT_TRUE(object->CreatePrimitive()) << type;
    }
    zr::test::TempFolder folder;
    const std::string path = folder.File("primitives.t3d");
    {
        ZRArchive archive(path.c_str(), 0, true, true);
        model->Serialize(archive);
        ASSERT_TRUE(archive.Close());
    }
    auto loaded = std::make_unique<ZRModel>();
    loaded->Initialize(nullptr);
    {
        ZRArchive archive(path.c_str(), 9, false, true);
        loaded->Serialize(archive);
    }
    std::map<std::string, ZRPrimitiveObject*> found;
    for (ZRModel::LayerIterator layer = loaded->EnumLayers(); *layer; ++layer)
        for (ZRModel::TreeIterator it(*layer, false); *it; ++it)
            if (auto* primitive = dynamic_cast<ZRPrimitiveObject*>(*it))
                found[static_cast<const char*>(primitive->GetName())] = primitive;
    for (int type = 1; type <= 17; ++type)
    {
        ZRPrimitiveObject* read = found["P" + std::to_string(type)];
        ASSERT_NE(read, nullptr) << type;
        EXPECT_EQ(read->GetPrimitiveType(), type);
        EXPECT_EQ(read->GetPrimitiveGroup(), ZRPrimitiveObject::GroupOfType(EPrimitiveType(type)));
        ASSERT_NE(read->GetPrimitiveCreator(), nullptr);
        EXPECT_EQ(read->GetPrimitiveCreator()->GetOrientation(), PRIMITIVE_LYING) << type;
        EXPECT_EQ(read->GetPrimitiveCreator()->GetHandleIndex(), 1) << type;
        EXPECT_EQ(read->CountChild(), 1u) << type;
    }
}

TEST_F(ZRPrimitiveObjectTest, PropertiesGoToTheObjectsCollection)
{
    ZRPrimitiveObject* object = NewPrimitive(PRIMITIVE_CHANNEL);
    ASSERT_TRUE(object->CreatePrimitive());
    object->SaveProperties();
    ZRPropertyColl* coll = object->Geo()->FindPropCollection("ZRPrimitiveObject");
    ASSERT_NE(coll, nullptr);
    int value = -1;
    EXPECT_TRUE(coll->Get("ObjectVersion", value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(coll->Get("PrimitiveGroup", value));
    EXPECT_EQ(value, PRIMITIVE_GROUP_CYLINDER);
    double strength = 0;
    EXPECT_TRUE(coll->Get("Strength", strength));
    EXPECT_EQ(strength, 25);

    object->InitCreator(PRIMITIVE_NONE);
    object->ReadProperties();
    EXPECT_EQ(object->GetPrimitiveType(), PRIMITIVE_CHANNEL);
}

TEST_F(ZRPrimitiveObjectTest, IsCreatedByClassNameAndAnswersCommands)
{
    std::unique_ptr<CObject> created(ZRDll::CreateObject(
        ZRString("ZRPrimitive.dll"), ZRString("ZRPrimitiveObject"), RUNTIME_CLASS(ZRObject)));
    ASSERT_NE(created, nullptr);
    EXPECT_NE(dynamic_cast<ZRPrimitiveObject*>(created.get()), nullptr);

    ZRPrimitiveObject object;
    CBitmap icon;
    ZRString text;
    bool flag = true;
    ASSERT_TRUE(object.GetIntelligenceIcon(icon, text, flag, false));
    EXPECT_FALSE(flag);
    BITMAP info{};
    ASSERT_NE(icon.GetBitmap(&info), 0);
    EXPECT_EQ(info.bmWidth, 16);
    EXPECT_EQ(info.bmHeight, 16);
    EXPECT_EQ(info.bmBitsPixel, 32);

    for (unsigned command : {32821u, 32822u, 32823u, 32827u, 32831u, 32835u})
        EXPECT_EQ(object.GetMenuStatus(command), 3) << command;
    for (unsigned command : {32820u, 32824u, 32830u, 32836u, 0u})
        EXPECT_EQ(object.GetMenuStatus(command), 5) << command;
}

} // namespace
