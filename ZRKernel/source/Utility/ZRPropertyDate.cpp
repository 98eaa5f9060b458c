// The DATE property's text form in the user's locale.
#include "ZRPropertyText.h"

#include "COleDateTime.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <langinfo.h>
#include <locale.h>

namespace
{
// The user's LC_TIME locale as the environment names it, or null for C and POSIX.
locale_t OpenUserTimeLocale()
{
    const char* name = nullptr;
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"})
    {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0')
        {
            name = value;
            break;
        }
    }
    if (name == nullptr || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0 ||
        std::strncmp(name, "C.", 2) == 0)
        return static_cast<locale_t>(0);
    return newlocale(LC_TIME_MASK, name, static_cast<locale_t>(0));
}

// The locale's short date format with four-digit years; "%D" and "%F" spelled out.
std::string ShortDateFormat(locale_t locale)
{
    std::string format = nl_langinfo_l(D_FMT, locale);
    std::string result;
    for (size_t i = 0; i < format.size(); ++i)
    {
        if (format[i] != '%' || i + 1 >= format.size())
        {
            result += format[i];
            continue;
        }
        const char c = format[++i];
        if (c == 'y')
            result += "%Y";
        else if (c == 'D')
            result += "%m/%d/%Y";
        else if (c == 'F')
            result += "%Y-%m-%d";
        else
        {
            result += '%';
            result += c;
        }
    }
    return result;
}

// Reads the text against the format's fields (day, month, year) and literal separators;
// spaces are skipped on both sides. Two-digit years count from 1930 to 2029.
bool ParseWithFormat(const char* text, const std::string& format, int& year, int& month, int& day)
{
    year = month = day = -1;
    const char* t = text;
    for (size_t i = 0; i < format.size(); ++i)
    {
        while (*t == ' ')
            ++t;
        if (format[i] == ' ')
            continue;
        if (format[i] == '%' && i + 1 < format.size())
        {
            const char c = format[++i];
            if (c == '-' || c == '_' || c == '0')
            {
                if (i + 1 >= format.size())
                    return false;
                ++i;
            }
            const char field = format[i];
            if (!std::isdigit(static_cast<unsigned char>(*t)))
                return false;
            const char* start = t;
            long value = 0;
            while (std::isdigit(static_cast<unsigned char>(*t)) && t - start < 4)
                value = value * 10 + (*t++ - '0');
            if (field == 'd' || field == 'e')
                day = int(value);
            else if (field == 'm')
                month = int(value);
            else if (field == 'Y' || field == 'y')
                year = t - start <= 2 ? int(value < 30 ? 2000 + value : 1900 + value) : int(value);
            else
                return false;
            continue;
        }
        if (*t != format[i])
            return false;
        ++t;
    }
    while (*t == ' ')
        ++t;
    return *t == '\0' && year >= 0 && month >= 0 && day >= 0;
}
} // namespace

namespace zr
{
std::string FormatPropertyDate(double date)
{
    SYSTEMTIME t;
    if (!COleDateTime(date).GetAsSystemTime(t))
        return std::string();
    locale_t locale = OpenUserTimeLocale();
    if (locale == static_cast<locale_t>(0))
        return static_cast<const char*>(COleDateTime(date).Format(COleDateTime::VAR_DATEVALUEONLY));
    std::tm when{};
    when.tm_year = t.wYear - 1900;
    when.tm_mon = t.wMonth - 1;
    when.tm_mday = t.wDay;
    when.tm_wday = t.wDayOfWeek;
    char text[128] = "";
    strftime_l(text, sizeof text, ShortDateFormat(locale).c_str(), &when, locale);
    freelocale(locale);
    return text;
}

bool ParsePropertyDate(const char* text, double& date)
{
    if (text == nullptr)
        return false;
    locale_t locale = OpenUserTimeLocale();
    if (locale != static_cast<locale_t>(0))
    {
        const std::string format = ShortDateFormat(locale);
        freelocale(locale);
        int year, month, day;
        COleDateTime value;
        if (ParseWithFormat(text, format, year, month, day) && value.SetDate(year, month, day) == 0)
        {
            date = value.m_dt;
            return true;
        }
    }
    COleDateTime value;
    if (!value.ParseDateTime(text, COleDateTime::VAR_DATEVALUEONLY))
        return false;
    date = value.m_dt;
    return true;
}
} // namespace zr
