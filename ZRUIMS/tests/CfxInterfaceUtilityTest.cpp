// Scope: removing trailing zeros from number texts.
#include "CfxInterfaceUtility.h"

#include "ZRString.h"

#include <gtest/gtest.h>

TEST(CfxInterfaceUtilityTest, RemovesTrailingZerosAfterThePointOnly)
{
    const struct
    {
        const char* in;
        const char* out;
    } cases[] = {{"12.500", "12.5"},  {"3.000", "3"}, {"1200", "1200"}, {"0.050", "0.05"},
                 {"-0.000000", "-0"}, {"", ""},       {"100.", "100"},  {"2.500000", "2.5"}};
    for (const auto& c : cases)
    {
        ZRString text(c.in);
        CfxRemoveTrailingZeros(text);
        EXPECT_STREQ(c.out, text) << c.in;
    }
}
