// The selection list: nodes of objects, edges and faces, matching against the object tree,
// merging picks, lists sharing their nodes, and the whole-selection operations (deletion with
// whole groups and refusals, command permission, conversion into plain objects, the object
// drawn on top).
#include "ModelTestSupport.h"

#include "ZRBaseEdge.h"
#include "ZREdgeSelectNode.h"
#include "ZRLayer.h"
#include "ZRMessage.h"
#include "ZRSelectList.h"
#include "ZRSelectNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using zr::test::ModelTest;

namespace
{
// An object that refuses deletion (PreEdit) or a command (GetMenuStatus 6).
class Stubborn : public ZRObject
{
public:
    Stubborn(ZRModel* model, ZRObject* parent, const char* name)
        : ZRObject(model, parent, nullptr, name, true)
    {
    }
    bool PreEdit(ZREditInfo& info, bool record) override
    {
        return !refuseEdit && ZRObject::PreEdit(info, record);
    }
    ZRObjectAction GetMenuStatus(unsigned command) override
    {
        return command == refusedCommand ? ZRObjectAction(6) : ZRObject::GetMenuStatus(command);
    }
    bool refuseEdit = false;
    unsigned refusedCommand = 0;
};

class CountingNotifier : public ZRSelectionChangeNotifier
{
public:
    void NotifySelectionChanged() override { ++count; }
    int count = 0;
};

class CountingMessages : public zr::MessageService
{
public:
    zr::MessageAnswer Show(const zr::MessageRequest&) override
    {
        ++shown;
        return zr::MessageAnswer{};
    }
    int shown = 0;
};

class ZRSelectListTest : public ModelTest
{
};
} // namespace

TEST_F(ZRSelectListTest, AnObjectInsertedTwiceCountsTwiceAndRemoveTakesTheFirst)
{
    ZRObject* object = Leaf("Object");
    ZRSelectList list;
    CountingNotifier notifier;
    list.SetSelectionChangedNotifier(&notifier);
    list.Insert(object);
    list.Insert(object);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(notifier.count, 4);
    ZRSelectNode* second = *(++list.EnumNodes());
    list.Remove(object, true);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(*list.EnumNodes(), second);
    list.Remove(Leaf("Elsewhere"), true);
    EXPECT_EQ(notifier.count, 5);
}

TEST_F(ZRSelectListTest, FindMatchLetsTheFirstNodeDecide)
{
    ZRObject* x = Group("X");
    ZRObject* inner = Group("Inner", x);
    ZRObject* below = Leaf("Below", inner);
    ZRObject* apart = Leaf("Apart");
    ZRSelectList list;
    list.Insert(below);
    list.Insert(x);
    ZRObject* out = nullptr;
    EXPECT_EQ(list.FindMatch(x, &out), 2);
    EXPECT_EQ(out, below);
    EXPECT_EQ(list.FindMatch(below, &out), 1);
    EXPECT_EQ(out, below);
    EXPECT_EQ(list.FindMatch(apart, &out), 0);
    EXPECT_EQ(out, nullptr);
    ZRSelectList upper;
    upper.Insert(inner);
    EXPECT_EQ(upper.FindMatch(below, &out), 3);
    EXPECT_EQ(out, inner);
    // Two positions at nodes of the same object compare equal.
    list.Insert(below);
    ZRSelectList::ObjectIterator a = list.EnumObjects();
    ZRSelectList::ObjectIterator b = list.EnumObjects();
    ++b;
    ++b;
    EXPECT_TRUE(a == b);
    ++b;
    EXPECT_EQ(*b, nullptr);
    ++b;
    EXPECT_EQ(*b, below);
}

TEST_F(ZRSelectListTest, DeleteListTakesWholeGroupsAndSparesRefusingObjects)
{
    ZRObject* group = Group("Group");
    ZRObject* first = Leaf("First", group);
    ZRObject* second = Leaf("Second", group);
    Leaf("Helper", group)->Geo()->SetVirtual(true);
    auto* stubborn = new Stubborn(model.get(), nullptr, "Stubborn");
    stubborn->refuseEdit = true;
    ZRSelectList& list = model->SelectList();
    list.Insert(first);
    list.Insert(stubborn);
    list.Insert(second);
    list.DeleteList(ZROperations(1));
    EXPECT_TRUE(list.empty());
    ZRLayer* layer = model->CurrentLayer();
    EXPECT_EQ(layer->FindObj(ZRString("Group")), nullptr);
    EXPECT_EQ(layer->FindObj(ZRString("Stubborn")), stubborn);
}

TEST_F(ZRSelectListTest, AnObjectAndItsOwnChildAreDeletedOnce)
{
    ZRObject* group = Group("Group");
    ZRObject* child = Leaf("Child", group);
    Leaf("Sibling", group);
    ZRSelectList& list = model->SelectList();
    list.Insert(child);
    list.Insert(group);
    list.Insert(group);
    list.DeleteList(ZROperations(1));
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(model->CurrentLayer()->FirstObj(), nullptr);
}

TEST_F(ZRSelectListTest, CommandIsRefusedWhenADescendantRefusesIt)
{
    ZRObject* group = Group("Group");
    ZRObject* inner = Group("Inner", group);
    auto* deep = new Stubborn(model.get(), inner, "Deep");
    deep->refusedCommand = 77;
    ZRSelectList list;
    list.Insert(group);
    EXPECT_FALSE(list.IsOperationEnabled(77));
    EXPECT_TRUE(list.IsOperationEnabled(78));
    EXPECT_TRUE(ZRSelectList().IsOperationEnabled(77));
}

TEST_F(ZRSelectListTest, MergingTogglesObjectsAndEdgesWithoutLeavingNodesBehind)
{
    ZRObject* a = Leaf("A");
    ZRObject* b = Leaf("B");
    ZRBaseEdge e1;
    ZRBaseEdge e2;
    ZRSelectList list;
    list.Insert(a);
    auto* edges = new ZREdgeSelectNode(b, &e1);
    edges->Insert(&e2);
    list.Append(edges);
    {
        ZRSelectList pick;
        pick.Insert(a);
        pick.Append(new ZREdgeSelectNode(b, &e1));
        list.Insert(pick, true);
    }
    // A picked again is deselected; e1 leaves b's edges, e2 stays.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_TRUE(edges->Find(&e2));
    EXPECT_FALSE(edges->Find(&e1));
    {
        ZRSelectList pick;
        pick.Append(new ZREdgeSelectNode(b, &e2));
        list.Insert(pick, true);
    }
    EXPECT_TRUE(list.empty());
}

TEST_F(ZRSelectListTest, CopiesShareNodesAndTheLastListDeletesThem)
{
    ZRObject* a = Leaf("A");
    auto copy = std::make_unique<ZRSelectList>();
    {
        ZRSelectList original;
        original.Insert(a);
        *copy = original;
        ZRSelectList second(original);
        EXPECT_EQ(*second.EnumNodes(), *original.EnumNodes());
    }
    // The node lives on in the list that still holds it.
    ASSERT_EQ(copy->size(), 1u);
    EXPECT_EQ(*copy->EnumObjects(), a);
    ZRSelectList taken(*copy);
    copy->Clear(false);
    copy.reset();
    EXPECT_EQ(*taken.EnumObjects(), a);
}

TEST_F(ZRSelectListTest, EdgeAttributeIsTheOneBitAllEdgesShare)
{
    struct Case
    {
        std::vector<int> words;
        int flag;
    };
    const Case cases[] = {{{2, 2}, 1},  {{2, 4}, -2}, {{3}, -2},
                          {{0, 0}, -1}, {{1}, 0},     {{4, 4, 4}, 2}};
    for (const Case& c : cases)
    {
        std::vector<std::unique_ptr<ZRBaseEdge>> edges;
        ZREdgeSelectNode node(Leaf("Solid"), nullptr);
        for (int word : c.words)
        {
            edges.push_back(std::make_unique<ZRBaseEdge>());
            edges.back()->SetEdgeAttribs(word);
            node.Insert(edges.back().get());
        }
        EXPECT_EQ(int(node.AttribFlag()), c.flag);
    }
}

TEST_F(ZRSelectListTest, TopmostObjectByPolygonOffsetWinsTiesByOrder)
{
    ZRObject* low = Leaf("Low");
    ZRObject* group = Group("Group");
    ZRObject* high = Leaf("High", group);
    ZRObject* tie = Leaf("Tie");
    group->SetPolygonOffset(1.0);
    high->SetPolygonOffset(1.0);
    tie->SetPolygonOffset(2.0);
    ZRSelectList list;
    list.Insert(low);
    list.Insert(high);
    list.Insert(tie);
    list.FilterPolygonOffset();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(*list.EnumObjects(), tie);

    low->SetPolygonOffset(-1.0);
    tie->SetPolygonOffset(-2.0);
    ZRSelectList negative;
    negative.Insert(low);
    negative.Insert(tie);
    negative.FilterPolygonOffset();
    EXPECT_EQ(negative.size(), 2u);
}

TEST_F(ZRSelectListTest, MakeDumbIfReplacesTheObjectsAndShowsTheNoticeOnce)
{
    CountingMessages messages;
    zr::MessageService* previous = zr::SetMessageService(&messages);
    ZRObject* first = Leaf("First");
    ZRObject* group = Group("Group");
    Leaf("Child", group);
    ZRSelectList list;
    list.Insert(first);
    list.Insert(group);
    list.MakeDumbIf(unsigned(-1));
    zr::SetMessageService(previous);
    EXPECT_EQ(messages.shown, 1);
    ZRSelectList::ObjectIterator it = list.EnumObjects();
    ASSERT_NE(*it, nullptr);
    EXPECT_EQ((*it)->GetName(), ZRString("First"));
    EXPECT_TRUE((*it)->IsRoot());
    ++it;
    ASSERT_NE(*it, nullptr);
    EXPECT_EQ((*it)->GetName(), ZRString("Group"));
    EXPECT_EQ((*it)->CountChild(), 1u);
    EXPECT_EQ(model->CurrentLayer()->FindObj(ZRString("Group")), *it);
}
