// The surface description of a ray hit, taken from the hit placement's material or colour.
#pragma once

#include "ZRDisplayExport.h"

struct RayHit;

// What the tracers need to know of a surface at a hit. Shares are fractions of the light
// that meets the surface; colours are linear (squared from the stored colours).
struct ZRDISPLAY_API SampleColor
{
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
    // Light that passes through the surface.
    double transmission = 0.0;
    // Mirrored light (the material's reflection).
    double reflection = 0.0;
    // Light scattered diffusely.
    double diffuse = 1.0;
    // One minus the material's diffuse factor.
    double nonDiffuse = 1.0;
    double emission = 0.0;
    double specular = 0.0;
    // The hit placement's node flag 9.
    bool flag9 = false;
    bool metallic = false;
    bool fresnel = false;
    // The material's radiation, at least 0.
    double radiation = 0.0;
    double radiationVisible = 0.0;

    // Black, diffuse share and the value after it 1, everything else 0.
    void Init();
};

// Describes the surface of hit in sample; textured materials are read from the sample
// store's texture copies when lookUpTexture is set. A placement with a material gives its
// material values; one without gives its colour, transparent when it has flag 1 or its colour
// has transparency; a triangle without placement (or no triangle) counts as opaque white.
// Afterwards diffuse = (1 - transmission)(1 - reflection) and the transmission is scaled by
// (1 - reflection).
ZRDISPLAY_API void SampleHitColor(SampleColor& sample, const RayHit& hit, bool lookUpTexture);
