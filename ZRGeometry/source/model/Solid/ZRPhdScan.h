// ZRPhdScan, the counters of a topology scan: elements, their memory and broken links by kind.
#pragma once

#include "ZRGeometryExport.h"

#include <cstdint>

// One record collects over any number of scans until Init resets it. The kinds are indexed
// body, shell, face, loop, edge, half-edge, vertex.
class ZRGEOMETRY_API ZRPhdScan
{
public:
    enum Kind
    {
        Body,
        Shell,
        Face,
        Loop,
        Edge,
        Half,
        Vert,
        KindCount
    };

    ZRPhdScan() { Init(0); }
    explicit ZRPhdScan(unsigned long limit) { Init(limit); }

    // Every counter 0 and the error limit set.
    void Init(unsigned long limit);
    // Memory per kind from the counts, and the three totals.
    void CalcTotals();

    uint32_t counts[KindCount];
    uint32_t memory[KindCount];
    uint32_t errors[KindCount];
    uint32_t totalCount;
    uint32_t totalMemory;
    uint32_t totalErrors;
    uint32_t freeHalfEdges;
    // A ring walk, or a shell's face walk, stops once its errors exceed this.
    uint32_t errorLimit;
};
