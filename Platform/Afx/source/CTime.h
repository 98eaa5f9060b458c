// CTime: a point in time as a 64-bit count of seconds since 1 January 1970 (UTC).
#pragma once

#include <cstdint>
#include <ctime>

typedef std::int64_t __time64_t;

// A plain value; 0 is the default and stands for no time.
class CTime
{
public:
    CTime() = default;
    CTime(__time64_t time) : m_time(time) {}

    // The present time, to the second.
    static CTime GetCurrentTime();

    __time64_t GetTime() const { return m_time; }

    bool operator==(const CTime& other) const { return m_time == other.m_time; }
    bool operator!=(const CTime& other) const { return m_time != other.m_time; }
    bool operator<(const CTime& other) const { return m_time < other.m_time; }
    bool operator>(const CTime& other) const { return m_time > other.m_time; }
    bool operator<=(const CTime& other) const { return m_time <= other.m_time; }
    bool operator>=(const CTime& other) const { return m_time >= other.m_time; }

private:
    __time64_t m_time = 0;
};

inline CTime CTime::GetCurrentTime()
{
    return CTime(static_cast<__time64_t>(std::time(nullptr)));
}
