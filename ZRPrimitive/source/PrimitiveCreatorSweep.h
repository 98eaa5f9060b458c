// The family base of the curved solids built from a stack of rings of points: sphere,
// ellipsoid, paraboloid and hyperboloid.
#pragma once

#include "PrimitiveCreatorBase.h"

#include <vector>

class ZRFace;

// Holds the rings of the last build one after the other, each with the same number of points,
// and the two end faces of the body made from them. The concrete creators place the rings and
// close the ends, flat or with a fan of triangles to a pole. The end faces point into the body
// that was built last, which the geometry entity owns.
class ZRPRIMITIVE_API ZRPrimitiveCreatorSweep : public ZRPrimitiveCreatorBase
{
public:
    ZRPrimitiveCreatorSweep() = default;
    ZRPrimitiveCreatorSweep(const ZRPrimitiveCreatorSweep&) = default;
    ZRPrimitiveCreatorSweep& operator=(const ZRPrimitiveCreatorSweep&) = default;
    ~ZRPrimitiveCreatorSweep() override;

    // Half the diagonal of the transfer box.
    void GetTransferElementRadius(double& radius) const override;
    // (0, 0).
    void GetTransferElementOffsetTop(double& x, double& y) const override;
    // A full turn, 2π.
    void GetTransferElementEndAngle(double& angle) const override;

    // The base keys only.
    void LocalSave(ZRPropertyColl& coll) const override;
    void LocalRead(const ZRPropertyColl& coll, int version) override;
    // Nothing at all.
    void CopyValues(ZRPrimitiveCreatorBase* source) override;
    // Nothing.
    void InitByExtents(const ZRExtent3D& box, bool keep) override;

    // The rings of the last build, in the creator's coordinates.
    const std::vector<ZRPoint3D>& GetDiskPoints() const { return m_aDiskPoints; }
    // The faces of the first and the last ring after the last build (before any pole closes
    // them); null before.
    ZRFace* GetFirstDiskFace() const { return m_pFirstDiskFace; }
    ZRFace* GetLastDiskFace() const { return m_pLastDiskFace; }

protected:
    // A new body in the model's geometry layer from the first disks × points disk points: every
    // ring a loop, neighbouring rings joined by quadrilaterals, both end rings flat faces (the
    // first and last disk face). Null for a missing model, fewer than two rings or three
    // points, too few disk points, or (with a level 1 log line) when the kernel refuses.
    ZRGeoBody* CreateFromSweepDisks(ZRModel* model, int disks, int points);
    // Replaces the flat ring face by a fan of triangles meeting at the pole; false (with a
    // level 1 log line) when the kernel refuses.
    static bool CloseDiskFaceWithPole(ZRFace* face, const ZRPoint3D& pole);
    // Finishes a body whose faces are all in place: faces outwards, planes and box updated,
    // dirty and not generated, edge flags reset; then the entity. Null without a body.
    static ZRGeoEntity* CreateEntityFromSweepBody(ZRModel* model, ZRGeoBody* body);

    // The ellipsoid with the semi-axes a (x), b (y) and c (z) standing on the ground: n - 1
    // rings of n points at the polar angles (j + 1) π / n, both ends closed with poles at
    // (0, 0, 2c) and the origin; handles the origin and the four bottom corners of the body's
    // box. Null (nothing built) for a missing model or when the kernel refuses.
    ZRGeoEntity* CreatePoledEllipsoid(ZRModel* model, double a, double b, double c, int n);

    ZRFace* m_pFirstDiskFace = nullptr;
    ZRFace* m_pLastDiskFace = nullptr;
    std::vector<ZRPoint3D> m_aDiskPoints;
};
