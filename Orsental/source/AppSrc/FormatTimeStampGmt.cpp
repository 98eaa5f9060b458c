// The search index's time stamp: UTC calendar time formatted with strftime.
#include "FormatTimeStampGmt.h"

#include "CException.h"

#include <ctime>

ZRString FormatTimeStampGmt(int64_t time)
{
    const time_t t = static_cast<time_t>(time);
    std::tm calendar{};
    if (static_cast<int64_t>(t) != time || !gmtime_r(&t, &calendar))
        throw CInvalidArgException();
    char text[128];
    const size_t n = std::strftime(text, sizeof text, "%Y %m %d %H %M %S", &calendar);
    return ZRString(CString(text, static_cast<int>(n)));
}
