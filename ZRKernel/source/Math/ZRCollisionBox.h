// The oriented box that keeps moved objects from penetrating each other.
#pragma once

#include "ZRKernelExport.h"
#include "ZRPoint3D.h"

class ZRCube;
class ZRModmat;
class ZRPlane;

// Centre, half sizes and the three axes side, up and dir (the images of x, y and z under the
// placement). The box does not normalise its axes; the collision tests expect unit axes.
class ZRKERNEL_API ZRCollisionBox
{
public:
    // Centre = the extents' centre mapped by m; half sizes = half the extents' sizes (not
    // scaled by m); the axes = rows 0, 1 and 2 of m.
    ZRCollisionBox(const ZRCube& extents, const ZRModmat& m);
    ZRCollisionBox(const ZRCollisionBox& other) = default;
    ZRCollisionBox& operator=(const ZRCollisionBox& other) = default;
    virtual ~ZRCollisionBox();

    // Sweep test: the other box moves along direction (normalised when longer than 1e-7)
    // relative to this one. True when they meet; first and last are then the displacements
    // at which they first and last touch. A zero direction tests the boxes where they are.
    virtual bool Intersect(const ZRCollisionBox& other, ZRPoint3D direction, ZRPoint3D& first,
                           ZRPoint3D& last) const;
    // Overlap test with push-out: true when the boxes overlap (by more than 2.5e-4 on every
    // separating axis); push is then the shortest displacement within the plane that moves the
    // other box out of this one. Boxes that only touch do not collide.
    virtual bool Intersect(const ZRCollisionBox& other, const ZRPlane& plane,
                           ZRPoint3D& push) const;

    const ZRPoint3D& GetPosition() const { return m_position; }
    const ZRPoint3D& GetHalfSize() const { return m_halfSize; }
    const ZRPoint3D& GetSide() const { return m_side; }
    const ZRPoint3D& GetUp() const { return m_up; }
    const ZRPoint3D& GetDir() const { return m_dir; }
    // Axis i: 0 side, 1 up, 2 dir.
    const ZRPoint3D& GetDir(int i) const;

    void Translate(const ZRPoint3D& v);
    // The centre as a point, the axes as directions (upper 3x3 block); half sizes unchanged.
    void XForm(const ZRModmat& m);

private:
    // Projection interval [lo, hi] of the box on the axis (of any length).
    void GetSpan(const ZRPoint3D& axis, double& lo, double& hi) const;
    // Static separation on one axis; axes shorter than the coarse tolerance never separate.
    bool Disjoint(const ZRPoint3D& axis, const ZRCollisionBox& other) const;
    // Interval 1 moving with speed relative to interval 0: narrows [tFirst, tLast] to the
    // times of overlap; true when they never overlap.
    static bool Disjoint(double lo0, double hi0, double lo1, double hi1, double speed,
                         double& tFirst, double& tLast);

    ZRPoint3D m_position;
    ZRPoint3D m_halfSize;
    ZRPoint3D m_side;
    ZRPoint3D m_up;
    ZRPoint3D m_dir;
};
