// Picture problems go to the log as errors.
#include "ZRBitmapLog.h"

#include "ZRLogManager.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace zr
{

void BitmapLog(const char* sourceFile, int line, const char* format, ...)
{
    char buffer[4096];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    std::string text(buffer);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    ZRLogManager::Log(sourceFile, line, ZRLOG_ERROR, "%s", text.c_str());
}

} // namespace zr
