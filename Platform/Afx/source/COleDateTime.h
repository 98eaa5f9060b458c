// COleDateTime, the framework's date value: days since 30 December 1899 as a double.
#pragma once

#include "AfxTypes.h"
#include "CString.h"
#include "PlatformAfxExport.h"

typedef double DATE;

// The broken-down time of the platform (month 1-12, day of week 0 = Sunday).
struct SYSTEMTIME
{
    WORD wYear;
    WORD wMonth;
    WORD wDayOfWeek;
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};

// The date's integer part counts days from 30 December 1899 (negative before it); the fraction
// is the time of day, whose size counts from midnight on either side of that day, so -1.25 is
// 29 December 1899 06:00. Dates from the year 100 to 9999 are valid. No conversion ever shifts
// a date by the time zone.
class PLATFORM_AFX_API COleDateTime
{
public:
    enum DateTimeStatus
    {
        error = -1,
        valid = 0,
        invalid = 1,
        null = 2
    };
    // Flags of ParseDateTime.
    enum
    {
        VAR_DATEVALUEONLY = 0x8,
        VAR_TIMEVALUEONLY = 0x1
    };

    COleDateTime() : m_dt(0.0), m_status(valid) {}
    COleDateTime(DATE date);
    COleDateTime(int year, int month, int day, int hour, int minute, int second);
    explicit COleDateTime(const SYSTEMTIME& time);

    // The current local time.
    static COleDateTime GetCurrentTime();

    // Returns 0 and sets the status to valid, or 1 with the status invalid when a part is out
    // of range (month 1-12, day within the month, hour 0-23, minute and second 0-59).
    int SetDateTime(int year, int month, int day, int hour, int minute, int second);
    int SetDate(int year, int month, int day) { return SetDateTime(year, month, day, 0, 0, 0); }
    DateTimeStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeStatus status) { m_status = status; }
    operator DATE() const { return m_dt; }
    COleDateTime& operator=(DATE date);

    // The parts of a valid date; -1 (AFX_OLE_DATETIME_ERROR) for an invalid one.
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    // 1 = Sunday to 7 = Saturday.
    int GetDayOfWeek() const;
    int GetDayOfYear() const;
    bool GetAsSystemTime(SYSTEMTIME& time) const;

    bool operator==(const COleDateTime& other) const;
    bool operator!=(const COleDateTime& other) const { return !(*this == other); }
    bool operator<(const COleDateTime& other) const { return m_dt < other.m_dt; }

    // The date as dd.mm.yyyy (the date part only with VAR_DATEVALUEONLY, else followed by
    // hh:mm:ss); an empty text for a date that is not valid.
    CString Format(DWORD flags = 0) const;
    // Reads dd.mm.yyyy, yyyy-mm-dd or mm/dd/yyyy, optionally followed by hh:mm[:ss] (ignored
    // with VAR_DATEVALUEONLY). False and the status invalid when the text is no date.
    bool ParseDateTime(const char* text, DWORD flags = 0);

    DATE m_dt;
    DateTimeStatus m_status;
};

namespace zr
{
// Date and time values between DATE and SYSTEMTIME; false for a date outside the valid range.
PLATFORM_AFX_API bool DateToSystemTime(DATE date, SYSTEMTIME& time);
PLATFORM_AFX_API bool SystemTimeToDate(const SYSTEMTIME& time, DATE& date);
} // namespace zr
