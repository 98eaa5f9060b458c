// Scope: run-time class records, creation by name and the per-module class register.
#include "AfxClassRegistry.h"
#include "CObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

class TestShape : public CObject
{
    DECLARE_DYNAMIC(TestShape)
};
IMPLEMENT_DYNAMIC(TestShape, CObject)

class TestBox : public TestShape
{
    DECLARE_DYNCREATE(TestBox)
public:
    int m_size = 3;
};
IMPLEMENT_DYNCREATE(TestBox, TestShape)

class TestCrate : public TestBox
{
    DECLARE_SERIAL(TestCrate)
};
IMPLEMENT_SERIAL(TestCrate, TestBox, VERSIONABLE_SCHEMA | 2)

TEST(CRuntimeClass, RecordsDescribeTheirClasses)
{
    const CRuntimeClass* crate = RUNTIME_CLASS(TestCrate);
    EXPECT_STREQ("TestCrate", crate->m_lpszClassName);
    EXPECT_EQ(int(sizeof(TestCrate)), crate->m_nObjectSize);
    EXPECT_EQ(0x80000002u, crate->m_wSchema);
    EXPECT_EQ(RUNTIME_CLASS(TestBox), crate->m_pBaseClass);
    EXPECT_EQ(0xFFFFu, RUNTIME_CLASS(TestBox)->m_wSchema);
    EXPECT_EQ(RUNTIME_CLASS(CObject), RUNTIME_CLASS(TestShape)->m_pBaseClass);
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CObject)->m_pBaseClass);
}

TEST(CRuntimeClass, CreatesObjectsOnlyWhenTheClassAllowsIt)
{
    EXPECT_EQ(nullptr, RUNTIME_CLASS(TestShape)->CreateObject());
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CObject)->CreateObject());
    std::unique_ptr<CObject> box(RUNTIME_CLASS(TestBox)->CreateObject());
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(RUNTIME_CLASS(TestBox), box->GetRuntimeClass());
    EXPECT_EQ(3, static_cast<TestBox*>(box.get())->m_size);
}

TEST(CRuntimeClass, KindFollowsTheBaseChain)
{
    TestCrate crate;
    EXPECT_TRUE(crate.IsKindOf(RUNTIME_CLASS(TestCrate)));
    EXPECT_TRUE(crate.IsKindOf(RUNTIME_CLASS(TestShape)));
    EXPECT_TRUE(crate.IsKindOf(RUNTIME_CLASS(CObject)));
    TestBox box;
    EXPECT_FALSE(box.IsKindOf(RUNTIME_CLASS(TestCrate)));
    EXPECT_FALSE(box.IsKindOf(nullptr));
}

TEST(CRuntimeClass, FromNameFindsExactNamesOnly)
{
    EXPECT_EQ(RUNTIME_CLASS(TestCrate), CRuntimeClass::FromName("TestCrate"));
    EXPECT_EQ(RUNTIME_CLASS(TestShape), CRuntimeClass::FromName("TestShape"));
    EXPECT_EQ(nullptr, CRuntimeClass::FromName("testcrate"));
    EXPECT_EQ(nullptr, CRuntimeClass::FromName("TestCrate "));
    EXPECT_EQ(nullptr, CRuntimeClass::FromName(nullptr));
}

TEST(AfxClassRegistry, ClassesOfTheProgramAreInTheProgramsList)
{
    zr::ClassListLock lock;
    const auto& program = zr::ProgramClasses();
    EXPECT_NE(program.end(), std::find(program.begin(), program.end(), RUNTIME_CLASS(TestBox)));
    for (const zr::ClassModule& library : zr::LibraryClassModules())
    {
        EXPECT_NE(GetModuleHandle(nullptr), library.module);
        EXPECT_EQ(nullptr, zr::FindClassByName(library.classes, "TestBox"));
    }
}

TEST(AfxClassRegistry, RegistrationEndsWithItsOwner)
{
    static CRuntimeClass passing = {"TestPassing", 1, 0xFFFFu, nullptr, &CObject::classCObject};
    {
        zr::ClassRegistration registration(&passing);
        EXPECT_EQ(&passing, CRuntimeClass::FromName("TestPassing"));
    }
    EXPECT_EQ(nullptr, CRuntimeClass::FromName("TestPassing"));
}
