// The material drop handler over real models in windowless views: which objects a drop would
// change, the refusals over views of another document and over other windows, the highlight's
// life, and the drop itself with its undo step, the scene's copies of the material, family
// names and the animation's material reference.
#include "MaterialDropFixture.h"
#include "ZRDrawMaterialDragEx.h"
#include "ZREditInfo.h"
#include "ZRExtMaterialServer.h"
#include "ZRMaterial.h"
#include "ZRMaterialDragData.h"
#include "ZRMaterialDragHandler.h"
#include "ZRRandom.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

namespace zr::materialtest
{
namespace
{

const ZRColor kWalnut(0.4f, 0.2f, 0.1f, 0.0f);

// A part that records the edits it is asked to accept, and refuses them when told to.
class RecordingPart : public ZRObject
{
public:
    using ZRObject::ZRObject;
    struct Edit
    {
        int operation;
        int undoAction;
        bool record;
    };
    std::vector<Edit> edits;
    bool refuse = false;
    bool PreEdit(ZREditInfo& info, bool record) override
    {
        edits.push_back(Edit{int(info.operation), int(info.undoAction), record});
        return !refuse && ZRObject::PreEdit(info, record);
    }
};

// Runs the animation's frames by hand until it ends, then stops it on its view as the view's
// timer does; false when it never ends.
bool Step(ZRDrawMaterialDragEx* animation)
{
    if (animation->GetAnimationView() == nullptr)
        return false;
    for (int frame = 0; frame < 100 && !animation->IsFinished(); ++frame)
        animation->Animate();
    if (!animation->IsFinished())
        return false;
    animation->StopAnimation();
    return animation->GetAnimationView() == nullptr;
}

class ZRMaterialDragHandlerTest : public MaterialDropTest
{
protected:
    void SetUp() override
    {
        MaterialDropTest::SetUp();
        animationMode = ZRViewInfo::s_eAnimationMode;
        ZRViewInfo::s_eAnimationMode = ZRViewInfo::ANIMATION_ALWAYS;
        // A user group holding two cabinets. The carcass and the door carry Oak (one side
        // inherits it), the door's panel Glass, the handle Steel.
        group = Group("group", true, "");
        cabinet = Group("cabinet", false, "", group);
        carcass = Group("carcass", false, "Oak", cabinet);
        side1 = Part("side1", "", carcass);
        side2 = Part("side2", "Oak", carcass);
        door = new RecordingPart(Model(), cabinet, nullptr, "door", true);
        *door->Geo() = new ZRGeoGroup(Model()->GeoLayer());
        door->SetMaterialName("Oak", true);
        panel = Part("panel", "Glass", door);
        frameRail = Part("frame", "", door);
        handle = Part("handle", "Steel", cabinet);
        cabinet2 = Group("cabinet2", false, "", group);
        top = Part("top", "Oak", cabinet2);
        lid = new RecordingPart(Model(), cabinet2, nullptr, "lid", true);
        lid->SetMaterialName("Oak", true);
        other = Part("other", "Oak", nullptr, 1);
        handler.Initialize(&catalogue, 1);
    }
    void TearDown() override
    {
        ZRViewInfo::s_eAnimationMode = animationMode;
        MaterialDropTest::TearDown();
    }

    void Prepare(const char* material, bool editor = false,
                 const std::vector<ZRString>& classes = {}, ZRColor colour = kWalnut)
    {
        Document().editor = editor;
        handler.PrepareForDrag(Model(), material, CSize(32, 32), colour, editor, classes);
    }
    bool Enter(int scene = 0)
    {
        return handler.OnDragEnter(View(scene), 0, InView(scene), &data, handler.GetDragKind(),
                                   nullptr);
    }
    bool Over(int scene = 0)
    {
        return handler.OnDragOver(View(scene), 0, InView(scene), &data, handler.GetDragKind(),
                                  nullptr);
    }
    bool Drop(int scene = 0)
    {
        return handler.OnDrop(View(scene), 0, InView(scene), &data, handler.GetDragKind(), nullptr);
    }
    // Runs the drop animation's frames until it ends; false when it never does.
    bool Animate() { return Step(handler.GetDropAnimation()); }
    // The target objects' names, in list order.
    std::string Targets() const
    {
        std::string text;
        const ZRSelectList& list = handler.GetTargetList();
        for (auto it = const_cast<ZRSelectList&>(list).EnumObjects(); *it != nullptr; ++it)
            text += std::string(text.empty() ? "" : " ") + it->GetName().GetString();
        return text;
    }
    // The object of that name in the scene (objects may be rebuilt by undo).
    ZRObject* Find(const char* name, int scene = 0)
    {
        for (ZRModel::TreeIterator it(Model(scene), false); *it != nullptr; ++it)
            if (it->GetName() == ZRString(name))
                return *it;
        return nullptr;
    }
    std::string Material(const char* name) { return Find(name)->GetMaterialName().GetString(); }
    bool Highlighted(int scene = 0)
    {
        const auto& draws = Document(scene).GetDrawObjects();
        return std::find(draws.begin(), draws.end(), &handler.GetHighlight()) != draws.end();
    }
    // A catalogue material of the browser's server.
    ZRMaterial* CatalogueMaterial(const char* name, const ZRColor& colour)
    {
        auto* material = new ZRMaterial(name, colour);
        catalogue.AddMaterialToCache(material);
        return material;
    }

    ZRViewInfo::EAnimationMode animationMode = ZRViewInfo::ANIMATION_ALWAYS;
    ZRExtMaterialServer catalogue{nullptr, true};
    ZRMaterialDragHandler handler;
    ZRMaterialDragData data;
    ZRObject* group = nullptr;
    ZRObject* cabinet = nullptr;
    ZRObject* carcass = nullptr;
    ZRObject* side1 = nullptr;
    ZRObject* side2 = nullptr;
    RecordingPart* door = nullptr;
    ZRObject* panel = nullptr;
    ZRObject* frameRail = nullptr;
    ZRObject* handle = nullptr;
    ZRObject* cabinet2 = nullptr;
    ZRObject* top = nullptr;
    RecordingPart* lid = nullptr;
    ZRObject* other = nullptr;
};

TEST_F(ZRMaterialDragHandlerTest, TargetsFollowTheHitTheSelectionAndTheDocument)
{
    struct Case
    {
        const char* hit;
        std::vector<const char*> selected;
        bool editor;
        std::vector<ZRString> classes;
        int pickMode;
        const char* targets;
    };
    const Case cases[] = {
        // The cabinet's parts showing Oak, each where Oak is set; the other cabinet of the
        // user group is left alone.
        {"side1", {}, false, {}, 1, "side1 carcass door"},
        {"panel", {}, false, {}, 1, "panel"},
        {"top", {}, false, {}, 1, "top lid"},
        // A hit on or in a selected object: the matches of every selected object.
        {"frame", {"door", "top"}, false, {}, 1, "frame door top"},
        {"side1", {"side1", "handle"}, false, {}, 1, "side1"},
        // The object editor changes the hit part and its matches below it only.
        {"side1", {}, true, {}, 1, "side1"},
        {"door", {}, true, {}, 1, "door"},
        // Objects of other classes are no targets.
        {"side1", {}, false, {"ZRCabinetObject"}, 1, ""},
        {"side1", {}, false, {"ZRObject"}, 1, "side1 carcass door"},
        // A face pick collects nothing.
        {"side1", {}, false, {}, 5, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.hit) + " -> " + c.targets);
        Model()->SelectList().Clear(true);
        for (const char* name : c.selected)
            Model()->SelectList().Insert(Find(name));
        Document().display.SetSelectionMode(c.pickMode);
        Prepare("Walnut", c.editor, c.classes);
        Hit(Find(c.hit));
        EXPECT_TRUE(Over());
        EXPECT_EQ(Targets(), c.targets);
    }
    // Nothing under the cursor: no targets.
    Document().display.SetSelectionMode(1);
    NoHit();
    EXPECT_TRUE(Over());
    EXPECT_EQ(Targets(), "");
}

TEST_F(ZRMaterialDragHandlerTest, EnterShowsTheHighlightAndAsksTheBrowserToStepAside)
{
    Prepare("Walnut");
    EXPECT_TRUE(Enter());
    EXPECT_TRUE(Highlighted());
    EXPECT_EQ(handler.GetHighlight().GetSelList(), &handler.GetTargetList());
    EXPECT_TRUE(handler.GetHighlight().GetHighlightColor() == ZRColorValues::m_ObjectHover);
    ASSERT_EQ(frame->browser.calls.size(), 1u);
    EXPECT_FALSE(frame->browser.calls[0].show);
    EXPECT_FALSE(frame->browser.calls[0].force);
    EXPECT_TRUE(frame->browser.calls[0].activate);
    EXPECT_TRUE(frame->listBrowser.calls.empty());

    // Escape: the controller tells the view the drag left, with no keys.
    Hit(side1);
    Over();
    EXPECT_TRUE(handler.OnDragLeave(View(), 0, InView(), &data, 1, nullptr));
    EXPECT_FALSE(Highlighted());
    EXPECT_EQ(Material("side1"), "Oak");
}

TEST_F(ZRMaterialDragHandlerTest, SceneMaterialsStayInTheirOwnDocument)
{
    ZRMaterialDragHandler sceneHandler;
    sceneHandler.Initialize(&catalogue, 2);
    sceneHandler.PrepareForDrag(Model(), "Oak", CSize(32, 32), kWalnut, false, {});
    Hit(side1);
    ASSERT_TRUE(sceneHandler.OnDragOver(View(), 0, InView(), &data, 2, nullptr));
    ASSERT_NE(sceneHandler.GetTargetList().Count(), 0);

    Hit(other, 1);
    EXPECT_FALSE(sceneHandler.OnDragEnter(View(1), 0, InView(1), &data, 2, nullptr));
    EXPECT_FALSE(sceneHandler.OnDragOver(View(1), 0, InView(1), &data, 2, nullptr));
    EXPECT_FALSE(sceneHandler.OnDrop(View(1), 0, InView(1), &data, 2, nullptr));
    EXPECT_EQ(Document(1).display.picks, 0);
    EXPECT_TRUE(Document(1).GetDrawObjects().empty());
    EXPECT_TRUE(frame->listBrowser.calls.empty());
    EXPECT_TRUE(Document(1).openedStates.empty());
    EXPECT_EQ(Find("other", 1)->GetMaterialName(), ZRString("Oak"));
    EXPECT_EQ(Model()->UndoManager()->GetNoOfUndoStates(), 0);
}

TEST_F(ZRMaterialDragHandlerTest, WindowsThatAreNoViewsAreIgnored)
{
    Prepare("Walnut");
    CWnd window;
    EXPECT_TRUE(handler.OnDragEnter(&window, 0, InView(), &data, 1, nullptr));
    EXPECT_TRUE(handler.OnDragOver(&window, 0, InView(), &data, 1, nullptr));
    EXPECT_TRUE(handler.OnDrop(&window, 0, InView(), &data, 1, nullptr));
    EXPECT_TRUE(handler.OnDragLeave(&window, 0, InView(), &data, 1, nullptr));
    EXPECT_EQ(Document().display.picks, 0);
    EXPECT_TRUE(Document().GetDrawObjects().empty());
    EXPECT_TRUE(frame->browser.calls.empty());
}

TEST_F(ZRMaterialDragHandlerTest, DropChangesEveryTargetInOneUndoStep)
{
    Prepare("Walnut");
    Enter();
    Hit(side1);
    Over();
    ASSERT_EQ(Targets(), "side1 carcass door");

    ASSERT_TRUE(Drop());
    EXPECT_FALSE(Highlighted());
    // Nothing changes before the animation ends.
    EXPECT_EQ(Material("door"), "Oak");
    ASSERT_TRUE(Animate());
    EXPECT_TRUE(Document().GetDrawObjects().empty());

    for (const char* name : {"side1", "carcass", "door"})
    {
        ZRObject* object = Find(name);
        EXPECT_EQ(object->Geo()->MaterialName(), ZRString("Walnut")) << name;
        EXPECT_TRUE(object->Geo()->IsUseMaterial()) << name;
        EXPECT_TRUE(object->Color() == kWalnut) << name;
    }
    EXPECT_EQ(Material("handle"), "Steel");
    EXPECT_EQ(Material("top"), "Oak");
    ASSERT_FALSE(door->edits.empty());
    EXPECT_EQ(door->edits[0].operation, 43);
    EXPECT_EQ(door->edits[0].undoAction, 2);
    EXPECT_TRUE(door->edits[0].record);
    EXPECT_EQ(Document().openedStates, std::vector<std::string>{"ZREditMaterial"});
    EXPECT_EQ(Document().closedStates, 1);
    ASSERT_EQ(Model()->UndoManager()->GetNoOfUndoStates(), 1);

    Model()->UndoManager()->UndoState();
    for (const char* name : {"carcass", "door", "side2"})
        EXPECT_EQ(Material(name), "Oak") << name;
    EXPECT_EQ(Find("side1")->Geo()->MaterialName(), ZRString(""));
    EXPECT_EQ(Material("side1"), "Oak");
    EXPECT_EQ(Material("panel"), "Glass");

    // An animation that a view stops again changes nothing more.
    handler.GetDropAnimation()->Finish();
    EXPECT_EQ(Material("carcass"), "Oak");
    EXPECT_EQ(Document().closedStates, 1);
}

TEST_F(ZRMaterialDragHandlerTest, RefusingObjectIsLeftAndTheOthersChange)
{
    lid->refuse = true;
    Prepare("Walnut");
    Hit(top);
    Over();
    ASSERT_EQ(Targets(), "top lid");
    ASSERT_TRUE(Drop());
    ASSERT_TRUE(Animate());
    EXPECT_EQ(Material("top"), "Walnut");
    EXPECT_EQ(Material("lid"), "Oak");
}

TEST_F(ZRMaterialDragHandlerTest, NoActiveDocumentOrNoTargetsChangesNothing)
{
    ZRMaterial* walnut = CatalogueMaterial("Walnut", kWalnut);
    walnut->AddRef();
    Prepare("Walnut");
    NoHit();
    Over();
    EXPECT_TRUE(Drop());
    EXPECT_TRUE(Document().GetDrawObjects().empty());

    // No document is active at the drop.
    Hit(handle);
    Over();
    app->m_pMainWnd = nullptr;
    EXPECT_FALSE(Drop());
    app->m_pMainWnd = frame.get();

    // The document goes before the animation ends: its reference is still given back.
    ASSERT_TRUE(Drop());
    EXPECT_EQ(walnut->RefCount(), 2u);
    app->m_pMainWnd = nullptr;
    ASSERT_TRUE(Animate());
    app->m_pMainWnd = frame.get();
    EXPECT_EQ(walnut->RefCount(), 1u);
    EXPECT_EQ(Material("handle"), "Steel");
    EXPECT_TRUE(Document().openedStates.empty());
    walnut->Release();
}

TEST_F(ZRMaterialDragHandlerTest, HandlerGoingDuringTheAnimationGivesItsReferenceBack)
{
    ZRMaterial* walnut = CatalogueMaterial("Walnut", kWalnut);
    walnut->AddRef();
    {
        ZRMaterialDragHandler early;
        early.Initialize(&catalogue, 1);
        early.PrepareForDrag(Model(), "Walnut", CSize(32, 32), kWalnut, false, {});
        Hit(handle);
        ASSERT_TRUE(early.OnDragOver(View(), 0, InView(), &data, 1, nullptr));
        ASSERT_TRUE(early.OnDrop(View(), 0, InView(), &data, 1, nullptr));
        ASSERT_NE(early.GetDropAnimation()->GetAnimationView(), nullptr);
        EXPECT_EQ(walnut->RefCount(), 2u);
    }
    EXPECT_EQ(walnut->RefCount(), 1u);
    EXPECT_TRUE(Document().GetDrawObjects().empty());
    EXPECT_EQ(Material("handle"), "Steel");
    walnut->Release();
}

TEST_F(ZRMaterialDragHandlerTest, CatalogueMaterialUpdatesTheScenesCopyAndItsUsers)
{
    const ZRColor red(1.0f, 0.0f, 0.0f, 0.0f);
    const ZRColor blue(0.0f, 0.0f, 1.0f, 0.0f);
    ZRExtMaterialServer& scene = Model()->DisplayInterface()->GetMaterialServer();
    auto* sceneOak = new ZRMaterial("Oak", red);
    scene.AddMaterialToCache(sceneOak);
    // Every object naming Oak takes the scene's copy.
    for (ZRModel::TreeIterator it(Model(), false); *it != nullptr; ++it)
        if (it->Geo()->MaterialName() == ZRString("Oak"))
            it->ReloadMaterial();
    ASSERT_TRUE(side2->Color() == red);
    const unsigned long holders = sceneOak->RefCount();
    ASSERT_GE(holders, 2u);
    ZRMaterial* catalogueOak = CatalogueMaterial("Oak", blue);
    catalogueOak->AddRef();

    // Undo records copies of the changed objects, which hold references too.
    Model()->UndoManager()->Enable(false);
    handler.PrepareForDrag(Model(), "Oak", CSize(32, 32), ZRColor(), false, {});
    Hit(handle);
    Over();
    ASSERT_EQ(Targets(), "handle");
    ASSERT_TRUE(Drop());
    // The animation shows the catalogue's material and holds a reference on it until it ends.
    EXPECT_EQ(handler.GetDropAnimation()->GetMaterial(), catalogueOak);
    EXPECT_EQ(catalogueOak->RefCount(), 2u);
    ASSERT_TRUE(Animate());
    EXPECT_EQ(catalogueOak->RefCount(), 1u);
    EXPECT_EQ(handler.GetDropAnimation()->GetMaterial(), nullptr);

    ZRMaterial* cached = nullptr;
    ASSERT_TRUE(scene.IsMaterialInCache("Oak", &cached));
    EXPECT_EQ(cached, sceneOak);
    EXPECT_EQ(sceneOak->GetServer(), &scene);
    EXPECT_TRUE(sceneOak->GetTextureColor() == blue);
    // The handle took a reference of its own.
    EXPECT_EQ(sceneOak->RefCount(), holders + 1);
    // Every object using the material shows the new values, not only the target.
    EXPECT_TRUE(side2->Color() == blue);
    EXPECT_TRUE(top->Color() == blue);
    EXPECT_TRUE(Find("handle")->Color() == blue);
    EXPECT_EQ(Material("handle"), "Oak");
    EXPECT_EQ(catalogue.GetHistoryListSize(), 1);
    catalogueOak->Release();
}

TEST_F(ZRMaterialDragHandlerTest, CatalogueMaterialNewToTheSceneIsCopiedIntoIt)
{
    ZRMaterial* teak = CatalogueMaterial("Teak", ZRColor(0.5f, 0.3f, 0.0f, 0.0f));
    teak->AddRef();
    Prepare("Teak");
    Hit(handle);
    Over();
    ASSERT_TRUE(Drop());
    ASSERT_TRUE(Animate());
    ZRMaterial* cached = nullptr;
    ASSERT_TRUE(
        Model()->DisplayInterface()->GetMaterialServer().IsMaterialInCache("Teak", &cached));
    ASSERT_NE(cached, nullptr);
    EXPECT_NE(cached, teak);
    EXPECT_EQ(Find("handle")->Geo()->Material(), cached);
    EXPECT_EQ(teak->RefCount(), 1u);
    teak->Release();
}

TEST_F(ZRMaterialDragHandlerTest, UnknownSceneEntryBecomesAColourMaterial)
{
    const ZRColor mint(0.6f, 1.0f, 0.8f, 0.0f);
    ZRMaterialDragHandler sceneHandler;
    sceneHandler.Initialize(&catalogue, 2);
    sceneHandler.PrepareForDrag(Model(), "Mint", CSize(32, 32), mint, false, {});
    Hit(handle);
    ASSERT_TRUE(sceneHandler.OnDragOver(View(), 0, InView(), &data, 2, nullptr));
    ASSERT_TRUE(sceneHandler.OnDrop(View(), 0, InView(), &data, 2, nullptr));
    // Without a material the animation shows the entry's colour.
    EXPECT_TRUE(sceneHandler.GetDropAnimation()->GetColor() == mint);
    ASSERT_TRUE(Step(sceneHandler.GetDropAnimation()));

    ZRMaterial* cached = nullptr;
    ASSERT_TRUE(
        Model()->DisplayInterface()->GetMaterialServer().IsMaterialInCache("Mint", &cached));
    ASSERT_NE(cached, nullptr);
    EXPECT_TRUE(cached->IsColorMaterial());
    EXPECT_TRUE(cached->GetTextureColor() == mint);
    EXPECT_EQ(Find("handle")->Geo()->Material(), cached);
    EXPECT_EQ(Material("handle"), "Mint");
    EXPECT_EQ(catalogue.GetHistoryListSize(), 0);
}

// The first value of the 15-bit generator after seeding with the seed found.
unsigned SeedGiving(int value)
{
    for (uint32_t seed = 0;; ++seed)
    {
        uint32_t state = seed;
        if (zr::RandStep(state) == value)
            return seed;
    }
}

TEST_F(ZRMaterialDragHandlerTest, RandomFamilyMemberIndexFollowsTheGenerator)
{
    ZRMaterial stone1("Stone/001", ZRColor());
    ZRMaterial stone2("Stone/002", ZRColor());
    ZRMaterial stone3("Stone/003", ZRColor());
    std::vector<ZRMaterial*> members = {&stone1, &stone2, &stone3};
    struct Row
    {
        int rand;
        size_t count;
        const char* name;
    };
    // index = floor(n * rand / 32767), rand = 32767 clamped to the last member.
    const Row rows[] = {{0, 3, "Stone/001"},     {10922, 3, "Stone/001"}, {10923, 3, "Stone/002"},
                        {21844, 3, "Stone/002"}, {21845, 3, "Stone/003"}, {32767, 3, "Stone/003"},
                        {32767, 1, "Stone/001"}, {16384, 2, "Stone/002"}, {16383, 2, "Stone/001"}};
    for (const Row& row : rows)
    {
        std::vector<ZRMaterial*> some(members.begin(), members.begin() + long(row.count));
        zr::SRand(SeedGiving(row.rand));
        ZRString name = "Stone*";
        ZRMaterialDragHandler::GetRandomPolyName(some, name);
        EXPECT_EQ(name, ZRString(row.name)) << row.rand << " of " << row.count;
    }
    std::vector<ZRMaterial*> none;
    ZRString name = "Stone*";
    ZRMaterialDragHandler::GetRandomPolyName(none, name);
    EXPECT_EQ(name, ZRString("Stone*"));
}

TEST_F(ZRMaterialDragHandlerTest, FamilyGivesEachTargetItsOwnMember)
{
    for (const char* member : {"Stone/001", "Stone/002", "Stone/003"})
        CatalogueMaterial(member, ZRColor(0.5f, 0.5f, 0.5f, 0.0f));
    Model()->UndoManager()->Enable(false);
    Prepare("Stone*");
    Hit(side1);
    Over();
    ASSERT_EQ(Targets(), "side1 carcass door");
    ASSERT_TRUE(Drop());
    ASSERT_TRUE(Animate());
    // Each target draws its own member (other work of the drop draws from the same
    // generator, so which member is not foreseeable here; the index rule is checked above).
    const std::set<std::string> members = {"Stone/001", "Stone/002", "Stone/003"};
    for (const char* name : {"side1", "carcass", "door"})
        EXPECT_EQ(members.count(Find(name)->Geo()->MaterialName().GetString()), 1u) << name;
    // A family without members stays a family name on the objects.
    Prepare("Marble*");
    Hit(handle);
    Over();
    ASSERT_TRUE(Drop());
    ASSERT_TRUE(Animate());
    EXPECT_EQ(Material("handle"), "Marble*");
}

} // namespace
} // namespace zr::materialtest
