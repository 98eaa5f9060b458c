// The nearest-hit record that a ray query fills.
#pragma once

#include "Ray.h"
#include "ZRDisplayExport.h"
#include "ZRPoint3D.h"

struct RaytraceTriangle;

struct ZRDISPLAY_API RayHit
{
    bool hit = false;
    // Ray parameter of the nearest accepted hit; the largest double before any hit.
    double t = 1.7976931348623157e308;
    // The accepted triangle was met from its front (direction . face normal < 0).
    bool front = false;
    // Polygon offset of the accepted triangle's owner (0 without owner); decides ties.
    double polygonOffset = 0.0;
    // origin + t * direction.
    ZRPoint3D point;
    // Interpolated vertex normal, normalised (zero stays zero).
    ZRPoint3D normal;
    const RaytraceTriangle* triangle = nullptr;
    // Barycentric weights of the vertices a, b and c.
    double w = 0.0;
    double u = 0.0;
    double v = 0.0;
    // The ray as it was when the hit was accepted.
    Ray ray;

    // No hit, t the largest double, everything else zero; the embedded ray gets the primary
    // options and the inside flag false.
    void Init();
};
