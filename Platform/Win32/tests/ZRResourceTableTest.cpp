// Scope: string resources found by number through the registered modules.
#include "ZRResourceTable.h"

#include <gtest/gtest.h>

TEST(ZRResourceTable, ProgramTableIsSearchedBeforeLibraries)
{
    static const zr::StringResource lib[] = {{7001, "Bibliothek"}, {7002, "nur hier"}};
    static const zr::StringResource prog[] = {{7001, "Programm"}};
    zr::StringTableRegistration a("Lib", lib, 2);
    zr::StringTableRegistration b("Prog", prog, 1, true);
    std::string text;
    ASSERT_TRUE(zr::FindStringResource(7001, text));
    EXPECT_EQ("Programm", text);
    ASSERT_TRUE(zr::FindStringResource(7002, text));
    EXPECT_EQ("nur hier", text);
    EXPECT_FALSE(zr::FindStringResource(7999, text));
    ASSERT_TRUE(zr::FindModuleStringResource("Lib", 7001, text));
    EXPECT_EQ("Bibliothek", text);
    EXPECT_FALSE(zr::FindModuleStringResource("Prog", 7002, text));
}

TEST(ZRResourceTable, TableIsGoneWhenItsModuleUnloads)
{
    static const zr::StringResource t[] = {{7101, "weg"}};
    {
        zr::StringTableRegistration r("Temp", t, 1);
    }
    std::string text;
    EXPECT_FALSE(zr::FindStringResource(7101, text));
}
