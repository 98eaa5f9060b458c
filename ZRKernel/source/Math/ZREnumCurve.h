// Enumerators that step along a cubic curve segment in a fixed number of parameter steps.
#pragma once

#include "ZRCurveStepper.h"
#include "ZRKernelExport.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"

class ZRCurve;
class ZRCurve2;
class ZRLine3D;
class ZRModmat;

// Without the skip-first flag, n steps give n + 1 points (t = 0, 1/n, ... accumulated by
// addition) or n chords. Each Enumerate returns false once the counter passes n.
// The default constructor leaves the stepping fields to Set (curve, n), which must come
// before enumerating.
class ZRKERNEL_API ZREnumCurve
{
public:
    ZREnumCurve();
    // Segments n (10 when n is 0), then Initialize.
    ZREnumCurve(const ZRCurve& c, unsigned short n);

    ZREnumCurve& Set(const ZRCurve& c, unsigned short n);
    // Clears the skip-first flag only.
    ZREnumCurve& Set();
    void Initialize();
    // True while the most recent Enumerate gave the first result.
    bool FirstIter() const { return m_steps.firstIter; }

    bool Enumerate(ZRPoint3D& p);
    // The point and ZRCurve's unit tangent at the same parameter.
    bool Enumerate(ZRPoint3D& p, ZRPoint3D& tangent);
    // The chord from the previous point to the next.
    bool Enumerate(ZRLine3D& l);

private:
    ZRPoint3D At(double t) const;

    zr::CurveStepper m_steps;
    ZRPoint3D m_coef[4];
    ZRPoint3D m_prev;
};

// The plan form; its points come out as (x, y, 0).
class ZRKERNEL_API ZREnumCurve2
{
public:
    ZREnumCurve2();
    ZREnumCurve2(const ZRCurve2& c, unsigned short n);

    ZREnumCurve2& Set(const ZRCurve2& c, unsigned short n);
    ZREnumCurve2& Set();
    void Initialize();
    bool FirstIter() const { return m_steps.firstIter; }

    bool Enumerate(ZRPoint3D& p);
    bool Enumerate(ZRLine3D& l);
    // The frame that stands a profile drawn in the xy plane up in the xz plane, turns it to
    // the path's heading and moves it to the path point.
    bool Enumerate(ZRModmat& m);

private:
    ZRPoint3D At(double t) const;

    zr::CurveStepper m_steps;
    ZRPoint2D m_coef[4];
    ZRPoint3D m_prev;
};
