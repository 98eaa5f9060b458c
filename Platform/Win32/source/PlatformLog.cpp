// Routes the stand-in layer's reports to standard error or to the sink set by the kernel.
#include "PlatformLog.h"

#include <atomic>
#include <cstdio>

namespace zr
{
namespace
{
std::atomic<PlatformLogSink> g_sink{nullptr};
}

void PlatformLog(const std::string& line)
{
    if (PlatformLogSink sink = g_sink.load())
        sink(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

void SetPlatformLogSink(PlatformLogSink sink)
{
    g_sink.store(sink);
}
} // namespace zr
