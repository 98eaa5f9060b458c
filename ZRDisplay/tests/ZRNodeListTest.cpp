// Scope: node lists with their iterator and ownership, group nodes passing calls to their
// children, and the named display layers with their standard layers and node deletion.
#include "ZRNodeList.h"

#include "ZRDispListMap.h"
#include "ZRGroupNode.h"
#include "ZRLightNode.h"
#include "ZRPlane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

// A node that records what reaches it: deletion, calls passed on by groups and its side of a
// plane.
class Probe : public ZRBaseNode
{
public:
    explicit Probe(std::vector<std::string>* log = nullptr, const char* name = "",
                   ZRCube box = ZRCube(), int side = 1, double dist = 0.0)
        : m_pLog(log), m_strName(name), m_cBox(box), m_nSide(side), m_dDist(dist)
    {
    }
    ~Probe() override { Note("deleted"); }

    unsigned Key() const override { return 5; }
    unsigned SetKey(unsigned) override { return 5; }
    ZRCube Extents() const override { return m_cBox; }
    void Init() override { Note("init"); }
    void DrawFace(unsigned, ZRViewInfo*, ZRTransformNode*, ZREnumerator*) override { Note("face"); }
    void DrawEdge(unsigned, ZRViewInfo*, ZRTransformNode*, ZREnumerator*) override { Note("edge"); }
    void DrawPoint(unsigned, ZRViewInfo*, ZRTransformNode*, ZREnumerator*) override
    {
        Note("point");
    }
    void SetMaterial(ZRMaterial*) override { Note("material"); }
    void SetColor(const ZRColor&) override { Note("color"); }
    void FadeOutHideUnhide(ZRViewInfo*, double) override { Note("fade"); }
    int Contain(const ZRPlane&) const override { return m_nSide; }
    double GetMaxDist(const ZRPlane&, ZRPoint3D& p, bool absolute) const override
    {
        p = ZRPoint3D(m_dDist, 0, 0);
        return absolute ? std::abs(m_dDist) : m_dDist;
    }
    double GetMinDist(const ZRPlane& plane, ZRPoint3D& p, bool absolute) const override
    {
        return GetMaxDist(plane, p, absolute);
    }

private:
    void Note(const char* what) const
    {
        if (m_pLog != nullptr)
            m_pLog->push_back(m_strName + ":" + what);
    }
    std::vector<std::string>* m_pLog;
    std::string m_strName;
    ZRCube m_cBox;
    int m_nSide;
    double m_dDist;
};

TEST(ZRNodeList, IteratorWalksAndWrapsAtTheEnd)
{
    ZRNodeList list;
    ZRNodeList::Iterator empty = list.EnumNodes();
    EXPECT_EQ(*empty, nullptr);
    EXPECT_TRUE(empty == nullptr);
    EXPECT_FALSE(list.CalcExtents().IsSet());

    Probe* a = new Probe;
    Probe* b = new Probe;
    list.Append(a);
    list.Append(b);
    ZRNodeList::Iterator it = list.EnumNodes();
    EXPECT_EQ(*it, a);
    ++it;
    EXPECT_EQ(*it, b);
    ++it;
    EXPECT_EQ(*it, nullptr);
    ++it;
    EXPECT_EQ(*it, a) << "one step past the end reaches the first node";
    --it;
    EXPECT_EQ(*it, nullptr);
    --it;
    EXPECT_EQ(*it, b);
    list.Erase(it);
    EXPECT_EQ(list.size(), 1u);
    delete b;
}

TEST(ZRNodeList, RemoveUnlinksEveryEntryAndDeletesNothing)
{
    std::vector<std::string> log;
    Probe node(&log, "n");
    ZRNodeList list;
    for (int i = 0; i < 3; ++i)
        list.Append(&node);
    list.Remove(&node);
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(log.empty());
}

TEST(ZRNodeList, ClearAndDestructionDeleteEachNodeOnce)
{
    std::vector<std::string> log;
    {
        ZRNodeList list;
        Probe* kept = new Probe(&log, "kept");
        list.Append(kept);
        list.Append(nullptr);
        list.Clear(false);
        EXPECT_TRUE(log.empty());
        Probe* twice = new Probe(&log, "twice");
        list.Append(twice);
        list.Append(nullptr);
        list.Append(twice);
        list.Clear(true);
        EXPECT_EQ(log, std::vector<std::string>{"twice:deleted"});
        list.Append(kept);
    }
    EXPECT_EQ(log.back(), "kept:deleted");
}

TEST(ZRNodeList, AppendListExtentsAndVisibility)
{
    ZRNodeList first;
    ZRNodeList second;
    first.Append(new Probe(nullptr, "", ZRCube(ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1))));
    second.Append(new Probe(nullptr, "", ZRCube(ZRPoint3D(-2, 0, 0), ZRPoint3D(0, 3, 0))));
    first.Append(second);
    EXPECT_EQ(first.size(), 2u);
    EXPECT_EQ(second.size(), 1u);
    // The appended pointers now belong to the first list.
    second.Clear(false);
    const ZRCube& box = first.CalcExtents();
    EXPECT_EQ(box.min.x, -2.0);
    EXPECT_EQ(box.max.y, 3.0);
    EXPECT_FALSE(first.CheckExtents(ZRCube(ZRPoint3D(-2, 0, 0), ZRPoint3D(1, 3, 1))));
    EXPECT_TRUE(first.CheckExtents(ZRCube(ZRPoint3D(-2, 0, 0), ZRPoint3D(1, 3, 1 + 1e-9))));
    EXPECT_TRUE(first.SetVisible(false));
    EXPECT_FALSE(first.IsVisible());
}

TEST(ZRGroupNode, PassesCallsToEveryChild)
{
    std::vector<std::string> log;
    ZRGroupNode group;
    group.Insert(new Probe(&log, "a"));
    group.Insert(new Probe(&log, "b"));
    group.DrawFace(1, nullptr, nullptr, nullptr);
    group.DrawEdge(1, nullptr, nullptr, nullptr);
    group.DrawPoint(1, nullptr, nullptr, nullptr);
    group.SetColor(ZRColor());
    group.FadeOutHideUnhide(nullptr, 0.5);
    group.Init();
    const std::vector<std::string> expected = {"a:face",  "b:face", "a:edge", "b:edge", "a:color",
                                               "b:color", "a:fade", "b:fade", "a:init", "b:init"};
    EXPECT_EQ(log, expected);
    group.SetViewFilter(7);
    EXPECT_EQ((*group.begin())->ViewFilter(), 7);
}

TEST(ZRGroupNode, FlagSettersReachTheChildrenPresentNow)
{
    ZRGroupNode group;
    Probe* first = new Probe;
    group.Insert(first);
    group.SetHidden(true);
    group.SetAutoHidden(true);
    group.SetTransparent(true);
    group.SetNoClip(true);
    group.SetRenderFlag(19, true);
    for (long bit : {0L, 14L, 1L, 5L, 19L})
    {
        EXPECT_TRUE(group.IsFlag(bit)) << bit;
        EXPECT_TRUE(first->IsFlag(bit)) << bit;
    }
    Probe* later = new Probe;
    group.Insert(later);
    EXPECT_FALSE(later->IsFlag(0));
}

TEST(ZRGroupNode, PlaneQueriesOverTheChildren)
{
    ZRGroupNode empty;
    ZRPoint3D at(9, 9, 9);
    EXPECT_EQ(empty.Contain(ZRPlane(1, 0, 0, 0)), 0);
    EXPECT_EQ(empty.GetMaxDist(ZRPlane(1, 0, 0, 0), at, false), 0.0);
    EXPECT_EQ(empty.GetMinDist(ZRPlane(1, 0, 0, 0), at, false), 1.7976931348623157e308);
    EXPECT_EQ(at.x, 9.0);

    struct Case
    {
        std::vector<int> sides;
        int answer;
    };
    const Case cases[] = {{{-1, -1}, -1}, {{1, -1}, 0}, {{0, 0}, 0}, {{1, 1, 1}, 1}};
    for (const Case& c : cases)
    {
        ZRGroupNode group;
        for (int side : c.sides)
            group.Insert(new Probe(nullptr, "", ZRCube(), side));
        EXPECT_EQ(group.Contain(ZRPlane(1, 0, 0, 0)), c.answer);
    }

    // Two children at the same greatest distance: the first one's point.
    ZRGroupNode group;
    group.Insert(new Probe(nullptr, "", ZRCube(), 1, 4.0));
    group.Insert(new Probe(nullptr, "", ZRCube(), 1, -4.0));
    group.Insert(new Probe(nullptr, "", ZRCube(), 1, 2.0));
    EXPECT_EQ(group.GetMaxDist(ZRPlane(), at, true), 4.0);
    EXPECT_EQ(at.x, 4.0);
    EXPECT_EQ(group.GetMinDist(ZRPlane(), at, false), -4.0);
    EXPECT_EQ(at.x, -4.0);
    group.SetFlag(3, true);
    EXPECT_EQ(group.GetMaxDist(ZRPlane(), at, false), 0.0);
}

TEST(ZRGroupNode, ClearForgetsAndDestructionDeletes)
{
    std::vector<std::string> log;
    Probe* child = new Probe(&log, "c");
    {
        ZRGroupNode group;
        group.Insert(child);
        group.Clear();
        EXPECT_TRUE(log.empty());
        group.Insert(child);
    }
    EXPECT_EQ(log, std::vector<std::string>{"c:deleted"});
}

TEST(ZRBaseNodeKeys, GroupAndLightNodesHaveNoKey)
{
    ZRGroupNode group;
    ZRLightNode light(ZRLightParameter(), nullptr);
    for (ZRBaseNode* node : std::vector<ZRBaseNode*>{&group, &light})
    {
        EXPECT_EQ(node->Key(), 0xFFFFFFFFu);
        EXPECT_EQ(node->SetKey(12), 0xFFFFFFFFu);
        EXPECT_EQ(node->Key(), 0xFFFFFFFFu);
    }
    EXPECT_FLOAT_EQ(group.GetColor().r, 0.0f);
}

TEST(ZRDispListMap, StandardLayers)
{
    ZRDispListMap map;
    EXPECT_EQ(map.GetLayer(nullptr), nullptr);
    map.CreateDefaultLayer();
    ZRNodeList* def = map.GetLayer("DefaultLayer");
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(map.GetLayer(nullptr), def);
    EXPECT_TRUE(def->IsVisible());
    ASSERT_NE(map.GetLayer("HandleLayer"), nullptr);
    EXPECT_FALSE(map.GetLayer("HandleLayer")->IsVisible());
    map.DeleteAll();
    EXPECT_EQ(map.GetLayer(nullptr), nullptr);
    EXPECT_TRUE(map.Layers().empty());
}

TEST(ZRDispListMap, AddtoLayerCreatesAndAppendsByExactName)
{
    ZRDispListMap map;
    map.CreateDefaultLayer();
    Probe* a = new Probe;
    Probe* b = new Probe;
    Probe* c = new Probe;
    Probe* d = new Probe;
    map.AddtoLayer(a, "Lights");
    ZRNodeList* lights = map.GetLayer("Lights");
    ASSERT_NE(lights, nullptr);
    map.AddtoLayer(b, "Lights");
    EXPECT_EQ(map.GetLayer("Lights"), lights);
    EXPECT_EQ(lights->size(), 2u);
    map.AddtoLayer(c, "lights");
    EXPECT_NE(map.GetLayer("lights"), lights);
    EXPECT_EQ(lights->size(), 2u);
    map.AddtoLayer(d, nullptr);
    EXPECT_EQ(*map.GetLayer("DefaultLayer")->begin(), d);
    EXPECT_EQ(map.AddLayer("Lights"), lights);
}

TEST(ZRDispListMap, DeleteFromLayerRemovesEveryEntryAndDeletesOnce)
{
    std::vector<std::string> log;
    ZRDispListMap map;
    map.CreateDefaultLayer();
    Probe* twice = new Probe(&log, "twice");
    Probe* other = new Probe(&log, "other");
    map.AddtoLayer(twice, "A");
    map.AddtoLayer(other, "A");
    map.AddtoLayer(twice, "B");
    map.AddtoLayer(twice, "B");
    map.DeleteFromLayer(twice);
    EXPECT_EQ(log, std::vector<std::string>{"twice:deleted"});
    EXPECT_EQ(map.GetLayer("A")->size(), 1u);
    EXPECT_TRUE(map.GetLayer("B")->empty());
    Probe loose(&log, "loose");
    map.DeleteFromLayer(&loose);
    EXPECT_EQ(log.size(), 1u);
    // A node filed in two layers is deleted once when the map goes.
    map.AddtoLayer(other, "B");
    map.DeleteAll();
    EXPECT_EQ(log, (std::vector<std::string>{"twice:deleted", "other:deleted"}));
}

} // namespace
