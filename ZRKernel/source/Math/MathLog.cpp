// The one place where the geometry sources write log lines.
#include "MathLog.h"

#include "PlatformLog.h"

#include <cstdarg>
#include <clocale>
#include <cstdio>
#include <locale.h>
#include <string>

namespace zr
{
void MathLog(int level, const char* format, ...)
{
    // The message body is at most 4095 characters, as in the program's log.
    char text[4096];
    // Numbers are written in the C locale whatever the process locale says.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const locale_t previous = uselocale(cLocale);
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    uselocale(previous);
    const char* word = level == MathLogError     ? "ERROR"
                       : level == MathLogWarning ? "WARNING"
                                                 : "INFO";
    // Until the log file exists the lines go through the platform's report channel, which the
    // log takes over once it is open.
    PlatformLog(std::string(word) + " " + text);
}
} // namespace zr
