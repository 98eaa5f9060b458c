// The homogeneous point, also the row type of the 4x4 matrices.
#include "ZRPoint4D.h"

#include "GMath.h"
#include "ZRMatrix4D.h"
#include "ZRModmat.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"

#include <cmath>

ZRPoint4D::ZRPoint4D(const ZRPoint2D& p) : x(p.x), y(p.y), z(0.0), w(1.0) {}

ZRPoint4D::ZRPoint4D(const ZRPoint3D& p) : x(p.x), y(p.y), z(p.z), w(1.0) {}

ZRPoint4D& ZRPoint4D::Set(const double* p)
{
    return Set(p[0], p[1], p[2], p[3]);
}

ZRPoint4D& ZRPoint4D::Set(const ZRPoint2D& p)
{
    return Set(p.x, p.y, 0.0, 1.0);
}

ZRPoint4D& ZRPoint4D::Set(const ZRPoint3D& p)
{
    return Set(p.x, p.y, p.z, 1.0);
}

ZRPoint4D& ZRPoint4D::Set(const ZRPoint4D& p)
{
    return Set(p.x, p.y, p.z, p.w);
}

ZRPoint4D& ZRPoint4D::operator+=(const ZRPoint4D& p)
{
    return Set(x + p.x, y + p.y, z + p.z, w + p.w);
}

ZRPoint4D& ZRPoint4D::operator-=(const ZRPoint4D& p)
{
    return Set(x - p.x, y - p.y, z - p.z, w - p.w);
}

ZRPoint4D& ZRPoint4D::operator*=(double f)
{
    return Set(x * f, y * f, z * f, w * f);
}

ZRPoint4D& ZRPoint4D::operator/=(double f)
{
    return Set(x / f, y / f, z / f, w / f);
}

ZRPoint4D ZRPoint4D::operator*(const ZRMatrix4D& m) const
{
    ZRPoint4D r;
    for (short j = 0; j < 4; ++j)
        r[j] = x * m[0][j] + y * m[1][j] + z * m[2][j] + w * m[3][j];
    return r;
}

ZRPoint4D& ZRPoint4D::operator*=(const ZRMatrix4D& m)
{
    return *this = *this * m;
}

bool ZRPoint4D::operator==(const ZRPoint4D& p) const
{
    auto near = [](double d) { return d >= -GMath::Tight && d <= GMath::Tight; };
    return near(x - p.x) && near(y - p.y) && near(z - p.z) && near(w - p.w);
}

double ZRPoint4D::Length() const
{
    return std::sqrt(x * x + y * y + z * z + w * w);
}

bool ZRPoint4D::Unitize()
{
    const double len = Length();
    if (len <= GMath::Medium)
        return false;
    *this /= len;
    return true;
}

ZRPoint4D& ZRPoint4D::XForm(const ZRModmat& m)
{
    return *this *= m;
}
