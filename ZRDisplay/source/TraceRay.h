// The nearest hit of a ray that passes through mostly transparent surfaces.
#pragma once

#include "RayHit.h"
#include "ZRDisplayExport.h"

// Rays are continued through at most this many surfaces; a deeper trace answers no hit.
constexpr int kMaxTraceDepth = 10;

// The nearest hit of ray in the sample store's grid. A surface that lets more than half of
// the light through (SampleHitColor with lookUpTexture) is passed: the ray goes on from 5e-4
// beyond the hit point, on the far side of the surface, to the same end with the same options,
// at depth + 1, and that answer is given. Above kMaxTraceDepth the answer is an empty record
// without asking the grid.
ZRDISPLAY_API RayHit TraceRay(const Ray& ray, bool lookUpTexture, int depth);
