// The cameras from which the realistic style renders a light's shadow maps (90-degree frusta
// from a point, the turned cube over a half space, the box of a directional light), and the
// share of a light list that one antialiasing pass draws.
#pragma once

#include "ZRDisplayExport.h"
#include "ZRPoint3D.h"

#include <cstddef>
#include <vector>

namespace zrdisplay
{

// One shadow camera: a 90-degree perspective frustum (aspect 1) or, for a directional light,
// a box of half size extent on all three axes around eye. The view basis has the rows (right,
// up, -direction).
struct LightFrustum
{
    bool orthographic = false;
    ZRPoint3D eye;
    ZRPoint3D direction;
    ZRPoint3D right;
    ZRPoint3D up;
    double extent = 0.0;
};

// The lights of pass i of n: indices first .. last - 1, with first = floor(count i / n) and
// last = floor(count (i + 1) / n); over the n passes every light comes exactly once. An empty
// share for n below 1 or a pass outside 0 .. n - 1.
ZRDISPLAY_API void LightShare(std::size_t count, int pass, int passes, std::size_t& first,
                              std::size_t& last);

// a x b.
ZRDISPLAY_API ZRPoint3D CrossProduct(const ZRPoint3D& a, const ZRPoint3D& b);

// The six axis frusta around a point, as (direction; right; up): (+x; +y; +z), (-x; +y; +z),
// (+y; +x; +z), (-y; +x; +z), (+z; +x; +y), (-z; +x; +y).
ZRDISPLAY_API std::vector<LightFrustum> AxisFrusta(const ZRPoint3D& eye);
// One frustum along the unit direction d, right = normalise(d x random), up = right x d
// (random: a unit vector not parallel to d).
ZRDISPLAY_API LightFrustum FrustumAlong(const ZRPoint3D& eye, const ZRPoint3D& d,
                                        const ZRPoint3D& random);
// The four front faces of a cube turned 45 degrees that together cover the half space in front
// of the unit direction d: u = normalise(d x random), v = d x u, along a = normalise(d + v),
// along b (perpendicular to a and u, facing along d), each with u and the other one as right
// and up, and along +u and -u with a and b.
ZRDISPLAY_API std::vector<LightFrustum> TurnedCubeFrusta(const ZRPoint3D& eye, const ZRPoint3D& d,
                                                         const ZRPoint3D& random);
// The box of a directional light: from centre along d, right and up from the random vector,
// half size radius.
ZRDISPLAY_API LightFrustum DirectionalBox(const ZRPoint3D& centre, const ZRPoint3D& d,
                                          const ZRPoint3D& random, double radius);
// The camera matrix of a frustum (16 doubles, as GL reads them) for the scene sphere
// (centre, radius): perspective with near = max(|eye - centre| - radius, 1) and far =
// |eye - centre| + radius; a box from -extent to extent on all three axes.
ZRDISPLAY_API void LightFrustumMatrix(const LightFrustum& frustum, const ZRPoint3D& centre,
                                      double radius, double* out);

} // namespace zrdisplay
