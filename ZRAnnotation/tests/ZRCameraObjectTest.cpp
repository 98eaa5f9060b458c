// Scope: the camera: the limits of its stored values, the interactive defaults, turning towards
// a target, the derived directions, the shorter angle difference, the glide from another
// camera, driving the perspective view, copies and assignment.
#include "FakeSceneDocument.h"

#include "GMath.h"
#include "RegistryInfo.h"
#include "ZRCameraAnimation.h"
#include "ZRPropertyColl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
using zranno::test::FakeSceneDocument;
using zranno::test::SceneTest;

constexpr double kDeg = GMath::Degree;

void ExpectNear(const ZRPoint3D& a, const ZRPoint3D& b, double tol = 1e-9)
{
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

class CameraTest : public SceneTest
{
};

TEST_F(CameraTest, StoredValuesAreKeptWithinTheirLimits)
{
    struct Case
    {
        const char* key;
        double stored;
        double (*read)(const ZRCameraObject&);
        double expected;
    };
    const auto cone = [](const ZRCameraObject& c) { return c.GetFovAngle().Rad(); };
    const auto target = [](const ZRCameraObject& c) { return c.GetTargetDistance(); };
    const auto nearPlane = [](const ZRCameraObject& c) { return c.GetNearPlane(); };
    const Case cases[] = {
        {"ConeAngle", 10 * kDeg, cone, 15 * kDeg}, {"ConeAngle", 170 * kDeg, cone, 160 * kDeg},
        {"ConeAngle", 45 * kDeg, cone, 45 * kDeg}, {"TargetDist", 50, target, 100},
        {"TargetDist", 420, target, 420},          {"NearPlane", 0.5, nearPlane, 1},
        {"NearPlane", 20000, nearPlane, 10000},    {"NearPlane", 25, nearPlane, 25},
    };
    ZRCameraObject* camera = Doc().camera;
    for (const Case& c : cases)
    {
        ZRPropertyColl coll;
        coll.Add(c.key, c.stored);
        camera->LocalRead(coll, 0);
        EXPECT_NEAR(c.read(*camera), c.expected, 1e-12) << c.key << " " << c.stored;
    }
    // A far plane before the near plane becomes the near plane.
    ZRPropertyColl coll;
    coll.Add("NearPlane", 30.0);
    coll.Add("FarPlane", 5.0);
    camera->LocalRead(coll, 0);
    EXPECT_EQ(camera->GetNearPlane(), 30.0);
    EXPECT_EQ(camera->GetFarPlane(), 30.0);
}

TEST_F(CameraTest, InteractiveCameraTakesTheSettingsAsTheyStand)
{
    RegistryInfo().SetValue(ZRCameraObject::SettingsKey, "TargetDistance", 50.0);
    FakeSceneDocument& scene = Doc();
    scene.workSpace->SetLocation(ZRPoint3D(100, 200, 50), false);
    auto* camera = new ZRCameraObject(scene.workSpace);
    EXPECT_EQ(camera->GetTargetDistance(), 50.0);
    EXPECT_EQ(camera->GetEyePoint(), ZRPoint3D(500, 400, 210));
    EXPECT_EQ(camera->GetViewHeight(), 160.0);
    EXPECT_NEAR(camera->GetFovAngle().Rad(), GMath::Pi / 3, 1e-12);
    ExpectNear(camera->GetTargetPoint(), ZRPoint3D(500, 500, 210));
    // Missing settings were written back.
    double cone = 0.0;
    EXPECT_TRUE(
        RegistryInfo().GetValue(ZRCameraObject::SettingsKey, "ConeAngle", cone, 1.0, false));
    EXPECT_EQ(cone, 60.0);
    EXPECT_EQ(scene.workSpace->ActiveAnnotation(ZRWorkSpaceObject::CameraList), camera);
}

TEST_F(CameraTest, SetTargetPointTurnsTheCameraTowardsThePoint)
{
    ZRCameraObject* camera = Doc().camera;
    camera->SetEyePoint(ZRPoint3D(0, 0, 100));
    camera->SetTargetPoint(ZRPoint3D(0, 1000, 100 - 1000 * std::tan(10 * kDeg)));
    EXPECT_NEAR(camera->GetAlphaAngle().Rad(), 0.0, 1e-12);
    EXPECT_NEAR(camera->GetTiltAngle().Rad(), 350 * kDeg, 1e-12);
    struct Case
    {
        ZRPoint3D target;
        double alpha, tilt, distance;
    };
    const Case cases[] = {{ZRPoint3D(0, 30, 100), 0.0, 0.0, 100.0},
                          {ZRPoint3D(-300, 0, 100), GMath::Halfpi, 0.0, 300.0},
                          {ZRPoint3D(0, 0, 600), GMath::Halfpi, GMath::Halfpi, 500.0}};
    for (const Case& c : cases)
    {
        camera->SetTargetPoint(c.target);
        EXPECT_NEAR(camera->GetTiltAngle().Rad(), c.tilt, 1e-12);
        if (c.tilt == 0.0)
        {
            EXPECT_NEAR(camera->GetAlphaAngle().Rad(), c.alpha, 1e-12);
        }
        EXPECT_NEAR(camera->GetTargetDistance(), c.distance, 1e-9);
    }
}

TEST_F(CameraTest, DirectionsFollowTheAngles)
{
    ZRCameraObject* camera = Doc().camera;
    camera->SetAlphaAngle(ZRAngle(0.0));
    camera->SetTiltAngle(ZRAngle(0.0));
    ExpectNear(camera->GetViewVector(), ZRPoint3D(0, -1, 0));
    ExpectNear(camera->GetRightVector(), ZRPoint3D(1, 0, 0));
    ExpectNear(camera->GetUpVector(), ZRPoint3D(0, 0, 1));
    camera->SetAlphaAngle(ZRAngle(GMath::Halfpi));
    camera->SetTiltAngle(ZRAngle(30 * kDeg));
    const double c = std::cos(30 * kDeg);
    const double s = std::sin(30 * kDeg);
    ExpectNear(camera->GetViewVector(), ZRPoint3D(c, 0, -s));
    ExpectNear(camera->GetUpVector(), ZRPoint3D(s, 0, c));
    ExpectNear(ZRCameraObject::SightDirection(camera->GetAlphaAngle(), camera->GetTiltAngle()),
               camera->GetViewVector() * -1.0);
    // The target of two angles lies the focal distance (a setting, written back) away.
    ExpectNear(ZRCameraObject::CalcTargetPoint(ZRPoint3D(1, 2, 3), ZRAngle(0.0), ZRAngle(0.0)),
               ZRPoint3D(1, 3.001, 3));
    double focal = 0.0;
    EXPECT_TRUE(
        RegistryInfo().GetValue(ZRCameraObject::SettingsKey, "FocalDistance", focal, 0.0, false));
    EXPECT_EQ(focal, 1.001);
    // No view corners are filled: no intersection length.
    EXPECT_EQ(camera->IntersectionLength(), 0.0);
}

TEST_F(CameraTest, EyeSettersKeepTheViewHeightAboveTheWorkSpace)
{
    FakeSceneDocument& scene = Doc();
    scene.workSpace->SetLocation(ZRPoint3D(0, 0, 40), false);
    ZRCameraObject* camera = scene.camera;
    camera->SetEyePoint(ZRPoint3D(10, 20, 240));
    EXPECT_EQ(camera->GetViewHeight(), 200.0);
    camera->SetViewHeight(120.0);
    EXPECT_EQ(camera->GetEyePoint(), ZRPoint3D(10, 20, 160));
    camera->SetNearPlane(50000.0);
    EXPECT_EQ(camera->GetNearPlane(), camera->GetFarPlane());
    camera->SetFovAngle(ZRAngle(179 * kDeg));
    EXPECT_NEAR(camera->GetFovAngle().Rad(), 160 * kDeg, 1e-12);
}

TEST_F(CameraTest, DeltaAngleTakesTheShorterWay)
{
    ZRCameraObject* a = Doc().camera;
    auto* b = new ZRCameraObject(Doc().workSpace);
    a->SetAlphaAngle(ZRAngle(350 * kDeg));
    b->SetAlphaAngle(ZRAngle(10 * kDeg));
    EXPECT_NEAR(ZRCameraObject::GetDeltaAngle(a, b, true).Rad(), 20 * kDeg, 1e-12);
    EXPECT_NEAR(ZRCameraObject::GetDeltaAngle(b, a, true).Rad(), -20 * kDeg, 1e-12);
    EXPECT_NEAR(ZRCameraObject::GetDeltaAngle(nullptr, b, true).Rad(), 10 * kDeg, 1e-12);
    EXPECT_DOUBLE_EQ(ZRCameraObject::AccelerateAngle(0.25, false, false),
                     0.5 + 0.5 * std::sin(GMath::Pi * 0.25 - GMath::Halfpi));
    EXPECT_EQ(ZRCameraObject::AccelerateAngle(0.25, true, false), 0.25);
    EXPECT_EQ(ZRCameraObject::AccelerateAngle(0.75, false, true), 0.75);
}

TEST_F(CameraTest, GlideHalvesEachGapAndTurnsTheShorterWay)
{
    FakeSceneDocument& scene = Doc();
    ZRCameraObject* from = scene.camera;
    auto* to = new ZRCameraObject(scene.workSpace);
    from->SetEyePoint(ZRPoint3D(0, 0, 160));
    from->SetAlphaAngle(ZRAngle(350 * kDeg));
    to->SetEyePoint(ZRPoint3D(400, 200, 160));
    to->SetAlphaAngle(ZRAngle(10 * kDeg));
    // The view runs the glide (frames are stepped here by hand).
    ZRViewInfo::s_eAnimationMode = ZRViewInfo::ANIMATION_ALWAYS;
    to->Animate(from);
    ZRCameraAnimation& glide = to->GlideAnimation();
    EXPECT_TRUE(scene.Info(FakeSceneDocument::Persp)->FindAnimation(&glide));
    EXPECT_EQ(to->GetEyePoint(), ZRPoint3D(0, 0, 160));
    EXPECT_NEAR(to->GetAlphaAngle().Rad(), 350 * kDeg, 1e-12);

    glide.Animate();
    ExpectNear(to->GetEyePoint(), ZRPoint3D(200, 100, 160));
    EXPECT_NEAR(to->GetAlphaAngle().Rad(), 360 * kDeg, 1e-12);
    int frames = 1;
    while (!glide.IsFinished() && frames < 100)
    {
        glide.Animate();
        ++frames;
        // Never the long way round through 180 degrees.
        const double a = std::fmod(to->GetAlphaAngle().Rad() + 2 * GMath::Pi, 2 * GMath::Pi);
        EXPECT_TRUE(a >= 350 * kDeg - 1e-9 || a <= 10 * kDeg + 1e-9) << a;
    }
    EXPECT_LT(frames, 100);
    EXPECT_TRUE(to->GetEyePoint().IsNear(ZRPoint3D(400, 200, 160), 0.01));
    // The gaps halve: one frame earlier the eye was farther away than 0.01.
    EXPECT_GT(400.0 / std::pow(2.0, frames - 1), 0.01);
    glide.Finish();
    glide.StopAnimation();
    EXPECT_EQ(to->GetEyePoint(), ZRPoint3D(400, 200, 160));
    EXPECT_NEAR(to->GetAlphaAngle().Rad(), 10 * kDeg, 1e-12);

    // Animate ignores what is not a camera; an unbound glide has nothing left to do.
    to->Animate(scene.front);
    EXPECT_EQ(to->GetEyePoint(), ZRPoint3D(400, 200, 160));
    ZRCameraAnimation unbound;
    EXPECT_TRUE(unbound.IsFinished());
    unbound.Animate();
    unbound.Finish();
}

TEST_F(CameraTest, UpdateSetsUpThePerspectiveView)
{
    FakeSceneDocument& scene = Doc(ZRRect(0, 0, 0, 0));
    ZRCameraObject* camera = scene.camera;
    ZRViewBackground background;
    background.m_bEnabled = true;
    background.m_strMaterial = "Sky";
    camera->SetBackground(background);
    camera->SetEyePoint(ZRPoint3D(100, 50, 170));
    camera->SetAlphaAngle(ZRAngle(GMath::Halfpi));
    const long before = scene.model->GetUniqueID("ViewID", true);
    camera->Update(false);
    ZRViewInfo* vi = scene.Info(FakeSceneDocument::Persp);
    EXPECT_EQ(camera->GetViewID(), before);
    EXPECT_EQ(vi->GetViewID(), before);
    EXPECT_EQ(vi->GetViewBackground().m_strMaterial, ZRString("Sky"));
    EXPECT_EQ(vi->GetScreenArea().max.x, 1280.0);
    EXPECT_EQ(vi->GetScreenArea().max.y, 1024.0);
    ExpectNear(vi->GetPerspEyePoint(), ZRPoint3D(100, 50, 170));
    ExpectNear(vi->GetPerspTargetPoint(), ZRPoint3D(-150, 50, 170));
    // The id stays the camera's own.
    camera->Update(false);
    EXPECT_EQ(camera->GetViewID(), before);
    // Nothing happens without a view.
    std::unique_ptr<ZRCameraObject> loose(new ZRCameraObject());
    loose->Update(false);
    EXPECT_EQ(loose->GetViewID(), 0);
}

TEST_F(CameraTest, CopiesTakeTheValuesAndAssignmentKeepsTheOwnGlideAndNode)
{
    FakeSceneDocument& scene = Doc();
    ZRCameraObject* source = scene.camera;
    source->SetName("Entrance");
    source->SetAlphaAngle(ZRAngle(0.5));
    source->SetAnimationSequence(3);
    source->Update(false);
    ASSERT_NE(source->GetViewID(), 0);
    auto* copy = new ZRCameraObject(scene.workSpace, source);
    EXPECT_EQ(copy->GetName(), ZRString("Entrance"));
    EXPECT_EQ(copy->GetAlphaAngle().Rad(), 0.5);
    EXPECT_EQ(copy->GetAnimationSequence(), 3);
    EXPECT_EQ(copy->GetViewID(), 0);

    ZRCameraObject assigned;
    assigned = *source;
    EXPECT_EQ(assigned.GetAlphaAngle().Rad(), 0.5);
    EXPECT_EQ(assigned.GetViewID(), source->GetViewID());
    EXPECT_EQ(assigned.GlideAnimation().Camera(), &assigned);
    EXPECT_EQ(assigned.CameraNode(), nullptr);

    // The stored keys come back as they were written.
    ZRPropertyColl stored;
    source->LocalSave(stored);
    auto* loaded = new ZRCameraObject(scene.workSpace);
    loaded->LocalRead(stored, 0);
    ZRPropertyColl again;
    loaded->LocalSave(again);
    EXPECT_TRUE(stored == again);
    EXPECT_EQ(loaded->GetName(), ZRString("Entrance"));
    // The background's material is stored with the scene.
    ZRViewBackground background;
    background.m_strMaterial = "Clouds";
    source->SetBackground(background);
    source->LocalSave(stored);
    EXPECT_EQ(scene.model->MaterialStore().count(ZRString("Clouds")), 1u);
}
} // namespace
