// ZRDrawCameraPath, the overlay that shows a work space's camera path as a curve with a
// direction arrow per segment and the cameras' numbers.
#pragma once

#include "ZRAnnotationExport.h"
#include "ZRCurve.h"
#include "ZRDrawBase.h"
#include "ZRPoint3D.h"

#include <vector>

class ZRCameraObject;

// The path is sampled once by Calculate; Draw only draws the stored points. Drawn in the
// current view only. Segment k (from 1) runs from camera k - 1 to camera k; on a cyclic path
// the last segment returns from the last camera to the first.
class ZRANNOTATION_API ZRDrawCameraPath : public ZRDrawBase
{
public:
    // Samples per segment: positions at 0, 0.01, ... below 1.
    static constexpr int SamplesPerSegment = 100;

    ZRDrawCameraPath();

    // The control cameras of segment k of a path of count cameras: indices of cameras
    // k - 2 .. k + 1 (modulo count on a cyclic path; on an open path those outside the path
    // are left out), in order, and the curve case for the outer ones that are missing.
    // Answers how many indices were written (0 for an empty path).
    static int ControlCameras(int count, int segment, bool cyclic, int indices[4],
                              ZRCurveCatmull::ECase& curveCase);
    // The Catmull-Rom segment through the given points of the path.
    static ZRCurveCatmull Segment(const std::vector<ZRPoint3D>& points, int segment, bool cyclic);

    // Fills the point lists from the cameras' eye points.
    void Calculate(const std::vector<ZRCameraObject*>& cameras, bool cyclic);
    // The curve in orange, an arrow head at each segment's middle and the numbers of the
    // cameras (window code).
    void Draw(ZRViewInfo* view) override;

    const std::vector<ZRPoint3D>& CurvePoints() const { return m_vCurve; }
    const std::vector<ZRPoint3D>& MidPoints() const { return m_vMidPoints; }
    const std::vector<ZRPoint3D>& MidTangents() const { return m_vMidTangents; }
    const std::vector<ZRPoint3D>& CameraPoints() const { return m_vCameraPoints; }
    const std::vector<ZRPoint3D>& CameraTangents() const { return m_vCameraTangents; }

private:
    std::vector<ZRPoint3D> m_vCurve;
    std::vector<ZRPoint3D> m_vMidPoints;
    std::vector<ZRPoint3D> m_vMidTangents;
    std::vector<ZRPoint3D> m_vCameraPoints;
    std::vector<ZRPoint3D> m_vCameraTangents;
};
