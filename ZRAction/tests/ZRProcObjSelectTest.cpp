// Scope: the tools that pick one object or one edge: the class candidates of ZRProcObjSelect
// with and without the choice dialog and its no-hit message, the class named by text with the
// picked point on the face in plan and perspective views, the object from a set, and the edge
// pick tools with their selection mode and result.
#include "ActionToolFixture.h"

#include "CObject.h"
#include "ZRBaseEdge.h"
#include "ZRNodeInfo.h"
#include "ZRResourceTable.h"
#include "ZRProc2EdgeSelectEx.h"
#include "ZRProcEdgeSelectEx.h"
#include "ZRProcObjSelect.h"
#include "ZRProcObjectSelectByClass.h"
#include "ZRProcObjectSelectFromSet.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
using zr::actiontest::ActionToolTest;
using zr::actiontest::Hit;

const UINT kNoHit = 29971;
const zr::StringResource kTexts[] = {{kNoHit, "Hier ist nichts"}};
const zr::StringTableRegistration g_texts("ZRObjSelectTests", kTexts, 1);

// A scene class of its own, for the class filters.
class TestWall : public ZRObject
{
    DECLARE_DYNAMIC(TestWall)

public:
    TestWall(ZRModel* model, ZRObject* parent, const char* name)
        : ZRObject(model, parent, nullptr, name, true)
    {
    }
};
IMPLEMENT_DYNAMIC(TestWall, ZRObject)

// A caller's tool that takes input in perspective views as well (command 3610 enabled).
struct PerspectiveByClass : ZRProcObjectSelectByClass
{
    using ZRProcObjectSelectByClass::ZRProcObjectSelectByClass;
    bool GetMenuStatus(UINT command) override
    {
        return command == 3610 || ZRProcObjectSelectByClass::GetMenuStatus(command);
    }
};

class ObjectPickTest : public ActionToolTest
{
protected:
    // A wall; with userGroup a user group (with group geometry for its children).
    TestWall* Wall(const char* name, ZRObject* parent = nullptr, bool userGroup = false)
    {
        auto* wall = new TestWall(model.get(), parent, name);
        if (userGroup)
        {
            *wall->Geo() = new ZRGeoGroup(model->GeoLayer());
            wall->MakeUserGroup(true);
        }
        return wall;
    }
};

TEST_F(ObjectPickTest, OneCandidateIsTakenAtOnceAndSeveralAreOfferedAtTheCursor)
{
    // user group U (a wall) > wall W > wall V: V is no candidate (its parent is no user group).
    TestWall* u = Wall("U", nullptr, true);
    TestWall* w = Wall("W", u);
    TestWall* v = Wall("V", w);
    ZRObject* other = Box("other", ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1));

    // Only U qualifies when W is excluded: no dialog.
    Display().pointHits = {ObjectHit(v), ObjectHit(other)};
    ScriptClick(Plan(), 40, 30);
    ZRProcObjSelect single(RUNTIME_CLASS(TestWall), UINT(-1), kNoHit, w, "DefaultLayer");
    EXPECT_TRUE(single.Execute());
    EXPECT_EQ(single.GetSelectedObject(), u);
    EXPECT_TRUE(choices.calls.empty());
    // The point tool looks for handles first; the object pick is the caller's layer's.
    ASSERT_FALSE(Display().picks.empty());
    EXPECT_EQ(Display().picks.back().layer, "DefaultLayer");
    EXPECT_EQ(Display().picks.back().mode, 1);
    EXPECT_TRUE(Display().picks.back().all);
    EXPECT_EQ(Display().GetSelectionMode(), 0) << "the mode is restored";

    // W and U qualify: the tree choice opens at the cursor and its answer is taken.
    input->SetCursorPos(POINT{612, 344});
    choices.answer = u;
    ScriptClick(Plan(), 40, 30);
    ZRProcObjSelect two(RUNTIME_CLASS(TestWall), UINT(-1), kNoHit, nullptr, "DefaultLayer");
    EXPECT_TRUE(two.Execute());
    ASSERT_EQ(choices.calls.size(), 1u);
    EXPECT_FALSE(choices.calls[0].subgroup);
    EXPECT_TRUE(choices.calls[0].tree);
    EXPECT_EQ(choices.calls[0].screen.x, 612);
    EXPECT_EQ(choices.calls[0].screen.y, 344);
    EXPECT_EQ(choices.calls[0].candidates, (std::vector<ZRObject*>{w, u}));
    EXPECT_EQ(two.GetSelectedObject(), u);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(ObjectPickTest, NoHitOrACancelledChoiceShowsTheMessageAndTheToolGoesOn)
{
    TestWall* u = Wall("U", nullptr, true);
    TestWall* w = Wall("W", u);
    CRuntimeClass* classes[] = {RUNTIME_CLASS(TestWall)};

    // The first press meets nothing, the second is cancelled in the dialog, the third hits
    // one object only.
    Display().pointPicks = {{}, {ObjectHit(w)}, {ObjectHit(u)}};
    ScriptClick(Plan(), 10, 10);
    ScriptClick(Plan(), 20, 10);
    ScriptClick(Plan(), 30, 10);
    choices.answer = nullptr;
    ZRProcObjSelect tool(classes, 1, UINT(-1), kNoHit, nullptr, "DefaultLayer");
    EXPECT_TRUE(tool.Execute());
    EXPECT_EQ(tool.GetSelectedObject(), u);
    EXPECT_EQ(choices.calls.size(), 1u);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Hier ist nichts", "Hier ist nichts"}));

    // Without a message id nothing is shown.
    Boxes().clear();
    Display().pointPicks = {{}};
    ScriptClick(Plan(), 10, 10);
    ScriptEscape(Plan());
    ZRProcObjSelect quiet(classes, 1, UINT(-1), UINT(-1), nullptr, "DefaultLayer");
    EXPECT_FALSE(quiet.Execute());
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(ObjectPickTest, TheClassByNameGivesThePointOnTheFaceOutsidePerspectiveViews)
{
    ZRObject* box = Box("box", ZRPoint3D(100, 200, 0), ZRPoint3D(900, 800, 50));
    ZRBaseFace* top = SolidFace(box, ZRPoint3D(0, 0, 1));
    ASSERT_NE(top, nullptr);
    Display().pointHits = {FaceHit(box, top)};

    // Plan view: the view line through the cursor meets the top face at z 50.
    ScriptClick(Plan(), 40, 30);
    ZRProcObjectSelectByClass plan("ZRObject", UINT(-1), kNoHit);
    EXPECT_TRUE(plan.Execute());
    EXPECT_EQ(plan.GetSelectedObject(), box);
    const ZRPoint3D point = plan.GetSelectedPoint();
    const ZRPoint2D view = Plan()->ViewInfo()->XFormPointWorld2View(point);
    EXPECT_NEAR(point.z, 50.0, 1e-6);
    EXPECT_NEAR(view.x, ViewOf(40, 30).x, 1e-6);
    EXPECT_NEAR(view.y, ViewOf(40, 30).y, 1e-6);
    ASSERT_FALSE(Display().picks.empty());
    EXPECT_EQ(Display().picks.back().mode, 5);

    // Perspective view: the object is selected, the point stays as it was.
    View(3)->SetActive();
    ScriptClick(View(3), 40, 30);
    PerspectiveByClass persp("ZRObject", UINT(-1), kNoHit);
    persp.SetProcAllowedViews(PROC_VIEW_ALL);
    EXPECT_TRUE(persp.Execute());
    EXPECT_EQ(persp.GetSelectedObject(), box);
    EXPECT_EQ(persp.GetSelectedPoint(), ZRPoint3D(0, 0, 0));

    // Another class name (case counts) selects nothing.
    Plan()->SetActive();
    ScriptClick(Plan(), 40, 30);
    ScriptEscape(Plan());
    ZRProcObjectSelectByClass none("zrobject", UINT(-1), kNoHit);
    EXPECT_FALSE(none.Execute());
    EXPECT_EQ(none.GetSelectedObject(), nullptr);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Hier ist nichts"});
}

TEST_F(ObjectPickTest, TheDeepestMemberOfTheSetWinsAndTheLastHitReplacesIt)
{
    ZRObject* root = Group("root", false);
    ZRObject* middle = Group("middle", false, root);
    ZRObject* leaf = Box("leaf", ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1), middle);
    ZRObject* other = Box("other", ZRPoint3D(5, 0, 0), ZRPoint3D(6, 1, 1));
    std::set<ZRObject*> allowed{root, middle, other};

    Display().pointHits = {ObjectHit(leaf)};
    ScriptClick(Plan(), 10, 10);
    ZRProcObjectSelectFromSet deepest(allowed, UINT(-1), kNoHit);
    EXPECT_TRUE(deepest.Execute());
    EXPECT_EQ(deepest.GetSelectedObject(), middle);

    Display().pointHits = {ObjectHit(leaf), ObjectHit(other)};
    ScriptClick(Plan(), 10, 10);
    ZRProcObjectSelectFromSet last(allowed, UINT(-1), kNoHit);
    EXPECT_TRUE(last.Execute());
    EXPECT_EQ(last.GetSelectedObject(), other);

    std::set<ZRObject*> empty;
    ScriptClick(Plan(), 10, 10);
    ScriptEscape(Plan());
    ZRProcObjectSelectFromSet nothing(empty, UINT(-1), kNoHit);
    EXPECT_FALSE(nothing.Execute());
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Hier ist nichts"});
}

TEST_F(ObjectPickTest, EdgeToolsPickInEdgeModeAndTheTwoEdgeHolderLeavesItsPairsToOthers)
{
    ZRObject* box = Box("box", ZRPoint3D(0, 0, 0), ZRPoint3D(10, 10, 10));
    ZRSolidNode node;
    node.BeginNode();
    node.AddVert(ZRPoint3D(0, 0, 0));
    node.AddVert(ZRPoint3D(10, 0, 0));
    node.EndVertList();
    node.BeginFaceList();
    node.EndFaceList();
    node.BeginEdgeList();
    ZREdgeInfo info(1, 0, 1, ZRBaseEdge::NoFace, ZRBaseEdge::NoFace, 0);
    auto* edge = new ZRBaseEdge(&node, &info);
    node.AddEdge(edge);
    node.EndEdgeList();
    node.EndNode();
    ZRBaseNode* hitNode = NodeOf(box);
    Display().pointHits = {Hit{hitNode, edge, nullptr}};

    ScriptClick(Plan(), 10, 10);
    ZRProc2EdgeSelectEx two(0, nullptr);
    EXPECT_TRUE(two.Execute());
    EXPECT_EQ(two.SelEdge(), edge);
    EXPECT_EQ(two.SelNode(), hitNode);
    EXPECT_EQ(two.SelEdge(0), nullptr);
    EXPECT_EQ(two.SelEdge(1), nullptr);
    EXPECT_EQ(two.SelNode(2), nullptr);
    for (const auto& pick : Display().picks)
        EXPECT_EQ(pick.mode, 6);
    EXPECT_EQ(Display().GetSelectionMode(), 0);

    // Without an edge under the cursor the run answers false, even when confirmed.
    Display().pointHits.clear();
    ScriptClick(Plan(), 10, 10);
    ZRProc2EdgeSelectEx none(0, nullptr);
    EXPECT_FALSE(none.Execute());
    EXPECT_EQ(none.GetState(), PROC_STATE_CONFIRMED);

    // The single-edge tool holds the last edge and never ends by itself.
    Display().pointHits = {Hit{hitNode, edge, nullptr}};
    ScriptClick(Plan(), 10, 10);
    ScriptEscape(Plan());
    ZRProcEdgeSelectEx one(0, nullptr);
    EXPECT_FALSE(one.Execute());
    EXPECT_EQ(one.SelEdge(), edge);
    EXPECT_EQ(one.GetState(), PROC_STATE_CANCELLED);
}
} // namespace
