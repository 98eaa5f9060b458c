// ZRDrawCameraPath: the choice of control cameras per segment and the sampling of the path.
#include "ZRDrawCameraPath.h"

#include "ZRCameraObject.h"

ZRDrawCameraPath::ZRDrawCameraPath()
{
    // Only in the view the holder draws in.
    m_nViewFlags = (m_nViewFlags & ~0x1E000u) | 0x20000u;
}

int ZRDrawCameraPath::ControlCameras(int count, int segment, bool cyclic, int indices[4],
                                     ZRCurveCatmull::ECase& curveCase)
{
    if (count <= 0)
    {
        curveCase = ZRCurveCatmull::eNone;
        return 0;
    }
    bool present[4];
    int written = 0;
    for (int j = 0; j < 4; ++j)
    {
        int index = segment - 2 + j;
        if (cyclic)
            index = ((index % count) + count) % count;
        present[j] = index >= 0 && index < count;
        if (present[j])
            indices[written++] = index;
    }
    if (present[0] && present[3])
        curveCase = ZRCurveCatmull::eBoth;
    else if (present[0])
        curveCase = ZRCurveCatmull::eBefore;
    else if (present[3])
        curveCase = ZRCurveCatmull::eAfter;
    else
        curveCase = ZRCurveCatmull::eNone;
    return written;
}

ZRCurveCatmull ZRDrawCameraPath::Segment(const std::vector<ZRPoint3D>& points, int segment,
                                         bool cyclic)
{
    int indices[4];
    ZRCurveCatmull::ECase curveCase = ZRCurveCatmull::eNone;
    const int n = ControlCameras(int(points.size()), segment, cyclic, indices, curveCase);
    ZRPoint3D control[4];
    for (int j = 0; j < n; ++j)
        control[j] = points[size_t(indices[j])];
    ZRCurveCatmull curve;
    // A segment needs both of its inner points.
    if (n >= 2)
        curve.SetPoints(control, curveCase);
    return curve;
}

void ZRDrawCameraPath::Calculate(const std::vector<ZRCameraObject*>& cameras, bool cyclic)
{
    m_vCurve.clear();
    m_vMidPoints.clear();
    m_vMidTangents.clear();
    m_vCameraPoints.clear();
    m_vCameraTangents.clear();
    std::vector<ZRPoint3D> eyes;
    for (const ZRCameraObject* camera : cameras)
        if (camera)
            eyes.push_back(camera->GetEyePoint());
    const int n = int(eyes.size());
    const int segments = cyclic ? n : n - 1;
    if (segments < 1)
    {
        if (n == 1)
        {
            m_vCameraPoints.push_back(eyes[0]);
            m_vCameraTangents.emplace_back(1.0, 0.0, 0.0);
        }
        return;
    }
    m_vCurve.reserve(size_t(segments) * SamplesPerSegment);
    ZRCurveCatmull curve;
    for (int k = 1; k <= segments; ++k)
    {
        curve = Segment(eyes, k, cyclic);
        // The parameter is summed in steps, as the samples are counted.
        for (double t = 0.0; t < 1.0; t += 0.01)
            m_vCurve.push_back(curve.InterpolatePosition(t));
        m_vMidPoints.push_back(curve.InterpolatePosition(0.5));
        m_vMidTangents.push_back(curve.InterpolateTangent(0.5));
        m_vCameraPoints.push_back(curve.InterpolatePosition(0.0));
        m_vCameraTangents.push_back(curve.InterpolateTangent(0.0));
    }
    if (!cyclic)
    {
        m_vCameraPoints.push_back(curve.InterpolatePosition(1.0));
        m_vCameraTangents.push_back(curve.InterpolateTangent(1.0));
    }
}
