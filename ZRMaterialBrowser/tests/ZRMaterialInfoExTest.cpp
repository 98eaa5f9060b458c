// The material entry record's reference on its material and its observation of the material's
// end, over materials of a real material server.
#include "ZRExtMaterialServer.h"
#include "ZRMaterial.h"
#include "ZRMaterialInfoEx.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

class ZRMaterialInfoExTest : public ::testing::Test
{
protected:
    // A material cached in the server and held by nobody yet (reference count 0).
    ZRMaterial* Cached(const char* name)
    {
        auto* material = new ZRMaterial(name, ZRColor(0.5f, 0.25f, 0.125f, 0.0f));
        EXPECT_TRUE(server.AddMaterialToCache(material));
        return material;
    }

    ZRExtMaterialServer server;
};

TEST_F(ZRMaterialInfoExTest, HoldsOneReferenceAndGivesItBack)
{
    ZRMaterial* oak = Cached("Oak");
    oak->AddRef();
    {
        ZRMaterialInfoEx record(oak, ZRColor(), "Oak", "Oak");
        EXPECT_EQ(record.GetMaterial(), oak);
        EXPECT_EQ(record.m_nState, 1);
        EXPECT_EQ(oak->RefCount(), 2u);
    }
    EXPECT_EQ(oak->RefCount(), 1u);
    oak->Release();
    EXPECT_FALSE(server.IsMaterialInCache(oak));
}

TEST_F(ZRMaterialInfoExTest, RecordWithoutMaterialHoldsNothing)
{
    ZRMaterialInfoEx record(nullptr, ZRColor(1.0f, 0.0f, 0.0f, 0.0f), "Red", "Red");
    EXPECT_EQ(record.GetMaterial(), nullptr);
    EXPECT_EQ(record.m_nState, 0);
    EXPECT_EQ(record.m_strListKey, ZRString("Red"));
}

TEST_F(ZRMaterialInfoExTest, DestroyedMaterialLeavesRecordWithoutMaterial)
{
    ZRMaterial* oak = Cached("Oak");
    auto record = std::make_unique<ZRMaterialInfoEx>(oak, ZRColor(), "Oak", "Oak");
    ZRMaterialInfoEx copy(*record);
    ASSERT_TRUE(server.DeleteMaterial(oak));
    EXPECT_EQ(record->GetMaterial(), nullptr);
    EXPECT_EQ(copy.GetMaterial(), nullptr);
    // Neither record touches the freed material again.
    record.reset();
    copy.SetMaterial(nullptr);
}

TEST_F(ZRMaterialInfoExTest, SettingOwnMaterialKeepsItAlive)
{
    // The record holds the last reference: giving it up before taking it again would free it.
    ZRMaterial* oak = Cached("Oak");
    ZRMaterialInfoEx record(oak, ZRColor(), "Oak", "Oak");
    ASSERT_EQ(oak->RefCount(), 1u);
    record.SetMaterial(oak);
    EXPECT_TRUE(server.IsMaterialInCache(oak));
    EXPECT_EQ(oak->RefCount(), 1u);
    EXPECT_EQ(record.GetMaterial(), oak);
    // Still observed once: its end clears the record.
    ASSERT_TRUE(server.DeleteMaterial(oak));
    EXPECT_EQ(record.GetMaterial(), nullptr);
}

TEST_F(ZRMaterialInfoExTest, SettingAnotherMaterialMovesTheReference)
{
    ZRMaterial* oak = Cached("Oak");
    ZRMaterial* beech = Cached("Beech");
    beech->AddRef();
    ZRMaterialInfoEx record(oak, ZRColor(), "Oak", "Oak");
    record.SetMaterial(beech);
    // The record held oak's last reference.
    EXPECT_FALSE(server.IsMaterialInCache(oak));
    EXPECT_EQ(beech->RefCount(), 2u);
    record.SetMaterial(nullptr);
    EXPECT_EQ(beech->RefCount(), 1u);
    beech->Release();
}

TEST_F(ZRMaterialInfoExTest, CopiesTakeTheirOwnReference)
{
    ZRMaterial* oak = Cached("Oak");
    ZRMaterial* beech = Cached("Beech");
    auto original =
        std::make_unique<ZRMaterialInfoEx>(oak, ZRColor(0.1f, 0.2f, 0.3f, 0.0f), "Oak key", "Oak");
    ZRMaterialInfoEx copy(*original);
    ZRMaterialInfoEx assigned(beech, ZRColor(), "Beech", "Beech");
    assigned = *original;
    EXPECT_EQ(oak->RefCount(), 3u);
    // The assigned-to record gave up its previous material (its last reference).
    EXPECT_FALSE(server.IsMaterialInCache(beech));
    EXPECT_EQ(copy.m_nState, 1);
    EXPECT_EQ(assigned.m_strListKey, ZRString("Oak key"));
    EXPECT_EQ(assigned.m_strMaterialName, ZRString("Oak"));
    EXPECT_TRUE(assigned.m_cColor == ZRColor(0.1f, 0.2f, 0.3f, 0.0f));

    original.reset();
    EXPECT_EQ(oak->RefCount(), 2u);
    EXPECT_EQ(copy.GetMaterial(), oak);
    EXPECT_EQ(assigned.GetMaterial(), oak);
    // Self-assignment changes nothing.
    copy = *&copy;
    EXPECT_EQ(oak->RefCount(), 2u);
}

} // namespace
