// Where the picture code reports image-library problems: the log, at level 1.
#pragma once

namespace zr
{
// Writes one printf-style message as an error line of the log (a trailing line break is
// dropped, the log starts each message on a line of its own).
void BitmapLog(const char* sourceFile, int line, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
} // namespace zr

#define ZR_BITMAP_LOG(...) zr::BitmapLog(__FILE__, __LINE__, __VA_ARGS__)
