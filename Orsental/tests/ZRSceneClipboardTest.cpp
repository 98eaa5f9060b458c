// The scene clipboard: pastes into the source scene step along x, pastes elsewhere keep the
// place, children keep their world placement, and the content outlives its source scene.
#include "ZRSceneClipboard.h"

#include "Solid/ZRGeoBody.h"
#include "TestRegistryStore.h"
#include "ZRCube.h"
#include "ZRGeoEntity.h"
#include "ZRGeoGroup.h"
#include "ZRModel.h"
#include "ZRModmat.h"
#include "ZRObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
constexpr uint64_t kSource = 1;
constexpr uint64_t kOther = 2;

class ZRSceneClipboardTest : public zr::test::RegistryStoreTest
{
protected:
    void SetUp() override
    {
        RegistryStoreTest::SetUp();
        source = NewModel();
        other = NewModel();
    }
    void TearDown() override
    {
        source.reset();
        other.reset();
        RegistryStoreTest::TearDown();
    }

    static std::unique_ptr<ZRModel> NewModel()
    {
        auto model = std::make_unique<ZRModel>();
        model->Initialize(nullptr);
        return model;
    }
    // A box of 120 x 60 x 80 at `at`, under `parent` when given.
    static ZRObject* Box(ZRModel& model, const ZRPoint3D& at, ZRObject* parent = nullptr)
    {
        auto* object = new ZRObject(&model, parent, nullptr, "Box", true);
        auto* body = new ZRGeoBody(model.GeoLayer());
        body->BuildSolid(ZRCube(ZRPoint3D(0, 0, 0), ZRPoint3D(120, 60, 80)));
        body->Update();
        *object->Geo() = body;
        ZRModmat m;
        m.Translate(at, false);
        object->SetTransform(m, true);
        object->Update(true);
        if (ZRObject* root = object->Root(); root != object)
            root->Update(true);
        return object;
    }
    static void ExpectAt(const ZRObject* object, const ZRPoint3D& min)
    {
        ASSERT_NE(object, nullptr);
        const ZRCube& box = object->Extents();
        EXPECT_NEAR(box.min.x, min.x, 1e-9);
        EXPECT_NEAR(box.min.y, min.y, 1e-9);
        EXPECT_NEAR(box.min.z, min.z, 1e-9);
        EXPECT_NEAR(box.SizeX(), 120.0, 1e-9);
    }

    std::unique_ptr<ZRModel> source;
    std::unique_ptr<ZRModel> other;
};

TEST_F(ZRSceneClipboardTest, PastesIntoTheSourceStepAlongXAndElsewhereKeepThePlace)
{
    ZRSceneClipboard clipboard;
    EXPECT_FALSE(clipboard.HasObjects());
    ZRObject* original = Box(*source, ZRPoint3D(10, 20, 0));
    clipboard.Copy({original}, kSource);
    EXPECT_TRUE(clipboard.HasObjects());

    auto pasted = clipboard.Paste(*other, kOther);
    ASSERT_EQ(pasted.size(), 1u);
    ExpectAt(pasted[0], ZRPoint3D(10, 20, 0));
    EXPECT_EQ(pasted[0]->Model(), other.get());

    auto first = clipboard.Paste(*source, kSource);
    auto second = clipboard.Paste(*source, kSource);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    ExpectAt(first[0], ZRPoint3D(130, 20, 0));
    ExpectAt(second[0], ZRPoint3D(250, 20, 0));
    ExpectAt(original, ZRPoint3D(10, 20, 0));
}

TEST_F(ZRSceneClipboardTest, ChildrenKeepTheirWorldPlaceAndACopyReplacesTheContent)
{
    ZRObject* group = new ZRObject(source.get(), nullptr, nullptr, "Group", true);
    *group->Geo() = new ZRGeoGroup(source->GeoLayer());
    ZRModmat moved;
    moved.Translate(ZRPoint3D(0, 0, 300), false);
    group->SetTransform(moved, true);
    ZRObject* child = Box(*source, ZRPoint3D(5, 0, 0), group);
    ExpectAt(child, ZRPoint3D(5, 0, 300));

    ZRSceneClipboard clipboard;
    clipboard.Copy({Box(*source, ZRPoint3D(0, 0, 0))}, kSource);
    clipboard.Copy({child}, kSource);
    auto pasted = clipboard.Paste(*other, kOther);
    ASSERT_EQ(pasted.size(), 1u);
    ExpectAt(pasted[0], ZRPoint3D(5, 0, 300));
}

TEST_F(ZRSceneClipboardTest, TheContentOutlivesItsSourceScene)
{
    ZRSceneClipboard clipboard;
    clipboard.Copy({Box(*source, ZRPoint3D(0, 0, 0))}, kSource);
    source.reset();

    auto pasted = clipboard.Paste(*other, kOther);
    ASSERT_EQ(pasted.size(), 1u);
    ExpectAt(pasted[0], ZRPoint3D(0, 0, 0));
    // A scene opened later under another id is not taken for the closed source.
    auto again = clipboard.Paste(*other, 3);
    ASSERT_EQ(again.size(), 1u);
    ExpectAt(again[0], ZRPoint3D(0, 0, 0));
    EXPECT_TRUE(clipboard.HasObjects());
}
} // namespace
