// Reading and writing one material block of the catalogue format.
#include "ZRParDefinition.h"

#include "ZRMaterial.h"

#include <gtest/gtest.h>

TEST(ZRParDefinitionTest, Placeholder)
{
    EXPECT_EQ("0.1", std::string(ZRParDefinition::FormatNumber(0.1).GetString()));
}
