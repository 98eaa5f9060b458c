// Where the picture code reports image-library problems.
#pragma once

namespace zr
{
// Writes one printf-style line at log level 1 (a trailing line break is dropped).
void BitmapLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
} // namespace zr
