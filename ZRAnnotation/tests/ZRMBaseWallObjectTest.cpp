// Scope: the wall base's neutral answers to the whole wall interface, its stored version and
// the tiling flag of every constructor.
#include "FakeSceneDocument.h"

#include "ZRGeoEntity.h"
#include "ZRMBaseWallObject.h"
#include "ZRPropertyColl.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using zranno::test::SceneTest;

class BaseWallTest : public SceneTest
{
};

TEST_F(BaseWallTest, BareWallAnswersTheNeutralValues)
{
    auto* wall = new ZRMBaseWallObject(Doc().model.get());
    EXPECT_EQ(wall->ParentEnt(), Doc().model->CurrentLayer());
    EXPECT_TRUE(wall->IsNormalWall());
    EXPECT_TRUE(wall->IsRight());
    EXPECT_FALSE(wall->IsRound());
    EXPECT_FALSE(wall->RebuildWall(true, true, true));
    EXPECT_FALSE(wall->RemoveHoleObj(nullptr));
    EXPECT_FALSE(wall->IsOpenInside());
    EXPECT_FALSE(wall->IsRoof());
    EXPECT_FALSE(wall->IsBaseWall());
    EXPECT_TRUE(wall->GetId().IsEmpty());
    EXPECT_EQ(wall->GetLength(), 0.0);
    EXPECT_EQ(wall->GetHeight(), 0.0);
    EXPECT_EQ(wall->GetElevation(), 0.0);
    EXPECT_EQ(wall->Thick(), 0.0);
    EXPECT_EQ(wall->GetAngle().Rad(), 0.0);
    EXPECT_EQ(wall->GetStart(), ZRPoint3D());
    EXPECT_EQ(wall->GetEnd(), ZRPoint3D());
    EXPECT_EQ(wall->UpdateHoleObj(nullptr, ZRPoint3D(1, 2, 3), true), ZRPoint3D());
    EXPECT_EQ(wall->GetVersion(), 0);
    EXPECT_EQ(wall->FindFront(0), nullptr);
    EXPECT_EQ(wall->FindFront(1), nullptr);
    EXPECT_EQ(wall->FindRoof(), nullptr);
    EXPECT_EQ(wall->FindBaseWall(), nullptr);
    EXPECT_TRUE(wall->GetFrontName(0).IsEmpty());
    EXPECT_TRUE(wall->GetFrontInternalName(1).IsEmpty());
    EXPECT_EQ(wall->UpdateTopHatchLamina(ZRString("Hatch")), nullptr);
    EXPECT_EQ(wall->CreateToolObject(nullptr, true), nullptr);
    EXPECT_EQ(wall->GetInsertCondition(), 0);
    ZRPoint3D first(7, 7, 7), second(8, 8, 8);
    EXPECT_FALSE(wall->GetPLoc(&first, &second));
    EXPECT_EQ(first, ZRPoint3D(7, 7, 7));
    EXPECT_EQ(second, ZRPoint3D(8, 8, 8));
    int count = 4;
    wall->SetWallGeo4Hole(count, nullptr);
    EXPECT_EQ(count, 4);
    for (bool cached : {true, false})
        EXPECT_EQ(&wall->WallExtents(cached), &wall->Extents(cached));
}

TEST_F(BaseWallTest, AddHoleObjAnswersTheOriginAndAdoptsNothing)
{
    auto* wall = new ZRMBaseWallObject(Doc().model.get());
    auto* opening = new ZRObject(Doc().model.get(), nullptr, nullptr, "Opening", true);
    const ZRPoint3D at = wall->AddHoleObj(reinterpret_cast<ZRMHoleObject*>(opening),
                                          ZRPoint3D(100, 0, 50), false, false);
    EXPECT_EQ(at, ZRPoint3D());
    EXPECT_EQ(wall->CountChild(), 0u);
    EXPECT_NE(opening->ParentEnt(), wall);
}

TEST_F(BaseWallTest, EveryConstructorLeavesTheTilingFlagClearAndSavingWritesOnlyTheVersion)
{
    auto* wall = new ZRMBaseWallObject(Doc().model.get());
    wall->tilingAreasOutdated = true;
    std::unique_ptr<CObject> made(RUNTIME_CLASS(ZRMBaseWallObject)->CreateObject());
    EXPECT_FALSE(static_cast<ZRMBaseWallObject*>(made.get())->tilingAreasOutdated);
    std::unique_ptr<ZREntity> copy(wall->Duplicate(nullptr, true));
    EXPECT_FALSE(static_cast<ZRMBaseWallObject*>(copy.get())->tilingAreasOutdated);
    std::unique_ptr<ZREntity> bare(wall->Duplicate(nullptr, false));
    EXPECT_FALSE(static_cast<ZRMBaseWallObject*>(bare.get())->tilingAreasOutdated);

    wall->ReadProperties();
    wall->SaveProperties();
    ZRPropertyColl* coll = wall->Geo()->FindPropCollection("ZRMBaseWallObject");
    ASSERT_NE(coll, nullptr);
    EXPECT_EQ(coll->Count(), 1);
    int version = -1;
    EXPECT_TRUE(coll->Get("ObjectVersion", version));
    EXPECT_EQ(version, 0);
}
} // namespace
