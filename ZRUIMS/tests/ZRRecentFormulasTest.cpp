// Scope: the formula editor's recently used formulas in the settings - reading with missing
// values written back, and writing the new one first, once, and at most fifty.
#include "ZRRecentFormulas.h"

#include "CString.h"
#include "RegistryInfo.h"
#include "UimsTestFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using ZRRecentFormulasTest = zr::test::UimsFixture;

std::string Stored(int index)
{
    CString name;
    name.Format("Formula%d", index);
    CString text;
    RegistryInfo().GetValue(zr::kRecentFormulaKey, name, text, "<missing>", false);
    return text.GetString();
}
} // namespace

TEST_F(ZRRecentFormulasTest, ReadingSkipsEmptyValuesAndCreatesMissingOnes)
{
    RegistryInfo().SetValue(zr::kRecentFormulaKey, "Formula0", "A*2");
    RegistryInfo().SetValue(zr::kRecentFormulaKey, "Formula2", "B+1");
    const std::vector<ZRString> read = zr::ReadRecentFormulas();
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(std::string(read[0]), "A*2");
    EXPECT_EQ(std::string(read[1]), "B+1");
    EXPECT_EQ(Stored(1), "");
    EXPECT_EQ(Stored(49), "");
    EXPECT_EQ(Stored(50), "<missing>");
}

TEST_F(ZRRecentFormulasTest, TheNewFormulaComesFirstAndOnlyOnce)
{
    zr::WriteRecentFormulas("B+1", {"A*2", "B+1", "C/3"});
    EXPECT_EQ(Stored(0), "B+1");
    EXPECT_EQ(Stored(1), "A*2");
    EXPECT_EQ(Stored(2), "C/3");
    EXPECT_EQ(Stored(3), "<missing>");
    // Letter case makes another formula.
    zr::WriteRecentFormulas("b+1", {"B+1", "A*2", "C/3"});
    EXPECT_EQ(Stored(0), "b+1");
    EXPECT_EQ(Stored(1), "B+1");

    // A full list loses its last entry.
    std::vector<ZRString> full;
    for (int i = 0; i < 50; ++i)
    {
        ZRString f;
        f.Format("X%d", i);
        full.push_back(f);
    }
    zr::WriteRecentFormulas("NEW", full);
    EXPECT_EQ(Stored(0), "NEW");
    EXPECT_EQ(Stored(49), "X48");
    EXPECT_EQ(Stored(50), "<missing>");
    // An empty expression writes nothing.
    zr::WriteRecentFormulas("", {"Y"});
    EXPECT_EQ(Stored(0), "NEW");
}
