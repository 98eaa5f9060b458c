// ZRProgressBarExHost: the installed host of the simple progress bar.
#include "ZRProgressBarExHost.h"

namespace
{
zr::ProgressBarExHost* g_progressBarExHost = nullptr;
} // namespace

namespace zr
{
ProgressBarExHost::~ProgressBarExHost() = default;

ProgressBarExHost* GetProgressBarExHost()
{
    return g_progressBarExHost;
}

ProgressBarExHost* SetProgressBarExHost(ProgressBarExHost* host)
{
    ProgressBarExHost* previous = g_progressBarExHost;
    g_progressBarExHost = host;
    return previous;
}
} // namespace zr
