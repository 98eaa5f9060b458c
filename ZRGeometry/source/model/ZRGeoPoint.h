// ZRGeoPoint, the geometry node of a single point.
#pragma once

#include "ZRGeoBase.h"
#include "ZRGeometryExport.h"
#include "ZRPoint3D.h"

class ZRGeoLayer;

// The point is in the node's own coordinates; it is drawn by a point node and takes part in no
// geometric operation (each answers false).
class ZRGEOMETRY_API ZRGeoPoint : public ZRGeoBase
{
    DECLARE_SERIAL(ZRGeoPoint)

public:
    ZRGeoPoint();
    explicit ZRGeoPoint(ZREntity* parent);
    ZRGeoPoint(ZREntity* parent, const ZRGeoPoint* source);
    // Stores the point; the layer and ok are not used.
    ZRGeoPoint(ZRGeoLayer* layer, const ZRPoint3D* point, bool* ok);
    ~ZRGeoPoint() override;

    using ZREntity::Serialize;
    // The node prefix and the point (24 bytes).
    void Serialize(ZRArchive& archive, ZRIOStream& stream) override;
    int GetSize() const override;
    using ZRGeoBase::Duplicate;
    ZRGeoBase* Duplicate(ZREntity* parent, bool deep) const override;
    // The degenerate box at the point.
    const ZRCube& CalcExtents() override;
    // A point node keyed by the object; the transform node places it.
    void Generate(ZRDisplayInterface& display, const char* layer, const ZRModmat& m, double offset,
                  ZRObject* object, bool force) override;

    ZRPoint3D GetPoint() const { return m_cPoint; }

private:
    ZRPoint3D m_cPoint;
};
