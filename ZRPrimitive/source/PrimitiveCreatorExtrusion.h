// The family base of the prism creators: a planar polygon swept straight up by a height.
#pragma once

#include "PrimitiveCreatorBase.h"
#include "ZRPolygon.h"

// Holds the outline of the last build. The concrete creators fill it from their dimensions
// and let it be swept; the winding of the outline does not matter. A prism's top is its
// bottom: the family answers the top and the derived transfer values from the concrete
// creator's box, bottom extents and bottom radius.
class ZRPRIMITIVE_API ZRPrimitiveCreatorExtrusion : public ZRPrimitiveCreatorBase
{
public:
    ZRPrimitiveCreatorExtrusion();
    ZRPrimitiveCreatorExtrusion(const ZRPrimitiveCreatorExtrusion& other);
    ZRPrimitiveCreatorExtrusion& operator=(const ZRPrimitiveCreatorExtrusion& other);
    ~ZRPrimitiveCreatorExtrusion() override;

    // Half the diagonal of the transfer box.
    void GetTransferElementRadius(double& radius) const override;
    // The bottom radius.
    void GetTransferElementRadiusTop(double& radius) const override;
    // Half the bottom radius.
    void GetTransferElementRadiusInner(double& radius) const override;
    // (0, 0).
    void GetTransferElementOffsetTop(double& x, double& y) const override;
    // A full turn, 2π.
    void GetTransferElementEndAngle(double& angle) const override;
    // The bottom extents.
    void GetTransferElementExtentsTop(double& width, double& depth) const override;

    // The base keys only.
    void LocalSave(ZRPropertyColl& coll) const override;
    void LocalRead(const ZRPropertyColl& coll, int version) override;
    // The source's handle index only.
    void CopyValues(ZRPrimitiveCreatorBase* source) override;
    // Nothing.
    void InitByExtents(const ZRExtent3D& box, bool keep) override;

    // The outline of the last build, in the creator's coordinates.
    const ZRPolygon& GetExtrusionPolygon() const { return m_cExtrusionPolygon; }

protected:
    void ClearExtrusionPolygon();
    void AddVertexToExtrusionPolygon(ZRPoint3D p);
    // A new body in the model's geometry layer: the outline swept by the height along +Z when
    // standing and along +Y when lying, edges flagged with flags (-1 none). Null for a missing
    // model, or (with a level 1 log line) when the solid cannot be built.
    ZRGeoBody* CreateFromExtrusionPolygon(ZRModel* model, double height, ZREdgeFlags flags);
    // The same along the given unit direction.
    ZRGeoBody* CreateFromExtrusionPolygon(ZRModel* model, double height, ZREdgeFlags flags,
                                          const ZRPoint3D& direction);

    ZRPolygon m_cExtrusionPolygon;
};
