// COleDateTime: the Windows date arithmetic on days since 30 December 1899.
#include "COleDateTime.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace
{
constexpr DATE kMinDate = -657434.0;        // 1 January 100
constexpr DATE kMaxDate = 2958465.99999999; // 31 December 9999, 23:59:59
constexpr long kDaysFrom1899To1970 = 25569;

// Days since 1 January 1970 of a proleptic Gregorian date (after H. Hinnant's civil algorithm).
long DaysFromCivil(long y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + long(doe) - 719468;
}

void CivilFromDays(long z, long& y, unsigned& m, unsigned& d)
{
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = long(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
}

bool IsLeap(long y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(long y, int m)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}
} // namespace

bool zr::SystemTimeToDate(const SYSTEMTIME& t, DATE& date)
{
    if (t.wYear < 100 || t.wYear > 9999 || t.wMonth < 1 || t.wMonth > 12 || t.wDay < 1 ||
        t.wDay > DaysInMonth(t.wYear, t.wMonth) || t.wHour > 23 || t.wMinute > 59 || t.wSecond > 59)
        return false;
    long days = DaysFromCivil(t.wYear, t.wMonth, t.wDay) + kDaysFrom1899To1970;
    double time = (t.wHour * 3600.0 + t.wMinute * 60.0 + t.wSecond) / 86400.0;
    // Before the epoch the fraction still counts forward from midnight, so it is subtracted.
    date = days >= 0 ? days + time : days - time;
    return true;
}

bool zr::DateToSystemTime(DATE date, SYSTEMTIME& t)
{
    if (!(date >= kMinDate && date <= kMaxDate))
        return false;
    long days = long(std::trunc(date));
    long seconds = std::lround(std::fabs(date - double(days)) * 86400.0);
    if (seconds >= 86400)
    {
        seconds = 0;
        days += date < 0 ? -1 : 1;
    }
    long y;
    unsigned m, d;
    CivilFromDays(days - kDaysFrom1899To1970, y, m, d);
    if (y < 100 || y > 9999)
        return false;
    t.wYear = WORD(y);
    t.wMonth = WORD(m);
    t.wDay = WORD(d);
    // 30 December 1899 was a Saturday.
    long dow = (days + 6) % 7;
    t.wDayOfWeek = WORD(dow < 0 ? dow + 7 : dow);
    t.wHour = WORD(seconds / 3600);
    t.wMinute = WORD(seconds / 60 % 60);
    t.wSecond = WORD(seconds % 60);
    t.wMilliseconds = 0;
    return true;
}

COleDateTime::COleDateTime(DATE date)
{
    *this = date;
}

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second)
{
    SetDateTime(year, month, day, hour, minute, second);
}

COleDateTime::COleDateTime(const SYSTEMTIME& time)
{
    m_dt = 0.0;
    m_status = zr::SystemTimeToDate(time, m_dt) ? valid : invalid;
}

COleDateTime& COleDateTime::operator=(DATE date)
{
    m_dt = date;
    m_status = date >= kMinDate && date <= kMaxDate ? valid : invalid;
    return *this;
}

COleDateTime COleDateTime::GetCurrentTime()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return COleDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                        local.tm_min, local.tm_sec);
}

int COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second)
{
    SYSTEMTIME t{};
    bool inRange = year >= 0 && year <= 0xFFFF && month >= 0 && month <= 0xFFFF && day >= 0 &&
                   day <= 0xFFFF && hour >= 0 && minute >= 0 && second >= 0 && hour <= 0xFFFF &&
                   minute <= 0xFFFF && second <= 0xFFFF;
    if (inRange)
    {
        t.wYear = WORD(year);
        t.wMonth = WORD(month);
        t.wDay = WORD(day);
        t.wHour = WORD(hour);
        t.wMinute = WORD(minute);
        t.wSecond = WORD(second);
    }
    m_dt = 0.0;
    m_status = inRange && zr::SystemTimeToDate(t, m_dt) ? valid : invalid;
    return m_status == valid ? 0 : 1;
}

bool COleDateTime::GetAsSystemTime(SYSTEMTIME& time) const
{
    return m_status == valid && zr::DateToSystemTime(m_dt, time);
}

namespace
{
template <class F> int Part(const COleDateTime& d, F f)
{
    SYSTEMTIME t;
    return d.GetAsSystemTime(t) ? f(t) : -1;
}
} // namespace

int COleDateTime::GetYear() const
{
    return Part(*this, [](const SYSTEMTIME& t) { return int(t.wYear); });
}

int COleDateTime::GetMonth() const
{
    return Part(*this, [](const SYSTEMTIME& t) { return int(t.wMonth); });
}

int COleDateTime::GetDay() const
{
    return Part(*this, [](const SYSTEMTIME& t) { return int(t.wDay); });
}

int COleDateTime::GetHour() const
{
    return Part(*this, [](const SYSTEMTIME& t) { return int(t.wHour); });
}

int COleDateTime::GetMinute() const
{
    return Part(*this, [](const SYSTEMTIME& t) { return int(t.wMinute); });
}

int COleDateTime::GetSecond() const
{
    return Part(*this, [](const SYSTEMTIME& t) { return int(t.wSecond); });
}

int COleDateTime::GetDayOfWeek() const
{
    return Part(*this, [](const SYSTEMTIME& t) { return int(t.wDayOfWeek) + 1; });
}

int COleDateTime::GetDayOfYear() const
{
    return Part(
        *this,
        [](const SYSTEMTIME& t) {
            return int(DaysFromCivil(t.wYear, t.wMonth, t.wDay) - DaysFromCivil(t.wYear, 1, 1)) + 1;
        });
}

bool COleDateTime::operator==(const COleDateTime& other) const
{
    return m_status == other.m_status && m_dt == other.m_dt;
}

CString COleDateTime::Format(DWORD flags) const
{
    SYSTEMTIME t;
    CString text;
    if (!GetAsSystemTime(t))
        return text;
    if (flags & VAR_DATEVALUEONLY)
        text.Format("%02d.%02d.%04d", t.wDay, t.wMonth, t.wYear);
    else
        text.Format("%02d.%02d.%04d %02d:%02d:%02d", t.wDay, t.wMonth, t.wYear, t.wHour, t.wMinute,
                    t.wSecond);
    return text;
}

bool COleDateTime::ParseDateTime(const char* text, DWORD flags)
{
    int a = 0, b = 0, c = 0, h = 0, mi = 0, s = 0, used = 0;
    int year, month, day;
    m_dt = 0.0;
    m_status = invalid;
    if (!text)
        return false;
    while (*text == ' ' || *text == '\t')
        ++text;
    if (std::sscanf(text, "%d.%d.%d%n", &a, &b, &c, &used) == 3)
        day = a, month = b, year = c;
    else if (std::sscanf(text, "%d-%d-%d%n", &a, &b, &c, &used) == 3)
        year = a, month = b, day = c;
    else if (std::sscanf(text, "%d/%d/%d%n", &a, &b, &c, &used) == 3)
        month = a, day = b, year = c;
    else
        return false;
    const char* rest = text + used;
    while (*rest == ' ' || *rest == 'T')
        ++rest;
    if (*rest)
    {
        int timeUsed = 0;
        int n = std::sscanf(rest, "%d:%d%n:%d%n", &h, &mi, &timeUsed, &s, &timeUsed);
        if (n < 2)
            return false;
        rest += timeUsed;
        while (*rest == ' ')
            ++rest;
        if (*rest)
            return false;
        if (n == 2)
            s = 0;
    }
    if (flags & VAR_DATEVALUEONLY)
        h = mi = s = 0;
    return SetDateTime(year, month, day, h, mi, s) == 0;
}
