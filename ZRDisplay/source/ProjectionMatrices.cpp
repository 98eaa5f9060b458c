// The light-view matrices and the pass matrices of the styled renderers.
#include "ProjectionMatrices.h"

#include "ZRMatrix4D.h"
#include "ZRModmat.h"
#include "ZRPoint3D.h"

#include <algorithm>
#include <cmath>

namespace
{

// T · V: the translation by -eye, then the view basis.
ZRModmat ViewBasis(const ZRPoint3D& eye, const ZRPoint3D& direction, const ZRPoint3D& side,
                   const ZRPoint3D& up)
{
    const ZRModmat basis(side.x, up.x, -direction.x, 0.0, side.y, up.y, -direction.y, 0.0, side.z,
                         up.z, -direction.z, 0.0, 0.0, 0.0, 0.0, 1.0);
    const ZRModmat move(1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, -eye.x, -eye.y,
                        -eye.z, 1.0);
    return ZRModmat(move * basis);
}

void Store(const ZRMatrix4D& m, double* out)
{
    for (unsigned short r = 0; r < 4; ++r)
        std::copy(m.RowPtr(r), m.RowPtr(r) + 4, out + r * 4);
}

ZRPoint3D Cross(const ZRPoint3D& a, const ZRPoint3D& b)
{
    return ZRPoint3D(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

// Normalised, or unchanged when its length is 0.
ZRPoint3D Normalised(const ZRPoint3D& v)
{
    const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return length > 0.0 ? ZRPoint3D(v.x / length, v.y / length, v.z / length) : v;
}

} // namespace

void BuildPerspectiveMatrix(double* out, const ZRPoint3D& eye, const ZRPoint3D& direction,
                            const ZRPoint3D& side, const ZRPoint3D& up, double fovDegrees,
                            double aspect, double zNear, double zFar)
{
    const double e = std::tan(fovDegrees * 0.5 * M_PI / 180.0);
    const double depth = zFar - zNear;
    const ZRModmat projection(1.0 / (e * aspect), 0.0, 0.0, 0.0, 0.0, 1.0 / e, 0.0, 0.0, 0.0, 0.0,
                              -(zFar + zNear) / depth, -1.0, 0.0, 0.0, -2.0 * zFar * zNear / depth,
                              0.0);
    Store(ViewBasis(eye, direction, side, up) * projection, out);
}

void BuildOrthographicMatrix(double* out, const ZRPoint3D& eye, const ZRPoint3D& direction,
                             const ZRPoint3D& side, const ZRPoint3D& up, double left, double right,
                             double bottom, double top, double zNear, double zFar)
{
    const ZRModmat projection(2.0 / (right - left), 0.0, 0.0, 0.0, 0.0, 2.0 / (top - bottom), 0.0,
                              0.0, 0.0, 0.0, -2.0 / (zFar - zNear), 0.0,
                              -(left + right) / (right - left), -(top + bottom) / (top - bottom),
                              -(zFar + zNear) / (zFar - zNear), 1.0);
    Store(ViewBasis(eye, direction, side, up) * projection, out);
}

namespace zrdisplay
{

void MultiplyMatrices(const double* a, const double* b, double* out)
{
    // In the row-vector convention a GL product a · b is b × a.
    Store(ZRModmat(b) * ZRModmat(a), out);
}

void JitterProjection(const double* projection, double dx, double dy, double* out)
{
    const double shift[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, dx, dy, 0, 1};
    MultiplyMatrices(shift, projection, out);
}

void LookAtMatrix(const ZRPoint3D& eye, const ZRPoint3D& target, const ZRPoint3D& up, double* out)
{
    const ZRPoint3D forward = Normalised(target - eye);
    const ZRPoint3D side = Normalised(Cross(forward, up));
    const ZRPoint3D trueUp = Cross(side, forward);
    Store(ViewBasis(eye, forward, side, trueUp), out);
}

void InvertMatrix(const double* m, double* out)
{
    Store(!ZRModmat(m), out);
}

bool UnProjectMatrix(const double* modelView, const double* projection, double* inverse)
{
    double combined[16];
    MultiplyMatrices(projection, modelView, combined);
    InvertMatrix(combined, inverse);
    // InvertMatrix marks a singular matrix by filling every element with 1e300.
    return !std::all_of(inverse, inverse + 16, [](double v) { return v == 1e300; });
}

bool UnProjectPoint(const double* inverse, int width, int height, double x, double y, double z,
                    ZRPoint3D& out)
{
    if (width <= 0 || height <= 0)
        return false;
    const double in[4] = {2.0 * x / width - 1.0, 2.0 * y / height - 1.0, 2.0 * z - 1.0, 1.0};
    double p[4];
    for (int i = 0; i < 4; ++i)
        p[i] = in[0] * inverse[i] + in[1] * inverse[4 + i] + in[2] * inverse[8 + i] +
               in[3] * inverse[12 + i];
    if (p[3] == 0.0)
        return false;
    out = ZRPoint3D(p[0] / p[3], p[1] / p[3], p[2] / p[3]);
    return true;
}

} // namespace zrdisplay
