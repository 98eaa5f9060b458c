// Following one photon path through the sample store's scene and leaving photons on the
// surfaces it meets.
#pragma once

#include "ZRDisplayExport.h"
#include "ZRPoint3D.h"

// Follows the path from origin along direction (any length) for at most maxHits surfaces and
// appends a photon (kind 6, the path's colour, the given power, 5e-4 off the surface) to
// ZRPhotonMap::s_photons at every diffuse or mirroring surface from hit firstStoredHit on.
// At each hit one draw chooses by the surface's shares: a diffuse bounce (the colour takes on
// the surface's, the new direction is the table entry k0 + n - 1 turned to the normal's side,
// and the path goes on with the probability of its cosine), a mirror reflection, or a
// refraction (indices 1 and 1.4; leaving the medium tints the colour by wt + (1 - wt) C). When
// the path leaves the scene, or when it ends with a photon stored and its continuation would
// leave it, the last photon appended is taken back. Uses the light-ray options, the table
// directions (SampleKernel::Build) and the process-wide 15-bit generator; k0 is one raw draw.
ZRDISPLAY_API void TracePhoton(int firstStoredHit, int maxHits, ZRPoint3D origin,
                               ZRPoint3D direction, double r, double g, double b, double power);
