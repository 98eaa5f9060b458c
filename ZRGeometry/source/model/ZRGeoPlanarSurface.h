// ZRGeoPlanarSurface, the geometry node of a planar surface patch: a grid of points with a kind
// and four integers that its display node interprets.
#pragma once

#include "ZRGeoBase.h"
#include "ZRGeometryExport.h"

#include <array>
#include <memory>

class ZRGeoLayer;
class ZRPlanarSurface;

// Owns its grid and its block of four integers (either may be missing); takes part in no
// geometric operation.
class ZRGEOMETRY_API ZRGeoPlanarSurface : public ZRGeoBase
{
    DECLARE_SERIAL(ZRGeoPlanarSurface)

public:
    static constexpr int kKnotCount = 8;
    using Block = std::array<int, 4>;

    ZRGeoPlanarSurface();
    explicit ZRGeoPlanarSurface(ZREntity* parent);
    ZRGeoPlanarSurface(ZREntity* parent, const ZRGeoPlanarSurface* source);
    // Stores kind, the grid and (when four is given) a block of the four integers. The layer is
    // not used.
    ZRGeoPlanarSurface(ZRGeoLayer* layer, short rows, short columns, int* four, ZRPoint3D* points,
                       short kind);
    ~ZRGeoPlanarSurface() override;

    using ZREntity::Serialize;
    // The node prefix, int16 kind, rows and columns, the four integers (16 bytes; zeros
    // without a block) and the points (24 bytes each). Reading always makes a block and checks
    // the counts as the spline surface does.
    void Serialize(ZRArchive& archive, ZRIOStream& stream) override;
    int GetSize() const override;
    using ZRGeoBase::Duplicate;
    ZRGeoBase* Duplicate(ZREntity* parent, bool deep) const override;
    const ZRCube& CalcExtents() override;
    // A planar surface node with the kind and block, order 2 or 3 as for spline surfaces and
    // the knots 0 0 0 0 1 1 1 1; nothing without a grid.
    void Generate(ZRDisplayInterface& display, const char* layer, const ZRModmat& m, double offset,
                  ZRObject* object, bool force) override;

    short Kind() const { return m_nKind; }
    const Block* Integers() const { return m_pBlock.get(); }
    const ZRPlanarSurface* Grid() const { return m_pGrid.get(); }

private:
    short m_nKind = 0;
    std::unique_ptr<Block> m_pBlock;
    std::unique_ptr<ZRPlanarSurface> m_pGrid;
};
