// Scope: the selection tools on the point-drag tool and on the input tool base: the object rule
// with its reduction by selection type (table), listed and ignored objects, edges and faces,
// selectability, rectangles dragged either way, the click tolerance of each tool, a click on
// empty space, and the subgroup choice with the setting that picks its form.
#include "ActionToolFixture.h"

#include "GMath.h"
#include "RegistryInfo.h"
#include "ZRBaseEdge.h"
#include "ZREdgeSelectNode.h"
#include "ZRFaceSelectNode.h"
#include "ZRNodeInfo.h"
#include "ZRProcSelect.h"
#include "ZRProcSelectEx.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
using zr::actiontest::ActionToolTest;
using zr::actiontest::Hit;

std::vector<ZRObject*> Selected(ZRSelectList& list)
{
    std::vector<ZRObject*> objects;
    for (auto it = list.EnumObjects(); *it != nullptr; ++it)
        objects.push_back(*it);
    return objects;
}

class SelectToolTest : public ActionToolTest
{
protected:
    // An edge between two view-plane points of the plan view (world z 0).
    ZRBaseEdge* Edge(const ZRPoint3D& a, const ZRPoint3D& b)
    {
        auto node = std::make_unique<ZRSolidNode>();
        node->BeginNode();
        node->AddVert(a);
        node->AddVert(b);
        node->EndVertList();
        node->BeginFaceList();
        node->EndFaceList();
        node->BeginEdgeList();
        ZREdgeInfo info(unsigned(edgeNodes.size() + 1), 0, 1, ZRBaseEdge::NoFace,
                        ZRBaseEdge::NoFace, 0);
        auto* edge = new ZRBaseEdge(node.get(), &info);
        node->AddEdge(edge);
        node->EndEdgeList();
        node->EndNode();
        edgeNodes.push_back(std::move(node));
        return edge;
    }
    ZRBaseFace* Face()
    {
        faces.push_back(std::make_unique<ZRBaseFace>());
        return faces.back().get();
    }

    std::vector<std::unique_ptr<ZRSolidNode>> edgeNodes;
    std::vector<std::unique_ptr<ZRBaseFace>> faces;
};

TEST_F(SelectToolTest, TheObjectRuleReducesThePickedObjectBySelectionType)
{
    // user U (root) > plain P > leaf X; plain Q (root) > user G > leaf Y; user R > leaf Z.
    ZRObject* u = Group("U", true);
    ZRObject* p = Group("P", false, u);
    ZRObject* x = Box("X", ZRPoint3D(0, 0, 0), ZRPoint3D(10, 10, 10), p);
    ZRObject* q = Group("Q", false);
    ZRObject* g = Group("G", true, q);
    ZRObject* y = Box("Y", ZRPoint3D(0, 0, 0), ZRPoint3D(10, 10, 10), g);
    ZRObject* r = Group("R", true);
    ZRObject* z = Box("Z", ZRPoint3D(0, 0, 0), ZRPoint3D(10, 10, 10), r);
    struct Case
    {
        ZRObject* picked;
        ESelectionType type;
        bool ignoreUserGroup;
        ZRObject* expected;
    };
    const Case cases[] = {
        {x, eSelectTopLevel, false, u},   {y, eSelectTopLevel, false, q},
        {x, eSelectSubObjects, false, p}, {y, eSelectSubObjects, false, q},
        {z, eSelectSubObjects, false, z}, {x, ESelectionType(4), false, p},
        {x, eSelectSubObjects, true, x},  {y, eSelectSubObjects, true, y},
        {x, eSelectTopLevel, true, u},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.picked->GetName().GetString() + std::string(" type ") +
                     std::to_string(int(c.type)) + (c.ignoreUserGroup ? " ignoring" : ""));
        ZRProcSelect tool(nullptr, false, 0, nullptr, false);
        tool.InitSelectionMode(c.type);
        tool.SetIgnoreUsergroupFlag(c.ignoreUserGroup);
        ZRBaseNode* made = tool.CreateObjectNode(NodeOf(c.picked), false);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(Selected(tool.GetSelList()), std::vector<ZRObject*>{c.expected});
    }
}

TEST_F(SelectToolTest, ListedIgnoredAndUnselectableObjectsAndTheNodesOfEdgesAndFaces)
{
    ZRObject* a = Box("A", ZRPoint3D(0, 0, 0), ZRPoint3D(10, 10, 10));
    ZRObject* b = Box("B", ZRPoint3D(20, 0, 0), ZRPoint3D(30, 10, 10));
    for (int which = 0; which < 2; ++which)
    {
        SCOPED_TRACE(which == 0 ? "on the point-drag tool" : "on the input tool base");
        ZRProcSelect select(nullptr, false, 0, nullptr, false);
        ZRProcSelectEx selectEx(false, false, 0, nullptr);
        // The input tool base's rules want the view of a press.
        if (which == 1)
        {
            ScriptClick(Plan(), 5, 5);
            EXPECT_TRUE(selectEx.Execute());
        }
        ZRBaseSelFactory& factory = which == 0 ? static_cast<ZRBaseSelFactory&>(select) : selectEx;
        ZRSelectList& list = which == 0 ? select.GetSelList() : selectEx.GetSelList();
        list.Clear(true);
        if (which == 0)
            select.AddIgnoreObject(b);
        else
            selectEx.AddIgnoreObject(b);

        // An object already listed returns its node; an ignored one gives nothing.
        ZRBaseNode* first = factory.CreateObjectNode(NodeOf(a), false);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(factory.CreateObjectNode(NodeOf(a), false), first);
        EXPECT_EQ(factory.CreateObjectNode(NodeOf(b), false), nullptr);
        EXPECT_EQ(list.size(), 1u);

        // The ignore list does not block edges and faces; a second edge joins the node.
        ZRBaseEdge* e1 = Edge(ZRPoint3D(20, 0, 0), ZRPoint3D(30, 0, 0));
        ZRBaseEdge* e2 = Edge(ZRPoint3D(20, 10, 0), ZRPoint3D(30, 10, 0));
        ZRBaseNode* edges = factory.CreateEdgeNode(NodeOf(b), e1, false);
        ASSERT_NE(dynamic_cast<ZREdgeSelectNode*>(edges), nullptr);
        EXPECT_EQ(factory.CreateEdgeNode(NodeOf(b), e2, false), edges);
        EXPECT_EQ(factory.CreateEdgeNode(NodeOf(b), e1, false), edges);
        EXPECT_EQ(dynamic_cast<ZREdgeSelectNode*>(edges)->Edges(),
                  (std::vector<ZRBaseEdge*>{e1, e2}));
        list.Clear(true);
        ZRBaseFace* f1 = Face();
        ZRBaseFace* f2 = Face();
        ZRBaseNode* faceNode = factory.CreateFaceNode(NodeOf(b), f1, true);
        ASSERT_NE(dynamic_cast<ZRFaceSelectNode*>(faceNode), nullptr);
        EXPECT_EQ(factory.CreateFaceNode(NodeOf(b), f2, true), faceNode);
        EXPECT_EQ(dynamic_cast<ZRFaceSelectNode*>(faceNode)->GetBaseFaceList().size(), 2u);
        EXPECT_EQ(factory.CreatePointNode(NodeOf(a), nullptr, false), nullptr);
        list.Clear(true);

        // Objects that may not be selected are refused unless the flag says otherwise.
        a->Geo()->SetNotSelectable(true);
        EXPECT_EQ(factory.CreateObjectNode(NodeOf(a), false), nullptr);
        if (which == 0)
            select.SetIgnoreSelectFlag(true);
        else
            selectEx.SetIgnoreSelectFlag(true);
        EXPECT_NE(factory.CreateObjectNode(NodeOf(a), false), nullptr);
        a->Geo()->SetNotSelectable(false);
        list.Clear(true);
    }
}

TEST_F(SelectToolTest, WithinOnePickRepeatedHitsGiveOneNodeAndIgnoredObjectsStayOut)
{
    ZRObject* a = Box("A", ZRPoint3D(300, 300, 0), ZRPoint3D(600, 600, 10));
    ZRObject* b = Box("B", ZRPoint3D(700, 300, 0), ZRPoint3D(800, 600, 10));
    ZRObject* c = Box("C", ZRPoint3D(900, 300, 0), ZRPoint3D(1000, 600, 10));
    Display().pointHits = {ObjectHit(b), ObjectHit(a), ObjectHit(a)};
    Display().rectHits = {ObjectHit(a), ObjectHit(b), ObjectHit(a), ObjectHit(c), ObjectHit(c)};
    struct Case
    {
        bool drag;
        std::vector<ZRObject*> expected;
    };
    for (const Case& k : {Case{false, {a}}, Case{true, {a, c}}})
    {
        SCOPED_TRACE(k.drag ? "rectangle" : "click");
        if (k.drag)
            ScriptDrag(Plan(), 120, 80, 20, 20);
        else
            ScriptClick(Plan(), 50, 50);
        ZRProcSelect select(nullptr, true, 0, nullptr, false);
        select.AddIgnoreObject(b);
        EXPECT_TRUE(select.Execute());
        EXPECT_EQ(Selected(select.GetSelList()), k.expected);

        if (k.drag)
            ScriptDrag(Plan(), 120, 80, 20, 20);
        else
            ScriptClick(Plan(), 50, 50);
        ZRProcSelectEx selectEx(true, false, 0, nullptr);
        selectEx.AddIgnoreObject(b);
        EXPECT_TRUE(selectEx.Execute());
        EXPECT_EQ(Selected(selectEx.GetSelList()), k.expected);
    }
}

TEST_F(SelectToolTest, RectanglesToTheRightTakeWhatLiesWhollyInsideToTheLeftEverythingTouched)
{
    // The drag between pixels (20, 20) and (120, 80) covers view x 200..1200, y 200..800.
    ZRObject* inside = Box("inside", ZRPoint3D(300, 300, 0), ZRPoint3D(600, 600, 10));
    ZRObject* crossing = Box("crossing", ZRPoint3D(1000, 300, 0), ZRPoint3D(1500, 600, 10));
    ZRBaseFace* face = Face();
    struct Case
    {
        bool rightward;
        SELECTION_MODE mode;
        std::vector<ZRObject*> expected;
    };
    const Case cases[] = {{true, 1, {inside}},
                          {false, 1, {inside, crossing}},
                          {true, 5, {crossing}},
                          {false, 5, {crossing}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.rightward ? "rightward" : "leftward") + " mode " +
                     std::to_string(c.mode));
        Display().SetSelectionMode(c.mode);
        Display().rectHits = {ObjectHit(inside), ObjectHit(crossing),
                              Hit{NodeOf(crossing), nullptr, face}};
        Display().pointHits.clear();
        if (c.rightward)
            ScriptDrag(Plan(), 20, 20, 120, 80);
        else
            ScriptDrag(Plan(), 120, 80, 20, 20);
        ZRProcSelect select(nullptr, true, 0, nullptr, false);
        EXPECT_TRUE(select.Execute());
        EXPECT_EQ(Selected(select.GetSelList()), c.expected);
        ASSERT_FALSE(Display().picks.empty());
        EXPECT_TRUE(Display().picks.back().rect);
        EXPECT_TRUE(Display().picks.back().all);

        Display().picks.clear();
        if (c.rightward)
            ScriptDrag(Plan(), 20, 20, 120, 80);
        else
            ScriptDrag(Plan(), 120, 80, 20, 20);
        ZRProcSelectEx selectEx(true, false, 0, nullptr);
        EXPECT_TRUE(selectEx.Execute());
        EXPECT_EQ(Selected(selectEx.GetSelList()), c.expected);
        EXPECT_EQ(selectEx.GetRubberBand(), nullptr);
        Display().picks.clear();
    }
}

TEST_F(SelectToolTest, SmallDragsAreClicksAndAClickOnEmptySpaceSelectsNothing)
{
    ZRObject* a = Box("A", ZRPoint3D(300, 300, 0), ZRPoint3D(600, 600, 10));
    ZRObject* b = Box("B", ZRPoint3D(900, 300, 0), ZRPoint3D(1000, 600, 10));
    Display().pointHits = {ObjectHit(a)};
    Display().rectHits = {ObjectHit(b)};

    // The point-drag tool: a drag that ends where it began is a click.
    ScriptPress(Plan(), 50, 50);
    ScriptMove(Plan(), 90, 50, MK_LBUTTON);
    ScriptRelease(Plan(), 50, 50);
    ZRProcSelect back(nullptr, true, 0, nullptr, false);
    EXPECT_TRUE(back.Execute());
    EXPECT_EQ(Selected(back.GetSelList()), std::vector<ZRObject*>{a});
    ASSERT_EQ(Display().picks.size(), 1u);
    EXPECT_FALSE(Display().picks[0].rect);
    EXPECT_EQ(Display().picks[0].layer, "DefaultLayer");
    EXPECT_FALSE(Display().picks[0].all);

    // The input tool base: up to 10 pixels is a click, 11 a rectangle (dragged leftwards, so
    // that it takes what it touches).
    for (int distance : {10, 11})
    {
        SCOPED_TRACE(distance);
        Display().picks.clear();
        if (distance == 10)
            ScriptDrag(Plan(), 56, 58, 50, 50);
        else
            ScriptDrag(Plan(), 61, 50, 50, 50);
        ZRProcSelectEx tool(true, false, 0, nullptr);
        EXPECT_TRUE(tool.Execute());
        EXPECT_EQ(Selected(tool.GetSelList()), std::vector<ZRObject*>{distance == 10 ? a : b});
    }

    // Nothing under the cursor: the tool ends with an empty list.
    Display().pointHits.clear();
    ScriptClick(Plan(), 150, 90);
    ZRProcSelect empty(nullptr, true, 0, nullptr, false);
    EXPECT_TRUE(empty.Execute());
    EXPECT_EQ(empty.GetState(), PROC_STATE_CONFIRMED);
    EXPECT_TRUE(empty.GetSelList().empty());
}

TEST_F(SelectToolTest, ASubObjectPressAsksForTheSubgroupInTheFormTheSettingChooses)
{
    ZRObject* u = Group("U", true);
    ZRObject* x = Box("X", ZRPoint3D(0, 0, 0), ZRPoint3D(10, 10, 10), u);
    ZRObject* root = Box("root", ZRPoint3D(50, 0, 0), ZRPoint3D(60, 10, 10));
    choices.subgroup = [u](ZRSelectList& list)
    {
        list.Clear(true);
        list.Insert(u);
    };
    const char* key = "Velmora\\Settings\\Interaction";

    // The press ends the tool at once: no release is scripted.
    Display().pointHits = {ObjectHit(x)};
    ScriptPress(Plan(), 40, 30);
    ZRProcSelect tool(nullptr, true, 0, nullptr, true);
    tool.InitSelectionMode(eSelectSubObjects);
    EXPECT_TRUE(tool.Execute());
    ASSERT_EQ(choices.calls.size(), 1u);
    EXPECT_TRUE(choices.calls[0].subgroup);
    EXPECT_TRUE(choices.calls[0].tree);
    EXPECT_EQ(choices.calls[0].candidates, std::vector<ZRObject*>{x});
    // The view's client pixel (40, 30) lies at (40, 30) on the screen.
    EXPECT_EQ(choices.calls[0].screen.x, 40);
    EXPECT_EQ(choices.calls[0].screen.y, 30);
    EXPECT_EQ(tool.GetDrag(), nullptr);
    EXPECT_EQ(Selected(tool.GetSelList()), std::vector<ZRObject*>{u});
    bool written = false;
    EXPECT_TRUE(RegistryInfo().GetValue(key, "UseSubgroupPickTree", written, false, false));
    EXPECT_TRUE(written);

    // The list form when the setting says so; the input tool base asks at the raw cursor in
    // the front view (client pixels 30, 20 lie at 330, 20).
    ASSERT_TRUE(RegistryInfo().SetValue(key, "UseSubgroupPickTree", false));
    choices.calls.clear();
    ScriptClick(Front(), 30, 20);
    ZRProcSelectEx ex(true, true, 0, nullptr);
    ex.SetSelectionType(eSelectSubObjects);
    EXPECT_TRUE(ex.Execute());
    ASSERT_EQ(choices.calls.size(), 1u);
    EXPECT_FALSE(choices.calls[0].tree);
    EXPECT_EQ(choices.calls[0].screen.x, 330);
    EXPECT_EQ(choices.calls[0].screen.y, 20);
    EXPECT_EQ(ex.GetRubberBand(), nullptr);

    // A top-level object or selection type 1 asks nothing.
    choices.calls.clear();
    Display().pointHits = {ObjectHit(root)};
    ScriptClick(Plan(), 40, 30);
    ZRProcSelect plain(nullptr, true, 0, nullptr, true);
    plain.InitSelectionMode(eSelectSubObjects);
    EXPECT_TRUE(plain.Execute());
    Display().pointHits = {ObjectHit(x)};
    ScriptClick(Plan(), 40, 30);
    ZRProcSelect topLevel(nullptr, true, 0, nullptr, true);
    EXPECT_TRUE(topLevel.Execute());
    EXPECT_TRUE(choices.calls.empty());
    EXPECT_EQ(Selected(topLevel.GetSelList()), std::vector<ZRObject*>{u});
}
} // namespace
