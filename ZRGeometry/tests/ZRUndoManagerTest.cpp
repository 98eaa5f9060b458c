// The undo manager: the ring of undo states and the stack of redo states, merging of changes
// within a state, undo and redo of added, removed, changed and replaced objects, the labels
// read from the text resource, and seeded random chains of edits undone and redone whole.
#include "ModelTestSupport.h"

#include "LogCapture.h"
#include "ZRLayer.h"
#include "ZRResourceTable.h"
#include "ZRSelectList.h"
#include "ZRUndoManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <cmath>
#include <random>
#include <string>
#include <vector>

using zr::test::ModelTest;
using zr::test::RecordingDocumentHook;

namespace
{
// What a scene looks like from outside: per leaf object its name, world origin and volume.
struct Leaf
{
    std::string name;
    double x, y, z;
    double volume;
    bool operator<(const Leaf& o) const
    {
        return std::tie(name, x, y, z, volume) < std::tie(o.name, o.x, o.y, o.z, o.volume);
    }
};

void Collect(const ZRObject* object, std::vector<Leaf>& leaves)
{
    if (object->FirstChild())
    {
        for (ZRObject* child = object->FirstChild(); child; child = child->NextObj())
            Collect(child, leaves);
        return;
    }
    ZRPoint3D p;
    object->GetTotalTransform().XFormPnt(ZRPoint3D(), p);
    auto* body = object->Geo() ? dynamic_cast<ZRGeoBody*>(object->Geo()->RefGeo()) : nullptr;
    // Rounded so that equal scenes compare equal after a round of floating point.
    const auto round = [](double v) { return std::round(v * 1e6) / 1e6; };
    leaves.push_back({std::string(static_cast<const char*>(object->GetName())), round(p.x),
                      round(p.y), round(p.z), round(body ? body->Volume() : 0.0)});
}

struct Scene
{
    size_t roots = 0;
    std::vector<Leaf> leaves;
    bool operator==(const Scene& o) const
    {
        if (roots != o.roots || leaves.size() != o.leaves.size())
            return false;
        for (size_t i = 0; i < leaves.size(); ++i)
            if (leaves[i] < o.leaves[i] || o.leaves[i] < leaves[i])
                return false;
        return true;
    }
};

class ZRUndoManagerTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        undo = model->UndoManager();
        undo->Enable(true);
    }

    Scene Look() const
    {
        Scene scene;
        for (ZRModel::LayerIterator it = model->EnumLayers(); *it; ++it)
            for (ZRObject* object = (*it)->FirstObj(); object; object = object->NextObj())
            {
                ++scene.roots;
                Collect(object, scene.leaves);
            }
        std::sort(scene.leaves.begin(), scene.leaves.end());
        return scene;
    }
    ZRObject* Named(const char* name) const
    {
        return model->CurrentLayer()->FindObj(ZRString(name));
    }
    // A command that adds a box.
    ZRObject* Create(const char* name, double x)
    {
        ZRObject* object = Box(name, ZRPoint3D(x, 0, 0), ZRPoint3D(x + 1, 1, 1));
        object->SaveState(ZRUNDO_ADDED, true, "ZROperationInsert", nullptr);
        undo->CloseUndoState();
        return object;
    }
    // A command that moves an object.
    void Move(ZRObject* object, double dx, bool newState = true)
    {
        if (newState)
            undo->AddUndoState("ZROperationMove", nullptr);
        ZREditInfo info(1, ZRUNDO_CHANGED);
        object->PreEdit(info, true);
        object->Translate(dx, 0, 0, false, 0, nullptr, true);
    }

    ZRUndoManager* undo = nullptr;
};
} // namespace

TEST_F(ZRUndoManagerTest, ThreeLevelsKeepTheLastThreeStates)
{
    ZRUndoManager three(3, model.get());
    three.Enable(true);
    EXPECT_EQ(ZRUndoManager(0, model.get()).GetLevels(), 1);
    ZRObject* object = Box("Box", ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1));
    for (const char* op :
         {"ZROperationMove", "ZROperationCopy", "ZROperationRotate", "ZROperationScale"})
    {
        three.AddUndoNode(ZRUNDO_CHANGED, object, true, op, nullptr);
        EXPECT_TRUE(three.CloseUndoState());
    }
    EXPECT_EQ(three.GetNoOfUndoStates(), 3);
    EXPECT_EQ(three.GetUndoStateLabel(0), ZRString("Kopieren"));
    EXPECT_EQ(three.GetUndoStateLabel(2), ZRString("Skalieren"));
    three.UndoState();
    EXPECT_EQ(three.GetNoOfUndoStates(), 2);
    EXPECT_EQ(three.GetNoOfRedoStates(), 1);
    EXPECT_EQ(three.GetRedoStateLabel(0), ZRString("Skalieren"));
    three.AddUndoState("ZROperationFreeHand", nullptr);
    three.AddUndoNode(ZRUNDO_CHANGED, Named("Box"), false, nullptr, nullptr);
    EXPECT_FALSE(three.CanRedo());
    EXPECT_EQ(three.GetNoOfRedoStates(), 0);
    // An operation without a label of its own.
    EXPECT_EQ(three.GetUndoStateLabel(2), ZRModel::ResourceText(3589));
    EXPECT_FALSE(ZRModel::ResourceText(3589).IsEmpty());
}

TEST_F(ZRUndoManagerTest, NothingIsRecordedBeforeTheFirstStateOrWhileDisabled)
{
    ZRObject* object = Box("Box", ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1));
    RecordingDocumentHook document;
    object->SaveState(ZRUNDO_CHANGED, false, nullptr, nullptr);
    EXPECT_FALSE(undo->CanUndo());
    EXPECT_FALSE(undo->CloseUndoState());
    undo->RevertState();
    undo->UndoState();
    undo->RedoState();
    undo->ClearUndoState();
    EXPECT_EQ(undo->GetNoOfUndoStates(), 0);
    EXPECT_EQ(document.modifiedMarks, 0);
    EXPECT_EQ(Named("Box"), object);

    undo->Enable(false);
    object->SaveState(ZRUNDO_CHANGED, true, "ZROperationMove", nullptr);
    EXPECT_TRUE(undo->CloseUndoState());
    EXPECT_FALSE(undo->CanUndo());
    EXPECT_EQ(document.modifiedMarks, 0);
}

TEST_F(ZRUndoManagerTest, CreatedAndDeletedInOneStateLeavesNothing)
{
    Move(Create("Before", 0), 1.0);
    ASSERT_TRUE(undo->CloseUndoState());
    undo->AddUndoState("ZROperationInsert", nullptr);
    ZRObject* brief = Box("Brief", ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1));
    brief->SaveState(ZRUNDO_ADDED, false, nullptr, nullptr);
    brief->SaveState(ZRUNDO_REMOVED, false, nullptr, nullptr);
    delete brief;
    EXPECT_FALSE(undo->CloseUndoState());
    EXPECT_TRUE(undo->CanUndo());
    EXPECT_EQ(undo->GetNoOfUndoStates(), 2);
    EXPECT_EQ(undo->GetUndoStateLabel(1), ZRString("Verschieben"));
}

TEST_F(ZRUndoManagerTest, ChangeThenDeleteIsOneRemovalThatUndoesToBeforeTheChange)
{
    ZRObject* object = Create("Box", 0);
    RecordingDocumentHook document;
    Move(object, 5.0);
    Move(object, 5.0, false);
    object->SaveState(ZRUNDO_REMOVED, false, nullptr, nullptr);
    delete object;
    ASSERT_TRUE(undo->CloseUndoState());
    // One node, action 1 (code 0: removed).
    EXPECT_EQ(document.Codes(), std::vector<int>{0});
    undo->UndoState();
    ZRObject* back = Named("Box");
    ASSERT_NE(back, nullptr);
    EXPECT_NEAR(back->Extents().min.x, 0.0, 1e-9);
}

TEST_F(ZRUndoManagerTest, UndoDeletesAddedObjectsAndRedoRebuildsThemInTheCurrentLayer)
{
    undo->AddUndoState("ZROperationInsert", nullptr);
    for (const char* name : {"A", "B"})
        Box(name, ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1))
            ->SaveState(ZRUNDO_ADDED, false, nullptr, nullptr);
    ASSERT_TRUE(undo->CloseUndoState());
    RecordingDocumentHook document;
    model->SelectList().Insert(Named("A"));
    undo->UndoState();
    EXPECT_EQ(model->CurrentLayer()->FirstObj(), nullptr);
    EXPECT_EQ(document.Codes(), (std::vector<int>{0, 0}));
    // The selection let go of the object that went.
    EXPECT_TRUE(model->SelectList().empty());
    auto* other = new ZRLayer(model.get(), "Other");
    ASSERT_TRUE(model->AddLayer(other, "Other", true));
    undo->RedoState();
    ASSERT_NE(other->FindObj(ZRString("A")), nullptr);
    ASSERT_NE(other->FindObj(ZRString("B")), nullptr);
    EXPECT_EQ(model->FindLayer("Default")->FirstObj(), nullptr);
    EXPECT_TRUE(undo->CanUndo());
    undo->UndoState();
    EXPECT_EQ(other->FirstObj(), nullptr);
}

TEST_F(ZRUndoManagerTest, UndoRedoOfAChangeKeepsOlderStatesOnTheNewInstance)
{
    ZRObject* object = Create("Box", 0);
    Move(object, 1.0);
    ASSERT_TRUE(undo->CloseUndoState());
    Move(object, 2.0);
    ASSERT_TRUE(undo->CloseUndoState());
    undo->UndoState();
    EXPECT_NEAR(Named("Box")->Extents().min.x, 1.0, 1e-9);
    undo->RedoState();
    EXPECT_NEAR(Named("Box")->Extents().min.x, 3.0, 1e-9);
    // Every older state reaches the object as it is now.
    undo->UndoState();
    undo->UndoState();
    EXPECT_NEAR(Named("Box")->Extents().min.x, 0.0, 1e-9);
    undo->UndoState();
    EXPECT_EQ(Named("Box"), nullptr);
    EXPECT_FALSE(undo->CanUndo());
    undo->RedoState();
    undo->RedoState();
    undo->RedoState();
    EXPECT_NEAR(Named("Box")->Extents().min.x, 3.0, 1e-9);
    EXPECT_FALSE(undo->CanRedo());
}

TEST_F(ZRUndoManagerTest, ReplacedGeometryComesBackOnUndoAndGoesAgainOnRedo)
{
    ZRObject* object = Box("Box", ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1));
    ZRGeoEntity* before = object->Geo();
    object->SaveState(ZRUNDO_GEOREPLACED, true, "ZROperationProperties", nullptr);
    auto* after = new ZRGeoEntity(nullptr, before);
    auto* wide = new ZRGeoBody(model->GeoLayer());
    wide->BuildSolid(ZRCube(ZRPoint3D(0, 0, 0), ZRPoint3D(4, 1, 1)));
    wide->Update();
    *after = wide;
    object->SetZRGeo(after);
    object->Update(false);
    ASSERT_TRUE(undo->CloseUndoState());
    undo->UndoState();
    EXPECT_EQ(object->Geo(), before);
    undo->RedoState();
    EXPECT_EQ(object->Geo(), after);
    object->Update(false);
    EXPECT_NEAR(object->Extents().max.x, 4.0, 1e-9);
    undo->UndoState();
    EXPECT_EQ(object->Geo(), before);
}

TEST_F(ZRUndoManagerTest, PushingAStateIsLogged)
{
    zr::test::LogCapture log;
    undo->AddUndoState("ZROperationMove", nullptr);
    EXPECT_EQ(log.Count("PushUndoState: Operation: ZROperationMove", "INFO"), 1);
}

TEST_F(ZRUndoManagerTest, LabelLinesNeedATabAndALineOfSpacesEndsThem)
{
    const char text[] = "// Comment\tnot a label\n"
                        "ZROperationMove\tVerschieben\n\n\n"
                        "NoTabHere Label\n"
                        "  ZROperationCopy\t\tKopie  \r\n"
                        "ZROperationMove\tBewegen\n"
                        "      \n"
                        "ZROperationLate\tZu spät\n";
    const zr::BinaryResource resources[] = {
        {"TEXTFILE", 2977, reinterpret_cast<const unsigned char*>(text), sizeof text - 1}};
    const auto saved = ZRUndoManager::m_mCommandLabels;
    {
        const zr::BinaryResourceRegistration ours("ZRGeometryTests", resources, 1, true);
        ZRUndoManager::m_mCommandLabels.clear();
        ZRUndoManager reader(2, model.get());
        EXPECT_EQ(ZRUndoManager::m_mCommandLabels.size(), 2u);
        EXPECT_EQ(ZRUndoManager::m_mCommandLabels[ZRString("ZROperationMove")],
                  ZRString("Bewegen"));
        EXPECT_EQ(ZRUndoManager::m_mCommandLabels[ZRString("ZROperationCopy")], ZRString("Kopie"));
    }
    ZRUndoManager::m_mCommandLabels = saved;
}

// Seeded chains of commands (create, move, group, delete, recolour): undoing every state gives
// back the first scene, redoing every state the last one.
TEST_F(ZRUndoManagerTest, RandomChainsUndoAndRedoWhole)
{
    for (unsigned seed = 1; seed <= 12; ++seed)
    {
        model->DeleteAll();
        model->Initialize(nullptr);
        undo = model->UndoManager();
        undo->Enable(true);
        std::mt19937 random(seed);
        std::vector<std::string> names;
        int made = 0;
        const auto roots = [this]()
        {
            std::vector<ZRObject*> list;
            for (ZRObject* o = model->CurrentLayer()->FirstObj(); o; o = o->NextObj())
                list.push_back(o);
            return list;
        };
        for (int i = 0; i < 3; ++i)
            Box(("Start" + std::to_string(i)).c_str(), ZRPoint3D(3.0 * i, 0, 0),
                ZRPoint3D(3.0 * i + 1, 1, 1 + i));
        const Scene first = Look();
        int states = 0;
        for (int step = 0; step < 9; ++step)
        {
            std::vector<ZRObject*> list = roots();
            const int kind = list.empty() ? 0 : int(random() % 5);
            ZRObject* target = list.empty() ? nullptr : list[random() % list.size()];
            switch (kind)
            {
            case 0:
                Create(("Made" + std::to_string(made++)).c_str(), double(random() % 20));
                break;
            case 1:
                Move(target, double(random() % 7) - 3.0);
                undo->CloseUndoState();
                break;
            case 2:
            {
                // The chosen object and the next root (when there is one) become a group.
                undo->AddUndoState("ZROperationGroup", nullptr);
                std::vector<ZRObject*> members{target};
                for (ZRObject* o : list)
                    if (o != target && members.size() < 2)
                        members.push_back(o);
                for (ZRObject* member : members)
                    member->SaveState(ZRUNDO_REMOVED, false, nullptr, nullptr);
                auto* group = new ZRObject(model.get(), nullptr, nullptr,
                                           ("Group" + std::to_string(made++)).c_str(), true);
                group->MakeGroup(members.front()->GetLocation(), ZRPoint3D(0, 0, 1), ZRAngle(0.3),
                                 members.data(), int(members.size()));
                group->SaveState(ZRUNDO_ADDED, false, nullptr, nullptr);
                undo->CloseUndoState();
                break;
            }
            case 3:
                undo->AddUndoState("ZROperationDelete", nullptr);
                model->SelectList().Insert(target);
                model->SelectList().DeleteList(ZROperations(1));
                undo->CloseUndoState();
                break;
            default:
            {
                undo->AddUndoState("ZROperationColor", nullptr);
                ZREditInfo info(42, ZRUNDO_CHANGED);
                target->PreEdit(info, true);
                target->SetColor(ZRColor(1.0f, 0.0f, 0.0f, 1.0f));
                undo->CloseUndoState();
                break;
            }
            }
            ++states;
        }
        const Scene last = Look();
        ASSERT_LE(undo->GetNoOfUndoStates(), undo->GetLevels());
        while (undo->CanUndo())
            undo->UndoState();
        // Ten levels hold the nine commands: the whole chain comes back.
        EXPECT_TRUE(Look() == first) << "seed " << seed;
        while (undo->CanRedo())
            undo->RedoState();
        EXPECT_TRUE(Look() == last) << "seed " << seed;
    }
}
