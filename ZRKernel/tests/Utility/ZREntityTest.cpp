// Scope: entity construction, tree linking through Insert/Remove, dirty propagation,
// reference counting, flags, and the run-time classes of the object base.
#include "AfxClassRegistry.h"
#include "ZREntity.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace
{
// A node that keeps its children, as the scene's containers do.
class TestNode : public ZREntity
{
public:
    using ZREntity::ZREntity;
    bool Insert(ZREntity* child, ZREntity*, bool) override
    {
        children.push_back(child);
        return true;
    }
    bool Remove(ZREntity* child, bool) override
    {
        std::erase(children, child);
        return true;
    }
    std::vector<ZREntity*> children;
};
} // namespace

TEST(ZREntity, NewEntityIsDirtyWithCurrentVersion)
{
    ZREntity e;
    EXPECT_EQ(81, e.Version());
    EXPECT_EQ(0, e.RefCount());
    EXPECT_TRUE(e.IsDirty());
    EXPECT_FALSE(e.Flag(0));
    EXPECT_FALSE(e.IsSaveGeoEntity());
    EXPECT_EQ(std::bitset<32>(0x2), e.Flags());
    EXPECT_EQ(nullptr, e.ParentEnt());
    EXPECT_EQ(nullptr, e.Next());
    EXPECT_EQ(nullptr, e.Prev());
}

TEST(ZREntity, ChildJoinsAndLeavesItsParent)
{
    TestNode parent;
    {
        ZREntity child(&parent);
        EXPECT_EQ(&parent, child.ParentEnt());
        ASSERT_EQ(1u, parent.children.size());
        EXPECT_EQ(&child, parent.children[0]);
    }
    EXPECT_TRUE(parent.children.empty());
}

TEST(ZREntity, CopyTakesVersionAndFlagsAndMarksParentsDirty)
{
    TestNode root;
    TestNode parent(&root);
    ZREntity original;
    original.SetFlag(5, true);
    original.SetDirty(false);
    original.AddRef();
    root.SetDirty(false);
    parent.SetDirty(false);

    ZREntity copy(&parent, &original);
    EXPECT_TRUE(copy.Flag(5));
    EXPECT_TRUE(copy.IsDirty());
    EXPECT_EQ(0, copy.RefCount());
    EXPECT_EQ(81, copy.Version());
    EXPECT_TRUE(parent.IsDirty());
    EXPECT_TRUE(root.IsDirty());
    EXPECT_EQ(&copy, parent.children.back());
}

TEST(ZREntity, DirtyClimbsUpToTheFirstDirtyAncestor)
{
    TestNode top;
    TestNode grandparent(&top);
    TestNode parent(&grandparent);
    TestNode child(&parent);
    grandparent.SetDirty(true);
    top.SetDirty(false);
    parent.SetDirty(false);
    child.SetDirty(false);

    child.SetDirty(true);
    EXPECT_TRUE(parent.IsDirty());
    // The grandparent was already dirty, so the mark stopped there.
    EXPECT_FALSE(top.IsDirty());

    child.SetDirty(false);
    EXPECT_FALSE(child.IsDirty());
    EXPECT_TRUE(parent.IsDirty());
}

TEST(ZREntity, ReleaseToZeroDoesNotDelete)
{
    auto e = std::make_unique<ZREntity>();
    EXPECT_EQ(1, e->AddRef());
    EXPECT_EQ(2, e->AddRef());
    EXPECT_EQ(1, e->Release());
    EXPECT_EQ(0, e->Release());
    EXPECT_EQ(-1, e->Release());
    EXPECT_EQ(-1, e->RefCount());
}

TEST(ZREntity, FlagsOutsideTheWordThrowAndChangeNothing)
{
    ZREntity e;
    e.SetFlag(31, true);
    EXPECT_TRUE(e.Flag(31));
    e.SetSaveGeoEntity(true);
    EXPECT_TRUE(e.Flag(2));
    const std::bitset<32> before = e.Flags();
    for (unsigned short n : {32, 33, 0xFFFF})
    {
        EXPECT_THROW(e.Flag(n), std::out_of_range);
        try
        {
            e.SetFlag(n, true);
            ADD_FAILURE() << n;
        }
        catch (const std::out_of_range& error)
        {
            EXPECT_STREQ("invalid bitset<N> position", error.what());
        }
    }
    EXPECT_EQ(before, e.Flags());
}

TEST(ZREntity, SizeCountsTheEntityItself)
{
    ZREntity e;
    EXPECT_EQ(int(sizeof(ZREntity)), e.GetSize());
}

TEST(ZREntity, KernelClassesAreCreatableByNameFromTheirLibrary)
{
    for (const char* name : {"ZRBaseObject", "ZREntity"})
    {
        CRuntimeClass* cls = CRuntimeClass::FromName(name);
        ASSERT_NE(nullptr, cls) << name;
        EXPECT_EQ(VERSIONABLE_SCHEMA | 1, cls->m_wSchema) << name;
        std::unique_ptr<CObject> object(cls->CreateObject());
        ASSERT_NE(nullptr, object) << name;
        EXPECT_EQ(cls, object->GetRuntimeClass()) << name;
        EXPECT_EQ(GetModuleHandle("ZRKernel.dll"), zr::ModuleFromAddress(cls)) << name;
    }
    EXPECT_EQ(RUNTIME_CLASS(ZRBaseObject), RUNTIME_CLASS(ZREntity)->m_pBaseClass);
    ZREntity e;
    EXPECT_TRUE(e.IsKindOf(RUNTIME_CLASS(ZRBaseObject)));
}
