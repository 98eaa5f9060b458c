// The segment record of every processor-side ray query, with its four option bytes.
#pragma once

#include "ZRDisplayExport.h"
#include "ZRPoint3D.h"

#include <array>
#include <cstdint>

// Four option bytes, each 0 or 1; indices below.
using RayOptions = std::array<std::uint8_t, 4>;

struct ZRDISPLAY_API Ray
{
    enum : int
    {
        OptionVisibleOnly = 0, // skip triangles without the visible flag (4)
        OptionFrontOnly = 1,   // skip triangles met from their back
        OptionShadowOnly = 2,  // skip triangles without flag 1 (owners that cast no shadow)
        OptionClip = 3,        // skip hits on the clipped side of the store's clip planes
    };

    ZRPoint3D origin;
    ZRPoint3D end;
    // end - origin, not normalised: t = 0 is the origin, t = 1 the end.
    ZRPoint3D direction;
    RayOptions options = {0, 0, 0, 0};
    // State of the tracers; the grid query neither reads nor writes these.
    bool inside = false;
    double medium[3] = {0.0, 0.0, 0.0};
    // Scratch of the grid walk (ix, iy, iz), written by the query.
    int stopCell[3] = {0, 0, 0};

    // Sets origin, end, direction and options; the inside flag false, the medium zero.
    void Init(const ZRPoint3D& from, const ZRPoint3D& to, const RayOptions& rayOptions);
};

// The options of primary rays: visible only, clipped (1, 0, 0, 1).
extern ZRDISPLAY_API const RayOptions g_nPrimaryRayOptions;
// The options of the ray passes' reflected, refracted and occlusion rays, all 0 at first.
// Renderers set byte 0 (and byte 2 around the ambient-occlusion pass) just before a pass and
// restore them after it, on the rendering thread while no worker runs.
extern ZRDISPLAY_API RayOptions g_nSecondaryRayOptions;
// The options of the photon map's photon rays and shadow segments: (0, 0, 1, 0) at first;
// byte 0 is set around a light pass.
extern ZRDISPLAY_API RayOptions g_nLightRayOptions;
