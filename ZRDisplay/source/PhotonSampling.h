// What the emitters of the light solution share: the 15-bit draws, the scene box they aim
// at, the photon energy and the split of the light between virtual lights and photons.
#pragma once

#include "ZRPoint3D.h"
#include "ZRProgressBar.h"
#include "ZRString.h"

namespace zrdisplay
{

// One draw of the process-wide generator divided by 32767: 0 and 1 are both possible.
double UnitDraw();
// A count from a double: its integer part, 0 for a negative or undefined value, the largest
// int for anything beyond.
int PhotonCount(double value);
// The energy of one photon, 50 / quality (infinite at quality 0, where no photon is emitted).
double PhotonEnergy(double quality);
// The threads the light pass may share its independent loops among: the renderers'
// "MaxThreads" setting (g_nRayPassThreads), at least 1 and at most 64. Those loops write their
// results per element and combine them in list order afterwards, so the light solution does
// not depend on the number.
int LightPassThreads();
// The share of virtual lights, clamp(2 (1 - x), 0, 1), and of photons, clamp(2 x, 0, 1), for
// the indirect share x.
double DirectShare(double indirectShare);
double IndirectShare(double indirectShare);

// The scene box lo..hi as the emitters use it: centre, extent and a bounding radius of 2.5
// diagonals.
struct EmissionBox
{
    EmissionBox(const ZRPoint3D& lo, const ZRPoint3D& hi);

    // centre + extent * (s, s, s) with s = UnitDraw() - 0.5, drawn for z, then y, then x.
    ZRPoint3D RandomPoint() const;

    ZRPoint3D centre;
    ZRPoint3D extent;
    double radius;
};

// Emits count photons, emitPhoton(j) for j = 0, 1, ..., under a cancellable progress bar of
// count steps over 0..1 with an empty text: the bar is asked before every photon and stepped
// after it. emitPhoton answers false to end the loop (unstepped). No bar for no photons.
template <class EmitPhoton> void RunPhotonLoop(int count, EmitPhoton&& emitPhoton)
{
    if (count <= 0)
        return;
    ZRProgressBar bar(ZRString(), count, 0.0, 1.0, true, false);
    for (int j = 0; j < count; ++j)
    {
        if (bar.IsCanceled())
            break;
        if (!emitPhoton(j))
            break;
        bar.Step(1);
    }
}

} // namespace zrdisplay
