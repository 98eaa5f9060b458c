// The edit protocol of scene objects: what PreEdit records and copies, how announcements
// reach every child, compatibility of old placements, replacement through DoReplace and the
// conversion into plain objects.
#include "ModelTestSupport.h"

#include "ZRLayer.h"
#include "ZRUndoManager.h"

#include <gtest/gtest.h>

#include <utility>

using zr::test::ModelTest;
using zr::test::RecordingDocumentHook;

namespace
{
// An object of a plug-in class whose hooks a test sets.
class HookObject : public ZRObject
{
public:
    HookObject(ZRModel* model, ZRObject* parent, const char* name)
        : ZRObject(model, parent, nullptr, name, true)
    {
    }
    ~HookObject() override
    {
        if (deleted)
            *deleted = true;
    }
    bool PreNotifyChild(ZREditInfo& info, ZRObject* from) override
    {
        ++childCalls;
        const bool own = ZRObject::PreNotifyChild(info, from);
        return own && !refuse;
    }
    ZRObject* DoReplace(ZRObject* replaced, bool& keepPlacement) override
    {
        ZRObject::DoReplace(replaced, keepPlacement);
        return substitute ? substitute : this;
    }

    bool refuse = false;
    int childCalls = 0;
    ZRObject* substitute = nullptr;
    bool* deleted = nullptr;
};

class ZRObjectProtocolTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        model->UndoManager()->Enable(true);
    }
};
} // namespace

TEST_F(ZRObjectProtocolTest, PreEditRecordsTheRootOnceAsChanged)
{
    ZRObject* root = Group("Root");
    ZRObject* first = Box("First", ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1), root);
    ZRObject* second = Box("Second", ZRPoint3D(2, 0, 0), ZRPoint3D(3, 1, 1), root);
    RecordingDocumentHook document;
    ZRUndoManager* undo = model->UndoManager();
    undo->AddUndoState("ZROperationMove", nullptr);
    ZREditInfo removed(1, ZRUNDO_REMOVED);
    EXPECT_TRUE(first->PreEdit(removed, true));
    EXPECT_TRUE(second->PreEdit(removed, true));
    EXPECT_EQ(document.modifiedMarks, 2);
    ASSERT_TRUE(undo->CloseUndoState());
    // One change of the root: a child's removal counts as a change of its root.
    ASSERT_EQ(document.notices.size(), 1u);
    EXPECT_EQ(document.notices[0], std::make_pair(root, 1));
}

TEST_F(ZRObjectProtocolTest, PreEditWithoutRecordStillCopiesTheWayDown)
{
    ZRObject* root = Group("Root");
    Box("Child", ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1), root);
    auto* copy = static_cast<ZRObject*>(root->Duplicate(nullptr, true));
    ZRObject* child = copy->FirstChild();
    ASSERT_EQ(child->Geo(), root->FirstChild()->Geo());
    ZRUndoManager* undo = model->UndoManager();
    undo->AddUndoState("ZROperationMove", nullptr);
    ZREditInfo changed(1, ZRUNDO_CHANGED);
    EXPECT_TRUE(child->PreEdit(changed, false));
    EXPECT_NE(child->Geo(), root->FirstChild()->Geo());
    EXPECT_NE(copy->Geo(), root->Geo());
    EXPECT_FALSE(undo->CloseUndoState());
}

TEST_F(ZRObjectProtocolTest, PreNotifyChildAsksEveryChildAfterARefusal)
{
    ZRObject* root = Group("Root");
    auto* refusing = new HookObject(model.get(), root, "Refusing");
    auto* after = new HookObject(model.get(), root, "After");
    refusing->refuse = true;
    ZREditInfo info(1, ZRUNDO_CHANGED);
    EXPECT_FALSE(root->PreNotifyChild(info, nullptr));
    EXPECT_EQ(refusing->childCalls, 1);
    EXPECT_EQ(after->childCalls, 1);
}

TEST_F(ZRObjectProtocolTest, OldFilesLoseTheScalesOfTheirPlacements)
{
    for (unsigned version : {4u, 5u})
    {
        ZRObject* root = Group("Root");
        ZRObject* child = Box("Child", ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1), root);
        ZRModmat scale;
        scale.Scale(2, 1, 1, false);
        root->SetTransform(scale, false);
        child->SetTransform(scale, false);
        root->Update(true);
        const ZRCube before = child->Extents();
        root->MakeCompatible(version);
        EXPECT_EQ(root->HasLocalScales(), version >= 5) << version;
        root->Update(true);
        EXPECT_NEAR(child->Extents().max.x, before.max.x, 1e-9) << version;
    }
}

TEST_F(ZRObjectProtocolTest, ReplaceTakesTheObjectDoReplaceGivesAndDeletesTheReplacing)
{
    ZRObject* root = Group("Root");
    ZRObject* old = Box("Old", ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1), root);
    ZRObject* next = Box("Next", ZRPoint3D(5, 0, 0), ZRPoint3D(6, 1, 1), root);
    bool replacingGone = false;
    auto* replacing = new HookObject(model.get(), nullptr, "Replacing");
    replacing->deleted = &replacingGone;
    ZRObject* third = Box("Third", ZRPoint3D(0, 0, 0), ZRPoint3D(2, 2, 2));
    replacing->substitute = third;
    ZRObject* other = replacing;
    ASSERT_TRUE(ZRObject::Replace(old, other));
    EXPECT_TRUE(replacingGone);
    EXPECT_EQ(other, third);
    EXPECT_EQ(third->Parent(), root);
    EXPECT_EQ(third->NextObj(), next);
    EXPECT_EQ(root->CountChild(), 2u);
    EXPECT_EQ(root->FirstChild(), third);
    EXPECT_EQ(third->GetName(), ZRString("Third"));
}

TEST_F(ZRObjectProtocolTest, MakeDumbDropsOnlyTheDirectVirtualChildren)
{
    ZRObject* root = Group("Root");
    ZRObject* inner = Group("Inner", root);
    ZRObject* deep = Box("Deep", ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1), inner);
    deep->Geo()->SetVirtual(true);
    Box("Shown", ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1), root);
    ZRObject* hidden = Box("Hidden", ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1), root);
    hidden->Geo()->SetVirtual(true);
    root->Geo()->SetClassName(ZRString("Cabinet"));
    root->Geo()->AddPropCollection(ZRString("Cabinet"))->Add("ObjectVersion", 3);
    ZRObject* plain = ZRObject::MakeDumb(root, false, true);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Geo()->ClassName(), ZRString("ZRObject"));
    EXPECT_EQ(plain->Geo()->FindPropCollection(ZRString("Cabinet")), nullptr);
    ASSERT_EQ(plain->CountChild(), 2u);
    EXPECT_EQ(plain->FirstChild()->GetName(), ZRString("Inner"));
    EXPECT_EQ(plain->FirstChild()->CountChild(), 1u);
    EXPECT_TRUE(plain->IsRoot());
}

TEST_F(ZRObjectProtocolTest, CopyToModelKeepsGeometrySharedWithinOneCopy)
{
    ZRObject* group = Group("Pair");
    ZRObject* left = Box("Left", ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1), group);
    ZRObject* right = Leaf("Right", group);
    *right->Geo() = left->Geo()->RefGeo();
    right->Translate(3, 0, 0, false, 0, nullptr, true);
    group->Update(true);
    ZRModel target;
    target.Initialize(nullptr);
    ZRObject* copy = group->CopyToModel(&target, false);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Model(), &target);
    EXPECT_EQ(target.CurrentLayer()->FirstObj(), copy);
    ASSERT_EQ(copy->CountChild(), 2u);
    ZRGeoBase* body = copy->FirstChild()->Geo()->RefGeo();
    EXPECT_EQ(copy->FirstChild()->NextObj()->Geo()->RefGeo(), body);
    EXPECT_NE(body, left->Geo()->RefGeo());
    EXPECT_EQ(body->Model(), &target);
    EXPECT_NEAR(copy->Extents().max.x, 4.0, 1e-9);
    // A second copy has geometry of its own.
    ZRObject* again = group->CopyToModel(&target, true);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->FirstChild()->Geo()->RefGeo(), body);
}
