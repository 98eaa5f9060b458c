// A point in time of the SQLite access layer.
#include "SqlTimestamp.h"

#include <ctime>
#include <locale.h>

namespace sql
{

ZRString Timestamp::format(const char* pattern) const
{
    if (!pattern)
        return ZRString();
    const time_t seconds = static_cast<time_t>(m_seconds);
    std::tm local{};
    if (!localtime_r(&seconds, &local))
        return ZRString();
    // Day and month names in the C locale ("Wed"), whatever language the user runs in.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    char buffer[128];
    const size_t n = c ? strftime_l(buffer, sizeof(buffer), pattern, &local, c)
                       : std::strftime(buffer, sizeof(buffer), pattern, &local);
    return n ? ZRString(buffer, static_cast<int>(n)) : ZRString();
}

} // namespace sql
