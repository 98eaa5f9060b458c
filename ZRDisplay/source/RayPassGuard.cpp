// The process-wide mark of a running ray pass.
#include "RayPassGuard.h"

#include <atomic>

namespace
{
// Written on the rendering thread only; atomic so that any thread may ask.
std::atomic<int> g_nRunningRayPasses{0};
} // namespace

namespace zrdisplay
{

bool IsRayPassRunning()
{
    return g_nRunningRayPasses.load() > 0;
}

RayPassScope::RayPassScope()
{
    ++g_nRunningRayPasses;
}

RayPassScope::~RayPassScope()
{
    --g_nRunningRayPasses;
}

} // namespace zrdisplay
