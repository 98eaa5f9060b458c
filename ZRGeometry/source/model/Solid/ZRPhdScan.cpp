// The counters of a topology scan and their totals.
#include "ZRPhdScan.h"

#include "ShellOwner.h"
#include "ZREdge.h"
#include "ZRFace.h"
#include "ZRHalf.h"
#include "ZRLoop.h"
#include "ZRShel.h"
#include "ZRVert.h"

#include <cstring>

void ZRPhdScan::Init(unsigned long limit)
{
    std::memset(counts, 0, sizeof(counts));
    std::memset(memory, 0, sizeof(memory));
    std::memset(errors, 0, sizeof(errors));
    totalCount = totalMemory = totalErrors = freeHalfEdges = 0;
    errorLimit = static_cast<uint32_t>(limit);
}

void ZRPhdScan::CalcTotals()
{
    // The body's own object is counted as its shell list; the full node adds little to it.
    static const uint32_t sizes[KindCount] = {
        sizeof(zr::ShellOwner), sizeof(ZRShel), sizeof(ZRFace), sizeof(ZRLoop),
        sizeof(ZREdge),         sizeof(ZRHalf), sizeof(ZRVert)};
    totalCount = totalMemory = totalErrors = 0;
    for (int k = 0; k < KindCount; ++k)
    {
        memory[k] = counts[k] * sizes[k];
        totalCount += counts[k];
        totalMemory += memory[k];
        totalErrors += errors[k];
    }
}
