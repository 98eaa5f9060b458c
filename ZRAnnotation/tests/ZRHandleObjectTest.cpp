// Scope: the handle object: its default name and flag, copying, the stored collection,
// mirroring (also refused), the command answers, the icon and its two display nodes.
#include "FakeSceneDocument.h"

#include "GdiBitmaps.h"
#include "ZRColor.h"
#include "ZRDispListMap.h"
#include "ZRDisplayInterface.h"
#include "ZREditInfo.h"
#include "ZRGeoEntity.h"
#include "ZRGroupNode.h"
#include "ZRHandleNode.h"
#include "ZRHandleObject.h"
#include "ZRLayer.h"
#include "ZRModel.h"
#include "ZRModmat.h"
#include "ZRNodeList.h"
#include "ZRPlane.h"
#include "ZRPropertyColl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

namespace
{
using zranno::test::SceneTest;

// A handle whose edits are refused, as an owner that locks its handles would answer; its
// copies are of the same kind.
class RefusingHandle : public ZRHandleObject
{
public:
    using ZRHandleObject::ZRHandleObject;
    using ZRHandleObject::Duplicate;
    ZREntity* Duplicate(ZREntity* parent, bool copy) const override
    {
        return copy ? new RefusingHandle(parent ? parent : ParentEnt(), this)
                    : new RefusingHandle(parent ? parent : ParentEnt());
    }
    bool PreEdit(ZREditInfo&, bool) override { return false; }
};

class HandleObjectTest : public SceneTest
{
protected:
    ZRModel* Model() { return Doc().model.get(); }
    ZRHandleObject* NewHandle(const ZRPoint3D& at)
    {
        auto* handle = new ZRHandleObject(Model(), nullptr, nullptr, "Corner");
        handle->SetLocation(at, true);
        return handle;
    }
    std::vector<ZRHandleNode*> Nodes(ZRHandleObject* handle)
    {
        std::vector<ZRHandleNode*> nodes;
        for (ZRBaseNode* node : *handle->DisplayNode())
            nodes.push_back(dynamic_cast<ZRHandleNode*>(node));
        return nodes;
    }
    static bool LayerHolds(ZRDisplayInterface& display, const char* layer, ZRBaseNode* node)
    {
        ZRNodeList* list = display.GetLayer(layer);
        return list && std::find(list->begin(), list->end(), node) != list->end();
    }
};

TEST_F(HandleObjectTest, NewHandleTakesTheDefaultNameAndClassAndIsNoDefaultHandle)
{
    const ZRString defaultName = ZRHandleObject::DefaultName();
    ASSERT_FALSE(defaultName.IsEmpty());
    ZRHandleObject* handle = NewHandle(ZRPoint3D(1, 2, 3));
    EXPECT_EQ(handle->GetName(), defaultName);
    EXPECT_EQ(handle->Geo()->DllName(), ZRString("ZRAnnotation.dll"));
    EXPECT_EQ(handle->Geo()->ClassName(), ZRString("ZRHandleObject"));
    EXPECT_FALSE(handle->IsDefHandle());

    std::string lower(static_cast<const char*>(defaultName));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    ASSERT_NE(lower, std::string(static_cast<const char*>(defaultName)));
    const struct
    {
        ZRString name;
        bool expected;
    } cases[] = {{defaultName, true},
                 {ZRString(""), true},
                 {ZRString(lower.c_str()), false},
                 {ZRString("Corner"), false},
                 {defaultName + ZRString(" "), false}};
    for (const auto& c : cases)
    {
        handle->SetName(c.name);
        EXPECT_EQ(handle->HasDefaultName(), c.expected) << static_cast<const char*>(c.name);
    }

    // InteractiveCreate names the handle again and leaves the placing to the caller.
    EXPECT_EQ(handle->InteractiveCreate(Model(), 0), 2);
    EXPECT_EQ(handle->GetName(), defaultName);
}

TEST_F(HandleObjectTest, CopiesAndReadBackHandlesLoseTheDefaultFlag)
{
    ZRHandleObject* handle = NewHandle(ZRPoint3D(4, 5, 6));
    handle->SetName("Corner");
    handle->SetDefHandle(true);

    std::unique_ptr<ZREntity> copied(handle->Duplicate(nullptr, true));
    auto* copy = dynamic_cast<ZRHandleObject*>(copied.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->ParentEnt(), handle->ParentEnt());
    EXPECT_EQ(copy->GetName(), ZRString("Corner"));
    EXPECT_EQ(copy->GetLocation(), ZRPoint3D(4, 5, 6));
    EXPECT_FALSE(copy->IsDefHandle());
    std::unique_ptr<ZREntity> fresh(handle->Duplicate(nullptr, false));
    ASSERT_NE(dynamic_cast<ZRHandleObject*>(fresh.get()), nullptr);
    EXPECT_FALSE(static_cast<ZRHandleObject*>(fresh.get())->IsDefHandle());

    // Saving adds only the class's collection with its version; reading it back keeps the
    // name and place but not the flag.
    const size_t before = handle->Geo()->GetPropCollectionList().size();
    handle->SaveProperties();
    ZRPropertyColl* coll = handle->Geo()->FindPropCollection("ZRHandleObject");
    ASSERT_NE(coll, nullptr);
    EXPECT_EQ(coll->Count(), 1);
    int version = -1;
    EXPECT_TRUE(coll->Get("ObjectVersion", version));
    EXPECT_EQ(version, 0);
    EXPECT_LE(handle->Geo()->GetPropCollectionList().size(), before + 1);

    std::unique_ptr<CObject> made(RUNTIME_CLASS(ZRHandleObject)->CreateObject());
    auto* loaded = static_cast<ZRHandleObject*>(made.get());
    loaded->SetZRGeo(static_cast<ZRGeoEntity*>(handle->Geo()->Duplicate(nullptr, true)));
    loaded->ReadProperties();
    EXPECT_EQ(loaded->GetName(), ZRString("Corner"));
    EXPECT_FALSE(loaded->IsDefHandle());
}

TEST_F(HandleObjectTest, MirrorReflectsTheLocationInPlaceOrOnACopy)
{
    ZRHandleObject* handle = NewHandle(ZRPoint3D(10, 0, 0));
    const ZRPlane yz(1, 0, 0, 0);
    EXPECT_EQ(handle->Mirror(yz, false, nullptr, false), handle);
    EXPECT_EQ(handle->GetLocation(), ZRPoint3D(-10, 0, 0));

    // A plane that does not pass through the origin: x = 5 takes -10 to 20.
    ZRObject* copy = handle->Mirror(ZRPlane(-1, 0, 0, 5), true, nullptr, false);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, handle);
    EXPECT_NEAR(copy->GetLocation().x, 20.0, 1e-12);
    EXPECT_EQ(handle->GetLocation(), ZRPoint3D(-10, 0, 0));
    EXPECT_NE(copy->Geo(), handle->Geo());
    EXPECT_NE(dynamic_cast<ZRHandleObject*>(copy), nullptr);
}

TEST_F(HandleObjectTest, RefusedMirrorLeavesNoCopyAndMovesNothing)
{
    ZRLayer* layer = new ZRLayer(Model(), "Handles");
    Model()->AddLayer(layer, "Handles", false);
    auto* handle = new RefusingHandle(Model(), layer, nullptr, "Corner");
    handle->SetLocation(ZRPoint3D(10, 0, 0), true);
    ASSERT_EQ(layer->CountObj(), 1u);

    EXPECT_EQ(handle->Mirror(ZRPlane(1, 0, 0, 0), true, nullptr, false), nullptr);
    EXPECT_EQ(layer->CountObj(), 1u);
    EXPECT_EQ(handle->Mirror(ZRPlane(1, 0, 0, 0), false, nullptr, false), nullptr);
    EXPECT_EQ(handle->GetLocation(), ZRPoint3D(10, 0, 0));
}

TEST_F(HandleObjectTest, MenuStatusRefusesTheCommandsThatDoNotSuitAPoint)
{
    ZRHandleObject* handle = NewHandle(ZRPoint3D());
    for (unsigned command = 32815; command <= 32842; ++command)
    {
        const bool refused = (command >= 32820 && command <= 32823) || command == 32827 ||
                             command == 32829 || command == 32830 ||
                             (command >= 32833 && command <= 32838);
        EXPECT_EQ(handle->GetMenuStatus(command), refused ? 6 : 5) << command;
    }
    EXPECT_EQ(handle->GetMenuStatus(0), 5);
}

TEST_F(HandleObjectTest, IconIsTheLibraryBitmapWithTheDefaultName)
{
    ZRHandleObject* handle = NewHandle(ZRPoint3D());
    CBitmap icon;
    ZRString text;
    bool flag = true;
    ASSERT_TRUE(handle->GetIntelligenceIcon(icon, text, flag, false));
    EXPECT_FALSE(flag);
    EXPECT_EQ(text, ZRHandleObject::DefaultName());
    BITMAP info{};
    ASSERT_NE(icon.GetBitmap(&info), 0);
    EXPECT_EQ(info.bmWidth, 16);
    EXPECT_EQ(info.bmHeight, 16);
}

TEST_F(HandleObjectTest, GenerateMakesTwoKeyedNodesInTheDefaultAndHandleLayers)
{
    ZRDisplayInterface& display = *Model()->DisplayInterface();
    ZRHandleObject* handle = NewHandle(ZRPoint3D(1, 2, 3));
    ZRModmat shift;
    shift.Translate(ZRPoint3D(100, 0, 0), false);
    handle->Generate(display, nullptr, shift, 0.0, false);
    handle->Generate(display, nullptr, shift, 0.0, false);

    std::vector<ZRHandleNode*> nodes = Nodes(handle);
    ASSERT_EQ(nodes.size(), 2u);
    ASSERT_NE(nodes[0], nullptr);
    ASSERT_NE(nodes[1], nullptr);
    EXPECT_TRUE(LayerHolds(display, ZRDispListMap::DEFLAYER_NAME, nodes[0]));
    EXPECT_TRUE(LayerHolds(display, ZRDispListMap::HANDLELAYER_NAME, nodes[1]));
    for (ZRHandleNode* node : nodes)
    {
        EXPECT_EQ(node->Key(), handle->DisplayKey());
        ASSERT_EQ(node->GetNoVerts(), 1u);
        EXPECT_EQ(*node->GetVert(0), ZRPoint3D(101, 2, 3));
    }
    const ZRCube box = nodes[0]->Extents();
    EXPECT_NEAR(box.min.x, 101.0, 1e-9);
    EXPECT_LT(box.min.x, 101.0);
    EXPECT_GT(box.max.x, 101.0);
    EXPECT_EQ(handle->Extents(true).min, box.min);
    EXPECT_EQ(nodes[0]->GetColor(), ZRColorValues::m_HandleObject);

    // The flag colours the group's nodes; a new display of a default handle keeps the colour.
    handle->SetDefHandle(true);
    EXPECT_EQ(nodes[0]->GetColor(), ZRColorValues::m_InsertHandle_deprecated);
    handle->SetDefHandle(false);
    EXPECT_EQ(nodes[0]->GetColor(), ZRColorValues::m_Handle);
    handle->SetDefHandle(true);
    handle->Generate(display, nullptr, ZRModmat(), 0.0, false);
    EXPECT_EQ(Nodes(handle)[0]->GetColor(), ZRColorValues::m_InsertHandle_deprecated);

    // CalcExtents gives the location's own box.
    const ZRCube& own = handle->CalcExtents();
    EXPECT_EQ(own.min, ZRPoint3D(1, 2, 3));
    EXPECT_EQ(own.max, ZRPoint3D(1, 2, 3));
}
} // namespace
