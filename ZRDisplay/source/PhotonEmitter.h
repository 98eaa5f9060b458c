// The object through which a styled renderer builds its light solution: emission of virtual
// lights and photons from the scene lights, the daylight, luminous surfaces and the studio
// light, the exposure metering and the auto-focus distance.
#pragma once

#include "SampleKernel.h"
#include "VirtualLight.h"
#include "ZRDisplayExport.h"
#include "ZRPoint3D.h"

#include <array>
#include <vector>

class ZRPoint2D;
struct Ray;
struct RayHit;

// A renderer fills the daylight and quality fields at the start of every frame and builds the
// kernel over its frame record (SampleKernel::Build, which also makes the direction table the
// emitters read). Everything runs on the rendering thread while no ray pass runs: the
// emitters append to the lists of ZRPhotonMap, and all random draws come from the
// process-wide 15-bit generator (zr::Rand), which the styled renderers seed with 0 at the start
// of every picture, so an unchanged scene gets the same light solution every time. Photon
// loops show a cancellable progress bar of one step per photon and stop when it is cancelled.
//
// With q the quality, the photon energy is l = 50 / q; the indirect share x (0..1) splits
// the light between the direct virtual lights, scaled by clamp(2 (1 - x), 0, 1), and the
// photons, scaled by clamp(2 x, 0, 1). Photon rays and shadow segments take the light-ray
// options (g_nLightRayOptions), view rays the primary ones.
class ZRDISPLAY_API PhotonEmitter : public SampleKernel
{
public:
    // 0..1 (the realistic style clamps its setting to 0.1..1, the design style passes 0).
    double m_dQuality = 1.0;
    // The model's daylight: sky intensity (0 with daylight off) and linear colour, sun
    // intensity (0 with the sun off), colour, direction in which sunlight travels, haze and
    // the strength of its visible-light effect.
    double m_dSkyIntensity = 0.0;
    double m_skyColour[3] = {1.0, 1.0, 1.0};
    double m_dSunIntensity = 0.0;
    double m_sunColour[3] = {1.0, 1.0, 1.0};
    ZRPoint3D m_vSunDirection = ZRPoint3D(0.0, 0.0, -1.0);
    double m_dSunHaze = 0.0;
    double m_dSunVisible = 0.0;

    // Virtual lights and photons of every entry of ZRPhotonMap::s_sceneLights, by the light
    // node's type: 0 omni, 1 spot, 2 sun, 3 LED, 4 tube, 5 indirect only (photons only), 6
    // spot tube; other types and entries without a node are skipped. lo..hi is the scene box
    // that sun photons aim at. No photons at all when maxHits is 0 or less; a spot or spot
    // tube narrower than cos(half angle) = 0.9995 gets none either. A light whose cone
    // rejects a photon direction 100000 times in a row (a spot tube aimed along its axis, a
    // tube of length 0, a spot without direction) ends its photons with a log line.
    void EmitSceneLights(const ZRPoint3D& lo, const ZRPoint3D& hi, int maxHits,
                         double indirectShare);
    // Sky photons (maxHits above 0), sky lights and sun lights (firstStoredHit 0 or more) and
    // sun photons (maxHits above 0) of the daylight fields; the photons of both are stored
    // from hit max(firstStoredHit, 1) on. The sun counts with its intensity squared.
    void EmitDaylight(const ZRPoint3D& lo, const ZRPoint3D& hi, int firstStoredHit, int maxHits,
                      double indirectShare);
    // The design style's sun: max(int(256 q), 1) equal sun lights along the sun direction
    // sharing its whole power.
    void AddSunLights();
    // Photons of the triangles whose material radiates (Radiation at least 5e-4), material by
    // material in the order the materials first appear in the triangle list, spread over a
    // material's triangles in proportion to their area (written into the triangles' area):
    // int(Radiation 200000 / l) samples each, with a photon placed on the surface when
    // firstStoredHit is 0 or more and a path traced when maxHits is above 0.
    void EmitLuminousSurfaces(int firstStoredHit, int maxHits, double indirectShare);
    // White photon paths from the surfaces seen through int(strength 2000000 / l) pixels of
    // the view (radical inverses in bases 2 and 7), stored from their second hit on.
    // Matrices as GL keeps them, projection first; width x height is the viewport.
    void EmitStudioLight(const double* projection, const double* modelView, int width, int height,
                         int maxHits, double strength);

    // Meters the light solution from the view: a view ray through every (width / 10)-th
    // column and (height / 10)-th row (at least every pixel) up to the last below the size,
    // each hit evaluated against every virtual light and cluster. Gives the mean brightness
    // (exposure) and the means of the five brightest and darkest samples (keys), 1, 1, 0
    // when no ray hits; divides every cluster's importance by the number of hits (sets it to
    // 1 when there is none). Null outputs are skipped.
    void MeterExposure(double* exposure, double* whiteKey, double* blackKey,
                       const double* projection, const double* modelView, int width, int height,
                       double attenuation);

    // The light of one record at a view ray's hit, equal in all three channels: its power
    // times its geometric factor times the light that reaches the hit past the shadow
    // casters (when the record casts shadows). Adds that transmission to the record's
    // importance unless the factor is 0 (or below 5e-4 for spots, LEDs and spot tubes).
    // A record whose kind is not that of its type gives black and stays unchanged.
    std::array<double, 3> EvaluateLight(OmniVirtualLight& record, const RayHit& hit,
                                        double attenuation) const;
    std::array<double, 3> EvaluateLight(SunVirtualLight& record, const RayHit& hit,
                                        double attenuation) const;
    std::array<double, 3> EvaluateLight(SpotVirtualLight& record, const RayHit& hit,
                                        double attenuation) const;
    std::array<double, 3> EvaluateLight(LedVirtualLight& record, const RayHit& hit,
                                        double attenuation) const;
    std::array<double, 3> EvaluateLight(TubeVirtualLight& record, const RayHit& hit,
                                        double attenuation) const;
    std::array<double, 3> EvaluateLight(SpotTubeVirtualLight& record, const RayHit& hit,
                                        double attenuation) const;
    std::array<double, 3> EvaluateLight(Photon& record, const RayHit& hit,
                                        double attenuation) const;
    // The share of light that passes along the segment: 1 when it meets nothing, 0 at an
    // opaque surface (transmission share at most 5e-4) and the product of the transmission
    // shares of up to ten surfaces otherwise; 0 when an eleventh (counting from depth) follows.
    double ShadowTransmission(const Ray& segment, int depth) const;

    // The mean distance from the eye to the nearest five of the hits of 16 view rays around
    // screenPoint (normalised device coordinates, -1..1), the pattern spanning 5 % of the
    // view's longer side; 999999999.9 when none hits. Reads the whole view's matrices, size
    // and eye from the frame record; without one (or a view of no pixels) no ray is cast.
    double AutoFocusDistance(const ZRPoint2D& screenPoint) const;

private:
    // Unit vector from the hit towards the viewer: towards the eye in a perspective view,
    // the view axis otherwise; the hit's normal without a frame record.
    ZRPoint3D ViewVector(const RayHit& hit) const;
    // Per hit, the summed light (one channel) of every virtual light and cluster, added in
    // the lists' order; the records are rated hit by hit.
    std::vector<double> MeteredLight(const std::vector<RayHit>& hits, double attenuation) const;
    // Steps 3 to 5 of every kind: black for a factor of 0 (or below minimum), else the
    // transmission along origin..end (1 without shadow), added to the importance.
    std::array<double, 3> Illuminate(VirtualLight& record, double factor, double minimum,
                                     const ZRPoint3D& origin, const ZRPoint3D& end) const;
};

// The Oren-Nayar diffuse factor of the hit's surface for unit vectors towards the light (L)
// and the viewer (V), with the surface's roughness taken as its material's Diffuse (0 without
// a material, which makes the factor 1).
ZRDISPLAY_API double OrenNayarFactor(const ZRPoint3D& L, const ZRPoint3D& V, const RayHit& hit);

namespace zrdisplay
{

// The pixels the exposure metering casts its rays through, row by row (y outer, x inner).
ZRDISPLAY_API std::vector<std::array<int, 2>> MeteringPixels(int width, int height);
// The 16 pixels the auto focus probes around screenPoint in a width x height view, in probe
// order (x outer, y inner).
ZRDISPLAY_API std::vector<std::array<int, 2>> AutoFocusPixels(const ZRPoint2D& screenPoint,
                                                              int width, int height);

} // namespace zrdisplay
