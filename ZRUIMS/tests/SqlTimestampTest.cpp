// Points in time of the SQLite access layer: local time by a strftime pattern in the C locale.
#include "SqlDatabase.h"
#include "SqlTimestamp.h"

#include <gtest/gtest.h>

#include <clocale>
#include <ctime>
#include <string>

using namespace sql;

namespace
{
int64_t LocalSeconds(int year, int month, int day, int hour, int minute)
{
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&local));
}
} // namespace

TEST(SqlTimestampTest, DefaultPatternInTheCLocale)
{
    Database database; // sets up the time-zone information
    const Timestamp stamp(LocalSeconds(2014, 3, 5, 14, 7));
    EXPECT_EQ(ZRString("05-03-2014 14:07, Wed"), stamp.text());

    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8"))
    {
        const ZRString german = stamp.text();
        std::setlocale(LC_ALL, previous.c_str());
        EXPECT_EQ(ZRString("05-03-2014 14:07, Wed"), german);
    }
    EXPECT_EQ(ZRString("2014"), stamp.format("%Y"));
    // A text that does not fit into 128 bytes gives nothing.
    EXPECT_EQ(ZRString(), stamp.format(std::string(200, 'x').c_str()));
}
