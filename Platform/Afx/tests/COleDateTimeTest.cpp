// Scope: COleDateTime's day arithmetic around 30 December 1899, the valid range, and its
// text forms.
#include "COleDateTime.h"

#include <gtest/gtest.h>

#include <vector>

TEST(COleDateTime, DatesAndTheirDayNumbers)
{
    struct Case
    {
        int y, mo, d, h, mi, s;
        DATE date;
    };
    for (const Case& c : std::vector<Case>{{1899, 12, 30, 0, 0, 0, 0.0},
                                           {1899, 12, 31, 0, 0, 0, 1.0},
                                           {1900, 1, 1, 18, 0, 0, 2.75},
                                           {1899, 12, 29, 6, 0, 0, -1.25},
                                           {1899, 12, 30, 12, 0, 0, 0.5},
                                           {2000, 2, 29, 0, 0, 0, 36585.0},
                                           {100, 1, 1, 0, 0, 0, -657434.0},
                                           {9999, 12, 31, 0, 0, 0, 2958465.0}})
    {
        COleDateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s);
        ASSERT_EQ(COleDateTime::valid, t.GetStatus()) << c.date;
        EXPECT_DOUBLE_EQ(c.date, DATE(t)) << c.y << "-" << c.mo << "-" << c.d;
        COleDateTime back(c.date);
        EXPECT_EQ(c.y, back.GetYear()) << c.date;
        EXPECT_EQ(c.mo, back.GetMonth()) << c.date;
        EXPECT_EQ(c.d, back.GetDay()) << c.date;
        EXPECT_EQ(c.h, back.GetHour()) << c.date;
        EXPECT_EQ(c.mi, back.GetMinute()) << c.date;
        EXPECT_EQ(c.s, back.GetSecond()) << c.date;
    }
    EXPECT_EQ(7, COleDateTime(0.0).GetDayOfWeek()); // a Saturday
    EXPECT_EQ(60, COleDateTime(2000, 2, 29, 0, 0, 0).GetDayOfYear());
}

TEST(COleDateTime, InvalidDates)
{
    EXPECT_EQ(COleDateTime::invalid, COleDateTime(2001, 2, 29, 0, 0, 0).GetStatus());
    EXPECT_EQ(COleDateTime::invalid, COleDateTime(2001, 13, 1, 0, 0, 0).GetStatus());
    EXPECT_EQ(COleDateTime::invalid, COleDateTime(2001, 1, 1, 24, 0, 0).GetStatus());
    EXPECT_EQ(COleDateTime::invalid, COleDateTime(99, 12, 31, 0, 0, 0).GetStatus());
    COleDateTime far(3000000.0);
    EXPECT_EQ(COleDateTime::invalid, far.GetStatus());
    EXPECT_EQ(-1, far.GetYear());
}

TEST(COleDateTime, TextForms)
{
    COleDateTime t(2024, 3, 7, 13, 5, 9);
    EXPECT_STREQ("07.03.2024", t.Format(COleDateTime::VAR_DATEVALUEONLY));
    EXPECT_STREQ("07.03.2024 13:05:09", t.Format());
    COleDateTime p;
    EXPECT_TRUE(p.ParseDateTime("07.03.2024", COleDateTime::VAR_DATEVALUEONLY));
    EXPECT_EQ(COleDateTime(2024, 3, 7, 0, 0, 0), p);
    EXPECT_TRUE(p.ParseDateTime("2024-03-07 13:05"));
    EXPECT_EQ(COleDateTime(2024, 3, 7, 13, 5, 0), p);
    EXPECT_TRUE(p.ParseDateTime("3/7/2024 13:05:09", COleDateTime::VAR_DATEVALUEONLY));
    EXPECT_EQ(COleDateTime(2024, 3, 7, 0, 0, 0), p);
    EXPECT_FALSE(p.ParseDateTime("31.02.2024"));
    EXPECT_FALSE(p.ParseDateTime("tomorrow"));
    EXPECT_EQ(COleDateTime::invalid, p.GetStatus());
}
