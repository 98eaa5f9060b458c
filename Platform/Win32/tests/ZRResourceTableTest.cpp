// Scope: string and typed binary resources found by number through the registered modules.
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

TEST(ZRResourceTable, BinaryResourcesAreFoundByTypeAndNumberInChainOrder)
{
    static const unsigned char libDialog[] = {'<', 'l', '>'};
    static const unsigned char progDialog[] = {'<', 'p', '>'};
    static const unsigned char cursor[] = {1, 2};
    static const zr::BinaryResource lib[] = {{"DIALOG", 7201, libDialog, 3},
                                             {"CURSOR", 7201, cursor, 2}};
    static const zr::BinaryResource prog[] = {{"DIALOG", 7201, progDialog, 3}};
    {
        zr::BinaryResourceRegistration a("Lib", lib, 2);
        zr::BinaryResourceRegistration b("Prog", prog, 1, true);
        std::string module;
        const zr::BinaryResource* found = zr::FindBinaryResource("dialog", 7201, &module);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->data, progDialog);
        EXPECT_EQ(module, "Prog");
        found = zr::FindBinaryResource("CURSOR", 7201, &module);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->size, 2u);
        EXPECT_EQ(module, "Lib");
        // Same number, other type; and no type at all.
        EXPECT_EQ(zr::FindBinaryResource("AVI", 7201), nullptr);
        EXPECT_EQ(zr::FindBinaryResource(nullptr, 7201), nullptr);
    }
    EXPECT_EQ(zr::FindBinaryResource("DIALOG", 7201), nullptr);
}

TEST(ZRResourceTable, NamedResourcesAreFoundByNameWithoutRegardToCase)
{
    static const unsigned char vert[] = {'v'};
    static const unsigned char frag[] = {'f'};
    static const unsigned char numbered[] = {'n'};
    static const zr::BinaryResource lib[] = {{"SHADER", 0, vert, 1, "DESIGN_LIGHTOMNI.VERT"},
                                             {"SHADER", 0, frag, 1, "DESIGN_LIGHTOMNI.FRAG"},
                                             {"SHADER", 7301, numbered, 1}};
    zr::BinaryResourceRegistration r("Lib", lib, 3);
    std::string module;
    const zr::BinaryResource* found =
        zr::FindNamedBinaryResource("shader", "design_lightOmni.frag", &module);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->data, frag);
    EXPECT_EQ(module, "Lib");
    EXPECT_EQ(zr::FindNamedBinaryResource("TEXTURE", "DESIGN_LIGHTOMNI.VERT"), nullptr);
    EXPECT_EQ(zr::FindNamedBinaryResource("SHADER", "DESIGN_LIGHTOMNI"), nullptr);
    EXPECT_EQ(zr::FindNamedBinaryResource("SHADER", nullptr), nullptr);
    // Named entries carry number 0 but are not found by number, and numbered ones have no name.
    EXPECT_EQ(zr::FindBinaryResource("SHADER", 0u), nullptr);
    ASSERT_NE(zr::FindBinaryResource("SHADER", 7301), nullptr);
}
