// The single-precision point for display and vertex data.
#include "ZRPoint3Df.h"

#include "GMath.h"
#include "ZRModmat.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"

ZRPoint3Df::ZRPoint3Df(const ZRPoint2D& p)
    : x(static_cast<float>(p.x)), y(static_cast<float>(p.y)), z(0.0f)
{
}

ZRPoint3Df::ZRPoint3Df(const ZRPoint3D& p)
    : x(static_cast<float>(p.x)), y(static_cast<float>(p.y)), z(static_cast<float>(p.z))
{
}

ZRPoint3Df& ZRPoint3Df::operator=(const ZRPoint2D& p)
{
    return Set(p);
}

ZRPoint3Df& ZRPoint3Df::operator=(const ZRPoint3D& p)
{
    return Set(p);
}

ZRPoint3Df& ZRPoint3Df::Set(double px, double py, double pz)
{
    return Set(static_cast<float>(px), static_cast<float>(py), static_cast<float>(pz));
}

ZRPoint3Df& ZRPoint3Df::Set(const float* p)
{
    return Set(p[0], p[1], p[2]);
}

ZRPoint3Df& ZRPoint3Df::Set(const ZRPoint2D& p)
{
    return Set(p.x, p.y, 0.0);
}

ZRPoint3Df& ZRPoint3Df::Set(const ZRPoint3D& p)
{
    return Set(p.x, p.y, p.z);
}

ZRPoint3Df& ZRPoint3Df::Set(const ZRPoint3Df& p)
{
    return Set(p.x, p.y, p.z);
}

ZRPoint3Df ZRPoint3Df::operator+(const ZRPoint3D& p) const
{
    return *this + ZRPoint3Df(p);
}

ZRPoint3Df ZRPoint3Df::operator-(const ZRPoint3D& p) const
{
    return *this - ZRPoint3Df(p);
}

float ZRPoint3Df::operator*(const ZRPoint3D& p) const
{
    return static_cast<float>(static_cast<double>(x) * p.x + static_cast<double>(y) * p.y +
                              static_cast<double>(z) * p.z);
}

float ZRPoint3Df::DistSqr(const ZRPoint3Df& p) const
{
    const float dx = x - p.x;
    const float dy = y - p.y;
    const float dz = z - p.z;
    return dx * dx + dy * dy + dz * dz;
}

bool ZRPoint3Df::Unitize()
{
    const float len = Length();
    if (len <= GMath::Medium)
        return false;
    x /= len;
    y /= len;
    z /= len;
    return true;
}

ZRPoint3Df& ZRPoint3Df::XForm(const ZRModmat& m)
{
    m.XFormPnt(*this, *this);
    return *this;
}
