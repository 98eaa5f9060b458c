// Display of scene objects, layers and the model through a real display interface: the
// object's display group, keys, state flags, regeneration and deletion, selection, the
// model's display life cycle, unique names by resource, and the library's class list.
#include "AfxClassRegistry.h"
#include "DisplayHandles.h"
#include "GeoTestSupport.h"
#include "ModelTestSupport.h"
#include "RegistryInfo.h"
#include "ZRDispListMap.h"
#include "ZRGroupNode.h"
#include "ZRHandleNode.h"
#include "ZRLayer.h"
#include "ZRTransformNode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using zr::test::FakeGeo;

namespace
{

class ZRObjectDisplayTest : public zr::test::ModelTest
{
protected:
    // A root object (or a child of `parent`) whose geometry shows a shared display node.
    ZRObject* Shown(const char* name, ZRObject* parent = nullptr)
    {
        ZRObject* object = Leaf(name, parent);
        auto* geometry = new FakeGeo(model->GeoLayer());
        // Any shared node serves as the shape; a one-point handle node is the simplest.
        auto* shape = new ZRHandleNode(std::vector<ZRPoint3D>{ZRPoint3D()});
        geometry->ShareDisplayNode(shape);
        *object->Geo() = geometry;
        return object;
    }
    std::vector<ZRBaseNode*> Nodes(ZRObject* object)
    {
        return {object->DisplayNode()->begin(), object->DisplayNode()->end()};
    }
    bool InDefaultLayer(ZRBaseNode* node)
    {
        ZRNodeList* layer = model->DisplayInterface()->GetLayer(ZRDispListMap::DEFLAYER_NAME);
        return layer && std::find(layer->begin(), layer->end(), node) != layer->end();
    }
};

TEST_F(ZRObjectDisplayTest, DisplayPlacesTheSharedShapeUnderTheObjectsKeyAndRegeneratesOnce)
{
    ZRObject* object = Shown("A");
    object->SetLocation(ZRPoint3D(3, 4, 5), true);
    object->Display(false);

    std::vector<ZRBaseNode*> nodes = Nodes(object);
    ASSERT_EQ(nodes.size(), 1u);
    auto* placed = dynamic_cast<ZRTransformNode*>(nodes[0]);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->RefGeoNode(), object->Geo()->RefGeo()->GetDisplayNode());
    EXPECT_EQ(zrdisplay::DisplayHandles::Resolve(placed->Key()), object);
    ZRPoint3D origin;
    placed->Mat().XFormPnt(ZRPoint3D(0, 0, 0), origin);
    EXPECT_EQ(origin, ZRPoint3D(3, 4, 5));
    EXPECT_TRUE(InDefaultLayer(placed));

    // A second display replaces the node rather than adding one.
    object->Display(false);
    nodes = Nodes(object);
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_TRUE(InDefaultLayer(nodes[0]));
    ZRNodeList* layer = model->DisplayInterface()->GetLayer(ZRDispListMap::DEFLAYER_NAME);
    EXPECT_EQ(std::distance(layer->begin(), layer->end()), 1);

    // Deleting the object takes its nodes out of the display and frees its key.
    const unsigned key = object->DisplayKey();
    delete object;
    EXPECT_EQ(std::distance(layer->begin(), layer->end()), 0);
    EXPECT_EQ(zrdisplay::DisplayHandles::Resolve(key), nullptr);
}

TEST_F(ZRObjectDisplayTest, VirtualObjectLosesItsNodesAndGetsNoNewOnes)
{
    for (unsigned short bit : {18, 19})
    {
        ZRObject* object = Shown("V");
        object->Display(false);
        ASSERT_EQ(Nodes(object).size(), 1u);
        object->Geo()->SetFlag(bit, true);
        object->Display(false);
        EXPECT_TRUE(Nodes(object).empty()) << bit;
        delete object;
    }
}

TEST_F(ZRObjectDisplayTest, HandleNodeLivesInTheHandleLayerAndIsReplacedOnRedisplay)
{
    ZRObject* object = Shown("A");
    object->AddHandle(ZRPoint3D(1, 0, 0), "a");
    object->AddHandle(ZRPoint3D(0, 1, 0), "b");
    object->SetKey();
    object->Display(false);
    ZRNodeList* handles = model->DisplayInterface()->GetLayer(ZRDispListMap::HANDLELAYER_NAME);
    ASSERT_NE(handles, nullptr);
    ASSERT_NE(object->HandleNode(), nullptr);
    EXPECT_EQ(std::count(handles->begin(), handles->end(), object->HandleNode()), 1);
    object->Display(false);
    EXPECT_EQ(std::distance(handles->begin(), handles->end()), 1);

    object->DeleteDisplayNode(*model->DisplayInterface(), false);
    EXPECT_EQ(object->HandleNode(), nullptr);
    EXPECT_TRUE(Nodes(object).empty());
    EXPECT_EQ(std::distance(handles->begin(), handles->end()), 0);
}

TEST_F(ZRObjectDisplayTest, ModelGenerateShowsChildrenOfGroupsPlacedByTheGroup)
{
    ZRObject* group = Group("G");
    ZRObject* a = Shown("A", group);
    ZRObject* b = Shown("B", group);
    group->SetLocation(ZRPoint3D(10, 0, 0), true);
    b->SetLocation(ZRPoint3D(0, 2, 0), true);

    model->Generate(*model->DisplayInterface());

    EXPECT_TRUE(Nodes(group).empty());
    for (auto [child, expected] : {std::pair{a, ZRPoint3D(10, 0, 0)}, {b, ZRPoint3D(10, 2, 0)}})
    {
        std::vector<ZRBaseNode*> nodes = Nodes(child);
        ASSERT_EQ(nodes.size(), 1u);
        ZRPoint3D origin;
        static_cast<ZRTransformNode*>(nodes[0])->Mat().XFormPnt(ZRPoint3D(0, 0, 0), origin);
        EXPECT_EQ(origin, expected);
        EXPECT_EQ(zrdisplay::DisplayHandles::Resolve(nodes[0]->Key()), child);
    }
}

TEST_F(ZRObjectDisplayTest, PreventDrawingSettingLeavesTheDisplayEmpty)
{
    ZRObject* object = Shown("A");
    RegistryInfo().SetValue(ZRModel::DisplaySettingsKey, "PreventDrawing", true);
    model->Generate(*model->DisplayInterface());
    EXPECT_TRUE(Nodes(object).empty());
}

TEST_F(ZRObjectDisplayTest, GroupNodeTakesHiddenNoClipTransparentAndNotExtendingState)
{
    ZRObject* object = Shown("A");
    object->SetFlag(ZRObject::FlagHidden, true);
    object->SetFlag(12, true);
    object->Geo()->SetTransparent(true);
    object->Geo()->SetFlag(20, true);
    object->Display(false);
    const ZRGroupNode* node = object->DisplayNode();
    EXPECT_TRUE(node->IsFlag(0)); // hidden
    EXPECT_TRUE(node->IsFlag(1)); // transparent
    EXPECT_TRUE(node->IsFlag(5)); // not clipped
    EXPECT_TRUE(node->IsFlag(3)); // not extending
    // The placed node below the group carries the same hidden state.
    EXPECT_TRUE(Nodes(object)[0]->IsFlag(0));
}

TEST_F(ZRObjectDisplayTest, SelectNeedsAModelAndClearsOnlyWhenAsked)
{
    ZRObject loose;
    EXPECT_FALSE(loose.Select(true));

    ZRObject* a = Leaf("A");
    ZRObject* b = Leaf("B");
    EXPECT_TRUE(a->Select(false));
    EXPECT_TRUE(b->Select(false));
    EXPECT_EQ(model->SelectList().size(), 2u);
    EXPECT_TRUE(b->Select(true));
    ASSERT_EQ(model->SelectList().size(), 1u);
    EXPECT_EQ(*model->SelectList().EnumObjects(), b);
}

TEST_F(ZRObjectDisplayTest, InitializeAndDeleteAllSetUpAndReleaseTheDisplay)
{
    ZRDisplayInterface* display = model->DisplayInterface();
    EXPECT_NE(display->GetLayer(ZRDispListMap::DEFLAYER_NAME), nullptr);
    model->DeleteAll();
    EXPECT_EQ(display->GetLayer(ZRDispListMap::DEFLAYER_NAME), nullptr);
}

TEST_F(ZRObjectDisplayTest, UniqueNamesByResourceNumberCountPerBase)
{
    const ZRString base = ZRModel::ResourceText(ZRModel::DefaultNameResource);
    ASSERT_FALSE(base.IsEmpty());
    EXPECT_EQ(model->GetUniqueName(0xFFFFFFFFu, true), base + "1");
    EXPECT_EQ(model->GetUniqueName(0xFFFFFFFFu, false), base + "1");
    EXPECT_EQ(model->GetUniqueName(ZRModel::DefaultNameResource, false), base + "2");
    EXPECT_EQ(model->GetUniqueID(0xFFFFFFFFu, true), 3);
}

TEST(ZRGeometryClasses, LibraryRegistersItsClassesInOrderWithTheirSchemas)
{
    const HMODULE module = zr::ModuleFromAddress(RUNTIME_CLASS(ZRObject));
    std::vector<std::string> names;
    std::vector<unsigned> schemas;
    {
        zr::ClassListLock lock;
        for (const zr::ClassModule& entry : zr::LibraryClassModules())
            if (entry.module == module)
                for (CRuntimeClass* c : entry.classes)
                {
                    names.emplace_back(c->m_lpszClassName);
                    schemas.push_back(c->m_wSchema);
                }
    }
    const std::vector<std::string> expected = {"ZRTexCoord",
                                               "ZRLayer",
                                               "ZRObject",
                                               "ZRGeoBase",
                                               "ZRGeoEntity",
                                               "ZRStdAttribs",
                                               "ZRHandleCollection",
                                               "ZRGeoGroup",
                                               "ZRGeoLayer",
                                               "ZRModelVersion",
                                               "ZRModel",
                                               "ZRGeoArc",
                                               "ZRGeoCircle",
                                               "ZRGeoEllipse",
                                               "ZRGeoLine",
                                               "ZRGeoPlanarSurface",
                                               "ZRGeoPoint",
                                               "ZRGeoSpline",
                                               "ZRGeoSplineSurface",
                                               "ZREdge",
                                               "ZRFace",
                                               "ZRGeoBody",
                                               "ZRHalf",
                                               "ZRLoop",
                                               "ZRPHDBase",
                                               "ZRShel",
                                               "ZRVert",
                                               "ZRGeoFactory",
                                               "ZRExportFactory"};
    EXPECT_EQ(names, expected);
    // Every class is versionable, the attributes at schema 3.
    for (size_t i = 0; i < schemas.size(); ++i)
        EXPECT_EQ(schemas[i], VERSIONABLE_SCHEMA | (names[i] == "ZRStdAttribs" ? 3u : 1u))
            << names[i];
}

} // namespace
