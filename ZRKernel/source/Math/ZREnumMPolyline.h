// ZREnumMPolyline, the walker that steps along a multi-element polyline.
#pragma once

#include "ZRKernelExport.h"
#include "ZRMPolyline.h"

class ZRPoint3D;

// Steps either by path distance or, in chord mode, to the next point of the path at a straight
// plan distance from the current one. The walker keeps a plain pointer: the polyline must
// outlive the walk and stay unchanged during it.
class ZRKERNEL_API ZREnumMPolyline
{
public:
    ZREnumMPolyline();
    explicit ZREnumMPolyline(const ZRMPolyline& polyline);

    // Detaches and restarts.
    ZREnumMPolyline& Set();
    // Attaches to the polyline and restarts.
    ZREnumMPolyline& Set(const ZRMPolyline& polyline);

    // One step. Distance mode (chord false): the point at the next multiple of step from the
    // start point; the first step already advances. Chord mode: point is the current point on
    // input; the result is the next point of the path (ahead for step > 0, behind otherwise)
    // at plan distance |step|, with z 0. False when no polyline is attached, it is empty, or
    // the walk runs past an end.
    bool Enumerate(ZRPoint3D& point, double step, bool chord);
    // Whether a polyline is attached; nothing moves.
    bool Enumerate(ZRPoint3D& point);

private:
    void Restart();
    bool First(double step, bool chord);
    bool StepDistance(ZRPoint3D& point, double step);
    bool StepChordForward(ZRPoint3D& point, double step);
    bool StepChordBackward(ZRPoint3D& point, double step);

    // Never read by the walk; kept as a value of its own that copies with the walker.
    ZRMPolyline m_Polyline;
    const ZRMPolyline* m_pPolyline;
    int m_iCurElement;
    double m_dCurStart;
    double m_dCurEnd;
    double m_dPos;
    double m_dLength;
    bool m_bFirst;
};
