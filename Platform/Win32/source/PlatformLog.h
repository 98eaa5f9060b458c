// The stand-in layer's one channel for problems it reports (refused library names and the like).
#pragma once

#include "PlatformWin32Export.h"

#include <string>

namespace zr
{
// Receives one line of text without a line break.
using PlatformLogSink = void (*)(const std::string& line);

// Reports one line: to the sink when one is set, else to standard error.
PLATFORM_WIN32_API void PlatformLog(const std::string& line);

// Sends the lines to `sink` from now on (null: back to standard error). The kernel's log sets
// it once it exists, since the stand-ins sit below the kernel and cannot call it themselves.
PLATFORM_WIN32_API void SetPlatformLogSink(PlatformLogSink sink);
} // namespace zr
