// The recursive tracer of reflection and refraction paths through mirrors and glass, which the
// realistic style's reflection and transmission layers follow.
#pragma once

#include "ZRDisplayExport.h"
#include "ZRPoint3D.h"

struct Ray;
struct RayPassWorker;

// A path meets at most this many surfaces: the level after the last answers black.
constexpr int kMaxReflectionPathDepth = 20;

// The colour (x red, y green, z blue; not clamped) that ray brings back from the scene grid,
// continued over one secondary ray per surface:
// - no surface: the background picture along the ray (relative to the frame's pass direction
//   and angles of view) in a perspective view, white in a parallel one or without a frame;
// - a surface s (SampleHitColor with texture look-up) gives w s.colour + (1 - w)(R + T) with w
//   its diffuse share; a draw u of the worker's generator picks reflection when s.reflection /
//   (1 - w) > u, else refraction from index 1.0 into 1.4 (total reflection on leaving at too
//   flat an angle); both directions are perturbed by the blur 1 - s.nonDiffuse with the
//   kernel's sampling mode and continue from 5e-4 off the hit point. A metallic surface tints
//   R by its colour over its largest component (when that is above 0). A refracted ray that
//   enters a body runs inside a medium of the surface's colour; one that leaves it runs
//   outside; a reflected ray, and one reflected totally, stays in the medium it came through;
// - a ray inside a medium blends the result towards the medium colour by 1 - exp(-0.01 d) over
//   the distance d (centimetres) from its origin to the surface.
// The first surface of the path whose diffuse share exceeds 0.5 is recorded in the worker's
// firstHit and firstShading while firstHit is still empty, its normal negated when the hit is
// on the back and the normal points along the ray. Callers reset the record before depth 0.
ZRDISPLAY_API ZRPoint3D TraceReflectionPath(RayPassWorker& worker, const Ray& ray, int depth);

namespace zrdisplay
{

// How the first-surface record takes the normal of a hit on a surface's back.
enum class BackFaceNormal
{
    // Negated when it points along the ray (TraceReflectionPath).
    NegateAlongRay,
    // Always negated (the design style's reflections).
    AlwaysNegate,
};

// TraceReflectionPath with the given rule for the first surface's normal, on every level.
ZRDISPLAY_API ZRPoint3D TraceReflectionPathWith(RayPassWorker& worker, const Ray& ray, int depth,
                                                BackFaceNormal rule);

} // namespace zrdisplay
