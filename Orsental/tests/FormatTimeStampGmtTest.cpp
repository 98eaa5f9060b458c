// The search index's time stamp text, cross-checked against Python's time.strftime over
// time.gmtime.
#include "FormatTimeStampGmt.h"

#include "CException.h"
#include "CrossCheck.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace
{
TEST(FormatTimeStampGmtTest, EpochIsMidnightOfNewYear1970)
{
    EXPECT_STREQ(FormatTimeStampGmt(0).GetString(), "1970 01 01 00 00 00");
}

TEST(FormatTimeStampGmtTest, AgreesWithPythonForATableOfTimes)
{
    // Leap day, the last second of a year, the 32-bit limit and beyond, a time before 1970.
    const int64_t times[] = {1, 951782400, 1230767999, 1700000000, 2147483647, 2147483648,
                             4102444800, 253402300799, -86400};
    for (int64_t t : times)
    {
        int status = -1;
        const std::string expected = zr::test::RunProgram(
            {zr::test::Python(), "-c",
             "import sys,time;sys.stdout.write(time.strftime('%Y %m %d %H %M %S',"
             "time.gmtime(" + std::to_string(t) + ")))"},
            status);
        ASSERT_EQ(status, 0) << t;
        EXPECT_EQ(std::string(FormatTimeStampGmt(t).GetString()), expected) << t;
    }
}

TEST(FormatTimeStampGmtTest, ATimeTheCalendarCannotHoldThrows)
{
    EXPECT_THROW(FormatTimeStampGmt(INT64_MAX), CInvalidArgException);
}
} // namespace
