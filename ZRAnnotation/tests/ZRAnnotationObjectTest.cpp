// Scope: the library's class registration (names, order, schemas, creation by name) and the
// annotation base: its stored version, reading without it, the unstored snapping flag and
// Duplicate.
#include "FakeSceneDocument.h"

#include "AfxClassRegistry.h"
#include "ZRAnnotationObject.h"
#include "ZRGeoEntity.h"
#include "ZRMBaseWallObject.h"
#include "ZRPropertyColl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using zranno::test::FakeSceneDocument;
using zranno::test::SceneTest;

TEST(ZRAnnotationClasses, LibraryRegistersItsObjectClassesInOrderWithSchemaOne)
{
    const HMODULE module = zr::ModuleFromAddress(RUNTIME_CLASS(ZRAnnotationObject));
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
    const std::vector<std::string> expected = {"ZRAnnotationObject", "ZRMBaseWallObject",
                                               "ZRCameraObject", "ZRFrontObject",
                                               "ZRWorkSpaceObject", "ZRHandleObject"};
    EXPECT_EQ(names, expected);
    for (unsigned schema : schemas)
        EXPECT_EQ(schema, VERSIONABLE_SCHEMA | 1u);
    // The bases as a project file's loader sees them.
    EXPECT_EQ(RUNTIME_CLASS(ZRCameraObject)->m_pBaseClass, RUNTIME_CLASS(ZRAnnotationObject));
    EXPECT_EQ(RUNTIME_CLASS(ZRWorkSpaceObject)->m_pBaseClass, RUNTIME_CLASS(ZRAnnotationObject));
    EXPECT_EQ(RUNTIME_CLASS(ZRMBaseWallObject)->m_pBaseClass, RUNTIME_CLASS(ZRObject));
    for (const std::string& name : expected)
    {
        CRuntimeClass* c = CRuntimeClass::FromName(name.c_str());
        ASSERT_NE(c, nullptr) << name;
        std::unique_ptr<CObject> made(c->CreateObject());
        ASSERT_NE(made, nullptr) << name;
        EXPECT_STREQ(made->GetRuntimeClass()->m_lpszClassName, name.c_str());
    }
}

class AnnotationObjectTest : public SceneTest
{
protected:
    // A bare annotation of the document's model, in its current layer.
    ZRAnnotationObject* NewAnnotation()
    {
        return new ZRAnnotationObject(Doc().model.get(), nullptr, nullptr, "Note");
    }
};

TEST_F(AnnotationObjectTest, SavingTwiceLeavesOneCollectionWithVersionZero)
{
    ZRAnnotationObject* a = NewAnnotation();
    a->SaveProperties();
    a->SaveProperties();
    int collections = 0;
    for (ZRPropertyColl* c : a->Geo()->GetPropCollectionList())
        collections += c->Name().CompareNoCase("ZRAnnotationObject") == 0;
    EXPECT_EQ(collections, 1);
    ZRPropertyColl* coll = a->Geo()->FindPropCollection("zrannotationobject");
    ASSERT_NE(coll, nullptr);
    EXPECT_EQ(coll->Count(), 1);
    int version = -1;
    EXPECT_TRUE(coll->Get("ObjectVersion", version));
    EXPECT_EQ(version, 0);
}

TEST_F(AnnotationObjectTest, SnappingFlagIsNotStoredAndReadingWithoutCollectionChangesNothing)
{
    ZRAnnotationObject* a = NewAnnotation();
    a->SetSnapable(false);
    a->SaveProperties();
    std::unique_ptr<CObject> made(RUNTIME_CLASS(ZRAnnotationObject)->CreateObject());
    auto* loaded = static_cast<ZRAnnotationObject*>(made.get());
    EXPECT_TRUE(loaded->IsSnapable());
    loaded->SetZRGeo(static_cast<ZRGeoEntity*>(a->Geo()->Duplicate(nullptr, true)));
    loaded->ReadProperties();
    EXPECT_TRUE(loaded->IsSnapable());
    // An entity without the collection reads as it is.
    ZRAnnotationObject* bare = NewAnnotation();
    ASSERT_EQ(bare->Geo()->FindPropCollection("ZRAnnotationObject"), nullptr);
    bare->ReadProperties();
    EXPECT_EQ(bare->GetName(), ZRString("Note"));
    EXPECT_EQ(bare->Geo()->FindPropCollection("ZRAnnotationObject"), nullptr);
}

TEST_F(AnnotationObjectTest, DuplicateMakesABareOrACopiedAnnotation)
{
    ZRAnnotationObject* a = NewAnnotation();
    a->SetSnapable(false);
    std::unique_ptr<ZREntity> bare(a->Duplicate(nullptr, false));
    ASSERT_NE(bare, nullptr);
    auto* plain = static_cast<ZRAnnotationObject*>(bare.get());
    EXPECT_EQ(plain->GetRuntimeClass(), RUNTIME_CLASS(ZRAnnotationObject));
    EXPECT_EQ(plain->ParentEnt(), a->ParentEnt());
    EXPECT_TRUE(plain->IsSnapable());
    EXPECT_EQ(plain->Geo(), nullptr);

    ZRLayer* other = new ZRLayer(Doc().model.get(), "Other");
    Doc().model->AddLayer(other, "Other", false);
    auto* copy = static_cast<ZRAnnotationObject*>(a->Duplicate(other, true));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->ParentEnt(), other);
    EXPECT_FALSE(copy->IsSnapable());
    EXPECT_EQ(copy->GetName(), ZRString("Note"));
    bare.reset();
}

TEST_F(AnnotationObjectTest, AnimateOfTheBaseAndOfAWorkSpaceChangesNothing)
{
    FakeSceneDocument& scene = Doc();
    ZRAnnotationObject* a = NewAnnotation();
    const ZRPoint3D size = scene.workSpace->WorkSize();
    const ZRPoint3D location = scene.workSpace->GetLocation();
    a->Animate(scene.workSpace);
    scene.workSpace->Animate(a);
    scene.workSpace->Animate(scene.camera);
    EXPECT_EQ(scene.workSpace->WorkSize(), size);
    EXPECT_EQ(scene.workSpace->GetLocation(), location);
    EXPECT_EQ(scene.Info(FakeSceneDocument::Persp)->GetAnimationCount(), 0u);
}
} // namespace
