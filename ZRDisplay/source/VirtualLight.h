// The records of the light solution: virtual lights of every kind, photons, and the clusters
// of photons and sky lights.
#pragma once

#include "ZRDisplayExport.h"
#include "ZRPoint3D.h"

#include <cstdint>
#include <vector>

// What a record stands for; sun and sky lights share kind 1.
enum EVirtualLightKind : std::int32_t
{
    VirtualLightOmni = 0,
    VirtualLightSun = 1,
    VirtualLightSpot = 2,
    VirtualLightLed = 3,
    VirtualLightTube = 4,
    VirtualLightSpotTube = 5,
    VirtualLightPhoton = 6,
};

// The head every record starts with. Plain values, copied freely.
struct ZRDISPLAY_API VirtualLight
{
    // Linear colour; the renderers scale it by the power.
    double colour[3] = {0.0, 0.0, 0.0};
    double power = 0.0;
    // 0 at creation. The exposure metering adds the record's shadow visibility at every
    // metered point (a cluster's sum is then divided by the number of points); density
    // resampling leaves a photon's or sky light's keep probability here.
    double importance = 0.0;
    std::int32_t kind = VirtualLightOmni;
    bool castsShadow = true;
    // Strength of the visible-light effect.
    double visible = 0.0;
};

struct ZRDISPLAY_API OmniVirtualLight : VirtualLight
{
    // The scene light's position and this record's jittered one.
    ZRPoint3D lightPosition;
    ZRPoint3D position;
};

// A sun light of the scene or the daylight, or a light of the sky.
struct ZRDISPLAY_API SunVirtualLight : VirtualLight
{
    SunVirtualLight() { kind = VirtualLightSun; }

    // Unit direction in which the light travels, and the jittered one.
    ZRPoint3D lightDirection;
    ZRPoint3D direction;
};

struct ZRDISPLAY_API SpotVirtualLight : VirtualLight
{
    SpotVirtualLight() { kind = VirtualLightSpot; }

    ZRPoint3D lightPosition;
    ZRPoint3D position;
    // Unit spot axis.
    ZRPoint3D direction;
    // Half the cone angle in radians.
    double halfAngle = 0.0;
    // Share of the cone that fades (SpotFocus / 100) and distance fall-off exponent
    // (SpotAttenuation / 100).
    double focus = 0.0;
    double attenuation = 0.0;
    // Low byte of the light's spot type: which profile picture the renderers use.
    std::uint8_t spotType = 0;
};

struct ZRDISPLAY_API LedVirtualLight : VirtualLight
{
    LedVirtualLight() { kind = VirtualLightLed; }

    ZRPoint3D lightPosition;
    ZRPoint3D position;
    // Unit direction the LED faces.
    ZRPoint3D direction;
};

struct ZRDISPLAY_API TubeVirtualLight : VirtualLight
{
    TubeVirtualLight() { kind = VirtualLightTube; }

    ZRPoint3D end1;
    ZRPoint3D end2;
    // This record's point on the axis.
    ZRPoint3D position;
};

struct ZRDISPLAY_API SpotTubeVirtualLight : VirtualLight
{
    SpotTubeVirtualLight() { kind = VirtualLightSpotTube; }

    ZRPoint3D end1;
    ZRPoint3D end2;
    ZRPoint3D position;
    ZRPoint3D direction;
    double halfAngle = 0.0;
    double focus = 0.0;
    double attenuation = 0.0;
    std::uint8_t spotType = 0;
};

// Light left on a surface by a photon path, or placed on a luminous surface.
struct ZRDISPLAY_API Photon : VirtualLight
{
    Photon() { kind = VirtualLightPhoton; }

    // 5e-4 off the surface along its normal.
    ZRPoint3D position;
    // The surface normal at the hit; for a photon placed on a luminous surface its emission
    // direction.
    ZRPoint3D normal;
    // 1 for the first surface a path meets, 2 for the second ...; 0 on a luminous surface.
    std::uint8_t hitNumber = 0;
};

// Photons near one seed photon. The seed's colour and power sum up the members'.
struct ZRDISPLAY_API PhotonCluster : Photon
{
    std::vector<Photon> members;
};

// Sky lights of about one direction, around a seed sky light.
struct ZRDISPLAY_API SkyCluster : SunVirtualLight
{
    std::vector<SunVirtualLight> members;
};
