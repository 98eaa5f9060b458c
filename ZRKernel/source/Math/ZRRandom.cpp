// The process-wide 15-bit pseudo-random generator.
#include "ZRRandom.h"

#include <atomic>
#include <cstdint>

namespace
{
std::atomic<uint32_t> g_state{1};
}

namespace zr
{
int Rand()
{
    // One shared state for the whole process; the compare-exchange keeps concurrent callers
    // from handing out the same value twice.
    uint32_t old = g_state.load(std::memory_order_relaxed);
    uint32_t next;
    int value;
    do
    {
        next = old;
        value = RandStep(next);
    } while (!g_state.compare_exchange_weak(old, next, std::memory_order_relaxed));
    return value;
}

void SRand(unsigned int seed)
{
    g_state.store(seed, std::memory_order_relaxed);
}
} // namespace zr
