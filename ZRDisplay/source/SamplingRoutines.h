// Sampling services shared by the image-space and styled renderers.
//
// The realistic, design, artistic and marker-pen renderers compute parts of their pictures on
// the processor: rays are cast through the spatial grid of the sample store and the surfaces
// they meet are described from their materials. What those renderers share lives here and in
// the files next to it:
// - MersenneTwister.h: the random generator that each worker thread and renderer owns;
// - SampleKernel.h and SampleTables.h: the kernel a renderer owns, whose Build fills the
//   process-wide tables of low-discrepancy points and directions read below;
// - SampleColor.h: the surface description of a ray hit (SampleHitColor);
// - TraceRay.h: the nearest hit of a ray that passes through mostly transparent surfaces;
// - EnvironmentImage.h: the look-up of the captured background by direction;
// - TextureImage.h: the processor-side texture copies and their wrapped look-up;
// - StrokePath.h: the pen-stroke paths of the artistic renderers.
// Everything here is reentrant: the ray workers call it on many threads at once, each with
// its own generator; the tables are only written by SampleKernel::Build on the rendering
// thread while no pass runs. Draws from the process-wide 15-bit generator (zr::Rand) are the
// exception: they share one sequence.
#pragma once

#include "ZRDisplayExport.h"
#include "ZRPoint3D.h"

struct MersenneTwister;

// Its length.
ZRDISPLAY_API double VectorLength(const ZRPoint3D& v);
// Divided by its length when that is above 0, else unchanged.
ZRDISPLAY_API ZRPoint3D NormalizeVector(const ZRPoint3D& v);
// Three draws rand()/32767 - 0.5 from the process-wide generator, normalised (unchanged when
// of length 0).
ZRDISPLAY_API ZRPoint3D RandomUnitVector();
// A RandomUnitVector times a fourth draw rand()/32767: a point in the unit ball.
ZRDISPLAY_API ZRPoint3D RandomPoint();
// The same from the caller's generator: three fractions minus 0.5, normalised, times a fourth
// fraction in [0, 1).
ZRDISPLAY_API ZRPoint3D RandomBallPoint(MersenneTwister& generator);
// The incident direction refracted at a surface of the given normal between the indices eta1
// (the side the normal points to) and eta2; the mirrored direction on total internal
// reflection. Neither vector needs to be of unit length for the mirror, both should be for
// the refraction.
ZRDISPLAY_API ZRPoint3D RefractDirection(const ZRPoint3D& incident, const ZRPoint3D& normal,
                                         double eta1, double eta2);
// The radical inverse of index in base: its digits mirrored behind the point; 0 for an
// index of 0 or below.
ZRDISPLAY_API double RadicalInverse(int index, int base);
// Entry index mod 1000 of the shuffled directions (unit vectors).
ZRDISPLAY_API ZRPoint3D GetTableDirection(unsigned index);
// A vector perpendicular to axis made from entry index mod 1000 of the shuffled square
// points: the point is mapped onto a disc by wedges and placed in the plane perpendicular to
// axis, scaled by the square of its radius.
ZRDISPLAY_API ZRPoint3D GetSampleDirection(unsigned index, const ZRPoint3D& axis);
// cos(angle) (axis x P) - sin(angle) P with P the perpendicular of GetSampleDirection.
ZRDISPLAY_API ZRPoint3D RotateAroundAxis(const ZRPoint3D& axis, double angle);
// 0 below edge0, 1 above edge1, else t^2 (3 - 2t) with t = (x - edge0)/(edge1 - edge0).
ZRDISPLAY_API double SmoothStepValue(double edge0, double edge1, double x);
// Each of u and v clamped to 0..0.9995 and cut into 16 steps: the cell of a 16 x 16 grid,
// numbered row by row in u, as a fraction (cell / 256).
ZRDISPLAY_API double QuantizeCell16(double u, double v);
// The cell of (u, v) in a grid of width x height cells over the unit square, clamped into it,
// numbered row by row.
ZRDISPLAY_API int GridCellIndex(double u, double v, int width, int height);
