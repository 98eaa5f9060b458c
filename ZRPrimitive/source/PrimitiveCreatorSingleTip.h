// The family base of the creators with one apex: a flat base joined to a tip.
#pragma once

#include "PrimitiveCreatorBase.h"
#include "ZRPolygon.h"

// Holds the base polygon and the tip of the last build and turns them into a solid with the
// Euler operators: one face for the base and one triangle from every base edge to the tip. The
// apex may stand off the base's centre, which gives oblique solids.
class ZRPRIMITIVE_API ZRPrimitiveCreatorSingleTip : public ZRPrimitiveCreatorBase
{
public:
    ZRPrimitiveCreatorSingleTip();
    ZRPrimitiveCreatorSingleTip(const ZRPrimitiveCreatorSingleTip& other);
    ZRPrimitiveCreatorSingleTip& operator=(const ZRPrimitiveCreatorSingleTip& other);
    ~ZRPrimitiveCreatorSingleTip() override;

    // Half the diagonal of the transfer box.
    void GetTransferElementRadius(double& radius) const override;
    // A full turn, 2π.
    void GetTransferElementEndAngle(double& angle) const override;

    // The base keys only.
    void LocalSave(ZRPropertyColl& coll) const override;
    void LocalRead(const ZRPropertyColl& coll, int version) override;
    // Nothing, not even the handle index; the concrete creators take it with their values.
    void CopyValues(ZRPrimitiveCreatorBase* source) override;
    // Nothing.
    void InitByExtents(const ZRExtent3D& box, bool keep) override;

    // The base polygon and the tip of the last build, in the creator's coordinates.
    const ZRPolygon& GetBasePolygon() const { return m_cBasePolygon; }
    ZRPoint3D GetTipPoint() const { return m_cTipPoint; }

protected:
    void ClearBasePolygon();
    void AddVertexToBasePolygon(ZRPoint3D p);
    // A new closed body in the model's geometry layer from the base polygon (at least three
    // points) and the tip, its faces turned outwards. Null for a missing model, or (with a
    // level 1 log line) when the solid cannot be built.
    ZRGeoBody* CreateFromBasePolygon(ZRModel* model);

    ZRPolygon m_cBasePolygon;
    ZRPoint3D m_cTipPoint;
};
