// ZRGeoSplineSurface, the geometry node of a spline surface given by its grid of control
// points.
#pragma once

#include "ZRGeoBase.h"
#include "ZRGeometryExport.h"

#include <memory>

class ZRGeoLayer;
class ZRSplineSurface;

// Owns its grid (none for an empty surface, which reading fills); takes part in no geometric
// operation.
class ZRGEOMETRY_API ZRGeoSplineSurface : public ZRGeoBase
{
    DECLARE_SERIAL(ZRGeoSplineSurface)

public:
    // The knot vector handed to the node, the same in both directions.
    static constexpr int kKnotCount = 12;

    ZRGeoSplineSurface();
    explicit ZRGeoSplineSurface(ZREntity* parent);
    ZRGeoSplineSurface(ZREntity* parent, const ZRGeoSplineSurface* source);
    // The grid of rows x columns points (copied, row by row); a count below 1 gives a grid
    // without points. The layer is not used.
    ZRGeoSplineSurface(ZRGeoLayer* layer, short rows, short columns, ZRPoint3D* points);
    ~ZRGeoSplineSurface() override;

    using ZREntity::Serialize;
    // The node prefix, int16 rows and columns, the points (24 bytes each, row by row). Reading
    // refuses negative counts and counts beyond the bytes left before it allocates.
    void Serialize(ZRArchive& archive, ZRIOStream& stream) override;
    int GetSize() const override;
    using ZRGeoBase::Duplicate;
    ZRGeoBase* Duplicate(ZREntity* parent, bool deep) const override;
    const ZRCube& CalcExtents() override;
    // A spline surface node of order 2 (fewer than 3 rows or columns) or 3 over the knots
    // 0 0 0 0 0 0 1 1 1 1 1 1; nothing without a grid.
    void Generate(ZRDisplayInterface& display, const char* layer, const ZRModmat& m, double offset,
                  ZRObject* object, bool force) override;

    const ZRSplineSurface* Grid() const { return m_pGrid.get(); }

private:
    std::unique_ptr<ZRSplineSurface> m_pGrid;
};
