// Scope: the automatic hiding of the axonometric view: which walls face away from the viewer
// (the 85-degree limit, insert conditions, round, thin and sloped walls), the fronts that give
// a wall its room side and the objects hidden with it (also turned), floors and ceilings, and
// the setting that switches it all off.
#include "FakeFloor.h"
#include "FakeSceneDocument.h"
#include "FakeWall.h"

#include "GMath.h"
#include "ZRColor.h"
#include "ZRDisplayInterface.h"
#include "ZRGroupNode.h"
#include "ZRLayer.h"
#include "ZRModmat.h"
#include "ZRPoint4D.h"
#include "ZRTransformNode.h"
#include "ZRWallForAutoHide.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
using zranno::test::FakeFloor;
using zranno::test::FakeWall;
using zranno::test::SceneTest;

double Rad(double degrees)
{
    return degrees / GMath::Deg_per_Rad;
}

// The horizontal direction at the angle (degrees) from +y towards -z.
ZRPoint3D Looking(double degreesFromY, double ySign = 1.0)
{
    return ZRPoint3D(0, ySign * std::cos(Rad(degreesFromY)), -std::sin(Rad(degreesFromY)));
}

// A plain object with a box of its own, standing where it is put.
class BoxObject : public ZRObject
{
public:
    BoxObject(ZRModel* model, const ZRCube& box)
        : ZRObject(model, model->CurrentLayer(), nullptr, nullptr, true), box(box)
    {
    }
    bool ExtentsGeo(ZRCube& out) const override
    {
        out = box;
        return true;
    }
    ZRCube box;
};

ZRModmat Translation(const ZRPoint3D& t)
{
    return ZRModmat(ZRPoint4D(1, 0, 0, 0), ZRPoint4D(0, 1, 0, 0), ZRPoint4D(0, 0, 1, 0),
                    ZRPoint4D(t.x, t.y, t.z, 1));
}

class WallForAutoHideTest : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        previousOn = ZRDisplayInterface::m_bAutoHideWalls;
        previousWallsOnly = ZRDisplayInterface::m_bAutoHide_WallsOnly;
        ZRDisplayInterface::m_bAutoHideWalls = true;
        ZRDisplayInterface::m_bAutoHide_WallsOnly = false;
    }
    void TearDown() override
    {
        ZRDisplayInterface::m_bAutoHideWalls = previousOn;
        ZRDisplayInterface::m_bAutoHide_WallsOnly = previousWallsOnly;
        SceneTest::TearDown();
    }

    ZRModel* Model() { return Doc().model.get(); }
    ZRWorkSpaceObject* Ws() { return Doc().workSpace; }

    // Gives the object one placed node in the default display layer.
    template <typename T> T* Shown(T* object)
    {
        ZRBaseNode* node = Model()->DisplayInterface()->GLCreateTransform(
            object->DisplayKey(), ZRModmat(), 0.0, nullptr, nullptr, ZRColor(), nullptr);
        object->AddDisplayNode(node);
        return object;
    }
    static ZRTransformNode* NodeOf(ZRObject* object)
    {
        return static_cast<ZRTransformNode*>(*object->DisplayNode()->begin());
    }
    // Hidden: the node carries the mark and has faded out (animations are off).
    static bool Hidden(ZRObject* object)
    {
        ZRTransformNode* node = NodeOf(object);
        const bool marked = node->IsFlag(14);
        EXPECT_DOUBLE_EQ(node->GetAlpha(), marked ? 0.0 : 1.0);
        return marked;
    }
    void Look(const ZRPoint3D& direction)
    {
        const ZRPoint3D target(400, 300, 150);
        Doc()
            .Info(zranno::test::FakeSceneDocument::Axono)
            ->SetView(target - direction * 2000.0, target, ZRPoint3D(0, 0, 1), -5000, 5000);
        Ws()->UpdateBacksideVisibility(0.5, 0.5);
    }
    // A wall along the back of the box, under the default front's base line (y = 600).
    FakeWall* BackWall()
    {
        auto* wall = Shown(new FakeWall(Model(), 820, 20, 300));
        wall->SetTransform(Translation(ZRPoint3D(-10, 590, 0)), true);
        wall->insertCondition = 0;
        return wall;
    }

    bool previousOn = false;
    bool previousWallsOnly = false;
};

TEST_F(WallForAutoHideTest, WallsWithoutFrontsHideByTheirRoomSide)
{
    const struct
    {
        const char* what;
        int condition;
        bool round;
        double thickness;
        ZRPoint3D look;
        bool hidden;
    } cases[] = {
        {"room side +y at 84 degrees", 1, false, 20, Looking(84), true},
        {"room side +y at 85 degrees", 1, false, 20, Looking(85), false},
        {"room side +y seen from the room", 1, false, 20, Looking(30, -1), false},
        {"condition 3 turns the room side", 3, false, 20, Looking(30, -1), true},
        {"condition 3 from the other side", 3, false, 20, Looking(84), false},
        {"condition 0 has no room side", 0, false, 20, Looking(10), false},
        {"condition 2 has no room side", 2, false, 20, Looking(10), false},
        {"round walls stay", 1, true, 20, Looking(10), false},
        {"walls without thickness stay", 1, false, 0, Looking(10), false},
    };
    for (const auto& c : cases)
    {
        auto* wall = Shown(new FakeWall(Model(), 500, c.thickness, 250));
        wall->insertCondition = c.condition;
        wall->round = c.round;
        Look(c.look);
        EXPECT_EQ(Hidden(wall), c.hidden) << c.what;
        delete wall;
    }
}

TEST_F(WallForAutoHideTest, SlopedWallIsSeenFromBelowItsLowerFace)
{
    auto* roof = Shown(new FakeWall(Model(), 500, 20, 250));
    roof->insertCondition = 0;
    // Tilted 45 degrees about its length: its side normal points up.
    const double c = std::cos(Rad(45)), s = std::sin(Rad(45));
    roof->SetTransform(ZRModmat(ZRPoint4D(1, 0, 0, 0), ZRPoint4D(0, c, s, 0),
                                ZRPoint4D(0, -s, c, 0), ZRPoint4D(0, 0, 0, 1)),
                       true);
    ZRWallForAutoHide record;
    ASSERT_TRUE(Ws()->InitializeWallForAutoHide(record, roof));
    EXPECT_TRUE(record.valid);
    EXPECT_NEAR(record.roomNormal.y, -c, 1e-12);
    EXPECT_NEAR(record.roomNormal.z, -s, 1e-12);

    Look(ZRPoint3D(0, 0.2, -1).UnitVec());
    EXPECT_TRUE(Hidden(roof));
    Look(ZRPoint3D(0, 0.2, 1).UnitVec());
    EXPECT_FALSE(Hidden(roof));
}

TEST_F(WallForAutoHideTest, FrontOnTheWallGivesItsRoomSideAndHidesWhatStandsInIt)
{
    FakeWall* wall = BackWall();
    auto* cabinet =
        Shown(new BoxObject(Model(), ZRCube(ZRPoint3D(100, 500, 0), ZRPoint3D(160, 580, 200))));
    auto* window =
        Shown(new BoxObject(Model(), ZRCube(ZRPoint3D(200, 590, 100), ZRPoint3D(300, 610, 200))));
    auto* outside =
        Shown(new BoxObject(Model(), ZRCube(ZRPoint3D(100, -80, 0), ZRPoint3D(160, -20, 200))));

    ZRWallForAutoHide record;
    ASSERT_TRUE(Ws()->InitializeWallForAutoHide(record, wall));
    ASSERT_TRUE(record.valid);
    ASSERT_EQ(record.fronts.size(), 1u);
    EXPECT_EQ(record.fronts[0], Doc().front);
    EXPECT_EQ(record.roomNormal, ZRPoint3D(0, -1, 0));

    // From behind the back wall: the wall, its window and the cabinet in its front go.
    Look(Looking(30, -1));
    EXPECT_TRUE(Hidden(wall));
    EXPECT_TRUE(Hidden(cabinet));
    EXPECT_TRUE(Hidden(window));
    EXPECT_FALSE(Hidden(outside));

    // Walls only: what stands before the wall stays, what lies within it goes.
    ZRDisplayInterface::m_bAutoHide_WallsOnly = true;
    Look(Looking(30, -1));
    EXPECT_TRUE(Hidden(wall));
    EXPECT_FALSE(Hidden(cabinet));
    EXPECT_TRUE(Hidden(window));

    // From inside the room everything shows again.
    Look(Looking(30));
    for (ZRObject* object : {static_cast<ZRObject*>(wall), static_cast<ZRObject*>(cabinet),
                             static_cast<ZRObject*>(window)})
        EXPECT_FALSE(Hidden(object));
}

TEST_F(WallForAutoHideTest, TurnedWallAndFrontHideWhatStandsBeforeThem)
{
    // A front turned by 90 degrees whose base line runs along x = 300, and a wall on it.
    new ZRFrontObject(Ws(), ZRPoint3D(500, 100, 0), ZRPoint2D(300, 200), ZRAngle(GMath::Pi / 2),
                      "Turned");
    auto* wall = Shown(new FakeWall(Model(), 320, 20, 300));
    wall->insertCondition = 0;
    wall->SetTransform(ZRModmat(ZRPoint4D(0, 1, 0, 0), ZRPoint4D(-1, 0, 0, 0),
                                ZRPoint4D(0, 0, 1, 0), ZRPoint4D(310, 90, 0, 1)),
                       true);
    auto* cabinet =
        Shown(new BoxObject(Model(), ZRCube(ZRPoint3D(400, 200, 0), ZRPoint3D(450, 260, 100))));
    auto* away =
        Shown(new BoxObject(Model(), ZRCube(ZRPoint3D(600, 200, 0), ZRPoint3D(650, 260, 100))));

    ZRWallForAutoHide record;
    ASSERT_TRUE(Ws()->InitializeWallForAutoHide(record, wall));
    ASSERT_TRUE(record.valid);
    EXPECT_NEAR(record.roomNormal.x, 1.0, 1e-12);
    const ZRPoint3D look(std::cos(Rad(30)), 0, -std::sin(Rad(30)));
    Look(look);
    EXPECT_TRUE(Hidden(wall));
    EXPECT_TRUE(Hidden(cabinet));
    EXPECT_FALSE(Hidden(away));
    Look(ZRPoint3D(-look.x, 0, look.z));
    EXPECT_FALSE(Hidden(cabinet));
}

TEST_F(WallForAutoHideTest, FrontsOnBothSidesLeaveTheWallAlone)
{
    FakeWall* wall = BackWall();
    // Seen from beyond the back wall: its base line runs along y = 600 as well.
    new ZRFrontObject(Ws(), ZRPoint3D(800, 1200, 0), ZRPoint2D(800, 600), ZRAngle(GMath::Pi),
                      "Outside");
    ZRWallForAutoHide record;
    ASSERT_TRUE(Ws()->InitializeWallForAutoHide(record, wall));
    EXPECT_FALSE(record.valid);
    Look(Looking(30, -1));
    EXPECT_FALSE(Hidden(wall));
    Look(Looking(30));
    EXPECT_FALSE(Hidden(wall));
}

TEST_F(WallForAutoHideTest, FloorsAndCeilingsHideWhenSeenFromTheirBackBeyondFiveDegrees)
{
    auto* floor = Shown(new FakeFloor(Model(), true));
    auto* ceiling = Shown(new FakeFloor(Model(), false));
    const struct
    {
        double down;
        bool floorHidden, ceilingHidden;
    } cases[] = {{6, false, true}, {4, false, false}, {-4, false, false}, {-6, true, false}};
    for (const auto& c : cases)
    {
        Look(Looking(c.down));
        EXPECT_EQ(Hidden(floor), c.floorHidden) << c.down;
        EXPECT_EQ(Hidden(ceiling), c.ceilingHidden) << c.down;
    }
}

TEST_F(WallForAutoHideTest, NothingHappensWithTheSettingOffOrWithoutAxonometricView)
{
    auto* wall = Shown(new FakeWall(Model(), 500, 20, 250));
    ZRDisplayInterface::m_bAutoHideWalls = false;
    Look(Looking(10));
    EXPECT_FALSE(Hidden(wall));

    // A mark left from before stays while the pass does not run.
    ZRDisplayInterface::m_bAutoHideWalls = true;
    Look(Looking(10));
    ASSERT_TRUE(Hidden(wall));
    ZRDisplayInterface::m_bAutoHideWalls = false;
    Look(Looking(30, -1));
    EXPECT_TRUE(NodeOf(wall)->IsFlag(14));

    ZRDisplayInterface::m_bAutoHideWalls = true;
    Ws()->InitViews(&Doc(), Doc().View(zranno::test::FakeSceneDocument::Plan), nullptr, nullptr,
                    nullptr, nullptr);
    Ws()->UpdateBacksideVisibility(0.5, 0.5);
    EXPECT_TRUE(NodeOf(wall)->IsFlag(14));
}

TEST_F(WallForAutoHideTest, SetAxonoViewRunsThePass)
{
    auto* wall = Shown(new FakeWall(Model(), 500, 20, 250));
    // The default axonometric angles look towards +y and down.
    Ws()->SetAxonoView(-70, 0, ZRPoint3D(250, 0, 0));
    ZRPoint3D look = -Doc().Info(zranno::test::FakeSceneDocument::Axono)->GetViewVector();
    ASSERT_GT(look.y, 0.1);
    EXPECT_TRUE(Hidden(wall));
}
} // namespace
