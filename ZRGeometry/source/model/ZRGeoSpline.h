// ZRGeoSpline, the geometry node of a B-spline curve.
#pragma once

#include "ZRGeoBase.h"
#include "ZRGeometryExport.h"

#include <memory>

class ZRGeoLayer;
class ZRSpline;

// Owns its curve (none for an empty spline, which reading fills). Only mirror and stretch
// change it, and only its control points.
class ZRGEOMETRY_API ZRGeoSpline : public ZRGeoBase
{
    DECLARE_SERIAL(ZRGeoSpline)

public:
    ZRGeoSpline();
    explicit ZRGeoSpline(ZREntity* parent);
    // A new curve of the source's order, knots and control points (not its fit points).
    ZRGeoSpline(ZREntity* parent, const ZRGeoSpline* source);
    // The curve of the knots and control points (each given as x, y, z).
    ZRGeoSpline(ZRGeoLayer* layer, short order, unsigned short knotCount, unsigned short pointCount,
                double* knots, double** points);
    // The interpolating curve through the fit points with the end tangents.
    ZRGeoSpline(ZRGeoLayer* layer, short order, unsigned short fitCount, double* startTangent,
                double* endTangent, double** fitPoints);
    ~ZRGeoSpline() override;

    using ZREntity::Serialize;
    // The node prefix, int16 order, uint16 knot and control-point counts, the knots (float64)
    // and the control points (24 bytes each); fit points are not stored. A spline without a
    // curve writes order and counts 0. Reading checks the counts against the bytes left.
    void Serialize(ZRArchive& archive, ZRIOStream& stream) override;
    int GetSize() const override;
    using ZRGeoBase::Duplicate;
    ZRGeoBase* Duplicate(ZREntity* parent, bool deep) const override;
    // The box of the control points, or of the fit points without control points; the empty
    // box without a curve.
    const ZRCube& CalcExtents() override;
    // Control points only; false without a curve.
    bool Mirror(const ZRPlane& plane, ZRModmat& m, int flag) override;
    bool Stretch(const ZRPlane& plane, const ZRPoint3D& delta, ZRModmat& m) override;
    // A spline node with the object's colour; nothing without a curve.
    void Generate(ZRDisplayInterface& display, const char* layer, const ZRModmat& m, double offset,
                  ZRObject* object, bool force) override;

    void RemoveAll();
    const ZRSpline* Curve() const { return m_pCurve.get(); }

private:
    std::unique_ptr<ZRSpline> m_pCurve;
};
