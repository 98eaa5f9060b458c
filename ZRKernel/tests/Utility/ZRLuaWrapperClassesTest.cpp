// Scope: the registry of Lua wrapper class prototypes and the order in which they register.
#include "ZRLuaWrapperClasses.h"

#include "ZRLuaObjectAbstract.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class RecordingScript : public ZRLuaScriptAbstract
{
public:
    std::string wrapped;
};

class Wrapper : public ZRLuaObjectAbstract
{
public:
    explicit Wrapper(char name) : name(name) {}
    void DoWrapping(ZRLuaScriptAbstract* script) override
    {
        static_cast<RecordingScript*>(script)->wrapped += name;
    }
    char name;
};
} // namespace

TEST(ZRLuaWrapperClasses, PrototypesRegisterInOrderAndNullEntriesAreSkipped)
{
    static Wrapper a('a'), b('b');
    const unsigned before = ZRLuaWrapperClasses::GetNumberOfWrapperClasses();
    RecordingScript empty;
    if (before == 0)
    {
        ZRLuaWrapperClasses::Register(&empty);
        EXPECT_EQ("", empty.wrapped);
    }

    ZRLuaWrapperClasses::AddWrapperClass(&a);
    ZRLuaWrapperClasses::AddWrapperClass(nullptr);
    ZRLuaWrapperClasses::AddWrapperClass(&b);
    const unsigned count = ZRLuaWrapperClasses::GetNumberOfWrapperClasses();
    ASSERT_EQ(before + 3, count);
    EXPECT_EQ(&a, ZRLuaWrapperClasses::GetWrapperClass(before));
    EXPECT_EQ(nullptr, ZRLuaWrapperClasses::GetWrapperClass(before + 1));
    EXPECT_EQ(&b, ZRLuaWrapperClasses::GetWrapperClass(before + 2));
    EXPECT_EQ(nullptr, ZRLuaWrapperClasses::GetWrapperClass(count));

    RecordingScript script;
    ZRLuaWrapperClasses::Register(&script);
    EXPECT_EQ("ab", script.wrapped.substr(script.wrapped.size() - 2));
}
