// The parameter steps shared by the curve enumerators (not part of the library's interface).
#pragma once

#include "ZRLine3D.h"
#include "ZRPoint3D.h"

namespace zr
{
// n steps give the parameters 0, 1/n, ... (accumulated by addition), or from 1/n on with the
// skip-first flag; Step is false once the counter passes n.
struct CurveStepper
{
    // Segments n (10 when n is 0), the skip-first flag cleared, then Restart.
    void Start(unsigned short n)
    {
        segments = n ? n : 10;
        skipFirst = false;
        Restart();
    }

    void Restart()
    {
        step = 1.0 / segments;
        begin = true;
        firstIter = true;
        param = skipFirst ? step : 0.0;
        counter = skipFirst ? 1 : 0;
    }

    // Clears the begin flag, or the first-iteration flag after the first call; false when
    // the enumeration is exhausted.
    bool Step()
    {
        if (begin)
            begin = false;
        else
            firstIter = false;
        return counter <= segments;
    }

    void Advance()
    {
        ++counter;
        param += step;
    }

    // The next point of the walk at the stepper's parameter.
    template <class At> bool NextPoint(ZRPoint3D& p, At at)
    {
        if (!Step())
            return false;
        p = at(param);
        Advance();
        return true;
    }

    // The chord from the previous point (kept in prev) to the next.
    template <class At> bool NextChord(ZRPoint3D& prev, ZRLine3D& l, At at)
    {
        const bool first = begin;
        if (!Step())
            return false;
        if (first)
        {
            prev = at(param);
            Advance();
            if (counter > segments)
                return false;
        }
        const ZRPoint3D p = at(param);
        l.Set(prev, p);
        prev = p;
        Advance();
        return true;
    }

    bool skipFirst = false;
    unsigned short segments = 10;
    bool begin = true;
    unsigned short counter = 0;
    double param = 0.0;
    double step = 0.1;
    bool firstIter = true;
};
} // namespace zr
