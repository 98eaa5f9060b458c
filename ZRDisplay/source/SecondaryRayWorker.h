// The thread routines of the realistic style's reflection and transmission layers, which
// follow each pixel's mirrored or refracted view ray.
#pragma once

#include "RayPassWorker.h"
#include "ZRDisplayExport.h"

// Both walk every pixel of the worker's rows (RayPassWorker's skeleton) of the four buffers,
// which hold the first layer on entry: position (world, w the reflection or transmission
// coefficient c0), normal (unit, w the glossiness), colour and parameter bytes. Mode 0 makes
// the reflection layer, mode 1 the transmission layer:
// - c0 below 0.0005 (or not a number): all 16 values of the pixel become 0;
// - else, from the surface point P with normal n (the buffer's) seen along the unit direction
//   d, r = d mirrored at n (mode 0) or refracted from index 1.0 into 1.4 (mode 1), perturbed
//   with the blur 1 - glossiness by the kernel's sampling mode; the ray from P + s n (mode 0)
//   or P - s n (mode 1) to P + 10^6 r with the secondary options, outside any medium, is
//   traced with TraceReflectionPath into the colour c;
// - mode 0 only: parameter byte 3 above 128 multiplies c by the pixel's colour over its
//   largest component (unless that is 0); mode 1 never reads the colour or parameters;
// - with a first surface F on the path: position (F's point, c0), normal (F's normal, 1),
//   colour (c, 0), parameters (255 F.emission, 0, 255 if F has node flag 9, 255 if F reflects
//   metallically); without: position (0, 0, 0, c0), normal 0, colour (c, 0), parameters
//   (255, 0, 0, 0). Bytes are truncated and held to 0..255.
// Return 0, or 1 for a null block or one without buffers, kernel or frame record.

// Finds the visible surface again with the primary ray through the pixel's centre and the
// pass matrices: P its hit point, d the primary direction, s = 0.0005. A pixel whose primary
// ray meets nothing keeps the caller's values.
ZRDISPLAY_API unsigned SecondaryRayWorker(RayPassWorker* worker);
// Takes P from the position buffer, d from the pass eye towards P in a perspective frame and
// against the view axis in a parallel one; s = 0.15.
ZRDISPLAY_API unsigned SecondaryRayWorkerFromGBuffer(RayPassWorker* worker);
