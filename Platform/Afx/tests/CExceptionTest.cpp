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

TEST(CException, ArchiveErrorNamesCauseAndFile)
{
    try
    {
        throw CArchiveException(CArchiveException::badClass, "a.t3d");
    }
    catch (const CException& e)
    {
        const auto* a = dynamic_cast<const CArchiveException*>(&e);
        ASSERT_NE(nullptr, a);
        EXPECT_EQ(6, a->m_cause);
        EXPECT_STREQ("Archive error 6 in \"a.t3d\"", e.what());
    }
}
