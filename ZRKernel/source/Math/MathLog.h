// The one place where the geometry sources write log lines (rejected input and the like).
#pragma once

namespace zr
{
// Message levels, as the program's log numbers them.
enum MathLogLevel
{
    MathLogError = 1,
    MathLogWarning = 2,
    MathLogInfo = 3
};

// Formats one message (printf rules, C locale numbers) and writes it with its level word.
void MathLog(int level, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    ;
} // namespace zr
