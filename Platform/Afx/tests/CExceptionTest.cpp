// Scope: the framework exception family's messages.
#include "CException.h"

#include <gtest/gtest.h>

TEST(CException, MessageIsCutToTheBuffer)
{
    CInvalidArgException e;
    char buf[8];
    ASSERT_TRUE(e.GetErrorMessage(buf, sizeof buf));
    EXPECT_STREQ("Invalid", buf);
    EXPECT_FALSE(CException().GetErrorMessage(buf, sizeof buf));
}
