// The table of convertible classes: labels from the plug-ins or from the class names, and rows
// whose library or class is missing.
#include "ZRIObjectManager.h"

#include <gtest/gtest.h>

namespace
{
TEST(ZRIObjectManagerTest, MissingRowsFailInitButTheOthersStay)
{
    ZRIObjectManager manager({{"ZRLabelledTestObject", "ZROrsentalTestPlugin.dll"},
                              {"ZRNoSuchObject", "ZRNoSuchLibrary.dll"},
                              {"ZRUnnamedTestObject", "ZROrsentalTestPlugin.dll"},
                              // Not a scene object: refused as well.
                              {"CObject", "ZROrsentalTestPlugin.dll"}});
    EXPECT_FALSE(manager.Init());
    EXPECT_TRUE(manager.Init()); // runs once

    ASSERT_EQ(manager.Entries().size(), 2u);
    EXPECT_STREQ(manager.FindLabel(ZRString("ZRLabelledTestObject")).GetString(), "Own label");
    EXPECT_STREQ(manager.FindLabel(ZRString("ZRUnnamedTestObject")).GetString(), "UnnamedTest");
    EXPECT_TRUE(manager.FindLabel(ZRString("ZRNoSuchObject")).IsEmpty());
    EXPECT_TRUE(manager.FindLabel(ZRString("zrunnamedtestobject")).IsEmpty());
}
} // namespace
