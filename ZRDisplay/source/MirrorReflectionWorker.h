// The thread routine of the mirror colour pass of the artistic and marker styles.
#pragma once

#include "RayPassWorker.h"
#include "ZRDisplayExport.h"

// For each pixel of the worker's share (RayPassWorker's skeleton, phase and stride) writes four
// bytes into mirrorColours: the primary ray at (column, row) through the pass matrices is
// traced with texture look-up, passing transparent surfaces. No surface, or one whose
// reflection (SampleHitColor without texture look-up) is below 0.0005, gives white. Else the
// unit primary direction mirrored at the hit normal, perturbed when the blur 1 - nonDiffuse
// exceeds 0.0005 by 0.2 blur times a point of the unit ball from the worker's generator, is
// traced from 5e-4 off the hit point, 10^6 long with the secondary options: a surface gives its
// colour with texture look-up; none gives the background along the ray in a perspective frame,
// white in a parallel one. A metallic mirror multiplies that colour by its own colour over its
// largest component (unless that is 0). The pixel is (255 r, 255 g, 255 b, 0), truncated and
// held to 0..255. Returns 0, or 1 for a null block or one without buffer, kernel or frame.
ZRDISPLAY_API unsigned MirrorReflectionWorker(RayPassWorker* worker);
