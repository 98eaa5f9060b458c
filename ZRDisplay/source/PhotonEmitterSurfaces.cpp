// Photons of radiating materials and of the studio light.
#include "PhotonEmitter.h"

#include "GMath.h"
#include "PhotonSampling.h"
#include "ProjectionMatrices.h"
#include "Ray.h"
#include "RayHit.h"
#include "RaytraceTriangle.h"
#include "SampleColor.h"
#include "SampleStore.h"
#include "SamplingRoutines.h"
#include "TraceRay.h"
#include "TracePhoton.h"
#include "ZRMaterial.h"
#include "ZRPhotonMap.h"
#include "ZRTransformNode.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace
{

// Materials radiating less than this are not light sources.
constexpr double kLeastRadiation = 0.0005;
// How far off a luminous surface its photons start.
constexpr double kEmissionOffset = 0.15;
constexpr double kPhotonStoreOffset = 5e-4;

// The triangles of one radiating material and their summed area.
struct LuminousGroup
{
    const ZRMaterial* material = nullptr;
    std::vector<RaytraceTriangle*> triangles;
    double area = 0.0;
};

} // namespace

void PhotonEmitter::EmitLuminousSurfaces(int firstStoredHit, int maxHits, double indirectShare)
{
    using namespace zrdisplay;
    const double l = PhotonEnergy(m_dQuality);
    const double d = DirectShare(indirectShare);
    const double i = IndirectShare(indirectShare);

    // Groups in the order their materials first appear, so that the draws (and with them the
    // light solution) do not depend on where the materials lie in memory.
    std::vector<LuminousGroup> groups;
    std::unordered_map<const ZRMaterial*, std::size_t> groupOf;
    for (RaytraceTriangle& triangle : g_sampleTriangles)
    {
        const ZRMaterial* material =
            triangle.owner != nullptr ? triangle.owner->GetMaterial() : nullptr;
        if (material == nullptr || !(material->GetRadiation() >= kLeastRadiation))
            continue;
        const double area =
            VectorLength(GMath::Cross(triangle.b - triangle.a, triangle.c - triangle.a)) / 2.0;
        triangle.area = static_cast<float>(area);
        const auto found = groupOf.emplace(material, groups.size());
        if (found.second)
        {
            groups.emplace_back();
            groups.back().material = material;
        }
        LuminousGroup& group = groups[found.first->second];
        group.triangles.push_back(&triangle);
        group.area += area;
    }

    for (const LuminousGroup& group : groups)
    {
        if (group.area == 0.0)
            continue;
        const ZRMaterial& material = *group.material;
        const double radiation = material.GetRadiation();
        const double visible = material.GetRadiationVisible();
        const std::size_t count = group.triangles.size();
        std::size_t cursor = 0;
        RunPhotonLoop(PhotonCount(radiation * 2000.0 * 100.0 / l),
                      [&](int)
                      {
                          // Triangles are taken in turn and kept in proportion to their area.
                          const RaytraceTriangle* T = group.triangles[cursor];
                          cursor = (cursor + 1) % count;
                          while (UnitDraw() > T->area / group.area)
                          {
                              T = group.triangles[cursor];
                              cursor = (cursor + 1) % count;
                          }
                          double a = UnitDraw();
                          double b = UnitDraw();
                          if (a + b > 1.0)
                          {
                              a = 1.0 - a;
                              b = 1.0 - b;
                          }
                          const double w = 1.0 - a - b;
                          const ZRPoint3D onSurface = T->a * a + T->b * b + T->c * w;
                          const ZRPoint3D X = onSurface + T->faceNormal * kEmissionOffset;
                          const ZRPoint3D D = NormalizeVector(T->faceNormal + RandomPoint() * 0.5);

                          RayHit at;
                          at.Init();
                          at.hit = true;
                          at.t = 0.0;
                          at.front = true;
                          at.point = onSurface;
                          at.normal = T->faceNormal;
                          at.triangle = T;
                          at.w = a;
                          at.u = b;
                          at.v = w;
                          SampleColor C;
                          C.Init();
                          SampleHitColor(C, at, true);

                          if (firstStoredHit >= 0)
                          {
                              Photon photon;
                              photon.colour[0] = C.red;
                              photon.colour[1] = C.green;
                              photon.colour[2] = C.blue;
                              photon.power = l * d;
                              photon.importance = 0.0;
                              photon.castsShadow = true;
                              photon.visible = visible;
                              photon.position = X + D * kPhotonStoreOffset;
                              photon.normal = D;
                              photon.hitNumber = 0;
                              ZRPhotonMap::s_photons.push_back(photon);
                          }
                          if (maxHits > 0)
                              TracePhoton(std::max(firstStoredHit, 1), maxHits, X, D, C.red,
                                          C.green, C.blue, l * i);
                          return true;
                      });
    }
}

void PhotonEmitter::EmitStudioLight(const double* projection, const double* modelView, int width,
                                    int height, int maxHits, double strength)
{
    using namespace zrdisplay;
    if (projection == nullptr || modelView == nullptr)
        return;
    const double l = PhotonEnergy(m_dQuality);
    double inverse[16];
    const bool canUnproject = UnProjectMatrix(modelView, projection, inverse);
    RunPhotonLoop(PhotonCount(strength * 20000.0 * 100.0 / l),
                  [&](int p)
                  {
                      const int x = static_cast<int>(width * RadicalInverse(p, 2));
                      const int y = static_cast<int>(height * RadicalInverse(p, 7));
                      ZRPoint3D nearPoint;
                      ZRPoint3D farPoint;
                      if (!canUnproject ||
                          !UnProjectPoint(inverse, width, height, x, y, 0.0, nearPoint) ||
                          !UnProjectPoint(inverse, width, height, x, y, 1.0, farPoint))
                          return true;
                      Ray ray;
                      ray.Init(nearPoint, farPoint, g_nPrimaryRayOptions);
                      const RayHit hit = TraceRay(ray, true, 0);
                      if (!hit.hit)
                          return true;
                      ZRPoint3D D = RandomUnitVector();
                      if (D * hit.normal < 0.0)
                          D = -D;
                      TracePhoton(2, maxHits, hit.point, D, 1.0, 1.0, 1.0, l);
                      return true;
                  });
}
