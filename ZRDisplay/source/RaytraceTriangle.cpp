// The face normal and area of a sample-store triangle.
#include "RaytraceTriangle.h"

#include <cmath>

void RaytraceTriangle::UpdateFaceNormal()
{
    const ZRPoint3D e0 = a - b;
    const ZRPoint3D e1 = b - c;
    ZRPoint3D n(e0.y * e1.z - e0.z * e1.y, e0.z * e1.x - e0.x * e1.z, e0.x * e1.y - e0.y * e1.x);
    const double length = n.Length();
    area = static_cast<float>(0.5 * length);
    // The plain length test keeps tiny but valid triangles, which the kernel's Unitize (with its
    // 1e-7 threshold) would leave unnormalised.
    if (length > 0.0)
        n /= length;
    faceNormal = n;
}
