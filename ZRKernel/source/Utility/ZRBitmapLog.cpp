// Picture problems go to the stand-in layer's report channel, which the kernel's log takes over.
#include "ZRBitmapLog.h"

#include "PlatformLog.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace zr
{

void BitmapLog(const char* format, ...)
{
    char buffer[4096];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    std::string line(buffer);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    PlatformLog(line);
}

} // namespace zr
