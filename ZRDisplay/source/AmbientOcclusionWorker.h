// The thread routine of the ambient-occlusion pass.
#pragma once

#include "RayPassWorker.h"
#include "ZRDisplayExport.h"

// For each pixel of the worker's share (RayPassWorker's skeleton, phase and stride): the
// output is 1; the primary ray at (column, row) through the matrices captured when the frame
// started is traced with texture look-up, passing transparent surfaces. On a hit with normal
// N1, directions d of the shuffled table (a running index per worker) with d . N1 >= 0 are
// taken until the kernel's sample count is reached (those below the surface are not counted);
// each is traced from the hit point + 5e-4 d to the hit point + radius d with the secondary ray
// options, and a hit at distance s < radius from the first hit point with normal N2 adds
// (1 - (s / radius)^2) |d . N1| |d . N2|. The output becomes 1 - min(1, 4 (1 - emission) sum /
// count), the emission that of the first surface (without texture look-up). With a sample
// count of 0 or less nothing is occluded. Returns 0, or 1 for a null block or one without a
// kernel and frame record.
ZRDISPLAY_API unsigned AmbientOcclusionWorker(RayPassWorker* worker);
