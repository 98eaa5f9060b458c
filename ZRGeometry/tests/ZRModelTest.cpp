// Scene model: layers after Initialize and DeleteAll, unique names, global variables, grid
// settings, undo levels from the settings, teardown without DeleteAll, and the iterators.
#include "ZRModel.h"

#include "ModelTestSupport.h"
#include "RegistryInfo.h"
#include "ZRAngle.h"
#include "ZRLayer.h"
#include "ZRPoint2D.h"
#include "ZRSelectNode.h"
#include "ZRUndoManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using ZRModelTest = zr::test::ModelTest;

namespace
{
std::vector<ZRString> Names(ZRModel::TreeIterator it)
{
    std::vector<ZRString> names;
    for (; *it; ++it)
        names.push_back(it->GetName());
    return names;
}
} // namespace

TEST_F(ZRModelTest, InitializeGivesDefaultLayerAndDeleteAllRemovesIt)
{
    ZRModel::LayerIterator layers = model->EnumLayers();
    ASSERT_NE(*layers, nullptr);
    EXPECT_EQ(*layers, model->CurrentLayer());
    EXPECT_EQ(layers->Name(), ZRString("Default"));
    ++layers;
    EXPECT_EQ(*layers, nullptr);

    auto* other = new ZRLayer(model.get(), "Other");
    EXPECT_FALSE(model->AddLayer(other, "Default", true));
    EXPECT_EQ(model->CurrentLayer(), other);
    EXPECT_NE(model->FindLayer("Default"), other);
    delete other;

    model->DeleteAll();
    EXPECT_EQ(model->CurrentLayer(), nullptr);
    EXPECT_EQ(*model->EnumLayers(), nullptr);
    EXPECT_EQ(model->GetDefaultGeoEntity(), nullptr);
}

TEST_F(ZRModelTest, UniqueIdsCountPerBaseAndPeekRepeats)
{
    EXPECT_EQ(model->GetUniqueID("Wall", false), 1);
    long stored = 0;
    EXPECT_TRUE(model->GetPrivateProperties().Get("WallCount", stored));
    EXPECT_EQ(stored, 2);
    EXPECT_EQ(model->GetUniqueName("Wall", true), ZRString("Wall2"));
    EXPECT_EQ(model->GetUniqueName("Wall", true), ZRString("Wall2"));
    EXPECT_EQ(model->GetUniqueName("Wall", false), ZRString("Wall2"));
    EXPECT_EQ(model->GetUniqueName("Wall", false), ZRString("Wall3"));
}

TEST_F(ZRModelTest, GlobalVariablesReplaceByNameIgnoringCaseInPlace)
{
    ZRPropertyColl first("ABC");
    ZRPropertyColl second("Other");
    ZRPropertyColl replacement("abc");
    replacement.Add("x", 1);
    EXPECT_FALSE(model->SetGlobalVarProperties(nullptr));
    model->SetGlobalVarProperties(&first);
    model->SetGlobalVarProperties(&second);
    model->SetGlobalVarProperties(&replacement);
    ASSERT_EQ(model->GetGlobalVarPropertiesCount(), 2u);
    EXPECT_EQ(model->GetGlobalVarProperties(0u)->Name(), ZRString("abc"));
    EXPECT_NE(model->GetGlobalVarProperties(0u), &replacement);
    EXPECT_EQ(model->GetGlobalVarProperties(ZRString("OTHER")), model->GetGlobalVarProperties(1u));
    try
    {
        model->GetGlobalVarProperties(2u);
        FAIL() << "no exception";
    }
    catch (const std::out_of_range& e)
    {
        EXPECT_STREQ(e.what(), "invalid vector<T> subscript");
    }
}

TEST_F(ZRModelTest, UndoLevelsComeFromSettingsAtLeastOne)
{
    EXPECT_EQ(model->UndoManager()->GetLevels(), 10);
    EXPECT_FALSE(model->UndoManager()->IsEnabled());
    RegistryInfo registry;
    for (int stored : {0, -3, 4})
    {
        registry.SetValue(ZRModel::UndoSettingsKey, "UndoLevels", stored);
        ZRModel other;
        EXPECT_EQ(other.UndoManager()->GetLevels(), stored > 0 ? stored : 1) << stored;
    }
}

TEST_F(ZRModelTest, GridParametersComeBackWithTheSpacing)
{
    model->SetPlanGridParameter(ZRPoint2D(1, 2), 20.0, ZRAngle(0.5));
    ZRPoint2D origin;
    double spacing = 0.0;
    ZRAngle angle;
    EXPECT_TRUE(model->GetPlanGridParameter(origin, spacing, angle));
    EXPECT_DOUBLE_EQ(origin.x, 1.0);
    EXPECT_DOUBLE_EQ(spacing, 20.0);
    EXPECT_DOUBLE_EQ(angle.Rad(), 0.5);
}

TEST_F(ZRModelTest, FileVersionAfterCurrentIsFuture)
{
    EXPECT_EQ(model->GetFileVersion(), 81);
    EXPECT_FALSE(model->IsFutureVersion());
    model->SetFileVersion(82);
    EXPECT_TRUE(model->IsFutureVersion());
}

TEST_F(ZRModelTest, TeardownWithoutDeleteAllFreesSharedGeometry)
{
    auto* shared = new ZRModel();
    shared->Initialize(nullptr);
    auto* object = new ZRObject(shared, nullptr, nullptr, "A", true);
    *object->Geo() = new ZRGeoGroup(shared->GeoLayer());
    new ZRObject(shared, object, nullptr, "A1", true);
    object->Duplicate(nullptr, true);
    object->Duplicate(nullptr, true);
    ASSERT_EQ(shared->CurrentLayer()->CountObj(), 3u);
    delete shared; // the sanitizer build reports anything used after it was freed
}

TEST_F(ZRModelTest, TreeIteratorWalksPreOrderAndObjectIteratorWalksSelection)
{
    ZRObject* a = Group("A");
    Leaf("A1", a);
    Leaf("A2", a);
    ZRObject* b = Leaf("B");
    EXPECT_EQ(Names(ZRModel::TreeIterator(model.get(), false)),
              (std::vector<ZRString>{"A", "A1", "A2", "B"}));
    EXPECT_EQ(Names(ZRModel::TreeIterator(a, false)), (std::vector<ZRString>{"A1", "A2"}));
    EXPECT_EQ(Names(ZRModel::TreeIterator(a, true)), (std::vector<ZRString>{"A1", "A2"}));
    a->MakeUserGroup(false);
    EXPECT_TRUE(Names(ZRModel::TreeIterator(a, true)).empty());
    EXPECT_TRUE(Names(ZRModel::TreeIterator(b, true)).empty());

    model->SelectList().Append(new ZRObjectSelectNode(b));
    model->SelectList().Append(new ZRObjectSelectNode(a));
    ZRModel::ObjectIterator selected = model->EnumSelObjects();
    EXPECT_EQ(*selected, b);
    ++selected;
    EXPECT_EQ(*selected, a);
    ++selected;
    EXPECT_EQ(*selected, nullptr);

    ZRModel::ObjectIterator roots = model->EnumObjects("Default");
    EXPECT_EQ(*roots, a);
    EXPECT_EQ(*model->EnumObjects("Missing"), nullptr);
}
