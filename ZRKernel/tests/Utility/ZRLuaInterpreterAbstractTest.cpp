// Scope: the Lua interpreter interface as the Lua evaluator obtains it by library and class
// name, and its harmless base when no scripting library is there.
#include "ZRLuaInterpreterAbstract.h"

#include "ZRDll.h"

#include <gtest/gtest.h>

#include <memory>

TEST(ZRLuaInterpreterAbstract, TheBaseStandsInWhenNoInterpreterCanBeLoaded)
{
    std::unique_ptr<CObject> object(ZRDll::CreateObject("ZRLuaInterface.dll", "ZRLuaInterpreter",
                                                        RUNTIME_CLASS(ZRLuaInterpreterAbstract)));
    ASSERT_NE(nullptr, object);
    ASSERT_TRUE(object->IsKindOf(RUNTIME_CLASS(ZRLuaInterpreterAbstract)));
    EXPECT_STREQ("ZRLuaInterpreterAbstract", object->GetRuntimeClass()->m_lpszClassName);

    auto* lua = static_cast<ZRLuaInterpreterAbstract*>(object.get());
    lua->SetCurrentObject(object.get());
    lua->RunString("return 42", 1);
    lua->RunFile("script.lua", 1);
    EXPECT_EQ(nullptr, lua->GetLuaState());
    EXPECT_EQ(nullptr, lua->GetScript());
    EXPECT_EQ(0, lua->GetStackTopType());
    EXPECT_FALSE(lua->PopBool());
    EXPECT_EQ(0.0, lua->PopDouble());
    EXPECT_EQ(0, lua->PopLong());
    EXPECT_STREQ("", lua->PopString());
}

TEST(ZRLuaInterpreterAbstract, IsCreatableByItsClassName)
{
    CRuntimeClass* rc = CRuntimeClass::FromName("ZRLuaInterpreterAbstract");
    ASSERT_NE(nullptr, rc);
    EXPECT_TRUE(rc->IsDerivedFrom(RUNTIME_CLASS(CObject)));
    std::unique_ptr<CObject> object(rc->CreateObject());
    EXPECT_NE(nullptr, dynamic_cast<ZRLuaInterpreterAbstract*>(object.get()));
}
