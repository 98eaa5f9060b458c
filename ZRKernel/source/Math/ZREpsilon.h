// A tolerance record for algorithms that work relative to the size of a model.
#pragma once

#include "ZRKernelExport.h"

class ZRCube;

class ZRKERNEL_API ZREpsilon
{
public:
    // Relative tolerance factor and its square.
    double factor;
    double factorSqr;
    // Absolute tolerance in model units and its square.
    double tolerance;
    double toleranceSqr;

    // Factor and tolerance both Tight.
    ZREpsilon();
    // Factor Tight, tolerance t.
    explicit ZREpsilon(double t);
    // Factor Tight, tolerance the box diagonal times Tight.
    explicit ZREpsilon(const ZRCube& box);

    ZREpsilon& Set();
    ZREpsilon& Set(double t);
    ZREpsilon& Set(const ZRCube& box);
    // Factor f, tolerance the box diagonal times f.
    ZREpsilon& Set(double f, const ZRCube& box);
};
