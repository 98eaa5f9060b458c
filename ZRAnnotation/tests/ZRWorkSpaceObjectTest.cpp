// Scope: the work space: its size rules, tiling origin, annotation lists with the active
// annotation and the refresh command, camera path, display node, and its stored form (a round
// trip with fronts and cameras, clamped counts, the older form with its byte records).
#include "FakeSceneDocument.h"

#include "DisplayHandles.h"
#include "ZRDisplayInterface.h"
#include "ZRFastList.h"
#include "ZRGeoEntity.h"
#include "ZRGroupNode.h"
#include "ZRModmat.h"
#include "ZRNodeList.h"
#include "ZRPlane.h"
#include "ZRPoint2D.h"
#include "ZRPropertyColl.h"
#include "ZRWorkSpaceNode.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

namespace
{
using zranno::test::FakeSceneDocument;
using zranno::test::SceneTest;

constexpr const char* kFronts = ZRWorkSpaceObject::FrontList;
constexpr const char* kCameras = ZRWorkSpaceObject::CameraList;

// The annotations of a list, first to last.
std::vector<ZRAnnotationObject*> ListOf(const ZRWorkSpaceObject* ws, const char* list)
{
    std::vector<ZRAnnotationObject*> out;
    if (ZRFastList* entries = ws->GetAnnotationList(list))
        for (ZREntity* e = entries->Head(); e; e = e->next)
            out.push_back(static_cast<ZRAnnotationObject*>(static_cast<ZRObject*>(e)));
    return out;
}

// Doubles as little-endian bytes, the layout of the older form's records.
std::vector<unsigned char> Bytes(const std::vector<double>& values)
{
    std::vector<unsigned char> out;
    for (double v : values)
    {
        const auto bits = std::bit_cast<std::uint64_t>(v);
        for (int k = 0; k < 8; ++k)
            out.push_back(static_cast<unsigned char>(bits >> (8 * k)));
    }
    return out;
}

class WorkSpaceTest : public SceneTest
{
protected:
    // A work space made as a loaded one is: by class name, with an entity, the model and the
    // document's views, then read from the entity's collections.
    std::unique_ptr<ZRWorkSpaceObject> Load(ZRGeoEntity* geo)
    {
        FakeSceneDocument& scene = Doc();
        std::unique_ptr<ZRWorkSpaceObject> ws(
            static_cast<ZRWorkSpaceObject*>(RUNTIME_CLASS(ZRWorkSpaceObject)->CreateObject()));
        ws->SetZRGeo(geo);
        ws->SetModel(scene.model.get());
        ws->InitViews(&scene, scene.PlanView(), scene.FrontView(), scene.AxonoView(),
                      scene.PerspView(), scene.SideView());
        ws->ReadProperties();
        return ws;
    }
    // An entity holding only the work space's collection.
    ZRGeoEntity* EntityWith(const ZRPropertyColl& coll)
    {
        auto* geo =
            static_cast<ZRGeoEntity*>(Doc().model->GetDefaultGeoEntity()->Duplicate(nullptr, true));
        *geo->AddPropCollection("ZRWorkSpaceObject") = coll;
        return geo;
    }
};

TEST_F(WorkSpaceTest, SetWorkSizeRaisesEachComponentToTheLeastSizeAndSetValuesDoesNot)
{
    ZRWorkSpaceObject* ws = Doc().workSpace;
    ws->SetWorkSize(ZRPoint3D(0, -5, 300));
    EXPECT_EQ(ws->WorkSize(), ZRPoint3D(1e-7, 1e-7, 300));
    ws->SetValues(ZRPoint3D(0, -5, 300), -45.0, 20.0, 12.5);
    EXPECT_EQ(ws->WorkSize(), ZRPoint3D(0, -5, 300));
    EXPECT_EQ(ws->AxonoXAngle(), -45.0);
    EXPECT_EQ(ws->AxonoZAngle(), 20.0);
    EXPECT_EQ(ws->CPlaneDist(), 12.5);
}

TEST_F(WorkSpaceTest, TilingOriginIsFixedAtTheBottomCentreOnFirstUse)
{
    ZRWorkSpaceObject* ws = Doc().workSpace;
    ws->SetLocation(ZRPoint3D(100, 200, 50), false);
    EXPECT_FALSE(ws->IsTilingOriginSet());
    EXPECT_EQ(ws->GetTilingOrigin(), ZRPoint3D(500, 500, 50));
    EXPECT_TRUE(ws->IsTilingOriginSet());
    ws->SetWorkSize(ZRPoint3D(200, 200, 200));
    EXPECT_EQ(ws->GetTilingOrigin(), ZRPoint3D(500, 500, 50));
    ws->SetTilingOrigin(ZRPoint3D(1, 2, 3));
    EXPECT_EQ(ws->GetTilingOrigin(), ZRPoint3D(1, 2, 3));
}

TEST_F(WorkSpaceTest, PointsAndExtentsOfTheBox)
{
    ZRWorkSpaceObject* ws = Doc().workSpace;
    ws->SetLocation(ZRPoint3D(10, 20, 30), false);
    EXPECT_EQ(ws->GetCenter(), ZRPoint3D(410, 320, 180));
    EXPECT_EQ(ws->GetCenterBack(), ZRPoint3D(410, 620, 180));
    EXPECT_EQ(ws->GetCenterBottom(), ZRPoint3D(410, 320, 30));
    ZRPoint3D corners[8];
    ws->CubePoints(corners);
    EXPECT_EQ(corners[2], ZRPoint3D(810, 620, 30));
    EXPECT_EQ(corners[7], ZRPoint3D(10, 620, 330));
    EXPECT_EQ(ws->GetViewVector(), ZRPoint3D(0, -1, 0));
    EXPECT_DOUBLE_EQ(ws->GetSunModifierRadius(), ZRPoint3D(800, 600, 300).Length() / 2);
    const ZRCube& box = ws->CalcExtents();
    EXPECT_EQ(box.min, ZRPoint3D(10, 20, 30));
    EXPECT_EQ(box.max, ZRPoint3D(810, 620, 330));
    EXPECT_EQ(ActiveWorkSpace(Doc().model.get()), ws);
    ZRModel empty;
    EXPECT_EQ(ActiveWorkSpace(&empty), nullptr);
}

TEST_F(WorkSpaceTest, AnnotationListsKeepTheActiveOneFirst)
{
    FakeSceneDocument& scene = Doc();
    ZRWorkSpaceObject* ws = scene.workSpace;
    auto* second = new ZRFrontObject(ws, ZRString("Second"));
    auto* third = new ZRFrontObject(ws, ZRString("Third"));
    EXPECT_EQ(ListOf(ws, kFronts), (std::vector<ZRAnnotationObject*>{third, second, scene.front}));
    // Adding a listed annotation again leaves it in its place.
    EXPECT_TRUE(ws->AddAnnotation(kFronts, second));
    EXPECT_TRUE(ws->AddAnnotation(kCameras, third));
    EXPECT_EQ(ws->CountAnnotation(kFronts), 3);
    EXPECT_EQ(ws->CountAnnotation(kCameras), 1);

    EXPECT_TRUE(ws->SetActiveAnnotation(kFronts, ZRString("Second"), false, true, false));
    EXPECT_EQ(ListOf(ws, kFronts), (std::vector<ZRAnnotationObject*>{second, scene.front, third}));
    EXPECT_EQ(ws->ActiveAnnotationName(kFronts), ZRString("Second"));
    EXPECT_EQ(host->window.Count(ZRWorkSpaceObject::RefreshListsCommand), 1);
    EXPECT_FALSE(ws->SetActiveAnnotation(kFronts, ZRString("None"), false, true, false));
    EXPECT_EQ(ws->FindAnnotationByName(kFronts, ZRString("third")), nullptr);
    EXPECT_EQ(ws->LastAnnotation(kFronts), third);

    // A foreign annotation turns the list by one place and is still an answer of true.
    std::unique_ptr<ZRFrontObject> stray(new ZRFrontObject());
    EXPECT_TRUE(ws->SetActiveAnnotation(kFronts, stray.get(), false, false, false));
    EXPECT_EQ(ListOf(ws, kFronts), (std::vector<ZRAnnotationObject*>{scene.front, third, second}));

    EXPECT_TRUE(ws->DeleteAnnotation(kFronts, third));
    EXPECT_EQ(ws->CountAnnotation(kFronts), 2);
    EXPECT_EQ(host->window.Count(ZRWorkSpaceObject::RefreshListsCommand), 2);
    delete third;
    EXPECT_FALSE(ws->DeleteAnnotation("NoSuchList", second));
    EXPECT_EQ(ws->ActiveAnnotation("NoSuchList"), nullptr);
    EXPECT_EQ(ws->CountAnnotation("NoSuchList"), 0);
    EXPECT_TRUE(ws->ActiveAnnotationName("NoSuchList").IsEmpty());

    // Without a document nothing is made active.
    ws->InitViews(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_FALSE(ws->SetActiveAnnotation(kFronts, second, false, true, false));
}

TEST_F(WorkSpaceTest, DefaultFrontIsTheOneAtTheLocationWithTheWorkSpaceWidth)
{
    FakeSceneDocument& scene = Doc();
    ZRWorkSpaceObject* ws = scene.workSpace;
    EXPECT_EQ(ws->GetDefaultFront(), scene.front);
    scene.front->SetFrontAngle(ZRAngle(0.5));
    EXPECT_EQ(ws->GetDefaultFront(), nullptr);
}

TEST_F(WorkSpaceTest, CameraPathFollowsTheSequencesThenTheUnplacedFromLastToFirst)
{
    FakeSceneDocument& scene = Doc();
    ZRWorkSpaceObject* ws = scene.workSpace;
    for (int i = 0; i < 4; ++i)
        new ZRCameraObject(ws);
    const std::vector<ZRAnnotationObject*> list = ListOf(ws, kCameras);
    ASSERT_EQ(list.size(), 5u);
    std::vector<ZRCameraObject*> cameras;
    for (ZRAnnotationObject* a : list)
        cameras.push_back(static_cast<ZRCameraObject*>(a));
    const int sequences[5] = {2, -1, 0, -2, -1};
    for (int i = 0; i < 5; ++i)
        cameras[size_t(i)]->SetAnimationSequence(sequences[i]);
    ws->CalcCameraPath();
    EXPECT_EQ(ws->GetCameraPath(),
              (std::vector<ZRCameraObject*>{cameras[2], cameras[0], cameras[4], cameras[1]}));

    ws->SetCameraPath({cameras[3], cameras[1]});
    EXPECT_EQ(ws->GetCameraPath(), (std::vector<ZRCameraObject*>{cameras[3], cameras[1]}));
    EXPECT_EQ(cameras[0]->GetAnimationSequence(), -2);
    EXPECT_EQ(cameras[1]->GetAnimationSequence(), 1);
    // A camera taken out of the list leaves the path.
    EXPECT_TRUE(ws->DeleteAnnotation(kCameras, cameras[1]));
    EXPECT_EQ(ws->GetCameraPath(), (std::vector<ZRCameraObject*>{cameras[3]}));
    delete cameras[1];
}

TEST_F(WorkSpaceTest, GenerateMakesHiddenNodesKeyedToTheirObjects)
{
    FakeSceneDocument& scene = Doc();
    ZRDisplayInterface& display = *scene.model->DisplayInterface();
    scene.workSpace->Generate(display, nullptr, ZRModmat(), 0.0, false);
    ZRNodeList* layer = display.GetLayer(ZRWorkSpaceObject::LayerName);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->size(), 3u);
    ZRWorkSpaceNode* node = scene.workSpace->WorkSpaceNode();
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->IsFlag(0));
    EXPECT_TRUE(node->IsFlag(3));
    EXPECT_EQ(zrdisplay::DisplayHandles::Resolve(node->Key()), static_cast<void*>(scene.workSpace));
    EXPECT_EQ(node->SetKey(77), ZRBaseNode::NoKey);
    ZRPoint3D far;
    EXPECT_EQ(node->GetMaxDist(ZRPlane(0, 0, 1, 0), far, true), 0.0);
    // A second pass replaces the nodes rather than adding to them.
    scene.workSpace->Generate(display, nullptr, ZRModmat(), 0.0, false);
    EXPECT_EQ(display.GetLayer(ZRWorkSpaceObject::LayerName)->size(), 3u);
}

TEST_F(WorkSpaceTest, StoredFormComesBackWithoutTheRemovedFront)
{
    FakeSceneDocument& scene = Doc();
    ZRWorkSpaceObject* ws = scene.workSpace;
    ws->SetValues(ZRPoint3D(900, 700, 280), -60.0, 35.0, 12.0);
    ws->SetCameraPathCyclic(false);
    ws->SetTilingOrigin(ZRPoint3D(5, 6, 7));
    auto* removed = new ZRFrontObject(ws, ZRString("Removed"));
    auto* section = new ZRFrontObject(ws, ZRString("Section"));
    section->SetFrontType(FRONT_SECTION);
    section->SetFrontSize(ZRPoint3D(320, 45, 250));
    section->SetFrontAngle(ZRAngle(0.75));
    section->SetLocation(ZRPoint3D(12, 34, 0), false);
    section->SetCPlaneDist(8.5);
    section->SetInternalName(ZRString("W1_LEFT"));
    section->SetGridParameter(ZRPoint2D(1, 2), 10.0, ZRAngle(0.25), false);
    section->SetGridParameter(ZRPoint2D(3, 4), 10.0, ZRAngle(0.5), true);
    section->SetCrossSectionTop(120.0);
    section->SetCrossSectionBottom(30.0);
    section->Update(false);
    new ZRCameraObject(ws);
    ws->SaveProperties();
    ZRGeoEntity* geo = ws->Geo();
    ASSERT_NE(geo->FindPropCollection("Front2"), nullptr);
    ASSERT_NE(geo->FindPropCollection("Camera1"), nullptr);

    ASSERT_TRUE(ws->DeleteAnnotation(kFronts, removed));
    delete removed;
    ws->SaveProperties();
    // The view ids come from the views' set-up; the stored form carries them.
    ZRPropertyColl* own = geo->FindPropCollection("ZRWorkSpaceObject");
    own->Add("WSPlanViewID", long(41));
    own->Add("WSAxonoViewID", long(42));

    std::unique_ptr<ZRWorkSpaceObject> loaded =
        Load(static_cast<ZRGeoEntity*>(geo->Duplicate(nullptr, true)));
    EXPECT_EQ(loaded->Geo()->FindPropCollection("Front2"), nullptr);
    ASSERT_EQ(loaded->CountAnnotation(kFronts), 2);
    EXPECT_EQ(loaded->CountAnnotation(kCameras), 2);
    EXPECT_EQ(loaded->ActiveAnnotationName(kFronts), ZRString("Section"));
    EXPECT_EQ(loaded->PlanViewID(), 41);
    EXPECT_EQ(loaded->AxonoViewID(), 42);
    auto* front0 = static_cast<ZRFrontObject*>(loaded->ActiveAnnotation(kFronts));
    EXPECT_EQ(front0->CrossSectionBottom(), 0.0);
    EXPECT_NE(front0->GetViewID(), 0);

    // Every key of the work space and of the fronts comes back as it was stored.
    loaded->SaveProperties();
    for (const char* name : {"ZRWorkSpaceObject", "Front0", "Front1"})
    {
        const ZRPropertyColl* before = geo->FindPropCollection(name);
        const ZRPropertyColl* after = loaded->Geo()->FindPropCollection(name);
        ASSERT_NE(before, nullptr) << name;
        ASSERT_NE(after, nullptr) << name;
        EXPECT_TRUE(*before == *after) << name;
    }
    // The twelve keys beside the collection's "ObjectVersion".
    EXPECT_EQ(geo->FindPropCollection("ZRWorkSpaceObject")->Count(), 13);
    EXPECT_EQ(geo->FindPropCollection("Front0")->Count(), 14);
}

TEST_F(WorkSpaceTest, StoredCountsAreClampedAndAnEmptyListGetsItsDefault)
{
    Doc();
    struct Case
    {
        int stored;
        int fronts;
    };
    for (const Case& c : {Case{-5, 1}, Case{5000, 1000}, Case{3, 3}})
    {
        ZRPropertyColl coll("ZRWorkSpaceObject");
        coll.Add("WSVersion", 1);
        coll.Add("WSName", ZRString("Loaded"));
        coll.Add("WSFrontCount", c.stored);
        std::unique_ptr<ZRWorkSpaceObject> ws = Load(EntityWith(coll));
        EXPECT_EQ(ws->CountAnnotation(kFronts), c.fronts) << c.stored;
        // No camera came: the work space has its default one.
        EXPECT_EQ(ws->CountAnnotation(kCameras), 1) << c.stored;
        if (c.stored < 0)
        {
            ZRString name = ZRModel::ResourceText(ZRWorkSpaceObject::FrontNameResource);
            name += " Loaded";
            EXPECT_EQ(ws->ActiveAnnotationName(kFronts), name);
        }
    }
}

TEST_F(WorkSpaceTest, OlderFormReadsItsKeysAndBoundsTheCountsByTheRecords)
{
    Doc();
    ZRPropertyColl coll("ZRWorkSpaceObject");
    coll.Add("WorSize", ZRPoint3D(500, 400, 250));
    coll.Add("ConstPln", 15.0);
    coll.Add("XAng", -50.0);
    coll.Add("ZAng", 40.0);
    // Two front records but a count of 5; a camera count without camera records.
    std::vector<unsigned char> fronts =
        Bytes({10, 20, 0, 300, 50, 0, 0.5, 7, 100, 200, 0, 150, 30, 0, 1.0, 3});
    coll.Add("FrontData", static_cast<unsigned long>(fronts.size()), fronts.data());
    coll.Add("FrontCount", 5);
    coll.Add("CamCount", 4);
    std::vector<unsigned char> cameras = Bytes({50, 60, 999, 170, 20, 9000, 0.25, 0.1, 1.0});
    std::unique_ptr<ZRWorkSpaceObject> ws = Load(EntityWith(coll));
    EXPECT_EQ(ws->WorkSize(), ZRPoint3D(500, 400, 250));
    EXPECT_EQ(ws->CPlaneDist(), 15.0);
    EXPECT_EQ(ws->AxonoXAngle(), -50.0);
    EXPECT_EQ(ws->AxonoZAngle(), 40.0);
    ASSERT_EQ(ws->CountAnnotation(kFronts), 2);
    auto* first = static_cast<ZRFrontObject*>(ws->ActiveAnnotation(kFronts));
    EXPECT_EQ(first->GetLocation(), ZRPoint3D(10, 20, 0));
    EXPECT_EQ(first->FrontSize().x, 300.0);
    EXPECT_EQ(first->FrontSize().y, 50.0);
    EXPECT_EQ(first->FrontAngle().Rad(), 0.5);
    EXPECT_EQ(first->CPlaneDist(), 7.0);
    EXPECT_EQ(ws->CountAnnotation(kCameras), 1);

    // With camera records the cameras take their values in stored order.
    coll.Add("CamData", static_cast<unsigned long>(cameras.size()), cameras.data());
    std::unique_ptr<ZRWorkSpaceObject> withCameras = Load(EntityWith(coll));
    ASSERT_EQ(withCameras->CountAnnotation(kCameras), 1);
    auto* camera = static_cast<ZRCameraObject*>(withCameras->ActiveAnnotation(kCameras));
    EXPECT_EQ(camera->GetEyePoint(), ZRPoint3D(50, 60, 170));
    EXPECT_EQ(camera->GetViewHeight(), 170.0);
    EXPECT_EQ(camera->GetNearPlane(), 20.0);
    EXPECT_EQ(camera->GetFarPlane(), 9000.0);
    EXPECT_EQ(camera->GetAlphaAngle().Rad(), 0.25);
    EXPECT_EQ(camera->GetTiltAngle().Rad(), 0.1);
    EXPECT_EQ(camera->GetFovAngle().Rad(), 1.0);
}
} // namespace
