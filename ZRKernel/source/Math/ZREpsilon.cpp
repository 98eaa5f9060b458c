// A tolerance record for algorithms that work relative to the size of a model.
#include "ZREpsilon.h"

#include "GMath.h"
#include "ZRCube.h"

ZREpsilon::ZREpsilon()
{
    Set();
}

ZREpsilon::ZREpsilon(double t)
{
    Set(t);
}

ZREpsilon::ZREpsilon(const ZRCube& box)
{
    Set(box);
}

ZREpsilon& ZREpsilon::Set()
{
    return Set(GMath::Tight);
}

ZREpsilon& ZREpsilon::Set(double t)
{
    factor = GMath::Tight;
    factorSqr = factor * factor;
    tolerance = t;
    toleranceSqr = t * t;
    return *this;
}

ZREpsilon& ZREpsilon::Set(const ZRCube& box)
{
    return Set(GMath::Tight, box);
}

ZREpsilon& ZREpsilon::Set(double f, const ZRCube& box)
{
    factor = f;
    factorSqr = f * f;
    // An empty box is not special-cased: callers pass a box that has been set.
    tolerance = box.DiagonalLength() * f;
    toleranceSqr = tolerance * tolerance;
    return *this;
}
