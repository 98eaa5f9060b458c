// Scope: the creator framework: handles and their index, the box-base handles, the orientation
// transform, the base keys, taking the handle index from another creator, and the entity that
// wraps a body.
#include "PrimitiveCreatorBase.h"

#include "LogCapture.h"
#include "PrimitiveTestSupport.h"
#include "ZRExtent3D.h"
#include "ZRHandleCollection.h"
#include "ZRPropertyColl.h"

#include <gtest/gtest.h>

namespace
{

using zr::test::ExpectPoint;

// A creator with no type of its own that opens the framework's helpers to the tests.
class ProbeCreator : public ZRPrimitiveCreatorBase
{
public:
    explicit ProbeCreator(int handles = 0)
    {
        for (int i = 0; i < handles; ++i)
            InsertHandle(ZRPoint3D(i, 0, 0));
    }

    void GetTransferElementRadius(double& r) const override { r = 0; }
    void GetTransferElementSegments(int& n) const override { n = 0; }
    void GetTransferElementExtents(double& w, double& h, double& d) const override
    {
        w = h = d = 0;
    }
    void GetTransferElementRadiusTop(double& r) const override { r = 0; }
    void GetTransferElementRadiusBottom(double& r) const override { r = 0; }
    void GetTransferElementRadiusInner(double& r) const override { r = 0; }
    void GetTransferElementOffsetTop(double& x, double& y) const override { x = y = 0; }
    void GetTransferElementEndAngle(double& a) const override { a = 0; }
    void GetTransferElementExtentsTop(double& w, double& d) const override { w = d = 0; }
    void GetTransferElementExtentsBottom(double& w, double& d) const override { w = d = 0; }
    ZRGeoEntity* CreatePrimitive(ZRModel*) override { return nullptr; }

    size_t Capacity() const { return m_aHandles.size(); }

    using ZRPrimitiveCreatorBase::AddHandlesToEntity;
    using ZRPrimitiveCreatorBase::ClearHandles;
    using ZRPrimitiveCreatorBase::CreateEntityFromGeoBody;
    using ZRPrimitiveCreatorBase::InsertBoundingBoxBottomAsHandles;
    using ZRPrimitiveCreatorBase::InsertHandle;
    using ZRPrimitiveCreatorBase::OrientationBasedTransform;
};

class PrimitiveCreatorBaseTest : public zr::test::PrimitiveModelTest
{
};

TEST_F(PrimitiveCreatorBaseTest, DefaultCreatorHasNoTypeNoHandlesAndTheBaseName)
{
    ProbeCreator creator;
    EXPECT_EQ(creator.GetType(), PRIMITIVE_NONE);
    EXPECT_EQ(creator.GetOrientation(), PRIMITIVE_STANDING);
    EXPECT_EQ(creator.GetNumberOfHandles(), 0u);
    EXPECT_EQ(creator.GetHandleIndex(), 0);
    EXPECT_EQ(creator.GetTypename(), ZRString("Grundform"));
    ExpectPoint(creator.GetObjectCenter(), 0, 0, 0);
    EXPECT_FALSE(creator.AreAllEdgesVisible());
}

TEST_F(PrimitiveCreatorBaseTest, BoxBaseHandlesLieInTheBottomPlaneOfTheOrientation)
{
    ZRExtent3D box(ZRCube(ZRPoint3D(0, 0, 0), ZRPoint3D(10, 20, 30)));
    struct Case
    {
        EPrimitiveOrientation orientation;
        double expected[4][3];
    } cases[] = {
        {PRIMITIVE_STANDING, {{0, 0, 0}, {10, 0, 0}, {10, 20, 0}, {0, 20, 0}}},
        {PRIMITIVE_LYING, {{0, 0, 0}, {10, 0, 0}, {10, 0, 30}, {0, 0, 30}}},
    };
    for (const Case& c : cases)
    {
        ProbeCreator creator;
        creator.SetOrientation(c.orientation);
        creator.InsertBoundingBoxBottomAsHandles(box);
        ASSERT_EQ(creator.GetNumberOfHandles(), 4u);
        for (int i = 0; i < 4; ++i)
            ExpectPoint(creator.GetHandle(i), c.expected[i][0], c.expected[i][1], c.expected[i][2]);
    }
}

TEST_F(PrimitiveCreatorBaseTest, LyingExchangesYAndZAndOtherValuesStand)
{
    ProbeCreator creator;
    ExpectPoint(creator.OrientationBasedTransform(ZRPoint3D(1, 2, 3)), 1, 2, 3);
    creator.SetOrientation(PRIMITIVE_LYING);
    ExpectPoint(creator.OrientationBasedTransform(ZRPoint3D(1, 2, 3)), 1, 3, 2);
    creator.SetOrientation(static_cast<EPrimitiveOrientation>(5));
    EXPECT_EQ(creator.GetOrientation(), 5);
    ExpectPoint(creator.OrientationBasedTransform(ZRPoint3D(1, 2, 3)), 1, 2, 3);
}

TEST_F(PrimitiveCreatorBaseTest, HandlesAfterClearingOverwriteFromTheStartThenAppend)
{
    ProbeCreator creator(3);
    creator.ClearHandles();
    EXPECT_EQ(creator.GetNumberOfHandles(), 0u);
    creator.InsertHandle(ZRPoint3D(7, 7, 7));
    EXPECT_EQ(creator.GetNumberOfHandles(), 1u);
    EXPECT_EQ(creator.Capacity(), 3u);
    ExpectPoint(creator.GetHandle(0), 7, 7, 7);
    creator.InsertHandle(ZRPoint3D(8, 8, 8));
    creator.InsertHandle(ZRPoint3D(9, 9, 9));
    EXPECT_EQ(creator.Capacity(), 3u);
    creator.InsertHandle(ZRPoint3D(10, 10, 10));
    EXPECT_EQ(creator.Capacity(), 4u);
    EXPECT_EQ(creator.GetNumberOfHandles(), 4u);
    ExpectPoint(creator.GetHandle(3), 10, 10, 10);

    // A copy has its own handles.
    ProbeCreator copy(creator);
    creator.ClearHandles();
    EXPECT_EQ(copy.GetNumberOfHandles(), 4u);
    ExpectPoint(copy.GetHandle(2), 9, 9, 9);
}

TEST_F(PrimitiveCreatorBaseTest, HandleOutsideTheCountGivesTheOriginAndAWarning)
{
    zr::test::LogCapture log;
    ProbeCreator creator(3);
    creator.ClearHandles();
    creator.InsertHandle(ZRPoint3D(5, 5, 5));
    // Index 1 still holds an old point in the array, but lies beyond the count.
    for (int index : {1, 3, 6, -1})
    {
        ExpectPoint(creator.GetHandle(index), 0, 0, 0);
        EXPECT_EQ(log.Count("GetHandle requested for handle " + std::to_string(index) + " of 1",
                            "WARNING"),
                  1)
            << index;
    }
    EXPECT_EQ(log.Count("PrimitiveCreatorBase.cpp"), 4);
}

TEST_F(PrimitiveCreatorBaseTest, HandleIndexIsTakenOnlyWhenValidHere)
{
    ProbeCreator source(10);
    source.SetHandleIndex(7);
    ASSERT_EQ(source.GetHandleIndex(), 7);

    ProbeCreator target(6);
    target.SetHandleIndex(2);
    target.CopyValues(&source);
    EXPECT_EQ(target.GetHandleIndex(), 2);
    target.CopyValues(nullptr);
    EXPECT_EQ(target.GetHandleIndex(), 2);
    source.SetHandleIndex(5);
    target.CopyValues(&source);
    EXPECT_EQ(target.GetHandleIndex(), 5);

    for (int index : {-1, 6, 100})
    {
        target.SetHandleIndex(index);
        EXPECT_EQ(target.GetHandleIndex(), 5) << index;
    }
}

TEST_F(PrimitiveCreatorBaseTest, BaseKeysRoundTripAndMissingKeysFallBack)
{
    ProbeCreator creator(4);
    creator.SetOrientation(PRIMITIVE_LYING);
    creator.SetHandleIndex(3);
    ZRPropertyColl coll("ZRPrimitiveObject");
    creator.LocalSave(coll);
    int value = -1;
    EXPECT_TRUE(coll.Get("Orientation", value));
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(coll.Get("HandleIndex", value));
    EXPECT_EQ(value, 3);

    ProbeCreator read(4);
    read.LocalRead(coll, 0);
    EXPECT_EQ(read.GetOrientation(), PRIMITIVE_LYING);
    EXPECT_EQ(read.GetHandleIndex(), 3);

    // Without the keys: standing, and the handle index stays.
    read.LocalRead(ZRPropertyColl("Empty"), 0);
    EXPECT_EQ(read.GetOrientation(), PRIMITIVE_STANDING);
    EXPECT_EQ(read.GetHandleIndex(), 3);
}

TEST_F(PrimitiveCreatorBaseTest, EntityHoldsTheBodyBelowTheEntityLayerAtTheOrigin)
{
    auto* body = new ZRGeoBody(model->GeoLayer());
    ZRGeoEntity* entity = ProbeCreator::CreateEntityFromGeoBody(model.get(), body);
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->RefGeo(), body);
    EXPECT_EQ(entity->ParentEnt(), model->EntLayer());
    ExpectPoint(entity->GetLocation(), 0, 0, 0);
    EXPECT_EQ(ProbeCreator::CreateEntityFromGeoBody(nullptr, body), nullptr);

    // The handles in use go to the entity in order; points beyond the count stay behind.
    ProbeCreator creator(5);
    creator.ClearHandles();
    creator.InsertHandle(ZRPoint3D(1, 2, 3));
    creator.InsertHandle(ZRPoint3D(4, 5, 6));
    creator.AddHandlesToEntity(entity);
    ASSERT_NE(entity->GetHandleCollection(), nullptr);
    EXPECT_EQ(entity->GetHandleCollection()->HandleCount(), 2);
    ExpectPoint(entity->GetHandle(0), 1, 2, 3);
    ExpectPoint(entity->GetHandle(1), 4, 5, 6);
}

} // namespace
